/*
 * Packs the sightings of a book's pages into runs of page pairs and unpacks them for an analysis.
 * Add holds an odd page until its partner comes, then lets the pair lengthen the last run or opens
 * a new one. Replay works each page out again from its run's first pair and step, and leaves the
 * trace empty.
 */
#include "report/sighting_trace.h"

#include "report/exchange_evidence.h"

namespace braille {
namespace {

std::optional<BraillePageNumber>& NumberAt(PageNumberSighting& page, std::size_t place) {
  return place == kTopPlace ? page.top : page.bottom;
}

}  // namespace

bool SightingTrace::Add(const PageNumberSighting& page) {
  if (!held_) {
    held_ = page;
    return true;
  }
  if (!Extends({&*held_, &page})) {
    // The limit counts only where a new run is needed: a full trace still takes pairs that
    // lengthen its last run.
    if (runs_.size() == kTracedRuns) return false;
    runs_.push_back({{*held_, page}});
  }
  held_.reset();
  return true;
}

bool SightingTrace::Extends(const std::array<const PageNumberSighting*, 2>& pair) {
  if (runs_.empty()) return false;
  Run& run = runs_.back();
  // Kept apart from the run until both pages match, so a pair refused halfway leaves the run
  // unchanged.
  std::array<std::array<std::int64_t, 2>, 2> step{};
  for (std::size_t page = 0; page < 2; ++page) {
    if (pair[page]->blank != run.first[page].blank) return false;
    for (const std::size_t place : {kTopPlace, kBottomPlace}) {
      const std::optional<BraillePageNumber>& first = braille::NumberAt(run.first[page], place);
      const std::optional<BraillePageNumber>& next = braille::NumberAt(*pair[page], place);
      if (first.has_value() != next.has_value()) return false;
      if (!first) continue;
      if (first->kind != next->kind) return false;
      const std::int64_t rise = std::int64_t{next->value} - std::int64_t{first->value};
      // The second pair sets the step, and later ones are measured from the first pair: after 1
      // and 3 the step is 2, so the third pair must rise by 2 * 2, to 5.
      if (run.pairs == 1) {
        step[page][place] = rise;
      } else if (rise != run.step[page][place] * static_cast<std::int64_t>(run.pairs)) {
        return false;
      }
    }
  }
  if (run.pairs == 1) run.step = step;
  ++run.pairs;
  return true;
}

void SightingTrace::Replay(PageNumberAnalysis& analysis) {
  for (const Run& run : runs_) {
    for (std::uint64_t pair = 0; pair < run.pairs; ++pair) {
      for (std::size_t page = 0; page < 2; ++page) {
        PageNumberSighting sighting = run.first[page];
        for (const std::size_t place : {kTopPlace, kBottomPlace}) {
          std::optional<BraillePageNumber>& number = NumberAt(sighting, place);
          if (number) {
            // Signed 64-bit arithmetic allows falling numbers; the sum is a value that Add was
            // given, so it fits 32 bits again.
            number->value = static_cast<std::uint32_t>(
                number->value + run.step[page][place] * static_cast<std::int64_t>(pair));
          }
        }
        analysis.Add(sighting);
      }
    }
  }
  runs_.clear();
  // An odd page still held came after all the pairs, so it goes last.
  if (held_) analysis.Add(*held_);
  held_.reset();
}

}  // namespace braille
