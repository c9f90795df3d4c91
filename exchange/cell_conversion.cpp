/*
 * Converts characters from one display table to another by way of the dots they stand for: the
 * source table gives the dots, the target table the character for them. The constructor works out
 * in advance which results fit the ANSI code page. Where that code page keeps bytes, it also
 * builds maps for single bytes and for pairs of bytes, so that such text can be converted without
 * decoding it.
 */
#include "exchange/cell_conversion.h"

#include <cstring>
#include <string>
#include <utility>

namespace braille {
namespace {

// The one character of `text`, or nothing where it holds another count.
std::optional<char32_t> OnlyCharacter(platform::TextView text) {
  // A byte that decodes to nothing or to more than one UTF-16 unit has no single character to look
  // up.
  if (text.size() != 1) return std::nullopt;
  return text[0];
}

// Whether the code page holds `character` exactly; `encoded` takes its bytes.
bool Encodes(std::uint32_t code_page, char32_t character, std::string& encoded) {
  encoded.clear();
  if (character > 0xFFFF) return false;  // no code page the program writes has one
  const platform::Text text(1, static_cast<char16_t>(character));
  return platform::EncodeExact(code_page, text, encoded);
}

}  // namespace

CellConversion::CellConversion(NamedTable source, NamedTable target, std::uint32_t ansi_code_page)
    : source_(std::move(source)), target_(std::move(target)) {
  std::string encoded;
  // This has to be filled before the bytes below, since Convert reads it for its answer.
  for (unsigned dots = 0; dots < 256; ++dots) {
    const std::optional<char32_t> written =
        target_.table.CharacterOf(static_cast<tables::Dots>(dots));
    fits_ansi_code_page_[dots] = written && Encodes(ansi_code_page, *written, encoded);
  }
  // In other code pages the maps of bytes and pairs stay unfilled, and characters go through
  // Convert alone.
  if (!platform::CodePageKeepsBytes(ansi_code_page)) return;
  bytes_ = ByteTable{};
  ByteTable& bytes = *bytes_;
  for (unsigned byte = 0; byte < 256; ++byte) {
    // Each byte starts out mapped to itself, so one that doesn't convert passes through the maps
    // unchanged.
    byte_map_[byte] = static_cast<char>(byte);
    platform::Text decoded;
    platform::DecodeAnsi(ansi_code_page, std::string(1, static_cast<char>(byte)), true, decoded);
    const std::optional<char32_t> read = OnlyCharacter(decoded);
    if (!read) continue;
    bytes[byte].read = *read;
    const std::optional<ConvertedCharacter> converted = Convert(*read);
    if (!converted || !converted->fits_ansi_code_page) continue;
    // The result must be exactly one byte, or it couldn't take the place of the byte it came from.
    if (!Encodes(ansi_code_page, converted->character, encoded) || encoded.size() != 1) continue;
    bytes[byte].byte = encoded[0];
    bytes[byte].converts = true;
    byte_map_[byte] = encoded[0];
  }
  pair_map_.resize(std::size_t{1} << 16);
  for (unsigned first = 0; first < 256; ++first) {
    for (unsigned second = 0; second < 256; ++second) {
      const char in[2] = {static_cast<char>(first), static_cast<char>(second)};
      const char out[2] = {byte_map_[first], byte_map_[second]};
      // Index and value are both copied from memory in the machine's own byte order, so a pair
      // loaded from text the same way finds its entry on any machine. Each of the 65536 pairs gets
      // one entry.
      std::uint16_t index = 0;
      std::uint16_t value = 0;
      std::memcpy(&index, in, 2);
      std::memcpy(&value, out, 2);
      pair_map_[index] = value;
    }
  }
  // One printable character that doesn't convert, from 0x20 to 0x7E, is enough to make this false.
  printable_ascii_converts_ = true;
  for (unsigned byte = 0x20; byte < 0x7F; ++byte) {
    printable_ascii_converts_ = printable_ascii_converts_ && bytes[byte].converts;
  }
}

std::optional<ConvertedCharacter> CellConversion::Convert(char32_t character) const {
  // Such a character skips both tables and is reported as fitting the code page without a check.
  if (StaysAsItIs(character)) return ConvertedCharacter{character, true};
  const std::optional<tables::Dots> dots = source_.table.DotsOf(character);
  if (!dots) return std::nullopt;
  const std::optional<char32_t> written = target_.table.CharacterOf(*dots);
  if (!written) return std::nullopt;
  return ConvertedCharacter{*written, fits_ansi_code_page_[*dots]};
}

// Meant for a character that Convert refused. The source table is asked first, as there: if it
// knows the dots, the target must be the one without a character for them.
const platform::Text& CellConversion::TableLacking(char32_t character) const {
  return source_.table.DotsOf(character) ? target_.name : source_.name;
}

}  // namespace braille
