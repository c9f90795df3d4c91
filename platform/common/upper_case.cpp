/*
 * Maps single code units to upper case by arithmetic on letter ranges, and refuses a mapping that
 * does not fit one code unit, so that a text converted unit by unit keeps its length.
 */
#include "platform/common/upper_case.h"

#include "codec/unicode.h"

namespace platform::common {

char16_t BasicUpperCaseOf(char16_t c) {
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - (u'a' - u'A'));
  // "÷" (U+00F7) lies among these letters but is none; minus 32 it would become "×".
  if (c >= u'à' && c <= u'þ' && c != u'÷') return static_cast<char16_t>(c - (u'à' - u'À'));
  if (c == u'ÿ') return u'Ÿ';
  if (c == u'µ') return u'\u039C';  // Greek capital mu
  return c;
}

char16_t OneForOne(char16_t c, char32_t mapped) {
  if (codec::IsSurrogate(c) || mapped > 0xFFFF) return c;
  const auto unit = static_cast<char16_t>(mapped);
  return codec::IsSurrogate(unit) ? c : unit;
}

}  // namespace platform::common
