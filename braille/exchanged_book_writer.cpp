#include "braille/exchanged_book_writer.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "braille/line_end_normaliser.h"
#include "braille/page_hashes.h"
#include "braille/text_decoder.h"
#include "codec/unicode.h"
#include "codec/utf8.h"
#include "console/exception.h"
#include "platform/platform.h"

namespace {

// The slices one write of the sink takes at most.
constexpr std::size_t kMostSlices = 1024;
// Pages that are converted go in parts of at most this many bytes, and a
// byte of input gives at most kMostGrowth bytes of output (a lone CR or LF
// becomes two code units, each of up to three bytes of UTF-8): the output
// goes out before a part whose converted bytes might not fit into the room
// reserved for them, so that the buffer is allocated once.
constexpr std::size_t kPartSize = std::size_t{64} << 10;
constexpr std::size_t kMostGrowth = 6;
// The converted bytes gather up to this size before they go out.
constexpr std::size_t kConvertedSize = std::size_t{1} << 20;

constexpr std::string_view kLineEnd = "\r\n";

// Slices up to this size are copied rather than handed on.
constexpr std::size_t kSmallSlice = 256;

// The book is no longer what the load found.
[[noreturn]] void ThrowChanged() { throw BookChanged(); }

// Bytes to write: a range of the window's buffer or of the converted bytes,
// kept as offsets so that the converted bytes may grow and move; the views
// are made only when the output goes out.
struct Slice {
  bool of_window = false;
  std::size_t offset = 0;
  std::size_t size = 0;
};

struct Page {
  std::uint64_t begin = 0;
  std::uint64_t end = 0;
  bool ends_with_form_feed = false;
};

class ExchangedBookWriter {
 public:
  ExchangedBookWriter(BookSource& source, const BookLayout& layout, const ExchangePlan& plan,
                      BookSink& sink, std::size_t window_size)
      : source_(source),
        layout_(layout),
        plan_(plan),
        sink_(sink),
        unit_size_(UnitSize(layout.encoding)),
        // A small book gets buffers of its own size.
        window_size_(std::max<std::size_t>(
            std::min<std::uint64_t>(window_size, TextSize(layout) + 2) & ~std::size_t{1}, 2)),
        window_(std::make_unique_for_overwrite<char[]>(window_size_)),
        part_size_(
            static_cast<std::size_t>(std::clamp<std::uint64_t>(TextSize(layout), 1, kPartSize))),
        part_room_(kMostGrowth * (part_size_ + 8) + kSmallSlice) {
    slices_.reserve(kMostSlices);
    views_.reserve(kMostSlices);
    converted_.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(
                           kConvertedSize, kMostGrowth * TextSize(layout))) +
                       part_room_);
    converted_room_ = converted_.capacity();
  }

  void Run();

 private:
  static std::uint64_t TextSize(const BookLayout& layout) {
    return layout.text_end - layout.text_begin;
  }

  // ---- the window over the input
  bool InWindow(std::uint64_t begin, std::uint64_t end) const {
    return begin >= window_begin_ && end <= window_begin_ + window_used_;
  }
  std::string_view WindowBytes(std::uint64_t begin, std::uint64_t end) const {
    return {window_.get() + (begin - window_begin_), static_cast<std::size_t>(end - begin)};
  }
  void MoveWindow(std::uint64_t begin);
  // A copy of the bytes [begin, end), from the window where it holds them.
  std::string CopyOf(std::uint64_t begin, std::uint64_t end);

  // ---- pages
  Page FindPage(std::uint64_t begin);
  bool IsPage(const Page& page);
  // Writes the page numbered `number` (from 1, in the order of the input).
  void Emit(const Page& page, std::uint64_t number, bool last);
  // Writes the bytes [begin, end) of the page, which the window holds.
  void EmitPart(std::uint64_t begin, std::uint64_t end);
  // Flushes the output where the converted bytes of one more part might not
  // find room.
  void MakeRoomForAPart();
  // Empties the decoded text, but for half a surrogate pair held back.
  void StartDecoded();
  void Convert(std::string_view bytes);
  void Recode(std::string_view bytes);
  void EndPage(const Page& page, bool last);
  // Encodes the decoded text, its line ends made CR LF where they are not so
  // already; where the page ends, its last line gets a line end or none.
  void EncodeDecoded(bool page_ends, bool put_line_end);
  void Encode(platform::TextView text);

  // ---- the output
  // The bytes [begin, end) of the input, which the window holds, until the
  // output goes out: the window moves only after that.
  void AddWindowSlice(std::uint64_t begin, std::uint64_t end);
  void AddCopy(std::string_view bytes);
  // The converted bytes from `from` to their end.
  void AddConverted(std::size_t from);
  std::size_t ConvertedRoomLeft() const {
    return converted_room_ - std::min(converted_.size(), converted_room_);
  }
  void Flush();

  BookSource& source_;
  const BookLayout& layout_;
  const ExchangePlan& plan_;
  BookSink& sink_;
  const std::size_t unit_size_;

  // The window's buffer, not filled with zeros first: the reads fill it.
  const std::size_t window_size_;
  std::unique_ptr<char[]> window_;
  const std::size_t part_size_;  // pages are converted in parts of this size
  const std::size_t part_room_;  // the room the converted bytes of a part may take
  std::uint64_t window_begin_ = 0;
  std::size_t window_used_ = 0;

  std::vector<Slice> slices_;
  std::vector<std::string_view> views_;  // the slices as the sink takes them
  std::string converted_;
  std::size_t converted_room_ = 0;  // reserved at the start

  // The page being converted.
  std::optional<TextDecoder> decoder_;
  LineEndNormaliser<char> byte_lines_;
  LineEndNormaliser<char16_t> text_lines_;
  platform::Text decoded_;
  platform::Text normalised_;
  std::string mended_;
  std::optional<char16_t> held_surrogate_;

  // The pages as they are read for writing, to compare with the load's.
  PageHashes page_hashes_;
};

