// From the bytes of a text in a known encoding to its UTF-16 text, piece by
// piece: a character that the end of a piece cuts in two (a UTF-8 sequence, a
// UTF-16 code unit, a double-byte character) is decoded with the next piece,
// so the pieces give the same text as all the bytes at once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "book/byte_order_mark.h"
#include "codec/ascii.h"
#include "platform/platform.h"

namespace braille {

class TextDecoder {
 public:
  // `ansi_code_page`: the code page of a text without a mark.
  TextDecoder(TextEncoding encoding, std::uint32_t ansi_code_page)
      : encoding_(encoding), ansi_code_page_(ansi_code_page) {}

  // Decodes the next piece and appends its text to `out`. False when the
  // bytes are not valid in the encoding (UTF-8 must be valid throughout).
  bool Decode(std::string_view piece, platform::Text& out);
  // Ends the text and appends what still waits. False when it ends inside a
  // UTF-8 character; an odd last byte of UTF-16 is dropped.
  bool Finish(platform::Text& out);

  // True while the start of a character waits for the rest.
  bool Waiting() const { return !pending_.empty(); }

 private:
  // Decodes what it can of `bytes`: false when they are invalid, else
  // `decoded` is the number of bytes taken.
  bool DecodeWhole(std::string_view bytes, platform::Text& out, std::size_t& decoded);

  TextEncoding encoding_;
  std::uint32_t ansi_code_page_;
  // The start of a character that the last piece did not complete.
  std::string pending_;
};

// UTF-8 by its runs: each run of ASCII goes to `ascii(run)` as it stands,
// and each run of other characters is decoded by `decoder` (UTF-8) and
// appended to `decoded`, after which `beyond()` is called. ASCII is the same
// in UTF-8 and in every code page the program writes, so only the other runs
// need decoding. A character that the end of the bytes cuts waits in the
// decoder for the next call; false when the bytes are not valid UTF-8, an
// ASCII byte after a cut character included.
template <typename Ascii, typename Beyond>
bool DecodeUtf8ByRuns(TextDecoder& decoder, std::string_view bytes, platform::Text& decoded,
                      Ascii ascii, Beyond beyond) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t run = codec::AsciiRun(bytes.data() + at, bytes.size() - at);
    if (run > 0) {
      if (decoder.Waiting()) return false;
      ascii(bytes.substr(at, run));
      at += run;
    }
    std::size_t end = at;
    while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) >= 0x80) ++end;
    if (end == at) continue;
    if (!decoder.Decode(bytes.substr(at, end - at), decoded)) return false;
    beyond();
    at = end;
  }
  return true;
}

}  // namespace braille
