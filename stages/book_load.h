// The load: opens the input file (standard input where its name stands for
// it), reads it once behind its progress line and learns its layout, as
// `options` say; a regular file is read in blocks no larger than itself. The
// file stays open in `input` for what follows.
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

#include <variant>

#include "book/book_layout.h"
#include "console/console.h"
#include "platform/platform.h"
#include "request/exit_status.h"

namespace run {

// A book as the load found it: its layout (with the pages' fingerprint, for
// a save) and the input's stamp.
template <typename Layout>
struct Loaded {
  Layout layout;
  platform::FileStamp stamp;
};

// The book loaded for a save.
using LoadedBook = Loaded<braille::FingerprintedLayout>;

template <typename Layout>
using LoadOutcome = std::variant<Loaded<Layout>, ExitStatus>;

LoadOutcome<braille::BookLayout> LoadForReport(console::Console& console,
                                               platform::TextView input_name, platform::File& input,
                                               const braille::LoadOptions& options);

LoadOutcome<braille::FingerprintedLayout> LoadForSave(console::Console& console,
                                                      platform::TextView input_name,
                                                      platform::File& input,
                                                      const braille::LoadOptions& options);

}  // namespace run
