#include "exchange/cell_check.h"

#include <utility>

#include "codec/unicode.h"

namespace braille {
namespace {

constexpr bool IsBraillePattern(char32_t character) {
  return character >= 0x2800 && character <= 0x28FF;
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

void CellCheck::AddBytes(std::string_view bytes, const PageAndLineEnds&) {
  if (form_ == BookForm::kAsciiBytes) {
    decoded_.clear();
    // The load found the bytes valid: a piece that is not leaves its
    // characters unseen, as the load then fails.
    if (!utf8_->Decode(bytes, decoded_)) return;
    AddUnits(decoded_);
    return;
  }
  // The bytes are the text: no byte of an ANSI code page is a Braille
  // pattern, and each converts or not by the table of bytes, where there is
  // one.
  const auto& table = conversion_.Bytes();
  if (!table) {
    // Not reached: the bytes are the text only in a code page that keeps
    // them, and there the conversion has its table of bytes.
    for (const char byte : bytes) AddCharacter(static_cast<unsigned char>(byte));
    return;
  }
  for (const char byte : bytes) {
    const unsigned char unit = static_cast<unsigned char>(byte);
    const CellConversion::ConvertedByte& converted = (*table)[unit];
    if (!converted.converts || unit == '\r' || unit == '\n' || unit == '\f') {
      AddCharacter(converted.read);
    }
  }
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
