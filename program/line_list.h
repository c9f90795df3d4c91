// The line list: an ordered list of text lines, the text of a Braille file
// as the page exchange works on it.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "program/byte_order_mark.h"
#include "program/large_memory.h"
#include "program/text_loading.h"

// The list keeps its text the way it reads back, every line followed by
// CR LF, and keeps it once: in one storage, as pieces of that storage in
// order. A loaded or set list holds its text in one piece; a list set from
// the pages of another holds those pages in the order given, without a copy.
//
// Text that RemoveFront or Clear takes off the list stays in the storage, so
// views of pages taken off the front stay valid until the list is loaded or
// set anew, hands its storage on, or goes.
class LineList {
 public:
  LineList() = default;
  LineList(const LineList&) = delete;
  LineList& operator=(const LineList&) = delete;

  std::size_t Count() const;
  // A copy of the line at `index`, from 0, without its line end; the empty
  // text where there is no such line.
  platform::Text Line(std::size_t index) const;
  // Removes every line.
  void Clear();

  // Every line followed by CR LF, joined in order; empty for no lines.
  platform::Text GetText() const;
  // Removes every line, then adds the lines that the text splits into at
  // CR LF, a lone CR and a lone LF (see LineBreakNormaliser).
  void SetText(platform::TextView text);

  // The text as the list holds it: pieces that, joined, give GetText().
  std::span<const platform::TextView> Pieces() const { return pieces_; }

  // Takes the first `length` code units of the text off the list. The cut
  // must not fall between a CR and its LF, so that the rest is still lines.
  void RemoveFront(std::size_t length);

  // Sets the text to the pages joined in order, with a CR LF after them
  // where they do not end with one. The pages are parts of `source`'s text,
  // also parts already taken off its front, cut from it nowhere between a CR
  // and its LF. `source` hands its storage over and is left empty.
  void SetTextFromPages(LineList& source, PageList pages);

  // Reads the file in pieces, decodes it (see FileDecoder), sets the text
  // and remembers the encoding. Raises EInOutError when the file cannot be
  // opened, read or decoded, EOutOfMemory when memory runs out; the list is
  // then unchanged.
  void LoadFromFile(platform::TextView name);
  // The same for a file's bytes in memory; false when they cannot be decoded.
  bool LoadFromBytes(std::string_view bytes);

  // Creates or empties the file and writes the bytes of EncodeForSave; where
  // those start over, the file is emptied again. Raises EInOutError when the
  // file cannot be created, written or emptied (what was written stays),
  // EOutOfMemory when memory runs out.
  void SaveToFile(platform::TextView name) const;
  // The bytes a save writes, handed to `write` block by block: the text in
  // the encoding that SaveEncoding gives for this list. Where that is the
  // ANSI code page and it lacks a character of the text, `start_over` is
  // called and the whole text follows in UTF-8 with its mark instead.
  void EncodeForSave(const std::function<void(std::string_view)>& write,
                     const std::function<void()>& start_over) const;

  // The encoding the last load found; nothing for a list never loaded.
  std::optional<TextEncoding> Encoding() const { return encoding_; }

 private:
  // Takes over a text whose lines all end with CR LF.
  void Adopt(LargeText text, std::size_t line_count);

  LargeText storage_;
  PageList pieces_;
  // The number of lines; unknown for a list set from pages until it is first
  // asked for, since counting takes a pass over the whole text.
  mutable std::optional<std::size_t> count_ = 0;
  std::optional<TextEncoding> encoding_;
};
