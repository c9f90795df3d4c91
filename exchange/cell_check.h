// The check of a book's characters against a conversion between display
// tables, in the load's one pass (a TextWatcher): the first character that
// does not convert, with its page and line, whether every converted
// character fits the ANSI code page, and whether the book is Unicode
// Braille, so that the exchange knows before the save starts whether it can
// write the book.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "book/book_scans.h"
#include "book/text_decoder.h"
#include "exchange/cell_conversion.h"
#include "platform/platform.h"

namespace braille {

// A character that does not convert, where it stands and the table it is
// missing from.
struct CellMisfit {
  char32_t character = 0;
  std::uint64_t page = 0;  // from 1
  std::uint64_t line = 0;  // from 1, within the page
  platform::Text table;

  bool operator==(const CellMisfit&) const = default;
};

class CellCheck : public TextWatcher {
 public:
  // `conversion` must outlive the check.
  explicit CellCheck(const CellConversion& conversion) : conversion_(conversion) {}

  void Start(BookForm form) override;
  void AddBytes(std::string_view bytes, const PageAndLineEnds& found) override;
  void AddText(platform::TextView text, const PageAndLineEnds& found) override;

  // The first character that does not convert.
  const std::optional<CellMisfit>& misfit() const { return misfit_; }
  // Every converted character fits the ANSI code page.
  bool FitsAnsiCodePage() const { return fits_ansi_code_page_; }
  // The characters beyond ASCII are all Braille patterns (U+2800 to U+28FF),
  // at least one of them.
  bool UnicodeBraille() const { return braille_patterns_ && !other_beyond_ascii_; }

 private:
  void AddCharacter(char32_t character);
  // Counts the pages and lines of bytes that all convert.
  void AddLineEnds(std::string_view bytes, const PageAndLineEnds& found);
  void AddUnits(platform::TextView units);

  const CellConversion& conversion_;
  BookForm form_ = BookForm::kBytesAreText;
  std::optional<TextDecoder> utf8_;  // the bytes of a UTF-8 text
  platform::Text decoded_;
  std::optional<char16_t> held_surrogate_;  // the first half of a pair cut by a piece's end

  std::uint64_t page_ = 1;
  std::uint64_t line_ = 1;
  bool after_cr_ = false;
  std::optional<CellMisfit> misfit_;
  bool fits_ansi_code_page_ = true;
  bool braille_patterns_ = false;
  bool other_beyond_ascii_ = false;
};

}  // namespace braille
