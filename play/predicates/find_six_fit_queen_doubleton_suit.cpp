#include "play/predicates/find_six_fit_queen_doubleton_suit.h"

#include "play/predicates/short_reads.h"
#include "play/predicates/first_suit_where.h"
#include "play/predicates/notrump_services.h"

namespace kestrix {

bool FindSixFitQueenDoubletonSuit()
{
    ChosenSuit = CurSuit;
    return FirstSuitWhere([](i32 s) {
        return NothingPlayedInSuit(s) && CombinedSuitLen() == 6 && !RankAccountedFor(kAce) && !RankAccountedFor(kJack) &&
               !OwnHoldsAtLeast(s, 3) && OwnRank(s, 1) >= kQueen && OwnRank(s, 2) < kJack && PartnerTop(s, 4) == kSeven &&
               PartnerEntryOutsideSuit(false);
    });
}

} // namespace kestrix
