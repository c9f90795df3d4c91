/*
 * Builds UTF-16 texts from a format with placeholders and from unsigned numbers.
 */
#include "console/format.h"

namespace console {

platform::Text Format(std::u16string_view format, std::initializer_list<std::u16string_view> args) {
  platform::Text text;
  auto next = args.begin();
  std::size_t start = 0;
  for (std::size_t at = format.find(u"%s"); at != std::u16string_view::npos;
       at = format.find(u"%s", start)) {
    text.append(format.substr(start, at - start));
    // A placeholder without an argument vanishes; surplus arguments are ignored.
    if (next != args.end()) text.append(*next++);
    start = at + 2;
  }
  text.append(format.substr(start));
  return text;
}

platform::Text DecimalText(std::uint64_t number) {
  platform::Text digits;
  // Runs at least once, so that 0 gives "0" and not an empty text.
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + number % 10));
    number /= 10;
  } while (number != 0);
  return digits;
}

}  // namespace console
