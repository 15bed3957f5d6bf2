#include "play/notrump/long_suit_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/lowest_pickers.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

namespace {

// One hand's top card is `rank` and the other hand's top card is lower
// (or the other hand is void).
bool OneHandToppedBy(i32 s, i32 rank)
{
    const i32 c1 = OwnTop(s, 1), p1 = PartnerTop(s, 1);
    return (c1 == rank && p1 < rank) || (p1 == rank && c1 < rank);
}

} // namespace

bool FindJackOrQueenHighSolidSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 oppSuit = OppFirstBidSuit();
    return ChooseFirstSuit([oppSuit](i32 s) {
        // The jack test leaves out the opponents' suit and short fits.
        if (s != oppSuit && SideSuitLen() >= 7 && OneHandToppedBy(s, kJack) && AreRanksEquivalent(kJack, kSeven))
            return true;
        return OneHandToppedBy(s, kQueen) && AreRanksEquivalent(kQueen, kEight);
    });
}

bool FindLongKingSuitOneHonourOut()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit([](i32 s) {
        return OwnHoldsAtLeast(s, 3) && OwnTop(s, 1) >= kKing && OwnTop(s, 2) < kJack && PartnerHeldCount(s) <= 2 &&
               PlayedCountOf(s) < 4 && IsOneTopHonourOut(true, false);
    });
}

bool KingFiveWithNineFacingTen()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 s = CurSuit;
    return CombinedSuitLen() == 6 && OwnHoldsAtLeast(s, 5) && OwnTop(s, 1) == kKing && OwnTop(s, 4) == kNine &&
           PartnerTop(s, 1) >= kTen;
}

bool DevSuitOneStopperOut()
{
    if (!IsSeat(CurSeat) || !IsSuit(DevSuit)) return false;
    CursorScope keep(CurSuit);
    CurSuit = DevSuit;
    const i32 s = DevSuit;
    if (!OwnHoldsAtLeast(s, 2)) return false;
    const i32 top = OwnTop(s, 1);
    const bool onePast = top + 2 == PlayedRunFromAceEnd() || top == kKing ||
                         (top == kQueen && PlayedRankOf(s, 1) == kKing);
    return onePast && OwnTop(s, 2) + 1 == top;
}

bool FindSuitBesideKingSuit()
{
    if (!IsSeat(CurSeat)) return false;
    i32 lacking = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s) || !OwnHoldsAtLeast(s, 1) || !PartnerHoldsAtLeast(s, 1)) continue;
        CursorScope keep(CurSuit);
        CurSuit = s;
        if (!SideHasMasterCard()) ++lacking;
    }
    if (lacking != 2) return false;
    const i32 kingSuit = FirstSuitPassing([](i32 s) {
        return !IsTheTrumpSuit(s) && OwnHoldsAtLeast(s, 3) && OwnTop(s, 1) == kKing && !OppOutOfCurSuit();
    });
    if (kingSuit == 0) return false;
    return ChooseFirstSuit([kingSuit](i32 s) {
        return !IsTheTrumpSuit(s) && s != kingSuit && OwnHoldsAtLeast(s, 1) && !LhoOutOfSuit();
    });
}

} // namespace kestrix
