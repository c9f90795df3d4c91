#include "program/page_exchange.h"

#include <cassert>
#include <new>
#include <utility>

#include "console/exception.h"
#include "console/format.h"
#include "console/konsole.h"
#include "fileutil/file_utils.h"
#include "program/line_breaks.h"
#include "program/run_state.h"
#include "program/text_scans.h"

namespace {

// Completes the open progress line of a failed stage and names the file.
void ReportStageFailure(std::u16string_view message_format, std::u16string_view file_name) {
  ExitCode = ExitStatus::kStageFailed;
  Beep();
  WriteLine(u"Fehler!");
  WriteLine(Format(message_format, {file_name}));
}

}  // namespace

void RunExchange() {
  try {
    ShowDateien();
    LineList InList;
    LineList OutList;
    if (LoadInDatei(InList)) {
      SwapPages(InList, OutList);
      SaveOutDatei(OutList);
    }
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory();
  }
}

void ShowDateien() {
  WriteLine(Format(u"Indatei: \"%s\"", {InDatei}));
  WriteLine(Format(u"Outdatei: \"%s\"", {OutDatei}));
  WriteLine(u"");
}

bool LoadInDatei(LineList& InList) {
  WriteText(Format(u"Lade Indatei \"%s\"...", {InDatei}));
  try {
    InList.LoadFromFile(InDatei);
    WriteLine(u"OK.");
    return true;
  } catch (const Exception&) {
  } catch (const std::bad_alloc&) {
  }
  ReportStageFailure(u"Die Indatei \"%s\" konnte nicht geladen werden!", InDatei);
  return false;
}

void SwapPages(LineList& InList, LineList& OutList) {
  WriteText(u"Wechsle Seiten...");
  PageList exchanged = TakePagesExchanged(InList);
  WriteLine(u"OK.");
  OutList.SetTextFromPages(InList, std::move(exchanged));
}

void SaveOutDatei(const LineList& OutList) {
  WriteText(Format(u"Speichere Outdatei \"%s\"...", {OutDatei}));
  try {
    // An existing read-only output file is replaced like any other.
    platform::MakeReplaceable(OutDatei);
    OutList.SaveToFile(OutDatei);
    // A file that keeps the line end after its last line, or an empty one,
    // is a failed save.
    if (!CutTrailingLineBreak(OutDatei)) throw EInOutError(0, u"");
    WriteLine(u"OK.");
    return;
  } catch (const Exception&) {
  } catch (const std::bad_alloc&) {
  }
  ReportStageFailure(u"Die Outdatei \"%s\" konnte nicht gespeichert werden!", OutDatei);
}

platform::TextView TakePage(LineList& InList) {
  // A loaded list holds its text in one piece.
  const auto pieces = InList.Pieces();
  assert(pieces.size() <= 1);
  const platform::TextView text = pieces.empty() ? platform::TextView() : pieces.front();

  const std::size_t form_feed = FindUnit(text, kFormFeed);
  if (form_feed == platform::TextView::npos) {
    InList.Clear();
    return text;
  }
  const platform::TextView page = text.substr(0, form_feed + 1);
  InList.RemoveFront(page.size());
  // A remainder of one empty line, nothing but one line end, is not a page.
  if (text.substr(page.size()) == kLineBreak) InList.Clear();
  return page;
}

PageList TakePagesExchanged(LineList& InList) {
  PageList exchanged;
  // Room for pages of half a Braille page (25 lines of 40 cells) on average,
  // so that the list of a whole book is not copied as it grows. Room that
  // stays unused is never touched and takes no memory.
  constexpr std::size_t kUnitsPerPage = 512;
  std::size_t units = 0;
  for (const platform::TextView piece : InList.Pieces()) units += piece.size();
  exchanged.reserve(units / kUnitsPerPage + 1);
  platform::TextView first = TakePage(InList);
  while (!first.empty() || InList.Count() > 0) {
    const platform::TextView second = TakePage(InList);
    if (!second.empty()) exchanged.push_back(second);
    exchanged.push_back(first);
    if (second.empty()) break;
    first = TakePage(InList);
  }
  return exchanged;
}

void ExchangePages(LineList& InList, LineList& OutList) {
  OutList.SetTextFromPages(InList, TakePagesExchanged(InList));
}

std::optional<std::string> ExchangeBytes(std::string_view bytes) {
  try {
    LineList InList;
    LineList OutList;
    if (!InList.LoadFromBytes(bytes)) return std::nullopt;
    ExchangePages(InList, OutList);
    std::string file;
    OutList.EncodeForSave([&file](std::string_view block) { file.append(block); },
                          [&file] { file.clear(); });
    // The cut after the save takes off the last two bytes, the CR LF after
    // the last line, from a file that has two.
    if (file.size() >= 2) file.resize(file.size() - 2);
    return file;
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory();
  }
}
