#include "report/page_lengths.h"

#include <iterator>

namespace braille {

void PageLengths::Add(std::uint64_t lines) {
  ++pages_;
  Length& length = lengths_[lines];
  if (length.pages++ == 0) length.first_page = pages_;
}

std::optional<LongPages> PageLengths::Finish() const {
  // The length most pages have; of two that half the pages have each, the
  // longer, so that no full page counts as longer than the full pages.
  auto full = lengths_.end();
  for (auto at = lengths_.begin(); at != lengths_.end(); ++at) {
    if (full == lengths_.end() || at->second.pages >= full->second.pages) full = at;
  }
  if (full == lengths_.end() || full->first < kFewestFullLines ||
      full->second.pages < kFewestFullPages || full->second.pages * 2 < pages_) {
    return std::nullopt;
  }
  std::optional<LongPages> long_pages;
  for (auto at = std::next(full); at != lengths_.end(); ++at) {
    if (!long_pages) long_pages = LongPages{.full_lines = full->first};
    long_pages->count += at->second.pages;
    if (long_pages->first_page == 0 || at->second.first_page < long_pages->first_page) {
      long_pages->first_page = at->second.first_page;
      long_pages->first_page_lines = at->first;
    }
  }
  return long_pages;
}

}  // namespace braille
