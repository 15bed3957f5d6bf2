// The defenders' notrump leads that follow the side's plan and partner's
// opening suit: carry on (or give up) the suit the leader planned at an
// earlier trick, cash out or switch when the last tricks are in sight, and
// return partner's opening suit once dummy is out of it.
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/notrump/nt_further_suit_finders.h"
#include "play/notrump/nt_defence_reads.h"
#include "play/notrump/nt_lead_frame.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/defender_lead_tests_vs_dummy.h"
#include "play/predicates/extra_lead_tests.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/nt_lead_tests.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_sequences.h"
#include "play/predicates/top_winners.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using F = TNTLeadFrame;

using ntdef::Dum;
bool DummyVoid(const F& f, i32 s) { return IsSuit(s) && !HoldsAtLeast(f.Dummy, s, 1); }
void ClearDefPlan() { LeadPlan.DefSuit = 0; LeadPlan.DefSeat = 0; }
// A suit of the leader's where dummy is out and partner has not shown out.
bool DummyOutPartnerIn(const F& f, i32 s) { return IsSuit(s) && DummyVoid(f, s) && !PartnerShowedOut(s); }

// ---- The leader's own planned suit ----

// The strength the declaring side has shown against a weak notrump opening.
bool DeclaringSideStrong(const F& f)
{
    const i32 sum = HCP + DummyShape.HCP;
    (void)f;
    return (IsEnemyConvOn("T15_17") && sum >= 21) || (IsEnemyConvOn("T16_18") && sum >= 20) || sum >= 24;
}

// Step L of the unmarked plan: give up, keep or lead the plan suit.
bool PlanSuitStepL(bool& Done, F& f, i32 d)
{
    const bool atPlan = CurSuit == d;
    // Give the plan up for a suit dummy is out of that the opponents still hold.
    if (f.CardsPlayed >= 10 && atPlan && !HasMasterCard() && HoldsAtLeast(f.Dummy, d, 1) && PlayedCountChecked(d) + OwnHeld(d) < 10) {
        const i32 was = CurSuit;
        if (FindSuitCountedHandVoid() && !OppsOutOfSuit(false)) {
            ClearDefPlan();
            return false;
        }
        CurSuit = was;
    }
    // A master pair elsewhere: its suit stays chosen for the later lead.
    if (f.CardsPlayed >= 8 && atPlan && !HasMasterCard() && FindMasterPairSuitAfterFour()) return false;
    // At trick 3, having won the first trick, switch low to dummy's weak suit.
    if (AtTrick(f, 3) && atPlan && PlayedCountChecked(d) >= 8 && PlayedRankOf(d, 3) != kQueen && AllTricks.Winner[1] == CurSeat &&
        !HasMasterCard()) {
        const i32 was = ChosenSuit;
        if (FindDummyLowSuit(0) && ChosenSuit != AvoidSuit && ChosenSuit != CurSuit && DecideLowestIn(ChosenSuit, Done)) {
            ClearDefPlan();
            return true;
        }
        ChosenSuit = was;
        CurSuit = d;
    }
    // The last two tricks: a major dummy is out of and partner still holds.
    if (AtTrick(f, 12) && atPlan && PlayedCountChecked(d) < 11 && DummyVoid(f, d) && !HasMasterCard() && IsMinorSuit(d)) {
        i32 a = 0, b = 0;
        if (FindTwoSuitsHeld(a, b)) {
            auto fits = [&](i32 s) { return IsMajorSuit(s) && DummyOutPartnerIn(f, s); };
            const i32 pick = fits(a) ? a : fits(b) ? b : 0;
            if (pick != 0 && DecideHeldSlot(pick, 1, Done)) return true;
        }
    }
    // Otherwise the plan suit's top card; the plan ends with its last card.
    const bool last = OwnHeld(d) == 1;
    if (!DecideHeldSlot(d, 1, Done)) return false;
    if (last) ClearDefPlan();
    return true;
}