void ExchangedBookWriter::Run() {
  if (plan_.output == TextEncoding::kUtf8 && layout_.pages > 0) {
    AddCopy(ByteOrderMarkOf(TextEncoding::kUtf8));
  }
  std::uint64_t at = layout_.text_begin;
  std::uint64_t done = 0;
  while (done < layout_.pages) {
    const Page first = FindPage(at);
    if (!IsPage(first)) ThrowChanged();
    at = first.end;
    if (++done == layout_.pages) {
      Emit(first, done, true);
      break;
    }
    const Page second = FindPage(first.end);
    if (!IsPage(second)) ThrowChanged();
    at = second.end;
    ++done;
    Emit(second, done, false);
    Emit(first, done - 1, done == layout_.pages);
  }
  // Nothing that is a page may follow, and every page must be the one the
  // load read.
  if (at < layout_.text_end && IsPage(FindPage(at))) ThrowChanged();
  if (page_hashes_.Sum() != layout_.page_hash) ThrowChanged();
  Flush();
}

void ExchangedBookWriter::MoveWindow(std::uint64_t begin) {
  Flush();  // slices of the window go out before it changes
  std::size_t kept = 0;
  if (begin >= window_begin_ && begin < window_begin_ + window_used_) {
    kept = static_cast<std::size_t>(window_begin_ + window_used_ - begin);
    std::memmove(window_.get(), window_.get() + (begin - window_begin_), kept);
  }
  window_begin_ = begin;
  window_used_ = kept;
  const std::uint64_t wanted = std::min<std::uint64_t>(window_size_, layout_.text_end - begin);
  if (wanted > kept) {
    const std::span<char> free(window_.get() + kept, static_cast<std::size_t>(wanted - kept));
    const std::size_t read = source_.ReadAt(begin + kept, free);
    if (read != free.size()) ThrowChanged();  // the file has become shorter
    window_used_ += read;
  }
}

std::string ExchangedBookWriter::CopyOf(std::uint64_t begin, std::uint64_t end) {
  if (InWindow(begin, end)) return std::string(WindowBytes(begin, end));
  std::string bytes(static_cast<std::size_t>(end - begin), '\0');
  if (source_.ReadAt(begin, bytes) != bytes.size()) ThrowChanged();
  return bytes;
}

