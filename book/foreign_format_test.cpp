/*
 * Pins down how a book's first bytes are told from those of other file formats. One table holds
 * starts that ForeignFormatOf must name, the other holds near misses for which it must return
 * nothing, so loosening a signature breaks the second and tightening it the first. The last test
 * reads a book through StartKeepingStream and compares both the bytes passed on and the start it
 * kept.
 */
#include "book/foreign_format.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "testing/exchange_bytes.h"
#include "testing/test_literals.h"

namespace braille {
namespace {

using test_support::Bytes;

// The start of a Windows program: "MZ", its header's place in bytes 60 to
// 63, and the header there.
std::string WindowsProgram(std::size_t header_at) {
  // `header_at` must be at least 64, since bytes 60 to 63 are written below and have to lie inside
  // the string.
  std::string bytes(header_at, '\0');
  bytes.replace(0, 2, "MZ");
  // Lowest byte first: 0x80 becomes 80 00 00 00.
  for (std::size_t i = 0; i < 4; ++i) bytes[60 + i] = static_cast<char>(header_at >> (8 * i));
  return bytes + Bytes("PE\0\0") + "rest";
}

TEST(ForeignFormatTest, KnowsEachSignatureAtTheStart) {
  // Starts with a zero byte inside go through Bytes, because a std::string made from a plain
  // literal ends at its first zero. WindowsProgram(64) is the tightest layout, with the header
  // right after its offset field.
  const struct {
    std::string start;
    ForeignFormat format;
  } cases[] = {
      {"%PDF-1.7\n%\xE2\xE3", ForeignFormat::kPdf},
      {Bytes("PK\x03\x04\x14\0\x06\0"), ForeignFormat::kZip},
      {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1rest", ForeignFormat::kOle2},
      {"{\\rtf1\\ansi", ForeignFormat::kRtf},
      {"%!PS-Adobe-3.0\n", ForeignFormat::kPostScript},
      {Bytes("\x89PNG\r\n\x1A\n\0\0\0\rIHDR"), ForeignFormat::kPng},
      {"\xFF\xD8\xFF\xE0", ForeignFormat::kJpeg},
      {"GIF87a\x01", ForeignFormat::kGif},
      {"GIF89a\x01", ForeignFormat::kGif},
      {Bytes("\x1F\x8B\x08\0"), ForeignFormat::kGzip},
      {Bytes("\x7F"
             "ELF\x02\x01\x01\0"),
       ForeignFormat::kElf},
      {WindowsProgram(0x80), ForeignFormat::kWindowsProgram},
      {WindowsProgram(64), ForeignFormat::kWindowsProgram},
      {"<?xml version=\"1.0\"?>\n<pef>", ForeignFormat::kXml},
      {"\xEF\xBB\xBF<?xml version=\"1.0\"?>", ForeignFormat::kXml},
      {"\xEF\xBB\xBF%PDF-1.4", ForeignFormat::kPdf},
  };
  for (const auto& [start, format] : cases) {
    EXPECT_EQ(ForeignFormatOf(start), format) << start;
  }
}

// A Braille text must never be refused: the starts a line of Braille ASCII
// can have, however close to a signature, and a signature anywhere but at
// the start.
TEST(ForeignFormatTest, TakesEveryTextThatOnlyLooksLikeOne) {
  std::string mz_without_header = WindowsProgram(0x80);
  mz_without_header[0x81] = 'X';  // "PX\0\0"
  // The offset reads 0x2000, or 8192, while the string is only 64 bytes long.
  std::string header_beyond_start = "MZ" + std::string(58, ' ') + Bytes("\0\x20\0\0");
  const std::string cases[] = {
      "",
      "MZ",
      "MZ ,A BOOK\r\n" + std::string(100, 'A'),
      mz_without_header,
      header_beyond_start,
      "PK ,THE BOOK\r\n",
      "PK\x03",
      "%PDF",
      "%PDF-X",
      "%!P",
      "<?xml",
      "<?xmlns",
      "GIF87",
      "GIF87A",
      "\x1F\x8B",
      "{\\RTF",
      "\xD0\xCF\x11\xE0",
      "A BOOK\r\n%PDF-1.7\r\n\x0cPK\x03\x04",
      " %PDF-1.7",
      "\r\n<?xml version=\"1.0\"?>",
      // After a UTF-16 mark no signature counts.
      "\xFF\xFE%PDF-1.7",
      "\xFE\xFF<?xml version=\"1.0\"?>",
  };
  for (const std::string& start : cases) {
    EXPECT_EQ(ForeignFormatOf(start), std::nullopt) << start;
  }
}

TEST(StartKeepingStreamTest, KeepsTheFirstBytesAndPassesEveryByteOn) {
  // Four bytes longer than the span: the kept start must end with "bcd", and "efgh" must still be
  // passed on.
  const std::string book = std::string(kForeignFormatSpan - 3, 'a') + "bcdefgh";
  test_support::MemoryStream memory(book);
  StartKeepingStream kept(memory);
  std::string read;
  std::vector<char> block(1000);
  for (std::size_t got; (got = kept.Read(block)) > 0;) read.append(block.data(), got);
  EXPECT_EQ(read, book);
  EXPECT_EQ(kept.start(), std::string_view(book).substr(0, kForeignFormatSpan));
}

}  // namespace
}  // namespace braille
