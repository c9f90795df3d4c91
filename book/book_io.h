// Where the load reads a book, where the save reads it a second time and
// where it writes the result: the open input and output files in the
// program, memory in tests and in the fuzz target. All raise InOutError when
// they fail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace braille {

// The load's side: the book once, in order, from its first byte.
class BookStream {
 public:
  virtual ~BookStream() = default;
  // Fills `buffer` with the next bytes; fewer only where the book ends.
  // Returns the number of bytes read; raises InOutError when a read fails.
  virtual std::size_t Read(std::span<char> buffer) = 0;
  // Goes back to the book's first byte, which the next Read gives: the load
  // may have to read a book without a byte-order mark again in another form
  // (unicode_braille.h). Raises InOutError when that fails.
  virtual void Rewind() = 0;
  // The load will not rewind the stream again: what it keeps of the book for
  // a rewind may go.
  virtual void LetStartGo() {}
};

// The save's side: the book by position, as often as it takes.
class BookSource {
 public:
  virtual ~BookSource() = default;
  // Fills `buffer` with the bytes from `offset` on; fewer only where the
  // source ends. Returns the number of bytes read; raises InOutError when a
  // read fails.
  virtual std::size_t ReadAt(std::uint64_t offset, std::span<char> buffer) = 0;
};

class BookSink {
 public:
  virtual ~BookSink() = default;
  // Writes the slices in order, every byte of them; raises InOutError when
  // a write fails, after which some of the bytes may be written.
  virtual void Write(std::span<const std::string_view> slices) = 0;
};

}  // namespace braille
