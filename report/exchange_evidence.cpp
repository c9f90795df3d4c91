/*
 * Gathers two separate signs that a book's pages stand exchanged in pairs, kept apart for the top
 * and the bottom of the page. Each page adds to the count of sides, and each even page is also
 * compared with the odd page held since the call before. The questions below only read these
 * counts, so an answer given before the last page may still change.
 */
#include "report/exchange_evidence.h"

namespace braille {

void ExchangeEvidence::Add(const PageNumberSighting& page) {
  ++pages_;
  const bool front = pages_ % 2 == 1;
  for (const std::size_t place : {kTopPlace, kBottomPlace}) {
    Sides& sides = sides_[place];
    // Cleared before the number is looked at, so that a numbered front sets it again below, while
    // a later page with text leaves it false.
    if (!page.blank) sides.front_last = false;
    if (NumberAt(page, place)) {
      ++(front ? sides.fronts : sides.backs);
      sides.front_last = front;
    }
    if (front) continue;
    const std::optional<BraillePageNumber>& one = NumberAt(held_, place);
    const std::optional<BraillePageNumber>& other = NumberAt(page, place);
    if (!one || !other || one->kind != other->kind) continue;
    // Held 2 and then 1 counts as exchanged, 1 and then 2 as decided only; 1 and 3 decide nothing.
    if (other->value + 1 == one->value) {
      ++pairs_[place].decided;
      ++pairs_[place].exchanged;
    } else if (one->value + 1 == other->value) {
      ++pairs_[place].decided;
    }
  }
  if (front) held_ = page;
}

bool ExchangeEvidence::PairsLeanExchanged(std::size_t place) const {
  const Pairs& pairs = pairs_[place];
  // Each exchanged pair is also a decided one, so the subtraction cannot wrap. A tie, 2 of 4, does
  // not lean.
  return pairs.exchanged > pairs.decided - pairs.exchanged;
}

bool ExchangeEvidence::PairsProveExchanged(std::size_t place) const {
  const Pairs& pairs = pairs_[place];
  // Nine in ten without fractions: 9 of 10 gives 90 >= 90 and passes, 8 of 9 gives 80 >= 81 and
  // fails.
  return pairs.exchanged >= kExchangedPairs && 10 * pairs.exchanged >= 9 * pairs.decided;
}

bool ExchangeEvidence::SidesProveExchanged(std::size_t place) const {
  const Sides& sides = sides_[place];
  const Pairs& pairs = pairs_[place];
  // An odd last page is no evidence: an exchange leaves it where it is.
  const std::uint64_t fronts = sides.fronts - (sides.front_last ? 1 : 0);
  // With 3 backs and a lone front on the last page, fronts drops to 0 and 30 >= 27 holds; counted
  // in, that front would make it 30 >= 36.
  return sides.backs >= kExchangedPairs && 10 * sides.backs >= 9 * (fronts + sides.backs) &&
         pairs.decided == pairs.exchanged;
}

bool ExchangeEvidence::ProvesExchangedAnywhere() const {
  for (const std::size_t place : {kTopPlace, kBottomPlace}) {
    if (PairsProveExchanged(place) || SidesProveExchanged(place)) return true;
  }
  return false;
}

}  // namespace braille