// The plan unmarked, and dummy's card over the leader's not the only one left
// with partner out.
bool KeepUnmarkedPlan(bool& Done, F& f, i32 d)
{
    const i32 cs = CurSuit;
    if (OwnRank(d, 1) < Dum(f, d) && f.CardsPlayed >= 10) {
        const i32 was = ChosenSuit;
        if (FindMasterCardSuit() && DecideLowestIn(ChosenSuit, Done)) return true;
        ChosenSuit = was;
        CurSuit = cs;
    }
    if (AtTrick(f, 3) && DeclaringSideStrong(f) && DummyVoid(f, d) && HoldsExactly(CurSeat, d, 1) && PartnerLedFirst() &&
        IsSuit(cs) && OpeningLd.Suit == cs && OpeningLd.Rank < kNine && DealtRankOf(cs, 1) == kQueen &&
        DealtRankOf(cs, 2) == kJack && PlayedRankOf(cs, 1) == kQueen && PlayedCountChecked(cs) >= 8) {
        const i32 was = ChosenSuit;
        if (FindKQxSuitVsWeakDummy() && DecideLowestIn(ChosenSuit, Done)) {
            AvoidSuit = CurSuit;
            return true;
        }
        ChosenSuit = was;
        CurSuit = cs;
    }
    if (cs == d || !HasMasterCard()) return PlanSuitStepL(Done, f, d);
    // The leader holds the master of another suit: cash it unless the suit
    // is better kept (dummy still guards it and its next card is no winner).
    if (HoldsAtLeast(f.Dummy, cs, 1) && PlayedCountChecked(cs) + OwnHeld(cs) < 12 &&
        (HoldsAtLeast(f.Dummy, cs, 3) || !SecondBecomesMasterAfterTop()) && !MasterAfterTwoTopsAndDummy())
        return PlanSuitStepL(Done, f, d);
    return DecideHeldSlot(cs, 1, Done);
}

// The conditions under which a low plan-suit lead after partner's middle-card
// opening lead into dummy's singleton honour ends the plan: the leader's own
// long major is the better target.
bool PlanEndsAfterLowLead(const F& f, i32 d)
{
    const TCallRec first = OppBid(OppFirstBid);
    const i32 ls = LongestSuit();
    return AdvancedLevel() && CurSuit == d && LeadPlan.DefMark && f.CardsPlayed < 5 && ContractLevelChar() < '6' &&
           first.Strain < 'h' && f.OppSecond.Level == '1' && f.OppSecond.Strain == 't' && PartnerLedFirst() &&
           OpeningLd.Rank >= kEight && OpeningLd.Rank <= kTen && HoldsExactly(f.Dummy, d, 1) && Dum(f, d) >= kJack &&
           PlayedRankOf(d, 2) >= kTen && DealtRankOf(d, 1) < kEight && OppFirstBidByRHO() && IsSuit(ls) &&
           LongestSuitLen() >= 4 && IsMajorSuit(ls) && DealtRankOf(ls, 2) >= kJack && DealtRankOf(ls, 1) < kAce &&
           Dum(f, ls) < kAce;
}

// The plan marked, or dummy's single card over the leader's with partner out.
bool KeepMarkedPlan(bool& Done, F& f, i32 d)
{
    ChosenSuit = d;
    if (OwnsMasterIn(d) && PlayedCountChecked(d) + OwnHeld(d) + HeldCount(f.Dummy, d) >= 12) return DecideHeldSlot(d, 1, Done);
    if (AtTrick(f, 12) && IsSuit(CurSuit) && OwnRank(CurSuit, 1) < Dum(f, d)) {
        i32 a = 0, b = 0;
        if (FindTwoSuitsHeld(a, b) && (DummyOutPartnerIn(f, a) || DummyOutPartnerIn(f, b)))
            return DecideHeldSlot(DummyOutPartnerIn(f, b) ? b : a, 1, Done);
        ChosenSuit = d;
    }
    const i32 ps = f.PartnerSuit;
    if (IsSuit(ps) && f.CardsPlayed <= 4 && OwnHoldsAtLeast(ps, 1)) return DecideHeldSlot(ps, OwnHeld(ps), Done);
    const i32 ls = LongestSuit();
    if (IsSuit(ls) && LongestSuitLen() >= 5 && DealtRankOf(ls, 4) >= kTen && ls != d && NothingPlayedInSuit(ls) &&
        !HoldsAtLeast(f.Dummy, ls, 3) && Dum(f, ls) <= kNine && DecideHeldSlot(ls, 1, Done)) {
        LeadPlan.DefSeat = CurSeat;
        LeadPlan.DefSuit = ls;
        LeadPlan.DefMark = false;
        return true;
    }
    ChosenSuit = d;
    if (OwnsMasterIn(d) && HasTwoTopWinnersInChosenSuit() && DummyVoid(f, d) && PartnerShowedOut(d) && ls == d &&
        PlayedCountChecked(d) >= 6)
        return DecideHeldSlot(d, 1, Done);
    if (!DecideLowestIn(d, Done)) return false;
    if (PlanEndsAfterLowLead(f, d)) ClearPlanRec(2);
    return true;
}

