/*
 * Builds conversions into the target table, a new shared one at each call, made with the number of
 * the system's code page.
 */
#include "stages/book_tables.h"

#include "book/code_page.h"

namespace run {

std::shared_ptr<const braille::CellConversion> BookConversion(const BookTables& tables) {
  // SourceUnnamed tells which alternative the variant holds; std::get on the other one would
  // throw.
  const braille::NamedTable& source = SourceUnnamed(tables)
                                          ? std::get<OwnSource>(tables.source).unicode
                                          : std::get<NamedSource>(tables.source).table;
  return std::make_shared<const braille::CellConversion>(source, tables.target,
                                                         braille::SystemCodePage().number);
}

// Never reads tables.source, so it serves a named and an unnamed source alike.
std::shared_ptr<const braille::CellConversion> TargetAlone(const BookTables& tables) {
  return std::make_shared<const braille::CellConversion>(tables.target, tables.target,
                                                         braille::SystemCodePage().number);
}

}  // namespace run
