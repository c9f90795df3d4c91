// The text of a Braille file as the line list holds it, built from the
// file's bytes piece by piece: decoded and with every line end CR LF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/platform.h"
#include "program/large_memory.h"
#include "program/line_breaks.h"
#include "program/text_decoding.h"

// A file is read in pieces of this size, so that its bytes never stand whole
// beside its text, and a piece and its decoded text stay in the cache.
inline constexpr std::size_t kLoadPieceSize = std::size_t{64} << 10;

struct LoadedText {
  LargeText text;  // every line followed by CR LF; empty for no lines
  std::size_t line_count = 0;
  TextEncoding encoding = TextEncoding::kAnsi;
};

class TextLoader {
 public:
  // `expected_size`: the file's size where it is known, so that the text
  // gets its room at once instead of growing by copies.
  explicit TextLoader(std::uint64_t expected_size = 0) : expected_size_(expected_size) {}

  // False when the bytes cannot be decoded.
  bool Add(std::string_view piece);
  // The whole text; nothing when the file's end cannot be decoded.
  std::optional<LoadedText> Finish();

 private:
  // Appends the piece in decoded_ to the text, its line ends made CR LF.
  void AppendDecoded();
  // Reserves the room the whole text will take, once the encoding is known.
  void MakeRoom();

  std::uint64_t expected_size_;
  bool room_made_ = false;
  FileDecoder decoder_;
  LineBreakNormaliser normaliser_;
  platform::Text decoded_;  // one piece, before its line ends are made CR LF
  LoadedText loaded_;
};

// The loaded text of a whole file's bytes; nothing when they cannot be decoded.
std::optional<LoadedText> LoadText(std::string_view bytes);
