#include "book/text_watchers.h"

#include <gtest/gtest.h>

#include <string>

namespace braille {
namespace {

// Keeps what it is shown, and says whether it reads the line feeds.
class KeepingWatcher : public TextWatcher {
 public:
  explicit KeepingWatcher(bool reads_line_feeds) : reads_line_feeds_(reads_line_feeds) {}
  void Start(BookForm) override { seen_ += "start;"; }
  void AddBytes(std::string_view bytes, const PageAndLineEnds&) override {
    seen_ += std::string(bytes) + ";";
  }
  void AddText(platform::TextView text, const PageAndLineEnds&) override {
    seen_ += std::to_string(text.size()) + " units;";
  }
  bool ReadsLineFeeds() const override { return reads_line_feeds_; }
  const std::string& Seen() const { return seen_; }

 private:
  bool reads_line_feeds_;
  std::string seen_;
};

TEST(TextWatchersTest, EachWatcherSeesTheWholeTextAndTheLoadCountsWhereAnyReadsTheLineFeeds) {
  KeepingWatcher first(false);
  KeepingWatcher second(false);
  TextWatchers watchers;
  watchers.Add(first);
  watchers.Add(second);
  // The load counts the line feeds only for a watcher that reads them: a
  // fan-out that hid them would cost its one reader a second look at every
  // unit.
  EXPECT_FALSE(watchers.ReadsLineFeeds());
  KeepingWatcher reading(true);
  watchers.Add(reading);
  EXPECT_TRUE(watchers.ReadsLineFeeds());

  const PageAndLineEnds found;
  watchers.Start(BookForm::kBytesAreText);
  watchers.AddBytes("ab", found);
  watchers.AddText(u"xyz", found);
  for (const KeepingWatcher* watcher : {&first, &second, &reading}) {
    EXPECT_EQ(watcher->Seen(), "start;ab;3 units;");
  }
}

}  // namespace
}  // namespace braille
