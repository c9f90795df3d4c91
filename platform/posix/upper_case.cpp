// Simple upper-casing by the C library's Unicode case mapping, one code unit
// for one; ASCII and Latin-1 alone where the system has no mapping
// (platform/common/upper_case.h).
#include "platform/common/upper_case.h"

#include <locale.h>
#include <wctype.h>

#include "platform/platform.h"

namespace platform {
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
  char32_t UpperCaseOf(char16_t c) const { return static_cast<char32_t>(towupper_l(c, locale_)); }

 private:
  locale_t locale_;
};

char16_t UpperCaseOf(char16_t c) {
  if (c < 0x80) return common::BasicUpperCaseOf(c);
  const CaseMapping& mapping = CaseMapping::Instance();
  if (!mapping.Available()) return common::BasicUpperCaseOf(c);
  return common::OneForOne(c, mapping.UpperCaseOf(c));
}

}  // namespace

Text UpperCase(TextView text) {
  Text upper(text);
  for (char16_t& c : upper) c = UpperCaseOf(c);
  return upper;
}

}  // namespace platform
