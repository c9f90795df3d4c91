// How the save writes a book whose layout the load has learnt: in which
// encoding, and what it does to the bytes of the pages on the way.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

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

// Where a book stands in an output that holds several books or copies, one
// after another, each from a new sheet, written as one book.
struct BookInOutput {
  // The output's encoding, where another book decides it: UTF-8 with its
  // mark for all where one of them needs it, and Unicode Braille without a
  // mark only where all are so (JointEncoding).
  std::optional<TextEncoding> encoding;
  // The book writes the output's byte-order mark, where it has one: the
  // first book that writes a sheet.
  bool writes_mark = true;
  // Another book follows from a new sheet: this book's pages come in pairs
  // (an odd last page gets its blank partner, also in a text without a form
  // feed), its last page ends with a form feed, and its end-of-file mark is
  // not written.
  bool followed = false;
  bool operator==(const BookInOutput&) const = default;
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
  // Where the book stands among others in its output; alone by default.
  BookInOutput place;
};

// The characters of a book in another display table.
struct PlannedConversion {
  std::shared_ptr<const CellConversion> cells;
  // Every converted character fits the ANSI code page (CellCheck).
  bool fits_ansi_code_page = true;
};

// The plan for the book `layout` describes, as `choices` say, its
// characters converted where `conversion` is given, standing in its output
// as `place` says; it cannot fail.
ExchangePlan PlanExchange(const BookLayout& layout, const ExchangeChoices& choices,
                          const std::optional<PlannedConversion>& conversion = std::nullopt,
                          const BookInOutput& place = {});

// The one encoding of an output that holds books planned alone in the
// encodings `alone`: the ANSI code page where each is written in it,
// Unicode Braille without a mark where each is that, else UTF-8 with its
// mark, which holds every character of all.
TextEncoding JointEncoding(std::span<const TextEncoding> alone);

}  // namespace braille