Page ExchangedBookWriter::FindPage(std::uint64_t begin) {
  std::uint64_t scan = begin;
  for (;;) {
    if (scan >= layout_.text_end) return {begin, layout_.text_end, false};
    if (!InWindow(scan, scan + 1)) {
      // The page's start stays in the window where the page fits so far.
      const bool keep_start = begin >= window_begin_ && scan - begin < window_size_;
      MoveWindow(keep_start ? begin : scan);
    }
    const std::uint64_t window_end = window_begin_ + window_used_;
    const std::size_t found = FindFormFeed(WindowBytes(scan, window_end), layout_.encoding);
    if (found != std::string_view::npos) return {begin, scan + found + unit_size_, true};
    scan = window_end;
  }
}

bool ExchangedBookWriter::IsPage(const Page& page) {
  if (page.ends_with_form_feed) return true;
  if (page.begin == page.end) return false;
  // Without a form feed before it, the whole text is one page.
  if (page.begin == layout_.text_begin) return true;
  // After one, a rest of nothing but one line end is none.
  if (page.end - page.begin > 2 * unit_size_) return true;
  TextDecoder decoder(layout_.encoding);
  platform::Text rest;
  if (!decoder.Decode(CopyOf(page.begin, page.end), rest) || !decoder.Finish(rest)) ThrowChanged();
  return rest != u"\r" && rest != u"\n" && rest != u"\r\n";
}

void ExchangedBookWriter::Emit(const Page& page, std::uint64_t number, bool last) {
  std::uint64_t end = page.end;
  bool add_line_end = false;
  if (layout_.crlf_only) {
    if (!page.ends_with_form_feed) {
      // The last page of the text: its line ends are CR LF, so it ends with
      // one exactly where the text's last character is an LF.
      if (last && layout_.ends_with_lf) end -= 2 * unit_size_;
      add_line_end = !last && !layout_.ends_with_lf;
    }
  }
  if (plan_.form != PageForm::kCopied) {
    decoder_.emplace(layout_.encoding);
    held_surrogate_.reset();
  }

  // The whole page is hashed, a line end left out at the end included: the
  // hash covers the very bytes that are written.
  if (InWindow(page.begin, page.end)) {
    page_hashes_.AddPage(number, WindowBytes(page.begin, page.end));
    EmitPart(page.begin, end);
  } else {
    // A page that is not in the window, or larger than it, is read again
    // window by window.
    page_hashes_.StartPage(number);
    for (std::uint64_t at = page.begin; at < page.end;) {
      MoveWindow(at);
      const std::uint64_t part_end = std::min<std::uint64_t>(page.end, at + window_used_);
      page_hashes_.AddPart(WindowBytes(at, part_end));
      if (at < end) EmitPart(at, std::min(part_end, end));
      at = part_end;
    }
    page_hashes_.EndPage();
  }

  EndPage(page, last);
  if (add_line_end) AddCopy(kLineEnd);
}

void ExchangedBookWriter::EmitPart(std::uint64_t begin, std::uint64_t end) {
  if (plan_.form == PageForm::kCopied) {
    AddWindowSlice(begin, end);
    return;
  }
  std::string_view bytes = WindowBytes(begin, end);
  while (!bytes.empty()) {
    const std::string_view part = bytes.substr(0, part_size_);
    Convert(part);
    bytes.remove_prefix(part.size());
  }
}

void ExchangedBookWriter::MakeRoomForAPart() {
  if (ConvertedRoomLeft() < part_room_ || slices_.size() + 2 > kMostSlices) {
    Flush();
  }
}

void ExchangedBookWriter::StartDecoded() {
  decoded_.clear();
  if (held_surrogate_) decoded_.push_back(*std::exchange(held_surrogate_, std::nullopt));
}

void ExchangedBookWriter::Convert(std::string_view bytes) {
  MakeRoomForAPart();
  const std::size_t from = converted_.size();
  if (plan_.form == PageForm::kLineEndsMended) {
    byte_lines_.Append(bytes, converted_);
  } else if (plan_.form == PageForm::kBeyondAsciiEncoded) {
    if (layout_.crlf_only) {
      Recode(bytes);
    } else {
      mended_.clear();
      byte_lines_.Append(bytes, mended_);
      Recode(mended_);
    }
  } else {
    StartDecoded();
    if (!decoder_->Decode(bytes, decoded_)) ThrowChanged();
    // A surrogate pair that the end of the part cuts in two is encoded whole
    // with the next part.
    if (!decoded_.empty() && codec::IsHighSurrogate(decoded_.back())) {
      held_surrogate_ = decoded_.back();
      decoded_.pop_back();
    }
    EncodeDecoded(false, false);
  }
  AddConverted(from);
}

