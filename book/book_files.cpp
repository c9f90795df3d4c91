#include "book/book_files.h"

#include <memory>
#include <string_view>

#include "errors/exception.h"

namespace braille {
namespace {

// Fills `buffer` by calls of `read_some(to, done)`, which reads into `to`
// and tells in `done` how many bytes it read, 0 at the end; fewer bytes
// only at the end. Returns the number read.
template <typename ReadSome>
std::size_t Fill(std::span<char> buffer, ReadSome read_some) {
  std::size_t filled = 0;
  while (filled < buffer.size()) {
    std::size_t done = 0;
    errors::ThrowOnError(read_some(buffer.subspan(filled), done));
    if (done == 0) break;
    filled += done;
  }
  return filled;
}

}  // namespace

std::size_t FileReader::Read(std::span<char> buffer) {
  const std::size_t read =
      Fill(buffer, [this, start = buffer.data()](std::span<char> to, std::size_t& done) {
        if (!rewound_) return file_.Read(to.data(), to.size(), done);
        const std::uint64_t offset = position_ + static_cast<std::uint64_t>(to.data() - start);
        return file_.ReadAt(offset, to.data(), to.size(), done);
      });
  position_ += read;
  return read;
}

void FileReader::Rewind() {
  // A stream's bytes are gone once read: the load copies a stream it may
  // have to read again (CopyingReader).
  if (file_.IsStream()) throw errors::InOutError(errors::FailureReason::kNotDecodable);
  rewound_ = true;
  position_ = 0;
}

std::size_t CopyingReader::Read(std::span<char> buffer) {
  if (from_copy_) return from_copy_->Read(buffer);
  const std::size_t read = reader_.Read(buffer);
  if (read > 0 && copying_) {
    const std::string_view bytes(buffer.data(), read);
    errors::ThrowOnError(copy_.WriteAll({&bytes, 1}));
  }
  return read;
}

void CopyingReader::Rewind() {
  // The start is gone.
  if (!copying_) throw errors::InOutError(errors::FailureReason::kNotDecodable);
  if (!from_copy_) {
    // The rest of the stream joins the copy, which is then read from its
    // start.
    constexpr std::size_t kBlockSize = std::size_t{64} << 10;
    const std::unique_ptr<char[]> block = std::make_unique_for_overwrite<char[]>(kBlockSize);
    while (Read({block.get(), kBlockSize}) > 0) {
    }
  }
  from_copy_.emplace(copy_);
  from_copy_->Rewind();
}

void CopyingReader::LetStartGo() {
  if (kept_ != StreamCopy::kUntilStartGoes || from_copy_ || !copying_) return;
  copying_ = false;
  errors::ThrowOnError(copy_.Truncate(0));
}

std::size_t FileSource::ReadAt(std::uint64_t offset, std::span<char> buffer) {
  return Fill(buffer, [this, offset, start = buffer.data()](std::span<char> to, std::size_t& done) {
    return file_.ReadAt(offset + static_cast<std::uint64_t>(to.data() - start), to.data(),
                        to.size(), done);
  });
}

void FileSink::Write(std::span<const std::string_view> slices) {
  errors::ThrowOnError(file_.WriteAll(slices));
}

}  // namespace braille
