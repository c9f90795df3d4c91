// Several counts beside the load's, in its one pass: each is shown the text
// in turn, as if it watched alone.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "book/book_form.h"
#include "book/book_scans.h"
#include "book/page_rule.h"
#include "platform/platform.h"

namespace braille {

class TextWatchers : public TextWatcher {
 public:
  // Shown the text after those added before it. It must outlive the pass.
  void Add(TextWatcher& watcher) { watchers_.push_back(&watcher); }

  // The load counts the line feeds where any of the watchers reads them.
  bool ReadsLineFeeds() const override {
    return std::any_of(watchers_.begin(), watchers_.end(),
                       [](const TextWatcher* watcher) { return watcher->ReadsLineFeeds(); });
  }

  void Start(BookForm form) override {
    for (TextWatcher* const watcher : watchers_) watcher->Start(form);
  }
  void AddBytes(std::string_view bytes, const PageAndLineEnds& found) override {
    for (TextWatcher* const watcher : watchers_) watcher->AddBytes(bytes, found);
  }
  void AddText(platform::TextView text, const PageAndLineEnds& found) override {
    for (TextWatcher* const watcher : watchers_) watcher->AddText(text, found);
  }

 private:
  std::vector<TextWatcher*> watchers_;
};

}  // namespace braille
