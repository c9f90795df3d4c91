#include "book/foreign_format.h"

#include <algorithm>
#include <cstdint>

#include "book/byte_order_mark.h"

namespace braille {
namespace {

struct Signature {
  ForeignFormat format;
  std::string_view start;  // the bytes a file of the format starts with
  // Where given, one of these bytes follows them: a text may well start with
  // "%PDF-" or "<?xml", but hardly with a version number or a blank after
  // them.
  std::string_view followed_by = {};
};

// Every signature. Two-letter starts that a line of Braille ASCII can have
// ("PK", "MZ") count only with what the format puts after them: the bytes
// 3 and 4 of a ZIP container, the header of a Windows program (see
// IsWindowsProgram).
constexpr Signature kSignatures[] = {
    {ForeignFormat::kPdf, "%PDF-", "0123456789"},
    {ForeignFormat::kZip, "PK\x03\x04"},
    {ForeignFormat::kOle2, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"},
    {ForeignFormat::kRtf, "{\\rtf"},
    {ForeignFormat::kPostScript, "%!PS"},
    {ForeignFormat::kPng, "\x89PNG\r\n\x1A\n"},
    {ForeignFormat::kJpeg, "\xFF\xD8\xFF"},
    {ForeignFormat::kGif, "GIF87a"},
    {ForeignFormat::kGif, "GIF89a"},
    {ForeignFormat::kGzip, "\x1F\x8B\x08"},
    {ForeignFormat::kElf,
     "\x7F"
     "ELF"},
    {ForeignFormat::kWindowsProgram, "MZ"},
    {ForeignFormat::kXml, "<?xml", " \t\r\n"},
};

// A Windows program starts with "MZ" and names, in its bytes 60 to 63 (a
// little-endian number), where its header stands, which starts with "PE"
// and two NUL bytes. A text that starts with "MZ" has no such header within
// its start.
bool IsWindowsProgram(std::string_view start) {
  constexpr std::size_t kHeaderAt = 60;
  if (start.size() < kHeaderAt + 4) return false;
  std::uint32_t header = 0;
  for (std::size_t i = 4; i-- > 0;) {
    header = header << 8 | static_cast<unsigned char>(start[kHeaderAt + i]);
  }
  constexpr std::string_view kHeader("PE\0\0", 4);
  return header >= kHeaderAt + 4 && header <= start.size() &&
         start.substr(header).starts_with(kHeader);
}

bool Matches(const Signature& signature, std::string_view start) {
  if (!start.starts_with(signature.start)) return false;
  if (signature.format == ForeignFormat::kWindowsProgram) return IsWindowsProgram(start);
  if (signature.followed_by.empty()) return true;
  return start.size() > signature.start.size() &&
         signature.followed_by.find(start[signature.start.size()]) != std::string_view::npos;
}

}  // namespace

std::optional<ForeignFormat> ForeignFormatOf(std::string_view start) {
  const ByteOrderMark mark = DetectByteOrderMark(start);
  if (mark.encoding != TextEncoding::kAnsi && mark.encoding != TextEncoding::kUtf8) {
    return std::nullopt;
  }
  start.remove_prefix(mark.length);
  for (const Signature& signature : kSignatures) {
    if (Matches(signature, start)) return signature.format;
  }
  return std::nullopt;
}

std::size_t StartKeepingStream::Read(std::span<char> buffer) {
  const std::size_t read = stream_.Read(buffer);
  const std::size_t kept = std::min(read, kForeignFormatSpan - start_.size());
  start_.append(buffer.data(), kept);
  return read;
}

void StartKeepingStream::Rewind() {
  stream_.Rewind();
  start_.clear();
}

}  // namespace braille
