/*
 * Keeps two full tables of how the options are spelt, one for the Windows command line and one for
 * the others, and hands out the one that fits the platform's argument convention. Each table holds
 * side by side the tokens by which an option is recognised and the spellings and finished help
 * lines the user sees. The help lines are filled in from shared patterns, so both platforms
 * describe an option in the same words. The list of options that take a value is drawn from the
 * same table, so a new spelling of one of them is entered there and nowhere else.
 */
#include "request/option_texts.h"

#include "console/format.h"

namespace run {
namespace {

// The long forms go both into the request tokens of the posix table and into its help lines, so
// the spelling accepted and the spelling shown change together. The Windows table uses none of
// them.
constexpr std::u16string_view kVersionOption = u"--version";
constexpr std::u16string_view kInfoOption = u"--info";
constexpr std::u16string_view kBlankPartnerOption = u"--leerseite";
constexpr std::u16string_view kSheetOption = u"--blaetter";
constexpr std::u16string_view kFormatOption = u"--format";
constexpr std::u16string_view kQuietOption = u"--leise";
constexpr std::u16string_view kBesideOption = u"--neben";

// The help screen's lines of the further options, after the option and what
// the help says of its long form.
constexpr std::u16string_view kReportHelp =
    u"%s          =  Zeigt nur, was in der Indatei steht%s.";
constexpr std::u16string_view kBlankPartnerHelp =
    u"%s          =  Leerseite vor eine ungerade letzte Seite%s.";
// The option and the blanks after it fill twelve columns, so that the equals signs stand under one
// another: "/B:LISTE" has eight characters and gets four blanks, "/I" has two and gets ten.
constexpr std::u16string_view kSheetHelp = u"%s    =  Nur diese Blätter, z. B. 1,4-6%s.";
// One pattern serves both tables because "/F:ZxS" and "-f ZxS" are equally long; a spelling of
// another length on one platform would shift its equals sign.
constexpr std::u16string_view kFormatHelp =
    u"%s      =  Format prüfen: höchstens Z Zeilen zu S Zeichen%s.";
constexpr std::u16string_view kQuietHelp = u"%s          =  Leise: Nur Fehler werden gemeldet%s.";
constexpr std::u16string_view kBesideHelp =
    u"%s          =  Outdatei neben die Indatei: NAME_getauscht%s.";

// What the help says of a long form.
platform::Text Also(std::u16string_view long_form) {
  // The leading blank is part of the result: "--info" gives " (auch --info)". A line without a
  // long form passes an empty text instead and so has no gap before its full stop.
  return console::Format(u" (auch %s)", {long_form});
}

}  // namespace

// Both tables are built on the first call and stay for the rest of the run, so callers may hold on
// to the reference and to the views in it.
const OptionTexts& OptionTextsInUse() {
  // The fields must stand in the order in which OptionTexts declares them, as C++ demands of
  // designated initialisers. A colon joins a value to its option here, as in "/B:1,4-6"; in the
  // posix table the short form joins it directly, "-b1,4-6", and the long form with "=".
  static const OptionTexts windows{
      .help_question = u"/?",
      .help_letter = u"/H",
      .help_requests = {u"/?", u"/H"},
      .help_also = u"",        // no long form
      .version_request = u"",  // the version comes with the banner only
      .report_requests = {u"/I"},
      .report_option = u"/I",
      .blank_partner_requests = {u"/L"},
      .blank_partner_option = u"/L",
      .quiet_requests = {u"/Q"},
      .beside_requests = {u"/N"},
      .beside_option = u"/N",
      .send_to_request = u"/E",
      .sheet_requests = {{u"/B", u":"}},
      .sheet_option = u"/B",
      .format_requests = {{u"/F", u":"}},
      .further_option_lines = {
          console::Format(kReportHelp, {u"/I", u""}),
          console::Format(kBlankPartnerHelp, {u"/L", u""}),
          console::Format(kSheetHelp, {u"/B:LISTE", u""}),
          console::Format(kFormatHelp, {u"/F:ZxS", u""}),
          console::Format(kQuietHelp, {u"/Q", u""}),
          console::Format(kBesideHelp, {u"/N", u""}),
          u"/E          =  Legt \"Seiten tauschen\" und \"Buch prüfen\" unter \"Senden an\" an.",
      }};
  // The parameter list raises the character after the prefix: "-h" arrives
  // as "-H", while the long options keep their letters.
  static const OptionTexts posix{
      .help_question = u"-?",
      .help_letter = u"-h",
      .help_requests = {u"-?", u"-H", u"--help"},
      .help_also = u" (auch --help)",
      .version_request = kVersionOption,
      .report_requests = {u"-I", kInfoOption},
      .report_option = u"-i",
      .blank_partner_requests = {u"-L", kBlankPartnerOption},
      .blank_partner_option = u"-l",
      .quiet_requests = {u"-Q", kQuietOption},
      .beside_requests = {u"-N", kBesideOption},
      .beside_option = u"-n",
      .send_to_request = u"",  // no "Senden an" entries to lay
      .sheet_requests = {{u"-B", u""}, {kSheetOption, u"="}},
      .sheet_option = u"-b",
      .format_requests = {{u"-F", u""}, {kFormatOption, u"="}},
      .further_option_lines = {
          console::Format(kReportHelp, {u"-i", Also(kInfoOption)}),
          console::Format(kBlankPartnerHelp, {u"-l", Also(kBlankPartnerOption)}),
          console::Format(kSheetHelp,
                          {u"-b LISTE", Also(console::Format(u"%s=LISTE", {kSheetOption}))}),
          console::Format(kFormatHelp,
                          {u"-f ZxS", Also(console::Format(u"%s=ZxS", {kFormatOption}))}),
          console::Format(kQuietHelp, {u"-q", Also(kQuietOption)}),
          console::Format(kBesideHelp, {u"-n", Also(kBesideOption)}),
          u"-           =  Als Dateiname: Standardeingabe oder Standardausgabe.",
          console::Format(u"%s   =  Zeigt die Version.", {kVersionOption}),
          u"--          =  Beendet die Optionen: Alles danach ist ein Dateiname.",
      }};
  // Both operands are objects of one type, so the conditional yields the static table itself and
  // not a temporary that would be gone when the caller uses the reference.
  return platform::kArgumentConvention == platform::ArgumentConvention::kWindows ? windows : posix;
}

std::vector<params::ValueOption> ValueOptionsInUse() {
  const OptionTexts& texts = OptionTextsInUse();
  // A copy, so that appending the format options leaves the shared table as it is.
  std::vector<params::ValueOption> options = texts.sheet_requests;
  options.insert(options.end(), texts.format_requests.begin(), texts.format_requests.end());
  return options;
}

}  // namespace run
