/*
 * Judges where a book's page numbers stand and in which order its pages run. Each page goes to the
 * evidence and to the readings of the file's order at once, while the exchanged readings get pages
 * two at a time, the second first. Finish closes all readings, lets them compete, and turns the
 * winner into findings. Lists from an exchanged reading are kept by position and are mapped back
 * to pages of the file on the way out.
 */
#include "report/page_number_analysis.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace braille {
namespace {

constexpr std::size_t kTop = kTopPlace;
constexpr std::size_t kBottom = kBottomPlace;

const std::optional<BraillePageNumber>& At(const PageNumberSighting& page, std::size_t place) {
  return NumberAt(page, place);
}

// The page of the file at `position` of a reading of `pages` pages, which is
// exchanged in pairs or not.
std::uint64_t FilePage(std::uint64_t position, bool exchanged, std::uint64_t pages) {
  if (!exchanged) return position;
  // Position 4 is page 3 and position 3 is page 4; in a book of 7 pages, position 7 has no partner
  // and stays page 7.
  if (position % 2 == 0) return position - 1;
  return position + 1 <= pages ? position + 1 : position;
}

// The pages of the file that the positions of a list stand for.
void AddPages(const PositionList& list, bool exchanged, std::uint64_t pages,
              std::vector<PageRange>& ranges) {
  for (const PositionList::Run& run : list.Runs()) {
    // A run with stride 2 leaves out the pages between, so it cannot become one range: each
    // position is mapped by itself.
    if (run.stride == 2 || run.first == run.last) {
      for (std::uint64_t position = run.first; position <= run.last; position += run.stride) {
        const std::uint64_t page = FilePage(position, exchanged, pages);
        ranges.push_back({page, page});
      }
      continue;
    }
    if (!exchanged) {
      ranges.push_back({run.first, run.last});
      continue;
    }
    // Within the run, whole pairs stay; at an end that cuts a pair, the page
    // of its partner comes instead.
    const std::uint64_t first = run.first % 2 == 0 ? run.first + 1 : run.first;
    // Positions 2 to 5 of 8 pages are pages 1, 4, 3 and 6: the whole pair gives 3 to 4, and the
    // cut ends give 1 and 6. A last page without a partner is not a cut.
    const bool cut_last = run.last % 2 == 1 && run.last + 1 <= pages;
    const std::uint64_t last = cut_last ? run.last - 1 : run.last;
    // Positions 2 to 3 hold no whole pair: first is 3 and last is 2, so only pages 1 and 4 are
    // added.
    if (first <= last) ranges.push_back({first, last});
    if (run.first % 2 == 0) ranges.push_back({run.first - 1, run.first - 1});
    if (cut_last) ranges.push_back({run.last + 1, run.last + 1});
  }
}

// Sorting comes first because AddPages appends the cut ends after the middle and several lists
// share one vector. Ranges that touch are joined too: 1 to 2 and 3 to 4 become 1 to 4. The larger
// end is kept, since a range may lie inside the one before.
std::vector<PageRange> Merged(std::vector<PageRange> ranges) {
  std::sort(ranges.begin(), ranges.end(),
            [](const PageRange& one, const PageRange& other) { return one.first < other.first; });
  std::vector<PageRange> merged;
  for (const PageRange& range : ranges) {
    if (!merged.empty() && range.first <= merged.back().last + 1) {
      merged.back().last = std::max(merged.back().last, range.last);
    } else {
      merged.push_back(range);
    }
  }
  return merged;
}

}  // namespace

void PageNumberAnalysis::Add(const PageNumberSighting& page) {
  ++pages_;
  evidence_.Add(page);
  for (const std::size_t place : {kTop, kBottom}) {
    as_is_[place].Add(At(page, place), page.blank, pages_);
  }
  // An odd page waits here, because an exchanged reading must be given its partner before it.
  if (pages_ % 2 == 1) {
    held_ = page;
    return;
  }
  AddPair(page);
}

void PageNumberAnalysis::AddPair(const PageNumberSighting& second) {
  for (const std::size_t place : {kTop, kBottom}) {
    // The order of the calls gives the exchanged order, while the last argument stays the page of
    // the file: after page 4 has come, the reading gets page 4 and then page 3.
    exchanged_[place].Add(At(second, place), second.blank, pages_);
    exchanged_[place].Add(At(held_, place), held_.blank, pages_ - 1);
  }
}

// The readings must be finished before Claim compares them. A second call would give an odd last
// page to the exchanged readings again.
std::optional<PageNumberFindings> PageNumberAnalysis::Finish() {
  FinishReadings();
  const std::optional<Candidate> claimed = Claim();
  if (!claimed) return std::nullopt;
  return FindingsOf(*claimed);
}

