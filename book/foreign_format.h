// Files that are no Braille text, known by their first bytes: documents,
// archives, images and programs that a transcriber may give the program by
// mistake. Only the start of a file decides: a text that holds such bytes
// further on is a book like any other.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "book/book_io.h"

namespace braille {

enum class ForeignFormat {
  kPdf,
  kZip,   // also .docx, .odt, .epub
  kOle2,  // .doc, .xls
  kRtf,
  kPostScript,
  kPng,
  kJpeg,
  kGif,
  kGzip,
  kElf,
  kWindowsProgram,
  kXml,  // also a PEF file
};

// The first bytes of a file that the judgement looks at, at most.
inline constexpr std::size_t kForeignFormatSpan = 4096;

// The format whose signature the file starting with `start` (its first
// kForeignFormatSpan bytes, or all of a shorter file) has; nothing for a
// file that may be a Braille text. A UTF-8 mark before the signature is
// passed over; after a UTF-16 mark no signature counts, since every one of
// them is bytes and a UTF-16 file is text.
std::optional<ForeignFormat> ForeignFormatOf(std::string_view start);

// A book stream read through, keeping its first kForeignFormatSpan bytes for
// the judgement.
class StartKeepingStream : public BookStream {
 public:
  explicit StartKeepingStream(BookStream& stream) : stream_(stream) {}
  std::size_t Read(std::span<char> buffer) override;
  // The first bytes come again, and are kept again.
  void Rewind() override;
  void LetStartGo() override { stream_.LetStartGo(); }
  // The bytes kept: the first ones read, kForeignFormatSpan at most.
  std::string_view start() const { return start_; }

 private:
  BookStream& stream_;
  std::string start_;
};

}  // namespace braille
