#include "play/predicates/side_pair_finders.h"

#include "core/auction_position.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

i32 DummyDoubletonSuit()
{
    const i32 d = DummySeat();
    for (i32 s = 1; s <= 4; ++s)
        if (HoldsExactly(d, s, 2)) return s;
    return 0;
}

bool FindAKDoubletonOppLongJack()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 me = CurSeat, partner = PartnerOf(CurSeat);
    const auto akPair = [](i32 seat, i32 s) { return HoldsExactly(seat, s, 2) && RankOf(seat, s, 2) == kKing; };
    const auto longJack = [](i32 seat, i32 s) { return HoldsAtLeast(seat, s, 5) && RankOf(seat, s, 1) == kJack; };
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit) continue;
        if ((longJack(partner, s) && akPair(me, s)) || (longJack(me, s) && akPair(partner, s))) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool FindEightCardFitTenSecond()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 me = CurSeat, partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (RankOf(me, s, 1) < kKing || RankOf(partner, s, 1) < kKing) continue;
        if (!HoldsExactly(partner, s, 2) || RankOf(partner, s, 2) > kNine) continue;
        if (RankOf(me, s, 2) != kTen || RankOf(me, s, 5) != kSix || CombinedSuitLenOf(s) != 8) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindMarkedSuitOppsHoldRank(i32 rank)
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (IsCurSuitSideLong() && !RankAccountedFor(rank)) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

// Another suit than ChosenSuit marked long for the side in which the
// opponents hold the card of `rank`; 0 when none. CurSuit restored.
static i32 OtherMarkedSuitOppsHoldRank(i32 rank)
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == ChosenSuit) continue;
        CurSuit = s;
        if (IsCurSuitSideLong() && !RankAccountedFor(rank)) return s;
    }
    return 0;
}

static bool TwoMarkedSuitsWithRanksOut(i32 first, i32 second)
{
    if (!FindMarkedSuitOppsHoldRank(first)) return false;
    const i32 other = OtherMarkedSuitOppsHoldRank(second);
    if (other == 0) return false;
    const i32 s = ChosenSuit;
    bool aceOut = false;
    {
        CursorScope keep(CurSuit);
        CurSuit = s;
        aceOut = !RankAccountedFor(kAce);
    }
    const i32 held = HandSuitLen(s);
    if (aceOut && CombinedSuitLenOf(s) >= 9 && CombinedSuitLenOf(s) > CombinedSuitLenOf(other) && (held < 4 || held >= 6))
        PlanSuits[0] = s;
    else ChosenSuit = other;
    return true;
}

bool FindTwoMarkedSuitsHonourOut()
{
    CursorScope keep(CurSuit);
    const i32 chosen = ChosenSuit;
    if (TwoMarkedSuitsWithRanksOut(kKing, kQueen) || TwoMarkedSuitsWithRanksOut(kQueen, kKing)) return true;
    ChosenSuit = chosen;
    return false;
}

bool FindPartnerAceSuitKingOut()
{
    if (!IsSeat(CurSeat) || OppFirstBidByRHO()) return false;
    CursorScope keep(CurSuit);
    const i32 partner = PartnerOf(CurSeat);
    const i32 lhoSuit = OppFirstBidByLHO() ? OppFirstBidSuit() : 0;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (RankAccountedFor(kKing) || IsCurSuitSideLong() || RankOf(partner, s, 1) != kAce) continue;
        if (!HoldsAtLeast(CurSeat, s, 3) || RankOf(CurSeat, s, 2) < kTen || s == lhoSuit) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindRunningSuitDummyVoid()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 d = DummySeat();
    bool found = false;
    for (i32 s = 1; s <= 4; ++s) {
        if (!HoldsAtLeast(CurSeat, s, 1) || HoldsAtLeast(d, s, 1)) continue;
        CurSuit = s;
        i32 len = 0;
        while (len < 13 && RankOf(CurSeat, s, len + 1) != 0) ++len;
        const i32 seen = PlayedCountOf(s) + len;
        if (seen == 13 || (seen == 12 && (!PartnerShowedOut(s) || HasMasterCard()))) {
            ChosenSuit = s;
            found = true;
        }
    }
    return found;
}

bool HoldsNoAce()
{
    for (i32 s = 1; s <= 4; ++s)
        if (RankOf(CurSeat, s, 1) == kAce) return false;
    return true;
}

} // namespace kestrix
