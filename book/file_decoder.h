// From the bytes of a Braille text file to its text: the byte-order mark
// chooses UTF-8, UTF-16 little- or big-endian, else the ANSI code page. The
// file may come in pieces of any sizes.
//
// UTF-8 must be valid throughout. UTF-16 drops an odd last byte, but a mark
// followed by exactly one byte is refused. A mark alone is the empty text.
// NUL is an ordinary character.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "book/byte_order_mark.h"
#include "book/text_decoder.h"
#include "platform/platform.h"

namespace braille {

class FileDecoder {
 public:
  // `ansi_code_page`: the code page of a file without a mark.
  explicit FileDecoder(std::uint32_t ansi_code_page) : ansi_code_page_(ansi_code_page) {}

  // Decodes the next piece and appends its text to `out`. False when the
  // bytes are not valid in the file's encoding.
  bool Decode(std::string_view piece, platform::Text& out);
  // Ends the file and appends the text still waiting. False when the file
  // ends inside a UTF-8 character or a UTF-16 mark is followed by one byte.
  bool Finish(platform::Text& out);

  // The mark the file begins with; known once three bytes, or the whole
  // file, have arrived.
  std::optional<ByteOrderMark> Mark() const { return mark_; }

 private:
  void ChooseEncoding();

  std::uint32_t ansi_code_page_;
  std::optional<ByteOrderMark> mark_;
  std::optional<TextDecoder> text_;
  // The first bytes, until the mark is known.
  std::string start_;
  // The number of bytes after the mark.
  std::uint64_t body_size_ = 0;
};

}  // namespace braille
