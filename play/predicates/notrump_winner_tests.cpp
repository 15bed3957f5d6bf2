#include "play/predicates/notrump_winner_tests.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/two_suiter.h"

namespace kestrix {

// ---- Danger ----

bool OppsReachSetWithSuit()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 out = 13 - PlayedCountOf(CurSuit);
    return out + SideTricksWon(false) >= 7 - ContractLevel();
}

bool BothOppsShowedOut()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    return ShowedOutOf(LhoOf(CurSeat), CurSuit) && ShowedOutOf(RhoOf(CurSeat), CurSuit);
}

bool OppsCanRunSuitWeLack()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (HoldsAtLeast(CurSeat, s, 1) || HoldsAtLeast(p, s, 1) || PlayedAtLeast(s, 13)) continue;
        if (!BothOppsShowedOut() && OppsReachSetWithSuit()) return true;
    }
    return false;
}

bool OppsHoldAtLeastPartnerLen(bool useChosen)
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    if (useChosen) CurSuit = ChosenSuit;
    if (!IsSuit(CurSuit)) return false;
    return 13 - (PlayedCountOf(CurSuit) + SideSuitLenOf(CurSuit)) >= PartnerSuitLen(false);
}

// ---- Cashing and running ----

bool DummyLongSuitOneMasterOut()
{
    if (!IsSeat(CurSeat) || !IsSuit(DummyShape.LongSuit)) return false;
    CursorScope keep(CurSuit);
    const i32 s = DummyShape.LongSuit;
    CurSuit = s;
    if (!OwnHoldsAtLeast(s, 3) || PlayedCountOf(s) + SideSuitLenOf(s) != 12 || SideHasMasterCard()) return false;
    if (CountSideMasterSuits(false) < 3 || !HasEntrySuitOutside(false)) return false;
    PlanSuits[0] = s;
    return true;
}

bool FindVoidLongSuitToPartner()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 chosen = ChosenSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit || OwnHoldsAtLeast(s, 1) || PartnerVoidIn(s)) continue;
        CurSuit = s;
        if (!IsCurSuitSideLong() || !PartnerTopIsWinner(false)) continue;
        // The way to partner must lie in another suit than the long one.
        ChosenSuit = s;
        if (FindPartnerEntry(true)) {
            PlanSuits[0] = s;
            return true;
        }
        ChosenSuit = chosen;
    }
    return false;
}

bool SideOwnsTopThreeInSingletonSuit()
{
    const i32 s = FirstSingletonSuit();
    if (!IsSuit(s) || !IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    i32 count = 0;
    for (i32 k = 1; k <= 3; ++k) {
        count += RankOf(CurSeat, s, k) >= kQueen;
        count += RankOf(p, s, k) >= kQueen;
        const TCardRec& c = PlayedCards[s][k];
        count += c.Rank >= kQueen && (c.Seat == CurSeat || c.Seat == p);
    }
    return count == 3;
}

// ---- Blocked suits and unblocking ----

bool HonoursSplitInCurSuit()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 p = PartnerOf(CurSeat);
    i32 own = 0, theirs = 0, played = 0;
    for (i32 k = 1; k <= 13; ++k) {
        own += RankOf(CurSeat, CurSuit, k) >= kJack;
        theirs += RankOf(p, CurSuit, k) >= kJack;
        played += PlayedRankOf(CurSuit, k) >= kJack;
    }
    if (played > 1) return false;
    return (own >= 2 && theirs == 0) || (theirs >= 2 && own == 0) || (own == 1 && theirs == 1);
}

i32 AceRunBottomRank()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return 0;
    i32 r = 0;
    const i32 top = OwnRank(CurSuit, 1);
    if (top == kAce && OwnRank(CurSuit, 2) == 0) {
        r = kAce;
    } else if (top == kAce && OwnRank(CurSuit, 2) == kKing) {
        i32 k = 2;
        while (OwnRank(CurSuit, k + 1) != 0 && OwnRank(CurSuit, k + 1) == OwnRank(CurSuit, k) - 1) ++k;
        r = OwnRank(CurSuit, k);
    } else if (top == kKing && PartnerRankOf(CurSuit, 1) == kAce && PartnerRankOf(CurSuit, 2) == 0) {
        r = kKing;
    }
    if (r != 0) ChosenSuit = CurSuit;
    return r;
}

i32 PlayedRunBelowRank(i32 rank)
{
    if (!IsSuit(CurSuit)) return 0;
    const i32 high = PlayedRankOf(CurSuit, 1);
    if (high == 0 || high != rank - 1) return 0;
    i32 k = 1;
    while (PlayedRankOf(CurSuit, k + 1) != 0 && PlayedRankOf(CurSuit, k + 1) == PlayedRankOf(CurSuit, k) - 1) ++k;
    return PlayedRankOf(CurSuit, k);
}

bool FindSuitRunMeetsPartner()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 chosen = ChosenSuit;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        const i32 r = AceRunBottomRank();
        if (r == 0) continue;
        const i32 ptop = PartnerRankOf(s, 1);
        const bool touching = ptop != 0 && (ptop == r - 1 || ptop == r + 1) && PartnerShorterInSuit();
        const bool joined = PlayedRankOf(s, 1) == r - 1 && PlayedRunBelowRank(r) - 1 == ptop && PartnerHoldsAtLeast(s, 2);
        if (touching || joined) {
            ChosenSuit = s;
            return true;
        }
    }
    // Nothing found: the run reads above leave ChosenSuit as it was.
    ChosenSuit = chosen;
    return false;
}

bool SideTopsTouchBelowAce()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 own = OwnRank(CurSuit, 1), ptop = PartnerRankOf(CurSuit, 1);
    i32 v = 0;
    if (RankPlayedIn(CurSuit, kAce) && (own == kKing || ptop == kKing)) {
        v = kAce;
    } else if (PlayedRankOf(CurSuit, 1) == kAce && PlayedRankOf(CurSuit, 2) == kKing) {
        i32 k = 2;
        while (PlayedRankOf(CurSuit, k + 1) != 0 && PlayedRankOf(CurSuit, k + 1) == PlayedRankOf(CurSuit, k) - 1) ++k;
        v = PlayedRankOf(CurSuit, k);
    }
    if (ptop == 0) return false;
    if (ptop + 2 == v) return true;
    if (own == kAce || ptop == kAce || v != 0 || ptop < kQueen) return false;
    return RanksTouch(ptop, own);
}

} // namespace kestrix
