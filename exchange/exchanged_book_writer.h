// The save's pass: reads the book again, block by block, finds its pages as
// it goes and writes them in exchanged order: page 2, page 1, page 4, page 3,
// ...; an odd last page stays last. Every line end goes out as CR LF, the
// text in the encoding of the plan, and no line end after the last line.
// An end-of-file mark that ended the input follows the book once more. A
// book that another follows in the same output (BookInOutput) ends on a
// whole sheet instead, its last page ended by a form feed.
//
// Memory does not grow with the book: a window over the input holds the pair
// of pages at hand, and the pages of a pair that do not fit into it are read
// again by position when their turn comes. Where the pages are the input's
// bytes, large slices of the window go to the sink as they stand; slices of
// up to 256 bytes are copied together first (and the sink may copy too: the
// Windows write gathers small slices into large writes).
//
// The book must be what the load found, its pages' fingerprint included: a page more or less, bytes
// missing, or text that no longer decodes or fits the code page raise InOutError for a changed book
// (never a mixed book), and the failures of the source and the sink pass on. Returns when every
// page is written.
#pragma once

#include <cstddef>
#include <cstdint>

#include "book/book_io.h"
#include "book/book_layout.h"
#include "exchange/exchange_plan.h"

namespace braille {

// The size of the window over the input.
inline constexpr std::size_t kBookWindowSize = std::size_t{512} << 10;
// Pages that are converted go in parts of at most this many bytes.
inline constexpr std::size_t kBookPartSize = std::size_t{64} << 10;

void WriteExchangedBook(BookSource& source, const FingerprintedLayout& book,
                        const ExchangePlan& plan, BookSink& sink,
                        std::size_t window_size = kBookWindowSize,
                        std::size_t part_size = kBookPartSize);

}  // namespace braille
