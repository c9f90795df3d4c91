/*
 * Runs whole command lines through the argument check and compares its answers, then tests the
 * file size lookup on files in a temporary folder. The arguments become a parameter list, the list
 * becomes an option reading, and the check turns that into an exit status or a request. Refusals
 * are compared by status or by the text a captured console received. Accepted requests are put
 * into short words first, so that a table of cases can state them. Prefixes and joined values are
 * built for the platform the tests run on.
 */
#include "request/argument_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "params/process_arguments.h"
#include "request/option_table.h"
#include "testing/kept_output.h"
#include "testing/temp_folder.h"

namespace run {
namespace {

namespace fs = std::filesystem;
using platform::Text;

// The static members take no state from the fixture, so Said can run the check on a console of its
// own while the other tests use console_.
class ArgumentCheckTest : public test_support::TempFolderTest {
 protected:
  // The check of these arguments, given as the process arguments would be
  // and read as a run reads them.
  CheckedArguments Check(const std::vector<Text>& arguments) { return Check(console_, arguments); }

  // The same on `console`, the refusals of misuse on the screen of a run
  // with these options.
  static CheckedArguments Check(console::Console& console, const std::vector<Text>& arguments) {
    const params::ParamList params = ParamListOf(arguments);
    // ReadOptions gets the options both as filed and as typed, because a refusal of an unknown
    // option names one form on the full screen and the other on the short one.
    const RunOptions options = ReadOptions(params.Options(), params.TypedOptions());
    const auto* reading = std::get_if<OptionReading>(&options.asked);
    if (!reading) {
      // ADD_FAILURE records the failure and goes on, where FAIL would not compile in a function
      // that returns a value. The status returned after it only completes the function.
      ADD_FAILURE() << "the version is answered by the run, not by the check";
      return ExitStatus::kSuccess;
    }
    // The library is empty, so a table named in the arguments is refused with "Es gibt keine
    // Tabellen." The screen follows the quiet option, as the expected texts of the quiet cases
    // need.
    return CheckArguments(console, params.Files(), *reading, tables::TableLibrary({}),
                          MisuseScreenFor(options.quiet));
  }

  // What the check of these arguments says after the help screen (all it
  // says where it shows none), each line ended with LF.
  static std::string Said(const std::vector<Text>& arguments) {
    test_support::KeptOutput output;
    {
      // The console lives in a block of its own, so it is flushed and gone before output.written
      // is read.
      console::Console console(output);
      // std::get throws if the check accepts the arguments, so a case passed to Said must be one
      // that is refused.
      EXPECT_EQ(std::get<ExitStatus>(Check(console, arguments)), ExitStatus::kRefused);
      console.FlushAtExit();
    }
    std::string said = output.written;
    // The carriage returns must go before the search below: a blank line written as CR LF CR LF
    // does not contain two LF in a row.
    std::erase(said, '\r');
    const std::size_t example = said.find("Beispiel: ");
    // The help screen is cut off up to and including the first blank line after its example. On
    // the short screen there is no example, so the text stays whole, with its line that begins
    // "Hilfe:".
    if (example != std::string::npos) said.erase(0, said.find("\n\n", example) + 2);
    return said;
  }

