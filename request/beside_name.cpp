#include "request/beside_name.h"

#include <string_view>

namespace run {
namespace {

constexpr std::u16string_view kBesideMark = u"_getauscht";

}  // namespace

platform::Text BesideName(platform::TextView input) {
  const std::size_t file_start = platform::FileNameStart(input);
  // A dot that opens the file name (".brl") starts no extension.
  const std::size_t dot = input.rfind(u'.');
  const std::size_t stem_end =
      dot != platform::TextView::npos && dot > file_start ? dot : input.size();
  platform::Text name(input.substr(0, stem_end));
  name += kBesideMark;
  name += input.substr(stem_end);
  return name;
}

}  // namespace run
