#include "braille/book_files.h"

#include "errors/exception.h"

std::size_t FileSource::ReadAt(std::uint64_t offset, std::span<char> buffer) {
  std::size_t filled = 0;
  while (filled < buffer.size()) {
    std::size_t done = 0;
    ThrowOnError(
        file_.ReadAt(offset + filled, buffer.data() + filled, buffer.size() - filled, done));
    if (done == 0) break;
    filled += done;
  }
  return filled;
}

void FileSink::Write(std::span<const std::string_view> slices) {
  ThrowOnError(file_.WriteAll(slices));
}
