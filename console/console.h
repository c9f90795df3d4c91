// The console: every text the program shows goes through one Console, which
// main makes at the start of the run and hands down to every stage.
#pragma once

#include <memory>
#include <string_view>

#include "console/output_channel.h"
#include "platform/platform.h"

namespace console {

class PlatformOutputDevice;

class Console {
 public:
  // Text goes to standard output as the platform provides it. The console
  // modes the run needs are set by its platform::RunSettings.
  Console();
  // Text goes to `device`.
  explicit Console(OutputDevice& device);

  // Sends the text to standard error instead, where the book itself goes to
  // standard output; called before any text is written. A console made for
  // another device keeps it.
  void UseStandardError();

  // Standard error reaches the book or a file of the run: from here on
  // nothing at all is written to it. The text that goes there
  // (UseStandardError) is dropped, and a beep that is a byte on it is not
  // made; the exit status still tells. Called before any text is written.
  void KeepOffStandardError() { standard_error_kept_off_ = true; }

  // True while the text goes to the process's standard output.
  bool WritesToStandardOutput() const;

  // A quiet run: from here on, what reports no problem is held back. A line
  // that ends before any beep is dropped; a beep writes the line that is
  // still open (a progress line that is about to end in "Fehler!"), and
  // every text after it goes out as usual, until ResumeQuiet. Called before
  // any text is written.
  void BeQuiet() { quiet_ = Quiet::kHoldingBack; }

  // In a quiet run, holds back again what reports no problem, as before the
  // last beep: a run of several books calls it before each book, so that a
  // problem of one book shows that book's lines and not those of the books
  // after it. Nothing changes in a run that is not quiet.
  void ResumeQuiet() {
    if (quiet_ == Quiet::kAfterBeep) quiet_ = Quiet::kHoldingBack;
  }

  // True while a quiet run holds back what reports no problem: a line that
  // WriteLine writes now is not seen.
  bool HoldsBack() const { return quiet_ == Quiet::kHoldingBack; }

  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Writes the text to the channel (standard output, or standard error after
  // UseStandardError; in a quiet run it may be held back): on a console it
  // goes out at once, redirected it waits in the channel's 128-byte buffer
  // until that fills, a Flush, a beep or the end of the run. Raises
  // InOutError when a write fails. An empty text writes nothing and cannot
  // fail.
  void WriteText(std::u16string_view text);
  // WriteText of the text followed by the console's line end (CR LF on
  // Windows, LF on POSIX).
  void WriteLine(std::u16string_view text);
  // WriteLine of a line the user asked for (the help screen, the report on a
  // book): it goes out in a quiet run too.
  void WriteRequestedLine(std::u16string_view text);

  // Writes what standard output still buffers, on a redirected channel too;
  // raises InOutError when that write fails.
  void Flush();

  // The default sound, which comes before every refusal and error message.
  // Where the beep is a byte on standard error, what standard output still
  // buffers is written first, so that a log of both streams keeps its lines
  // whole; standard output receives the same bytes either way. Raises
  // InOutError, after the beep, when those bytes cannot be written.
  void Beep();

  // The three banner lines: the program's file name with the version text and
  // the build tag, the rights notice with the years text, the contacts.
  void ShowBanner(std::u16string_view years, std::u16string_view version);

  // Writes what is still buffered for standard output; run once when the
  // run ends. Returns false when that write failed.
  bool FlushAtExit();

 private:
  // Writes the text to the channel, unless it goes to standard error while
  // that is kept off.
  void Send(std::u16string_view text);

  std::unique_ptr<PlatformOutputDevice> platform_device_;  // empty when another device was given
  OutputChannel channel_;
  enum class Quiet {
    kNo,           // not a quiet run: every text goes out
    kHoldingBack,  // what reports no problem is held back
    kAfterBeep,    // quiet, but a beep came: every text goes out until ResumeQuiet
  };
  Quiet quiet_ = Quiet::kNo;
  platform::Text held_;  // the open line while holding back
  bool standard_error_kept_off_ = false;
};

// The running program's file name: its full path after the last path
// separator, extension kept.
platform::Text ExecutableFileName();

}  // namespace console