// The suit the leader itself planned at an earlier trick: carry it on, or
// give it up.
bool CarryOnOwnPlan(bool& Done, F& f)
{
    const i32 d = LeadPlan.DefSuit;
    if (Done || !IsSuit(d) || LeadPlan.DefSeat != CurSeat || !OwnHoldsAtLeast(d, 1)) return false;
    if (!Prefs.Basic && f.CardsPlayed >= 7 && OwnSuitHasMaster() && DecideHeldSlot(ChosenSuit, 1, Done)) return true;
    const bool dummyOneOver = HoldsExactly(f.Dummy, d, 1) && Dum(f, d) > OwnRank(d, 1) && PartnerShowedOut(d);
    if (!LeadPlan.DefMark && !dummyOneOver) return KeepUnmarkedPlan(Done, f, d);
    return KeepMarkedPlan(Done, f, d);
}

// ---- Cashing out and switching ----

// One more trick defeats the contract: cash a suit that is all ours.
bool CashOutForTheSetTrick(bool& Done, F&)
{
    if (Done || !DefeatsContractWith(1) || !FindSuitAllOursToCash()) return false;
    return DecideHeldSlot(ChosenSuit, 1, Done);
}

// Partner is out of the last trick's suit: cash the master of CurSuit. The
// top card stays chosen without deciding when it is dummy's long suit or
// the ace over dummy's king.
bool CashMasterPartnerOut(bool& Done, F& f)
{
    if (Done || !AdvancedLevel() || !IsSuit(f.PrevSuit) || !PartnerVoidIn(f.PrevSuit) || !IsSuit(CurSuit) ||
        !CurSuitUnmarkedForSide() || !HasMasterCard())
        return false;
    if (ChooseTopCard(true) == 0) return false;
    const bool dummyLong = CurSuit == DummyShape.LongSuit && HoldsAtLeast(f.Dummy, CurSuit, 1);
    const bool aceOverKing = OwnRank(CurSuit, 1) == kAce && Dum(f, CurSuit) == kKing;
    if (!dummyLong && !aceOverKing) Done = true;
    return Done;
}

// Partner's two low leads, the opening suit gone from dummy: the top of
// CurSuit when neither side there holds an honour.
bool TopOfLowSuitAfterLowLeads(bool& Done, F& f)
{
    const i32 o = OpeningLd.Suit;
    if (Done || !PartnerLedFirst() || OpeningLd.Rank > kSix || !DummyVoid(f, o) || !OwnHoldsAtLeast(o, 1)) return false;
    if (LastTrick[1].Seat != f.Partner || LastTrick[1].Rank > kSix || LastTrick[1].Suit == o) return false;
    if (PlayedCountChecked(CurSuit) >= 5 || !LowCardsBothInCurSuit()) return false;
    return DecideHeldSlot(CurSuit, 1, Done);
}

// ---- Partner's opening suit once dummy is out of it ----

// The opening suit itself: cash, continue or return it.
bool ReturnOpeningSuit(bool& Done, F& f, i32 o)
{
    CurSuit = o;
    if (HasMasterCard() && PlayedCountChecked(o) + OwnHeld(o) >= 12 && DecideHeldSlot(o, 1, Done)) {
        PlanSuits[1] = o;
        return true;
    }
    if (f.CardsPlayed < 5 && PlanSuits[1] == o && LowOrTopInCurSuit(Done)) return true;
    if (OpeningLd.Rank >= kJack && OpeningLd.Rank <= kKing && DealtRankOf(o, 2) >= kJack && DealtRankOf(o, 1) != kAce &&
        PlayedRankOf(o, 1) != kAce && DealtCountOf(o) >= 5 && LowOrTopInCurSuit(Done))
        return true;
    if (f.CardsPlayed < 5 && OpeningLd.Rank <= kSix && !RankPlayedIn(o, kAce) && OwnRank(o, 1) < kTen && PlayedCountChecked(o) >= 8 &&
        PlayedRankOf(o, 3) < kTen && !PartnerShowedOut(o) && LowOrTopInCurSuit(Done))
        return true;
    if (PlayedCountChecked(o) >= 8 && DummyVoid(f, o) && !PartnerShowedOut(o) && PlayedCountChecked(o) + OwnHeld(o) == 11 &&
        DefeatsContractWith(OwnHeld(o)) && HasMasterCard())
        return DecideHeldSlot(o, 1, Done);
    CurSuit = f.PrevSuit;
    return false;
}

