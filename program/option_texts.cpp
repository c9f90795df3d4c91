#include "program/option_texts.h"

#include "platform/platform.h"

const OptionTexts& OptionTextsInUse() {
  static const OptionTexts windows{u"/?", u"/H", {u"/?", u"/H"}};
  // The parameter list raises the letter after the prefix: "-h" arrives as "-H".
  static const OptionTexts posix{u"-?", u"-h", {u"-?", u"-H", u"--help"}};
  return platform::ArgumentConventionInUse() == platform::ArgumentConvention::kWindows ? windows
                                                                                       : posix;
}
