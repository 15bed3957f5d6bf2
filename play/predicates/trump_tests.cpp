#include "play/predicates/trump_tests.h"

#include <algorithm>

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/counting.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

i32 Trump(i32 seat, i32 k) { return RankOf(seat, DealState.TrumpSuit, k); }
i32 OppsTopTrump()
{
    if (!IsSeat(CurSeat)) return 0;
    const i32 a = Trump(LhoOf(CurSeat), 1), b = Trump(RhoOf(CurSeat), 1);
    return a > b ? a : b;
}

} // namespace

bool EitherIsTrump(i32 suitA, i32 suitB)
{
    const i32 t = DealState.TrumpSuit;
    return IsSuit(t) && (suitA == t || suitB == t);
}

bool HoldsTrumpsAndOneSuit()
{
    if (TrumpsAllAccounted()) return false;
    i32 a = 0, b = 0;
    return FindTwoSuitsHeld(a, b) && EitherIsTrump(a, b);
}

bool SideHoldsThreeTrumpHonours()
{
    i32 n = 0;
    for (i32 seat : {CurSeat, CurPartner()})
        for (i32 k = 1; k <= 4; ++k)
            if (Trump(seat, k) >= kJack) ++n;
    return n >= 3;
}

bool SideHasMoreTrumps()
{
    CursorScope keep(CurSuit);
    CurSuit = DealState.TrumpSuit;
    const i32 l = SideSuitLen();
    if (l >= 9 && SideHoldsThreeTrumpHonours() && !EarlyVoidInSideHands()) NineFitTopTrumpsF = true;
    return l > 13 - l - PlayedCount(true);
}

bool SideHoldsMostTrumps()
{
    const i32 s = SideSuitLen();
    return s >= 13 - s - PlayedCount(true);
}

bool TrumpsCanBeDrawn()
{
    CursorScope keep(CurSuit);
    CurSuit = DealState.TrumpSuit;
    if (!IsSuit(CurSuit) || !SideHoldsMostTrumps()) return false;
    if (OppsHoldTrumpCount(1)) return true;
    if (OppsHoldTrumpCount(2)) {
        if (HasMasterCard() && (HasTwoTopWinners() || PartnerTopIsWinner(false))) return true;
        return PartnerTopIsWinner(false) && PartnerTopTwoAreWinners();
    }
    if (OppsHoldTrumpCount(3)) {
        if (HasMasterCard() && HasTwoTopWinners() && PartnerTopIsWinner(false)) return true;
        if (HasThreeTopWinners()) return true;
        return PartnerTopIsWinner(false) && PartnerTopTwoAreWinners() && Trump(CurPartner(), 3) == Trump(CurPartner(), 2) - 1 &&
               Trump(CurPartner(), 3) != 0;
    }
    return false;
}

bool OppsHoldTopTrump()
{
    if (!SuitContract) return true;
    const i32 ours = std::max(Trump(CurSeat, 1), Trump(CurPartner(), 1));
    return OppsTopTrump() >= ours;
}

// Without a trump suit nothing is above partner's trumps.
bool OppTrumpAbovePartner()
{
    if (!SuitContract || !IsSeat(CurSeat)) return false;
    const i32 p = Trump(CurPartner(), 1);
    return Trump(LhoOf(CurSeat), 1) >= p || Trump(RhoOf(CurSeat), 1) >= p;
}

bool HasTopTwoTrumpsInOneHand()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 opps = OppsTopTrump();
    return Trump(CurPartner(), 2) > opps || Trump(CurSeat, 2) > opps;
}

bool CanDrawTrumpsForLongSuit()
{
    ChosenSuit = DealState.TrumpSuit;
    bool found = false;
    if (SideTrumpLen < 8) return false;
    if (!SideHoldsAKQ(true, found) && !SolidTrumps) return false;
    if (LongestSideLongSuit(true) < 1) return false;
    SolidTrumps = true;
    return true;
}

bool TrumpTopFiveAccountedGap()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSuit(t)) return false;
    CursorScope keep(CurSuit);
    CurSuit = t;
    i32 count = 0;
    for (i32 k = 1; k <= 5; ++k) {
        if (Trump(CurSeat, k) >= kTen) ++count;
        if (Trump(CurPartner(), k) >= kTen) ++count;
    }
    for (i32 r : {kAce, kKing, kQueen, kJack, kTen})
        if (IsRankPlayed(r)) ++count;
    const bool gap = (Trump(CurSeat, 2) != 0 && Trump(CurSeat, 2) == Trump(CurSeat, 1) - 2) ||
                     (Trump(CurPartner(), 2) != 0 && Trump(CurPartner(), 2) == Trump(CurPartner(), 1) - 2);
    return count == 5 && gap && BidHand[t][4].Rank != 0 && BidHand[t][5].Rank == 0 && SideTrumpLen < 10;
}