// Partner's opening suit, dummy void in it, the rule's first half: a lead
// of partner's noted suit, the opening suit itself, or dummy's masters.
// Returns true when the rest of the rule is to be skipped.
bool OpeningSuitFirstHalf(bool& Done, F& f, i32 o)
{
    const i32 ps = f.PartnerSuit;
    if (!Done && IsSuit(ps) && f.CardsPlayed <= 4 && OwnHoldsAtLeast(ps, 1)) {
        DecideHeldSlot(ps, OwnRank(ps, 1) < kQueen ? OwnHeld(ps) : 1, Done);
    } else if (!Done) {
        ReturnOpeningSuit(Done, f, o);
    }
    const i32 cs = CurSuit;
    if (!Done && IsSuit(cs) && HasMasterCard() && HoldsAtLeast(f.Dummy, cs, 2) &&
        CountedLenRef(cs) + OwnHeld(cs) + PlayedCountChecked(cs) == 13 && HeldCount(f.Dummy, cs) > OwnHeld(cs) &&
        FindDummyMasterSuit(cs) != 0)
        return true;
    return false;
}

// Dummy's other short suit beside the opening suit was found (ChosenSuit):
// lead it, or the last trick's suit.
void DummyShortSuitAnswer(bool& Done, F& f, i32 o)
{
    const i32 p = f.PrevSuit;
    if (IsMajorSuit(o) && f.CardsPlayed == 11 && OwnHoldsAtLeast(o, 1) && DummyVoid(f, o) && IsMinorSuit(ChosenSuit)) {
        DecideHeldSlot(o, 1, Done);
        return;
    }
    CurSuit = ChosenSuit;
    if (HasMasterCard() && DecideHeldSlot(ChosenSuit, 1, Done)) return;
    const TCardRec* t1 = &AllTricks.Tricks[1][1];
    if (AtTrick(f, 2) && OpeningLd.Rank <= kSix && t1[3].Rank >= kEight && (t1[1].Rank >= kEight || DummyVoid(f, p)) &&
        IsMajorSuit(p) && OwnHoldsAtLeast(p, 2)) {
        PlanSuits[1] = p;
        if (OwnRank(p, 1) < kTen || OwnRank(p, 2) >= kJack)
            DecideLowestIn(p, Done);
        else
            DecideHeldSlot(p, 1, Done);
        ChosenSuit = p;
        return;
    }
    if (AtTrick(f, 2) && OpeningLd.Rank <= kSix && PartnerLedFirst() && DummyVoid(f, p) && OwnHoldsAtLeast(p, 3)) {
        DecideHeldSlot(p, DealtCountOf(p) >= 4 ? 3 : 1, Done);
        return;
    }
    const i32 cs = ChosenSuit;
    const i32 dls = DummyShape.LongSuit;
    if (IsSuit(cs) && OwnRank(cs, 1) > Dum(f, cs) && !HasMasterIn(cs) && IsSuit(dls) && DummyStartSuitLenOf(p) >= 6 &&
        HoldsAtLeast(f.Dummy, p, 4) && Dum(f, dls) >= kJack && !HasMasterIn(dls)) {
        if (FindSuitCountedHandVoid()) {
            DecideHeldSlot(CurSuit, 1, Done);
            return;
        }
        CurSuit = cs;
    }
    if (!IsSuit(dls) || DummyStartSuitLenOf(dls) < 5 || !DummyTopIsMasterInSuit(dls)) DecideLowestIn(cs, Done);
}

