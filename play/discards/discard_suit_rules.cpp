// The discard suit rules: the marking rules, which all run in turn and each
// may move the cursors, mark a discard suit or commit; the exclusive rules,
// of which the first that fires ends the group; and the final step, which
// commits, falls back to a remembered suit, asks for another pass or gives
// up with the logic-error window.
#include "play/discards/discard_suit_rules.h"

#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/following_reads.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/low_card_commits.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/shape_switches.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/top_sequences.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"

namespace kestrix {

bool CursorsValid() { return IsSeat(CurSeat) && IsSuit(CurSuit) && CurCardIdx >= 1 && CurCardIdx <= 13; }

namespace {

// The working state of one call.
struct TWork {
    TDiscardSuitArgs A;
    bool* Done = nullptr;
    bool* LatePass = nullptr;
    bool* Retry = nullptr;
    i32 S0 = 0, CP = 0, T = 0, Partner = 0, Dummy = 0, LS = 0;
    bool Def = false, TAA = false;
    // The exclusion slots: spades, hearts, clubs, diamonds.
    i32 Xs = 0, Xh = 0, Xc = 0, Xd = 0;
    i32 PairA = 0, PairB = 0;
};

bool Holds(i32 seat, i32 suit, i32 n) { return HoldsAtLeast(seat, suit, n); }
bool Exactly(i32 seat, i32 suit, i32 n) { return HoldsExactly(seat, suit, n); }
i32 Led() { return TrickStarted() ? CurrentTrick[1].Suit : 0; }
bool VoidIn(i32 suit) { return OwnRank(suit, 1) == 0; }
i32 Held(i32 suit) { return IsSuit(suit) ? HeldLenRef(suit) : 0; }
i32 Counted(i32 suit) { return IsSuit(suit) ? CountedLenRef(suit) : 0; }
i32 CursorCard() { return CursorsValid() ? OwnRank(CurSuit, CurCardIdx) : 0; }
bool CursorCardPresent() { return CursorCard() != 0; }
void Lowest() { SetCardIdxToSuitLen(); }

bool NtOrTaa(const TWork& w) { return !SuitContract || w.TAA; }
bool PartnerWinning(const TWork& w) { return WinningCard.Seat == w.Partner; }
void Commit(TWork& w) { FinishDiscardWithSecondCard(*w.Done); }
void Ask(TWork& w) { *w.Retry = true; }
void ClearExclusions(TWork& w) { ClearExclusionsButKeepSuit(w.Xs, w.Xh, w.Xc, w.Xd); }
void Mark(TWork& w, i32 suit)
{
    DiscardSuit = suit;
    ExcludeDiscardSuitFlag(w.Xs, w.Xh, w.Xc, w.Xd);
}
void ClearAndMark(TWork& w, i32 suit)
{
    ClearExclusions(w);
    Mark(w, suit);
}
bool Excluded(TWork& w, i32 suit) { return IsSuitExcludedElseRestore(w.A.EntrySuit, suit, w.Xs, w.Xh, w.Xc, w.Xd); }
i32 OtherOfPair(const TWork& w, i32 suit) { return suit == w.PairA ? w.PairB : w.PairA; }
bool TwoSuits(TWork& w) { return FindTwoSuitsHeld(w.PairA, w.PairB); }

// ---- The local routines ----

void AdoptDiscardSuit(TWork& w)
{
    const i32 pass = w.A.Pass;
    if (pass == 1) ClearExclusions(w);
    if (DiscardSuit != 0) w.A.SpareSuit = CurSuit;
    else DiscardSuit = CurSuit;
    ExcludeDiscardSuitFlag(w.Xs, w.Xh, w.Xc, w.Xd);
    if (pass >= 3) *w.LatePass = true;
    if (pass == 4 && ChosenSuit == 0 && VoidIn(CurSuit)) ClearExclusions(w);
    const i32 spare = w.A.SpareSuit;
    if (pass < 5 && DiscardSuit > 0 && spare > 0 && spare != DiscardSuit && FindLowCardSuitDummyShorter(spare)) {
        *w.Retry = false;
        CurSuit = ChosenSuit;
        if (IsConvOn("RevSignF") && w.CP < 6 && CurCardIdx > 0 && !SuitContract && TrickStarted() && Led() != CurSuit &&
            PlayedCountChecked(CurSuit) == 0 && OwnRank(CurSuit, 1) < kQueen) {
            ChosenSuit = CurSuit;
            CurCardIdx = 1;
            MarkChosenSuitForSeat();
        } else {
            Lowest();
        }
    } else if (pass < 5) {
        *w.Retry = true;
    }
}

bool PartnerDoubletonWinnerNoEntry(const TWork& w)
{
    return ChosenSuit == w.A.CandidateSuit && Exactly(w.Partner, ChosenSuit, 2) && PartnerTopIsWinner(true) &&
           (!SuitContract || !HoldsTopTrump(true)) && !FindPartnerEntry(true);
}

bool DummyTwoSuitFinesseHold(TWork& w)
{
    CursorScope keep(CurSuit, ChosenSuit);
    const i32 chosen = ChosenSuit;
    if (SuitContract || CurSeat != w.Dummy || CurSuit == chosen || VoidIn(CurSuit) || VoidIn(chosen) ||
        Held(CurSuit) == Counted(chosen))
        return false;
    if (!PartnerHoldsTwoSuits(w.PairA, w.PairB)) return false;
    const bool inPair = (CurSuit == w.PairA || CurSuit == w.PairB) && (chosen == w.PairA || chosen == w.PairB);
    return inPair && FindFinesseTowardPartner(false) && Holds(CurSeat, CurSuit, 2) && !VoidIn(chosen) &&
           FindMasterSingletonSideSuit();
}

// ---- The first marking rules ----

void DoubletonBesideShortFitWinner(TWork&)
{
    if (TrickStarted() && Led() != CurSuit && CurSuit > 0 && ContractLevel() < 6 && DoubletonTopFiveShortFitWinner()) {
        CurSuit = ChosenSuit;
        Lowest();
    }
}

void SlamMasterSuitToDevelop(TWork& w)
{
    const bool trumpsOk = !SuitContract || (w.TAA && PartnerSeatRank(w.T, 1) == 0);
    if (TrickStarted() && CurSuit > 0 && trumpsOk && ContractLevel() >= 6 && OppsDefeatWith(1, false) && FindMasterSuitToDevelop())
        Lowest();
}

void DefenderSwitchesTwoSuiter(TWork& w)
{
    if (NtOrTaa(w) && SwitchTwoSuiterLeadSuit()) Commit(w);
}

void DummyOutlastsTheDefender(TWork& w)
{
    if (w.Def && w.A.Pass < 5 && NtOrTaa(w) && DummyOutlastsNoMaster()) AdoptDiscardSuit(w);
    else *w.Retry = false;
}

void SuitTheDummyIsVoidIn(TWork& w)
{
    bool reached = false;
    if (w.CP >= 5 && w.Def && NtOrTaa(w) && Counted(CurSuit) >= Held(CurSuit) && FindSuitCountedHandVoid()) {
        const bool partnersTrumpTrick = TrickPos >= 3 && SuitContract && CurSuit == w.T && PartnerWinsTrick() &&
                                        (TrickPos == 4 || !LhoShowedOutOfSuit());
        if (!partnersTrumpTrick && (w.TAA || (!SuitContract && !Excluded(w, CurSuit)))) {
            CurCardIdx = Held(CurSuit);
            reached = true;
        }
    }
    if (!reached && w.CP >= 5 && w.Def && !SuitContract && !VoidIn(w.S0) && FindSuitCountedHandVoid()) CurSuit = w.S0;
}

// Notrump, or every trump out with neither hand of the side holding one.
bool NoTrumpsInPlay(const TWork& w) { return !SuitContract || (w.TAA && OwnRank(w.T, 1) == 0 && PartnerSeatRank(w.T, 1) == 0); }

void EqualLengthsLowHonours(TWork& w)
{
    if (NoTrumpsInPlay(w) && PlayedRankOf(CurSuit, 1) < kJack && !Holds(CurSeat, CurSuit, 4) &&
        SideDealtTopHonours(CurSuit, false) && PartnerSameLenInSuit()) {
        Mark(w, CurSuit);
        if (w.A.Pass < 5) Ask(w);
    }
}

void TwoWinnersOverPartnersSingleton(TWork& w)
{
    if (NoTrumpsInPlay(w) && PartnerTopIsWinner(false) && Exactly(w.Partner, CurSuit, 1) && HasTwoTopWinners() &&
        Holds(CurSeat, CurSuit, 3)) {
        Mark(w, CurSuit);
        if (w.A.Pass < 5) Ask(w);
    }
}

void WeakSuitBesidePartnersVoid(TWork& w)
{
    if (NtOrTaa(w) && PartnerSameLenInSuit() && Exactly(CurSeat, CurSuit, 2) && OwnRank(CurSuit, 1) >= kKing &&
        PartnerTopIsWinner(false) && FindWeakSuitPartnerVoid()) {
        CurSuit = ChosenSuit;
        Lowest();
        Commit(w);
    }
}

void TwoSuitSequence(TWork& w)
{
    if ((TrickPos == 1 || VoidIn(Led())) && NtOrTaa(w) && FindTwoSuitSequenceSuit()) {
        CurSuit = ChosenSuit;
        Lowest();
        Commit(w);
    }
}

void TwoSuitsBesideTheDummysVoid(TWork& w)
{
    if (DummyRank(CurSuit, 1) != 0 || (SuitContract && DummyRank(w.T, 1) != 0) || !TwoSuits(w) ||
        (CurSuit != w.PairA && CurSuit != w.PairB) || !HasMasterCard() || OppsOutOfSuit(false))
        return;
    const auto inPair = [&w](i32 s) { return s == w.PairA || s == w.PairB; };
    if (w.CP >= 8 && w.CP <= 11 && DummyHoldsNSuits(1) && ChosenSuit != CurSuit && HasMasterIn(CurSuit) &&
        Exactly(CurSeat, CurSuit, 1) && inPair(ChosenSuit)) {
        CurSuit = ChosenSuit;
        if (OwnRank(CurSuit, 2) != 0 && DummyRank(CurSuit, 2) > OwnRank(CurSuit, 2)) *w.Done = true;
        else if (TopIsSecondBest() && Holds(CurSeat, CurSuit, 3)) *w.Done = true;
        else CurSuit = w.S0;
    }
    if (!*w.Done) {
        const bool late = w.CP >= 9 || (w.CP == 8 && OwnRank(CurSuit, 1) == kAce && PlayedRankOf(CurSuit, 1) < kKing);
        if (late && DummyHoldsNSuits(1) && ChosenSuit != CurSuit && !VoidIn(ChosenSuit) && Exactly(CurSeat, CurSuit, 1)) {
            CurSuit = ChosenSuit;
        } else {
            const i32 other = OtherOfPair(w, CurSuit);
            ChosenSuit = other;
            if (BidSeatChosenSuitLen() > DummyChosenSuitLen()) CurSuit = other;
        }
    }
    Lowest();
    Commit(w);
}

void BackToTheHeldSuit(TWork& w)
{
    const i32 hold = w.A.HoldSuit;
    if (w.A.CallerPickedF || !NtOrTaa(w) || hold <= 0 || w.A.Pass < 5 || CurSuit == hold) return;
    ChosenSuit = hold;
    if (!VoidIn(hold) && CursorCard() < kTen && !IsChosenSuitSideLong() && IsCurSuitSideLong()) {
        CurSuit = hold;
        Lowest();
    }
}

void DoubletonUnderPartnersWinner(TWork& w)
{
    if (w.A.Pass < 4 && NtOrTaa(w) && Exactly(CurSeat, CurSuit, 2) && PartnerTopIsWinner(false) &&
        (OwnRank(CurSuit, 1) + 1 == PartnerSeatRank(CurSuit, 1) || HasMasterCard()) && !HasEntrySuitOutside(false)) {
        Mark(w, CurSuit);
        Ask(w);
    }
}

void SingletonOverTheDummy(TWork& w)
{
    if (!SuitContract && OwnRank(CurSuit, 1) > DummyRank(CurSuit, 1) && Exactly(CurSeat, CurSuit, 1)) AdoptDiscardSuit(w);
}

void ClearMarkAndNote(TWork& w)
{
    ClearExclusions(w);
    ChosenSuit = CurSuit;
    MarkChosenSuitForSeat();
    Mark(w, CurSuit);
    Ask(w);
}

bool SafeFromRuffs(const TWork& w, i32 suit) { return NtOrTaa(w) || !OppOutOfSuitOf(suit); }

void MasterOverTheDummysDoubleton(TWork& w)
{
    if (CursorCardPresent() && Counted(CurSuit) == 2 && HasMasterCard() && !Holds(CurSeat, CurSuit, 3) &&
        OwnRank(CurSuit, 2) > DummyRank(CurSuit, 2) && DummyRank(CurSuit, 1) >= kQueen && SafeFromRuffs(w, CurSuit))
        ClearMarkAndNote(w);
}

// The opening lead was the seat's own, in this suit, and the trick went to
// an ace of the declaring side over partner's card below the king.
bool OwnLeadTakenByAnAce(const TWork& w)
{
    const auto& t1 = AllTricks.Tricks[1];
    return OpeningLd.Leader == BidLetter && OpeningLd.Suit == CurSuit && t1[3].Rank < kKing &&
           (t1[2].Rank == kAce || t1[4].Rank == kAce) && AllTricks.Winner[1] != w.Partner &&
           PlayedRankOf(CurSuit, 2) != kKing;
}

void MasterOverTheDummyLate(TWork& w)
{
    if (w.CP < 6 || !CursorCardPresent() || CurSuit == w.T || Counted(CurSuit) != 2) return;
    if (!(HasMasterCard() || OwnLeadTakenByAnAce(w))) return;
    if (Holds(CurSeat, CurSuit, 3) || DummyRank(CurSuit, 2) == 0 || OwnRank(CurSuit, 2) <= DummyRank(CurSuit, 2) || !SafeFromRuffs(w, CurSuit))
        return;
    const i32 longer = SuitLongerThanDummy();
    if (longer == 0) return;
    CurSuit = longer;
    AdoptDiscardSuit(w);
}

void SingletonOfPartnersSuit(TWork& w)
{
    if ((TrickPos == 1 || CurSuit != Led()) && CurSuit != w.T && CurCardIdx > 0 && CursorCardPresent() &&
        PartnerSuitSlot() == CurSuit && Exactly(CurSeat, CurSuit, 1) && DummyRank(CurSuit, 1) != 0 && !PartnerOutOfCurSuit() &&
        SafeFromRuffs(w, CurSuit))
        ClearMarkAndNote(w);
}

void ShortHonourSuitEarly(TWork& w)
{
    const i32 top = OwnRank(CurSuit, 1);
    const bool shape = (Exactly(CurSeat, CurSuit, 3) && top == kQueen) || (Exactly(CurSeat, CurSuit, 4) && top == kJack);
    if (w.CP < 5 && PlayedCountChecked(CurSuit) == 0 && PartnerSeatRank(CurSuit, 1) < kJack && shape && CombinedSuitLen() < 6) {
        ClearAndMark(w, CurSuit);
        Ask(w);
    }
}

void TwoWinnersBesideALongerSuit(TWork& w)
{
    if (CurCardIdx == 2 && !Holds(CurSeat, CurSuit, 3) && HasTwoTopWinners() && TwoSuits(w) &&
        (Holds(CurSeat, w.PairA, 3) || Holds(CurSeat, w.PairB, 3))) {
        ClearAndMark(w, CurSuit);
        Ask(w);
    }
}

void FreshSuitOfPartnersAceKing(TWork&)
{
    if ((HasMasterCard() || OwnRank(CurSuit, 1) + 1 == PartnerSeatRank(CurSuit, 1)) && PartnerTopIsWinner(false) &&
        Exactly(CurSeat, CurSuit, 2) && Holds(PartnerSeat(), CurSuit, 3) && FindFreshSuitPartnerAceKing()) {
        CurSuit = ChosenSuit;
        Lowest();
    }
}

void FirstMarkingRules(TWork& w)
{
    if (!w.Def) DoubletonBesideShortFitWinner(w);
    if (!w.Def) SlamMasterSuitToDevelop(w);
    if (w.Def) DefenderSwitchesTwoSuiter(w);
    DummyOutlastsTheDefender(w);
    SuitTheDummyIsVoidIn(w);
    if (!w.Def) EqualLengthsLowHonours(w);
    if (!w.Def) TwoWinnersOverPartnersSingleton(w);
    if (!w.Def) WeakSuitBesidePartnersVoid(w);
    if (w.Def) TwoSuitSequence(w);
    if (w.Def) TwoSuitsBesideTheDummysVoid(w);
    if (!w.Def) BackToTheHeldSuit(w);
    if (!w.Def) DoubletonUnderPartnersWinner(w);
    if (w.Def) SingletonOverTheDummy(w);
    if (w.Def) MasterOverTheDummysDoubleton(w);
    if (w.Def) MasterOverTheDummyLate(w);
    if (w.Def) SingletonOfPartnersSuit(w);
    if (!SuitContract && !w.Def) {
        ShortHonourSuitEarly(w);
        TwoWinnersBesideALongerSuit(w);
        FreshSuitOfPartnersAceKing(w);
    }
}

// ---- The declaring side's rules while partner wins the trick ----

// In a suit contract these rules wait for the trumps to have been led and a
// shared suit without the master that is still safe.
bool SharedSuitSafeInTrumps(const TWork& w)
{
    if (!SuitContract) return true;
    return Led() == w.T && FindSharedSuitNoMaster() && PlayedCountChecked(ChosenSuit) < 5 && !OppOutOfSuitOf(ChosenSuit) &&
           !OppsHoldTopTrump();
}

bool MarkCandidateUnderPartnersTrick(TWork& w)
{
    if (TrickPos < 2 || CurSuit != w.A.CandidateSuit || !Holds(w.Partner, CurSuit, 2) || !Holds(CurSeat, CurSuit, 3) ||
        !VoidIn(Led()) || !PartnerWinning(w) || !SharedSuitSafeInTrumps(w))
        return false;
    if (!FindSharedSuitNoMaster() || ChosenSuit == Led() || !PartnerWinsTrick() || OppsDefeatWith(1, false) ||
        HasEntrySuitOutside(false))
        return false;
    Mark(w, CurSuit);
    Ask(w);
    return true;
}

// The low cards of the entry suit go instead of a shared suit's, unless
// the caller's own pick stands.
bool CallersPickStands(const TWork& w)
{
    const i32 cand = w.A.CandidateSuit;
    return !SuitContract && w.A.CallerPickedF && w.A.HoldSuit > 0 && w.A.HoldSuit == CurSuit && w.CP < 5 &&
           w.A.Pass == 5 && cand != 0 && CurrentTrick[1].Seat != CurSeat && VoidIn(Led()) && CurSuit > 0 &&
           CurSuit != cand && CurSuit != Led() && ContractLevel() < 3;
}

bool SharedSuitUnderPartnersTrick(TWork& w)
{
    if (TrickPos < 2 || !VoidIn(Led()) || !PartnerWinning(w) || !SharedSuitSafeInTrumps(w) || !FindSharedSuitNoMaster() ||
        ChosenSuit == Led() || ChosenSuit == KeepSuit || !PartnerWinsTrick())
        return false;
    const i32 cand = w.A.CandidateSuit, s0 = w.S0;
    const bool queenUnderAce = ChosenSuit == cand && cand != s0 && !VoidIn(s0) && cand > 0 && OwnRank(cand, 2) == kQueen &&
                               OwnRank(cand, 1) != kAce && PartnerSeatRank(cand, 1) != kAce && PlayedRankOf(cand, 1) != kAce;
    const bool trumpsSafe =
        NtOrTaa(w) || (SuitContract && !w.TAA && WinningCard.Suit == w.T && SideSuitLenOf(w.T) + PlayedCount(true) >= 12 &&
                       (TrickPos == 4 || (TrickPos == 3 && RhoOutOfTrumps())));
    const bool lowEntrySuit = ChosenSuit != s0 && !VoidIn(s0) && OwnRank(ChosenSuit, 1) >= kJack && PartnerSeatRank(s0, 1) < kTen &&
                              OwnRank(s0, 1) < kTen && trumpsSafe;
    if (queenUnderAce) CurSuit = s0;
    else if (lowEntrySuit && IsOneOfTopFiveOut(ChosenSuit)) CurSuit = s0;
    else if (!CallersPickStands(w)) CurSuit = ChosenSuit;
    Lowest();
    return true;
}

bool FreshSuitPlanWithSolidTrumps(TWork& w)
{
    if (TrickPos < 2 || CurSuit == Led() || CurSuit == w.T || ContractLevel() >= 6 || !SuitContract || w.TAA || !SolidTrumps ||
        SideTrumpLen != 8 || OwnRank(w.T, 1) != 0 || !LhoOutOfTrumps() || !PartnerWinning(w) || !PartnerWinsTrick() ||
        !FindSideSuitPartnerVoid())
        return false;
    if (OpeningLd.Suit != ChosenSuit || OpeningLd.Rank >= 5 || HasMasterIn(ChosenSuit) || PartnerTopIsWinner(true) ||
        PartnerSeatRank(w.T, Held(CurSuit)) == 0 || !FindFreshSuitSideKings())
        return false;
    CurSuit = ChosenSuit;
    Lowest();
    PlanHoldF = false;
    LeadPlan.DeclSuit = CurSuit;
    LeadPlan.DeclSeat = CurSeat;
    PlanSuits[0] = CurSuit;
    PlanActiveF = true;
    return true;
}

bool HighCandidateWithAnEntry(TWork& w)
{
    if (TrickPos < 3 || CurSuit == Led() || CurSuit != w.A.CandidateSuit || Holds(w.Partner, CurSuit, 2) ||
        Holds(CurSeat, CurSuit, 3) || !VoidIn(Led()) || !PartnerWinning(w))
        return false;
    if (SuitContract && (Led() == w.T || OppsHoldTopTrump())) return false;
    if (OppOutOfSuitOf(CurSuit) || FindSharedSuitNoMaster() || OwnRank(CurSuit, 1) < kKing || !PartnerWinsTrick() ||
        !HasEntrySuitOutside(false))
        return false;
    Mark(w, CurSuit);
    Ask(w);
    return true;
}

void PartnerWinningRules(TWork& w)
{
    if (w.Def) return;
    const i32 idx = CurCardIdx;
    const bool planLead = PlanLeadF;
    if (MarkCandidateUnderPartnersTrick(w) || SharedSuitUnderPartnersTrick(w) || FreshSuitPlanWithSolidTrumps(w) ||
        HighCandidateWithAnEntry(w))
        return;
    CurCardIdx = idx;
    PlanLeadF = planLead;
}

// ---- The plan to run the declaring side's long suit in notrump ----

// The long suit X the dummy holds five or more of, with the ace and king
// but not the queen, untouched, fitting, and kept out of the discards.
bool LongSuitToRun(TWork& w, i32 x)
{
    return DummyShape.LongSuit == x && x != w.A.CandidateSuit && VoidIn(Led()) && PlayedCountChecked(x) == 0 && w.A.Pass < 4 &&
           x != CurSuit && !VoidIn(x) && x == LongFitSuit && Holds(CurSeat, x, 3) && Excluded(w, x) &&
           !PartnerDoubletonWinnerNoEntry(w);
}

bool CursorOffTheLedSuit() { return CursorCardPresent() && CurSuit != Led(); }

bool RecordLongSuitPlan(TWork& w)
{
    if (ContractLevel() >= 6 || TrickPos < 2 || SuitMemo != 0 || !CursorOffTheLedSuit() || SuitContract ||
        PartnerSeatRank(Led(), 2) != kKing || SideHasMasterCard() || !FindLongSuitSideAKNoQ())
        return false;
    const i32 x = ChosenSuit;
    if (!Holds(w.Dummy, x, 5) || !LongSuitToRun(w, x)) return false;
    PlanSuits[0] = x;
    SuitMemo = Led();
    PlanActiveF = true;
    return true;
}

bool LongSuitPlanStands(TWork& w)
{
    if (ContractLevel() >= 6 || TrickPos < 2 || SuitMemo == 0 || SuitMemo == ChosenSuit || SuitMemo == CurSuit ||
        !CursorOffTheLedSuit() || SuitContract || SideHasMasterCard() || !FindLongSuitSideAKNoQ())
        return false;
    const i32 x = ChosenSuit;
    return PlanActiveF && PlanSuits[0] == x && LongSuitToRun(w, x);
}

bool GuardSuitStands(TWork& w)
{
    const i32 g = w.A.GuardSuit;
    if (TrickPos < 2 || SuitContract || !CursorOffTheLedSuit() || g <= 0 || g == CurSuit || g == Led() ||
        OwnRank(g, 2) != kKing || PartnerSeatRank(g, 1) == 0 || CurSeat != w.Dummy || KeepSuit == g || LongFitSuit != g)
        return false;
    return FindFreshSevenCardSuitPartnerWins() && ChosenSuit == CurSuit && FindSuitToCash(g) == 0;
}

// The lowest card of X in the hand to play, as the seat's own lengths say.
i32 LowestOfLongSuit(i32 x)
{
    if (BidLetter == DummyLetter) {
        const i32 n = Counted(x);
        return n > 0 ? OwnRank(x, n) : kAce + 1;
    }
    return OwnRank(x, Held(x));
}

bool LongSuitStops(TWork& w, i32 x)
{
    if (x == LongFitSuit && !SuitContract && !Holds(w.Partner, x, 2) && Holds(CurSeat, x, 3) && Excluded(w, x))
        return true;
    if (PartnerDoubletonWinnerNoEntry(w)) return true;
    if (NtOrTaa(w) && PartnerTopIsWinner(true) && Exactly(CurSeat, x, 1) && Excluded(w, x) &&
        !PartnerLacksMasterOutside(x, false) && Holds(CurSeat, CurSuit, 2) && PartnerSeatRank(CurSuit, 1) == 0 &&
        HasMasterIn(CurSuit) && !HasTwoTopWinners())
        return true;
    if (DummyTwoSuitFinesseHold(w)) return true;
    return VoidIn(Led());
}

void SwitchToTheLongSuit(TWork& w)
{
    if (TrickPos < 2 || CurSuit == w.T || !CursorOffTheLedSuit()) return;
    if (!FindLongestSuitSideAKNoQ() && !FindLongSuitSideAKNoQ()) return;
    const i32 x = ChosenSuit;
    if (x == KeepSuit && CurSeat == w.Dummy && !SuitContract && DummyShape.LongSuit == x && HasMasterIn(x)) return;
    if (x == w.A.CandidateSuit && VoidIn(Led()) && w.A.Pass < 4) return;
    if (x == CurSuit || VoidIn(x) || LowestOfLongSuit(x) >= kTen || PlayedRankOf(x, 2) == kKing || LongSuitStops(w, x))
        return;
    CurSuit = x;
    Lowest();
}

void LongSuitPlanRules(TWork& w)
{
    if (w.Def || RecordLongSuitPlan(w)) return;
    if (LongSuitPlanStands(w) || GuardSuitStands(w)) return;
    SwitchToTheLongSuit(w);
}

// ---- The defenders' later marking rules ----

bool DummyPlayedToTheTrick(const TWork& w)
{
    for (i32 p = 1; p <= 3; ++p)
        if (CurrentTrick[p].Rank != 0 && CurrentTrick[p].Seat == w.Dummy) return true;
    return false;
}

void DummysVoidSuitAfterTheMaster(TWork& w)
{
    if (!NtOrTaa(w) || TrickPos < 2 || !VoidIn(Led()) || !DummyPlayedToTheTrick(w) || !HasMasterIn(CurSuit) ||
        CurCardIdx != 2 || !DefeatsContractWith(2))
        return;
    const i32 v = CountedHandVoidSuit();
    if (v > 0 && Holds(CurSeat, v, 2) && !HasMasterIn(v)) {
        CurSuit = v;
        Lowest();
    }
}

void LongMasterSuitNothingToCash(TWork& w)
{
    if (w.A.Pass < 4 && !SuitContract && TrickPos >= 2 && VoidIn(Led()) && HasMasterCard() && OwnRank(CurSuit, 4) >= kTen &&
        Holds(w.Dummy, CurSuit, 3) && FindSuitToCash(CurSuit) == 0) {
        ClearAndMark(w, CurSuit);
        Ask(w);
    }
}

void PartnersPlanSuitAfterTheKing(TWork& w)
{
    if (w.A.Pass >= 4 || SuitContract || TrickPos < 2 || ContractLevel() != 3 || AvoidSuit != CurSuit ||
        WinningCard.Suit == CurSuit || PlanSuits[1] != CurSuit || LeadPlan.DefSuit != CurSuit ||
        LeadPlan.DefSeat != w.Partner || LeadPlan.DefMark)
        return;
    if (DealtRankOf(CurSuit, 1) != kQueen || DealtRankOf(CurSuit, 3) != kTen || DealtCountOf(CurSuit) < 5 ||
        OwnRank(CurSuit, 1) < kTen || OwnRank(CurSuit, 3) < kEight || DummyRank(CurSuit, 1) >= kTen || PlayedRankOf(CurSuit, 2) != kKing)
        return;
    if (DefeatsContractWith(4) || (!PartnerWinning(w) && DefeatsContractWith(3))) {
        ClearAndMark(w, CurSuit);
        Ask(w);
    }
}

void DummysTwoSuitsLate(TWork& w)
{
    if (*w.Retry || w.A.Pass >= 3 || w.CP < 6 || w.Def || SuitContract || TrickPos < 2 || BidLetter != DummyLetter ||
        !TwoSuits(w))
        return;
    const i32 a = w.PairA, b = w.PairB, lng = DummyShape.LongSuit;
    const auto fits = [&w, lng](i32 x, i32 y) {
        return CurSuit == x && CurSeatSuitLenOf(x) == 2 && lng == y && !Holds(w.Partner, y, 2) && HasMasterIn(y);
    };
    if (!(fits(a, b) || fits(b, a)) || !PartnerTopIsWinner(false)) return;
    CurSuit = b == lng ? b : a;
    Lowest();
}

void DefendersLongSuit(TWork& w)
{
    const i32 ls = w.LS;
    if (*w.Retry || w.A.Pass >= 3 || !w.Def || TrickPos < 2 || !VoidIn(Led()) || LongestSuitLen() < 5 ||
        !Holds(CurSeat, ls, 4) || DummySuitLenOf(ls) + 2 > CurSeatSuitLenOf(ls) || AvoidSuit == ls ||
        WinningCard.Suit == ls || Counted(CurSuit) < Held(CurSuit))
        return;
    CurSuit = ls;
    Lowest();
}

void HighCardOverTheDummysEqualLength(TWork& w)
{
    if (*w.Retry || w.A.Pass >= 3 || !w.Def || TrickPos < 2 || !VoidIn(Led()) || Counted(CurSuit) != Held(CurSuit))
        return;
    const i32 top = OwnRank(CurSuit, 1);
    if (top <= DummyRank(CurSuit, 1) || top < kQueen || DummyRank(CurSuit, 1) < kJack || PlayedCountChecked(CurSuit) >= 8 ||
        PlayedRankOf(CurSuit, 2) >= top || (OppOutOfCurSuit() && SuitContract))
        return;
    AvoidSuit = CurSuit;
    ClearAndMark(w, CurSuit);
    Ask(w);
}

void LaterMarkingRules(TWork& w)
{
    PartnerWinningRules(w);
    LongSuitPlanRules(w);
    if (w.Def) DummysVoidSuitAfterTheMaster(w);
    if (w.Def) LongMasterSuitNothingToCash(w);
    if (w.Def) PartnersPlanSuitAfterTheKing(w);
    DummysTwoSuitsLate(w);
    DefendersLongSuit(w);
    HighCardOverTheDummysEqualLength(w);
}

// ---- The exclusive rules: the first that fires goes to the final step ----

bool KeepQueenJackTakeLongSuit(TWork& w)
{
    if (*w.Retry || w.A.Pass >= 4 || w.Def || TrickPos < 3 || !VoidIn(Led()) || !PartnerWinning(w) ||
        !PartnerWinsTrick() || !Exactly(CurSeat, CurSuit, 3) || OwnRank(CurSuit, 1) != kQueen || OwnRank(CurSuit, 2) != kJack ||
        PlayedRankOf(CurSuit, 1) >= kJack || SideDealtTopHonours(CurSuit, true) || !FindLongSuitPartnerWinsLowTop())
        return false;
    KeepSuit = CurSuit;
    CurSuit = ChosenSuit;
    Lowest();
    return true;
}

bool KeepCandidateTakeSolidLongSuit(TWork& w)
{
    const i32 cand = w.A.CandidateSuit, ls = w.LS;
    if (*w.Retry || w.A.Pass >= 4 || w.Def || TrickPos < 3 || !VoidIn(Led()) || PartnerWinning(w) || cand == 0 ||
        cand != CurSuit || !Holds(w.Partner, cand, 3) || PartnerSeatRank(cand, 1) >= kTen || PlayedCountChecked(cand) != 0 ||
        LongestSuitLen() < 6 || ls == w.T || !HasMasterIn(ls) || PlayedCountChecked(ls) != 0 || !SideDealtTopHonours(ls, true))
        return false;
    KeepSuit = CurSuit;
    CurSuit = ls;
    Lowest();
    return true;
}

bool KeepSuitTakeRunningLongSuit(TWork& w)
{
    const i32 ls = w.LS;
    if (*w.Retry || SuitContract || w.A.Pass >= 4 || w.Def || TrickPos < 2 || !VoidIn(Led()) || PartnerWinning(w) ||
        PlayedCountChecked(CurSuit) != 0 || !PartnerMatchesLength() || LongestSuitLen() < 5 || CombinedSuitLen() < 8 ||
        SideSuitLenOf(ls) + 2 >= CombinedSuitLen() || PartnerSeatRank(ls, 1) == 0 || !HasMasterIn(ls) || PlayedCountChecked(ls) != 4 ||
        SideDealtTopHonours(ls, true) || OwnRank(ls, CurSeatSuitLenOf(ls)) >= kTen)
        return false;
    KeepSuit = CurSuit;
    CurSuit = ls;
    Lowest();
    return true;
}

bool DefenderShortSuitAfterFourRounds(TWork& w)
{
    if (*w.Retry || SuitContract || w.A.Pass >= 3 || !w.Def || TrickPos < 2 || !VoidIn(Led()) || !HasMasterCard() ||
        OwnRank(CurSuit, 1) != kAce || OwnRank(CurSuit, 3) < kJack || Holds(w.Dummy, CurSuit, 4) || PlayedCountChecked(CurSuit) != 0)
        return false;
    const i32 v = CountedShortestSideSuit();
    if (v <= 0 || PlayedCountChecked(v) != 4 || v != w.LS || HasMasterIn(v) || OwnRank(v, Held(CurSuit)) >= kFive ||
        DummyShape.LongSuit <= 0 || FindDummyMasterSuit(DummyShape.LongSuit) <= 0)
        return false;
    CurSuit = w.LS;
    CurCardIdx = Held(w.LS);
    AvoidSuit = w.LS;
    return true;
}

bool DefenderCashesTowardTheSetting(TWork& w)
{
    const i32 held = Held(CurSuit);
    if (*w.Retry || w.A.CandidateSuit <= 0 || SuitContract || w.A.Pass >= 3 || !w.Def || TrickPos < 2 ||
        !VoidIn(Led()) || !HasMasterCard() || PlayedCountChecked(CurSuit) + held < 12 || !DefeatsContractWith(held + 1) ||
        !FindSuitDummyTopTwoHigher(w.A.CandidateSuit))
        return false;
    AvoidSuit = CurSuit;
    LeadPlan.DefSuit = CurSuit;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefMark = false;
    CurSuit = ChosenSuit;
    Lowest();
    return true;
}

bool KeepTheLastMasterShortOfTricks(TWork& w)
{
    if (*w.Retry || !NtOrTaa(w) || w.A.Pass >= 3 || w.Def || TrickPos < 2 || PartnerSeatRank(CurSuit, 1) == 0 ||
        PlayedCountChecked(CurSuit) + SideSuitLen() < 12 || !HasMasterCard() || MakesContractWith(1) || !FindSharedSuitNoMaster() ||
        !ChooseLowestCd())
        return false;
    CurSuit = ChosenSuit;
    CurCardIdx = ChosenCardIdx;
    return true;
}

bool TrumpDiscardOverPartnersTrick(TWork& w)
{
    if (w.A.Pass < 2 || !SuitContract || DiscardSuit != w.T || TrickPos != 4 || !PartnerWinning(w)) return false;
    const i32 ls = w.LS;
    if (ls != w.T && ls != 0 && !VoidIn(ls) && OwnRank(ls, LowestSlotOf(CurSeat, ls)) < kNine) {
        CurSuit = ls;
        CurCardIdx = Held(ls);
    }
    return true;
}

bool CandidateBesidePartnersRuffs(TWork& w)
{
    const i32 cand = w.A.CandidateSuit;
    if (w.A.Pass >= 4 || !TrickStarted() || CurSuit == Led() || !SuitContract || !w.TAA || !Exactly(w.Partner, CurSuit, 2) ||
        PartnerSeatRank(CurSuit, 1) >= kTen || !Holds(CurSeat, CurSuit, 3) || !HasMasterCard() || HasTwoTopWinners() || *w.Retry ||
        cand <= 0 || !Holds(w.Partner, cand, 3) || PartnerSeatRank(cand, 1) >= kTen || !FindVoidSideSuit() || PartnerSeatRank(ChosenSuit, 1) != 0 ||
        !Holds(w.Partner, w.T, 2) || !Holds(CurSeat, w.T, 2))
        return false;
    CurSuit = cand;
    CurCardIdx = Held(cand);
    return true;
}

bool SideSuitOpen(const TWork& w) { return TrickStarted() && CurSuit != Led() && CurSuit != w.T; }

bool DefendersSingletonMaster(TWork& w)
{
    if (!w.Def || w.A.Pass >= 4 || !SideSuitOpen(w) || !HasMasterIn(CurSuit) || !Exactly(CurSeat, CurSuit, 1) ||
        OppOutOfCurSuit() || PlayedCountChecked(CurSuit) + 1 >= 13)
        return false;
    Ask(w);
    ClearAndMark(w, CurSuit);
    return true;
}

bool SingletonBesidePartnersLength(TWork& w)
{
    if (TrickMargin <= 0 || w.Def || w.A.Pass >= 4 || !SideSuitOpen(w) || PartnerSeatRank(CurSuit, 1) == 0 || !HasMasterIn(CurSuit) ||
        !PartnerShorterInSuit() || !FindSideSingleton() || PartnerSeatRank(ChosenSuit, 1) == 0 || HasMasterIn(ChosenSuit) ||
        PartnerTopIsWinner(true))
        return false;
    CurSuit = ChosenSuit;
    CurCardIdx = 1;
    return true;
}

bool SharedSuitWithOneMaster(TWork& w)
{
    if (CurSuit != w.A.CandidateSuit || w.Def || w.A.Pass >= 4 || !SideSuitOpen(w) || !FindSharedSuitOneMaster() ||
        !ChooseLowestCd())
        return false;
    CurCardIdx = ChosenCardIdx;
    return true;
}

bool DefendersQueenThird(TWork& w)
{
    if (!w.Def || w.A.Pass >= 4 || !SideSuitOpen(w) || !Exactly(CurSeat, CurSuit, 3) || OwnRank(CurSuit, 1) != kQueen ||
        PlayedCountChecked(CurSuit) != 0)
        return false;
    Ask(w);
    ClearAndMark(w, CurSuit);
    return true;
}

bool DoubletonBesidePartnersKing(TWork& w)
{
    if (w.Def || w.A.Pass >= 4 || SuitContract || !TrickStarted() || CurSuit == Led() || !Holds(CurSeat, CurSuit, 4) ||
        !Holds(w.Partner, CurSuit, 3) || PartnerSeatRank(CurSuit, 2) != kKing || PlayedCountChecked(CurSuit) != 0 || !FindVoidSideSuit())
        return false;
    const i32 l = LongestSideLongSuit(true);
    if (l <= 0 || OwnRank(l, 3) != kQueen || !Exactly(w.Partner, l, 1) || !FindDoubletonPartnerLongWinner()) return false;
    CurSuit = ChosenSuit;
    CurCardIdx = Held(CurSuit);
    return true;
}

bool CashingSuitThirdNotQueen(TWork& w)
{
    if (w.Def || w.A.Pass >= 4 || !NtOrTaa(w) || !TrickStarted() || CurSuit == Led() || !Holds(CurSeat, CurSuit, 4) ||
        PartnerSeatRank(CurSuit, 1) != 0 || !HasMasterCard() || !HasTwoTopWinners() || !HasThreeTopWinners() ||
        FindSuitToCash(CurSuit) <= 0)
        return false;
    const i32 x = FirstSuitThirdNotQueen();
    if (x == 0) return false;
    CurSuit = x;
    CurCardIdx = CurSeatSuitLenOf(x);
    return true;
}

bool DummysLongMasterSuitPlan(TWork& w)
{
    if (w.Def || !SuitContract || w.A.Pass >= 4 || w.LS <= 0 || !w.TAA || w.LS == w.T || !TrickStarted() ||
        CurSuit == Led() || CurSeat != w.Dummy || !Holds(CurSeat, CurSuit, 5) || !Holds(w.Partner, CurSuit, 2) ||
        PartnerSeatRank(w.T, 1) == 0 || !HasMasterCard() || !HasTwoTopWinners() || FindSuitToCash(CurSuit) != 0 || !TwoSuits(w))
        return false;
    const i32 x = FirstSuitThirdNotQueen();
    if (x == 0) return false;
    CurSuit = x;
    CurCardIdx = CurSeatSuitLenOf(x);
    LeadPlan.DeclSuit = OtherOfPair(w, CurSuit);
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = true;
    return true;
}

bool GuardedMinorHonourInNotrump(TWork& w)
{
    const i32 top = OwnRank(CurSuit, 1), high = PlayedRankOf(CurSuit, 1);
    if (!w.Def || SuitContract || (CurSuit != kClubs && CurSuit != kDiamonds) || DummySuitLenOf(CurSuit) >= Held(CurSuit) ||
        (top != kQueen && top != kKing))
        return false;
    if (high >= kQueen && AreRanksEquivalentWithDummy(high, top)) return false;
    if (PartnerSignalledEncourage() || OwnRank(CurSuit, Held(CurSuit)) <= DummyRank(CurSuit, 1) || w.CP < 6) return false;
    if (!(DummySuitLenOf(kSpades) + 1 < SpadeLen || DummySuitLenOf(kHearts) + 1 < HeartLen)) return false;
    Ask(w);
    ClearAndMark(w, CurSuit);
    return true;
}

bool SlamDummysShortLongSuit(TWork& w)
{
    const i32 hold = w.A.HoldSuit, ch = ChosenSuit;
    if (!Prefs.Advanced || ContractLevel() < 6 || w.CP != 0 || w.Def || SuitContract || hold <= 0 || CurSuit <= 0 ||
        CurSuit == hold || ch <= 0 || ch == CurSuit || ch == hold || !IsChosenSuitSideLong() ||
        ch != DummyShape.LongSuit || OwnRank(ch, LowestSlotOf(CurSeat, ch)) >= kTen || CombinedSuitLenOf(ch) >= 8 ||
        CombinedSuitLenOf(ch) > CombinedSuitLenOf(hold) || Holds(w.Partner, ch, 3))
        return false;
    CurSuit = ch;
    CurCardIdx = CurSeatSuitLenOf(ch);
    return true;
}

bool SlamAceQueenJackSuit(TWork& w)
{
    if (!Prefs.Advanced || w.A.Pass < 4 || !FindVoidSideSuit() || !Holds(w.Partner, ChosenSuit, 2) ||
        !PartnerTopIsWinner(true) || PartnerHasTwoTopWinnersInChosenSuit() || ContractLevel() < 6 || w.CP >= 5 || w.Def ||
        !SuitContract || w.A.HoldSuit != 0 || CurSuit <= 0 || !IsCurSuitSideLong() || CursorCard() >= kTen ||
        CombinedSuitLenOf(CurSuit) >= 8 || !SideDealtTopHonours(CurSuit, false) || !FindAceQueenJackSuitKingOut())
        return false;
    CurSuit = ChosenSuit;
    CurCardIdx = CurSeatSuitLenOf(CurSuit);
    return true;
}

bool OpponentsVoidSuitWithoutMaster(TWork& w)
{
    if (TrickPos < 2 || !w.Def || !NtOrTaa(w) || DummyRank(CurSuit, 1) != 0 || PlayedCountChecked(CurSuit) + Held(CurSuit) >= 13 ||
        !PartnerOutOfCurSuit() || !FindOppsVoidSuitNoMaster())
        return false;
    CurSuit = ChosenSuit;
    CurCardIdx = CurSeatSuitLenOf(CurSuit);
    return true;
}

bool AvoidTheDummysMasterSuit(TWork& w)
{
    if (TrickPos < 2 || !w.Def || CurSuit <= 0 || SuitContract || AvoidSuit == CurSuit || DummyShape.LongSuit <= 0 ||
        FindDummyMasterSuit(DummyShape.LongSuit) != 0 || !DummyHasMasterCard() || PlayedCountChecked(CurSuit) >= 3 ||
        DealtCountOf(CurSuit) < 3 || DealtRankOf(CurSuit, 2) <= DummyRank(CurSuit, 2))
        return false;
    AvoidSuit = CurSuit;
    ClearAndMark(w, CurSuit);
    Ask(w);
    return true;
}

bool AvoidTheDummysSequence(TWork& w)
{
    if (TrickPos != 1 || !w.Def || CurSuit <= 0 || SuitContract || AvoidSuit == CurSuit || !DummyHasMasterCard() ||
        !Holds(w.Dummy, CurSuit, 2) || !AreRanksEquivalentWithDummy(DummyRank(CurSuit, 1), DummyRank(CurSuit, 2)) || VoidIn(CurSuit) ||
        DealtRankOf(CurSuit, 1) >= DummyRank(CurSuit, 2))
        return false;
    AvoidSuit = CurSuit;
    ClearAndMark(w, CurSuit);
    Ask(w);
    return true;
}

bool TopOfALowDoubleton(TWork& w)
{
    if (w.CP >= 8 || !Exactly(CurSeat, CurSuit, 2) || OwnRank(CurSuit, 1) >= kQueen) return false;
    if (w.Def && NtOrTaa(w) && HasMasterCard() && !OppsOutOfSuit(false)) return false;
    CurCardIdx = 1;
    return true;
}

bool DummysLongSuitWithAnEntry(TWork& w)
{
    if (SuitContract || TrickPos < 2 || w.Def || CurSeat != w.Dummy || CurSuit == w.A.CandidateSuit ||
        CurSuit != DummyShape.LongSuit || Holds(w.Partner, CurSuit, 2) || PartnerSeatRank(CurSuit, 1) < kTen ||
        OwnRank(CurSuit, 2) < kTen || !Holds(CurSeat, CurSuit, 5) || PlayedCountChecked(CurSuit) < 4 || PlayedRankOf(CurSuit, 2) < kTen ||
        !VoidIn(Led()) || PartnerWinning(w) || OppOutOfSuitOf(CurSuit) || FindSharedSuitNoMaster() ||
        OppsDefeatWith(1, false) || !PartnerTopIsWinner(false) || !HasEntrySuitOutside(false))
        return false;
    Mark(w, CurSuit);
    Ask(w);
    return true;
}

bool AvoidASingletonMaster(TWork& w)
{
    if (TrickPos < 2 || !w.Def || CurSuit <= 0 || !Exactly(CurSeat, CurSuit, 1) || !HasMasterIn(CurSuit) ||
        OppsOutOfSuit(false))
        return false;
    AvoidSuit = CurSuit;
    ClearAndMark(w, CurSuit);
    Ask(w);
    return true;
}

bool GuardSuitBesidePartnersLead(TWork& w)
{
    const i32 g = w.A.GuardSuit;
    if (SuitContract || TrickPos < 2 || !w.Def || CurSuit <= 0 || OpeningLd.Leader != PartnerLetter() ||
        OpeningLd.Suit != CurSuit || OpeningLd.Rank >= 5 || PlayedRankOf(CurSuit, 2) >= kTen || OwnRank(CurSuit, 2) < kTen ||
        DealtCountOf(CurSuit) < 4 || g <= 0 || g == CurSuit || g == AvoidSuit || !FindTwoTopHonoursSuit() ||
        ChosenSuit != g)
        return false;
    CurSuit = g;
    CurCardIdx = Held(g);
    return true;
}

bool NineOrTenUnderTheTopHonour(TWork& w)
{
    const i32 led = Led();
    if (!Prefs.Advanced || w.A.Pass >= 4 || TrickMargin <= 0 || ContractLevel() != 3 || SuitContract || TrickPos != 2 ||
        !VoidIn(led) || PartnerSeatRank(led, 1) != 0 || OpeningLd.Suit != led || OpeningLd.Rank >= 3 || OppOutOfCurSuit() || w.Def ||
        CurSuit <= 0 || PlayedCountChecked(CurSuit) < 4 || PartnerSeatRank(CurSuit, 1) < kNine || PartnerSeatRank(CurSuit, 1) >= kJack ||
        Holds(CurSeat, CurSuit, 3) || OwnRank(CurSuit, 2) < kNine || OwnRank(CurSuit, 2) >= kJack ||
        !(HasMasterCard() || PartnerTopIsWinner(false)) || !IsOneTopHonourOut(true, false))
        return false;
    ClearAndMark(w, CurSuit);
    Ask(w);
    return true;
}

bool MinorHonoursBesidePartnersLength(TWork& w)
{
    if (w.Def || SuitContract || (CurSuit != kClubs && CurSuit != kDiamonds) || OwnRank(CurSuit, 2) < kJack ||
        PlayedRankOf(CurSuit, 1) >= kQueen || !VoidIn(Led()) || !Holds(w.Partner, CurSuit, 3) || PartnerSeatRank(CurSuit, 1) < kQueen)
        return false;
    if (DiscardSuit == CurSuit && TwoSuits(w)) return false;
    Mark(w, CurSuit);
    Ask(w);
    return true;
}

bool SlamSharedSuitWithAMargin(TWork& w)
{
    const i32 cand = w.A.CandidateSuit;
    if (w.Def || TrickPos < 2 || SuitContract || w.A.Pass >= 4 || TrickMargin < 2 || ContractLevel() != 6 || CurSuit != cand ||
        !Holds(CurSeat, cand, 2) || !FindSharedSuitNoMaster())
        return false;
    CurSuit = ChosenSuit;
    CurCardIdx = Held(CurSuit);
    return true;
}

bool DefendersPlanAgainstTheDummysSingleton(TWork& w)
{
    if (TrickPos < 2 || !w.Def || SuitContract || CurSuit == Led() || w.CP < 7 || ContractLevel() >= 4 ||
        !Holds(w.Dummy, CurSuit, 2) || OwnRank(CurSuit, 2) <= DummyRank(CurSuit, 2))
        return false;
    if (TwoSuits(w)) {
        const auto dummyOver = [](i32 s) { return DummyRank(s, 1) == 0 || DummyRank(s, 1) > OwnRank(s, 1); };
        if (!dummyOver(w.PairA) && !dummyOver(w.PairB)) return false;
    }
    if (!DummyLoneSingletonMaster() || ChooseLowOrTopCd() == 0) return false;
    LeadPlan.DefSuit = CurSuit;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefMark = false;
    return true;
}

bool MasterDoubletonBesideAMinorBid(TWork& w)
{
    if (TrickPos < 2 || w.Def || SuitContract || SideFirstBidSuit() < kClubs || CurSuit == Led() ||
        Excluded(w, CurSuit) || CurSuit == DummyShape.LongSuit || !HasMasterCard() || PartnerTopIsWinner(false) ||
        !Exactly(CurSeat, CurSuit, 2) || !Holds(w.Partner, CurSuit, 2) || PartnerSeatRank(CurSuit, 1) != kJack ||
        RankAccountedFor(PartnerSeatRank(CurSuit, 1) + 1) || PartnerLacksMasterOutside(CurSuit, true) || !ChooseLowestCd())
        return false;
    CurSuit = ChosenSuit;
    CurCardIdx = CurSeatSuitLenOf(CurSuit);
    return true;
}

bool DummysCandidateBesideRunningSuit(TWork& w)
{
    const i32 cand = w.A.CandidateSuit;
    if (DiscardSuit != 0 || *w.Retry || cand <= 0 || SuitContract || w.A.Pass < 3 || w.Def ||
        (TrickPos != 2 && TrickPos != 3) || PartnerTopIsWinner(false) || CurSeat != w.Dummy || !VoidIn(Led()) ||
        !TwoSuits(w) || (cand != w.PairA && cand != w.PairB))
        return false;
    const auto runs = [](i32 s) { return HasMasterIn(s) && SideSuitLenOf(s) + PlayedCountOf(s) == 13; };
    if (!(runs(w.PairA) || runs(w.PairB)) || HasMasterIn(cand) || !PartnerLacksMasterOutside(Led(), false)) return false;
    CurSuit = cand;
    CurCardIdx = CurSeatSuitLenOf(cand);
    PlanSuits[0] = OtherOfPair(w, cand);
    return true;
}

void ExclusiveRules(TWork& w)
{
    using Rule = bool (*)(TWork&);
    static constexpr Rule kRules[] = {
        KeepQueenJackTakeLongSuit, KeepCandidateTakeSolidLongSuit, KeepSuitTakeRunningLongSuit,
        DefenderShortSuitAfterFourRounds, DefenderCashesTowardTheSetting, KeepTheLastMasterShortOfTricks,
        TrumpDiscardOverPartnersTrick, CandidateBesidePartnersRuffs, DefendersSingletonMaster,
        SingletonBesidePartnersLength, SharedSuitWithOneMaster, DefendersQueenThird, DoubletonBesidePartnersKing,
        CashingSuitThirdNotQueen, DummysLongMasterSuitPlan, GuardedMinorHonourInNotrump, SlamDummysShortLongSuit,
        SlamAceQueenJackSuit, OpponentsVoidSuitWithoutMaster, AvoidTheDummysMasterSuit, AvoidTheDummysSequence,
        TopOfALowDoubleton, DummysLongSuitWithAnEntry, AvoidASingletonMaster, GuardSuitBesidePartnersLead,
        NineOrTenUnderTheTopHonour, MinorHonoursBesidePartnersLength, SlamSharedSuitWithAMargin,
        DefendersPlanAgainstTheDummysSingleton, MasterDoubletonBesideAMinorBid, DummysCandidateBesideRunningSuit};
    const i32 idx = CurCardIdx;
    for (Rule rule : kRules)
        if (rule(w)) return;
    // A finder of a rule that did not fire leaves no trace in the slot.
    CurCardIdx = idx;
}

// ---- The final step ----

void FinalStep(TWork& w)
{
    const TDiscardSuitArgs& a = w.A;
    if (!*w.Retry && CursorCardPresent()) {
        RestoreLedMarksAndFinish(a.MarkS, a.MarkH, a.MarkD, a.MarkC, *w.Done);
        return;
    }
    if (DiscardSuit > 0 && !VoidIn(DiscardSuit)) {
        if (Exactly(CurSeat, DiscardSuit, 1) && a.SpareSuit > 0 && Holds(CurSeat, a.SpareSuit, 2)) {
            CurSuit = a.SpareSuit;
        } else {
            const bool stay = w.Def && DiscardSuit != CurSuit && Excluded(w, CurSuit);
            // A defender stays in its suit only while it holds a card there;
            // otherwise the marked suit gives the card.
            if (!stay || VoidIn(CurSuit)) CurSuit = DiscardSuit;
        }
        Lowest();
        *w.Retry = false;
        RestoreLedMarksAndFinish(a.MarkS, a.MarkH, a.MarkD, a.MarkC, *w.Done);
        return;
    }
    if (!SuitContract && a.GuardSuit > 0 && !VoidIn(a.GuardSuit)) {
        CurSuit = a.GuardSuit;
        Lowest();
        Commit(w);
    } else if (!SuitContract && a.CandidateSuit > 0 && !VoidIn(a.CandidateSuit)) {
        CurSuit = a.CandidateSuit;
        Lowest();
        Commit(w);
    } else if (a.HoldSuit > 0 && !VoidIn(a.HoldSuit)) {
        CurSuit = a.HoldSuit;
        CurCardIdx = CurSeatSuitLenOf(a.HoldSuit);
        Commit(w);
    } else if (TrickPos >= 2 && !*w.Done && !SuitContract && CurSuit != Led()) {
        KeepSuit = CurSuit;
        Ask(w);
    }
    // Otherwise no suit is found and nothing is chosen: the card is left to
    // the closing steps and the commit point's guard, which play a legal
    // card. (The logic-error window shown here gave the deal up unfinished.)
}

} // namespace

void ChooseDiscardSuitRules(TDiscardSuitArgs args, bool& done, bool& latePass, bool& retry)
{
    if (!IsSeat(CurSeat)) return;
    TWork w;
    w.A = args;
    w.Done = &done;
    w.LatePass = &latePass;
    w.Retry = &retry;
    w.S0 = CurSuit;
    w.CP = CardsPlayedByCurSeat();
    w.Def = BidSeatIsDefender();
    w.TAA = TrumpsAllAccounted();
    w.T = DealState.TrumpSuit;
    w.Partner = PartnerSeat();
    w.Dummy = DummySeat();
    w.LS = LongestSuit();

    FirstMarkingRules(w);
    LaterMarkingRules(w);
    ExclusiveRules(w);
    FinalStep(w);
}

} // namespace kestrix
