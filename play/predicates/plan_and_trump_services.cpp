// The declaring side's plan suits and the trump counts of the lead rules
// for suit contracts.
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_contract_lead_services.h"
#include "play/predicates/suit_scan.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

bool PlanDoubletonLedLast()
{
    const i32 s = LeadPlan.DeclSuit;
    if (!IsSeat(CurSeat) || !IsSuit(s) || PlanSuits[0] != s || !HoldsExactly(CurSeat, s, 2) || LeadCard.Suit != s)
        return false;
    ChosenSuit = s;
    LeadPlan.DeclSuit = s;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

bool PlanPartnerVoidSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 skip = ChosenSuit;
    const bool found = ChooseFirstSuit(
        [skip](i32 s) {
            return s != skip && !PartnerHoldsAtLeast(s, 1) && OwnHoldsAtLeast(s, 2) && !HasMasterCard() &&
                   PlayedPlusSideLen() >= 12;
        },
        ScanSuits::SideOnly);
    if (!found) return false;
    PlanSuits[0] = ChosenSuit;
    SetDeclarerLeadPlan(CurSeat, ChosenSuit, true);
    return true;
}

bool PlanSuitOneCardOut()
{
    const i32 p = PlanSuits[0];
    if (!IsSeat(CurSeat) || !IsSuit(p) || TrumpSuitIs(p) || PartnerHoldsAtLeast(p, 1) ||
        PlayedCountOf(p) + SideSuitLenOf(p) != 12)
        return false;
    const bool shortSuit = AnySuitPasses(
        [](i32 s) {
            return !PlayedAtLeast(s, 8) && !OwnHoldsAtLeast(s, 2) && HoldsExactly(CurPartner(), s, 1) &&
                   !SideHasMasterCard();
        },
        ScanSuits::SideOnly);
    if (!shortSuit) return false;
    ChosenSuit = p;
    return true;
}

bool SingleSideSuitRunsPlan()
{
    // The plan it records is a trump plan: there is none in notrump.
    if (!IsSeat(CurSeat) || !SuitContract) return false;
    CursorScope keep(CurSeat, CurSuit);
    const i32 leader = CurSeat;
    for (const i32 seat : {leader, PartnerOf(leader)}) {
        CurSeat = seat;
        i32 only = 0, count = 0;
        for (i32 s = 1; s <= 4; ++s)
            if (!TrumpSuitIs(s) && OwnHoldsAtLeast(s, 1)) {
                only = s;
                ++count;
            }
        if (count != 1) continue;
        CurSuit = only;
        if (!IsCurSuitSideLong() || !SideHasMasterCard() || PlayedPlusSideLen() < 11) continue;
        if (HasTwoTopWinners() || PartnerTopTwoAreWinners() || (HasMasterCard() && PartnerTopIsWinner(false))) {
            PlanSuits[0] = DealState.TrumpSuit;
            return true;
        }
    }
    return false;
}

bool OppsHoldTrumpsLeft() { return DummyTrumpLen() + PlayedCount(true) + BidSeatTrumpLen() != 13; }

i32 OppsTrumpHonoursLeft()
{
    const i32 t = DealState.TrumpSuit;
    if (!SuitContract || !IsSuit(t) || !IsSeat(CurSeat)) return 0;
    i32 ours = 0;
    for (i32 k = 1; k <= 5; ++k)
        ours += (OwnRank(t, k) >= kTen) + (CurPartnerRank(t, k) >= kTen) + (PlayedRankOf(t, k) >= kTen);
    return 5 - ours;
}

bool TwoTopTrumpsJackPlus()
{
    const i32 t = DealState.TrumpSuit;
    if (!SuitContract || !IsSuit(t) || !IsSeat(CurSeat)) return false;
    i32 n = 0;
    for (i32 k = 1; k <= 4; ++k) n += (OwnRank(t, k) >= kJack) + (CurPartnerRank(t, k) >= kJack);
    return n == 2;
}

bool PartnerLongerAceKingTrumps(i32 suit)
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSeat(CurSeat) || !IsSuit(suit) || !SuitContract || !IsSuit(t)) return false;
    const i32 counted = IsDeclarer() ? HeldLenRef(suit) : CountedLenRef(suit);
    if (HeldCount(CurPartner(), suit) < counted + 2) return false;
    const i32 own = OwnRank(t, 1), theirs = CurPartnerRank(t, 1);
    return own >= kKing && theirs >= kKing && own > theirs;
}

bool PartnerSideSuitEstablishable()
{
    if (!IsSeat(CurSeat) || !SuitContract) return false;
    CursorScope keep(CurSeat, CurSuit);
    const i32 leader = CurSeat;
    CurSeat = PartnerOf(leader);
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || (!TrumpSuitIs(a) && !TrumpSuitIs(b))) return false;
    const i32 other = TrumpSuitIs(a) ? b : a;
    if (!HoldsAtLeast(leader, other, 1)) return false;
    CurSuit = other;
    if (!CanEstablishSuit()) return false;
    ChosenSuit = other;
    return true;
}

bool SideTrumpsLessHandUnderThree()
{
    const i32 t = DealState.TrumpSuit;
    return IsSuit(t) && SideTrumpLen - HandSuitLen(t) < 3;
}

} // namespace kestrix
