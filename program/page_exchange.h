// The page exchange, the program's one job: it loads the input file into a
// line list, takes the pages off its front and puts them in exchanged pairs
// (page 2, page 1, page 4, page 3, ...; an odd last page stays last) into a
// second list, saves that to the output file and cuts off the line end that
// the save writes after the last line.
//
// A page ends just after a form feed (U+000C), which may stand anywhere in a
// line. The text after the last form feed is a further page, unless it is
// empty or nothing but one line end; a text without a form feed is one page.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "program/large_memory.h"
#include "program/line_list.h"

inline constexpr char16_t kFormFeed = u'\f';

// Exchanges the pages of InDatei into OutDatei and reports each stage on the
// console. A stage that fails ends its progress line with "Fehler!" and sets
// the exit code. Failures of the console, and a shortage of memory outside
// the load and the save (as EOutOfMemory), pass on to the caller after both
// lists are freed.
void RunExchange();

// The stages of RunExchange, in the order it calls them.

// Writes the two file names and an empty line.
void ShowDateien();
// Loads InDatei into the list; false, after "Fehler!" and a message, when
// the file cannot be loaded.
bool LoadInDatei(LineList& InList);
// Moves the pages of InList, exchanged in pairs, into OutList.
void SwapPages(LineList& InList, LineList& OutList);
// Saves the list to OutDatei and cuts the line end after its last line;
// "Fehler!" and a message when either fails.
void SaveOutDatei(const LineList& OutList);

// The next page taken off the front of the list: the text up to and
// including the first form feed, or all of it where there is none; the
// empty text when the list is empty. The page is a view of the list's text.
platform::TextView TakePage(LineList& InList);

// The exchange without console or files.

// Takes every page off InList and gives them back in exchanged order.
PageList TakePagesExchanged(LineList& InList);
// Sets OutList to the pages of InList in exchanged order.
void ExchangePages(LineList& InList, LineList& OutList);
// The bytes of the output file made from the bytes of an input file, as the
// load, exchange, save and cut make it; nothing when the input cannot be
// decoded. An empty result is an empty output file, which the save reports
// as failed since there is no line end to cut.
std::optional<std::string> ExchangeBytes(std::string_view bytes);
