/*
 * Keeps a text as views into one owned storage, so that reordering pages moves views instead of
 * characters. Loading and setting first build the whole normalised text and then pass it to Adopt,
 * which replaces storage, pieces and count together; SetTextFromPages takes over another list's
 * storage instead and points the pages at it. Since each line ends with CR LF, lines are counted
 * by their CRs. Saving sends the pieces through the encoder.
 */
#include "program/line_list.h"

#include <algorithm>
#include <cassert>
#include <functional>
#include <new>
#include <utility>

#include "console/exception.h"
#include "program/line_breaks.h"
#include "program/text_encoding.h"
#include "program/text_scans.h"

namespace {

std::size_t CountLineEnds(platform::TextView text) {
  // In a list's text every CR is the start of a CR LF.
  return CountUnit(text, u'\r');
}

void ThrowOnError(platform::ErrorCode code) {
  if (code != platform::kSuccess) throw EInOutError(static_cast<std::int32_t>(code));
}

// Writes all the bytes, in as many writes as the file takes.
void WriteAll(platform::File& file, std::string_view bytes) {
  // If a file takes 4 bytes at a time, 10 bytes go out in writes of 10, 6 and 2.
  while (!bytes.empty()) {
    std::size_t done = 0;
    ThrowOnError(file.Write(bytes.data(), bytes.size(), done));
    // A write that writes nothing would never end.
    if (done == 0) throw EInOutError(static_cast<std::int32_t>(platform::kDiskFull));
    bytes.remove_prefix(done);
  }
}

}  // namespace

std::size_t LineList::Count() const {
  if (!count_) {
    std::size_t count = 0;
    for (const platform::TextView piece : pieces_) count += CountLineEnds(piece);
    count_ = count;
  }
  return *count_;
}

platform::Text LineList::Line(std::size_t index) const {
  platform::Text line;
  std::size_t current = 0;
  for (const platform::TextView piece : pieces_) {
    // `current` runs on across pieces, so a line that starts in one piece and ends in the next
    // comes out whole. For "a", CR LF, "b", CR LF and index 1, the first CR makes `current` 1, the
    // LF is skipped, "b" is collected and the second CR returns it.
    for (const char16_t unit : piece) {
      if (unit == u'\r') {
        if (current == index) return line;
        ++current;
      } else if (unit != u'\n' && current == index) {
        line.push_back(unit);
      }
    }
  }
  return line;
}

void LineList::Clear() {
  pieces_.clear();
  count_ = 0;
}

platform::Text LineList::GetText() const {
  platform::Text text;
  for (const platform::TextView piece : pieces_) text.append(piece);
  return text;
}

void LineList::SetText(platform::TextView text) {
  LargeText normalised;
  // Enough when only the last line end is missing; each lone CR or LF adds one unit more.
  normalised.reserve(text.size() + kLineBreak.size());
  LineBreakNormaliser normaliser;
  normaliser.Append(text, normalised);
  normaliser.Finish(normalised);
  // The old storage is replaced only now, so `text` may be a view of this list's own text.
  Adopt(std::move(normalised), normaliser.LineCount());
}

void LineList::RemoveFront(std::size_t length) {
  // With pieces of 3 and 4 units, a length of 5 erases the first and cuts 2 units off the second.
  // A length beyond the text empties the list.
  while (length > 0 && !pieces_.empty()) {
    platform::TextView& front = pieces_.front();
    const std::size_t taken = std::min(length, front.size());
    assert(taken == front.size() || front[taken] != u'\n');
    // Counted before the prefix goes; an unknown count stays unknown.
    if (count_) *count_ -= CountLineEnds(front.substr(0, taken));
    front.remove_prefix(taken);
    length -= taken;
    if (front.empty()) pieces_.erase(pieces_.begin());
  }
}

