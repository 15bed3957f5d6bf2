// The card led once a lead rule has settled the suit: low to keep the
// communications, the top card to unblock or to cash, through partner's
// honours toward a finesse, and now and then another suit; several rules
// also record the side's plan.
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/finesse.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/top_sequences.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/lead_in_suit.h"

namespace kestrix {

namespace {

// The holdings of CurSeat and partner in the suit to lead, read once.
struct TLead {
    i32 S0 = 0, Partner = 0, L0 = 0;
    i32 C(i32 k) const { return RankOf(CurSeat, S0, k); }
    i32 P(i32 k) const { return RankOf(Partner, S0, k); }
    bool NothingPlayed() const { return PlayedRankOf(S0, 1) == 0; }
    i32 HighestPlayed() const { return PlayedRankOf(S0, 1); }
};

bool OneBelow(i32 a, i32 b) { return a != 0 && b != 0 && a + 1 == b; }

bool LowOrTop() { return ChooseLowOrTopCd() != 0; }
bool Top() { return ChooseTopCard(true) != 0; }

bool LowUnderATouchingSuit(const TLead& l)
{
    if (ContractLevel() >= 6 || SuitContract || PlayedCountOf(l.S0) < 4 || !PartnerTopIsWinner(false) || l.C(3) == 0 ||
        l.C(2) >= kTen || !NoOppOvercaller())
        return false;
    bool chose = false;
    {
        CursorScope keep(CurSuit);
        if (!FindSecondTouchSuit() || l.L0 >= CombinedSuitLen() || !PartnerMatchesLength()) return false;
    }
    CurSuit = l.S0;
    chose = LowOrTop();
    return chose;
}

bool AceFourthOppositeQueenJack(const TLead& l)
{
    if (l.C(1) != kAce || l.C(2) == kKing || l.P(1) == kKing || l.P(4) != 0 || l.HighestPlayed() == kKing || l.L0 != 7 ||
        l.P(2) != kJack || l.C(4) == 0)
        return false;
    return ChooseLowestCard(true) != 0;
}

// Returns 1 when it decided without the common exit, 2 when the common exit
// ends it, 0 when it does not apply.
i32 ToPartnersAceThroughAnEntry(const TLead& l, bool& done)
{
    if (l.P(1) != kAce || l.P(2) == kKing || l.C(1) == kKing || l.C(4) != 0 || l.HighestPlayed() == kKing || l.L0 != 7 ||
        l.C(2) != kJack || l.P(4) == 0 || !FindPartnerEntry(false) || !HoldsAtLeast(CurSeat, ChosenSuit, 1))
        return 0;
    CurSuit = ChosenSuit;
    if (ChooseLowestCard(true) == 0) return 2;
    LeadPlan.DeclSeat = l.Partner;
    LeadPlan.DeclSuit = l.S0;
    LeadPlan.DeclMark = true;
    done = true;
    return 1;
}

bool HonourTowardPartnersAce(const TLead& l)
{
    const bool honours = l.C(1) == kQueen || (l.C(1) >= kJack && l.P(2) >= kJack) || (l.C(3) >= kNine && l.P(3) >= kNine);
    return l.P(1) == kAce && RankStillOut(kKing) && l.C(2) != 0 && honours && PartnerMatchesLength() && Top();
}

bool UnderPartnersWinnerShort(const TLead& l)
{
    return PartnerTopIsWinner(false) && OneBelow(l.C(1), l.P(2)) && l.C(3) != 0 && l.P(3) == 0 && LowOrTop();
}

bool UnblockBesidePartnersWinner(const TLead& l)
{
    if (!PartnerTopIsWinner(false) || l.C(3) == 0) return false;
    const bool below = OneBelow(l.P(2), l.C(1)), above = OneBelow(l.C(1), l.P(2));
    if (!below && !above) return false;
    if (!Top()) return false;
    if (below && l.P(3) == 0) ChosenCardIdx = BidSeatCurSuitLen();
    return true;
}

bool TowardPartnersTwoWinners(const TLead& l)
{
    if (!PartnerTopIsWinner(false) || !PartnerTopTwoAreWinners() || HasMasterInAnySuit(false) || !OppFirstBidByLHO() ||
        !OneBelow(l.C(1), l.P(3)) || !Top())
        return false;
    FinesseSuit = l.S0;
    return true;
}

bool QueenFinesseFresh(const TLead& l)
{
    if (SuitContract || TrickMargin <= 1 || !l.NothingPlayed() || l.C(2) == 0 || l.C(1) < kTen || l.P(3) < kTen ||
        l.P(4) == 0 || !RankStillOut(kQueen) || FindSuitToCash(l.S0) != 0 || l.L0 != 7 || !LowOrTop())
        return false;
    FinesseSuit = l.S0;
    PlanSuits[0] = l.S0;
    return true;
}

bool QueenFinesseTopFirst(const TLead& l)
{
    if ((SuitContract && !TrumpsAllAccounted()) || l.C(2) == 0 || l.C(1) < kTen || l.P(3) < kTen || l.P(4) == 0 ||
        !RankStillOut(kQueen) || FindSuitToCash(l.S0) != 0 || !Top())
        return false;
    FinesseSuit = l.S0;
    PlanSuits[0] = l.S0;
    PlanLeadF = true;
    return true;
}

bool TouchingHonoursAcross(const TLead& l)
{
    const bool touch = (OneBelow(l.P(2), l.C(1)) && l.C(3) != 0) || (OneBelow(l.C(1), l.P(2)) && l.C(3) != 0) ||
                       (OneBelow(l.P(2), l.P(1)) && (OneBelow(l.P(3), l.C(1)) || OneBelow(l.C(1), l.P(3))));
    return touch && LowOrTop();
}

bool JackTowardKingWhenShort(const TLead& l)
{
    if (TrickMargin <= 1 || l.P(2) != kKing || l.C(1) != kJack || !RankStillOut(kQueen) || l.P(3) == 0 ||
        !OppsDefeatWith(1, false) || MakesContractWith(1) || OppFirstBidByLHO() || !Top())
        return false;
    FinesseSuit = l.S0;
    LdToPartnerF = true;
    return true;
}

bool JackTowardKingWithAMasterSuit(const TLead& l)
{
    if (l.P(2) != kKing || l.C(1) != kJack || !RankStillOut(kQueen) || l.C(3) == 0) return false;
    bool found = false;
    {
        CursorScope keep(CurSuit);
        found = FindPartnerMasterSuit();
    }
    return found && LowOrTop();
}

bool LongSuitOppositeDoubletonWinner(const TLead& l)
{
    return PartnerTopIsWinner(false) && l.C(1) >= kKing && HoldsExactly(l.Partner, l.S0, 2) && l.C(5) != 0 &&
           RankStillOut(kQueen) && LowOrTop();
}

bool PartnerWinsOverAVoidRho(const TLead&) { return PartnerTopIsWinner(false) && RhoOutOfSuit() && LowOrTop(); }

bool KingJackLongSuitPlan(const TLead& l)
{
    if (TrickMargin <= 0 || DealtRankOf(l.S0, 1) < kKing || DealtRankOf(l.S0, 2) != kJack || l.P(1) < kKing ||
        !l.NothingPlayed() || LongestSuit() != l.S0 || !PartnerShorterInSuit() || !FindLongSuitSideAKNoQ() ||
        !ChooseLowestCd())
        return false;
    PlanSuits[0] = l.S0;
    PlanActiveF = true;
    return true;
}

bool SlamCashTheOtherLongSuit(const TLead& l, bool& done)
{
    if (SuitContract || TrickMargin <= 0 || ContractLevel() != 6 || !IsCurSuitSideLong() || !RankStillOut(kKing) ||
        !RankStillOut(kTen) || !FindLongSideAKQSuit() || ChosenSuit == l.S0 || RankAccountedForInChosen(kJack) ||
        DealtRankOf(ChosenSuit, 1) >= kQueen || DealtRankOf(ChosenSuit, 3) == 0 || OppsDefeatWith(1, false))
        return false;
    ChooseTopCd(done);
    LeadPlan.DeclSuit = l.S0;
    LeadPlan.DeclSeat = CurSeat;
    FinesseSuit = l.S0;
    PlanSuits[0] = l.S0;
    PlanActiveF = true;
    return true;
}

// The opponents' points: forty less the side's.
bool OppsHoldFourteenAtMost() { return 40 - SideHCPOfCurSeat() <= 14; }

bool QueenTowardAceNine(const TLead& l)
{
    if (SuitContract || !l.NothingPlayed() || l.C(1) != kQueen || l.P(1) != kAce || l.P(2) != kNine ||
        !OppFirstBidByLHO() || !OppsHoldFourteenAtMost() || !RankStillOut(kKing) || !RankStillOut(kTen) || !RankStillOut(kJack) ||
        l.L0 != 7 || !NoOppOvercaller() || !LowOrTop())
        return false;
    FinesseSuit = l.S0;
    PlanSuits[0] = l.S0;
    PlanActiveF = true;
    return true;
}

bool SlamNineTowardAceTen(const TLead& l)
{
    if (ContractLevel() != 6 || !SuitContract || !l.NothingPlayed() || l.C(1) != kNine || l.C(3) != 0 ||
        l.P(1) != kAce || l.P(3) != kTen || !RankStillOut(kKing) || !RankStillOut(kQueen) || l.L0 != 7 || !NoOppOvercaller() ||
        !LowOrTop())
        return false;
    PlanRecFlag = true;
    return true;
}

bool LowTowardAceQueen(const TLead& l)
{
    if (SuitContract || TrickMargin != 0 || !l.NothingPlayed() || l.C(1) >= kQueen || l.P(1) != kAce ||
        l.P(2) != kQueen || !OppsHoldFourteenAtMost() || !RankStillOut(kKing) || !RankStillOut(kJack) || l.L0 != 7 ||
        !NoOppOvercaller() || !LowOrTop())
        return false;
    FinesseSuit = l.S0;
    return true;
}

bool CashAMasterPartnerIsVoidIn(bool& done)
{
    if (SuitContract || !FindSideSuitPartnerVoid() || !HasMasterIn(ChosenSuit) || FindSuitToCash(ChosenSuit) != 0)
        return false;
    ChooseTopCd(done);
    return true;
}

bool SlamBackToPartnersEntry(const TLead& l)
{
    return !SuitContract && TrickMargin > 0 && ContractLevel() == 6 && CardsPlayedByCurSeat() == 2 && WinnerMemo.Suit > 0 &&
           WinnerMemo.Suit != l.S0 && WinnerMemo.Seat == CurSeat && !WinnerMemo.Flag && PartnerSideSuitEntry() &&
           ChooseLowestCd();
}

bool SlamFinesseTowardPartnersKing(const TLead& l)
{
    if (SuitContract || TrickMargin <= 0 || ContractLevel() != 6 || DummySeat() == l.Partner ||
        CardsPlayedByCurSeat() != 1 || !FindLongestSuitSideAKNoQ())
        return false;
    const i32 x = ChosenSuit;
    if (x == l.S0 || x == LeadCard.Suit || RankOf(CurSeat, x, 1) >= kNine || RankOf(l.Partner, x, 2) != kKing ||
        RankOf(l.Partner, x, 3) < kNine || RankOf(l.Partner, x, 4) != 0 || RankAccountedForInChosen(kQueen) ||
        !ChooseLowestCd())
        return false;
    FinesseSuit = x;
    PlanLeadF = true;
    return true;
}

bool SlamTouchingPartnersWinner(const TLead& l)
{
    if (SuitContract || TrickMargin < 1 || ContractLevel() != 6 || OppsDefeatWith(1, false) || CardsPlayedByCurSeat() <= 5 ||
        !FindLongestSuitSideAKNoQ() || ChosenSuit == l.S0 || ChosenSuit == LeadCard.Suit || !PartnerTopIsWinner(false) ||
        !RankStillOut(kQueen) || l.C(1) == 0 || !AreRanksEquivalent(l.C(1) - 1, l.P(1)))
        return false;
    return LowOrTop();
}

} // namespace

void LeadCdInSuitRules(bool& done)
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return;
    TLead l;
    l.S0 = CurSuit;
    l.Partner = PartnerOf(CurSeat);
    l.L0 = CombinedSuitLen();

