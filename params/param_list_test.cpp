/*
 * Pins down how a command line becomes file and option tokens, under the Windows and the POSIX
 * convention alike. Most tests are tables: a helper builds a ParamList from a case's input, copies
 * its two lists into a plain Tokens value and compares that with the expected one. Since the
 * convention is passed in as an argument, both sets of rules run on either platform; one test
 * alone takes the convention and prefix of the platform it is built for. Windows inputs mostly
 * start as a command line that SplitCommandLine cuts up, POSIX inputs as ready-made arguments.
 */
#include "params/param_list.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "params/command_line.h"
#include "params/param_string.h"
#include "params/process_arguments.h"

namespace params {
namespace {

using platform::ArgumentConvention;
using platform::Text;
using platform::TextView;

// Equality compares both lists element by element, so the order within each list counts. How files
// and options were interleaved is lost here; Typed below brings part of that back.
struct Tokens {
  std::vector<Text> files;
  std::vector<Text> options;
  friend bool operator==(const Tokens&, const Tokens&) = default;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Tokens. Without it a failed comparison would show the struct as raw bytes.
void PrintTo(const Tokens& tokens, std::ostream* os) {
  *os << "files " << testing::PrintToString(tokens.files) << ", options "
      << testing::PrintToString(tokens.options);
}

// Everything the object answers, read through its public reads.
Tokens Read(const ParamList& params) {
  // The accessors return spans into the list, and the helpers below pass a temporary ParamList, so
  // the tokens are copied out before it goes.
  return Tokens{std::vector<Text>(params.Files().begin(), params.Files().end()),
                std::vector<Text>(params.Options().begin(), params.Options().end())};
}

PrefixSet Prefixes(char16_t prefix) {
  PrefixSet set;
  set.set(prefix);
  return set;
}

// Built as the argument check builds it on Windows, from the command line
// that follows the program's name.
Tokens WindowsTokens(TextView command_line) {
  // A program name has to stand first because SplitCommandLine leaves it out of its result: the
  // empty command line below expects no file token "prog".
  const Text line = u"prog " + Text(command_line);
  return Read(ParamList::OfProcessArguments(ArgumentConvention::kWindows, SplitCommandLine(line),
                                            Prefixes(u'/')));
}

// Passes neither value options nor letter options, so each argument starting with the prefix stays
// one whole token and takes no value from the argument after it.
Tokens PosixTokens(const std::vector<Text>& arguments) {
  return Read(ParamList::OfProcessArguments(ArgumentConvention::kPosix, arguments, Prefixes(u'-')));
}

struct WindowsCase {
  TextView command_line;  // after the program's name
  Tokens tokens;
};

TEST(ParamListWindowsTest, SplitsTheCommandLineIntoTokens) {
  // Arguments are joined with "|" and split again, so a quoted "a|b" still gives two files, and
  // "a.brl | b.brl ||" becomes "a.brl|||b.brl|||", whose empty stretches yield nothing. A path
  // with forward slashes falls apart at each one: "C:/dir/x.brl" gives the file "C:" and the
  // options "/Dir" and "/X.brl". In "/a/b" the text before the first prefix is empty and is
  // dropped.
  const WindowsCase cases[] = {
      {u"a.brl b.brl", {{u"a.brl", u"b.brl"}, {}}},
      {u"", {{}, {}}},
      {u"  \t ", {{}, {}}},
      {u"/h", {{}, {u"/H"}}},
      {u"/H /?", {{}, {u"/H", u"/?"}}},
      {u"/help", {{}, {u"/Help"}}},
      {u"/\u00e4x\u00e4", {{}, {u"/\u00c4x\u00e4"}}},
      {u"x/y", {{u"x"}, {u"/Y"}}},
      {u"/a/b", {{}, {u"/A", u"/B"}}},
      {u"a /b c", {{u"a", u"c"}, {u"/B"}}},
      {uR"("a /b c")", {{u"a"}, {u"/B c"}}},
      {uR"("my file.brl" "out file.brl")", {{u"my file.brl", u"out file.brl"}, {}}},
      {uR"(" a.brl " b.brl)", {{u"a.brl", u"b.brl"}, {}}},
      {uR"("a|b")", {{u"a", u"b"}, {}}},
      {u"a.brl | b.brl ||", {{u"a.brl", u"b.brl"}, {}}},
      {uR"("" a.brl " " b.brl)", {{u"a.brl", u"b.brl"}, {}}},
      {uR"(a.brl " ")", {{u"a.brl"}, {}}},
      {uR"(a""b)", {{u"ab"}, {}}},
      {uR"(a"b c"d e)", {{u"ab cd", u"e"}, {}}},
      {uR"(a.brl b.brl ")", {{u"a.brl", u"b.brl"}, {}}},
      {u"C:/dir/x.brl out.brl", {{u"C:", u"out.brl"}, {u"/Dir", u"/X.brl"}}},
      {uR"(C:\dir\x.brl out.brl)", {{uR"(C:\dir\x.brl)", u"out.brl"}, {}}},
      {u"/", {{}, {u"/"}}},
      {u"//", {{}, {u"/", u"/"}}},
      {u"/ /", {{}, {u"/", u"/"}}},
      {uR"("/ x")", {{}, {u"/ x"}}},
      {uR"("a.brl / b")", {{u"a.brl"}, {u"/ b"}}},
      // Only U+002F opens an option and only U+007C separates: code units
      // that merely share their low byte are ordinary characters.
      {u"\u042fx.brl", {{u"\u042fx.brl"}, {}}},
      {u"a.brl\u017cb.brl", {{u"a.brl\u017cb.brl"}, {}}},
      {u"a\u012fb /x\u012f", {{u"a\u012fb"}, {u"/X\u012f"}}},
      {u"a\u047cb\u202f/c", {{u"a\u047cb\u202f"}, {u"/C"}}},
  };
  for (const WindowsCase& c : cases) {
    // Names the input in a failure message. EXPECT_EQ does not end the test, so the remaining
    // cases still run.
    SCOPED_TRACE(testing::PrintToString(Text(c.command_line)));
    EXPECT_EQ(WindowsTokens(c.command_line), c.tokens);
  }
}

TEST(ParamListWindowsTest, OnlyTheSecondCharacterOfAnOptionIsRaised) {
  // "/hELP" becomes "/HELP" because only its "h" is raised. In "/1a" the second character is a
  // digit with no upper-case form, and the "a" after it is left as typed.
  EXPECT_EQ(WindowsTokens(u"/h /hELP x/y /1a"), (Tokens{{u"x"}, {u"/H", u"/HELP", u"/Y", u"/1a"}}));
}

TEST(ParamListWindowsTest, RawArgumentsAreWalkedAsTheyStand) {
  // The constructor skips the join at "|", but prefix characters inside an argument still open
  // tokens and each token is still trimmed. The temporary vector may end with the statement, since
  // the list keeps its own copies of the tokens.
  const ParamList two(ArgumentConvention::kWindows, std::vector<Text>{u"x/y", u" b "},
                      Prefixes(u'/'));
  EXPECT_EQ(Read(two), (Tokens{{u"x", u"b"}, {u"/Y"}}));

  // Through OfProcessArguments the same argument would give the two files "a" and "b".
  const ParamList bar(ArgumentConvention::kWindows, std::vector<Text>{u"a|b"}, Prefixes(u'/'));
  EXPECT_EQ(Read(bar), (Tokens{{u"a|b"}, {}}));
}

TEST(ParamListWindowsTest, PrefixSetDecidesWhatOpensAnOption) {
  PrefixSet set = Prefixes(u'/');
  set.set(u'-');
  const ParamList params = ParamList::OfProcessArguments(ArgumentConvention::kWindows,
                                                         std::vector<Text>{u"a-b/c", u"-d"}, set);
  // Either prefix opens a token in the middle of an argument: "a-b/c" is cut before "-" and before
  // "/", leaving "a" as the file.
  EXPECT_EQ(Read(params), (Tokens{{u"a"}, {u"-B", u"/C", u"-D"}}));

  // With an empty set nothing opens an option, so "/a" is a file token and keeps its lower-case
  // letter; only option tokens have their second character raised.
  const ParamList none = ParamList::OfProcessArguments(ArgumentConvention::kWindows,
                                                       std::vector<Text>{u"/a"}, PrefixSet());
  EXPECT_EQ(Read(none), (Tokens{{u"/a"}, {}}));
}

TEST(ParamListTest, AnArgumentOfBothKindsAndNoArgumentsAtAll) {
  const ParamList params = ParamList::OfProcessArguments(
      ArgumentConvention::kWindows, std::vector<Text>{u"a b /c"}, Prefixes(u'/'));
  // Blanks do not separate tokens within one argument: the text before "/" is "a b ", which
  // trimming turns into the single file "a b".
  EXPECT_EQ(Read(params), (Tokens{{u"a b"}, {u"/C"}}));

  const ParamList empty =
      ParamList::OfProcessArguments(ArgumentConvention::kWindows, {}, Prefixes(u'/'));
  EXPECT_EQ(Read(empty), (Tokens{{}, {}}));
}

struct PosixCase {
  std::vector<Text> arguments;
  Tokens tokens;
};

TEST(ParamListPosixTest, EachArgumentIsOneToken) {
  const PosixCase cases[] = {
      {{u"a.brl", u"b.brl"}, {{u"a.brl", u"b.brl"}, {}}},
      {{}, {{}, {}}},
      {{u"-h"}, {{}, {u"-H"}}},
      {{u"-H", u"-?", u"--help"}, {{}, {u"-H", u"-?", u"--help"}}},
      {{u"-help"}, {{}, {u"-Help"}}},
      {{u"-\u00e4x\u00e4"}, {{}, {u"-\u00c4x\u00e4"}}},
      {{u" -h "}, {{}, {u"-H"}}},
      // A lone prefix is a file name, standard input or output, also after "--".
      {{u"-", u" - ", u"--", u"-"}, {{u"-", u"-", u"-"}, {}}},
      {{u"-x/y|z"}, {{}, {u"-X/y|z"}}},
      {{u"--", u"-x"}, {{u"-x"}, {}}},
      {{u"-x", u"--", u"-y", u"--", u"a.brl"}, {{u"-y", u"--", u"a.brl"}, {u"-X"}}},
      {{u"a.brl", u"b.brl", u"-x"}, {{u"a.brl", u"b.brl"}, {u"-X"}}},
      {{u"/home/a/x.brl", u"/h"}, {{u"/home/a/x.brl", u"/h"}, {}}},
      {{u"a|b", u"|"}, {{u"a|b", u"|"}, {}}},
      {{u"my-book.brl", u"my file.brl"}, {{u"my-book.brl", u"my file.brl"}, {}}},
      {{u"", u"  ", u"\t\r\n", u"a.brl", u" "}, {{u"a.brl"}, {}}},
      {{u" b.brl\t"}, {{u"b.brl"}, {}}},
      {{u"\u042fx.brl", u"a.brl\u017cb.brl", u"\u012d-x"},
       {{u"\u042fx.brl", u"a.brl\u017cb.brl", u"\u012d-x"}, {}}},
  };
  for (const PosixCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    EXPECT_EQ(PosixTokens(c.arguments), c.tokens);
  }
}

TEST(ParamListPosixTest, AnOptionAloneTakesTheNextArgumentAsItsValue) {
  // Named as written: "-b" takes its value as the list files it, "-B".
  const ValueOption value_options[] = {{u"-b", u""}, {u"--blaetter", u"="}};
  // A value is taken only when the filed token equals the filed option exactly: "-bx" is filed
  // "-Bx", not "-B", so the "2" after it is a file. A "--" taken as a value does not end the
  // options, which is why the "-x" after it is still an option.
  const PosixCase cases[] = {
      {{u"-b", u"2", u"a", u"b"}, {{u"a", u"b"}, {u"-B2"}}},
      {{u"a", u"--blaetter", u" 1,4-6 ", u"b"}, {{u"a", u"b"}, {u"--blaetter=1,4-6"}}},
      {{u"-b2", u"--blaetter=3", u"a"}, {{u"a"}, {u"-B2", u"--blaetter=3"}}},
      // The next argument, whatever it is; nothing where none follows.
      {{u"-b", u"--", u"-x"}, {{}, {u"-B--", u"-X"}}},
      {{u"-b", u"-", u"a"}, {{u"a"}, {u"-B-"}}},
      {{u"a", u"-b"}, {{u"a"}, {u"-B"}}},
      {{u"--", u"-b", u"2"}, {{u"-b", u"2"}, {}}},
      {{u"-bx", u"2"}, {{u"2"}, {u"-Bx"}}},
  };
  for (const PosixCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    EXPECT_EQ(Read(ParamList::OfProcessArguments(ArgumentConvention::kPosix, c.arguments,
                                                 Prefixes(u'-'), value_options)),
              c.tokens);
  }
}

TEST(ParamListPosixTest, LettersWithoutAValueBundle) {
  const ValueOption value_options[] = {{u"-b", u""}, {u"--blaetter", u"="}};
  const TextView letter_options[] = {u"-q", u"-i", u"-l", u"-?"};
  // Letters are matched in either case, so "-QI" bundles as "-qi" does. The first value letter
  // claims the rest of the token: "-qbl" is "-q" and "-b" with the value "l". For "-qlb" "3" the
  // last piece is filed "-B", matches the value option and takes "3". In "-qx" the "-q" already
  // split off is discarded again, as one unknown letter cancels the whole bundle.
  const PosixCase cases[] = {
      {{u"-qi", u"a"}, {{u"a"}, {u"-Q", u"-I"}}},
      {{u"-QI"}, {{}, {u"-Q", u"-I"}}},
      {{u"-q?"}, {{}, {u"-Q", u"-?"}}},
      // The last letter may take a value: the rest of the token, or the
      // next argument.
      {{u"-qlb3", u"a"}, {{u"a"}, {u"-Q", u"-L", u"-B3"}}},
      {{u"-qlb", u"3", u"a"}, {{u"a"}, {u"-Q", u"-L", u"-B3"}}},
      {{u"-qbl"}, {{}, {u"-Q", u"-Bl"}}},
      {{u"-bq"}, {{}, {u"-Bq"}}},
      {{u"-qb"}, {{}, {u"-Q", u"-B"}}},
      // A letter that is no option keeps the token whole.
      {{u"-qx"}, {{}, {u"-Qx"}}},
      {{u"-xq"}, {{}, {u"-Xq"}}},
      {{u"-q-"}, {{}, {u"-Q-"}}},
      // A long name and a file name are no bundles.
      {{u"--qi"}, {{}, {u"--qi"}}},
      {{u"--", u"-qi"}, {{u"-qi"}, {}}},
  };
  for (const PosixCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    EXPECT_EQ(Read(ParamList::OfProcessArguments(ArgumentConvention::kPosix, c.arguments,
                                                 Prefixes(u'-'), value_options, letter_options)),
              c.tokens);
  }
}

// How each option token was typed, and the file token right after it.
std::vector<std::pair<Text, Text>> Typed(const ParamList& params) {
  std::vector<std::pair<Text, Text>> typed;
  // "(none)" marks an option with no file token directly after it; no case here may use that text
  // as a file name.
  for (const TypedOption& option : params.TypedOptions()) {
    typed.emplace_back(option.typed, option.next_file.value_or(u"(none)"));
  }
  return typed;
}

TEST(ParamListTest, KeepsEachOptionAsTypedAndTheFileAfterIt) {
  const ValueOption value_options[] = {{u"-b", u""}};
  const TextView letter_options[] = {u"-q", u"-i"};
  const ParamList posix = ParamList::OfProcessArguments(
      ArgumentConvention::kPosix,
      std::vector<Text>{u"-help", u"-qi", u"a", u"-b", u"2", u" --Liese ", u"b", u"c"},
      Prefixes(u'-'), value_options, letter_options);
  // After "-qi" only the last piece, "-i", gets the file "a". The "2" was joined to "-b" as its
  // value, so it is no file token and "-b2" has none after it. "c" follows a file, not an option,
  // and is recorded nowhere.
  EXPECT_EQ(Typed(posix), (std::vector<std::pair<Text, Text>>{{u"-help", u"(none)"},
                                                              {u"-q", u"(none)"},
                                                              {u"-i", u"a"},
                                                              {u"-b2", u"(none)"},
                                                              {u"--Liese", u"b"}}));
  EXPECT_EQ(Read(posix).options, (std::vector<Text>{u"-Help", u"-Q", u"-I", u"-B2", u"--Liese"}));

  const ParamList windows = ParamList::OfProcessArguments(
      ArgumentConvention::kWindows, SplitCommandLine(u"prog /b 2,3 a /x/q b"), Prefixes(u'/'));
  // Windows has no value options, so "2,3" is filed as a file token and noted beside "/b". "/x/q"
  // gives two options, and "b" belongs to the later one.
  EXPECT_EQ(Typed(windows), (std::vector<std::pair<Text, Text>>{
                                {u"/b", u"2,3"}, {u"/x", u"(none)"}, {u"/q", u"b"}}));
}

TEST(ParamListPosixTest, OnlyTheSecondCharacterOfAnOptionIsRaised) {
  // The second character of "--info" is a dash, which has no upper-case form, so long names keep
  // their case.
  EXPECT_EQ(PosixTokens({u"-h", u"x", u"-hELP", u"--info", u"-1a"}),
            (Tokens{{u"x"}, {u"-H", u"-HELP", u"--info", u"-1a"}}));
}

TEST(ParamListTest, AnOptionIsFiledAsTheListFilesItsTokens) {
  EXPECT_EQ(AsFiled(u"-b"), u"-B");
  EXPECT_EQ(AsFiled(u"/i"), u"/I");
  EXPECT_EQ(AsFiled(u"--blaetter"), u"--blaetter");
  // Texts shorter than two code units have no second character to raise and come back unchanged.
  EXPECT_EQ(AsFiled(u"-"), u"-");
  EXPECT_EQ(AsFiled(u""), u"");
}

TEST(ParamListPosixTest, RawArgumentsAreWalkedByTheSameConvention) {
  const ParamList params(ArgumentConvention::kPosix, std::vector<Text>{u"x/y", u"a|b", u"-z"},
                         Prefixes(u'-'));
  // Neither "/" nor "|" splits an argument here: "/" is not in the prefix set, and a prefix counts
  // only at the start.
  EXPECT_EQ(Read(params), (Tokens{{u"x/y", u"a|b"}, {u"-Z"}}));
}

TEST(ParamListTest, RawArgumentsAreWalkedByTheConventionInUse) {
  // A text of one code unit, so that it can be joined to the letters below whichever prefix the
  // platform uses.
  const Text prefix(1, OptionPrefix());
  const ParamList params(platform::kArgumentConvention,
                         std::vector<Text>{u"x" + prefix + u"y", prefix + u"a"},
                         Prefixes(OptionPrefix()));
  // "x", prefix, "y" tells the conventions apart: Windows cuts it at the prefix, POSIX keeps it as
  // one file name.
  const Tokens expected = platform::kArgumentConvention == ArgumentConvention::kWindows
                              ? Tokens{{u"x"}, {u"/Y", u"/A"}}
                              : Tokens{{u"x-y"}, {u"-A"}};
  EXPECT_EQ(Read(params), expected);
}

TEST(OptionPrefixTest, SlashOnWindowsDashOnPosix) {
  EXPECT_EQ(OptionPrefix(ArgumentConvention::kWindows), u'/');
  EXPECT_EQ(OptionPrefix(ArgumentConvention::kPosix), u'-');
}

}  // namespace
}  // namespace params