void LineList::SetTextFromPages(LineList& source, PageList pages) {
  assert(&source != this);
  std::erase_if(pages, [](platform::TextView page) { return page.empty(); });
  if (!pages.empty() && !pages.back().ends_with(kLineBreak)) pages.push_back(kLineBreak);

  // Nothing below can fail. The pages move with the storage.
  const char16_t* const old_begin = source.storage_.data();
  const char16_t* const old_end = old_begin + source.storage_.size();
  // Moving a short text can change its address, because it may lie inside the string object
  // itself. The bounds taken before the move let each page keep its offset.
  storage_ = std::move(source.storage_);
  for (platform::TextView& page : pages) {
    assert(!page.starts_with(u'\n') && !page.ends_with(u'\r'));
    // The added line break lies outside the storage, and only the library's comparison orders
    // pointers into different objects.
    const std::less_equal<const char16_t*> before_or_at;
    if (before_or_at(old_begin, page.data()) && before_or_at(page.data() + page.size(), old_end)) {
      page = platform::TextView(storage_.data() + (page.data() - old_begin), page.size());
    } else {
      assert(page.data() == kLineBreak.data());
    }
  }
  // The encoding is not taken over from `source`; a save goes by this list's own.
  pieces_ = std::move(pages);
  count_.reset();  // counted when asked for
  // A moved-from string has no specified content, so it is emptied explicitly.
  source.storage_.clear();
  source.Clear();
}

void LineList::LoadFromFile(platform::TextView name) {
  try {
    platform::File file;
    ThrowOnError(file.Open(name, platform::File::Mode::kReadShared));
    std::int64_t size = 0;
    if (file.Size(size) != platform::kSuccess || size < 0) size = 0;  // only a guess
    TextLoader loader(static_cast<std::uint64_t>(size));
    std::vector<char> piece(kLoadPieceSize);
    for (;;) {
      std::size_t done = 0;
      ThrowOnError(file.Read(piece.data(), piece.size(), done));
      if (done == 0) break;
      if (!loader.Add(std::string_view(piece.data(), done))) {
        throw EInOutError(kNoUnicodeTranslation);
      }
    }
    std::optional<LoadedText> loaded = loader.Finish();
    if (!loaded) throw EInOutError(kNoUnicodeTranslation);
    // The first change to the list: a throw further up leaves it as it was.
    Adopt(std::move(loaded->text), loaded->line_count);
    encoding_ = loaded->encoding;
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory();
  }
}

bool LineList::LoadFromBytes(std::string_view bytes) {
  std::optional<LoadedText> loaded = LoadText(bytes);
  if (!loaded) return false;
  Adopt(std::move(loaded->text), loaded->line_count);
  encoding_ = loaded->encoding;
  return true;
}

void LineList::SaveToFile(platform::TextView name) const {
  try {
    platform::File file;
    ThrowOnError(file.Open(name, platform::File::Mode::kCreateExclusive));
    EncodeForSave([&file](std::string_view block) { WriteAll(file, block); },
                  [&file] { ThrowOnError(file.Truncate(0)); });
    // Closed explicitly so that an error on closing is raised too.
    ThrowOnError(file.Close());
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory();
  }
}

void LineList::EncodeForSave(const std::function<void(std::string_view)>& write,
                             const std::function<void()>& start_over) const {
  const std::uint32_t ansi_code_page = platform::AnsiCodePage();
  const TextEncoding encoding = SaveEncoding(encoding_, ansi_code_page);
  // Braille files nearly always fit the ANSI code page, so it is tried on
  // the way out instead of in a pass of its own; the rare text that does
  // not fit is written once more, whole.
  if (EncodeText(encoding, ansi_code_page, pieces_, write)) return;
  start_over();
  EncodeText(TextEncoding::kUtf8, ansi_code_page, pieces_, write);
}

void LineList::Adopt(LargeText text, std::size_t line_count) {
  PageList pieces;
  // The one allocation comes before any change, so running out of memory here leaves the list
  // whole.
  pieces.reserve(1);
  // Nothing below can fail.
  storage_ = std::move(text);
  // An empty text gets no piece, which keeps empty views out of the list.
  if (!storage_.empty()) pieces.emplace_back(storage_.data(), storage_.size());
  pieces_ = std::move(pieces);
  count_ = line_count;
}