void ExchangedBookWriter::Recode(std::string_view bytes) {
  decoded_.clear();
  const bool valid = DecodeUtf8ByRuns(
      *decoder_, bytes, decoded_, [this](std::string_view ascii) { converted_.append(ascii); },
      [this] {
        if (!platform::EncodeExact(layout_.ansi_code_page, decoded_, converted_)) ThrowChanged();
        decoded_.clear();
      });
  if (!valid) ThrowChanged();
}

void ExchangedBookWriter::EndPage(const Page& page, bool last) {
  if (plan_.form == PageForm::kCopied) return;
  // Only the end of the text ends a line: a page that ends with a form feed
  // leaves its last line open for the next page.
  const bool put_line_end = !page.ends_with_form_feed && !last;
  MakeRoomForAPart();
  const std::size_t from = converted_.size();
  if (plan_.form == PageForm::kLineEndsMended) {
    byte_lines_.Finish(put_line_end, converted_);
  } else if (plan_.form == PageForm::kBeyondAsciiEncoded) {
    if (!layout_.crlf_only) byte_lines_.Finish(put_line_end, converted_);
    decoded_.clear();
    if (!decoder_->Finish(decoded_)) ThrowChanged();
  } else {
    StartDecoded();
    if (!decoder_->Finish(decoded_)) ThrowChanged();
    EncodeDecoded(true, put_line_end);
  }
  AddConverted(from);
}

void ExchangedBookWriter::EncodeDecoded(bool page_ends, bool put_line_end) {
  if (layout_.crlf_only) {
    Encode(decoded_);
    return;
  }
  normalised_.clear();
  text_lines_.Append(decoded_, normalised_);
  if (page_ends) text_lines_.Finish(put_line_end, normalised_);
  Encode(normalised_);
}

void ExchangedBookWriter::Encode(platform::TextView text) {
  if (plan_.output == TextEncoding::kUtf8) {
    codec::AppendUtf8(text, codec::LoneSurrogates::kReplace, converted_);
  } else if (!platform::EncodeExact(layout_.ansi_code_page, text, converted_)) {
    ThrowChanged();  // the load found that the code page holds every character
  }
}

void ExchangedBookWriter::AddWindowSlice(std::uint64_t begin, std::uint64_t end) {
  if (begin == end) return;
  const std::size_t size = static_cast<std::size_t>(end - begin);
  if (size <= kSmallSlice && ConvertedRoomLeft() >= kSmallSlice) {
    // A small slice costs the system more than a copy: a book of tiny pages
    // goes out in large writes.
    AddCopy(WindowBytes(begin, end));
    return;
  }
  if (slices_.size() + 1 >= kMostSlices) Flush();
  slices_.push_back({true, static_cast<std::size_t>(begin - window_begin_), size});
}

void ExchangedBookWriter::AddCopy(std::string_view bytes) {
  if (slices_.size() + 1 >= kMostSlices) Flush();
  const std::size_t from = converted_.size();
  converted_.append(bytes);
  AddConverted(from);
}

void ExchangedBookWriter::AddConverted(std::size_t from) {
  if (from == converted_.size()) return;
  if (!slices_.empty() && !slices_.back().of_window &&
      slices_.back().offset + slices_.back().size == from) {
    slices_.back().size += converted_.size() - from;
  } else {
    slices_.push_back({false, from, converted_.size() - from});
  }
}

void ExchangedBookWriter::Flush() {
  if (!slices_.empty()) {
    views_.clear();
    for (const Slice& slice : slices_) {
      const char* const base = slice.of_window ? window_.get() : converted_.data();
      views_.emplace_back(base + slice.offset, slice.size);
    }
    sink_.Write(views_);
  }
  slices_.clear();
  converted_.clear();
}

}  // namespace

void WriteExchangedBook(BookSource& source, const BookLayout& layout, const ExchangePlan& plan,
                        BookSink& sink, std::size_t window_size) {
  ExchangedBookWriter(source, layout, plan, sink, window_size).Run();
}
