// The declaring side's second notrump lead cascade. It first keeps a plan
// suit whose master wants cashing, then works on the suit of the winner
// memo (the card that was winning when a computer seat last followed):
// cash its master, reach partner's winners there or finesse toward partner;
// then it asks the extra rules and revises their choice toward a five-card
// suit, a finesse or a recorded plan. The lead-plan, planned-suit and
// closing blocks follow.
#include "core/auction_position.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/notrump/entries.h"
#include "play/notrump/find_partner_kj_finesse_suit.h"
#include "play/notrump/further_nt_lead_frame.h"
#include "play/notrump/partner_top_next_below_master.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/nt_declarer_lead_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_pair_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/two_suiter.h"
#include "play/predicates/winner_memo.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using F = TFurtherNTLeadFrame;

bool AtThreeLevel() { return ContractLevelChar() == '3'; }
// The opponents hold exactly one card of CurSuit.
bool OneCardOut() { return PlayedPlusSideLen() == 12; }
bool PartnerIsDummyOf(const F& f) { return f.Partner == DummySeat(); }
// The king with the ten third or the jack second, ace and queen both out.
bool KingOverOutAceQueen()
{
    const i32 s = CurSuit;
    return !RankAccountedFor(kAce) && !RankAccountedFor(kQueen) && OwnRank(s, 1) == kKing &&
           (OwnRank(s, 3) == kTen || OwnRank(s, 2) == kJack);
}

// ---- Before the winner memo: the plan suit's master ----

// A plan suit whose singleton master unblocks toward partner's queen, or
// whose master stands over partner's short holding with nothing else to cash.
void CashPlanSuitMaster(bool& Done, const F& f)
{
    const i32 s = PlanSuits[0];
    if (!IsSuit(s)) return;
    CurSuit = ChosenSuit = s;
    if (HoldsExactly(CurSeat, s, 1) && HasMasterCard() && (IsCurSuitSideLong() || IsSolidMidFitSuit()) &&
        RankOf(f.Partner, s, 1) == kQueen && PartnerLongerInSuit()) {
        DecideHeldTop(Done);
        return;
    }
    if (!HoldsAtLeast(f.Partner, s, 2) && HasMasterCard() && FindSuitToCash(s) == 0) DecideHeldTop(Done);
}

// Early, dummy's long suit of nine or more together, its ace with the
// opponents, becomes the plan: one hand holds six with the queen or better
// opposite, and the winner memo's suit has no master to cash.
void PlanDummyLongSuit(bool& Done, const F& f)
{
    const i32 l = DummyLongSuit(), w = WinnerMemo.Suit;
    if (Done || f.CardsPlayed >= 3 || !IsSuit(l) || l == w) return;
    const bool partnerSix = PartnerIsDummyOf(f) && HoldsAtLeast(f.Partner, l, 6) && OwnRank(l, 1) >= kQueen;
    const bool ownSix = CurSeat == DummySeat() && OwnHoldsAtLeast(l, 6) && RankOf(f.Partner, l, 1) >= kQueen;
    if (!(partnerSix || ownSix) || HasMasterIn(w) || CombinedSuitLenOf(l) <= 8 || RankAccountedForInSuit(l, kAce)) return;
    PlanSuits[0] = l;
    LaterLeadRules(Done);
    PlanActiveF = true;
    ClearWinnerMemo();
}

// ---- The winner memo's suit (CurSuit = ChosenSuit = its suit) ----
// Each rule returns true when it goes on at the follow-up rules.
using MemoRule = bool (*)(bool&, const F&);

// A short suit whose master the opponents hold and that an opponent has
// left is noted for later; nothing is decided.
bool NoteShortSuitOppsMaster(bool&, const F&)
{
    if (PlayedAtLeast(CurSuit, 5) || SideHasMasterCard() || CombinedSuitLen() > 6 || !OppOutOfCurSuit()) return false;
    SuitMemo = CurSuit;
    return true;
}

// The safety plan's suit: its top card, and the plan is taken up as the
// declaring side's lead plan.
bool SafetyPlanSuitTop(bool& Done, const F&)
{
    if (CurSuit != SafePlayPlan.Suit || !OwnHoldsAtLeast(CurSuit, 1)) return false;
    ChosenSuit = CurSuit;
    ChosenCardIdx = 1;
    Done = true;
    SetDeclarerLeadPlan(CurSeat, CurSuit, LeadPlan.DeclMark);
    if (HoldsExactly(CurSeat, WinnerMemo.Suit, 1)) ClearPlannedPlay();
    ClearWinnerMemo();
    return true;
}

