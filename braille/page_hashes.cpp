/*
 * Sums one hash per page of a book, so that a text can be compared page by page without being held
 * whole. Input arrives in chunks cut anywhere: Add makes whole code units of them, AddWhole holds
 * back an end mark, and AddUnits cuts pages at form feeds. A page within one chunk is hashed in
 * one call, one spread over chunks through the stream. Finish comes after the last Add and closes
 * the open page.
 */
#include "braille/page_hashes.h"

#include <cstring>
#include <utility>

// The hash is compiled into this file: no library is needed at run time.
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace braille {

struct PageHashes::Stream {
  XXH3_state_t state;
};

PageHashes::PageHashes() : stream_(std::make_unique<Stream>()) {}
// Defined here, where Stream is a complete type, as deleting it requires.
PageHashes::~PageHashes() = default;

void PageHashes::AddPage(std::uint64_t number, std::string_view bytes) {
  // The page number is the seed, so equal pages at different numbers hash differently, while the
  // sum doesn't depend on the order of adding.
  sum_ += XXH3_64bits_withSeed(bytes.data(), bytes.size(), number);
}

void PageHashes::StartPage(std::uint64_t number) {
  XXH3_64bits_reset_withSeed(&stream_->state, number);
}

void PageHashes::AddPart(std::string_view bytes) {
  XXH3_64bits_update(&stream_->state, bytes.data(), bytes.size());
}

// The streamed digest equals the one-call hash of the same bytes and seed, so chunk borders don't
// change the sum.
void PageHashes::EndPage() { sum_ += XXH3_64bits_digest(&stream_->state); }

std::size_t FindFormFeed(std::string_view bytes, TextEncoding encoding) {
  if (UnitSize(encoding) == 1) {
    const void* const found = std::memchr(bytes.data(), '\f', bytes.size());
    return found == nullptr
               ? std::string_view::npos
               : static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data());
  }
  // UTF-16: the byte 0C must be the low byte of a whole unit whose high byte
  // is 00; U+010C or U+0C00 hold it too.
  const std::size_t low = encoding == TextEncoding::kUtf16BigEndian ? 1 : 0;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const void* const found = std::memchr(bytes.data() + at, '\f', bytes.size() - at);
    if (found == nullptr) break;
    const auto position = static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data());
    const std::size_t unit = position - position % 2;
    // In little-endian, U+010C is 0C 01 and fails on its high byte; U+0C00 is 00 0C and fails on
    // the odd position.
    if (position % 2 == low && unit + 1 < bytes.size() && bytes[unit + 1 - low] == '\0') {
      return unit;
    }
    at = position + 1;
  }
  return std::string_view::npos;
}

PageHasher::PageHasher(TextEncoding encoding)
    : encoding_(encoding), unit_size_(UnitSize(encoding)) {}

void PageHasher::Add(std::string_view bytes) {
  if (bytes.empty()) return;
  if (has_carry_) {
    const char unit[2] = {carry_, bytes.front()};
    has_carry_ = false;
    bytes.remove_prefix(1);
    AddWhole(std::string_view(unit, 2));
  }
  if (bytes.size() % unit_size_ != 0) {
    carry_ = bytes.back();
    has_carry_ = true;
    bytes.remove_suffix(1);
  }
  AddWhole(bytes);
}

void PageHasher::AddWhole(std::string_view bytes) {
  if (bytes.empty()) return;
  const std::string_view end_mark = EndMarkOf(encoding_);
  // More bytes came, so the held mark was not the last one and is hashed ahead of them. Empty
  // input has to return earlier, or it would release the mark.
  if (std::exchange(end_mark_held_, false)) AddUnits(end_mark);
  if (bytes.ends_with(end_mark)) {
    end_mark_held_ = true;
    bytes.remove_suffix(end_mark.size());
  }
  AddUnits(bytes);
}

void PageHasher::AddUnits(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t form_feed = FindFormFeed(bytes, encoding_);
    if (form_feed == std::string_view::npos) {
      if (!page_open_) hashes_.StartPage(number_);
      page_open_ = true;
      hashes_.AddPart(bytes);
      return;
    }
    const std::string_view page_end = bytes.substr(0, form_feed + unit_size_);
    if (page_open_) {
      hashes_.AddPart(page_end);
      hashes_.EndPage();
      page_open_ = false;
    } else {
      hashes_.AddPage(number_, page_end);
    }
    ++number_;
    bytes.remove_prefix(page_end.size());
  }
}

// After two form feeds number_ is 3: an open third page counts when `pages` is 3 and is left out
// when it is 2.
std::uint64_t PageHasher::Finish(std::uint64_t pages) {
  // A mark held back at the end is the end-of-file mark, no part of a page.
  end_mark_held_ = false;
  // number_ - 1 form feeds have ended pages.
  if (page_open_ && pages >= number_) hashes_.EndPage();
  page_open_ = false;
  return hashes_.Sum();
}

}  // namespace braille
