#include "program/text_loading.h"

#include <new>
#include <utility>

bool TextLoader::Add(std::string_view piece) {
  decoded_.clear();
  if (!decoder_.Decode(piece, decoded_)) return false;
  MakeRoom();
  normaliser_.Append(decoded_, loaded_.text);
  return true;
}

std::optional<LoadedText> TextLoader::Finish() {
  decoded_.clear();
  if (!decoder_.Finish(decoded_)) return std::nullopt;
  MakeRoom();
  normaliser_.Append(decoded_, loaded_.text);
  normaliser_.Finish(loaded_.text);
  loaded_.line_count = normaliser_.LineCount();
  loaded_.encoding = decoder_.Encoding().value_or(TextEncoding::kAnsi);
  decoded_ = platform::Text();
  return std::move(loaded_);
}

void TextLoader::MakeRoom() {
  if (room_made_ || !decoder_.Encoding()) return;
  room_made_ = true;
  // A byte gives at most one code unit, two bytes of UTF-16 exactly one.
  // Lone CRs and LFs each grow by one unit: leave some room for them.
  std::uint64_t units = expected_size_;
  const TextEncoding encoding = *decoder_.Encoding();
  if (encoding == TextEncoding::kUtf16LittleEndian || encoding == TextEncoding::kUtf16BigEndian) {
    units /= 2;
  }
  units += units / 32 + kLineBreak.size();
  if (units > loaded_.text.max_size()) return;
  try {
    loaded_.text.reserve(static_cast<std::size_t>(units));
  } catch (const std::bad_alloc&) {
    // Only a guess was too large: the text grows as it needs.
  }
}

std::optional<LoadedText> LoadText(std::string_view bytes) {
  TextLoader loader(bytes.size());
  if (!loader.Add(bytes)) return std::nullopt;
  return loader.Finish();
}