// The opponents' first bid suit, which one of them has left, with only the
// master to win in it: noted for this seat's later cards.
bool NoteOppsBidSuitMaster(bool&, const F&)
{
    if (!HasMasterCard() || !WinnerMemo.Flag || PlayedAtLeast(CurSuit, 8) || HasTwoTopWinners()) return false;
    if (OppFirstBidSuit() != CurSuit || !OppOutOfCurSuit()) return false;
    SuitSeatNote.Suit = CurSuit;
    return true;
}

// Low toward partner's singleton winner under the leader's master.
bool LowToPartnerSingletonWinner(bool& Done, const F& f)
{
    if (!HasMasterCard() || !WinnerMemo.Flag || SuitSeatNote.Suit == CurSuit || !PartnerTopIsWinner(false) ||
        !HoldsExactly(f.Partner, CurSuit, 1))
        return false;
    return DecideLowestCard(Done);
}

// The last trick's singleton master cashed while partner's top card is
// next below the master of this suit and partner won the memo's trick.
bool CashPrevSuitSingletonMaster(bool& Done, const F& f)
{
    const i32 p = f.PrevSuit;
    if (Done || !IsSuit(p) || !PartnerTopNextBelowMaster() || WinnerMemo.Seat != f.Partner || WinnerMemo.Flag) return false;
    if (!HoldsExactly(CurSeat, p, 1) || !HasMasterIn(p) || PlayedAtLeast(p, 5) || !SideDealtTopHonours(p, false)) return false;
    return DecideHeldSlot(p, 1, Done);
}

// The leader's king with the ace and queen out: early, dummy's long suit is
// set up from partner's side, reached through one of partner's two entries.
bool EnterDummyForLongSuit(bool& Done, const F& f)
{
    if (f.CardsPlayed != 1 || !BelowSixLevel() || !PartnerIsDummyOf(f) || WinnerMemo.Seat != CurSeat || !KingOverOutAceQueen())
        return false;
    const i32 l = DummyLongSuit();
    if (!IsSuit(l) || RankOf(f.Partner, l, 5) < kSeven || OwnRank(l, 2) < kTen || !SideDealtTopHonours(l, true)) return false;
    // Partner's second entry is sought in the suit the first one left in ChosenSuit.
    if (!PartnerHasSecondEntry() || !DecideLowestCard(Done)) return false;
    PlanRecFlag = true;
    SetDeclarerLeadPlan(f.Partner, l, true);
    PlanSuits[0] = l;
    PlanActiveF = true;
    return true;
}

// The same king: partner is reached for a lead toward it.
bool LeadToPartnerTowardKing(bool& Done, const F& f)
{
    if (!HoldsAtLeast(f.Partner, CurSuit, 1) || WinnerMemo.Seat != CurSeat || !KingOverOutAceQueen()) return false;
    return FindPartnerEntry(false) && DecideLowestCard(Done);
}

// The side's long suit with its master: a king-jack finesse in partner's hand.
bool PartnerKJFinesse(bool& Done, const F&)
{
    if (!IsCurSuitSideLong() || !SideHasMasterCard() || PlayedAtLeast(CurSuit, 5)) return false;
    return FindPartnerKJFinesseSuit() && DecideLowestCard(Done);
}

// One card out under the leader's master and two suits left: the master
// is cashed before the finesse toward partner.
bool CashMasterBeforeFinesse(bool& Done, const F&)
{
    i32 a = 0, b = 0;
    if (!SideHasMasterCard() || !OneCardOut() || !HasMasterCard() || !FindTwoSuitsHeld(a, b)) return false;
    return FindFinesseTowardPartner(false) && DecideHeldTop(Done);
}

// One card out: the finesse toward partner is taken.
bool FinesseTowardPartnerOneOut(bool& Done, const F&)
{
    if (!SideHasMasterCard() || !OneCardOut() || !(HasMasterCard() || CurSuitHeld())) return false;
    return FindFinesseTowardPartner(false) && LowOrTopInCurSuit(Done);
}

// The leader's own memo: with the left-hand opponent out of the suit and
// one card left with the right-hand one, partner leads through it.
bool PartnerLeadsThroughLastCard(bool& Done, const F& f)
{
    if (!SideHasMasterCard() || !WinnerMemoNamesLeaderIn(CurSuit) || !OneCardOut() || !HasMasterCard()) return false;
    if (!HoldsAtLeast(f.Partner, CurSuit, 1) || !LhoOutOfSuit()) return false;
    return FindPartnerEntry(false) && DecideLowestCard(Done);
}

