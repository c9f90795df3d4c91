// The load: opens the input file (standard input where its name stands for
// it), reads it once behind its progress line and learns its layout, as
// `options` say; a regular file is read in blocks no larger than itself. The
// file stays open in `input` for what follows.
//
// With `page_lines` every page longer than that many lines is cut, as an
// embosser breaks it (PageCuttingStream), and every count and fingerprint is
// of the cut book. For a save only the cut book from its first change on is
// copied, into the book's cut_tail; before it the save reads the input's own
// bytes (a stream's from its copy, which is the input then).
//
// For a report the load takes no fingerprint of the pages, and a stream
// input (a pipe, a FIFO, a device) is read once, copied into an unnamed
// temporary file only as long as the load may have to read it again from
// its start (a book without a mark that may be Unicode Braille). For a save
// it takes the fingerprint, which the save must find again, and a stream,
// which can be read only once, is copied as it is read into an unnamed
// temporary file, which `input` then holds.
//
// After "Fehler!" and a message the load gives the status the run ends
// with: kRefused for a stream that delivered no byte ("ist leer", as the
// argument check says of an empty file) and for a file that starts like a
// format no Braille text is ("ist keine Brailledatei", ForeignFormatOf),
// kStageFailed when the file cannot be opened or loaded.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>

#include "book/book_layout.h"
#include "console/console.h"
#include "platform/platform.h"
#include "request/exit_status.h"

namespace run {

// The cut book's bytes from where they first differ from the file's, in an
// unnamed temporary file, shared by the copies of the book that the load
// hands on.
struct CutTail {
  std::shared_ptr<platform::File> copy;
  std::uint64_t begin = 0;  // the offset in the cut book of the copy's first byte
};

// A book as the load found it: its layout (with the pages' fingerprint, for
// a save) and the stamp of the input the save reads.
template <typename Layout>
struct Loaded {
  Layout layout;
  platform::FileStamp stamp;
  // Where the pages were cut and that changed the book's bytes: the
  // copy of the cut book from its first change on, which the save reads
  // after the input's own bytes before it (braille::SplicedSource).
  std::optional<CutTail> cut_tail;
  // The pages that were cut after the most lines a page holds.
  std::uint64_t pages_cut = 0;
};

// The book loaded for a save.
using LoadedBook = Loaded<braille::FingerprintedLayout>;

template <typename Layout>
using LoadOutcome = std::variant<Loaded<Layout>, ExitStatus>;

LoadOutcome<braille::BookLayout> LoadForReport(console::Console& console,
                                               platform::TextView input_name, platform::File& input,
                                               const braille::LoadOptions& options,
                                               std::optional<std::uint16_t> page_lines = {});

LoadOutcome<braille::FingerprintedLayout> LoadForSave(console::Console& console,
                                                      platform::TextView input_name,
                                                      platform::File& input,
                                                      const braille::LoadOptions& options,
                                                      std::optional<std::uint16_t> page_lines = {});

}  // namespace run