void PageNumberAnalysis::FinishReadings() {
  // An odd last page has no partner, so it keeps its place at the end in both orders.
  if (pages_ % 2 == 1) {
    for (const std::size_t place : {kTop, kBottom}) {
      exchanged_[place].Add(At(held_, place), held_.blank, pages_);
    }
  }
  for (const std::size_t place : {kTop, kBottom}) {
    as_is_[place].Finish();
    exchanged_[place].Finish();
  }
}

std::optional<PageNumberAnalysis::Candidate> PageNumberAnalysis::Claim() const {
  // The readings that compete: an exchanged one only where more pairs show
  // its order than the order of the file, or the sides of the numbers prove
  // it (numbers on every second page explain about as much in either order:
  // there, the exchanged reading wins a tie).
  std::vector<Candidate> candidates;
  for (const std::size_t place : {kTop, kBottom}) {
    const bool sides = evidence_.SidesProveExchanged(place);
    // Where the sides prove an exchange, the file's order competes only if it explains strictly
    // more. At a tie it is left out here, as the check for a clear winner below would otherwise
    // reject both.
    if (!sides || as_is_[place].Explained() > exchanged_[place].Explained())
      candidates.push_back({&as_is_[place], place, false});
    if (sides || evidence_.PairsLeanExchanged(place))
      candidates.push_back({&exchanged_[place], place, true});
  }
  // Each place adds at least one candidate, the file's order without proof from the sides and the
  // exchanged one with it, so the list is never empty.
  const auto best = std::max_element(candidates.begin(), candidates.end(),
                                     [](const Candidate& one, const Candidate& other) {
                                       return one.reading->Explained() < other.reading->Explained();
                                     });
  const std::uint64_t explained = best->reading->Explained();
  // A tie, such as top and bottom explaining 12 pages each, leaves nothing claimed.
  const bool beats_every_other =
      std::none_of(candidates.begin(), candidates.end(), [&](const Candidate& other) {
        return &other != &*best && other.reading->Explained() >= explained;
      });
  // Of 21 pages, 11 must be explained, as 2 * 10 is less than 21. A book without pages stops at
  // explained == 0.
  if (explained == 0 || 2 * explained < pages_ || !beats_every_other) {
    return std::nullopt;
  }
  // Leaning is enough to compete but not to win: 3 exchanged pairs of 5 lean, yet 30 is less than
  // 45. The runner-up is not claimed in its stead.
  if (best->exchanged && !evidence_.PairsProveExchanged(best->place) &&
      !evidence_.SidesProveExchanged(best->place)) {
    return std::nullopt;
  }
  // The candidate is copied out of the local list; its pointer leads to a reading held by this
  // object and stays valid.
  return *best;
}

PageNumberFindings PageNumberAnalysis::FindingsOf(const Candidate& claimed) const {
  const PageNumberReading& reading = *claimed.reading;
  PageNumberFindings findings;
  findings.place = claimed.place == kTop ? PageNumberPlace::kTop : PageNumberPlace::kBottom;
  findings.every_second_page = reading.EverySecondPage();
  findings.already_exchanged = claimed.exchanged;
  findings.runs = reading.Runs();
  findings.unlisted_runs = reading.UnlistedRuns();
  for (const bool blank : {false, true}) {
    std::vector<PageRange> pages;
    std::uint64_t unlisted = reading.Unnumbered(blank).Unlisted();
    AddPages(reading.Unnumbered(blank), claimed.exchanged, pages_, pages);
    // The skipped pages and their unlisted count go in together or not at all, so that list and
    // count speak of the same pages.
    if (!findings.every_second_page) {
      AddPages(reading.Skipped(blank), claimed.exchanged, pages_, pages);
      unlisted += reading.Skipped(blank).Unlisted();
    }
    (blank ? findings.unnumbered_blank : findings.unnumbered) = Merged(std::move(pages));
    (blank ? findings.unlisted_unnumbered_blank : findings.unlisted_unnumbered) = unlisted;
  }
  findings.hints = reading.Hints();
  findings.unlisted_hints = reading.UnlistedHints();
  // An exchanged reading meets page 2 before page 1, so its hints may be out of page order. Hints
  // for the same page keep the order in which the reading gave them.
  std::stable_sort(
      findings.hints.begin(), findings.hints.end(),
      [](const PageNumberHint& one, const PageNumberHint& other) { return one.page < other.page; });
  return findings;
}

}  // namespace braille
