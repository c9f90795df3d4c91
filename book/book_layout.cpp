#include "book/book_layout.h"

#include <algorithm>
#include <memory>

#include "codec/ascii.h"

namespace braille {
namespace {

template <typename... Ways>
struct Overloaded : Ways... {
  using Ways::operator()...;
};
template <typename... Ways>
Overloaded(Ways...) -> Overloaded<Ways...>;

}  // namespace

bool BookScanner::Add(std::string_view block) {
  if (std::holds_alternative<std::monostate>(scan_)) {
    // Until the mark is known only the bytes it may take are decoded here:
    // the scan of the book's form takes the rest.
    const std::string_view first =
        block.substr(0, kLongestByteOrderMark - std::min(head_.size(), kLongestByteOrderMark));
    size_ += first.size();
    text_.clear();
    if (!decoder_.Decode(first, text_)) return false;
    head_.append(first);
    // Fewer bytes than the longest mark so far.
    if (!decoder_.Mark()) return true;
    const bool valid = ChooseScan(head_);
    head_.clear();
    if (!valid) return false;
    if (start_again_) return true;
    block.remove_prefix(first.size());
    if (block.empty()) return true;
  }
  if (StartsUnicodeBrailleBeforeScan(block)) return true;
  size_ += block.size();
  if (reading_ == MarklessReading::kUnicodeBraille) {
    AddUnicodeBraille(std::get<UnicodeBrailleScan>(scan_), block);
    return true;
  }
  const bool valid = std::visit(Overloaded{
                                    [](std::monostate) { return false; },
                                    [&](BytesScan& scan) { return scan.Add(block); },
                                    [&](Utf8Scan& scan) { return scan.Add(block); },
                                    [&](UnicodeBrailleScan& scan) { return scan.Add(block); },
                                    [&](DecodedScan& scan) {
                                      text_.clear();
                                      if (!decoder_.Decode(block, text_)) return false;
                                      scan.Add(block, text_);
                                      return true;
                                    },
                                },
                                scan_);
  StartsUnicodeBrailleAfterScan(block);
  return valid;
}

std::optional<BookLayout> BookScanner::Finish() {
  text_.clear();
  if (std::holds_alternative<std::monostate>(scan_)) {
    // A file shorter than a mark: its bytes and its text arrive only now.
    if (!decoder_.Finish(text_) || !ChooseScan(head_)) return std::nullopt;
    if (start_again_) return std::nullopt;
  } else if (DecodedScan* const decoded = std::get_if<DecodedScan>(&scan_)) {
    if (!decoder_.Finish(text_)) return std::nullopt;
    decoded->Add({}, text_);
  }
  const std::optional<TextFindings> findings =
      std::visit(Overloaded{
                     [](std::monostate) { return std::optional<TextFindings>(); },
                     [](auto& scan) { return scan.Finish(); },
                 },
                 scan_);
  if (!findings) {
    // A book without a mark that ends inside a character of UTF-8 is in the
    // ANSI code page.
    if (reading_ == MarklessReading::kUnicodeBraille) StartAgain(MarklessReading::kAnsi);
    return std::nullopt;
  }
  BookLayout layout;
  const ByteOrderMark mark = *decoder_.Mark();
  layout.encoding = Encoding();
  layout.text_begin = std::min<std::uint64_t>(mark.length, size_);
  layout.text_end = size_;
  // Part of a unit at the end is no text.
  layout.text_end -= (size_ - layout.text_begin) % UnitSize(layout.encoding);
  if (findings->end_mark) {
    layout.end_mark = true;
    layout.text_end -= UnitSize(layout.encoding);
  }
  layout.form = BookFormOf(layout.encoding, options_.ansi_code_page);
  layout.pages = findings->pages;
  layout.crlf_only = findings->crlf_only;
  layout.ends_with_lf = findings->ends_with_lf;
  page_hash_ = findings->page_hash;
  layout.ansi_code_page = options_.ansi_code_page.number;
  layout.fits_ansi_code_page = findings->fits_ansi_code_page;
  return layout;
}

bool BookScanner::MayStartAgain() const {
  const std::optional<ByteOrderMark> mark = decoder_.Mark();
  return !mark || (mark->length == 0 && reading_ != MarklessReading::kAnsi);
}

TextEncoding BookScanner::Encoding() const {
  const ByteOrderMark mark = *decoder_.Mark();
  if (mark.length == 0 && reading_ == MarklessReading::kUnicodeBraille) {
    return TextEncoding::kUtf8WithoutMark;
  }
  return mark.encoding;
}

bool BookScanner::AsciiSoFar() const {
  return reading_ == MarklessReading::kAsciiSoFar && decoder_.Mark()->length == 0;
}

bool BookScanner::StartsUnicodeBrailleBeforeScan(std::string_view bytes) {
  return AsciiSoFar() && std::holds_alternative<DecodedScan>(scan_) && StartsUnicodeBraille(bytes);
}

void BookScanner::StartsUnicodeBrailleAfterScan(std::string_view bytes) {
  // The scan of bytes learns in its own pass whether they hold a byte beyond
  // ASCII: only the first that does is looked at again.
  BytesScan* const scan = std::get_if<BytesScan>(&scan_);
  if (!AsciiSoFar() || scan == nullptr || !scan->BeyondAsciiSeen()) return;
  // Decided either way: the scan looks no more.
  if (!StartsUnicodeBraille(bytes)) scan->LookBeyondAscii(BeyondAscii::kSkipped);
}

bool BookScanner::StartsUnicodeBraille(std::string_view bytes) {
  const std::size_t ascii = codec::AsciiRun(bytes.data(), bytes.size());
  if (ascii == bytes.size()) return false;
  if (MayBeginBraillePattern(bytes.substr(ascii))) {
    StartAgain(MarklessReading::kUnicodeBraille);
    return true;
  }
  reading_ = MarklessReading::kAnsi;
  return false;
}

void BookScanner::AddUnicodeBraille(UnicodeBrailleScan& scan, std::string_view bytes) {
  // Invalid UTF-8, or a character that is no Braille pattern: the book is in
  // the ANSI code page. The scan is gone then.
  if (!scan.Add(bytes)) StartAgain(MarklessReading::kAnsi);
}

void BookScanner::StartAgain(MarklessReading reading) {
  reading_ = reading;
  start_again_ = true;
  page_hash_.reset();
  size_ = 0;
  decoder_ = FileDecoder(options_.ansi_code_page.number);
  head_.clear();
  text_.clear();
  scan_.emplace<std::monostate>();
}

bool BookScanner::ChooseScan(std::string_view first_bytes) {
  const ByteOrderMark mark = *decoder_.Mark();
  const TextEncoding encoding = Encoding();
  const BookForm form = BookFormOf(encoding, options_.ansi_code_page);
  const std::string_view body = first_bytes.substr(std::min(mark.length, first_bytes.size()));
  if (options_.watcher) options_.watcher->Start(form);
  std::optional<TextEncoding> hashed;
  if (fingerprint_ == PageFingerprint::kTaken) hashed = encoding;
  const std::uint32_t code_page = options_.ansi_code_page.number;
  switch (form) {
    case BookForm::kBytesAreText: {
      BytesScan& scan = scan_.emplace<BytesScan>(hashed, options_.watcher);
      if (AsciiSoFar()) scan.LookBeyondAscii(BeyondAscii::kLooked);
      scan.Add(body);
      StartsUnicodeBrailleAfterScan(body);
      return true;
    }
    case BookForm::kAsciiBytes: {
      // The text of the first bytes is known already, but the decoder of the
      // characters beyond ASCII must see them too, for a character they cut.
      if (reading_ != MarklessReading::kUnicodeBraille) {
        return scan_.emplace<Utf8Scan>(code_page, hashed, options_.watcher).Add(body);
      }
      AddUnicodeBraille(scan_.emplace<UnicodeBrailleScan>(code_page, hashed, options_.watcher),
                        body);
      return true;
    }
    case BookForm::kDecoded:
      scan_.emplace<DecodedScan>(code_page, hashed, options_.watcher);
      if (StartsUnicodeBrailleBeforeScan(body)) return true;
      std::get<DecodedScan>(scan_).Add(body, text_);
      return true;
  }
  return false;
}

namespace {

// Reads the whole book into `scanner` and returns its layout; nothing when
// the bytes cannot be decoded.
std::optional<BookLayout> ScanInto(BookScanner& scanner, BookStream& stream,
                                   const LoadOptions& options, std::optional<std::uint64_t> size) {
  // A book smaller than a block is read in one block of its size and one
  // read that finds its end. The block is not filled with zeros first: the
  // reads fill it.
  std::size_t block_size = std::max<std::size_t>(options.block_size, 1);
  if (size) block_size = static_cast<std::size_t>(std::clamp<std::uint64_t>(*size, 1, block_size));
  const std::unique_ptr<char[]> block = std::make_unique_for_overwrite<char[]>(block_size);
  bool start_let_go = false;
  for (;;) {
    const std::size_t read = stream.Read({block.get(), block_size});
    if (read == 0) {
      std::optional<BookLayout> layout = scanner.Finish();
      if (!scanner.TakeStartAgain()) return layout;
      stream.Rewind();
      continue;
    }
    if (!scanner.Add({block.get(), read})) return std::nullopt;
    if (scanner.TakeStartAgain()) {
      stream.Rewind();
    } else if (!start_let_go && !scanner.MayStartAgain()) {
      stream.LetStartGo();
      start_let_go = true;
    }
  }
}

}  // namespace

std::optional<BookLayout> ScanBook(BookStream& stream, const LoadOptions& options,
                                   std::optional<std::uint64_t> size) {
  BookScanner scanner(options, PageFingerprint::kSkipped);
  return ScanInto(scanner, stream, options, size);
}

std::optional<FingerprintedLayout> ScanBookForSave(BookStream& stream, const LoadOptions& options,
                                                   std::optional<std::uint64_t> size) {
  BookScanner scanner(options, PageFingerprint::kTaken);
  const std::optional<BookLayout> layout = ScanInto(scanner, stream, options, size);
  if (!layout) return std::nullopt;
  // The scans take the fingerprint wherever they are asked to.
  return FingerprintedLayout{*layout, *scanner.page_hash()};
}

}  // namespace braille
