/*
 * Gathers the first three bytes, lets them choose the encoding, and sends them without their mark,
 * then all later bytes, through one TextDecoder.
 */
#include "book/file_decoder.h"

#include <algorithm>

namespace braille {

bool FileDecoder::Decode(std::string_view piece, platform::Text& out) {
  if (!mark_) {
    const std::size_t take = std::min(piece.size(), kLongestByteOrderMark - start_.size());
    start_.append(piece.substr(0, take));
    piece.remove_prefix(take);
    if (start_.size() < kLongestByteOrderMark) return true;
    ChooseEncoding();
    body_size_ = start_.size();
    // Bytes gathered beyond a shorter mark are text: of FF FE 61 the 61 is left and must be
    // decoded before the rest of the piece.
    if (!text_->Decode(start_, out)) return false;
  }
  body_size_ += piece.size();
  return text_->Decode(piece, out);
}

bool FileDecoder::Finish(platform::Text& out) {
  // The file had fewer than three bytes.
  if (!mark_) {
    ChooseEncoding();
    body_size_ = start_.size();
    if (!text_->Decode(start_, out)) return false;
  }
  // An odd last byte of UTF-16 is dropped, unless it is all that follows the mark.
  if (UnitSize(mark_->encoding) == 2 && body_size_ == 1) return false;
  return text_->Finish(out);
}

void FileDecoder::ChooseEncoding() {
  mark_ = DetectByteOrderMark(start_);
  text_.emplace(mark_->encoding, ansi_code_page_);
  start_.erase(0, mark_->length);
}

}  // namespace braille
