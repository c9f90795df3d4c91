#include "exchange/cell_check.h"

#include <utility>

#include "codec/unicode.h"

namespace braille {
namespace {

constexpr bool IsBraillePattern(char32_t character) {
  return character >= 0x2800 && character <= 0x28FF;
}

// Whether every byte is printable ASCII, a line end, a form feed or the
// end-of-file mark; in one pass without an early exit, which compilers turn
// into vector code.
bool OnlyPrintableAscii(std::string_view bytes) {
  unsigned char others = 0;
  for (const char byte : bytes) {
    const unsigned char unit = static_cast<unsigned char>(byte);
    const bool printable = unit >= 0x20 && unit < 0x7F;
    const bool kept = unit == '\r' || unit == '\n' || unit == '\f' || unit == 0x1A;
    others |= static_cast<unsigned char>(!(printable || kept));
  }
  return others == 0;
}

}  // namespace

void CellCheck::Start(BookForm form) {
  // The load may start again, in another form, when the bytes rule out the
  // encoding it took first: the check starts afresh with it.
  form_ = form;
  utf8_.reset();
  if (form == BookForm::kAsciiBytes) utf8_.emplace(TextEncoding::kUtf8, 0);
  held_surrogate_.reset();
  page_ = 1;
  line_ = 1;
  after_cr_ = false;
  misfit_.reset();
  fits_ansi_code_page_ = true;
  braille_patterns_ = false;
  other_beyond_ascii_ = false;
}

void CellCheck::AddBytes(std::string_view bytes, const PageAndLineEnds& found) {
  if (form_ == BookForm::kAsciiBytes) {
    decoded_.clear();
    // The load found the bytes valid: a piece that is not leaves its
    // characters unseen, as the load then fails.
    if (!utf8_->Decode(bytes, decoded_)) return;
    AddUnits(decoded_);
    return;
  }
  // The bytes are the text: no byte of an ANSI code page is a Braille
  // pattern. Once a character did not convert, nothing more is asked of them.
  if (misfit_) return;
  if (conversion_.PrintableAsciiConverts() && OnlyPrintableAscii(bytes)) {
    AddLineEnds(bytes, found);
    return;
  }
  const auto& table = conversion_.Bytes();
  for (const char byte : bytes) {
    const unsigned char unit = static_cast<unsigned char>(byte);
    if (!table) {
      // Not reached: the bytes are the text only in a code page that keeps
      // them, where the conversion has its table of bytes.
      AddCharacter(unit);
      continue;
    }
    const CellConversion::ConvertedByte& converted = (*table)[unit];
    if (!converted.converts || unit == '\r' || unit == '\n' || unit == '\f') {
      AddCharacter(converted.read);
      if (misfit_) return;
    } else {
      after_cr_ = false;  // a cell, which moves neither page nor line
    }
  }
}

void CellCheck::AddLineEnds(std::string_view bytes, const PageAndLineEnds& found) {
  // Only the lines after the last form feed count for the line.
  if (!found.form_feeds.empty()) {
    page_ += found.form_feeds.size();
    line_ = 1;
    after_cr_ = false;
    bytes.remove_prefix(found.form_feeds.back() + 1);
  }
  if (bytes.empty()) return;
  // A CR LF is one line end: an LF after a CR is not counted again.
  std::size_t crs = 0;
  std::size_t lfs = 0;
  std::size_t pairs = after_cr_ && bytes.front() == '\n' ? 1 : 0;
  for (const char byte : bytes) {
    crs += byte == '\r';
    lfs += byte == '\n';
  }
  for (std::size_t at = 0; at + 1 < bytes.size(); ++at) {
    pairs += bytes[at] == '\r' && bytes[at + 1] == '\n';
  }
  line_ += crs + lfs - pairs;
  after_cr_ = bytes.back() == '\r';
}

void CellCheck::AddText(platform::TextView text, const PageAndLineEnds&) { AddUnits(text); }

void CellCheck::AddUnits(platform::TextView units) {
  for (const char16_t unit : units) {
    if (held_surrogate_) {
      const char16_t high = *std::exchange(held_surrogate_, std::nullopt);
      if (codec::IsLowSurrogate(unit)) {
        AddCharacter(codec::CombineSurrogates(high, unit));
        continue;
      }
      AddCharacter(high);
    }
    if (codec::IsHighSurrogate(unit)) {
      held_surrogate_ = unit;
      continue;
    }
    AddCharacter(unit);
  }
}

void CellCheck::AddCharacter(char32_t character) {
  if (character >= 0x80) {
    if (IsBraillePattern(character)) {
      braille_patterns_ = true;
    } else {
      other_beyond_ascii_ = true;
    }
  }
  if (!misfit_) {
    if (const auto converted = conversion_.Convert(character)) {
      fits_ansi_code_page_ = fits_ansi_code_page_ && converted->fits_ansi_code_page;
    } else {
      misfit_ = CellMisfit{character, page_, line_, conversion_.TableLacking(character)};
    }
  }
  // A CR LF is one line end.
  if (character == U'\f') {
    ++page_;
    line_ = 1;
  } else if (character == U'\r' || (character == U'\n' && !after_cr_)) {
    ++line_;
  }
  after_cr_ = character == U'\r';
}

}  // namespace braille
