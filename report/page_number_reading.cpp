#include "report/page_number_reading.h"

#include <algorithm>

namespace braille {

void PositionList::Add(std::uint64_t position) {
  if (unlisted_ == 0 && Extend(position)) return;
  if (unlisted_ == 0 && runs_.size() < kListedEntries) {
    runs_.push_back({position, position, 1});
    return;
  }
  ++unlisted_;
}

bool PositionList::Extend(std::uint64_t position) {
  if (runs_.empty()) return false;
  Run& last = runs_.back();
  if (last.first == last.last && position - last.last <= 2) {
    last.stride = position - last.last;
    last.last = position;
    return true;
  }
  if (position != last.last + last.stride) return false;
  last.last = position;
  return true;
}

namespace {

// Whether `next` runs on from `from`: one higher, or higher by one for each
// page between that carries no number (`passed` more set aside as well).
template <typename Element>
bool Fits(const Element& from, std::uint64_t passed, const Element& next) {
  const std::uint64_t skipped = next.unnumbered_before - from.unnumbered_before + passed;
  return next.value == std::uint64_t{from.value} + 1 ||
         next.value == std::uint64_t{from.value} + 1 + skipped;
}

}  // namespace

void PageNumberReading::AddNumber(BraillePageNumber number, std::uint64_t file_page) {
  if (stretch_ > 0) {
    // The pages without a number before it count where the numbers leave
    // room for exactly them, or where they are all the pages before a first
    // number that leaves room for them.
    const bool between = last_number_ && last_number_->kind == number.kind;
    const bool count = between ? number.value == std::uint64_t{last_number_->value} + 1 + stretch_
                               : !last_number_ && number.value == 1 + stretch_;
    if (count) explained_ += stretch_;
    if (stretch_ == 1) List((count ? skipped_ : unnumbered_)[held_blank_], held_position_);
    stretch_ = 0;
  }
  last_number_ = number;
  Chain& chain = chains_[static_cast<std::size_t>(number.kind)];
  // The element is written field by field where it stays: a copy of a
  // whole one just written would wait for its stores.
  Element& element = chain.InView(chain.in_view_count);
  element.value = number.value;
  element.position = position_;
  element.file_page = file_page;
  element.unnumbered_before = unnumbered_count_;
  // A number that fits the one the chain runs on from, with none before it
  // in view, is judged at once: the numbers after it would change nothing.
  if (chain.in_view_count == 0 && chain.anchor &&
      Fits(chain.anchor->element, chain.anchor->passed, element)) {
    RunOnFitting(chain, element);
    return;
  }
  if (++chain.in_view_count == chain.in_view.size()) Judge(number.kind, chain);
}

void PageNumberReading::Finish() {
  // A lone page after the last number is where the next one would be.
  if (stretch_ == 1) List(skipped_[held_blank_], held_position_);
  stretch_ = 0;
  for (std::size_t kind = 0; kind < chains_.size(); ++kind) {
    while (chains_[kind].in_view_count > 0) Judge(static_cast<PageNumberKind>(kind), chains_[kind]);
  }
}

void PageNumberReading::Judge(PageNumberKind kind, Chain& chain) {
  const InView view{kind, chain.InView(0), chain.in_view_count > 1 ? &chain.InView(1) : nullptr,
                    chain.in_view_count > 2 ? &chain.InView(2) : nullptr};
  SetAside(chain, chain.anchor ? JudgeAfterAnchor(chain, view) : JudgeFirst(chain, view));
}

std::size_t PageNumberReading::JudgeFirst(Chain& chain, const InView& view) {
  const Element& x = view.x;
  const Element* const y = view.y;
  const Element* const z = view.z;
  // A first number higher than the next two, which run on from each other,
  // is set aside: nothing before it shows what it should have been.
  if (y != nullptr && z != nullptr && x.value > y->value && Fits(*y, 0, *z)) return 1;
  // The first two numbers changed places.
  if (y != nullptr && y->value + 1 == x.value && (z == nullptr || Fits(x, 0, *z))) {
    Hint({PageNumberHint::Kind::kOutOfOrder, y->file_page, view.Number(*y), view.Number(x), {}, 0});
    StartRun(view.kind, chain, *y);
    RunOn(chain, x);
    return 2;
  }
  ++explained_;
  StartRun(view.kind, chain, x);
  return 1;
}

std::size_t PageNumberReading::JudgeAfterAnchor(Chain& chain, const InView& view) {
  Anchor& anchor = *chain.anchor;
  const Element& a = anchor.element;
  const Element& x = view.x;
  const Element* const y = view.y;
  if (Fits(a, anchor.passed, x)) {
    RunOnFitting(chain, x);
    return 1;
  }
  if (x.value == a.value) {
    Hint({PageNumberHint::Kind::kDuplicate, x.file_page, view.Number(x), {}, {}, a.file_page});
    ++anchor.passed;
    return 1;
  }
  // Two numbers that change places: each fits where the other stands.
  if (y != nullptr && x.value == y->value + 1 && Fits(a, anchor.passed, *y) &&
      (view.z == nullptr || Fits(x, 0, *view.z))) {
    Hint({PageNumberHint::Kind::kOutOfOrder, y->file_page, view.Number(*y), view.Number(x), {}, 0});
    RunOn(chain, x);
    return 2;
  }
  // A number between two that run on from each other across its page.
  if (y != nullptr && Fits(a, anchor.passed + 1, *y)) {
    Hint({PageNumberHint::Kind::kStray, x.file_page, view.Number(x), view.Number(a),
          view.Number(*y), 0});
    ++anchor.passed;
    return 1;
  }
  StartAgain(chain, view);
  return 1;
}

void PageNumberReading::StartAgain(Chain& chain, const InView& view) {
  const Element& a = chain.anchor->element;
  const Element& x = view.x;
  PageNumberHint::Kind fault = PageNumberHint::Kind::kRestart;
  if (x.value == 1) {
    if (view.y != nullptr && Fits(x, 0, *view.y)) ++explained_;  // a new part that runs on
  } else {
    fault = x.value > a.value ? PageNumberHint::Kind::kMissing : PageNumberHint::Kind::kOutOfOrder;
  }
  Hint({fault, x.file_page, view.Number(x), view.Number(a), {}, 0});
  StartRun(view.kind, chain, x);
}

void PageNumberReading::CountStep(const Element& from, const Element& next) {
  if (next.value == from.value + 1) {
    ++steps_by_one_;
  } else if (next.value == from.value + 2 && next.unnumbered_before - from.unnumbered_before == 1) {
    ++steps_over_one_;
  }
}

void PageNumberReading::RunOnFitting(Chain& chain, const Element& element) {
  CountStep(chain.anchor->element, element);
  ++explained_;
  RunOn(chain, element);
}

void PageNumberReading::RunOn(Chain& chain, const Element& element) {
  if (chain.run != SIZE_MAX) runs_[chain.run].run.last = element.value;
  if (!chain.anchor) chain.anchor = Anchor{};
  Element& anchor = chain.anchor->element;
  anchor.value = element.value;
  anchor.position = element.position;
  anchor.file_page = element.file_page;
  anchor.unnumbered_before = element.unnumbered_before;
  chain.anchor->passed = 0;
}

void PageNumberReading::SetAside(Chain& chain, std::size_t count) {
  chain.in_view_first = (chain.in_view_first + count) % chain.in_view.size();
  chain.in_view_count -= count;
}

void PageNumberReading::StartRun(PageNumberKind kind, Chain& chain, const Element& element) {
  chain.anchor = Anchor{element, 0};
  chain.run = SIZE_MAX;
  if (listing_ == PageNumberListing::kCountedOnly) return;
  if (runs_.size() == kListedEntries) {
    ++unlisted_runs_;
    return;
  }
  chain.run = runs_.size();
  runs_.push_back({{kind, element.value, element.value}, element.position});
}

void PageNumberReading::Hint(const PageNumberHint& hint) {
  if (listing_ == PageNumberListing::kCountedOnly) return;
  if (hints_.size() == kListedEntries) {
    ++unlisted_hints_;
    return;
  }
  hints_.push_back(hint);
}

std::vector<PageNumberRun> PageNumberReading::Runs() const {
  std::vector<Run> runs = runs_;
  std::stable_sort(runs.begin(), runs.end(),
                   [](const Run& one, const Run& other) { return one.start < other.start; });
  std::vector<PageNumberRun> ordered;
  ordered.reserve(runs.size());
  for (const Run& run : runs) ordered.push_back(run.run);
  return ordered;
}

}  // namespace braille
