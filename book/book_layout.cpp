#include "book/book_layout.h"

#include <algorithm>
#include <memory>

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
    block.remove_prefix(first.size());
    if (block.empty()) return true;
  }
  size_ += block.size();
  return std::visit(Overloaded{
                        [](std::monostate) { return false; },
                        [&](BytesScan& scan) { return scan.Add(block); },
                        [&](Utf8Scan& scan) { return scan.Add(block); },
                        [&](DecodedScan& scan) {
                          text_.clear();
                          if (!decoder_.Decode(block, text_)) return false;
                          scan.Add(block, text_);
                          return true;
                        },
                    },
                    scan_);
}

std::optional<BookLayout> BookScanner::Finish() {
  text_.clear();
  if (std::holds_alternative<std::monostate>(scan_)) {
    // A file shorter than a mark: its bytes and its text arrive only now.
    if (!decoder_.Finish(text_) || !ChooseScan(head_)) return std::nullopt;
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
  if (!findings) return std::nullopt;
  BookLayout layout;
  const ByteOrderMark mark = *decoder_.Mark();
  layout.encoding = mark.encoding;
  layout.text_begin = std::min<std::uint64_t>(mark.length, size_);
  layout.text_end = size_;
  // Part of a unit at the end is no text.
  layout.text_end -= (size_ - layout.text_begin) % UnitSize(layout.encoding);
  if (findings->end_mark) {
    layout.end_mark = true;
    layout.text_end -= UnitSize(layout.encoding);
  }
  layout.form = BookFormOf(mark.encoding, options_.ansi_code_page);
  layout.pages = findings->pages;
  layout.crlf_only = findings->crlf_only;
  layout.ends_with_lf = findings->ends_with_lf;
  page_hash_ = findings->page_hash;
  layout.ansi_code_page = options_.ansi_code_page.number;
  layout.fits_ansi_code_page = findings->fits_ansi_code_page;
  return layout;
}

bool BookScanner::ChooseScan(std::string_view first_bytes) {
  const ByteOrderMark mark = *decoder_.Mark();
  const BookForm form = BookFormOf(mark.encoding, options_.ansi_code_page);
  if (options_.watcher) options_.watcher->Start(form);
  const std::string_view body = first_bytes.substr(std::min(mark.length, first_bytes.size()));
  std::optional<TextEncoding> hashed;
  if (fingerprint_ == PageFingerprint::kTaken) hashed = mark.encoding;
  const std::uint32_t code_page = options_.ansi_code_page.number;
  switch (form) {
    case BookForm::kBytesAreText:
      return scan_.emplace<BytesScan>(hashed, options_.watcher).Add(body);
    case BookForm::kAsciiBytes:
      // The text of the first bytes is known already, but the decoder of the
      // characters beyond ASCII must see them too, for a character they cut.
      return scan_.emplace<Utf8Scan>(code_page, hashed, options_.watcher).Add(body);
    case BookForm::kDecoded:
      scan_.emplace<DecodedScan>(code_page, hashed, options_.watcher).Add(body, text_);
      return true;
  }
  return false;
}

namespace {

// Reads the whole book into `scanner`; false when the bytes cannot be
// decoded.
bool ScanInto(BookScanner& scanner, BookStream& stream, const LoadOptions& options,
              std::optional<std::uint64_t> size) {
  // A book smaller than a block is read in one block of its size and one
  // read that finds its end. The block is not filled with zeros first: the
  // reads fill it.
  std::size_t block_size = std::max<std::size_t>(options.block_size, 1);
  if (size) block_size = static_cast<std::size_t>(std::clamp<std::uint64_t>(*size, 1, block_size));
  const std::unique_ptr<char[]> block = std::make_unique_for_overwrite<char[]>(block_size);
  for (;;) {
    const std::size_t read = stream.Read({block.get(), block_size});
    if (read == 0) break;
    if (!scanner.Add({block.get(), read})) return false;
  }
  return true;
}

}  // namespace

std::optional<BookLayout> ScanBook(BookStream& stream, const LoadOptions& options,
                                   std::optional<std::uint64_t> size) {
  BookScanner scanner(options, PageFingerprint::kSkipped);
  if (!ScanInto(scanner, stream, options, size)) return std::nullopt;
  return scanner.Finish();
}

std::optional<FingerprintedLayout> ScanBookForSave(BookStream& stream, const LoadOptions& options,
                                                   std::optional<std::uint64_t> size) {
  BookScanner scanner(options, PageFingerprint::kTaken);
  if (!ScanInto(scanner, stream, options, size)) return std::nullopt;
  std::optional<BookLayout> layout = scanner.Finish();
  if (!layout) return std::nullopt;
  // The scans take the fingerprint wherever they are asked to.
  return FingerprintedLayout{*layout, *scanner.page_hash()};
}

}  // namespace braille
