// A Braille book for the benchmarks, made in memory the way
// bench/make_input.py makes it on disk: pages of 25 lines of at most 40 cells
// in Braille ASCII, lines ending CR LF, pages ending CR LF FF CR LF, and now
// and then a word beyond ASCII (an umlaut, a sharp s, a dash).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "book/byte_order_mark.h"
#include "codec/cp1252.h"
#include "codec/utf8.h"
#include "platform/platform.h"

namespace test_support {

inline constexpr std::size_t kBookSize = std::size_t{8} << 20;

// The text of a book of about `units` code units, cut after the last whole
// page that fits.
inline platform::Text BrailleBookText(std::size_t units) {
  constexpr std::array<platform::TextView, 16> kWords = {
      u"louis",  u"braille", u"und",  u"s%ne",  u":rift", u"w>de", u"am", u"#d'j",
      u"jan>ar", u"geboren", u"dorf", u"[)li?", u",s",    u";a",   u"-",  u"\\b}"};
  constexpr std::array<platform::TextView, 4> kNotes = {u"Übertragung", u"Größe", u"Straße", u"–"};
  std::uint32_t state = 1829;  // a small linear congruential generator
  const auto next = [&state](std::size_t bound) {
    state = state * 1664525u + 1013904223u;
    return (state >> 16) % bound;
  };
  platform::Text book;
  platform::Text page;
  for (int number = 1;; ++number) {
    page.assign(38, u' ');
    page += u'#';
    for (const char digit : std::to_string(number)) page += static_cast<char16_t>(digit);
    page += u"\r\n";
    for (int line = 1; line < 25; ++line) {
      const std::size_t limit = next(4) == 0 ? 20 : 40;
      std::size_t length = 0;
      if (next(10) == 0) {
        const platform::TextView note = kNotes[next(kNotes.size())];
        page += note;
        length = note.size();
      }
      for (;;) {
        const platform::TextView word = kWords[next(kWords.size())];
        if (length + word.size() + 1 > limit) break;
        if (length > 0) page += u' ';
        page += word;
        length += word.size() + 1;
      }
      page += u"\r\n";
    }
    page += u"\f\r\n";
    if (book.size() + page.size() > units) return book;
    book += page;
  }
}

// The book in an encoding, with the byte-order mark of that encoding; about
// `size` bytes in code page 1252.
inline std::string BrailleBook(braille::TextEncoding encoding, std::size_t size = kBookSize) {
  const platform::Text text = BrailleBookText(size);
  std::string bytes(ByteOrderMarkOf(encoding));
  switch (encoding) {
    case braille::TextEncoding::kAnsi:
      codec::Encode1252Exact(text, bytes);
      break;
    case braille::TextEncoding::kUtf8:
    case braille::TextEncoding::kUtf8WithoutMark:
      codec::AppendUtf8(text, codec::LoneSurrogates::kRefuse, bytes);
      break;
    case braille::TextEncoding::kUtf16LittleEndian:
    case braille::TextEncoding::kUtf16BigEndian: {
      const bool big = encoding == braille::TextEncoding::kUtf16BigEndian;
      for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += big ? high : low;
        bytes += big ? low : high;
      }
      break;
    }
  }
  return bytes;
}

}  // namespace test_support