// With the ace of partner's honour-led suit gone and partner encouraging,
// the last trick's suit back (this may replace an earlier choice).
bool ReturnEncouragedSuit(bool& Done, F& f, i32 o)
{
    const i32 p = f.PrevSuit;
    const i32 cs = CurSuit;
    if (o != p || !RankPlayedIn(o, kAce) || !IsSuit(cs) || OwnRank(cs, 1) < kTen || Dum(f, cs) >= OwnRank(cs, 1) ||
        !PartnerEncouragedSuit(ChosenSuit) || !OwnHoldsAtLeast(p, 1))
        return false;
    ChosenSuit = p;
    const i32 pa = f.Partner;
    if (OwnHoldsAtLeast(p, 3) && OwnRank(p, 1) == kTen && PlayedRankOf(p, 3) >= kJack && PlayedCountChecked(p) == 8 &&
        DummyVoid(f, p) && FirstPlays[pa][p][2].Rank != 0 && FirstPlays[pa][p][1].Rank > FirstPlays[pa][p][2].Rank &&
        DummyStartSuitLenOf(p) == 2 && !HasMasterIn(p) && DecideLowestIn(p, Done))
        return true;
    return DecideHeldSlot(p, 1, Done);
}

// The opening suit, undecided so far: a switch late on, or the first of the
// continuations, notes and switches that fires.
void OpeningSuitLastWord(bool& Done, F& f, i32 o)
{
    const i32 p = f.PrevSuit;
    CurSuit = o;
    if (!PartnerShowedOut(o) && f.CardsPlayed >= 9 && AdvancedLevel() && IsSuit(p) && PartnerVoidIn(p) &&
        CurSuitUnmarkedForSide() && ChooseSwitchSuit()) {
        CurSuit = ChosenSuit;
        if (!(Dum(f, CurSuit, 2) < kJack && PlayedCountChecked(CurSuit) < 4 && OwnHoldsAtLeast(CurSuit, 1) && DecideHeldSlot(CurSuit, 1, Done)))
            CurSuit = o;
    }
    const i32 cs = CurSuit;
    const bool free = cs != AvoidSuit;
    if (!Done && free && AtTrick(f, 4) && PlayedCountChecked(cs) >= 8 && PlayedRankOf(cs, 2) >= kQueen && PlayedRankOf(cs, 3) <= kJack &&
        !HasMasterCard() && DummyVoid(f, cs) && PartnerLedFirst() && OpeningLd.Rank == kQueen && OwnHoldsAtLeast(cs, 1) &&
        DealtCountOf(cs) <= 3 && LowOrTopInCurSuit(Done))
        return;
    // Partner's jack or queen lead with the top honours not all gone: the
    // suit is left to partner.
    if (free && (OpeningLd.Rank == kJack || OpeningLd.Rank == kQueen) && OwnRank(cs, 1) < kTen &&
        PlayedCountChecked(cs) + OwnHeld(cs) < 13 &&
        !(PlayedRankOf(cs, 1) == kAce && PlayedRankOf(cs, 2) == kKing && PlayedRankOf(cs, 3) == kQueen)) {
        AvoidSuit = cs;
        return;
    }
    {
        const i32 was = ChosenSuit, wasIdx = ChosenCardIdx;
        if (FindDummyLowSuit(0) && ChosenSuit != AvoidSuit && OwnRank(ChosenSuit, 1) >= kTen &&
            PartnerTopInLastTrick() && ReverseSignalsOn() && DecideLowestIn(ChosenSuit, Done))
            return;
        ChosenSuit = was;
        ChosenCardIdx = wasIdx;
        CurSuit = cs;
    }
    if (free && PlayedCountChecked(cs) >= 8 && TopIsSecondBest() && AreRanksEquivalentWithDummy(OwnRank(cs, 1), OwnRank(cs, 2)) &&
        ChooseTopCard(true) != 0) {
        Done = true;
        return;
    }
    CurSuit = cs;
    const i32 dls = DummyShape.LongSuit;
    if (!PartnerShowedOut(cs) && f.CardsPlayed < 5 && ContractLevelChar() < '4' && SideFirstBidSuit() == -1 && free &&
        IsSuit(dls)) {
        const i32 was = ChosenSuit, wasIdx = ChosenCardIdx;
        if (FindLongSuitOverDummyLow(cs) && ChosenSuit != dls &&
            ((DummyStartSuitLenOf(dls) >= 5 && NothingPlayedInSuit(dls)) || (ContractLevelChar() < '3' && PlayedCountChecked(dls) < 5)) &&
            DecideLowestIn(ChosenSuit, Done)) {
            if (Dum(f, ChosenSuit) >= kEight) ChosenCardIdx = 1;
            return;
        }
        ChosenSuit = was;
        ChosenCardIdx = wasIdx;
        CurSuit = cs;
    }
    if (!PartnerShowedOut(cs) && free && LowOrTopInCurSuit(Done)) {
        if (OwnHeld(cs) == 2) ChosenCardIdx = 1;
        return;
    }
    if (OwnHoldsAtLeast(cs, 2) && free && FindSuitToCash(cs) != 0 && PlayedCountChecked(cs) + SideSuitLen() >= 12 &&
        !OppsDefeatWith(1, false) && ChooseTopCard(true) != 0) {
        Done = true;
        return;
    }
    CurSuit = p;
}

