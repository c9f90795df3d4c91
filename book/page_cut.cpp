#include "book/page_cut.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#include "book/byte_order_mark.h"
#include "book/page_rule.h"

namespace braille {
namespace {

constexpr char16_t kFormFeed = u'\f';
constexpr char16_t kCr = u'\r';
constexpr char16_t kLf = u'\n';
// Every unit above the end-of-file mark is an ordinary character for the
// cut: the line ends, the form feed and the mark lie below it.
constexpr char16_t kLastControl = kEndMark;

// The end of the run of ordinary bytes from `at`: the position of the next
// byte up to kLastControl, or the end. Eight bytes are looked at together: a
// word's bytes below a bound are marked by the borrow of a subtraction, the
// lowest exactly (only bytes above it may be marked falsely).
std::size_t OrdinaryRunEnd(std::string_view bytes, std::size_t at) {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    constexpr std::uint64_t kBound = kOnes * (kLastControl + 1);
    for (; at + 8 <= bytes.size(); at += 8) {
      std::uint64_t word;
      std::memcpy(&word, bytes.data() + at, 8);
      const std::uint64_t below = (word - kBound) & ~word & kHighBits;
      if (below != 0) return at + static_cast<std::size_t>(std::countr_zero(below) / 8);
    }
  }
  while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) > kLastControl) ++at;
  return at;
}

// The bytes looked at together for line ends and form feeds.
constexpr std::size_t kCutBlock = 128;

// The line ends of a block of kCutBlock bytes, where it holds no form feed;
// `after_cr`: the byte before it is a CR, so that an LF first is no line end
// of its own. The byte after the block is read too (the caller has it), so
// that one loop of kCutBlock steps gathers every count, over the whole block
// without an early exit, as text_scans.h does.
std::optional<std::uint32_t> LineEndsWithoutFormFeed(const char* bytes, bool after_cr) {
  std::uint8_t form_feeds = 0;
  std::uint8_t crs = 0;
  std::uint8_t lfs = 0;
  std::uint8_t pairs = 0;  // CR LF, the last one's LF after the block included
  for (std::size_t i = 0; i < kCutBlock; ++i) {
    form_feeds += std::uint8_t(bytes[i] == '\f');
    crs += std::uint8_t(bytes[i] == '\r');
    lfs += std::uint8_t(bytes[i] == '\n');
    pairs += std::uint8_t((bytes[i] == '\r') & (bytes[i + 1] == '\n'));
  }
  if (form_feeds != 0) return std::nullopt;
  // A CR last is a line end here, whatever follows it.
  const bool crlf_across = bytes[kCutBlock - 1] == '\r' && bytes[kCutBlock] == '\n';
  return std::uint32_t{crs} + lfs - pairs + std::uint32_t(crlf_across) -
         std::uint32_t(after_cr && bytes[0] == '\n');
}

}  // namespace

PageCuttingStream::PageCuttingStream(BookStream& book, std::uint32_t page_lines,
                                     std::size_t block_size)
    : book_(book),
      page_lines_(std::max<std::uint32_t>(page_lines, 1)),
      block_(std::max<std::size_t>(block_size, 1)) {}

void PageCuttingStream::Rewind() {
  book_.Rewind();
  pass_ = Pass();
}

std::size_t PageCuttingStream::Read(std::span<char> buffer) {
  std::size_t filled = 0;
  while (filled < buffer.size()) {
    if (pass_.pending.empty()) {
      pass_.out_begin += pass_.chunk_size;
      pass_.chunk_size = 0;
      pass_.out.clear();
      if (!Fill()) break;
      continue;
    }
    const std::size_t taken = std::min(buffer.size() - filled, pass_.pending.size());
    std::memcpy(buffer.data() + filled, pass_.pending.data(), taken);
    pass_.pending.remove_prefix(taken);
    filled += taken;
  }
  return filled;
}

bool PageCuttingStream::Fill() {
  if (pass_.ended) return false;
  const std::size_t read = book_.Read(block_);
  if (read == 0) {
    pass_.ended = true;
    Finish();
    pass_.pending = pass_.out;
    pass_.chunk_size = pass_.out.size();
    return !pass_.out.empty();
  }
  std::string_view bytes(block_.data(), read);
  std::string joined;
  if (!pass_.held.empty()) {
    joined = std::exchange(pass_.held, std::string()) + std::string(bytes);
    bytes = joined;
  }
  if (!pass_.mark_known) {
    // The mark is known once its longest form fits, or the book has ended.
    if (bytes.size() < kLongestByteOrderMark) {
      pass_.held.assign(bytes);
      return true;
    }
    const ByteOrderMark mark = DetectByteOrderMark(bytes);
    pass_.mark_known = true;
    pass_.unit_size = UnitSize(mark.encoding);
    pass_.big_endian = mark.encoding == TextEncoding::kUtf16BigEndian;
    pass_.out.append(bytes.substr(0, mark.length));
    bytes.remove_prefix(mark.length);
  }
  // An end-of-file mark as the last unit may end the text: it waits for what
  // follows, as half a unit does.
  std::size_t whole = bytes.size() - bytes.size() % pass_.unit_size;
  if (whole > 0 && UnitAt(bytes, whole - pass_.unit_size) == kEndMark) whole -= pass_.unit_size;
  // The block's bytes go on where they stand when the cut leaves them as
  // they are; bytes joined to held ones do not stay.
  const std::optional<std::string_view> lent = Cut(bytes.substr(0, whole), joined.empty());
  pass_.held.assign(bytes.substr(whole));
  pass_.pending = lent ? *lent : std::string_view(pass_.out);
  pass_.chunk_size = pass_.pending.size();
  return true;
}