// One card out and the left-hand opponent still in the suit: the top card
// of ChosenSuit, and the memo is done with.
bool CashTopOneCardOut(bool& Done, const F&)
{
    if (!SideHasMasterCard() || !OneCardOut() || !(HasMasterCard() || CurSuitHeld()) || LhoOutOfSuit()) return false;
    // ChosenSuit may be a suit an earlier rule's finder named; its top card
    // is led only when the leader holds it.
    if (!DecideHeldTop(Done)) return false;
    ClearWinnerMemo();
    return true;
}

// Nothing to cash: a marked suit whose queen is out, the ace gone, partner
// holding the king; the singleton is led and the finesse noted.
bool SingletonUnderPartnerKing(bool& Done, const F& f)
{
    if (FindSuitToCash(0) != 0 || !FindMarkedSuitOppsHoldRank(kQueen)) return false;
    const i32 s = ChosenSuit;
    if (!OwnHoldsAtLeast(s, 1) || PlayedRankOf(s, 1) != kAce || !PlayedAtLeast(s, 4) || RankOf(f.Partner, s, 1) != kKing) return false;
    if (!(OwnRank(s, 1) >= kTen || RankOf(f.Partner, s, 2) >= kTen) || !HoldsExactly(CurSeat, s, 1) || OppOutOfSuitOf(s)) return false;
    if (WinnerMemo.Suit != CurSuit || !DecideHeldTop(Done)) return false;
    FinesseSuit = s;
    return true;
}

// The right-hand opponent bid first: from the king the leader crosses to
// partner for a lead through it.
bool KingUnderRhoBidder(bool& Done, const F& f)
{
    if (!OppFirstBidByRHO() || WinnerMemo.Seat != CurSeat || OwnRank(CurSuit, 1) != kKing || !OwnHoldsAtLeast(CurSuit, 2)) return false;
    if (!HoldsAtLeast(f.Partner, CurSuit, 1) || !WinnerMemo.Flag) return false;
    return FindPartnerEntry(false) && LowOrTopInCurSuit(Done);
}

// Late in the deal the extra rules are not asked.
bool LateInDeal(bool&, const F& f) { return f.CardsPlayed >= 9; }

constexpr MemoRule kWinnerMemoRules[] = {
    NoteShortSuitOppsMaster,    SafetyPlanSuitTop,       NoteOppsBidSuitMaster,      LowToPartnerSingletonWinner,
    CashPrevSuitSingletonMaster, EnterDummyForLongSuit,  LeadToPartnerTowardKing,    PartnerKJFinesse,
    CashMasterBeforeFinesse,    FinesseTowardPartnerOneOut, PartnerLeadsThroughLastCard, CashTopOneCardOut,
    SingletonUnderPartnerKing,  KingUnderRhoBidder,      LateInDeal,
};

// ---- Revising the extra rules' choice (each first needs Done set) ----

// A seven-card suit missing the queen and jack, headed by the ace and king:
// low toward partner, who leads it on.
bool SevenCardSuitTowardPartner(bool& Done, const F& f)
{
    if (!FindAKSevenCardSuitOppsQJ() || !DecideLowestCard(Done)) return false;
    FollowUpLead.Suit = ChosenSuit;
    FollowUpLead.Seat = f.Partner;
    return true;
}

// The five-card suit's master, partner void there and nothing else to cash.
bool FiveCardSuitMasterPartnerVoid(bool&, const F& f)
{
    const i32 s = FiveCdSuit;
    if (!IsSuit(s) || s == ChosenSuit || HoldsAtLeast(f.Partner, s, 1) || !HasMasterIn(s) || FindSuitToCash(s) != 0) return false;
    ChosenSuit = s;
    ChosenCardIdx = 1;
    return true;
}

// At three notrump, with the opening suit short and partner having won
// the memo before, the lead goes low in that suit toward partner's plan.
bool PartnerPrevMemoPlan(bool&, const F& f)
{
    const i32 c = ChosenSuit, op = OpeningLd.Suit;
    if (!AtThreeLevel() || f.CardsPlayed >= 5 || op == c || SideSuitLenOf(op) >= 4 || !PlayedExactly(c, 8)) return false;
    if (DealtRankOf(c, 4) < kTen || RankAccountedForInChosen(kAce) || !FindFinesseTowardPartner(false)) return false;
    const i32 w = PrevWinnerMemo.Suit;
    if (w == CurSuit || PrevWinnerMemo.Seat != f.Partner || !PrevWinnerMemo.Flag || !IsSuit(w) || !OwnHoldsAtLeast(w, 1)) return false;
    CurSuit = w;
    SetDeclarerLeadPlan(f.Partner, w, true);
    PlanSuits[0] = w;
    PlanActiveF = true;
    ChooseLowestCard(true);
    return true;
}