// The rule's second half, on partner's opening suit: the first of its
// answers that applies. Returns true when one applied (decided or ended the
// rule).
bool OpeningSuitSecondHalf(bool& Done, F& f, i32 o)
{
    const i32 p = f.PrevSuit;
    const i32 cs = CurSuit;
    // A bare master of CurSuit.
    if (!Done && IsSuit(cs) && HasMasterCard() && OwnHeld(cs) == 1 && ChooseTopCard(true) != 0) {
        Done = true;
        return true;
    }
    // Partner's honour lead, the ace gone, the opening suit's run read as
    // partner's: continue it.
    if (!Done && o == p && RankPlayedIn(o, kAce) && !PartnerShowedOut(cs) && OpeningLd.Rank >= kJack &&
        OpeningLd.Rank <= kKing && LowestOfPlayedTopRun() == OpeningLd.Rank &&
        (ContractLevelChar() >= '3' || MichaelsBidder != BidLetter || SuitOfStrainLetter(OppBid(OppFirstBid).Strain) == o)) {
        CurSuit = o;
        if (ChooseLowOrTopCd() != 0) Done = true;
        return true;
    }
    if (!Done && OwnHoldsAtLeast(p, 1) &&
        ((HasMasterIn(p) && ((DealtRankOf(p, 2) == kKing && f.LongSuit == p) || DealtRankOf(p, 3) == kQueen)) ||
         (LhoOutOfSuit() && RhoOutOfSuit()))) {
        if (DecideHeldSlot(p, 1, Done)) {
            PlanSuits[1] = p;
            return true;
        }
    }
    if (!Done && AtTrick(f, 2) && PartnerLedFirst() && OpeningLd.Rank <= kSix && OwnRank(p, 1) == kNine &&
        OwnRank(p, 2) == kEight && RhoOutOfSuit() && DecideHeldSlot(p, 1, Done)) {
        PlanSuits[1] = p;
        return true;
    }
    if (!Done && DummyOtherShortSuitOfLead()) {
        DummyShortSuitAnswer(Done, f, o);
        return true;
    }
    return false;
}

// Partner made the opening lead and dummy is out of its suit.
bool PartnersOpeningSuitDummyVoid(bool& Done, F& f)
{
    const i32 o = OpeningLd.Suit;
    if (Done || !PartnerLedFirst() || !DummyVoid(f, o) || !OwnHoldsAtLeast(o, 1)) return false;
    if (OpeningSuitFirstHalf(Done, f, o)) return Done;
    if (OpeningSuitSecondHalf(Done, f, o)) return Done;
    // None of the answers applied; this step runs even after an earlier
    // part of the rule decided.
    if (ReturnEncouragedSuit(Done, f, o)) return true;
    if (!Done) OpeningSuitLastWord(Done, f, o);
    return Done;
}

using Rule = RuleFn<F>;

constexpr Rule kRules[] = {
    CarryOnOwnPlan,
    CashOutForTheSetTrick,
    CashMasterPartnerOut,
    TopOfLowSuitAfterLowLeads,
    PartnersOpeningSuitDummyVoid,
};

} // namespace

void NTDefencePlanRules(bool& Done, TNTLeadFrame& f)
{
    for (Rule r : kRules) r(Done, f);
}

} // namespace kestrix
