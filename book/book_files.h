// The open input and output files as the sources of the load and the save
// and as the save's sink. Each raises InOutError with the system's code when
// a read or a write fails.
#pragma once

#include <cstdint>
#include <optional>

#include "book/book_io.h"
#include "platform/platform.h"

namespace braille {

// The open input as the load reads it: in order from where the file stands,
// whatever kind of file it is (a pipe or a device included). A regular file
// is read by position once it is rewound; a stream cannot be rewound.
class FileReader : public BookStream {
 public:
  explicit FileReader(platform::File& file) : file_(file) {}
  // Fills `buffer` with the next bytes of the file; fewer only at its end.
  // Returns the number of bytes read.
  std::size_t Read(std::span<char> buffer) override;
  void Rewind() override;
  // The bytes read since the file was opened or rewound.
  std::uint64_t BytesRead() const { return position_; }

 private:
  platform::File& file_;
  std::uint64_t position_ = 0;  // where the next read begins
  bool rewound_ = false;        // the reads go by position
};

// What a CopyingReader keeps of a stream.
enum class StreamCopy : bool {
  kWhole,           // all of it, which the save reads again
  kUntilStartGoes,  // all of it until the load lets the start go
};

// A stream input (a pipe, a FIFO, a device), which can be read only once,
// as the load reads it: in order, each block copied as it goes into `copy`,
// as `kept` says. Once rewound, the rest of the stream is copied and the
// reads come from the copy. With kWhole the save then reads the copy again
// by position.
class CopyingReader : public BookStream {
 public:
  CopyingReader(platform::File& stream, platform::File& copy, StreamCopy kept = StreamCopy::kWhole)
      : reader_(stream), copy_(copy), kept_(kept) {}
  // Fills `buffer` as FileReader does, and appends what it read to the copy.
  std::size_t Read(std::span<char> buffer) override;
  void Rewind() override;
  // With kUntilStartGoes the copy is emptied and nothing more is copied,
  // unless the reads come from it.
  void LetStartGo() override;
  // The bytes read from the stream.
  std::uint64_t BytesRead() const { return reader_.BytesRead(); }

 private:
  FileReader reader_;
  platform::File& copy_;
  StreamCopy kept_;
  bool copying_ = true;
  // The copy, read from its start once the reader is rewound.
  std::optional<FileReader> from_copy_;
};

// The open input as the save reads it: by position.
class FileSource : public BookSource {
 public:
  explicit FileSource(platform::File& file) : file_(file) {}
  // Fills `buffer` with the bytes from `offset` on, in as many reads as it
  // takes; fewer only at the end of the file. Returns the number read.
  std::size_t ReadAt(std::uint64_t offset, std::span<char> buffer) override;

 private:
  platform::File& file_;
};

// The open output as the save writes it: at the file position.
class FileSink : public BookSink {
 public:
  explicit FileSink(platform::File& file) : file_(file) {}
  // Writes every byte of the slices (platform::File::WriteAll).
  void Write(std::span<const std::string_view> slices) override;

 private:
  platform::File& file_;
};

}  // namespace braille
