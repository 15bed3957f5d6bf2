#include "play/predicates/extra_lead_tests.h"

#include "core/cursor_scope.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/trick_state.h"

namespace kestrix {

namespace {

bool SixLevelOrHigher() { return ContractLevelChar() >= '6'; }

// The rank has been played, or it is partner's top card of CurSuit.
bool GoneOrPartnerTop(i32 rank) { return IsRankPlayed(rank) || CurPartnerRankInCurSuit(1) == rank; }

} // namespace

bool FindLongSuitToKnockOutAce()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (DealtCountOf(s) < 5 || !PartnerHoldsAtLeast(s, 3) || CombinedSuitLen() < 8 || !NothingPlayedInSuit(s))
            continue;
        if (OwnRank(s, 1) >= kQueen && PartnerTop(s, 1) >= kQueen) continue;
        if (!OwnHoldsAtLeast(s, 2) || RankAccountedFor(kAce)) continue;
        if (!RankAccountedFor(kKing) && !RankAccountedFor(kQueen)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindBlockedFiveCardSuit()
{
    if (!IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == CurSuit || !HoldsExactly(CurSeat, s, 5) || OwnRank(s, 1) != kAce) continue;
        if (OwnRank(s, 2) != kQueen && OwnRank(s, 2) != kKing) continue;
        if (!HoldsExactly(CurPartner(), s, 2) || (PartnerTop(s, 1) != kQueen && PartnerTop(s, 1) != kKing) ||
            PartnerTop(s, 2) != kTen)
            continue;
        if (!NothingPlayedInSuit(s) || FindSuitToCash(s) != 0) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindAceSuitWithKQAccounted()
{
    if (!IsSeat(CurSeat)) return false;
    const bool slam = SixLevelOrHigher();
    if (slam && ChosenSuit == OpeningLd.Suit) return false;
    CursorScope keep(CurSuit);
    bool found = false;
    for (i32 s = 1; s <= 4; ++s) {
        if (slam && s == OpeningLd.Suit) continue;
        CurSuit = s;
        if (OwnRank(s, 1) != kAce && PartnerTop(s, 1) != kAce) continue;
        if (!RankAccountedFor(kKing) || PlayedRankOf(s, 2) >= kQueen || !RankAccountedFor(kQueen)) continue;
        if (OwnHoldsAtLeast(s, 3) || PartnerHoldsAtLeast(s, 4)) continue;
        // Every qualifying suit overwrites the last: the last one decides.
        ChosenSuit = s;
        LeadPlan.DeclSeat = CurSeat;
        LeadPlan.DeclSuit = s;
        found = true;
    }
    return found;
}

bool FindOwnWinningTopSuit(bool skipChosen)
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    bool result = false;
    bool stop = false;
    // Ends the search on the suit under test.
    auto StopWithChosenSuit = [&]() {
        result = true;
        ChosenSuit = CurSuit;
        stop = true;
    };
    for (i32 s = 1; s <= 4 && !stop; ++s) {
        if (skipChosen && s == ChosenSuit) continue;
        CurSuit = s;
        const i32 top = OwnRank(s, 1);
        const bool aceGone = GoneOrPartnerTop(kAce), kingGone = GoneOrPartnerTop(kKing);
        const bool queenGone = GoneOrPartnerTop(kQueen), jackGone = GoneOrPartnerTop(kJack);
        if ((top == kKing && aceGone) || (top == kQueen && kingGone && aceGone) ||
            (top == kJack && kingGone && aceGone && queenGone) ||
            (top == kTen && kingGone && aceGone && queenGone && jackGone))
            StopWithChosenSuit();
    }
    return result;
}

bool FewTopHonoursInChosen()
{
    if (!IsSeat(CurSeat) || !IsSuit(ChosenSuit)) return false;
    const i32 s = ChosenSuit;
    // Each honour is counted once, wherever it stands.
    bool seen[14] = {};
    i32 count = 0;
    auto note = [&](i32 rank) {
        if (rank >= kQueen && !seen[rank]) {
            seen[rank] = true;
            ++count;
        }
    };
    for (i32 k = 1; k <= 3; ++k) {
        note(OwnRank(s, k));
        note(PartnerTop(s, k));
        note(PlayedRankOf(s, k));
    }
    return count < 3;
}

bool FindSuitToReachPartnerLongSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    i32 count = 0;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (IsCurSuitSideLong() && !OwnHoldsAtLeast(s, 1) && PartnerHoldsAtLeast(s, 1)) ++count;
    }
    if (count != 1) return false;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!IsCurSuitSideLong() || !OwnHoldsAtLeast(s, 1) || !PartnerHoldsAtLeast(s, 1)) continue;
        const i32 lowest = OwnRank(s, BidSeatCurSuitLen());
        if (lowest != 0 && lowest < PartnerTop(s, 1)) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool KQDoubletonOverPartnerJack(i32 suit)
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 s = CurSuit;
    if (!IsRankPlayed(kAce) || !HoldsExactly(CurSeat, s, 2) || OwnRank(s, 2) != kQueen) return false;
    if (!IsCurSuitSideLong() && !IsSolidMidFitSuit()) return false;
    if (PartnerTop(s, 1) != kJack || !PartnerLongerInSuit() || PartnerTop(suit, 2) < kJack) return false;
    LeadPlan.DeclSuit = s;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

i32 LowestOfPlayedTopRun()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return 0;
    const i32 s = CurSuit;
    const bool ready = IsRankPlayed(kAce) || (OwnRank(s, 1) == kAce && PlayedRankOf(s, 1) == kKing);
    if (!ready) return 0;
    i32 k = 1;
    while (k < 13 && PlayedRankOf(s, k + 1) != 0 && PlayedRankOf(s, k + 1) == PlayedRankOf(s, k) - 1) ++k;
    return PlayedRankOf(s, k);
}

bool MasterAfterPlayedRunInChosen()
{
    if (!IsSeat(CurSeat) || !IsSuit(ChosenSuit)) return false;
    CursorScope keep(CurSuit);
    CurSuit = ChosenSuit;
    const i32 top = OwnRank(CurSuit, 1);
    if (top == 0 || LowestOfPlayedTopRun() != top + 1 || !HasMasterCard()) return false;
    if (PlayedPlusSideLen() >= 12) return false;
    return !ChooseCashingSuit(false);
}

bool FiveCdSuitFinesse()
{
    if (!IsSeat(CurSeat) || !IsSuit(FiveCdSuit)) return false;
    CursorScope keep(CurSuit);
    CurSuit = FiveCdSuit;
    if (!FindFinesseTowardPartner(false) && !SplitJackTenFinesse()) return false;
    // The finesse test may leave CurSuit on the suit it took.
    ChosenSuit = CurSuit;
    return true;
}

bool PartnerFiveCdSuitFinesse()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSeat);
    CurSeat = PartnerOf(CurSeat);
    return FiveCdSuitFinesse();
}

} // namespace kestrix
