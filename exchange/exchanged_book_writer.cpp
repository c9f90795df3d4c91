#include "exchange/exchanged_book_writer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>

#include "book/page_hashes.h"
#include "book/page_rule.h"
#include "book/text_decoder.h"
#include "codec/unicode.h"
#include "codec/utf8.h"
#include "errors/exception.h"
#include "exchange/book_window.h"
#include "exchange/line_end_normaliser.h"
#include "exchange/output_gatherer.h"
#include "platform/platform.h"

namespace braille {
namespace {

// A byte of input gives at most kMostGrowth bytes of output (a lone CR or LF
// becomes two code units, each of up to three bytes of UTF-8): the output
// goes out before a part whose converted bytes might not fit into the room
// reserved for them, so that the buffer is allocated once.
constexpr std::size_t kMostGrowth = 6;
// The converted bytes gather up to this size before they go out.
constexpr std::size_t kConvertedSize = std::size_t{1} << 20;

constexpr std::string_view kLineEnd = "\r\n";
// A blank page: a form feed, the same byte in every encoding the save writes.
constexpr std::string_view kBlankPage = "\f";

// The book is no longer what the load found.
[[noreturn]] void ThrowChanged() { throw errors::InOutError(errors::FailureReason::kBookChanged); }

class ExchangedBookWriter {
 public:
  ExchangedBookWriter(BookSource& source, const FingerprintedLayout& book, const ExchangePlan& plan,
                      BookSink& sink, std::size_t window_size, std::size_t part_size)
      : ExchangedBookWriter(source, book.layout, book.page_hash, plan, sink, window_size,
                            part_size) {}

  void Run();

 private:
  ExchangedBookWriter(BookSource& source, const BookLayout& layout, std::uint64_t page_hash,
                      const ExchangePlan& plan, BookSink& sink, std::size_t window_size,
                      std::size_t part_size)
      : layout_(layout),
        page_hash_(page_hash),
        plan_(plan),
        part_size_(static_cast<std::size_t>(
            std::clamp<std::uint64_t>(TextSize(layout), 1, std::max<std::size_t>(part_size, 1)))),
        part_room_(kMostGrowth * (part_size_ + 8)),
        output_(sink, static_cast<std::size_t>(
                          std::min<std::uint64_t>(kConvertedSize, kMostGrowth * TextSize(layout))) +
                          part_room_),
        converted_(output_.Converted()),
        window_(source, layout, window_size, output_),
        unit_size_(UnitSize(layout.encoding)) {}

  static std::uint64_t TextSize(const BookLayout& layout) {
    return layout.text_end - layout.text_begin;
  }

  bool IsPage(const PageBounds& page);
  // Takes the page numbered `number` (from 1, in the order of the input)
  // into the pages' fingerprint, and writes it where `write` is set.
  void Emit(const PageBounds& page, std::uint64_t number, bool last, bool write);
  // Writes the bytes [begin, end) of the page, which the window holds.
  void EmitPart(std::uint64_t begin, std::uint64_t end);
  // Empties the decoded text, but for half a surrogate pair held back.
  void StartDecoded();
  void Convert(std::string_view bytes);
  void Recode(std::string_view bytes);
  void EndPage(const PageBounds& page, bool last);
  // Encodes the decoded text, its line ends made CR LF where they are not so
  // already; where the page ends, its last line gets a line end or none.
  void EncodeDecoded(bool page_ends, bool put_line_end);
  void Encode(platform::TextView text);
  // Appends the bytes converted byte for byte into the other table.
  void ConvertBytes(std::string_view bytes);
  // The text converted into the other table.
  platform::TextView ConvertedText(platform::TextView text);

  const BookLayout& layout_;
  std::uint64_t page_hash_;  // the load's fingerprint of the pages
  const ExchangePlan& plan_;
  const std::size_t part_size_;  // pages are converted in parts of this size
  const std::size_t part_room_;  // the room the converted bytes of a part may take
  OutputGatherer output_;
  std::string& converted_;  // the output's own buffer
  BookWindow window_;
  const std::size_t unit_size_;

  // The page being converted.
  std::optional<TextDecoder> decoder_;
  LineEndNormaliser<char> byte_lines_;
  LineEndNormaliser<char16_t> text_lines_;
  platform::Text decoded_;
  platform::Text normalised_;
  std::string mended_;
  std::optional<char16_t> held_surrogate_;
  platform::Text cells_converted_;

