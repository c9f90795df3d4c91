// The open input and output files as the source and the sink of the save.
#pragma once

#include "braille/book_io.h"
#include "platform/platform.h"

class FileSource : public BookSource {
 public:
  explicit FileSource(platform::File& file) : file_(file) {}
  std::size_t ReadAt(std::uint64_t offset, std::span<char> buffer) override;

 private:
  platform::File& file_;
};

class FileSink : public BookSink {
 public:
  explicit FileSink(platform::File& file) : file_(file) {}
  void Write(std::span<const std::string_view> slices) override;

 private:
  platform::File& file_;
};