  console::Console console_;
};

// An option with its value in one token, as this platform joins them.
Text value(std::u16string_view letter, std::u16string_view value) {
  // The caller puts the prefix in front. For k and 3 this gives "k:3" on Windows and "k3"
  // elsewhere.
  const bool windows = platform::kArgumentConvention == platform::ArgumentConvention::kWindows;
  return Text(letter) + (windows ? u":" : u"") + Text(value);
}

// Covers both ways a command line ends without a request: kSuccess after help, kRefused after a
// refusal. Only the status is compared here; the wording is tested further down.
TEST_F(ArgumentCheckTest, RefusesOrAnswersHelpWithTheStatusTheRunEndsWith) {
  const Text prefix(1, params::OptionPrefix());
  // The check looks at the size of a book and not at its text, so any content that is not empty
  // would do.
  const Text in = Write("in.brl", "A\fB");
  const Text empty = Write("empty.brl", "");
  const Text out = NameOf("out.brl");
  struct Case {
    const char* what;
    std::vector<Text> arguments;
    ExitStatus status;
  };
  // Options are judged in order: h before x shows help, x before ? is refused. The b without a
  // joined value is refused on either platform, since its value is empty on Windows and the next
  // argument, a file name, elsewhere. The cases with o show that each book is checked against the
  // one output, for existence and for size. Copies of 0 and 1000 are refused, while 999 passes in
  // TheOptionsChooseTheWork.
  const Case cases[] = {
      {"help asked for", {prefix + u"?"}, ExitStatus::kSuccess},
      {"the first option decides", {in, out, prefix + u"h", prefix + u"x"}, ExitStatus::kSuccess},
      {"unknown option", {prefix + u"x", prefix + u"?"}, ExitStatus::kRefused},
      {"one name", {in}, ExitStatus::kRefused},
      {"three names", {in, out, out}, ExitStatus::kRefused},
      {"missing input", {NameOf("missing.brl"), out}, ExitStatus::kRefused},
      {"input is the output", {in, in}, ExitStatus::kRefused},
      {"empty input", {empty, out}, ExitStatus::kRefused},
      {"unknown option before a known one",
       {prefix + u"x", prefix + u"l", in, out},
       ExitStatus::kRefused},
      {"a report of two files", {prefix + u"i", in, out}, ExitStatus::kRefused},
      {"a report of no file", {prefix + u"i"}, ExitStatus::kRefused},
      {"a report of a missing input", {prefix + u"i", NameOf("missing.brl")}, ExitStatus::kRefused},
      {"a report of an empty input", {prefix + u"i", empty}, ExitStatus::kRefused},
      {"a blank partner for one file", {prefix + u"l", in}, ExitStatus::kRefused},
      {"an unknown option after a known one",
       {prefix + u"l", prefix + u"x", in, out},
       ExitStatus::kRefused},
      {"help after a known one", {prefix + u"q", prefix + u"h", in, out}, ExitStatus::kSuccess},
      {"a report with a blank partner", {prefix + u"i", prefix + u"l", in}, ExitStatus::kRefused},
      {"a list that is no list of sheets", {prefix + u"b", in, out}, ExitStatus::kRefused},
      // Several books into one output: each checked before anything is written.
      {"one output and no book", {prefix + value(u"o", out)}, ExitStatus::kRefused},
      {"one output and a missing book",
       {prefix + value(u"o", out), in, NameOf("missing.brl")},
       ExitStatus::kRefused},
      {"one output and an empty book",
       {prefix + value(u"o", out), in, empty},
       ExitStatus::kRefused},
      {"one output that is a book", {prefix + value(u"o", in), in}, ExitStatus::kRefused},
      {"one output and books beside",
       {prefix + value(u"o", out), prefix + u"n", in},
       ExitStatus::kRefused},
      {"no copy", {prefix + value(u"k", u"0"), in, out}, ExitStatus::kRefused},
      {"a thousand copies", {prefix + value(u"k", u"1000"), in, out}, ExitStatus::kRefused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckedArguments checked = Check(c.arguments);
    // Stops the test before std::get could throw on a request. The trace above names the case that
    // failed.
    ASSERT_TRUE(std::holds_alternative<ExitStatus>(checked));
    EXPECT_EQ(std::get<ExitStatus>(checked), c.status);
  }
}

// The check compares expanded names, upper-cased where the platform ignores case, but those are
// copies. The request must carry the spelling the user gave.
TEST_F(ArgumentCheckTest, PassesTheTwoNamesAsTheyWereGiven) {
  const Text in = Write("in.brl", "A\fB");
  const Text out = NameOf("out.brl");
  const CheckedArguments checked = Check({in, out});
  ASSERT_TRUE(std::holds_alternative<Request>(checked));
  const auto* exchange = std::get_if<ExchangeRequest>(&std::get<Request>(checked));
  // A request of another kind gives a null pointer, and the test must stop before the names are
  // read through it.
  ASSERT_NE(exchange, nullptr);
  EXPECT_EQ(exchange->names.input, in);
  EXPECT_EQ(exchange->names.output, out);
}

// The request in words, so that a table can say what it expects.
std::string Described(const Request& request) {
  // Only the last sheet is described: the list "2,5" gives "last sheet 5", and no list gives "last
  // sheet 0".
  const auto sheets = [](const braille::ExchangeChoices& choices) {
    return std::string(choices.blank_partner ? " blank" : "") + " last sheet " +
           std::to_string(choices.sheets.Last());
  };
  // Each part is added only where its option was given and brings its own leading space, so a
  // plain report is described as just "report".
  const auto format = [](const BookChoices& book) {
    std::string text;
    if (const auto& target = book.format) {
      text += " format " + std::to_string(target->lines) + "x" + std::to_string(target->characters);
    }
    if (book.page_lines) text += " lines " + std::to_string(*book.page_lines);
    if (const auto& tables = book.tables) {
      // "from to" stands for a source table the user named, "to" alone for one that was not named
      // and was filled in by the check.
      text +=
          std::holds_alternative<NamedSource>(tables->source) ? " tables from to" : " tables to";
    }
    return text;
  };
  if (const auto* exchange = std::get_if<ExchangeRequest>(&request)) {
    // One copy is what a run without the option gets, so it is left out and only other counts
    // appear.
    return "exchange" + sheets(exchange->order.choices) + format(exchange->order.book) +
           (exchange->order.copies == 1 ? "" : " copies " + std::to_string(exchange->order.copies));
  }
  if (const auto* report = std::get_if<ReportRequest>(&request)) {
    return "report" + format(report->book);
  }
  const auto copies = [](const ExchangeOrder& order) {
    return order.copies == 1 ? std::string() : " copies " + std::to_string(order.copies);
  };
  if (const auto* beside = std::get_if<BesideRequest>(&request)) {
    // The count of inputs comes first, which shows that every name was taken as a book and none as
    // the output.
    return "beside " + std::to_string(beside->inputs.size()) + sheets(beside->order.choices) +
           format(beside->order.book) + copies(beside->order);
  }
  if (const auto* join = std::get_if<JoinRequest>(&request)) {
    return "join " + std::to_string(join->inputs.size()) + sheets(join->order.choices) +
           format(join->order.book) + copies(join->order);
  }
  return "send to";
}

// Covers the command lines that pass, and that options may stand before, between or after the file
// names.
TEST_F(ArgumentCheckTest, TheOptionsChooseTheWork) {
  const Text prefix(1, params::OptionPrefix());
  const bool windows = platform::kArgumentConvention == platform::ArgumentConvention::kWindows;
  const Text in = Write("in.brl", "A\fB");
  const Text out = NameOf("out.brl");
  struct Case {
    const char* what;
    std::vector<Text> arguments;
    std::string request;
  };
  // The missing book passes with n because books beside their outputs are checked later, each just
  // before its own exchange. The same input given twice counts as two books for one output; only
  // standard input is limited to one use. The quiet option leaves no trace in the request.
  const Case cases[] = {
      {"exchange", {in, out}, "exchange last sheet 0"},
      {"blank partner and sheets",
       {prefix + u"l", in, prefix + (windows ? u"b:2,5" : u"b2,5"), out},
       "exchange blank last sheet 5"},
      {"report", {in, prefix + u"i", prefix + u"q"}, "report"},
      {"report against a format",
       {prefix + (windows ? u"f:25x40" : u"f25x40"), prefix + u"i", in},
       "report format 25x40"},
      // Beside: every name an input, whether it exists or not.
      {"beside",
       {prefix + u"n", prefix + u"l", in, NameOf("missing.brl")},
       "beside 2 blank last sheet 0"},
      {"copies", {prefix + value(u"k", u"3"), in, out}, "exchange last sheet 0 copies 3"},
      {"copies beside",
       {prefix + u"n", prefix + value(u"k", u"999"), in},
       "beside 1 last sheet 0 copies 999"},
      // One output: every name a book, the same one twice too; of two
      // outputs the last.
      {"one output",
       {prefix + value(u"o", NameOf("first.brl")), in, in, prefix + value(u"o", out)},
       "join 2 last sheet 0"},
      {"one output and copies of the sheets chosen",
       {prefix + value(u"o", out), prefix + value(u"k", u"2"), prefix + value(u"b", u"3"), in},
       "join 1 last sheet 3 copies 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckedArguments checked = Check(c.arguments);
    ASSERT_TRUE(std::holds_alternative<Request>(checked));
    EXPECT_EQ(Described(std::get<Request>(checked)), c.request);
  }
  // Described leaves out file names, so the input of a report is compared here, with the option in
  // front of the name this time.
  const CheckedArguments report = Check({prefix + u"i", in});
  ASSERT_TRUE(std::holds_alternative<Request>(report));
  EXPECT_EQ(std::get<ReportRequest>(std::get<Request>(report)).input, in);
}

// An unknown option is named as the list files it, as typed on the short
// screen of a quiet run, and the option meant follows where one is near; a
// quiet run shows no help screen, only the line that names its option.
TEST_F(ArgumentCheckTest, RefusalsOfMisuseSayWhyAndWhatWasMeant) {
  const bool windows = platform::kArgumentConvention == platform::ArgumentConvention::kWindows;
  // The help line names the running executable, which here is the test program, so the name is
  // asked for and not written out. Copying it unit by unit into a narrow string is right only for
  // an ASCII name.
  const std::string program = [] {
    const Text name = console::ExecutableFileName();
    return std::string(name.begin(), name.end());
  }();
  // The last line of a refusal on the short screen; the cases that are not quiet expect no such
  // line.
  const std::string help = "Hilfe: " + program + (windows ? " /?\n" : " --help\n");
  const Text in = Write("in.brl", "A\fB");
  struct Case {
    const char* what;
    std::vector<Text> arguments;
    std::string said;
  };
  // Both branches are vectors because a conditional needs one type for its two results, and the
  // lists differ in length. "/ii" is filed with its second character upper-cased, so the full
  // screen says "/Ii" and the quiet one "/ii". "/B" followed by "2" gets the hint "/B:2"; "/k"
  // with nothing after it gets the placeholder, "/K:N". "/B:" already has its colon, so it gets no
  // hint, and neither does "-b" where values are not joined by a colon. After "--" the "-" is
  // still standard input.
  const std::vector<Case> cases =
      windows ? std::vector<Case>{
                    {"a typo", {u"/ii", in}, "Der Parameter \"/Ii\" existiert nicht!\n"
                                             "Gemeint ist vielleicht /I.\n"},
                    {"a typo, quiet", {u"/q", u"/ii", in},
                     "Der Parameter \"/ii\" existiert nicht!\nGemeint ist vielleicht /I.\n" +
                         help},
                    {"nothing near, quiet", {u"/Q", u"/xyz"},
                     "Der Parameter \"/xyz\" existiert nicht!\n" + help},
                    {"a path with forward slashes", {u"C:/dir/in.brl", u"out.brl"},
                     "Der Parameter \"/Dir\" existiert nicht!\n"},
                    {"a value without its colon", {u"/B", u"2", in, u"out.brl"},
                     "Die Blattliste \"\" ist ungültig!\n"
                     "Der Wert folgt nach dem Doppelpunkt: /B:2.\n"},
                    {"a value without its colon, quiet", {u"/Q", in, u"out.brl", u"/k"},
                     "Die Kopienzahl \"\" ist ungültig!\n"
                     "Der Wert folgt nach dem Doppelpunkt: /K:N.\n" + help},
                    {"an empty value after the colon", {u"/B:", in, u"out.brl"},
                     "Die Blattliste \"\" ist ungültig!\n"},
                    {"a table that is none, quiet", {u"/Q", u"/T:nichts", in, u"out.brl"},
                     "Die Tabelle \"nichts\" gibt es nicht!\nEs gibt keine Tabellen.\n" + help},
                }
              : std::vector<Case>{
                    {"a typo", {u"--liese", in}, "Der Parameter \"--liese\" existiert nicht!\n"
                                                 "Gemeint ist vielleicht --leise.\n"},
                    {"a typo, quiet", {u"-q", u"-help"},
                     "Der Parameter \"-help\" existiert nicht!\nGemeint ist vielleicht -h.\n" +
                         help},
                    {"an unknown letter in a bundle", {u"-lx", in},
                     "Der Parameter \"-Lx\" existiert nicht!\nGemeint ist vielleicht -l.\n"},
                    {"nothing near, quiet", {u"-qi", u"--Xyz"},
                     "Der Parameter \"--Xyz\" existiert nicht!\n" + help},
                    {"standard input beside", {u"-n", in, u"-"},
                     "Mit -n braucht jede Indatei einen Namen: \"-\" geht nicht.\n"},
                    {"standard input beside, quiet", {u"-nq", u"--", u"-"},
                     "Mit -n braucht jede Indatei einen Namen: \"-\" geht nicht.\n" + help},
                    {"no value at the end", {in, u"out.brl", u"-b"},
                     "Die Blattliste \"\" ist ungültig!\n"},
                    {"a table that is none, quiet", {u"-qt", u"nichts", in, u"out.brl"},
                     "Die Tabelle \"nichts\" gibt es nicht!\nEs gibt keine Tabellen.\n" + help},
                };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Said(c.arguments), c.said);
  }
}

// Builds the files for the size lookup; a name given without bytes yields a path where nothing was
// written.
class FileSizeByNameTest : public test_support::TempFolderTest {
 protected:
  // The path of a file in the folder, written with `bytes` unless it is nullptr.
  fs::path File(const char* name, const std::string* bytes = nullptr) {
    fs::path path = PathOf(name);
    // Binary mode keeps the size equal to the count of bytes given, as no line end is translated.
    // The stream is a temporary, so the file is closed before the path is returned.
    if (bytes != nullptr) std::ofstream(path, std::ios::binary) << *bytes;
    return path;
  }
  // Lets a test pass a literal: the string made from it lives until the call ends, long enough for
  // the pointer handed on.
  fs::path File(const char* name, const std::string& bytes) { return File(name, &bytes); }

