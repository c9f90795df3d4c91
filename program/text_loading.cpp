#include "program/text_loading.h"

#include <algorithm>
#include <new>
#include <utility>

namespace {

// Makes room for at least `units` code units, growing by half at least, so
// that a text that outgrows its guess is copied a few times only.
void Reserve(LargeText& text, std::size_t units) {
  if (units > text.capacity()) text.reserve(std::max(units, text.capacity() + text.capacity() / 2));
}

}  // namespace

bool TextLoader::Add(std::string_view piece) {
  decoded_.clear();
  if (!decoder_.Decode(piece, decoded_)) return false;
  AppendDecoded();
  return true;
}

std::optional<LoadedText> TextLoader::Finish() {
  decoded_.clear();
  if (!decoder_.Finish(decoded_)) return std::nullopt;
  AppendDecoded();
  normaliser_.Finish(loaded_.text);
  loaded_.line_count = normaliser_.LineCount();
  loaded_.encoding = decoder_.Encoding().value_or(TextEncoding::kAnsi);
  decoded_ = platform::Text();
  return std::move(loaded_);
}

void TextLoader::AppendDecoded() {
  MakeRoom();
  // Lone CRs and LFs grow into CR LF: a piece takes twice its units at most,
  // and the end of the text a CR LF more.
  Reserve(loaded_.text, loaded_.text.size() + 2 * decoded_.size() + kLineBreak.size());
  normaliser_.Append(decoded_, loaded_.text);
}

void TextLoader::MakeRoom() {
  if (room_made_ || !decoder_.Encoding()) return;
  room_made_ = true;
  // A byte gives at most one code unit, two bytes of UTF-16 exactly one.
  // Lone CRs and LFs each grow by one unit: leave some room for them, and
  // for the last pieces, so that a file with CR LF line ends never needs
  // more than this.
  std::uint64_t units = expected_size_;
  const TextEncoding encoding = *decoder_.Encoding();
  if (encoding == TextEncoding::kUtf16LittleEndian || encoding == TextEncoding::kUtf16BigEndian) {
    units /= 2;
  }
  units += units / 32 + 2 * kLoadPieceSize + kLineBreak.size();
  if (units > loaded_.text.max_size()) return;
  try {
    Reserve(loaded_.text, static_cast<std::size_t>(units));
  } catch (const std::bad_alloc&) {
    // Only a guess was too large: the text grows as it needs.
  }
}

std::optional<LoadedText> LoadText(std::string_view bytes) {
  TextLoader loader(bytes.size());
  if (!loader.Add(bytes)) return std::nullopt;
  return loader.Finish();
}
