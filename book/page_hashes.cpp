/*
 * Turns a text that arrives in arbitrary pieces into one sum of page hashes. Add mends units split
 * between pieces, AddWhole delays a trailing end-of-file mark, and AddUnits splits at form feeds;
 * AddFound skips these steps and goes straight to the page functions. Finish settles whether the
 * bytes still open are a page.
 */
#include "book/page_hashes.h"

#include <utility>

#include "book/page_rule.h"

// The hash is compiled into this file: no library is needed at run time.
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace braille {

struct PageHashes::Stream {
  XXH3_state_t state;
};

PageHashes::PageHashes() : stream_(std::make_unique<Stream>()) {}
PageHashes::~PageHashes() = default;

// Gives the same hash as StartPage, AddPart and EndPage over the same bytes. The sum wraps modulo
// 2^64, which keeps it independent of order.
void PageHashes::AddPage(std::uint64_t number, std::string_view bytes) {
  sum_ += XXH3_64bits_withSeed(bytes.data(), bytes.size(), number);
}

void PageHashes::StartPage(std::uint64_t number) {
  XXH3_64bits_reset_withSeed(&stream_->state, number);
}

void PageHashes::AddPart(std::string_view bytes) {
  XXH3_64bits_update(&stream_->state, bytes.data(), bytes.size());
}

void PageHashes::EndPage() { sum_ += XXH3_64bits_digest(&stream_->state); }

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
  // Without this return a held mark would be hashed although nothing follows it yet, as when a
  // piece held only half a unit.
  if (bytes.empty()) return;
  const std::string_view end_mark = EndMarkOf(encoding_);
  if (std::exchange(end_mark_held_, false)) AddUnits(end_mark);
  if (bytes.ends_with(end_mark)) {
    end_mark_held_ = true;
    bytes.remove_suffix(end_mark.size());
  }
  AddUnits(bytes);
}

void PageHasher::AddUnits(std::string_view bytes) {
  for (;;) {
    const std::size_t form_feed = FindFormFeed(bytes, encoding_);
    if (form_feed == std::string_view::npos) break;
    EndPageWith(bytes.substr(0, form_feed + unit_size_));
    bytes.remove_prefix(form_feed + unit_size_);
  }
  AddToPage(bytes);
}

// Positions must ascend and units be one byte: "ab\fcd" with {2} ends a page with "ab\f" and
// leaves "cd" open.
void PageHasher::AddFound(std::string_view bytes, std::span<const std::size_t> form_feeds) {
  std::size_t from = 0;
  for (const std::size_t form_feed : form_feeds) {
    EndPageWith(bytes.substr(from, form_feed + 1 - from));
    from = form_feed + 1;
  }
  AddToPage(bytes.substr(from));
}

void PageHasher::EndPageWith(std::string_view page_end) {
  if (page_open_) {
    hashes_.AddPart(page_end);
    hashes_.EndPage();
    page_open_ = false;
  } else {
    hashes_.AddPage(number_, page_end);
  }
  // Advanced last, as AddPage above still needs the number of the page just ended.
  ++number_;
}

void PageHasher::AddToPage(std::string_view bytes) {
  // A piece ending in a form feed leaves no page open, so Finish cannot count an empty one.
  if (bytes.empty()) return;
  if (!page_open_) hashes_.StartPage(number_);
  page_open_ = true;
  hashes_.AddPart(bytes);
}

// After "a\fb" number_ is 2: with `pages` 2 the open "b" is counted, with 1 it is dropped.
std::uint64_t PageHasher::Finish(std::uint64_t pages) {
  // A mark held back at the end is the end-of-file mark, no part of a page.
  end_mark_held_ = false;
  // number_ - 1 form feeds have ended pages.
  if (page_open_ && pages >= number_) hashes_.EndPage();
  page_open_ = false;
  return hashes_.Sum();
}

}  // namespace braille
