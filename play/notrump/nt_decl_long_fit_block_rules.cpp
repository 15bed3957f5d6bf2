// The long-fit rules of the declaring side's notrump leads: the side's
// notrump long suit, a plan naming partner, the search for a suit to lead
// again, the long fit (which becomes the side's notrump long suit) beside
// the suit led last, and the suits both opponents are known to be void in.
#include "core/prefs.h"
#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "play/notrump/dev_suit_block_services.h"
#include "play/notrump/nt_decl_honour_suit_groups.h"
#include "play/notrump/nt_lead_frame.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/find_ace_out_nine_seconds_suit.h"
#include "play/predicates/finesse.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/nt_declarer_lead_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/plan_ace_suit_kq_out.h"
#include "play/predicates/plan_other_of_two_suits.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/suit_one_opp_out_no_master.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

namespace {

using F = TNTDeclLeadFrame;
using namespace honour_block;
using namespace nt_decl;

bool DummyOnLead() { return BidLetter == DummyLetter; }

// The slot of CurSeat's lowest card of the suit. The held counters hold
// declarer's lengths whichever hand leads, so a slot read from them may
// lie past the dummy's last card; the seat's own cards decide.
i32 OwnLowestSlot(i32 s) { return IsSuit(s) && IsSeat(CurSeat) ? HeldByRanks(CurSeat, s) : 0; }

// ---- The side's notrump long suit and a plan naming partner. ----

void NotrumpLongSuit(bool& Done, F& f)
{
    const i32 l = LongSuitNT;
    if (Done || !IsSuit(l) || f.AnyLongMark || (ContractLevelChar() == '7' && LongestSideLongSuit(false) == SuitMemo)) return;
    CurSuit = l;
    if (OwnHoldsAtLeast(l, 1) && SideHasMasterCard()) {
        TopOf(l, Done);
        return;
    }
    const i32 fit = LongFitSuit;
    i32 a = 0, b = 0;
    if (!SideHasMasterCard() && l != fit && IsSuit(fit) &&
        ((HasMasterIn(fit) && FindTwoSuitsHeld(a, b)) || (PartnerHasMasterIn(fit) && PartnerHasTwoSuitsNoTrump()))) {
        CurSuit = f.SuitLedLast;
        return;
    }
    // The card stays chosen when partner is void there or the contract is
    // short and the side lacks the master.
    if (ChooseLowOrTopCd() != 0 && !PartnerVoidInChosen()) Done = !(NTShortfallF && !SideHasMasterCard());
}

void PartnerPlanCashFirst(bool& Done, F& f)
{
    const i32 p = LeadPlan.DeclSuit;
    if (Done || !AdvancedLevel() || !IsSuit(p) || LeadPlan.DeclSeat != f.Partner || !PHolds(f, p, 1) ||
        !HasMasterIn(p) || OwnHoldsAtLeast(p, 2) || PHolds(f, p, 2) || PlanSuits[0] != p || PlanActiveF ||
        TargetOpponent != RhoLetter() || !FindFinesseTowardPartner(false) || CurSuit != SuitMemo)
        return;
    const i32 m = FindSuitToCash(CurSuit);
    if (!IsSuit(m)) return;
    SetDeclarerLeadPlan(CurSeat, m, false);
    PlanSuits[0] = m;
    TopOf(f.SuitLedLast, Done);
}

void PartnerPlanEntry(bool& Done, F& f)
{
    const i32 p = LeadPlan.DeclSuit;
    if (Done || Prefs.Basic != 0 || !IsSuit(p) || LeadPlan.DeclSeat != f.Partner || !PHolds(f, p, 1) ||
        !FindPartnerEntry(false))
        return;
    CurSuit = ChosenSuit;
    DecideLowOrTop(Done);
}

void KingsNineFinesse(bool& Done, F&)
{
    if (Done || TrickMargin <= 0 || !FindKingsNineFinesseSuit()) return;
    DecideLowestCard(Done);
}

void AceSuitPlan(bool& Done, F&)
{
    if (Done || !PlanAceSuitKQOut()) return;
    DecideHeldTop(Done);
}

void GamblingLongSuit(bool& Done, F& f)
{
    const i32 l = f.DealtLongSuit;
    if (Done || !f.IsDecl || Gambling3NTBidder != BidLetter || !IsSuit(l) || !HasMasterIn(l)) return;
    if (TopOf(l, Done)) PlanSuits[0] = l;
}

// The card of the suit found to lead again, revised.
void ReviseSearchCard(bool& Done, F& f, i32 c)
{
    i32 a = 0, b = 0;
    if (FindTwoSuitsHeld(a, b) && !HasTwoTopWinnersInChosenSuit() && !PHolds(f, ChosenSuit, 2) &&
        PlanOtherOfTwoSuits(a, b)) {
        DecideHeldTop(Done);
        return;
    }
    if (FindVoidSideSuit() && PartnerTopIsWinner(true)) {
        const i32 m = FindSuitToCash(ChosenSuit);
        if (IsSuit(m) && HasMasterIn(m) && AreRanksEquivalentIn(OwnRankChecked(m, 1), Pr(f, m, 1), m)) {
            const i32 x = FindSuitToCash(m);
            if (IsSuit(x) && !PHolds(f, x, 2)) {
                Done = true;
                ChosenSuit = m;
                ChosenCardIdx = OwnLowestSlot(m);
                return;
            }
        }
    }
    if (PHoldsExactly(f, c, 3) && Pr(f, c, 2) >= kQueen && OwnHoldsAtLeast(c, 4) && SideDealtTopHonours(c, false)) {
        ChosenSuit = c;
        ChosenCardIdx = OwnLowestSlot(c);
        return;
    }
    ChosenSuit = c;
}

// Every suit but the remembered ones, from the ace down to the jack.
void SearchSuitToLeadAgain(bool& Done, F& f)
{
    if (Done) return;
    const i32 seat = CurSeat;
    i32 c = 0;
    for (i32 s = 1; s <= 4 && !Done; ++s) {
        if (s == SuitMemo || s == f.SideBidHonourSuit || s == f.SideMemoSuit) continue;
        for (i32 r = kAce; r >= kJack && !Done; --r) {
            HeldLengthsKept keep;
            ContinueSuitRules(true, s, r, Done);
            if (Done) c = ChosenSuit;
        }
    }
    CurSeat = seat;
    if (Done) ReviseSearchCard(Done, f, c);
}

// ---- The long fit. ----

bool LongFitOpening(bool& Done, F& f)
{
    const i32 fit = LongFitSuit, l = f.SuitLedLast;
    CurSuit = fit;
    LongSuitNT = fit;
    i32 a = 0, b = 0;
    if (FindTwoSuitsHeld(a, b) && ContractLevelChar() == '7' && LongestSideLongSuit(false) == SuitMemo && (SuitMemo == a || SuitMemo == b)) {
        ChosenSuit = SuitMemo == a ? b : a;
        LeadPlan.DeclSuit = ChosenSuit;
        PlanSuits[0] = ChosenSuit;
        PlanActiveF = true;
        HeldLengthsKept keep;
        LaterLeadRules(Done);
        return true;
    }
    const i32 d = DummyLongSuit(), o = OpeningLd.Suit;
    if (f.IsDecl && IsSuit(d) && !OwnHoldsAtLeast(d, 2) && PartnerHoldsMasterIn(d) && IsSuit(o) && o != l && o != fit &&
        PlayedRankOf(o, 1) == kAce && HasPlayedCard(kAce, o, CurSeat) && PlayedRankOf(o, 2) >= kNine &&
        CombinedSuitLenOf(o) == 6 && OwnHoldsAtLeast(o, 2) && DealtCountOf(o) <= 3 && Pr(f, o, 2) >= kNine &&
        !HasMasterIn(o) && !PartnerHoldsMasterIn(o) && FindSuitToCash(d) != 0) {
        ChosenSuit = o;
        ChosenCardIdx = OwnLowestSlot(o);
        Done = true;
        return true;
    }
    CurSuit = fit;
    if (fit != l && IsSuit(l) && PlayedCountOf(l) >= 8 && OwnHoldsAtLeast(l, 1) && !OppOutOfSuitOf(l) &&
        CombinedSuitLenOf(l) >= CombinedSuitLen() && (HasMasterIn(l) || PartnerHoldsMasterIn(l))) {
        LeadPlan.DeclSuit = fit;
        PlanSuits[0] = fit;
        PlanActiveF = true;
        ChosenSuit = l;
        if (HasMasterIn(l)) DecideHeldTop(Done);
        else DecideLowestCard(Done);
        return true;
    }
    CurSuit = fit;
    if (TrickMargin > 0 && ContractLevelChar() == '7' && f.TricksDone < 3 && CombinedSuitLen() == 9 && IsSuit(l) &&
        DealtRankOf(l, 3) == kQueen && !PHolds(f, l, 1) && IsCurSuitSideLong() && !SideDealtTopHonours(fit, false)) {
        PrevSuitFinesseRules(Done);
        return true;
    }
    return false;
}

bool DummyShorterCashesTop(bool& Done, F&)
{
    if (!DummyOnLead()) return false;
    i32 partnerLen = 0;
    {
        HeldLengthsKept keep;
        partnerLen = PartnerSuitLenCounted(false);
    }
    if (CountedSuitLen(true) >= partnerLen || !SideTopsAreWinners(false) || !DecideOwnTopOfCurSuit(Done)) return false;
    RecordSharedSuit();
    return true;
}

bool LowTowardDummyLongSuit(bool& Done, F& f)
{
    const i32 d = DummyLongSuit(), s = CurSuit;
    if (f.TricksDone != 1 || DummyOnLead() || !IsSuit(d) || !PHolds(f, d, 7) || !OwnHoldsAtLeast(d, 3) ||
        OwnRankChecked(d, 2) >= Pr(f, d, 1) || !SideTopsAreWinners(false) || !SideDealtTopHonours(s, false) || FindSuitToCash(s) != 0 ||
        !PartnerLacksMasterOutside(s, false) || !FindKQxSuit() || RankAccountedForInChosen(kAce))
        return false;
    const i32 k = ChosenSuit;
    CurSuit = s;
    if (ChooseLowOrTopCd() == 0) return false;
    Done = true;
    SetDeclarerLeadPlan(f.Partner, k, true);
    ChosenSuit = s;
    return true;
}

bool LongerHandCashesTop(bool& Done, F&)
{
    if (DummyOnLead() || CountedSuitLen(true) <= BidSeatCurSuitLen() || !SideTopsAreWinners(false) || !DecideOwnTopOfCurSuit(Done))
        return false;
    RecordSharedSuit();
    const i32 l = LongestSideLongSuit(true);
    if (CombinedSuitLen() >= 8 && IsSuit(l) && l != ChosenSuit && PlayedCountOf(l) >= 7 && OppFirstBidByLHO()) {
        PlanSuits[0] = CurSuit;
        PlanActiveF = true;
    }
    return true;
}

void PartnerLongSuitTop(bool& Done, F& f)
{
    const i32 seat = CurSeat;
    SavedSeat = seat;
    CurSeat = f.Partner;
    if (!Done && PickLongSuitBySeatMarks() != 0) {
        if (ChooseTopCard(true) != 0) {
            RecordSharedSuit();
            Done = true;
        }
    }
    CurSeat = seat;
    SavedSeat = seat;
    CurSuit = f.SuitLedLast;
}

void LongFitBlock(bool& Done, F& f)
{
    if (LongFitOpening(Done, f) && Done) return;
    if (Done) return;
    CurSuit = LongFitSuit;
    using Rule = RuleFn<F>;
    constexpr Rule kLongFitCards[] = {DummyShorterCashesTop, LowTowardDummyLongSuit, LongerHandCashesTop};
    for (Rule r : kLongFitCards)
        if (!Done && r(Done, f)) break;
    PartnerLongSuitTop(Done, f);
    if (!Done && CurSuit == f.DealtLongSuit && IsSuit(CurSuit) && !OwnHoldsAtLeast(CurSuit, 1) && f.TricksDone > 5 &&
        FindAceOutNineSecondsSuit())
        DecideHeldTop(Done);
    if (!Done && SideTopsAreWinners(false) && ChooseLowOrTopCd() != 0 && !PartnerVoidInChosen()) {
        Done = true;
        return;
    }
    // Run also with a card chosen: the top card of the suit led last
    // replaces it.
    const i32 s = CurSuit;
    if (AdvancedLevel() && IsCurSuitSideLong() && PlayedRankOf(s, 1) != kAce && OwnRankChecked(s, 1) != kAce && Pr(f, s, 1) != kAce &&
        Pr(f, s, 1) >= kTen && !PartnerShorterInSuit() && SuitOneOppOutNoMaster() && DecideOwnTopOfCurSuit(Done))
        return;
    const i32 fit = LongFitSuit;
    if (Done && IsSuit(fit) && OwnHoldsExactly(fit, 1) && OwnRankChecked(fit, 1) >= kQueen && PartnerHasMasterIn(fit) &&
        Pr(f, fit, 3) >= kTen && PlayedCountOf(fit) >= 4 && PlayedRankOf(fit, 1) >= kQueen && PartnerHasTwoSuitsNoTrump() &&
        s != fit && HasMasterIn(s) && !PartnerTopIsWinner(false) && FindLowSuitPartnerVoid()) {
        ChosenSuit = s;
        ChosenCardIdx = 1;
    }
}

// ---- The close of the block. ----

void ExclusiveSuitTop(bool& Done, F& f)
{
    if (!Done && FindExclusiveSuit()) {
        Done = true;
        return;
    }
    CurSuit = f.SuitLedLast;
}

void SecondCardToShortenOpponents(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (Done || !IsSuit(s) || OppsDefeatWith(1, false) || PlayedCountOf(s) < 8 || !OwnHoldsAtLeast(s, 2) ||
        SideHasMasterCard() || PHolds(f, s, 1) || PlayedCount(false) + SideSuitLen() >= 12 || !IsOneOfTopFiveOut(0) ||
        !MasterAfterTopCovered(false))
        return;
    i32 a = 0, b = 0;
    if (FindTwoSuitsHeld(a, b) && (HasMasterIn(a) || HasMasterIn(b))) return;
    Done = true;
    ChosenCardIdx = 2;
    ChosenSuit = s;
}

void KnownVoidSuits(bool& Done, F& f)
{
    if (Done) {
        f.Ended = true;
        return;
    }
    {
        HeldLengthsKept keep;
        LeadSuitBothOppsVoid(Done);
    }
    if (!Done) return;
    CurSuit = ChosenSuit;
    if (HasMasterCard()) DecideOwnTopOfCurSuit(Done);
    f.KnownVoidDecided = true;
}

} // namespace

void NTDeclLongFitBlockRules(bool& Done, TNTDeclLeadFrame& f)
{
    if (f.Ended) return;
    if (f.Resume != TNTDeclResume::LongFitStart) {
        NotrumpLongSuit(Done, f);
        PartnerPlanCashFirst(Done, f);
        PartnerPlanEntry(Done, f);
        // With the long fit set and no trick to spare the long fit goes
        // first: the searches below are passed over.
        if (Done || !IsSuit(LongFitSuit) || TrickMargin != 0) {
            KingsNineFinesse(Done, f);
            AceSuitPlan(Done, f);
            GamblingLongSuit(Done, f);
            SearchSuitToLeadAgain(Done, f);
        }
    }
    if (!Done && IsSuit(LongFitSuit)) LongFitBlock(Done, f);
    ExclusiveSuitTop(Done, f);
    SecondCardToShortenOpponents(Done, f);
    KnownVoidSuits(Done, f);
}

} // namespace kestrix
