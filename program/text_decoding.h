// From the bytes of a Braille text file to its text: the byte-order mark
// chooses UTF-8, UTF-16 little- or big-endian, else the ANSI code page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "program/byte_order_mark.h"

// The error code of text that has no form in the encoding asked for
// (ERROR_NO_UNICODE_TRANSLATION).
inline constexpr std::int32_t kNoUnicodeTranslation = 1113;

// Decodes a file given piece by piece, in order, of any sizes. A character
// that the end of a piece cuts in two (a UTF-8 sequence, a UTF-16 code unit,
// a double-byte character) is decoded with the next piece, so the pieces give
// the same text as the whole file at once.
//
// UTF-8 must be valid throughout. UTF-16 drops an odd last byte, but a mark
// followed by exactly one byte is refused. A mark alone is the empty text.
// NUL is an ordinary character.
class FileDecoder {
 public:
  // Decodes the next piece and appends its text to `out`. False when the
  // bytes are not valid in the file's encoding.
  bool Decode(std::string_view piece, platform::Text& out);
  // Ends the file and appends the text still waiting. False when the file
  // ends inside a UTF-8 character or a UTF-16 mark is followed by one byte.
  bool Finish(platform::Text& out);

  // The encoding the mark chose; known once three bytes, or the whole file,
  // have arrived.
  std::optional<TextEncoding> Encoding() const { return encoding_; }

 private:
  void ChooseEncoding();
  bool DecodeBody(std::string_view bytes, platform::Text& out);
  // Decodes what it can of `bytes`: false when they are invalid, else
  // `decoded` is the number of bytes taken.
  bool DecodeWhole(std::string_view bytes, platform::Text& out, std::size_t& decoded);

  std::optional<TextEncoding> encoding_;
  // Bytes not yet decoded: the first bytes until the mark is known, then the
  // start of a character that the last piece did not complete.
  std::string pending_;
  // The number of bytes after the mark.
  std::uint64_t body_size_ = 0;
};

// The text of a whole file's bytes; nothing when they cannot be decoded.
std::optional<platform::Text> DecodeFileBytes(std::string_view bytes);