    bool decided = LowUnderATouchingSuit(l);
    CurSuit = l.S0;
    if (!decided) decided = AceFourthOppositeQueenJack(l);
    if (!decided) {
        const i32 r = ToPartnersAceThroughAnEntry(l, done);
        if (r == 1) return;
        decided = r == 2;
    }
    // A rule records its plan only when its card is chosen; a rule whose
    // picker finds no card leaves the next rule to try.
    if (!decided) decided = HonourTowardPartnersAce(l) || UnderPartnersWinnerShort(l) ||
                            UnblockBesidePartnersWinner(l) || TowardPartnersTwoWinners(l) || QueenFinesseFresh(l) ||
                            QueenFinesseTopFirst(l) || TouchingHonoursAcross(l) || JackTowardKingWhenShort(l) ||
                            JackTowardKingWithAMasterSuit(l) || LongSuitOppositeDoubletonWinner(l) ||
                            PartnerWinsOverAVoidRho(l) || KingJackLongSuitPlan(l) || SlamCashTheOtherLongSuit(l, done) ||
                            QueenTowardAceNine(l) || SlamNineTowardAceTen(l) || LowTowardAceQueen(l) ||
                            CashAMasterPartnerIsVoidIn(done) || SlamBackToPartnersEntry(l) ||
                            SlamFinesseTowardPartnersKing(l) || SlamTouchingPartnersWinner(l);
    if (!decided) {
        CurSuit = l.S0;
        if (!HoldsAtLeast(CurSeat, l.S0, 1)) return;
        ChooseTopCard(true);
    }
    RecordSharedSuit();
    done = true;
}

void CurSuitLeadRules(bool& Done)
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit) || !HoldsAtLeast(CurSeat, CurSuit, 1) || PartnerShowedOut(CurSuit)) return;
    LeadCdInSuitRules(Done);
}

} // namespace kestrix