  // The pages as they are read for writing, to compare with the load's.
  PageHashes page_hashes_;
};

void ExchangedBookWriter::Run() {
  const BookInOutput& place = plan_.place;
  if (plan_.output == TextEncoding::kUtf8 && place.writes_mark &&
      plan_.sheets.HoldsAnyOf(SheetCount(layout_.pages))) {
    output_.AddCopy(ByteOrderMarkOf(TextEncoding::kUtf8));
  }
  std::uint64_t at = layout_.text_begin;
  std::uint64_t done = 0;
  while (done < layout_.pages) {
    const bool write = plan_.sheets.Holds(done / 2 + 1);
    const PageBounds first = window_.FindPage(at);
    if (!IsPage(first)) ThrowChanged();
    at = first.end;
    if (++done == layout_.pages) {
      // An odd last page; a text without a form feed has no pages to pair,
      // unless another book follows on the next sheet.
      if (write && plan_.blank_partner &&
          (done > 1 || first.ends_with_form_feed || place.followed)) {
        output_.AddCopy(kBlankPage);
      }
      // Where another book follows, the last page keeps its line end as
      // any page before another does, and a form feed ends it.
      Emit(first, done, !place.followed, write);
      if (write && place.followed && !first.ends_with_form_feed) output_.AddCopy(kBlankPage);
      break;
    }
    const PageBounds second = window_.FindPage(first.end);
    if (!IsPage(second)) ThrowChanged();
    at = second.end;
    ++done;
    Emit(second, done, false, write);
    // The text's last page, which no form feed may end: where another book
    // follows, one ends it, so that it does not run into its partner.
    if (write && place.followed && done == layout_.pages && !second.ends_with_form_feed) {
      output_.AddCopy(kBlankPage);
    }
    Emit(first, done - 1, done == layout_.pages, write);
  }
  // Nothing that is a page may follow, and every page must be the one the
  // load read, those of the sheets left out too.
  if (at < layout_.text_end && IsPage(window_.FindPage(at))) ThrowChanged();
  if (page_hashes_.Sum() != page_hash_) ThrowChanged();
  if (layout_.end_mark) {
    // The end-of-file mark must still stand where the load found it, and it
    // goes out once more after the book's last byte, where the output ends
    // with the book.
    const std::string_view mark = EndMarkOf(layout_.encoding);
    if (window_.CopyOf(layout_.text_end, layout_.text_end + mark.size()) != mark) ThrowChanged();
    if (layout_.pages > 0 && !place.followed) output_.AddCopy(EndMarkOf(plan_.output));
  }
  output_.Flush();
}

bool ExchangedBookWriter::IsPage(const PageBounds& page) {
  if (page.ends_with_form_feed) return true;
  // The rest after the last form feed, or the whole text without one. More
  // units than a bare line end has are a page, whatever they are.
  const bool after_form_feed = page.begin != layout_.text_begin;
  if (page.end - page.begin > 2 * unit_size_) return true;
  TextDecoder decoder(layout_.encoding, layout_.ansi_code_page);
  platform::Text rest;
  if (!decoder.Decode(window_.CopyOf(page.begin, page.end), rest) || !decoder.Finish(rest)) {
    ThrowChanged();
  }
  return RestIsPage(platform::TextView(rest), after_form_feed);
}

void ExchangedBookWriter::Emit(const PageBounds& page, std::uint64_t number, bool last,
                               bool write) {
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
  if (write && plan_.form != PageForm::kCopied) {
    decoder_.emplace(layout_.encoding, layout_.ansi_code_page);
    held_surrogate_.reset();
  }

  // The whole page is hashed, a line end left out at the end included: the
  // hash covers the very bytes that are written.
  if (window_.Holds(page.begin, page.end)) {
    page_hashes_.AddPage(number, window_.Bytes(page.begin, page.end));
    if (write) EmitPart(page.begin, end);
  } else {
    // A page that is not in the window, or larger than it, is read again
    // window by window.
    page_hashes_.StartPage(number);
    for (std::uint64_t at = page.begin; at < page.end;) {
      window_.MoveTo(at);
      const std::uint64_t part_end = std::min(page.end, window_.End());
      page_hashes_.AddPart(window_.Bytes(at, part_end));
      if (write && at < end) EmitPart(at, std::min(part_end, end));
      at = part_end;
    }
    page_hashes_.EndPage();
  }
  if (!write) return;

  EndPage(page, last);
  if (add_line_end) output_.AddCopy(kLineEnd);
}

void ExchangedBookWriter::EmitPart(std::uint64_t begin, std::uint64_t end) {
  if (plan_.form == PageForm::kCopied) {
    output_.AddBorrowed(window_.Bytes(begin, end));
    return;
  }
  std::string_view bytes = window_.Bytes(begin, end);
  while (!bytes.empty()) {
    const std::string_view part = bytes.substr(0, part_size_);
    Convert(part);
    bytes.remove_prefix(part.size());
  }
}

void ExchangedBookWriter::StartDecoded() {
  decoded_.clear();
  if (held_surrogate_) decoded_.push_back(*std::exchange(held_surrogate_, std::nullopt));
}

void ExchangedBookWriter::Convert(std::string_view bytes) {
  output_.MakeRoom(part_room_);
  const std::size_t from = converted_.size();
  if (plan_.form == PageForm::kLineEndsMended) {
    byte_lines_.Append(bytes, converted_);
  } else if (plan_.form == PageForm::kBytesConverted) {
    if (layout_.crlf_only) {
      ConvertBytes(bytes);
    } else {
      mended_.clear();
      byte_lines_.Append(bytes, mended_);
      ConvertBytes(mended_);
    }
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
  output_.AddConverted(from);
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

void ExchangedBookWriter::EndPage(const PageBounds& page, bool last) {
  if (plan_.form == PageForm::kCopied) return;
  // Only the end of the text ends a line: a page that ends with a form feed
  // leaves its last line open for the next page.
  const bool put_line_end = !page.ends_with_form_feed && !last;
  output_.MakeRoom(part_room_);
  const std::size_t from = converted_.size();
  if (plan_.form == PageForm::kLineEndsMended) {
    byte_lines_.Finish(put_line_end, converted_);
  } else if (plan_.form == PageForm::kBytesConverted) {
    // Only line ends wait in the mending, and they stay as they are.
    if (!layout_.crlf_only) byte_lines_.Finish(put_line_end, converted_);
  } else if (plan_.form == PageForm::kBeyondAsciiEncoded) {
    if (!layout_.crlf_only) byte_lines_.Finish(put_line_end, converted_);
    decoded_.clear();
    if (!decoder_->Finish(decoded_)) ThrowChanged();
  } else {
    StartDecoded();
    if (!decoder_->Finish(decoded_)) ThrowChanged();
    EncodeDecoded(true, put_line_end);
  }
  output_.AddConverted(from);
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

void ExchangedBookWriter::ConvertBytes(std::string_view bytes) {
  // The load found that every byte converts; a byte changed since then
  // fails the pages' fingerprint. The bytes go two at a time through the
  // map of pairs, into a small buffer that stays in the cache.
  const std::uint16_t* const pairs = plan_.cells->PairMap().data();
  const std::array<char, 256>& map = plan_.cells->ByteMap();
  constexpr std::size_t kRun = 4096;
  std::array<char, kRun> run;
  while (!bytes.empty()) {
    const std::size_t size = std::min(bytes.size(), kRun);
    const char* const in = bytes.data();
    std::size_t at = 0;
    for (; at + 2 <= size; at += 2) {
      std::uint16_t pair = 0;
      std::memcpy(&pair, in + at, 2);
      std::memcpy(run.data() + at, pairs + pair, 2);
    }
    if (at < size) run[at] = map[static_cast<unsigned char>(in[at])];
    converted_.append(run.data(), size);
    bytes.remove_prefix(size);
  }
}

platform::TextView ExchangedBookWriter::ConvertedText(platform::TextView text) {
  cells_converted_.clear();
  for (std::size_t at = 0; at < text.size(); ++at) {
    char32_t character = text[at];
    if (codec::IsHighSurrogate(text[at]) && at + 1 < text.size() &&
        codec::IsLowSurrogate(text[at + 1])) {
      character = codec::CombineSurrogates(text[at], text[at + 1]);
      ++at;
    }
    const std::optional<ConvertedCharacter> converted = plan_.cells->Convert(character);
    if (!converted) ThrowChanged();  // the load found that every character converts
    codec::AppendUtf16(converted->character, cells_converted_);
  }
  return cells_converted_;
}

void ExchangedBookWriter::Encode(platform::TextView original) {
  const platform::TextView text = plan_.cells ? ConvertedText(original) : original;
  if (plan_.output == TextEncoding::kUtf8 || plan_.output == TextEncoding::kUtf8WithoutMark) {
    codec::AppendUtf8(text, codec::LoneSurrogates::kReplace, converted_);
  } else if (!platform::EncodeExact(layout_.ansi_code_page, text, converted_)) {
    ThrowChanged();  // the load found that the code page holds every character
  }
}

}  // namespace

void WriteExchangedBook(BookSource& source, const FingerprintedLayout& book,
                        const ExchangePlan& plan, BookSink& sink, std::size_t window_size,
                        std::size_t part_size) {
  ExchangedBookWriter(source, book, plan, sink, window_size, part_size).Run();
}

}  // namespace braille
