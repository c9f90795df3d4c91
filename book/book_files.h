// The open input and output files as the sources of the load and the save
// and as the save's sink. Each raises InOutError with the system's code when
// a read or a write fails.
#pragma once

#include <cstdint>

#include "book/book_io.h"
#include "book/page_cut.h"
#include "platform/platform.h"

namespace braille {

// The open input as the load reads it: in order from where the file stands,
// whatever kind of file it is (a pipe or a device included).
class FileReader : public BookStream {
 public:
  explicit FileReader(platform::File& file) : file_(file) {}
  // Fills `buffer` with the next bytes of the file; fewer only at its end.
  // Returns the number of bytes read.
  std::size_t Read(std::span<char> buffer) override;
  // The bytes read so far.
  std::uint64_t BytesRead() const { return position_; }

 private:
  platform::File& file_;
  std::uint64_t position_ = 0;  // where the next read begins
};

// A book that can be read only once (a stream input: a pipe, a FIFO, a
// device; or one read through a change, such as its pages' cut) as the load
// reads it: in order, each block copied as it goes into `copy`, which the
// save then reads again by position.
class CopyingStream : public BookStream {
 public:
  CopyingStream(BookStream& book, platform::File& copy) : book_(book), copy_(copy) {}
  // Fills `buffer` from the book, and appends what it read to the copy.
  std::size_t Read(std::span<char> buffer) override;

 private:
  BookStream& book_;
  platform::File& copy_;
};

// A regular file read through the cut of its pages as the load reads it:
// from the cut's first change on (PageCuttingStream::FirstChange), each
// block is copied as it goes into `copy`. Before it the cut book is the
// file's own bytes, which the save reads from the file (SplicedSource).
class CutTailCopyingStream : public BookStream {
 public:
  CutTailCopyingStream(PageCuttingStream& cut, platform::File& copy) : cut_(cut), copy_(copy) {}
  // Fills `buffer` from the cut, and appends its bytes from the first change
  // on to the copy.
  std::size_t Read(std::span<char> buffer) override;

 private:
  PageCuttingStream& cut_;
  platform::File& copy_;
  std::uint64_t position_ = 0;  // the bytes of the cut read so far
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

// A book whose cut pages the save reads: the bytes before `tail_begin` from
// the input file, which holds them, and the rest from the copy that the load
// made of them (CutTailCopyingStream).
class SplicedSource : public BookSource {
 public:
  SplicedSource(platform::File& file, platform::File& tail, std::uint64_t tail_begin)
      : file_(file), tail_(tail), tail_begin_(tail_begin) {}
  std::size_t ReadAt(std::uint64_t offset, std::span<char> buffer) override;

 private:
  FileSource file_;
  FileSource tail_;
  std::uint64_t tail_begin_;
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
