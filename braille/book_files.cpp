/*
 * Carries the load's and save's reads and writes to open platform files, passing the result of
 * each file call to errors::ThrowOnError.
 */
#include "braille/book_files.h"

#include <cassert>
#include <string_view>

#include "errors/exception.h"

namespace braille {

std::size_t FileReader::ReadAt(std::uint64_t offset, std::span<char> buffer) {
  // The read below takes no offset, so calls must follow on: after 100 bytes from 0, the next
  // offset is 100.
  assert(offset == position_);
  std::size_t filled = 0;
  while (filled < buffer.size()) {
    std::size_t done = 0;
    errors::ThrowOnError(file_.Read(buffer.data() + filled, buffer.size() - filled, done));
    if (done == 0) break;
    filled += done;
  }
  position_ = offset + filled;
  return filled;
}

std::size_t CopyingReader::ReadAt(std::uint64_t offset, std::span<char> buffer) {
  const std::size_t read = reader_.ReadAt(offset, buffer);
  if (read > 0) {
    const std::string_view bytes(buffer.data(), read);
    errors::ThrowOnError(copy_.WriteAll({&bytes, 1}));
  }
  return read;
}

std::size_t FileSource::ReadAt(std::uint64_t offset, std::span<char> buffer) {
  std::size_t filled = 0;
  while (filled < buffer.size()) {
    std::size_t done = 0;
    errors::ThrowOnError(
        file_.ReadAt(offset + filled, buffer.data() + filled, buffer.size() - filled, done));
    // A read may give less than asked; only one of zero bytes ends the loop early, so a short
    // count means the file's end.
    if (done == 0) break;
    filled += done;
  }
  return filled;
}

void FileSink::Write(std::span<const std::string_view> slices) {
  errors::ThrowOnError(file_.WriteAll(slices));
}

}  // namespace braille