bool LoneLowTrumpRuffSuit()
{
    const i32 t = DealState.TrumpSuit;
    if (!HoldsExactly(CurSeat, t, 1) || Trump(CurSeat, 1) >= kTen) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (HoldsAtLeast(CurPartner(), s, 2) && PlayedCountOf(s) < 9 && !IsCurSuitSideLong() && !HasTwoTopWinners() &&
            !HoldsAtLeast(CurSeat, s, 1) && !OppOutOfCurSuit())
            return true;
    }
    return false;
}

bool DrawLastTrumpsForLongSuit()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSuit(t)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t) continue;
        CurSuit = s;
        if (HoldsAtLeast(CurPartner(), s, 3) || !SideHasMasterCard() || !IsCurSuitSideLong() || !PartnerShorterInSuit())
            continue;
        CurSuit = t;
        const i32 seen = PlayedCount(true) + SideSuitLen();
        if (HasMasterCard() && (seen == 12 || (seen == 11 && HasTwoTopWinners()))) {
            ChosenSuit = t;
            return true;
        }
    }
    return false;
}

bool PartnerWinsWithRuff()
{
    const i32 t = DealState.TrumpSuit;
    return TrickPos == 4 && WinningCard.Seat == CurPartner() && IsSuit(t) && WinningCard.Suit == t &&
           CurrentTrick[1].Suit != t;
}

bool RuffOrDrawTrumps()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSeat(CurSeat)) return false;
    const bool claim = TrumpsAllAccounted();
    CursorScope keep(CurSuit);
    TCallRec opp = kEmptyCall, side = kEmptyCall;
    OppFirstBid(opp);
    SideFirstBid(side);
    const i32 p = CurPartner();
    i32 ruff = 0;
    bool shortFit = false;
    if (HoldsAtLeast(CurSeat, t, 1))
        for (i32 s = 1; s <= 4 && ruff == 0; ++s) {
            CurSuit = s;
            if (!HoldsAtLeast(CurSeat, s, 1) && HoldsAtLeast(p, s, 1) && (claim || !OppOutOfCurSuit())) {
                ruff = s;
                ChosenSuit = s;
                shortFit = ChosenSuitShortFit();
            }
        }
    if (ruff != 0) {
        CurSuit = ruff;
        const bool partnerWins = (HoldsExactly(p, ruff, 1) && PartnerTopIsWinner(false)) ||
                                 (!HoldsAtLeast(p, ruff, 3) && PartnerTopTwoAreWinners());
        if (partnerWins) {
            CurSuit = keep.Saved<0>();
            const bool keepPlan = CardsPlayedByCurSeat() >= 5 && ContractLevel() == 6 && SuitMemo == t &&
                                  IsSuit(PlanSuits[0]) && PlanSuits[0] != t;
            if (!claim && SideTrumpLen >= 9 && !SolidTrumps && !keepPlan) {
                PlanHoldF = true;
                RuffPlanF = true;
                PlanSuits[0] = t;
                PlanActiveF = true;
            }
            return false;
        }
    }
    CurSuit = keep.Saved<0>();
    const i32 dl = DummyTrumpLen(), bl = BidSeatTrumpLen();
    if (ruff != 0 && FindPartnerEntry(false) && ChosenSuit != t && HoldsAtLeast(CurSeat, ChosenSuit, 1)) return true;
    if (LevelOf(side) >= 3 && side.Strain != 't' && ruff != 0 && FindLeadToPartnerWinner() &&
        HoldsAtLeast(CurSeat, ChosenSuit, 1))
        return true;
    if (opp.Level != '2' && opp.Strain != 't' && !shortFit && ruff != 0 && dl > 0 && bl > 0) {
        const bool lower = IsDeclarer() ? Trump(CurSeat, bl) < Trump(p, dl) : Trump(CurSeat, dl) < Trump(p, bl);
        if (lower) {
            ChosenSuit = t;
            DrawTrumpsChosenF = true;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
