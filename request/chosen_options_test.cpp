/*
 * Checks how a list of option tokens is read into one request, and how a sheet list is parsed.
 * Small helpers spell the tokens in the form of the platform built for, ReadOptions reads them,
 * and Described turns the result into one line of words that a table row can be compared with.
 * What that line leaves out, such as the typed spelling, the file name after an option and a quiet
 * run that ends in a refusal, has tests of its own. ParseSheetList is called directly, because the
 * request holds its ranges already merged.
 */
#include "request/chosen_options.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/format.h"
#include "request/option_table.h"
#include "request/sheet_list.h"

namespace run {
namespace {

using platform::Text;

// Known at compile time, so the same rows serve both conventions: an option starts with "/" and
// takes its value after ":", or starts with "-" and takes it directly.
constexpr bool kWindows = platform::kArgumentConvention == platform::ArgumentConvention::kWindows;

// An option token as the parameter list delivers it: "/L" or "-L".
Text Token(char16_t letter) { return Text(1, kWindows ? u'/' : u'-') + letter; }
// An option token that chooses the sheets of `list`: "/B:1,3" or "-B1,3".
Text Sheets(std::u16string_view list) { return Token(u'B') + (kWindows ? u":" : u"") + Text(list); }
// An option token with its value: "/F:25x40" or "-F25x40".
Text WithValue(char16_t letter, std::u16string_view value) {
  // With an empty value this gives "/F:" or just "-F"; the rows expect both to be refused with an
  // empty value.
  return Token(letter) + (kWindows ? u":" : u"") + Text(value);
}
Text Format(std::u16string_view format) { return WithValue(u'F', format); }

// What the options ask for in words, so that a table can say what it
// expects: the program's own options as they combine, with the quiet run
// among them.
Text Described(const RunOptions& read) {
  // The version is an alternative of AskedFor itself, not of OptionReading, so it has to be ruled
  // out before the std::get below, which would throw on it.
  if (std::holds_alternative<VersionAsked>(read.asked)) return u"version";
  const OptionReading& reading = std::get<OptionReading>(read.asked);
  if (std::holds_alternative<HelpAsked>(reading)) return u"help";
  if (std::holds_alternative<SendToAsked>(reading)) return u"send to";
  if (const auto* unknown = std::get_if<UnknownOption>(&reading))
    return u"unknown " + unknown->option;
  if (const auto* invalid = std::get_if<InvalidValue>(&reading)) {
    // Three options have a word of their own; a bad sheet list comes out as plain "invalid".
    const Text what = invalid->option == Option::kFormat      ? u"invalid format"
                      : invalid->option == Option::kPageLines ? u"invalid lines"
                      : invalid->option == Option::kTables    ? u"invalid tables"
                                                              : u"invalid";
    return what + u" \"" + invalid->value + u"\"";
  }
  if (const auto* clash = std::get_if<OptionsClash>(&reading)) {
    return console::Format(u"%s clashes with %s",
                           {OptionName(clash->first), OptionName(clash->second)});
  }
  // By now the reading must be the combined options. DesktopHelpAsked, which ReadOptions does not
  // return, would make this std::get throw.
  const ChosenOptions& chosen = std::get<ChosenOptions>(reading);
  // The words come in this fixed order, whatever the order of the options, and each ends in a
  // space that the expected texts must carry too. No options at all give an empty text.
  Text text;
  if (chosen.report) text += u"report ";
  if (chosen.choices.blank_partner) text += u"blank ";
  if (read.quiet) text += u"quiet ";
  if (chosen.beside) text += u"beside ";
  // The ranges arrive sorted and merged: the lists "2-3", "1" and "3" give "1-3", and a single
  // sheet 2 prints as "2-2".
  for (const braille::SheetRange& range : chosen.choices.sheets.Ranges()) {
    text += console::Format(u"%s-%s ",
                            {console::DecimalText(range.first), console::DecimalText(range.last)});
  }
  if (chosen.book.format) {
    text +=
        console::Format(u"format %sx%s ", {console::DecimalText(chosen.book.format->lines),
                                           console::DecimalText(chosen.book.format->characters)});
  }
  if (chosen.book.page_lines) {
    text += console::Format(u"lines %s ", {console::DecimalText(*chosen.book.page_lines)});
  }
  // A source that was not given shows as "-", so the value "unicode" alone reads "-:unicode".
  if (const auto& tables = chosen.tables) {
    text += u"tables " + tables->source.value_or(u"-") + u":" + tables->target + u" ";
  }
  return text;
}

TEST(ChosenOptionsTest, TheFirstOptionNotOfTheProgramsOwnDecidesTheRestCombine) {
  // The names come from OptionName, as in Described, so the expected clashes hold whichever form
  // of a name is in use.
  const Text report(OptionName(Option::kReport));
  const Text blank(OptionName(Option::kBlankPartner));
  const Text sheets(OptionName(Option::kSheets));
  const Text beside(OptionName(Option::kBeside));
  struct Case {
    std::vector<Text> options;
    Text reading;
  };
  // Some rows fix which refusal wins. An unknown option comes before a bad value, since the search
  // for an option that decides alone runs before any value is read. A bad value comes before a
  // clash: with the report and then the sheet list "x", the value is refused before the two
  // options are compared. Where an option clashes with several earlier ones, the earliest is
  // named, so the report after "beside" and "blank" names "beside".
  const Case cases[] = {
      {{}, u""},
      {{Token(u'L'), Sheets(u"3,1"), Token(u'Q')}, u"blank quiet 1-1 3-3 "},
      {{Sheets(u"2-3"), Token(u'L'), Sheets(u"1"), Sheets(u"3")}, u"blank 1-3 "},
      {{Token(u'Q'), Token(u'I'), Token(u'Q')}, u"report quiet "},
      {{Token(u'N'), Token(u'L'), Sheets(u"2"), Token(u'Q')}, u"blank quiet beside 2-2 "},
      // Help or an unknown option: the first one met decides alone.
      {{Token(u'?')}, u"help"},
      {{Token(u'?'), Token(u'X')}, u"help"},
      {{Token(u'L'), Token(u'H')}, u"help"},
      {{Token(u'X'), Token(u'?')}, u"unknown " + Token(u'X')},
      {{Token(u'Q'), Token(u'X'), Token(u'H')}, u"unknown " + Token(u'X')},
      {{Token(u'X'), Sheets(u"0")}, u"unknown " + Token(u'X')},
      // What does not go together, named as typed, in the order met.
      {{Token(u'I'), Token(u'L')}, report + u" clashes with " + blank},
      {{Sheets(u"2"), Token(u'Q'), Token(u'I')}, sheets + u" clashes with " + report},
      {{Token(u'I'), Token(u'N')}, report + u" clashes with " + beside},
      {{Token(u'N'), Token(u'L'), Token(u'I')}, beside + u" clashes with " + report},
      {{Token(u'I'), Sheets(u"x")}, u"invalid \"x\""},
      {{Token(u'L'), Sheets(u"1"), Sheets(u"")}, u"invalid \"\""},
      // A format goes with every option of the program's own, the report
      // too; of several, the last counts.
      {{Token(u'I'), Format(u"25x40"), Token(u'Q')}, u"report quiet format 25x40 "},
      {{Format(u"2x3"), Token(u'L'), Sheets(u"1"), Token(u'N'), Format(u"28X36")},
       u"blank beside 1-1 format 28x36 "},
      {{Token(u'X'), Format(u"0x1")}, u"unknown " + Token(u'X')},
      {{Token(u'L'), Format(u"25")}, u"invalid format \"25\""},
      {{Token(u'I'), Format(u"0x40")}, u"invalid format \"0x40\""},
      {{Format(u"25x")}, u"invalid format \"25x\""},
      {{Format(u"axb"), Sheets(u"x")}, u"invalid format \"axb\""},
      {{Format(u"")}, u"invalid format \"\""},
      // Lines per page, 1 to 9999, and the tables; of several, the last counts.
      {{WithValue(u'Z', u"25"), Token(u'I')}, u"report lines 25 "},
      {{WithValue(u'Z', u"9"), WithValue(u'Z', u"9999")}, u"lines 9999 "},
      {{WithValue(u'Z', u"0")}, u"invalid lines \"0\""},
      {{WithValue(u'Z', u"10000")}, u"invalid lines \"10000\""},
      {{WithValue(u'Z', u"25x")}, u"invalid lines \"25x\""},
      {{WithValue(u'Z', u"")}, u"invalid lines \"\""},
      {{WithValue(u'T', u"unicode"), WithValue(u'T', u"de-eurobrl6")}, u"tables -:de-eurobrl6 "},
      {{WithValue(u'T', u"en-us-brf:unicode"), Token(u'I')}, u"report tables en-us-brf:unicode "},
      {{WithValue(u'T', u"a:b:c")}, u"invalid tables \"a:b:c\""},
      {{WithValue(u'T', u":b")}, u"invalid tables \":b\""},
      {{WithValue(u'T', u"a:")}, u"invalid tables \"a:\""},
      {{WithValue(u'T', u"")}, u"invalid tables \"\""},
  };
  for (const Case& c : cases) {
    // Adds the row's tokens to a failure message, since the line is the same for all rows.
    SCOPED_TRACE(testing::PrintToString(c.options));
    EXPECT_EQ(Described(ReadOptions(c.options)), c.reading);
  }
}

// Spellings that belong to one convention only, so they are written out instead of built with
// Token.
TEST(ChosenOptionsTest, Forms) {
  if (kWindows) {
    // The name without ":" is still the option, with an empty value, while "/B2" lacks the joiner
    // and names no option.
    EXPECT_EQ(Described(ReadOptions(std::vector<Text>{u"/B"})), u"invalid \"\"");
    EXPECT_EQ(Described(ReadOptions(std::vector<Text>{u"/B2"})), u"unknown /B2");
    // The "Senden an" entries decide alone, as help does.
    EXPECT_EQ(Described(ReadOptions(std::vector<Text>{u"/N", u"/E", u"/X"})), u"send to");
    return;
  }
  // The letter that asks for the "Senden an" entries on Windows names no option here.
  EXPECT_EQ(Described(ReadOptions(std::vector<Text>{u"-E"})), u"unknown -E");
  EXPECT_EQ(Described(ReadOptions(std::vector<Text>{u"--neben", u"-L"})), u"blank beside ");
  const std::vector<Text> long_forms = {u"--blaetter=2,5", u"--leerseite", u"--leise",
                                        u"--version"};
  // "--version" stands last and still decides alone, because the three before it are the program's
  // own. Without it, in the next check, those three combine.
  EXPECT_EQ(Described(ReadOptions(long_forms)), u"version");
  EXPECT_EQ(Described(ReadOptions(std::vector<Text>(long_forms.begin(), long_forms.end() - 1))),
            u"blank quiet 2-2 5-5 ");
  // A long name without "=" counts as the option with an empty value; a longer word that merely
  // begins with the name is unknown.
  EXPECT_EQ(Described(ReadOptions(std::vector<Text>{u"--blaetter"})), u"invalid \"\"");
  EXPECT_EQ(Described(ReadOptions(std::vector<Text>{u"--blaetterx"})), u"unknown --blaetterx");
  EXPECT_EQ(Described(ReadOptions(std::vector<Text>{u"--info", u"--leise"})), u"report quiet ");
  EXPECT_EQ(Described(ReadOptions(std::vector<Text>{u"--format=25x40", u"--info"})),
            u"report format 25x40 ");
  EXPECT_EQ(Described(ReadOptions(std::vector<Text>{u"--format"})), u"invalid format \"\"");
  EXPECT_EQ(Described(ReadOptions(std::vector<Text>{u"--formatx"})), u"unknown --formatx");
  EXPECT_EQ(Described(ReadOptions(std::vector<Text>{u"--zeilen=25", u"--tabelle=unicode"})),
            u"lines 25 tables -:unicode ");
}

// An unknown option keeps how it was typed; a value option's name typed
// alone keeps the file name after it, where the value was likely meant.
TEST(ChosenOptionsTest, WhatTheCommandLineShowedBesideTheTokens) {
  // Tokens and typed options are matched by index: the first token that names no option is at
  // index 1, so the typed form must come from index 1 as well.
  const std::vector<Text> unknown_tokens = {Token(u'L'), Token(u'X') + u"yz"};
  const std::vector<params::TypedOption> unknown_typed = {{Token(u'l'), std::nullopt},
                                                          {Token(u'x') + u"yz", u"a.brl"}};
  // Held by value, because the RunOptions it comes from is a temporary that ends with this
  // statement.
  const OptionReading unknown =
      std::get<OptionReading>(ReadOptions(unknown_tokens, unknown_typed).asked);
  // ASSERT leaves the test here, before the std::get below could throw on another alternative.
  ASSERT_TRUE(std::holds_alternative<UnknownOption>(unknown));
  EXPECT_EQ(std::get<UnknownOption>(unknown).option, Token(u'X') + u"yz");
  EXPECT_EQ(std::get<UnknownOption>(unknown).typed, Token(u'x') + u"yz");

  struct Case {
    std::vector<Text> tokens;
    std::vector<params::TypedOption> typed;
    // The outer optional says whether the name was typed alone, the inner one whether a file name
    // followed. So std::optional<Text>() means alone with nothing after it, and std::nullopt means
    // a value was joined to the name.
    std::optional<std::optional<Text>> name_alone;  // its file name after it
  };
  // In the third row the bad value "x" is joined to the name, so the "2" that follows must not be
  // reported.
  const Case cases[] = {
      {{Token(u'B')}, {{Token(u'b'), u"2"}}, std::optional<Text>(u"2")},
      {{Token(u'B')}, {{Token(u'b'), std::nullopt}}, std::optional<Text>()},
      {{Sheets(u"x")}, {{Sheets(u"x"), u"2"}}, std::nullopt},
      // Without the typed options, nothing came after any.
      {{Token(u'B')}, {}, std::optional<Text>()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.tokens));
    const OptionReading reading = std::get<OptionReading>(ReadOptions(c.tokens, c.typed).asked);
    ASSERT_TRUE(std::holds_alternative<InvalidValue>(reading));
    const auto& name_alone = std::get<InvalidValue>(reading).name_alone;
    EXPECT_EQ(name_alone.has_value(), c.name_alone.has_value());
    // EXPECT_EQ does not stop the test, so both are checked again before they are dereferenced.
    if (name_alone && c.name_alone) {
      EXPECT_EQ(name_alone->next_file, *c.name_alone);
    }
  }
}

// Quiet wherever the options are read together, whatever decides: help, an
// unknown option, a value that is none or a clash, also after the quiet
// option.
TEST(ChosenOptionsTest, QuietOnlyWhereTheOptionsAreReadTogether) {
  const auto quiet = [](const std::vector<Text>& options) { return ReadOptions(options).quiet; };
  EXPECT_TRUE(quiet({Token(u'Q')}));
  // The unknown option decides what is asked for, yet the quiet option after it still counts,
  // since the first option is one of the program's own.
  EXPECT_TRUE(quiet({Sheets(u"1"), Token(u'X'), Token(u'Q')}));
  EXPECT_TRUE(quiet({Token(u'Q'), Token(u'?')}));
  EXPECT_TRUE(quiet({Sheets(u"x"), Token(u'Q')}));
  EXPECT_TRUE(quiet({Token(u'I'), Token(u'L'), Token(u'Q')}));
  EXPECT_FALSE(quiet({Token(u'X'), Token(u'Q')}));
  // The same two tokens as in the help check above, in the other order: with help first, the rest
  // is not looked at.
  EXPECT_FALSE(quiet({Token(u'?'), Token(u'Q')}));
  EXPECT_FALSE(quiet({Token(u'L')}));
  EXPECT_FALSE(quiet({}));
}

// The parser gives the ranges as written, neither sorted nor merged: "1,4-6,4" keeps the 4 that
// "4-6" already covers.
TEST(SheetListTest, NumbersAndRangesSeparatedByCommas) {
  using Ranges = std::vector<braille::SheetRange>;
  EXPECT_EQ(ParseSheetList(u"3"), (Ranges{{3, 3}}));
  EXPECT_EQ(ParseSheetList(u"2-4"), (Ranges{{2, 4}}));
  EXPECT_EQ(ParseSheetList(u"1,4-6,4"), (Ranges{{1, 1}, {4, 6}, {4, 4}}));
  EXPECT_EQ(ParseSheetList(u"007,5-5"), (Ranges{{7, 7}, {5, 5}}));
  // The largest 64-bit number is still read; one more, in the list below, is refused instead of
  // wrapping round to 0.
  EXPECT_EQ(ParseSheetList(u"18446744073709551615"),
            (Ranges{{18446744073709551615u, 18446744073709551615u}}));
  // Refused as a whole, with no part of the list kept: empty items, open or falling ranges, sheet
  // 0 at either end, spaces, other separators, and a full-width digit, which is not ASCII.
  for (const std::u16string_view list :
       {u"", u"x", u"0", u"3-1", u"1,,2", u",1", u"1,", u"1-", u"-2", u"1-2-3", u"1 ,2", u"2-0",
        u"18446744073709551616", u"1\uff12", u"1;2"}) {
    EXPECT_EQ(ParseSheetList(list), std::nullopt) << testing::PrintToString(Text(list));
  }
}

}  // namespace
}  // namespace run
