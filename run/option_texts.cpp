#include "run/option_texts.h"

#include "console/format.h"

namespace {

constexpr std::u16string_view kVersionOption = u"--version";

}  // namespace

const OptionTexts& OptionTextsInUse() {
  static const OptionTexts windows{u"/?", u"/H", {u"/?", u"/H"}, u"", u"", {}};
  // The parameter list raises the character after the prefix: "-h" arrives
  // as "-H", while the long options keep their letters.
  static const OptionTexts posix{
      u"-?",
      u"-h",
      {u"-?", u"-H", u"--help"},
      u" (auch --help)",
      kVersionOption,
      {Format(u"%s   =  Zeigt die Version.", {kVersionOption}),
       u"--          =  Beendet die Optionen: Alles danach ist ein Dateiname."}};
  return platform::kArgumentConvention == platform::ArgumentConvention::kWindows ? windows : posix;
}
