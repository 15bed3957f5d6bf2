#include "play/predicates/find_six_fit_queen_doubleton_suit.h"

#include "play/predicates/short_reads.h"
#include "play/predicates/first_suit_where.h"
#include "play/predicates/notrump_services.h"

namespace kestrix {

// Also asked as FindShortHonourOppositeLength.
bool FindSixFitQueenDoubletonSuit()
{
    // The entry to partner is looked for outside the suit CurSuit was on.
    const i32 kept = ChosenSuit;
    ChosenSuit = CurSuit;
    const bool found = FirstSuitWhere([](i32 s) {
        const i32 top = OwnRank(s, 1);
        return NothingPlayedInSuit(s) && CombinedSuitLen() == 6 && !RankAccountedFor(kAce) && !RankAccountedFor(kJack) &&
               !OwnHoldsAtLeast(s, 3) && (top == kQueen || top == kKing) && OwnRank(s, 2) < kJack &&
               PartnerTop(s, 4) == kSeven && PartnerEntryOutsideSuit(false);
    });
    if (!found) ChosenSuit = kept;
    return found;
}

} // namespace kestrix