// The marked plan suit of partner's A-x-10 five, the king with the
// right-hand opponent who bid first: its top card from the leader.
bool TopIntoPartnerAceTenFive(bool& Done, const F& f)
{
    const i32 d = LeadPlan.DeclSuit;
    if (!AtThreeLevel() || f.CardsPlayed >= 5 || !IsSuit(d) || d == PlanSuits[0] || !LeadPlan.DeclMark) return false;
    if (PlayedAtLeast(d, 1) || RankOf(f.Partner, d, 1) != kAce || RankOf(f.Partner, d, 3) < kTen || DealtRankOf(d, 1) < kTen) return false;
    if (!HoldsAtLeast(f.Partner, d, 5) || RankAccountedForInSuit(d, kKing) || !OppFirstBidByRHO()) return false;
    // The top card is led only from a holding the leader still has, so that
    // the extra rules' card is not replaced by an empty slot.
    if (!OwnHoldsAtLeast(d, 1)) return false;
    ChosenSuit = d;
    PlanLeadF = true;
    ChooseTopCd(Done);
    return true;
}

// Early, the five-card suit's master with partner's five: run it as the plan.
bool RunFiveCardSuitMaster(bool&, const F& f)
{
    const i32 s = FiveCdSuit;
    if (f.CardsPlayed >= 4 || !IsSuit(s) || s == ChosenSuit || !HoldsAtLeast(f.Partner, s, 5) || !HasMasterIn(s) || SideSuitLenOf(s) < 7)
        return false;
    ChosenSuit = s;
    ChosenCardIdx = 1;
    PlanSuits[0] = s;
    PlanActiveF = true;
    return true;
}

// The memo's suit of seven or more, dealt the ace and king, the jack and
// ten accounted for and the queen out, becomes the plan suit: with
// partner's A-K-x and the leader's J-x in the long fit, low toward
// partner and partner's other master noted; else the plan is led again.
bool MemoSuitQueenOutPlan(bool& Done, const F& f)
{
    const i32 w = WinnerMemo.Suit;
    if (!IsSuit(w) || !OwnHoldsAtLeast(w, 1) || PlayedAtLeast(w, 5) || CombinedSuitLenOf(w) < 7 || !SideDealtTopHonours(w, true)) return false;
    if (!RankAccountedForInSuit(w, kJack) || RankAccountedForInSuit(w, kQueen) || !RankAccountedForInSuit(w, kTen)) return false;
    PlanSuits[0] = w;
    const i32 c = ChosenSuit;
    if (IsSuit(c) && RankOf(f.Partner, c, 2) == kKing && HoldsAtLeast(f.Partner, c, 3) && OwnRank(c, 1) == kJack && OwnHoldsAtLeast(c, 2) &&
        !PartnerLacksMasterOutside(c, false) && LongFitSuit == c && OppFirstBidByLHO() && DecideLowestCard(Done)) {
        PartnerLacksMasterOutside(c, true);
        SetDeclarerLeadPlan(CurSeat, ChosenSuit, true);
        ChosenSuit = PlanSuits[0];
        // The low card was found in the extra rules' suit; when the plan
        // suit is another one, the card is its lowest instead.
        if (OwnRank(ChosenSuit, ChosenCardIdx) == 0) ChosenCardIdx = HeldCount(CurSeat, ChosenSuit);
        return true;
    }
    PlanActiveF = true;
    Done = false;
    LaterLeadRules(Done);
    return true;
}

// Partner the dummy with six of the long suit, the leader's K-x-x under it
// and no master outside for partner: the long suit becomes the plan.
bool DummyLongSuitPlan(bool& Done, const F& f)
{
    const i32 l = DummyLongSuit();
    if (!PartnerIsTheDummy() || !IsSuit(l) || !HoldsAtLeast(f.Partner, l, 6) || OwnRank(l, 2) != kKing || !OwnHoldsAtLeast(l, 3)) return false;
    if (!PartnerLacksMasterOutside(l, false)) return false;
    PlanSuits[0] = l;
    PlanActiveF = true;
    Done = false;
    LaterLeadRules(Done);
    return true;
}

// At trick 2, a six-card fit noted before, the ten played third and
// partner's queen or better waiting: the extra rules' card is dropped.
bool DropChoiceOverPartnerHonour(bool& Done, const F& f)
{
    const i32 s = CurSuit;
    if (!BelowSixLevel() || f.CardsPlayed != 1 || SuitMemo != s || CombinedSuitLen() != 6 || RankAccountedFor(kAce)) return false;
    if (RankOf(f.Partner, s, 1) < kQueen || DealtRankOf(s, 2) >= kTen || PlayedRankOf(s, 3) != kTen) return false;
    Done = false;
    return true;
}

