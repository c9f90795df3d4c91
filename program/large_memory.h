// Containers for the text of a whole book and for its list of pages. Their
// memory, once it is large, comes aligned to large pages and advised for
// them (see platform::AdviseLargePages): the 128 MiB text of a 64 MiB book
// is then touched in 64 page faults instead of 32768, which on some machines
// is most of the run.
#pragma once

#include <cstddef>
#include <new>
#include <string>
#include <vector>

#include "platform/platform.h"

// The size of a large page, and the size from which memory is advised.
inline constexpr std::size_t kLargePageBytes = std::size_t{2} << 20;

template <typename T>
class LargeAllocator {
 public:
  using value_type = T;

  LargeAllocator() = default;
  template <typename U>
  LargeAllocator(const LargeAllocator<U>& /*other*/) noexcept {}

  T* allocate(std::size_t count) {
    const std::size_t bytes = count * sizeof(T);
    if (bytes < kLargePageBytes) return static_cast<T*>(::operator new(bytes));
    void* const memory = ::operator new (bytes, std::align_val_t{kLargePageBytes});
    platform::AdviseLargePages(memory, bytes);
    return static_cast<T*>(memory);
  }

  void deallocate(T* memory, std::size_t count) noexcept {
    if (count * sizeof(T) < kLargePageBytes) {
      ::operator delete(memory);
    } else {
      ::operator delete (memory, std::align_val_t{kLargePageBytes});
    }
  }

  friend bool operator==(const LargeAllocator&, const LargeAllocator&) { return true; }
};

// The text of a book: UTF-16 like every text of the program.
using LargeText = std::basic_string<char16_t, std::char_traits<char16_t>, LargeAllocator<char16_t>>;

// Pages, or other pieces of a text, in order.
using PageList = std::vector<platform::TextView, LargeAllocator<platform::TextView>>;
