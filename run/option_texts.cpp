#include "run/option_texts.h"

#include "console/format.h"

namespace run {
namespace {

constexpr std::u16string_view kVersionOption = u"--version";
constexpr std::u16string_view kInfoOption = u"--info";
constexpr std::u16string_view kBlankPartnerOption = u"--leerseite";

// The help screen's lines of the report and of the blank partner, after the
// option and what the help says of its long form.
constexpr std::u16string_view kReportHelp =
    u"%s          =  Zeigt nur, was in der Indatei steht%s.";
constexpr std::u16string_view kBlankPartnerHelp =
    u"%s          =  Leerseite vor eine ungerade letzte Seite%s.";

}  // namespace

const OptionTexts& OptionTextsInUse() {
  static const OptionTexts windows{u"/?",
                                   u"/H",
                                   {u"/?", u"/H"},
                                   u"",
                                   u"",
                                   {u"/I"},
                                   {u"/L"},
                                   u"/L",
                                   {console::Format(kReportHelp, {u"/I", u""}),
                                    console::Format(kBlankPartnerHelp, {u"/L", u""})}};
  // The parameter list raises the character after the prefix: "-h" arrives
  // as "-H", while the long options keep their letters.
  static const OptionTexts posix{
      u"-?",
      u"-h",
      {u"-?", u"-H", u"--help"},
      u" (auch --help)",
      kVersionOption,
      {u"-I", kInfoOption},
      {u"-L", kBlankPartnerOption},
      u"-l",
      {console::Format(kReportHelp, {u"-i", console::Format(u" (auch %s)", {kInfoOption})}),
       console::Format(kBlankPartnerHelp,
                       {u"-l", console::Format(u" (auch %s)", {kBlankPartnerOption})}),
       u"-           =  Als Dateiname: Standardeingabe oder Standardausgabe.",
       console::Format(u"%s   =  Zeigt die Version.", {kVersionOption}),
       u"--          =  Beendet die Optionen: Alles danach ist ein Dateiname."}};
  return platform::kArgumentConvention == platform::ArgumentConvention::kWindows ? windows : posix;
}

}  // namespace run
