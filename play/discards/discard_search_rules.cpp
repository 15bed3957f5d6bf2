// The discard search of the low-card rules: each attempt takes the lowest
// card of the first suit no mark protects, guards honours, and then the
// rules accept the card, protect its suit and search again, or replace
// it. From the sixth attempt only the fallbacks remain, so the search
// always ends.
#include "core/conventions.h"
#include "core/dialogs.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/discards/discard_search_tests.h"
#include "play/discards/discard_search_work.h"
#include "play/discards/guarded_honours.h"
#include "play/discards/kept_suit_tests.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/low_card_commits.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_holdings.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"

namespace kestrix {

using namespace discard_search;

namespace {

TLowCardWork& W = LowCardWork;

// ---- The search ----

bool Searchable(i32 s)
{
    if (!Holds(s)) return false;
    if (s == W.NotedSuit || s == W.FallbackSuit || s == KeepSuit || s == DiscardSuit) return false;
    if (W.Defending && s == W.SecondKept) return false;
    if (Excluded(s) || W.LongMarks[s] != 0 || W.SolidMarks[s] != 0 || W.NTKeep[s]) return false;
    return !SuitLedMark(s);
}

void Search()
{
    W.CandRank = {};
    W.CandSlot = {};
    W.CandFound = {};
    for (i32 s : {kDiamonds, kClubs, kHearts, kSpades}) {
        CurSuit = s;
        if (!Searchable(s)) continue;
        for (i32 k = 13; k >= 1; --k) {
            ChosenCardIdx = k;
            if (C(s, k) == 0) continue;
            W.CandRank[s] = C(s, k);
            W.CandSlot[s] = k;
            W.CandFound[s] = true;
            return;
        }
    }
}

// ---- Guarded honours ----

SearchStep SlamUnblock(bool& Done)
{
    const i32 fk = W.FirstKept, ws = WinningCard.Suit;
    if (W.Defending || !IsSuit(fk) || W.N != 0 || WinningCard.Seat != W.Partner || WinningCard.Rank < kQueen ||
        P(ws, 1) < kQueen || !SuitContract || ws == W.Trump || ContractLevel() < 6 || SideTrumpLen < 10 ||
        !SolidTrumps || !HasVoid())
        return SearchStep::Next;
    CurSuit = fk;
    LeadPlan.DeclSeat = W.Partner;
    LeadPlan.DeclSuit = ws;
    LeadPlan.DeclMark = false;
    CurCardIdx = 2;
    Commit(Done);
    return SearchStep::End;
}

bool KeptSuitBesidePartnersTrick(i32 limit, bool secondIsQueen)
{
    const i32 fk = W.FirstKept;
    if (W.Defending || !CardLed() || !TrumpsOut() || W.Attempt >= limit || !IsSuit(fk)) return false;
    if (WinningCard.Seat != W.Partner || WinningCard.Suit == fk) return false;
    if (P(fk, 1) < kQueen || C(fk, 1) < kQueen || P(fk, 2) == 0 || P(fk, 2) > kTen || Played(fk) >= 4) return false;
    if (secondIsQueen) return VoidInLed() && C(fk, 2) == kQueen;
    return C(fk, 2) <= kTen;
}

SearchStep ExcludeKeptSuitOnce()
{
    if (!KeptSuitBesidePartnersTrick(1, false) && !KeptSuitBesidePartnersTrick(3, true)) return SearchStep::Next;
    ResetExclusions();
    DiscardSuit = W.FirstKept;
    ExcludeDiscard();
    ++W.Attempt;
    return SearchStep::Again;
}

SearchStep KeptPairInNotrump(bool& Done)
{
    const i32 fk = W.FirstKept, sk = W.SecondKept;
    if (W.Defending || !NotrumpPlay() || !IsSuit(fk) || !IsSuit(sk) || fk == sk || !FindVoidSideSuit() ||
        !PickSuitBesideKeptPair(fk, sk))
        return SearchStep::Next;
    const i32 s = CurSuit;
    const i32 oppsHold = 13 - Played(s) - Len(s);
    if (OppsDefeatWith(2, false) && HasTwoTopWinners() && oppsHold < Len(s)) {
        if (!Master(fk)) CurSuit = fk;
        else if (!Master(sk)) CurSuit = sk;
    }
    CurCardIdx = CurSeat == W.Dummy ? CountedSuitLen(true) : BidSeatCurSuitLen();
    Commit(Done);
    return SearchStep::End;
}

SearchStep DefenderKeptPairAccounted(bool& Done)
{
    i32 a = 0, b = 0;
    const i32 fk = W.FirstKept;
    if (!W.Defending || !(!CardLed() || VoidInLed()) || !NotrumpPlay() || !IsSuit(fk) || !FindTwoSuitsHeld(a, b)) return SearchStep::Next;
    if ((fk != a && fk != b) || Played(fk) + Len(fk) != 13) return SearchStep::Next;
    CurSuit = fk == a ? b : a;
    LowByLength();
    Commit(Done);
    return SearchStep::End;
}

SearchStep GuardedHonours(bool& Done)
{
    if (W.DiscardDecided || W.GiveUp || W.N >= 10) return SearchStep::Next;
    ProtectGuardedHonourSuits(W.CandFound[kDiamonds], W.CandFound[kClubs], W.CandFound[kHearts], W.CandFound[kSpades],
                              W.FirstKept, W.SecondKept, W.CandRank[kDiamonds], W.CandRank[kClubs], W.CandRank[kHearts],
                              W.CandRank[kSpades], W.PlaySecond);
    SearchStep step = SlamUnblock(Done);
    if (step == SearchStep::Next) step = ExcludeKeptSuitOnce();
    if (step != SearchStep::Next) return step;
    if (W.PlaySecond && HoldsAtLeast(CurSeat, CurSuit, 2)) {
        CurCardIdx = 2;
        Commit(Done);
        return SearchStep::End;
    }
    step = KeptPairInNotrump(Done);
    if (step == SearchStep::Next) step = DefenderKeptPairAccounted(Done);
    return step;
}

// ---- The choice ----

i32 RankFor(i32 s) { return W.CandRank[s] == 0 ? 14 : W.CandRank[s]; }

void Take(i32 s)
{
    CurSuit = s;
    CurCardIdx = W.CandSlot[s];
    W.CandidateTaken = true;
}

// Among the three suits other than `left`: clubs unless another is lower,
// then diamonds, hearts and spades, each needing a strictly lower rank.
void PreferOtherSuitCandidate()
{
    // A suit is left out when the opponent led it, or when a long suit is
    // marked and this suit is not the marked one; clubs when no other is.
    i32 left = kClubs;
    for (i32 s : {kSpades, kHearts, kDiamonds})
        if (W.OppLedSuit == s || (W.LongMarkF && W.LongMarks[s] != s)) {
            left = s;
            break;
        }
    i32 best = 0;
    for (i32 s : {kClubs, kDiamonds, kHearts, kSpades}) {
        if (s == left || !Holds(s) || RankFor(s) == 14) continue;
        if (best == 0 || RankFor(s) < RankFor(best)) best = s;
    }
    if (best == 0) return;
    if (W.CandSlot[best] == 0) return;
    if (W.CandRank[best] == kAce) {
        W.ReserveSuit = best;
        return;
    }
    Take(best);
}

void ChooseCandidate()
{
    W.CandidateTaken = false;
    if (W.OppLedSuit != 0) {
        PreferOtherSuitCandidate();
        return;
    }
    i32 best = 0;
    for (i32 s : {kClubs, kDiamonds, kHearts, kSpades}) {
        if (RankFor(s) == 14) continue;
        if (best == 0 || RankFor(s) < RankFor(best)) best = s;
    }
    if (best != 0) Take(best);
}

// ---- The attempts from the sixth on ----

bool ToFallbackSuit(bool& Done)
{
    CurSuit = W.FallbackSuit;
    LowSlot();
    Commit(Done);
    return true;
}

bool SingleDiscardBesideFallback(bool& Done)
{
    const i32 ds = DiscardSuit, fb = W.FallbackSuit;
    if (W.Defending || !IsSuit(ds) || !IsSuit(fb) || ds == fb || !HoldsExactly(CurSeat, ds, 1) ||
        !HoldsAtLeast(W.Partner, fb, 2) || !HoldsAtLeast(CurSeat, fb, 2) || !HoldsExactly(W.Partner, ds, 1))
        return false;
    return ToFallbackSuit(Done);
}

bool EmptyCursorToFallback(bool& Done)
{
    if (HeldAtCursor() || !IsSuit(W.FallbackSuit) || !Holds(W.FallbackSuit)) return false;
    return ToFallbackSuit(Done);
}

// 0: no rule, 1: committed, 2: the exit.
i32 TopOfUnmasteredSuit(bool& Done)
{
    if (W.Defending || W.N != 10 || !VoidInLed() || HasTwoSideVoids(false, false)) return 0;
    if (PartnerOnlySuit() != CurSuit || !Master(CurSuit) || PartnerTopIsMasterInChosenSuit() ||
        FindSuitToCash(CurSuit) == 0)
        return 0;
    const i32 own = CurSuit;
    for (i32 s : {kDiamonds, kClubs, kHearts, kSpades}) {
        if (s == own || !Holds(s)) continue;
        if (!Master(s) || FindSuitToCash(s) != 0) {
            CurSuit = s;
            CurCardIdx = 1;
            Commit(Done);
            return 1;
        }
    }
    return 2;
}

bool FirstHeldFrom(bool (*ok)(i32), bool& Done)
{
    for (i32 s : {kDiamonds, kClubs, kHearts, kSpades}) {
        if (!Holds(s) || !ok(s)) continue;
        CurSuit = s;
        LowSlot();
        Commit(Done);
        return true;
    }
    return false;
}

bool SingletonsBesidePartner(bool& Done)
{
    if (!NotrumpPlay() || W.Defending || W.N != 9 || !PartnerHasTwoSuitsNoTrump()) return false;
    for (i32 s : {kDiamonds, kClubs, kHearts, kSpades}) {
        if (!HoldsAtLeast(CurSeat, s, 2)) continue;
        const i32 f = FirstSingletonSuit(), o = OtherSingletonSuit(false);
        if (!FindVoidSideSuit() || !IsSuit(f) || !IsSuit(o)) return false;
        if (Master(f) || !PartnerHoldsMasterIn(f) || Master(o) || !PartnerHoldsMasterIn(o)) return false;
        if (!AreRanksEquivalentIn(P(o, 1), C(o, 1), o) && !AreRanksEquivalentIn(P(f, 1), C(f, 1), f)) return false;
        CurSuit = s;
        LowSlot();
        Commit(Done);
        return true;
    }
    return false;
}

bool LastFallbackSuit(i32 s) { return s != W.FirstKept && (HoldsAtLeast(CurSeat, s, 2) || !Master(s) || W.N > 10); }

void Exit(bool& Done)
{
    Done = true;
    if (IsSuit(ChosenSuit) && C(ChosenSuit, CurCardIdx) == 0) ChosenSuit = 0;
    // The card kept is the chosen suit's at the cursor's slot. A lead is
    // played from the chosen slot, which the search's scan left behind, so
    // a leading seat takes the cursor's slot.
    else if (IsSuit(ChosenSuit) && !CardLed()) ChosenCardIdx = CurCardIdx;
    // A following card is played from the cursors: when they name no card
    // the seat holds (void in the suit led) and the chosen suit's slot does,
    // that card is the one kept, and the cursors move to it.
    else if (IsSuit(ChosenSuit) && !HeldAtCursor()) CurSuit = ChosenSuit;
    // A lead with no chosen suit left is played from the cursors' suit: the
    // slot goes with it, or the lead would read a slot left from another suit.
    if (!IsSuit(ChosenSuit) && !CardLed()) ChosenCardIdx = CurCardIdx;
    UpdateTrickWinner();
}

void LastAttempts(bool& Done)
{
    if (SingleDiscardBesideFallback(Done) || EmptyCursorToFallback(Done)) return;
    const i32 top = TopOfUnmasteredSuit(Done);
    if (top == 1) return;
    if (top == 2) {
        Exit(Done);
        return;
    }
    if (!CardLed() || Holds(LedSuit())) {
        if (W.N == 11 && !Holds(W.EntrySuit) && CardLed() && PlayFromRunningSuit()) {
            Commit(Done);
            return;
        }
        if (!IsSuit(CurSuit) || CurCardIdx == 0 || !IsSeat(CurSeat) || !HeldAtCursor()) {
            // The searches can end with every suit held set aside (a bare
            // ace is put back each time): rather than give the deal up as
            // broken, the last fallback plays the first suit held. The
            // logic error stands only for a seat with no card at all.
            if (FirstHeldFrom(LastFallbackSuit, Done) || FirstHeldFrom([](i32) { return true; }, Done)) return;
            ShowUltimatumForm();
        }
        Exit(Done);
        return;
    }
    const i32 cs = CurSuit;
    if (NotrumpPlay() && !W.Defending && HoldsAtLeast(CurSeat, cs, 2) && IsSuit(W.FirstKept) && IsSuit(W.FallbackSuit) &&
        IsSuit(DiscardSuit) && W.FirstKept != cs && W.FallbackSuit != cs && DiscardSuit != cs && !Master(cs)) {
        Commit(Done);
        return;
    }
    if (SingletonsBesidePartner(Done)) return;
    if (TrumpsOut() && !W.Defending && W.LowestForced && IsSuit(W.FirstKept) &&
        FirstHeldFrom(
            [](i32 s) {
                return s != W.FirstKept && IsSuit(DiscardSuit) && DiscardSuit != s && DiscardSuit != W.FirstKept &&
                       !Master(s);
            },
            Done))
        return;
    if (FirstHeldFrom(LastFallbackSuit, Done)) return;
    // A seat void in the suit led can find every suit it holds set aside as
    // well: when neither the cursors nor the chosen suit's slot names a card
    // it holds, it discards from the first suit it holds rather than name
    // none.
    if (CardLed() && !Holds(LedSuit()) && !HeldAtCursor() && !(IsSuit(ChosenSuit) && C(ChosenSuit, CurCardIdx) != 0) &&
        FirstHeldFrom([](i32) { return true; }, Done))
        return;
    Exit(Done);
}

// ---- The first rules on the candidate, attempts one to five ----

bool CandidateCard() { return HeldAtCursor(); }

SearchStep EarlyCommitBesideDiscardSuit(bool& Done)
{
    if (W.Defending || W.ReserveSuit != 0 || W.Attempt != 5 || !IsSuit(DiscardSuit) || W.N != 10 ||
        DiscardSuit != W.FirstKept || !W.NotedDropped || !W.GiveUp || !W.CandidateTaken || !IsSuit(CurSuit) ||
        CurSuit == W.FirstKept || OppOutOfCurSuit())
        return SearchStep::Next;
    // The card is played and the rules after this one still look at it.
    Commit(Done);
    return SearchStep::Next;
}

SearchStep SolidMiddleSuit()
{
    const i32 s = CurSuit;
    if (W.Defending || !IsSuit(s) || !IsSolidMidFitSuit() || CurCardIdx == 0 || W.ReserveSuit != 0 ||
        s == W.LastSolidSuit || !CandidateCard())
        return SearchStep::Next;
    i32 a = 0, b = 0;
    if (!(LiveTrumps() || !FindTwoSuitsHeld(a, b) || HoldsAtLeast(CurSeat, s, 3) || HoldsExactly(CurSeat, s, 1) ||
          HoldsAtLeast(W.Partner, s, 2) || HasTwoTopWinners()))
        return SearchStep::Next;
    W.SolidMarks[s] = s;
    ResetExclusions();
    W.LastSolidSuit = s;
    return SearchStep::Again;
}

SearchStep OnlySuitLeft(bool& Done)
{
    if (SuitContract && !W.CandidateTaken && OnlyChosenSuitLeft()) {
        CurSuit = ChosenSuit;
        CurCardIdx = LowestSlotInCurSuit();
        if (IsSuit(CurSuit)) {
            Commit(Done);
            return SearchStep::End;
        }
    }
    if (NotrumpPlay() && OnlyCurSuitLeft()) {
        CurCardIdx = LowestSlotInCurSuit();
        if (IsSuit(CurSuit)) {
            Commit(Done);
            return SearchStep::End;
        }
    }
    return SearchStep::Next;
}

SearchStep SingleMasterUnderDummysHonour()
{
    const i32 s = CurSuit;
    if (W.Attempt >= 4 || !IsSuit(DiscardSuit) || DiscardSuit == s || W.ReserveSuit != 0 || !W.Defending ||
        Dm(s, 1) < kQueen || !HoldsExactly(CurSeat, s, 1) || !HasMasterCard())
        return SearchStep::Next;
    W.FallbackSuit = s;
    CurCardIdx = 0;
    return SearchStep::Again;
}

SearchStep Confirmed(SearchStep step) { return step; }

SearchStep ConfirmWithoutCandidate(bool& Done)
{
    if (W.CandidateTaken) return SearchStep::Next;
    return Confirmed(ConfirmDiscard(true, Done));
}

SearchStep ConfirmWinningDiscard(bool& Done)
{
    if (!CandidateCard() || !DiscardIsWinnerCheck(true) || OnlyChosenSuitLeft() || OnlyTrumpsAndChosenSuitLeft())
        return SearchStep::Next;
    return ConfirmDiscard(false, Done);
}

bool SignalSuitApplies()
{
    const i32 s = CurSuit;
    const bool trumpsOk = W.TrumpsAccounted || (SuitContract && Dm(W.Trump, 1) == 0) || NotrumpPlay();
    return W.Defending && CurCardIdx == 2 && Played(s) < 8 && trumpsOk && IsSuit(s) && s != W.Trump &&
           (C(s, 1) > WinningCard.Rank || WinningCard.Suit != s) && HoldsAtLeast(CurSeat, s, 2);
}

SearchStep SecondCardSignal(bool& Done)
{
    if (W.N != 10 || !SignalSuitApplies() || !CardLed() || DummyAlreadyPlayed() || OnlyChosenSuitLeft() ||
        !SecondCardSignalCheck())
        return SearchStep::Next;
    Commit(Done);
    return SearchStep::End;
}

// The second card of the signal suit decided without a commit: the card
// stays at the cursors. A lead is played from the chosen card rather than
// the cursors, so a leading seat names it as chosen too.
SearchStep DecidedAtCursors(bool& Done)
{
    if (!CardLed()) {
        ChosenSuit = CurSuit;
        ChosenCardIdx = CurCardIdx;
    }
    Done = true;
    return SearchStep::End;
}

SearchStep MasterSuitSignal(bool& Done)
{
    const i32 s = CurSuit;
    const bool trumpsOk = W.TrumpsAccounted || (SuitContract && Dm(W.Trump, 1) == 0) || (NotrumpPlay() && !IsConvOn("RevSignF"));
    if (!W.Defending || CurCardIdx != 2 || Played(s) >= 8 || !trumpsOk || !IsSuit(s) || s == W.Trump ||
        !(C(s, 1) > WinningCard.Rank || WinningCard.Suit != s) || !HoldsAtLeast(CurSeat, s, 2) || !HasMasterCard() ||
        OnlyChosenSuitLeft() || OnlyTrumpsAndChosenSuitLeft())
        return SearchStep::Next;
    if (DummyVoidTrumpsTwoSuitPick()) return SearchStep::Next;
    // The pick above may leave CurSuit on the dummy's suit; the rule plays
    // from the candidate's suit.
    CurSuit = s;
    i32 a = 0, b = 0;
    const bool two = FindTwoSuitsHeld(a, b);
    if (DummyHoldsNSuits(1) && IsSuit(DiscardSuit) && DiscardSuit != s && two) return DecidedAtCursors(Done);
    if ((W.Attempt > 4 && Holds(s)) || (W.N == 9 && two && OtherSuitHasTwoTopWinners(a, b))) {
        Commit(Done);
        return SearchStep::End;
    }
    if (HoldsExactly(CurSeat, s, 2) && C(s, 1) > WinningCard.Rank && FindSuitToCash(s) != 0 &&
        !PartnerSignalledEncourage())
        return DecidedAtCursors(Done);
    W.DiscardDecided = true;
    if (W.FirstKept <= 0) {
        W.FirstKept = s;
        DiscardSuit = s;
    } else {
        ClearLongMarks();
        W.SecondKept = s;
    }
    if (NotrumpPlay() || W.TrumpsAccounted || !OppOutOfCurSuit()) {
        LeadPlan.DefSeat = CurSeat;
        LeadPlan.DefSuit = s;
    }
    CurCardIdx = 0;
    return SearchStep::Again;
}

SearchStep KeepCandidateSuit()
{
    if (!CandidateCard() || W.DiscardDecided || W.Defending || !KeepCandidateSuitCheck()) return SearchStep::Next;
    DiscardSuit = CurSuit;
    ExcludeDiscard();
    ClearLongMarks();
    W.DiscardDecided = true;
    return SearchStep::Again;
}

SearchStep DiscardSuitAllCounted()
{
    const i32 s = CurSuit, ds = DiscardSuit;
    if (!CandidateCard() || !IsSuit(ds) || !TrumpsOut() || !W.DiscardDecided || W.Defending) return SearchStep::Next;
    if (PlayedCountOf(s) + SideSuitLen() <= 11 || !Master(s)) return SearchStep::Next;
    const bool bareAce = HoldsExactly(CurSeat, ds, 1) && C(ds, 1) == kAce;
    if (!(!CardLed() || ds == s || W.Attempt < 3 || !bareAce || Played(ds) >= 4 || P(ds, 1) == kKing)) return SearchStep::Next;
    if (!(ds == s || W.N != 10)) return SearchStep::Next;
    DiscardSuit = s;
    W.DiscardDecided = true;
    return SearchStep::Again;
}

SearchStep KeepKingDoubleton()
{
    if (!CandidateCard() || W.DiscardDecided || !KeepTopTrickSuit()) return SearchStep::Next;
    W.DiscardDecided = true;
    W.FirstKept = CurSuit;
    DiscardSuit = CurSuit;
    CurCardIdx = 0;
    return SearchStep::Again;
}

SearchStep DummysAceAboveNoLead()
{
    if (!NotrumpPlay() || CurSuit == W.NotedSuit || !W.Defending || CardLed() || Dm(CurSuit, 1) != kAce || W.FallbackSuit != 0)
        return SearchStep::Next;
    W.FallbackSuit = CurSuit;
    CurCardIdx = 0;
    return SearchStep::Again;
}

SearchStep FirstCandidateRules(bool& Done)
{
    SearchStep step = EarlyCommitBesideDiscardSuit(Done);
    using Rule = SearchStep (*)(bool&);
    static constexpr Rule rules[] = {
        [](bool&) { return SolidMiddleSuit(); },
        OnlySuitLeft,
        [](bool&) { return SingleMasterUnderDummysHonour(); },
        ConfirmWithoutCandidate,
        ConfirmWinningDiscard,
        SecondCardSignal,
        MasterSuitSignal,
        [](bool&) { return KeepCandidateSuit(); },
        [](bool&) { return DiscardSuitAllCounted(); },
        [](bool&) { return KeepKingDoubleton(); },
        [](bool&) { return DummysAceAboveNoLead(); },
    };
    for (Rule r : rules) {
        step = r(Done);
        if (step != SearchStep::Next) return step;
    }
    return SearchStep::Next;
}

// One pass of the search; Again starts the next one.
SearchStep OnePass(bool& Done)
{
    Search();
    SearchStep step = GuardedHonours(Done);
    if (step != SearchStep::Next) return step;
    ChooseCandidate();
    if (NotrumpPlay() && TwoSuitDiscardCheck() && IsSuit(CurSuit)) {
        if (TouchingTopWithPartner()) {
            CurSuit = SingletonBesideCurSuit();
            CurCardIdx = 1;
        } else if (!HeldAtCursor()) {
            // With no candidate taken the slot is left over from earlier
            // rules and may name no card: the suit's lowest card stands in.
            LowSlot();
        }
        if (HeldAtCursor()) {
            Commit(Done);
            return SearchStep::End;
        }
    }
    ++W.Attempt;
    if (W.Attempt > 5) {
        LastAttempts(Done);
        return SearchStep::End;
    }
    step = FirstCandidateRules(Done);
    if (step != SearchStep::Next) return step;
    step = CandidateRulesContinued(Done);
    if (step != SearchStep::Next) return step;
    step = FinalCardSetting(Done);
    if (step != SearchStep::Next) return step;
    return FinalAdjustments(Done);
}

} // namespace

void DiscardSearchRules(bool& Done)
{
    // Every pass adds to the attempt count and the sixth ends the search;
    // the bound below only guards against a pass that forgets to count.
    for (i32 guard = 0; guard < 64; ++guard)
        if (OnePass(Done) != SearchStep::Again) return;
}

} // namespace kestrix
