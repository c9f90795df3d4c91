// How the save writes a book whose layout the load has learnt: in which
// encoding, and what it does to the bytes of the pages on the way.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "book/book_layout.h"
#include "book/byte_order_mark.h"
#include "exchange/cell_conversion.h"
#include "exchange/sheet_selection.h"

namespace braille {

enum class PageForm {
  // The pages are the input's bytes, line ends and all.
  kCopied,
  // The pages are the input's bytes with every line end made CR LF.
  kLineEndsMended,
  // The pages are UTF-8 (BookForm::kAsciiBytes) written in the ANSI code
  // page: ASCII stays as it is, only the characters beyond it are decoded
  // and encoded anew, and every line end is made CR LF.
  kBeyondAsciiEncoded,
  // The pages are decoded, their line ends made CR LF, and encoded again.
  kDecodedAndEncoded,
  // The pages are the input's bytes, each converted into another table
  // byte for byte (CellConversion::Bytes), and every line end made CR LF.
  kBytesConverted,
};

// What the user chose for an exchange.
struct ExchangeChoices {
  bool blank_partner = false;  // a blank page before an odd last page
  SheetSelection sheets;       // the sheets written
  // A book whose Braille page numbers show it exchanged already is
  // exchanged all the same.
  bool exchange_again = false;
};

struct ExchangePlan {
  // The ANSI code page, or UTF-8 with its mark. UTF-8 where the ANSI code
  // page is UTF-8 itself, and where it lacks a character of the text, so
  // that no character is lost. Unicode Braille without a mark stays so
  // (kUtf8WithoutMark).
  TextEncoding output = TextEncoding::kAnsi;
  PageForm form = PageForm::kDecodedAndEncoded;
  // A blank page, one form feed, goes before an odd last page where the text
  // holds a form feed, so that the last page has a partner too.
  bool blank_partner = false;
  // The sheets written; the pages of the others are read, not written.
  SheetSelection sheets;
  // The characters' conversion into another table, where one is chosen: the
  // pages are then converted (kBytesConverted or kDecodedAndEncoded).
  std::shared_ptr<const CellConversion> cells;
};

// The characters of a book in another display table.
struct PlannedConversion {
  std::shared_ptr<const CellConversion> cells;
  // Every converted character fits the ANSI code page (CellCheck).
  bool fits_ansi_code_page = true;
};

// The plan for the book `layout` describes, as `choices` say, its
// characters converted where `conversion` is given; it cannot fail.
ExchangePlan PlanExchange(const BookLayout& layout, const ExchangeChoices& choices,
                          const std::optional<PlannedConversion>& conversion = std::nullopt);

}  // namespace braille
