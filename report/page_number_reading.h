// One reading of a book's Braille page numbers: the numbers of one place on
// the page (top or bottom), page by page in one order (as the file stands, or
// as if exchanged in pairs), chained per kind. It counts the pages the
// reading explains and keeps what the report would say of it, in memory that
// grows at most with the faults it lists, which are at most kListedEntries a
// list: a book that runs on needs a few records, whatever its length.
//
// Within a chain, a number fits the one before it when it is one higher, the
// pages between carrying no number and not counting, or when the pages
// between carry no number and count (a blank page, numbers on every second
// page). What does not fit is judged with the next two numbers of the chain
// in view, so that a fault is named only where the numbers prove it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "report/braille_page_number.h"
#include "report/page_number_findings.h"

namespace braille {

// Positions in a reading, from 1, ascending: runs of pages one or two apart,
// at most kListedEntries of them; the positions after those are counted.
class PositionList {
 public:
  struct Run {
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    std::uint64_t stride = 1;  // 1 or 2
  };

  // Adds a position after every one held.
  void Add(std::uint64_t position);
  const std::vector<Run>& Runs() const { return runs_; }
  // The positions added that the runs do not hold: all after the first one
  // that found the list full.
  std::uint64_t Unlisted() const { return unlisted_; }

 private:
  // Adds a position to the last run where that needs no new run.
  bool Extend(std::uint64_t position);

  std::vector<Run> runs_;
  std::uint64_t unlisted_ = 0;
};

// Whether a reading keeps what the report lists (runs, hints, the pages
// without a number), or only counts what it explains, which is all that a
// claim needs.
enum class PageNumberListing : bool { kKept, kCountedOnly };

class PageNumberReading {
 public:
  explicit PageNumberReading(PageNumberListing listing = PageNumberListing::kKept)
      : listing_(listing) {}

  // The reading's next page: its number at the reading's place, whether it is
  // blank, and its page in the file.
  // Inline, for it is called four times a page.
  void Add(const std::optional<BraillePageNumber>& number, bool blank, std::uint64_t file_page) {
    ++position_;
    if (number) {
      AddNumber(*number, file_page);
    } else {
      AddUnnumbered(blank);
    }
  }
  // Judges what is still in view; call once, after the last page.
  void Finish();

  // The pages whose number fits the one before, starts a chain, or starts it
  // again at 1 and runs on; and the pages without one that count.
  std::uint64_t Explained() const { return explained_; }
  // More steps skip a counting page without a number than go on by one.
  bool EverySecondPage() const { return steps_over_one_ > steps_by_one_; }
  // In the order the reading meets them.
  std::vector<PageNumberRun> Runs() const;
  const std::vector<PageNumberHint>& Hints() const { return hints_; }
  // The runs and hints beyond kListedEntries, not kept.
  std::uint64_t UnlistedRuns() const { return unlisted_runs_; }
  std::uint64_t UnlistedHints() const { return unlisted_hints_; }
  // The positions in the reading of the pages without a number, with text and
  // blank; apart, those that stand alone where a number would be: between
  // two numbers that count them, before a first one that counts them, or
  // after the last.
  const PositionList& Unnumbered(bool blank) const { return unnumbered_[blank]; }
  const PositionList& Skipped(bool blank) const { return skipped_[blank]; }

 private:
  struct Element {
    std::uint32_t value = 0;
    std::uint64_t position = 0;
    std::uint64_t file_page = 0;
    std::uint64_t unnumbered_before = 0;  // of the reading's pages before it
  };
  struct Anchor {
    Element element;
    std::uint64_t passed = 0;  // numbered pages after it that were set aside
  };
  struct Chain {
    std::optional<Anchor> anchor;  // the last number that the chain runs on from
    // The numbers in view, in a ring: the i-th is at (in_view_first + i) % 3.
    // Setting one aside moves no element, for a copy of elements just written
    // would wait for their stores.
    std::array<Element, 3> in_view{};
    std::size_t in_view_first = 0;
    std::size_t in_view_count = 0;
    Element& InView(std::size_t i) { return in_view[(in_view_first + i) % in_view.size()]; }
    std::size_t run = SIZE_MAX;  // its run in runs_, where it has one
  };
  struct Run {
    PageNumberRun run;
    std::uint64_t start = 0;  // the position it starts at
  };

  void AddNumber(BraillePageNumber number, std::uint64_t file_page);
  void AddUnnumbered(bool blank) {
    ++unnumbered_count_;
    if (++stretch_ == 1) {
      held_position_ = position_;
      held_blank_ = blank;
      return;
    }
    if (stretch_ == 2) List(unnumbered_[held_blank_], held_position_);
    List(unnumbered_[blank], position_);
  }
  void List(PositionList& list, std::uint64_t position) {
    if (listing_ == PageNumberListing::kKept) list.Add(position);
  }
  // The numbers of a chain in view: the one being judged, and the next two
  // where they came.
  struct InView {
    PageNumberKind kind;
    const Element& x;
    const Element* y;
    const Element* z;
    BraillePageNumber Number(const Element& element) const { return {kind, element.value}; }
  };

  // Judges the first number in view and sets it aside, and the next with it
  // where the two changed places.
  void Judge(PageNumberKind kind, Chain& chain);
  // The judgement of a chain's first number, and of a number after the one
  // the chain runs on from; each gives the numbers it judged.
  std::size_t JudgeFirst(Chain& chain, const InView& view);
  std::size_t JudgeAfterAnchor(Chain& chain, const InView& view);
  // A number that fits nowhere: the chain starts again from it, a new part
  // where it is 1, else after a fault.
  void StartAgain(Chain& chain, const InView& view);
  // Counts the step from one number to the next that fits it.
  void CountStep(const Element& from, const Element& next);
  // The chain runs on to `element`.
  void RunOn(Chain& chain, const Element& element);
  // The same for an element that fits the one the chain runs on from, which
  // the element explains.
  void RunOnFitting(Chain& chain, const Element& element);
  void SetAside(Chain& chain, std::size_t count);
  void StartRun(PageNumberKind kind, Chain& chain, const Element& element);
  void Hint(const PageNumberHint& hint);

  std::uint64_t position_ = 0;
  std::uint64_t unnumbered_count_ = 0;  // pages without a number so far
  std::uint64_t explained_ = 0;
  std::uint64_t steps_by_one_ = 0;
  std::uint64_t steps_over_one_ = 0;
  // The pages without a number since the last numbered page, and the first
  // of them, held back while it may stand alone.
  std::uint64_t stretch_ = 0;
  std::uint64_t held_position_ = 0;
  bool held_blank_ = false;
  std::optional<BraillePageNumber> last_number_;
  std::array<Chain, 3> chains_;
  std::vector<Run> runs_;
  std::vector<PageNumberHint> hints_;
  std::array<PositionList, 2> unnumbered_;
  std::array<PositionList, 2> skipped_;
  std::uint64_t unlisted_runs_ = 0;
  std::uint64_t unlisted_hints_ = 0;
  PageNumberListing listing_;
};

}  // namespace braille
