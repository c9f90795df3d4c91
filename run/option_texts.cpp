/*
 * Holds two complete sets of option texts, one for Windows and one for POSIX, and hands out the
 * set that fits the platform's argument convention. Each set pairs the tokens to compare with the
 * parameter list with the spellings and help lines to show the user. The long options are
 * constants used in both places, so a changed spelling reaches the comparison and the help
 * together.
 */
#include "run/option_texts.h"

#include "console/format.h"

namespace run {
namespace {

constexpr std::u16string_view kVersionOption = u"--version";
constexpr std::u16string_view kInfoOption = u"--info";
constexpr std::u16string_view kBlankPartnerOption = u"--leerseite";
constexpr std::u16string_view kSheetOption = u"--blaetter";
constexpr std::u16string_view kQuietOption = u"--leise";
constexpr std::u16string_view kBesideOption = u"--neben";

// The help screen's lines of the further options, after the option and what
// the help says of its long form.
constexpr std::u16string_view kReportHelp =
    u"%s          =  Zeigt nur, was in der Indatei steht%s.";
constexpr std::u16string_view kBlankPartnerHelp =
    u"%s          =  Leerseite vor eine ungerade letzte Seite%s.";
// Fewer spaces than its neighbours because the option is longer: "/B:LISTE" takes 8 characters and
// 4 spaces, "/I" takes 2 and 10, so the equals sign follows 12 characters in both.
constexpr std::u16string_view kSheetHelp = u"%s    =  Nur diese Blätter, z. B. 1,4-6%s.";
constexpr std::u16string_view kQuietHelp = u"%s          =  Leise: Nur Fehler werden gemeldet%s.";
constexpr std::u16string_view kBesideHelp =
    u"%s          =  Outdatei neben die Indatei: NAME_getauscht%s.";

// What the help says of a long form.
platform::Text Also(std::u16string_view long_form) {
  // The leading space belongs to this text, so a help line given an empty text instead shows no
  // gap before its full stop.
  return console::Format(u" (auch %s)", {long_form});
}

}  // namespace

const OptionTexts& OptionTextsInUse() {
  // Both sets are built once, at the first call, whichever one is returned, and last until the
  // program ends, so callers may keep the reference. The values are matched to the members by
  // position: one inserted or moved here shifts the meaning of those after it.
  static const OptionTexts windows{
      u"/?",
      u"/H",
      {u"/?", u"/H"},
      u"",
      u"",
      {u"/I"},
      u"/I",
      {u"/L"},
      u"/L",
      {u"/Q"},
      {u"/N"},
      u"/N",
      u"/E",
      {{u"/B", u":"}},
      u"/B",
      {console::Format(kReportHelp, {u"/I", u""}), console::Format(kBlankPartnerHelp, {u"/L", u""}),
       console::Format(kSheetHelp, {u"/B:LISTE", u""}), console::Format(kQuietHelp, {u"/Q", u""}),
       console::Format(kBesideHelp, {u"/N", u""}),
       u"/E          =  Legt \"Seiten tauschen\" und \"Buch prüfen\" unter \"Senden an\" an."}};
  // The parameter list raises the character after the prefix: "-h" arrives
  // as "-H", while the long options keep their letters.
  static const OptionTexts posix{
      u"-?",
      u"-h",
      {u"-?", u"-H", u"--help"},
      u" (auch --help)",
      kVersionOption,
      {u"-I", kInfoOption},
      u"-i",
      {u"-L", kBlankPartnerOption},
      u"-l",
      {u"-Q", kQuietOption},
      {u"-N", kBesideOption},
      u"-n",
      u"",
      {{u"-B", u""}, {kSheetOption, u"="}},
      u"-b",
      {console::Format(kReportHelp, {u"-i", Also(kInfoOption)}),
       console::Format(kBlankPartnerHelp, {u"-l", Also(kBlankPartnerOption)}),
       console::Format(kSheetHelp,
                       {u"-b LISTE", Also(console::Format(u"%s=LISTE", {kSheetOption}))}),
       console::Format(kQuietHelp, {u"-q", Also(kQuietOption)}),
       console::Format(kBesideHelp, {u"-n", Also(kBesideOption)}),
       u"-           =  Als Dateiname: Standardeingabe oder Standardausgabe.",
       console::Format(u"%s   =  Zeigt die Version.", {kVersionOption}),
       u"--          =  Beendet die Optionen: Alles danach ist ein Dateiname."}};
  // The convention is a constant of the platform, so every call returns the same set.
  return platform::kArgumentConvention == platform::ArgumentConvention::kWindows ? windows : posix;
}

}  // namespace run
