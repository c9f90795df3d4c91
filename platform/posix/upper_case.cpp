#include "platform/posix/upper_case.h"

#include <locale.h>
#include <wctype.h>

#include "platform/platform.h"

namespace platform::posix {
namespace {

// The C library's Unicode case mapping, from a locale of its own so that the
// process locale plays no part. The locale may be missing; then it is 0.
class CaseMapping {
 public:
  CaseMapping() : locale_(newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{})) {}
  ~CaseMapping() {
    if (locale_ != locale_t{}) freelocale(locale_);
  }
  CaseMapping(const CaseMapping&) = delete;
  CaseMapping& operator=(const CaseMapping&) = delete;

  static const CaseMapping& Instance() {
    static const CaseMapping mapping;
    return mapping;
  }

  bool Available() const { return locale_ != locale_t{}; }
  wint_t UpperCaseOf(char16_t c) const { return towupper_l(c, locale_); }

 private:
  locale_t locale_;
};

bool IsSurrogate(wint_t c) { return c >= 0xD800 && c <= 0xDFFF; }

}  // namespace

char16_t BasicUpperCaseOf(char16_t c) {
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - (u'a' - u'A'));
  if (c >= u'à' && c <= u'þ' && c != u'÷') return static_cast<char16_t>(c - (u'à' - u'À'));
  if (c == u'ÿ') return u'Ÿ';
  if (c == u'µ') return u'\u039C';  // Greek capital mu
  return c;
}

char16_t UpperCaseOf(char16_t c) {
  if (c < 0x80) return BasicUpperCaseOf(c);
  if (IsSurrogate(c)) return c;
  const CaseMapping& mapping = CaseMapping::Instance();
  if (!mapping.Available()) return BasicUpperCaseOf(c);
  const wint_t upper = mapping.UpperCaseOf(c);
  if (upper > 0xFFFF || IsSurrogate(upper)) return c;
  return static_cast<char16_t>(upper);
}

}  // namespace platform::posix

namespace platform {

Text UpperCase(TextView text) {
  Text upper(text);
  for (char16_t& c : upper) c = posix::UpperCaseOf(c);
  return upper;
}

}  // namespace platform
