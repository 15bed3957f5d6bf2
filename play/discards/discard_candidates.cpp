// The discard search's later rules on its candidate: no candidate found,
// the side's long marked suit, the first kept suit, a notrump defender's
// noted suit, trumps as candidate, the side's long suit with top honours,
// and the suits set aside by level. Then the final card with the
// showed-out mark and the discard signals.
#include "core/auction_position.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/discards/discard_search_tests.h"
#include "play/discards/discard_search_work.h"
#include "play/discards/kept_suit_tests.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/counting.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_holdings.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"

namespace kestrix::discard_search {

namespace {

TLowCardWork& W = LowCardWork;

using Rule = RuleFn<SearchStep>;

bool Act(SearchStep& out, SearchStep step)
{
    out = step;
    return true;
}
bool Committed(bool& Done, SearchStep& out)
{
    Commit(Done);
    return Act(out, SearchStep::End);
}
bool Again(SearchStep& out) { return Act(out, SearchStep::Again); }
bool ToFinal(SearchStep& out) { return Act(out, SearchStep::Next); }
bool Dummy() { return CurSeat == W.Dummy; }

// ---- No candidate ----

bool DummysLongSuitWithHonours(bool& Done, SearchStep& out)
{
    const i32 l = DummyShape.LongSuit;
    if (W.Attempt <= 2 || W.Defending || !NotrumpPlay() || !IsSuit(DiscardSuit) || DiscardSuit == l || !Dummy() || !IsSuit(l) ||
        l != LongestSideLongSuit(false) || !HoldsAtLeast(CurSeat, l, 3) || P(l, 1) != 0 || !SideDealtTopHonours(l, false))
        return false;
    CurSuit = l;
    LowSlot();
    return Committed(Done, out);
}

bool SingletonUnderPartnersWinner(bool& Done, SearchStep& out)
{
    if (W.Attempt <= 3 || W.Defending || !NotrumpPlay() || !(W.NotedDropped || W.Attempt == 5) || FirstSolidMarkedSuitHeld() == 0 ||
        !FindSideSingleton())
        return false;
    const i32 s = ChosenSuit;
    if (Master(s) || !PartnerTopIsWinner(true) || PartnerLacksMasterOutside(s, false)) return false;
    CurSuit = s;
    LowSlot();
    return Committed(Done, out);
}

bool SolidSuitLate(bool& Done, SearchStep& out)
{
    const i32 solid = FirstSolidMarkedSuitHeld();
    if (W.Attempt < 4 || !(W.NotedDropped || W.Attempt == 5) || solid == 0) return false;
    CurSuit = solid;
    i32 was = 0;
    AltSuitForSolid(was);  // leaves CurSuit on the other suit when it holds
    LowSlot();
    if (HeldAtCursor()) return Committed(Done, out);
    return ToFinal(out);
}

bool NoCandidateOtherwise(bool& Done, SearchStep& out)
{
    const i32 ds = DiscardSuit, lf = LongFitSuit;
    if (!W.Defending && NotrumpPlay() && W.Attempt > 3 && IsSuit(ds) && IsSuit(lf) && ds != lf && BidHand[lf][6].Rank != 0 &&
        Holds(ds) && HoldsAtLeast(CurSeat, lf, 2) && !HoldsAtLeast(W.Partner, lf, 2) &&
        IsSuitExcluded(W.EntrySuit, lf, W.ExclS, W.ExclH, W.ExclC, W.ExclD)) {
        CurSuit = ds;
        LowSlot();
        return Committed(Done, out);
    }
    if (W.Attempt < 4) {
        const i32 solid = FirstSolidMarkedSuitHeld();
        if (NotrumpPlay() && !W.Defending && DiscardSuit == 0 && solid != 0 && HoldsExactly(CurSeat, solid, 1) && Master(solid) &&
            P(solid, 1) < kJack && PlayedRankOf(solid, 1) < kJack && Played(solid) < 5) {
            DiscardSuit = solid;
            if (W.Attempt >= 3) W.GiveUp = true;
        }
    } else {
        ResetExclusions();
        ClearLongMarks();
        if (W.Attempt == 5) {
            const i32 s = IsSuit(W.FallbackSuit) && Holds(W.FallbackSuit) ? W.FallbackSuit
                          : IsSuit(DiscardSuit) && Holds(DiscardSuit)  ? DiscardSuit
                                                                       : 0;
            if (s != 0) {
                CurSuit = s;
                LowSlot();
                return Committed(Done, out);
            }
        }
    }
    W.NotedSuit = 0;
    W.NotedDropped = true;
    return Again(out);
}

bool NoCandidate(bool& Done, SearchStep& out)
{
    if (IsSuit(CurSuit) && Holds(CurSuit)) return false;
    return DummysLongSuitWithHonours(Done, out) || SingletonUnderPartnersWinner(Done, out) || SolidSuitLate(Done, out) ||
           NoCandidateOtherwise(Done, out);
}

// ---- The side's longest marked suit ----

bool KeepFirstReserve()
{
    const i32 r = W.ReserveSuit, ds = DiscardSuit, fb = W.FallbackSuit, sk = W.SecondKept;
    if (!NotrumpPlay() || !IsSuit(r) || r != sk || r != W.NotedSuit || W.FirstKept != -r || !IsSuit(ds) || !IsSuit(fb) || ds == fb ||
        ds == r || fb == r || W.Attempt <= 2)
        return false;
    if (!(SideHoldsTwoTopTricks(r) || KeepsSecondDiscard())) return false;
    return CombinedSuitLenOf(sk) >= 9 && CombinedSuitLenOf(ds) < 7 && Holds(ds) && C(ds, Len(ds)) < kQueen;
}

bool LongestMarkedSuitRule(bool&, SearchStep& out)
{
    if (W.Defending || !NotrumpPlay() || W.NotedDropped || !IsSuit(CurSuit) || CurSuit != LongestMarkedSuit() ||
        OppsDefeatWith(1, false) || ContractLevel() >= 6 || PartnerHonourGuardedByLength())
        return false;
    W.NotedSuit = CurSuit;
    if (W.ReserveSuit == 0) W.ReserveSuit = CurSuit;
    const i32 noted = W.NotedSuit, idx = CurCardIdx;
    i32 t = 0;
    i32 held = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (s != noted && Holds(s)) {
            t = s;
            ++held;
        }
    if (held == 1 && Holds(noted) && W.LongMarks[t] == 0) return ToFinal(out);
    if (NoteRemainingSuit()) {
        CurSuit = t;
        LowSlot();
        if (!(C(t, CurCardIdx) < C(noted, idx))) {
            CurSuit = noted;
            CurCardIdx = idx;
        }
        return ToFinal(out);
    }
    if (W.Attempt >= 4 && IsSuit(W.ReserveSuit)) {
        CurSuit = W.ReserveSuit;
        ChooseLowestCard(true);
        return ToFinal(out);
    }
    if (W.FirstKept == 0) {
        ResetExclusions();
        CurCardIdx = 0;
        return Again(out);
    }
    if (KeepFirstReserve()) {
        KeepSuit = W.SecondKept;
        CurSuit = DiscardSuit;
        LowSlot();
        return ToFinal(out);
    }
    const i32 r = W.ReserveSuit;
    if (LiveTrumps() || r == 0 || W.FirstKept == 0 || W.FirstKept == r || (!SideHoldsTwoTopTricks(r) && !KeepsSecondDiscard())) {
        CurSuit = r;
    } else {
        CurSuit = ChosenSuit;
        CurCardIdx = ChosenCardIdx;
    }
    return ToFinal(out);
}

// ---- Keeping the first kept suit ----

bool OppsHighFirstBidInPlannedSuit()
{
    TCallRec first{' ', ' ', ' '};
    OppFirstBid(first);
    return LevelOf(first) >= 3 && IsSuit(DevSuit) && LetterToSuit(first.Strain) == DevSuit;
}

bool FirstKeptSuitRules(bool& Done, SearchStep& out)
{
    const bool trumpsOk = NotrumpPlay() || (DiscardSuit != W.Trump && W.TrumpsAccounted);
    if (!trumpsOk || ContractLevel() >= 6 || CurSuit != W.FirstKept || CurSuit == KeepSuit || !IsSuit(CurSuit) ||
        !KeepsSecondDiscard())
        return false;
    const i32 cs = CurSuit, ch = ChosenSuit;
    const bool decl = !W.Defending;
    // The dummy's long suit beside partner's short honours against their
    // high opening.
    if (decl && CardLed() && NotrumpPlay() && Dummy() && DummyShape.LongSuit == ch && !HoldsAtLeast(W.Partner, ch, 3) &&
        P(ch, 2) >= kQueen && C(ch, 3) >= kTen && ContractLevel() == 3 && OppsHighFirstBidInPlannedSuit()) {
        KeepSuit = cs;
        return Again(out);
    }
    const i32 longest = LongestSuit();
    if (decl && NotrumpPlay() && CardLed() && IsSuit(longest) && HoldsAtLeast(CurSeat, longest, 5) &&
        PartnerWinsAndSideHasTricks() && !QueenThirdUnguarded() && C(cs, 1) == kKing && C(cs, 2) != 0 &&
        !RankAccountedFor(kAce) && FindVoidSideSuit() && FindSideSingleton() && Master(ChosenSuit)) {
        KeepSuit = cs;
        CurSuit = longest;
        LowSlot();
        return Committed(Done, out);
    }
    CurSuit = cs;
    if (decl && CardLed() && PartnerWinsAndSideHasTricks() && !QueenThirdUnguarded()) {
        CurSuit = cs;
        LowSlot();
        CommitRestored(Done);
        return Act(out, SearchStep::End);
    }
    i32 a = 0, b = 0;
    if (FindTwoSuitsHeld(a, b) && (cs == a || cs == b) && LongSuitUnblockedHigh(a, b)) {
        CurSuit = cs;
        LowSlot();
        return Committed(Done, out);
    }
    if (decl && TrumpsOut() && FindShortSuitOneWinner()) {
        CurSuit = ChosenSuit;
        LowSlot();
        return Committed(Done, out);
    }
    const i32 ds = DiscardSuit;
    CurSuit = cs;
    if (decl && IsSuit(ds) && Holds(ds) && SideDealtTopHonours(ds, false) && Played(ds) == 0 && ds != ChosenSuit &&
        C(ds, Len(ds)) < kTen && NotrumpPlay() && ContractLevel() == 3 && OppOvercaller() == ' ' && OppFirstBidByLHO() &&
        FindTouchingTopsSuit() && FindFinesseTowardPartner(false) && HoldsAtLeast(CurSeat, CurSuit, 4) &&
        HoldsAtLeast(W.Partner, CurSuit, 3) && ds != CurSuit) {
        LeadPlan.DeclSeat = CurSeat;
        LeadPlan.DeclSuit = CurSuit;
        FinesseSuit = CurSuit;
        if (FindTouchingTopsSuit() && ChooseLowOrTopCd() != 0) MarkSuitForSide();
        return Committed(Done, out);
    }
    CurSuit = cs;
    const i32 l = DummyShape.LongSuit;
    if (W.Attempt > 3 && decl && CardLed() && NotrumpPlay() && Dummy() && IsSuit(l) && l != ChosenSuit && l != cs &&
        ChosenSuit != cs && !SideDealtTopHonours(l, false) && Holds(l) && ContractLevel() == 3 && !Master(l) &&
        FindTwoSuitsHeld(a, b)) {
        KeepSuit = cs;
        CurSuit = l;
        LowSlot();
        return Committed(Done, out);
    }
    const i32 fk = W.FirstKept;
    if (decl && CardLed() && NotrumpPlay() && Played(fk) == 0 && SideSuitLenOf(fk) >= 4 && C(fk, Len(fk)) < kTen) {
        CurSuit = fk;
        LowSlot();
        return Committed(Done, out);
    }
    const bool aceLong = W.Defending && ContractLevel() <= 2 && CurrentTrick[1].Rank == kKing && NotrumpPlay() &&
                         HoldsAtLeast(CurSeat, ch, 5) && C(ch, 1) == kAce && C(ch, 2) >= kJack && Played(ch) == 0 &&
                         Dm(ch, 1) < kJack;
    if (!aceLong) {
        CurCardIdx = ChosenCardIdx;
        CurSuit = ChosenSuit;
        if (W.Attempt >= 5) W.LowestForced = true;
    }
    return ToFinal(out);
}

// ---- A notrump defender's noted suit ----

bool NotedSuitVsDummy(bool& Done, SearchStep& out)
{
    if (!NotrumpPlay() || !W.Defending || W.NotedDropped || !TopVsDummySecondEqualLength()) return false;
    if (W.Attempt > 3 && IsSuit(W.FirstKept) && TwoOtherSuits()) {
        CurSuit = HoldsAtLeast(CurSeat, W.NotedSuit, 2) ? W.NotedSuit : W.FirstKept;
        LowByLength();
        return Committed(Done, out);
    }
    W.NotedSuit = CurSuit;
    CurCardIdx = 0;
    if (CountedHandVoidSuit() != 0) ClearLongMarkOfDummyVoid();
    if (W.Attempt >= 4) {
        bool heldMark = false;
        for (i32 s = 1; s <= 4; ++s)
            if (W.LongMarks[s] != 0 && Holds(s)) heldMark = true;
        if (!heldMark) ResetExclusions();
        else ClearLongMarks();
    }
    if (W.Attempt >= 5 && Holds(W.NotedSuit)) {
        CurSuit = W.NotedSuit;
        LowByLength();
        return Committed(Done, out);
    }
    return Again(out);
}

// ---- Trumps, and the side's long suit with top honours ----

bool TrumpsAsCandidate(bool&, SearchStep& out)
{
    if (!SuitContract || CurSuit != W.Trump || W.TrumpDiscardTried) return false;
    ClearLongMarks();
    DiscardSuit = W.Trump;
    CurCardIdx = 0;
    if (!(OnlyChosenSuitLeft() || OnlyTrumpsAndChosenSuitLeft())) ExcludeDiscard();
    W.TrumpDiscardTried = true;
    if (W.Defending) ClearSuitLedMarks();
    return Again(out);
}

bool SideLongSuitWithTopHonours(bool& Done, SearchStep& out)
{
    const i32 cs = CurSuit;
    if (W.Defending || !IsSuit(cs) || !IsCurSuitSideLong() || !SideDealtTopHonours(cs, false) || !RankAccountedFor(kJack))
        return false;
    if (!(W.TrumpsAccounted || !OppOutOfCurSuit() || Played(cs) < 4)) return false;
    if (W.TrumpDiscardTried && W.Attempt >= 3) return false;
    ResetExclusions();
    const i32 fk = W.FirstKept;
    if (NotrumpPlay() || !Holds(W.Trump)) {
        DiscardSuit = cs;
    } else if (W.N < 5 && CardLed() && FindVoidSideSuit() && IsSuit(fk) && P(fk, 1) >= kQueen && P(fk, 2) != 0) {
        CurCardIdx = 2;
        CurSuit = fk;
        LeadPlan.DeclSeat = CurSeat;
        LeadPlan.DeclSuit = CurSuit;
        PlanSuits[0] = CurSuit;
        PlanActiveF = true;
        return Committed(Done, out);
    } else {
        DiscardSuit = W.Trump;
    }
    ExcludeDiscard();
    CurCardIdx = 0;
    return Again(out);
}

bool DefenderFallbackSuit(bool& Done, SearchStep& out)
{
    if (!W.Defending || (IsSuit(CurSuit) && CurCardIdx != 0) || !IsSuit(W.FallbackSuit)) return false;
    CurSuit = W.FallbackSuit;
    ChosenSuit = W.FallbackSuit;
    const bool keepSlot =
        LiveTrumps() || (DummyOnlySuit() != 0 && !OnlyChosenSuitLeft() && LowestCardOfOtherSuits());
    if (!keepSlot) LowSlot();
    if (ChooseLowestCd()) {
        CurCardIdx = ChosenCardIdx;
        return Committed(Done, out);
    }
    return ToFinal(out);
}

bool TrumpsTriedAgain(bool& Done, SearchStep& out)
{
    if (!W.TrumpDiscardTried || !IsSuit(DiscardSuit) || CurSuit != W.Trump || OnlyChosenSuitLeft() ||
        OnlyTrumpsAndChosenSuitLeft())
        return false;
    ResetExclusions();
    ExcludeDiscard();
    if (W.Attempt >= 4 && IsSuit(W.FirstKept)) {
        CurSuit = W.FirstKept;
        LowSlot();
        if (HeldAtCursor()) return Committed(Done, out);
    }
    return Again(out);
}

bool SingletonUnderPartnersTop(bool& Done, SearchStep& out)
{
    const i32 cs = CurSuit;
    if (!Prefs.Advanced || W.Defending || cs == W.Trump || !HeldAtCursor() || !HoldsExactly(CurSeat, cs, 1) ||
        OnlyChosenSuitLeft() || OnlyTrumpsAndChosenSuitLeft() || !PartnerTopIsWinner(false))
        return false;
    if (DiscardSuit == 0) DiscardSuit = cs;
    else W.ReserveSuit = DiscardSuit;
    ExcludeDiscard();
    const i32 fk = W.FirstKept;
    if (fk > 0 && C(fk, 2) < kQueen &&
        ((HoldsAtLeast(W.Partner, fk, 4) && HoldsAtLeast(CurSeat, fk, 2)) ||
         (HoldsAtLeast(CurSeat, fk, 3) && !QueenThirdUnguarded())))
        W.FirstKept = -fk;
    if (W.Attempt >= 4 && NotrumpPlay() && W.FirstKept > 0 && OnlyLongMarkHeld()) ClearLongMarks();
    if (W.Attempt < 4 || W.LastSolidSuit == 0) return Again(out);
    const i32 solid = FirstSolidMarkedSuitHeld();
    if (solid == 0) return ToFinal(out);
    CurSuit = solid;
    i32 was = 0;
    AltSuitForSolid(was);
    LowSlot();
    if (HeldAtCursor()) return Committed(Done, out);
    return ToFinal(out);
}

bool AceOverDummysKing(bool&, SearchStep& out)
{
    const i32 cs = CurSuit;
    if (Prefs.Basic || CardLed() || !W.Defending || !TrumpsOut() || !IsSuit(cs) || Dm(cs, 1) != kKing ||
        C(cs, 1) != kAce || OnlyChosenSuitLeft())
        return false;
    DiscardSuit = cs;
    ExcludeDiscard();
    W.OppLedSuit = 0;
    return Again(out);
}

bool SolidTopFourSuit(bool&, SearchStep& out)
{
    if (!Prefs.Advanced || W.Defending || !TrumpsOut() || !HeldAtCursor() || !IsCurSuitSideLong() || !SideHoldsTopFour() ||
        P(CurSuit, CurCardIdx) != 0)
        return false;
    DiscardSuit = CurSuit;
    ExcludeDiscard();
    W.OppLedSuit = 0;
    return Again(out);
}

bool NotedSuitWhenNothingFound(bool&, SearchStep& out)
{
    if (!NotrumpPlay() || !W.Defending || W.NotedDropped || !IsSuit(W.NotedSuit) || CurSuit != kSpades || CurCardIdx != 0)
        return false;
    i32 a = 0, b = 0;
    if (W.Attempt >= 5) {
        CurSuit = W.NotedSuit;
        LowByLength();
        return ToFinal(out);
    }
    if (W.Attempt == 4 && (IsSuit(W.FirstKept) || IsSuit(W.SecondKept)) && FindTwoSuitsHeld(a, b) &&
        DummyHoldsNSuits(1)) {
        CurSuit = ChosenSuit == W.SecondKept ? W.FirstKept : W.SecondKept;
        LowByLength();
        return ToFinal(out);
    }
    if (CountedHandVoidSuit() != 0) ClearLongMarkOfDummyVoid();
    else ClearLongMarks();
    return Again(out);
}

// ---- The final card and the discard signals ----

void MarkSuitForSeat()
{
    ChosenSuit = CurSuit;
    MarkChosenSuitForSeat();
}

void AvoidDummysLongSuitEnding()
{
    const i32 l = DummyShape.LongSuit, cs = CurSuit;
    if (!IsSuit(l) || l == cs || HoldsAtLeast(W.Dummy, cs, 2) || !HoldsAtLeast(W.Dummy, l, 2) || Played(l) < 8) return;
    const i32 shortest = CountedShortestSideSuit();
    if (!IsSuit(shortest) || Played(shortest) != 4 || shortest != LongestSuit()) return;
    // The slot at CurSeat's length of CurSuit may be empty; its rank 0
    // passes the test.
    if (C(shortest, Len(cs)) > kFive || FindDummyMasterSuit(0) == 0) return;
    AvoidSuit = cs;
}

bool OpeningLeadSuitSwitch(bool& Done)
{
    const i32 cs = CurSuit, card = C(cs, CurCardIdx);
    const i32 fk = W.FirstKept, l = CountedHandLongestSuit();
    if (!W.Defending || CurrentTrick[2].Rank == 0 || !NotrumpPlay() || cs == LedSuit() || card > kEight || OpeningLd.Suit != cs ||
        OpeningLd.Rank >= kEight || OpeningLd.Seat != W.Partner || ContractLevel() >= 6 || PlanSuits[1] != cs ||
        LeadPlan.DefSuit != cs || LeadPlan.DefSeat != CurSeat || !LeadPlan.DefMark || !IsSuit(fk) || !IsSuit(l) ||
        l == fk || l == cs || !HoldsAtLeast(CurSeat, l, 3))
        return false;
    CurSuit = l;
    LowSlot();
    CommitRestored(Done);
    return true;
}

} // namespace

SearchStep CandidateRulesContinued(bool& Done)
{
    static constexpr Rule rules[] = {
        NoCandidate,
        LongestMarkedSuitRule,
        FirstKeptSuitRules,
        NotedSuitVsDummy,
        TrumpsAsCandidate,
        SideLongSuitWithTopHonours,
        DefenderFallbackSuit,
        TrumpsTriedAgain,
        SingletonUnderPartnersTop,
        AceOverDummysKing,
        SolidTopFourSuit,
        NotedSuitWhenNothingFound,
    };
    SearchStep out = SearchStep::Next;
    for (Rule r : rules)
        if (r(Done, out)) return out;
    return SearchStep::Next;
}

SearchStep FinalCardSetting(bool& Done)
{
    const i32 suit = CurSuit, idx = CurCardIdx;
    W.EntrySuit = CurSuit;
    bool moved = false;
    if (W.N >= 6 && TrumpsOut() && !W.NotedDropped && IsSuit(CurSuit) && CurSuit == W.FirstKept &&
        FindMasterSuitWithLength() && ChooseLowestCd() && (!W.Defending || C(ChosenSuit, ChosenCardIdx) <= kSeven)) {
        CurSuit = ChosenSuit;
        CurCardIdx = ChosenCardIdx;
        moved = true;
    }
    if (!moved && !(suit == kSpades && W.CandRank[kSpades] == 14)) {
        CurSuit = suit;
        CurCardIdx = idx;
    }
    if (VoidInLed()) {
        {
            const i32 keep = CurSuit;
            CurSuit = LedSuit();
            MarkShowedOutLedSuit();
            CurSuit = keep;
        }
        const i32 cs = CurSuit, card = C(cs, CurCardIdx);
        const bool other = IsSuit(cs) && cs != LedSuit() && card != 0;
        if (NotrumpPlay() && W.N < 5 && other && !ReverseSignalsOn() && card <= kFive && Dm(cs, 1) >= kQueen &&
            HoldsAtLeast(W.Dummy, cs, 3) && C(cs, 1) <= kTen) {
            MarkSuitForSeat();
        } else if (W.Defending && W.N <= 4 && NotrumpPlay() && other && !ReverseSignalsOn() && card <= kFive) {
            MarkSuitForSeat();
            AvoidDummysLongSuitEnding();
        } else if (W.Defending && W.N <= 4 && NotrumpPlay() && other && ReverseSignalsOn() && (card <= kFive || card >= kQueen)) {
            MarkSuitForSeat();
            RaiseSignalSpot();
        } else if (OpeningLeadSuitSwitch(Done)) {
            return SearchStep::End;
        }
    }
    const i32 fk = W.FirstKept;
    if (!W.Defending && W.N >= 6 && TrumpsOut() && IsSuit(CurSuit) && PlayedCountOf(CurSuit) + SideSuitLen() == 10 &&
        SideHasMasterCard() && (HasTwoTopWinners() || PartnerTopIsWinner(false)) && IsSuit(fk) && PartnerHasMasterIn(fk)) {
        ChosenSuit = fk;
        CurCardIdx = 2;
    }
    return SearchStep::Next;
}

} // namespace kestrix::discard_search