char16_t PageCuttingStream::UnitAt(std::string_view bytes, std::size_t at) const {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  if (pass_.unit_size == 1) return byte(at);
  return pass_.big_endian ? char16_t(byte(at) << 8 | byte(at + 1))
                          : char16_t(byte(at) | byte(at + 1) << 8);
}

void PageCuttingStream::PutFormFeed() {
  if (!pass_.first_change) pass_.first_change = pass_.out_begin + pass_.out.size();
  if (pass_.unit_size == 1) {
    pass_.out.push_back('\f');
  } else {
    pass_.out.append(pass_.big_endian ? std::string_view("\0\f", 2) : std::string_view("\f\0", 2));
  }
}

std::optional<std::string_view> PageCuttingStream::Cut(std::string_view units, bool may_lend) {
  const std::size_t size = units.size();
  const std::size_t unit = pass_.unit_size;
  const std::uint64_t units_before = pass_.units_out;
  std::uint64_t cuts = 0;  // the form feeds put in here
  std::size_t put = 0;     // the bytes of `units` put out so far
  const auto cut_before = [&](std::size_t at) {
    pass_.out.append(units.substr(put, at - put));
    put = at;
    PutFormFeed();
    ++cuts;
    pass_.units_to_form_feed = units_before + at / unit + cuts;
    pass_.form_feed_out = true;
    pass_.lines = 0;
    pass_.after_cr = false;
    if (!pass_.page_cut) ++pass_.pages_cut;
    pass_.page_cut = true;
  };
  // Unit by unit, the bytes [from, to).
  const auto cut_exactly = [&](std::size_t from, std::size_t to) {
    for (std::size_t at = from; at < to;) {
      // A run of ordinary characters.
      std::size_t run_end = at;
      if (unit == 1) {
        run_end = OrdinaryRunEnd(units.substr(0, to), at);
      } else {
        while (run_end < to && UnitAt(units, run_end) > kLastControl) run_end += unit;
      }
      if (run_end > at) {
        if (pass_.lines == page_lines_) cut_before(at);
        pass_.after_cr = false;
        at = run_end;
        if (at == to) break;
      }
      switch (UnitAt(units, at)) {
        case kFormFeed:
          pass_.lines = 0;
          pass_.after_cr = false;
          pass_.page_cut = false;
          pass_.units_to_form_feed = units_before + at / unit + cuts + 1;
          pass_.form_feed_out = true;
          break;
        case kLf:
          if (pass_.after_cr) {
            pass_.after_cr = false;  // the second half of a CR LF
            break;
          }
          if (pass_.lines == page_lines_) cut_before(at);
          ++pass_.lines;
          break;
        case kCr:
          if (pass_.lines == page_lines_) cut_before(at);
          ++pass_.lines;
          pass_.after_cr = true;
          break;
        default:
          if (pass_.lines == page_lines_) cut_before(at);
          pass_.after_cr = false;
          break;
      }
      at += unit;
    }
  };
  // Bytes are looked at in blocks first: a block without a form feed whose
  // line ends leave the page short of its most lines holds no cut, and only
  // its count of line ends is taken.
  std::size_t at = 0;
  if (unit == 1) {
    // Each block is read with the byte after it.
    for (; at + kCutBlock < size; at += kCutBlock) {
      const std::optional<std::uint32_t> line_ends =
          LineEndsWithoutFormFeed(units.data() + at, pass_.after_cr);
      if (line_ends && pass_.lines + *line_ends < page_lines_) {
        pass_.lines += *line_ends;
        pass_.after_cr = units[at + kCutBlock - 1] == '\r';
      } else {
        cut_exactly(at, at + kCutBlock);
      }
    }
  }
  cut_exactly(at, size);
  const std::size_t count = size / unit;
  pass_.units_out = units_before + count + cuts;
  if (count >= 2) pass_.last_units[0] = UnitAt(units, size - 2 * unit);
  if (count >= 1) {
    if (count == 1) pass_.last_units[0] = pass_.last_units[1];
    pass_.last_units[1] = UnitAt(units, size - unit);
  }
  if (cuts == 0 && may_lend && pass_.out.empty()) return units;
  pass_.out.append(units.substr(put));
  return std::nullopt;
}

void PageCuttingStream::Finish() {
  std::string rest = std::exchange(pass_.held, std::string());
  if (!pass_.mark_known) {
    // A book shorter than the longest mark.
    const ByteOrderMark mark = DetectByteOrderMark(rest);
    pass_.mark_known = true;
    pass_.unit_size = UnitSize(mark.encoding);
    pass_.big_endian = mark.encoding == TextEncoding::kUtf16BigEndian;
    pass_.out.append(rest.substr(0, mark.length));
    rest.erase(0, mark.length);
    std::size_t whole = rest.size() - rest.size() % pass_.unit_size;
    if (whole > 0 && UnitAt(rest, whole - pass_.unit_size) == kEndMark) whole -= pass_.unit_size;
    Cut(std::string_view(rest).substr(0, whole), false);
    rest.erase(0, whole);
  }
  // What follows the text's last form feed: more than two units are a page
  // whatever they are; fewer are the last units of the text.
  const std::uint64_t after_form_feed = pass_.units_out - pass_.units_to_form_feed;
  bool page = after_form_feed > 2;
  if (!page) {
    const std::u16string_view last(pass_.last_units, 2);
    page =
        RestIsPage(last.substr(2 - static_cast<std::size_t>(after_form_feed)), pass_.form_feed_out);
  }
  if (page) PutFormFeed();
  // The end-of-file mark and half a unit, which are no text.
  pass_.out.append(rest);
}

}  // namespace braille