  static platform::Text Name(const fs::path& path) {
    const std::string narrow = path.string();  // the test folders are ASCII
    return platform::Text(narrow.begin(), narrow.end());
  }
  static std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

// An empty file and a missing one must stay apart, 0 against -1, because the check calls a named
// file empty only at exactly 0.
TEST_F(FileSizeByNameTest, FileSizeByNameGivesTheSizeOrMinusOne) {
  EXPECT_EQ(FileSizeByName(Name(File("missing"))), -1);
  EXPECT_EQ(FileSizeByName(Name(File("empty", ""))), 0);
  EXPECT_EQ(FileSizeByName(Name(File("three", "abc"))), 3);
  EXPECT_EQ(FileSizeByName(u""), -1);
}

// The test creates no folder "sub", so the name is found only if "sub/.." is resolved in the text
// of the path before the lookup.
TEST_F(FileSizeByNameTest, FileSizeByNameExpandsRelativeNames) {
  File("relative", "12345");
  const fs::path before = fs::current_path();
  // The current folder belongs to the whole process, so it is put back before the result is
  // judged. FileSizeByName is noexcept, so no exception can skip that step.
  fs::current_path(Folder());
  const std::int64_t size = FileSizeByName(u"./sub/../relative");
  fs::current_path(before);
  EXPECT_EQ(size, 5);
}

// Sizes past 4 GiB, in a sparse file that takes no space on disk.
TEST_F(FileSizeByNameTest, LargeFilesHaveTheirFullSize) {
  const fs::path path = File("large", "");
  // This is 4294967303; a size cut to 32 bits would come out as 7 and fail the comparison.
  constexpr std::int64_t kOver4GiB = (std::int64_t{1} << 32) + 7;
  std::error_code error;
  // The form with an error code does not throw, so a file system that refuses the size leads to a
  // skipped test and not a failed one.
  fs::resize_file(path, kOver4GiB, error);
  if (error) GTEST_SKIP() << "no room for a sparse file: " << error.message();
  EXPECT_EQ(FileSizeByName(Name(path)), kOver4GiB);
}

}  // namespace
}  // namespace run