// Three notrump with no spare trick: the opening suit gone to four with
// its ace out, and the plan suit the five-card suit: the plan is dropped
// for the finesse toward partner.
bool FinesseOverOpeningSuit(bool& Done, const F& f)
{
    const i32 c = ChosenSuit, plan = PlanSuits[0];
    if (TrickMargin != 0 || !AtThreeLevel() || !IsSuit(c) || OpeningLd.Suit != c || SideSuitLenOf(c) > 4) return false;
    if (f.CardsPlayed >= 4 || !PlayedExactly(c, 4) || DealtRankOf(c, 4) != 0 || RankAccountedForInChosen(kAce)) return false;
    if (SuitContract || !IsSuit(plan) || plan == c || FiveCdSuit != plan || !FindFinesseTowardPartner(false)) return false;
    ClearPlanRec(1);
    MoreExtraLdRules(Done);
    return true;
}

// Dummy at three notrump with no spare trick: cashing leads only into the
// long suit, so the finesse toward partner is taken instead.
bool DummyFinesseBeforeLongSuit(bool& Done, const F& f)
{
    const i32 l = DummyLongSuit();
    if (TrickMargin != 0 || !AtThreeLevel() || CurSeat != DummySeat() || OpeningLd.Suit == ChosenSuit || f.CardsPlayed >= 4)
        return false;
    if (!IsSuit(l) || FindSuitToCash(ChosenSuit) != l || FindSuitToCash(l) != 0 || !FindFinesseTowardPartner(false)) return false;
    MoreExtraLdRules(Done);
    return true;
}

constexpr MemoRule kRevisionRules[] = {
    SevenCardSuitTowardPartner, FiveCardSuitMasterPartnerVoid, PartnerPrevMemoPlan,   TopIntoPartnerAceTenFive,
    RunFiveCardSuitMaster,      MemoSuitQueenOutPlan,          DummyLongSuitPlan,     DropChoiceOverPartnerHonour,
    FinesseOverOpeningSuit,     DummyFinesseBeforeLongSuit,
};

// The winner memo's block up to the follow-up rules: false when the
// cascade ends here.
bool WinnerMemoRules(bool& Done, bool& StopF, bool& SkipF, const F& f)
{
    for (MemoRule rule : kWinnerMemoRules)
        if (rule(Done, f)) return true;
    OffNTExtraRules(Done, StopF, SkipF);
    if (ReviseExtraLeadChoice(Done, f)) return true;
    if (Done || SkipF || StopF) return false;
    CurSuit = WinnerMemo.Suit;
    return true;
}

} // namespace

// A revision that leaves a decided lead naming no card of the leader's
// falls back to the choice it revised.
bool ReviseExtraLeadChoice(bool& Done, const TFurtherNTLeadFrame& f)
{
    for (MemoRule rule : kRevisionRules) {
        if (!Done) return false;
        const i32 suit = ChosenSuit, slot = ChosenCardIdx;
        const bool heldBefore = NamedCardHeld();
        if (!rule(Done, f)) {
            if (heldBefore && !NamedCardHeld()) ChosenSuit = suit, ChosenCardIdx = slot;
            continue;
        }
        if (Done && heldBefore && !NamedCardHeld()) ChosenSuit = suit, ChosenCardIdx = slot;
        return true;
    }
    return false;
}

void FurtherOffNTLeadRules(bool& Done, bool& StopF, bool& SkipF)
{
    if (!IsSeat(CurSeat)) return;
    F f;
    f.Partner = PartnerOf(CurSeat);
    f.CardsPlayed = CardsPlayedByCurSeat();
    f.PrevSuit = LeadCard.Suit;

    const i32 w = WinnerMemo.Suit;
    if (!SideAKQSuitF && IsSuit(w) && OwnHoldsAtLeast(w, 1)) {
        CurSuit = f.PrevSuit;
        CashPlanSuitMaster(Done, f);
        PlanDummyLongSuit(Done, f);
        // When the plan rules above cleared the memo without a lead, the
        // memo's rules have no suit to work on: the lead-plan block follows.
        if (!Done && IsSuit(WinnerMemo.Suit)) {
            CurSuit = ChosenSuit = WinnerMemo.Suit;
            if (!WinnerMemoRules(Done, StopF, SkipF, f)) return;
            WinnerMemoFollowUpRules(Done, f);
        }
    }
    LeadPlanFollowRules(Done, f);
    PlannedSuitClosingRules(Done, f);
}

} // namespace kestrix
