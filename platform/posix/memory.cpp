// Memory advice on POSIX: transparent huge pages, where the system is set to
// give them to memory that asks (madvise).
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#include "platform/platform.h"

namespace platform {

void AdviseLargePages(void* data, std::size_t size) {
#ifdef MADV_HUGEPAGE
  // The advice goes to every page that holds a part of the memory; what else
  // lies in the first and the last of them loses nothing by it.
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  if (page == 0 || size == 0) return;
  const auto begin = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = begin / page * page;
  const std::uintptr_t end = (begin + size + page - 1) / page * page;
  madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
  (void)data;
  (void)size;
#endif
}

}  // namespace platform
