// The discard search's last word on its card: an empty choice filled, the
// reverse-signal discard, the side's long fit and guarded queens kept,
// partner's entries and the dummy's holdings weighed, and the closing
// discard rules. Also the confirmation of a discard suit.
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/discards/discard_search_tests.h"
#include "play/discards/discard_search_work.h"
#include "play/discards/discard_suit_rules.h"
#include "play/discards/kept_suit_tests.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/counting.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/low_card_commits.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_holdings.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/two_suiter.h"

namespace kestrix::discard_search {

namespace {

TLowCardWork& W = LowCardWork;

bool Dummy() { return CurSeat == W.Dummy; }
bool Decl() { return !W.Defending; }
bool Touch(i32 hi, i32 lo) { return hi != 0 && lo != 0 && hi == lo + 1; }
bool SecondOnTable() { return CurrentTrick[2].Rank != 0; }
bool FirstCardOthers() { return CardLed() && CurrentTrick[1].Seat != CurSeat; }

SearchStep Rejected(i32 suit)
{
    W.FallbackSuit = suit;
    CurCardIdx = 0;
    return SearchStep::Again;
}

void MarkShowOut()
{
    const i32 keep = CurSuit;
    CurSuit = LedSuit();
    MarkShowedOutLedSuit();
    CurSuit = keep;
}

// ---- Before the rejections ----

void NoMasterSuitFirst()
{
    const i32 nm = NoMasterSuit;
    if (W.Defending || !IsSuit(nm) || !Holds(nm)) return;
    const i32 rem = CurSuit;
    W.EntrySuit = rem;
    CurSuit = nm;
    if (!SideHasMasterCard() && PartnerSameLenInSuit() && IsOneOfTopFiveOut(nm)) {
        NoMasterSuit = 0;
        CurSuit = rem;
    } else {
        LowSlot();
    }
}

bool ReverseSignalDiscard(bool& Done)
{
    const i32 cs = CurSuit, card = C(cs, CurCardIdx);
    if (!ReverseSignalsOn() || W.N >= 6 || !W.Defending || !CardLed() || !IsSuit(cs) || CurCardIdx == 0 || cs == LedSuit() ||
        card == 0 || card > kFive)
        return false;
    if (!(FindUnledAceSuit() || FindUnledHonourSuit())) return false;
    const i32 ch = ChosenSuit;
    CurSuit = cs;
    if (ch == cs || !(HoldsAtLeast(CurSeat, ch, 2) || !Master(ch) || OppsOutOfSuit(true))) return false;
    TryChooseSignalCard(Done);
    if (!Done) return false;
    // The signal card is the card played: the trick's records follow it.
    Commit(Done);
    return true;
}

bool EmptyChoiceAgainstDummysVoid(bool& Done)
{
    if (!TrumpsOut() || HeldAtCursor()) return false;
    const i32 v = CountedHandVoidSuit();
    if (!IsSuit(v)) return false;
    CurSuit = v;
    if (Master(v) && IsSuit(W.NotedSuit) && HoldsAtLeast(CurSeat, W.NotedSuit, 2)) CurSuit = W.NotedSuit;
    else if (!Holds(CurSuit) && IsSuit(W.FallbackSuit)) CurSuit = W.FallbackSuit;
    const i32 l = DummyShape.LongSuit;
    if (Decl() && NotrumpPlay() && CurSuit == W.FallbackSuit && IsSuit(l) && Holds(W.FallbackSuit) && C(l, 1) >= kKing &&
        DummyLongestSuitHasTenCards()) {
        LowSlot();
        CommitRestored(Done);
        return true;
    }
    if (!Holds(CurSuit)) {
        if (IsSuit(ChosenSuit)) CurSuit = ChosenSuit;
    } else {
        LowSlot();
        W.LowestForced = true;
    }
    return false;
}

SearchStep Rejections()
{
    const i32 cs = CurSuit;
    if (Prefs.Advanced && W.Attempt <= 4 && !W.LowestForced && Decl() && TrumpsOut() && IsSuit(cs) && cs == LongFitSuit &&
        CombinedSuitLen() >= 7 &&
        (C(cs, 2) >= kKing || P(cs, 2) >= kKing || (C(cs, 1) >= kKing && P(cs, 1) >= kKing)) && HasTenToQueenInTopThree())
        return Rejected(cs);
    if (Prefs.Advanced && Decl() && TrumpsOut() && IsSuit(cs) && cs == LongFitSuit && FindWeakSideSuit() &&
        PlanSuits[0] != ChosenSuit && PlanActiveF) {
        CurSuit = ChosenSuit;
        LowSlot();
    }
    const i32 s = CurSuit;
    i32 a = 0, b = 0;
    if (Prefs.Advanced && !W.LowestForced && Decl() && TrumpsOut() && IsSuit(s) && C(s, 1) == kQueen &&
        HoldsExactly(CurSeat, s, 3) && !RankAccountedFor(kAce) && !RankAccountedFor(kKing) && CurCardIdx == 3 &&
        !(FindTwoSuitsHeld(a, b) && s == W.FirstKept && (MakesContractWith(0) || W.Attempt > 4))) {
        ClearLongMarks();
        return Rejected(s);
    }
    if (W.Defending && TrumpsOut() && IsSuit(CurSuit) && JackFourthUnderDummyLongSuit()) return Rejected(CurSuit);
    return SearchStep::Next;
}

// ---- The declaring side's finesse, cashing and entry steps ----

struct TRemembered {
    bool Valid = false;
    i32 Suit = 0, Rank = 0;
};

SearchStep FinesseOrCashElsewhere(TRemembered& rem)
{
    if (!Decl() || !TrumpsOut()) return SearchStep::Next;
    const bool finesse = FinesseAndCashElsewhere();
    if (!finesse && !(FindUnmarkedSuitToLead() && ChosenSuit != KeepSuit)) return SearchStep::Next;
    rem.Valid = true;
    rem.Suit = CurSuit;
    rem.Rank = CurCardIdx >= 1 && CurCardIdx <= 13 ? C(CurSuit, CurCardIdx) : C(CurSuit, 3);
    const i32 rs = rem.Suit;
    CurSuit = ChosenSuit;
    LowSlot();
    if (IsSuit(rs) && !finesse && HoldsAtLeast(CurSeat, rs, 3) && Touch(P(rs, 1), P(rs, 2)) &&
        HoldsAtLeast(W.Partner, rs, 3) && !FindPartnerEntry(false) && PartnerLongSuitEntry()) {
        PlanSuits[0] = rs;
        return SearchStep::Next;
    }
    if (NotrumpPlay() && CardLed() && Played(CurSuit) == 0 && VoidInLed() && P(rs, 2) == kKing && C(rs, 1) == kTen &&
        !RankAccountedForInSuit(rs, kJack) && !RankAccountedForInSuit(rs, kQueen) && CombinedSuitLenOf(rs) == 9 &&
        !finesse && rem.Rank != 0)
        return Rejected(rs);
    if (!finesse && rem.Rank < C(CurSuit, CurCardIdx)) {
        CurSuit = rs;
        ChosenSuit = rs;
        LowSlot();
        return SearchStep::Next;
    }
    const i32 cs = CurSuit, ls = W.LastSolidSuit;
    if (NotrumpPlay() && CardLed() && VoidInLed() && HoldsExactly(CurSeat, cs, 3) && C(cs, 1) == kAce && C(cs, 2) == kTen &&
        C(cs, 3) == kNine && PlayedRankOf(cs, 2) < kTen && PlayedRankOf(cs, 1) > kTen && IsSuit(ls) &&
        C(ls, CurCardIdx + 1) < kSeven) {
        CurSuit = ls;
        LowSlot();
        return SearchStep::Next;
    }
    if (NotrumpPlay() && FindUnmarkedSuitToLead() && ChosenSuit != rs) {
        const i32 ch = ChosenSuit;
        if (BidHand[ch][6].Rank != 0 && IsSuitExcluded(W.EntrySuit, ch, W.ExclS, W.ExclH, W.ExclC, W.ExclD) &&
            ch == LongFitSuit) {
            CurSuit = rs;
            ChosenSuit = rs;
        } else {
            CurSuit = ch;
        }
        LowSlot();
        return SearchStep::Next;
    }
    if (W.Defending || SuitContract || CurSuit != NoMasterSuit || !Holds(CurSuit)) {
        CurSuit = rs != 0 ? rs : W.EntrySuit;
        LowSlot();
    }
    return SearchStep::Next;
}

SearchStep PartnersEntryKept(const TRemembered& rem)
{
    const i32 cs = CurSuit;
    if (!Decl() || !TrumpsOut() || !IsSuit(cs)) return SearchStep::Next;
    const bool entry = Touch(P(cs, 1), P(cs, 2)) && !FindPartnerEntry(false) && PartnerLongSuitEntry();
    const bool short2 = HoldsExactly(CurSeat, cs, 2) && HoldsAtLeast(W.Partner, cs, 3) && SideTopsTouchAndWin();
    if (!entry && !short2) return SearchStep::Next;
    if (W.LowestForced && W.Attempt >= 5 && HeldAtCursor()) {
        const i32 l = LongestSuitOfHand();
        if (IsSuit(l)) CurSuit = l;
        LowSlot();
        return SearchStep::Next;
    }
    if (W.Attempt == 5 && rem.Valid && IsSuit(rem.Suit) && (SuitContract || !FindUnmarkedSuitToLead()) &&
        ChosenSuit != rem.Suit) {
        // The remembered card itself is played again: its slot is found
        // from its rank.
        CurSuit = rem.Suit;
        for (i32 k = 1; k <= 13; ++k)
            if (C(rem.Suit, k) == rem.Rank && rem.Rank != 0) CurCardIdx = k;
        return SearchStep::Next;
    }
    return Rejected(cs);
}

SearchStep DefendersKeptSuit()
{
    const i32 cs = CurSuit;
    if (Decl() && W.Attempt >= 4 && IsSuit(DiscardSuit) && IsSuit(W.ReserveSuit) && DiscardSuit != W.ReserveSuit &&
        DiscardSuit != cs && W.ReserveSuit != cs && IsCurSuitSideLong() && FindVoidSideSuit() &&
        KeepReserveCheck(W.ReserveSuit))
        CurSuit = ChosenSuit;
    if (W.Defending && CardLed() && CurSuit == W.FirstKept && IsSuit(CurSuit) && DefenderKeptSuitCheck())
        CurSuit = ChosenSuit;
    const i32 s = CurSuit;
    if (W.Defending && W.N >= 7 && CardLed() && IsSuit(s) && Dm(s, 1) != 0 && s == W.FirstKept) {
        const i32 a = FirstPlays[W.Partner][s][1].Rank, b = FirstPlays[W.Partner][s][2].Rank;
        const bool pattern = a != 0 && b != 0 && (ReverseSignalsOn() ? a > b : a < b);
        if (pattern && FindSuitCountedHandVoid()) LowSlot();
    }
    const i32 t = CurSuit;
    if (!W.Defending || !IsSuit(t) || t == W.Trump || !CardLed() || t == LedSuit()) return SearchStep::Next;
    const bool dummyLength =
        HoldsAtLeast(W.Dummy, t, 2) && W.N >= 7 && Played(t) < 4 && CountedLenRef(t) == Len(t);
    if (!dummyLength && !(t == W.FirstKept && W.N >= 6)) return SearchStep::Next;
    if (W.Attempt >= 5 && HeldAtCursor()) return SearchStep::Next;
    i32 a = 0, b = 0;
    if (t == W.FirstKept && Dm(t, 1) == 0 && W.N >= 8 && FindTwoSuitsHeld(a, b) && DummyHoldsNSuits(1) &&
        ChosenSuit != t && Dm(ChosenSuit, 1) >= kQueen && C(ChosenSuit, 1) > Dm(ChosenSuit, CountedLenRef(ChosenSuit)))
        return SearchStep::Next;
    if (W.N >= 7 && TrumpsOut() && Master(t) && !SecondBecomesMasterAfterTop() && DummyHoldsNSuits(2) && Dm(t, 2) >= kJack &&
        HoldsAtLeast(CurSeat, t, 2)) {
        const i32 cash = FindSuitToCash(t);
        if (IsSuit(cash) && Dm(cash, 1) == 0) {
            ChosenSuit = cash;
            MarkChosenSuitForSeat();
            return SearchStep::Next;
        }
    }
    return Rejected(t);
}

// ---- The defender's pairs and the last groups ----

bool PlayChosenRestored(bool& Done)
{
    CurSuit = ChosenSuit;
    LowByLength();
    // A length count behind the play (dummy's are counted before each lead)
    // may give a slot that names no card of the seat's; then its own lowest
    // card of the suit is thrown.
    if (C(CurSuit, CurCardIdx) == 0) LowSlot();
    CommitRestored(Done);
    return true;
}

SearchStep PairsAndLastGroups(bool& Done)
{
    const i32 cs = CurSuit;
    if (W.Defending && VoidInLed() && DefenderKeepPairCheck() && cs != ChosenSuit) {
        const i32 ch = ChosenSuit;
        const bool between = C(ch, 1) < PlayedRankOf(ch, 1) && C(ch, 1) > PlayedRankOf(ch, 2);
        if (HoldsAtLeast(CurSeat, ch, 2) &&
            (HoldsAtLeast(CurSeat, ch, 3) || C(ch, 1) < kQueen || !between || !Master(cs) ||
             !HoldsAtLeast(CurSeat, cs, 3) || HasTwoTopWinnersInChosenSuit()) &&
            PlayChosenRestored(Done))
            return SearchStep::End;
    }
    CurSuit = cs;
    if (W.Defending && W.N >= 6 && VoidInLed() && DefenderKeepPairCheck() && cs != ChosenSuit && DefenderPairTest() &&
        PlayChosenRestored(Done))
        return SearchStep::End;
    CurSuit = cs;
    const i32 fk = W.FirstKept;
    if (NotrumpPlay() && W.Defending && W.N >= 6 && VoidInLed() && IsSuit(fk) && Dm(fk, 1) < C(fk, 1) && IsSuit(cs) &&
        Played(cs) + BidSeatCurSuitLen() == 13 && DummyHoldsNSuits(2)) {
        ChosenSuit = cs;
        MarkChosenSuitForSeat();
        CurCardIdx = 0;
        return SearchStep::Again;
    }
    if (W.Defending && VoidInLed() && IsSuit(fk) && LowSideSuitLongerThanDummy(fk)) {
        CommitRestored(Done);
        return SearchStep::End;
    }
    CurSuit = cs;
    if (Decl() && NotrumpPlay() && cs == kSpades && W.ExclS != 0 && W.LongMarks[kSpades] == 0) {
        for (i32 s : {kHearts, kClubs, kDiamonds})
            if (W.LongMarks[s] != 0 && P(s, 1) == 0 && HoldsAtLeast(CurSeat, s, 2)) {
                CurCardIdx = 0;
                ClearLongMarks();
                return SearchStep::Again;
            }
    }
    if (W.Defending && W.N < 6 && CardLed() && IsSuit(cs) && Dm(cs, 1) < C(cs, 2)) {
        if (CountedLenRef(cs) >= Len(cs)) return Rejected(cs);
    } else if (TrumpsOut() && W.Attempt < 4 && Decl() && W.N < 6 && VoidInLed() && IsSuit(cs) && C(cs, 2) != 0 &&
               AreRanksEquivalent(C(cs, 1), C(cs, 2) + 1) && Master(cs) && AreRanksEquivalentIn(C(cs, 1), C(cs, 2), cs) &&
               PlayedRankOf(cs, 1) < kJack) {
        ClearLongMarks();
        return Rejected(cs);
    } else if (W.Attempt < 4 && W.Defending && W.N < 6 && !CardLed() && IsSuit(cs) && cs == AvoidSuit && Holds(cs) &&
               RememberedSuitForSide() == cs) {
        W.FallbackSuit = AvoidSuit;
        return SearchStep::Again;
    }
    return SearchStep::Next;
}

bool QueenSecondElsewhere(bool& Done)
{
    const i32 cs = CurSuit;
    if (!W.Defending || !CardLed() || AvoidSuit != 0 || !IsSuit(cs) || !Holds(cs) || Dm(cs, 1) == 0 || C(cs, 1) < kQueen ||
        C(cs, 1) <= Dm(cs, 1) || !FindTopQueenSecondSuit())
        return false;
    return PlayChosenRestored(Done);
}

bool EquivalentTopsBesidePartner(bool& Done)
{
    const i32 cs = CurSuit;
    i32 a = 0, b = 0;
    if (!TrumpsOut() || W.Attempt >= 4 || !Decl() || W.N < 6 || !VoidInLed() || !IsSuit(cs) || !Master(cs) ||
        !FindTwoSuitsHeld(a, b) || (Master(a) && Master(b)))
        return false;
    const i32 mine = C(cs, 1), his = P(cs, 1);
    if (!(AreRanksEquivalentIn(mine, his, cs) || AreRanksEquivalentIn(his, mine, cs)) || his == C(cs, 2) ||
        !HoldsAtLeast(W.Partner, cs, 2) || !HoldsAtLeast(CurSeat, cs, 2) || HasTwoTopWinners())
        return false;
    ChosenSuit = !Master(a) ? a : b;
    return PlayChosenRestored(Done);
}

bool DummyWithoutTrumpsBesidePartner(bool& Done)
{
    const i32 t = W.Trump;
    i32 pa = 0, pb = 0, a = 0, b = 0;
    if (!W.TrumpsAccounted || !Decl() || !Dummy() || Holds(t) || P(t, 1) == 0 || !PartnerHoldsTwoSuits(pa, pb) ||
        Master(pa) || Master(pb) || !FindTwoSuitsHeld(a, b) || Master(a) || Master(b))
        return false;
    const bool hasA = P(a, 1) != 0, hasB = P(b, 1) != 0;
    if (hasA == hasB) return false;
    ChosenSuit = hasA ? a : b;
    CurSuit = ChosenSuit;
    LowByLength();
    SuitMemo = CurSuit;
    CommitRestored(Done);
    return true;
}

bool UnhonouredSuitEarly(bool& Done)
{
    const i32 cs = CurSuit, fk = W.FirstKept;
    if (!NotrumpPlay() || W.N >= 5 || W.Attempt != 5 || !Decl() || !FirstCardOthers() || !VoidInLed() || !IsSuit(cs) ||
        !IsSuit(fk) || cs == fk || cs == LedSuit() || !LowCardInUnhonouredSuit(fk))
        return false;
    CurSuit = ChosenSuit;
    LowSlot();
    CommitRestored(Done);
    return true;
}

bool SecondKeptHonours(bool& Done)
{
    const i32 cs = CurSuit, sk = W.SecondKept;
    if (!NotrumpPlay() || W.Attempt < 4 || !W.Defending || !FirstCardOthers() || !VoidInLed() || !IsSuit(sk) || cs != sk ||
        cs == W.FirstKept || cs == LedSuit() || !HoldsAtLeast(CurSeat, cs, 2) || C(cs, 1) < kQueen)
        return false;
    LowSlot();
    CommitRestored(Done);
    return true;
}

bool JackUnderPlayedQueen()
{
    const i32 cs = CurSuit;
    return NotrumpPlay() && W.Defending && IsSuit(cs) && !Master(cs) && C(cs, 1) >= kJack && PlayedRankOf(cs, 2) >= kQueen &&
           Dm(cs, 1) != 0 && HoldsAtLeast(CurSeat, cs, 2) && Len(cs) + Played(cs) + CountedLenRef(cs) == 10 &&
           ShowedOutOf(W.Partner, cs);
}

SearchStep ClosingRules(bool& Done)
{
    W.RetryF = false;
    TDiscardSuitArgs args;
    args.CandidateSuit = W.CandidateTaken ? CurSuit : 0;
    args.HoldSuit = W.FirstKept;
    args.GuardSuit = W.NotedSuit;
    args.SpareSuit = W.FallbackSuit;
    args.EntrySuit = W.EntrySuit;
    args.Pass = W.Attempt;
    args.CallerPickedF = W.DiscardDecided;
    args.MarkS = W.SavedLedMarks[kSpades];
    args.MarkH = W.SavedLedMarks[kHearts];
    args.MarkD = W.SavedLedMarks[kDiamonds];
    args.MarkC = W.SavedLedMarks[kClubs];
    ChooseDiscardSuitRules(args, Done, W.GiveUp, W.RetryF);
    const i32 keep = KeepSuit;
    if (Decl() && NotrumpPlay() && IsSuit(keep) && CurSuit == keep &&
        ((IsSuit(W.ReserveSuit) && W.ReserveSuit != keep) || (IsSuit(W.NotedSuit) && W.NotedSuit != keep))) {
        CurSuit = IsSuit(W.ReserveSuit) && W.ReserveSuit != keep ? W.ReserveSuit : W.NotedSuit;
        LowSlot();
        // A card already committed follows the cursors.
        if (Done) Commit(Done);
    }
    return W.RetryF ? SearchStep::Again : SearchStep::End;
}

// ---- The confirmation steps ----

bool LongFitBesideSingleMaster(bool& Done)
{
    const i32 lf = LongFitSuit, ds = DiscardSuit;
    if (!Decl() || !CardLed() || ContractLevel() >= 4 || !SuitContract || !IsSuit(lf) || lf == W.Trump ||
        W.FallbackSuit != W.Trump || W.TrumpsAccounted || !HoldsExactly(CurSeat, ds, 1) || !Master(ds) ||
        ShowedOutOf(LhoOf(CurSeat), ds) || SideSuitLenOf(lf) < 7 || !HoldsAtLeast(CurSeat, lf, 3) ||
        !SideDealtTopHonours(lf, true) || SideDealtTopHonours(lf, false))
        return false;
    CurSuit = lf;
    LowSlot();
    Commit(Done);
    return true;
}

bool SharedSuitInstead(bool& Done)
{
    if (!Decl() || !CardLed() || !TrumpsOut() || !Master(CurSuit) || OppOutOfCurSuit() || !FindSharedSuitLackingMaster(true))
        return false;
    CurSuit = ChosenSuit;
    LowSlot();
    Commit(Done);
    return true;
}

void LowestOrTop()
{
    const i32 cs = CurSuit;
    const i32 slot = ChooseLowestCard(false);
    CurSuit = cs;
    CurCardIdx = slot != 0 && C(cs, slot) != 0 ? slot : 1;
    if (!W.Defending || CurCardIdx != 1 || !Master(cs)) return;
    const bool dummyShort = SuitContract && Dm(W.Trump, 1) == 0 && Dm(cs, 1) == 0;
    if ((Dm(cs, 1) != 0 || dummyShort) && Played(cs) < 8 && !PartnerSignalledEncourage() && HoldsExactly(CurSeat, cs, 1))
        CurCardIdx = 0;
}

bool LongestSuitOverSingletons(bool& Done)
{
    const i32 cs = CurSuit, l = LongestSuit();
    if (!Decl() || !SecondOnTable() || !IsSuit(l) || l == W.Trump || !HoldsAtLeast(CurSeat, l, 4)) return false;
    if (!HoldsExactly(CurSeat, cs, 1) || !Master(cs) || P(cs, 1) == 0) return false;
    const i32 f = FirstSingletonSuit(), o = OtherSingletonSuit(false);
    if (!IsSuit(f) || !IsSuit(o) || !Master(f) || !Master(o) || (cs != f && cs != o) || (P(f, 1) == 0 && P(o, 1) == 0))
        return false;
    CurSuit = l;
    LowSlot();
    Commit(Done);
    return true;
}

bool Blocked()
{
    const i32 cs = CurSuit;
    if (HoldsAtLeast(CurSeat, cs, 2) && !SecondBecomesMasterAfterTop()) return true;
    if (HoldsAtLeast(CurSeat, cs, 3)) return true;
    if (W.Defending && Master(cs) && Dm(cs, 1) != 0 && DummyHoldsNSuits(1)) return true;
    return HoldsOnlyOneSuit();
}

void KeepOrSetAside()
{
    if (W.FirstKept == 0) W.FirstKept = CurSuit;
    else W.FallbackSuit = CurSuit;
}

// True when the step decided the card.
bool DecideOnDiscardSuit(bool& Done)
{
    const i32 cs = CurSuit;
    const bool singleMaster = HoldsExactly(CurSeat, cs, 1) && Master(cs) && P(cs, 1) != 0;
    if (!(!singleMaster || (SuitContract && P(W.Trump, 1) == 0) || OppsOutOfLedSuit())) {
        KeepOrSetAside();
        return false;
    }
    if (W.Defending && HoldsExactly(CurSeat, cs, 1) && Master(cs) && Dm(cs, 1) != 0) {
        W.FirstKept = cs;
        return false;
    }
    if (LongestSuitOverSingletons(Done)) return true;
    CurSuit = cs;
    if (!HeldAtCursor() || Blocked()) {
        KeepOrSetAside();
        return false;
    }
    if (cs == W.Trump && IsSuit(cs) && WinningCard.Seat == W.Partner && SecondOnTable() && VoidInLed()) {
        W.FallbackSuit = cs;
        return false;
    }
    if (Decl() && TrumpsOut() && HoldsExactly(CurSeat, cs, 1) && cs == W.FirstKept &&
        (AreRanksEquivalentIn(kAce, C(cs, 1), cs) || PartnerTopIsWinner(false)))
        LowSlot();
    Commit(Done);
    return true;
}

SearchStep DiscardDecidedSteps(bool flag, bool& Done)
{
    CurSuit = DiscardSuit;
    const i32 ds = DiscardSuit;
    bool toMarks = false;
    if (W.Defending && TrumpsOut() && Master(ds) && HoldsAtLeast(CurSeat, ds, 2) && Dm(ds, 1) != 0 &&
        CountedLenRef(ds) + Len(ds) + Played(ds) == 13) {
        LowSlot();
        toMarks = true;
    }
    if (!toMarks) {
        if (!flag) {
            if (LongFitBesideSingleMaster(Done)) return SearchStep::End;
            if (IsSuit(W.ReserveSuit)) CurSuit = W.ReserveSuit;
            if (SharedSuitInstead(Done)) return SearchStep::End;
            LowestOrTop();
        } else {
            CurCardIdx = 1;
        }
    }
    if (Decl() && C(CurSuit, CurCardIdx) == kAce) {
        ExcludeDiscard();
        if (W.Attempt >= 4) {
            ClearSolidMarks();
            ClearLongMarks();
        }
        return SearchStep::Again;
    }
    if (VoidInLed()) MarkShowOut();
    const bool noTrumpsLeft = W.TrumpsAccounted && !Holds(W.Trump) && Dm(W.Trump, 1) == 0;
    if (Decl() && (noTrumpsLeft || NotrumpPlay()) && ThreeSuitsVoidOrMasterSingleton()) {
        CurSuit = ChosenSuit;
        LowSlot();
    }
    const i32 cs = CurSuit;
    const bool trumpsLeft = W.TrumpsAccounted && (Holds(W.Trump) || P(W.Trump, 1) != 0);
    if (Decl() && (trumpsLeft || NotrumpPlay()) && IsSuit(cs) && P(cs, 1) == 0 && HoldsExactly(CurSeat, cs, 1) &&
        IsSuit(W.FallbackSuit) && Played(cs) < 11) {
        CurSuit = W.FallbackSuit;
        LowSlot();
    }
    const i32 s = CurSuit, fk = W.FirstKept;
    if (W.Defending && TrumpsOut() && IsSuit(fk) && fk != s && HoldsExactly(CurSeat, s, 1) && Master(s) && Dm(s, 1) != 0 &&
        (!CardLed() || s == LedSuit())) {
        CurSuit = fk;
        if (HoldsAtLeast(CurSeat, fk, 2)) CurCardIdx = 2;
        Commit(Done);
        return SearchStep::End;
    }
    return DecideOnDiscardSuit(Done) ? SearchStep::End : SearchStep::Next;
}

bool DefenderLastTwoCards(bool& Done)
{
    if (!W.Defending || W.N != 11 || !BeatDummyTopInOnlySuit()) return false;
    CurCardIdx = 1;
    CurSuit = DummyOnlySuit();
    i32 a = 0, b = 0;
    const bool two = FindTwoSuitsHeld(a, b);
    const auto unaccounted = [](i32 x) { return CountedLenRef(x) + Len(x) + Played(x) < 13; };
    if (DummyAlreadyPlayed()) {
        if (!two) {
            CurCardIdx = 2;
        } else {
            const bool dummyWins = WinningCard.Seat == W.Dummy;
            const i32 only = DummyOnlySuit();
            if (only != a) CurSuit = dummyWins || unaccounted(b) ? a : b;
            else CurSuit = dummyWins || unaccounted(a) ? b : a;
            DiscardSuit = 0;
        }
    }
    const i32 ds = DiscardSuit;
    if (IsSuit(ds) && ds == CurSuit && Holds(ds) && DummyHoldsNSuits(1) && two) {
        const i32 other = ds == a ? b : a;
        CurSuit = Played(other) + Len(other) < 13 ? ds : other;
    } else if (IsSuit(ds) && ds != CurSuit && Holds(ds) && DummyHoldsNSuits(1) && (!CardLed() || LedSuit() != ds)) {
        CurSuit = ds;
    }
    // The slot must name a card of the suit finally chosen.
    if (C(CurSuit, CurCardIdx) == 0) LowSlot();
    Commit(Done);
    return true;
}

bool PairAdjustAndPlay(bool& Done, i32 a, i32 b)
{
    const i32 cs = CurSuit;
    ChosenSuit = cs;
    if (Decl() && W.N == 11 && CardLed() && VoidInLed() && (P(a, 1) != 0 || P(b, 1) != 0) && WinningCard.Seat == W.Partner &&
        Played(LedSuit()) == 13)
        ChosenSuit = P(a, 1) == 0 ? a : b;
    if (W.Defending && cs == a && Dm(b, 1) == 0) ChosenSuit = b;
    else if (W.Defending && cs == b && Dm(a, 1) == 0) ChosenSuit = a;
    if (Decl() && Len(cs) <= 3 && !SwitchWhenAboveOpponents(a, b) && CardLed() && PartnerWinsTrick() &&
        HoldsExactly(CurSeat, cs, 2) && W.FirstKept == ChosenSuit && SuitOutstandingNoPartnerWinner() &&
        PartnerLacksMasterOutside(cs, false) && a != ChosenSuit && Len(a) < Len(b) && P(a, 1) != 0 && Master(a))
        ChosenSuit = a;
    if (!ChooseLowestCd()) return false;
    CurCardIdx = ChosenCardIdx;
    Commit(Done);
    return true;
}

SearchStep WithoutMaster(bool& Done)
{
    i32 a = 0, b = 0;
    const i32 cs = CurSuit;
    const bool two = FindTwoSuitsHeld(a, b) && (cs == a || cs == b);
    if (!W.DiscardDecided && two &&
        (HoldsAtLeast(CurSeat, cs, 2) || (HoldsExactly(CurSeat, a, 1) && HoldsExactly(CurSeat, b, 1))) &&
        MasterTouchingInSuit(a, b) && PairAdjustAndPlay(Done, a, b))
        return SearchStep::End;
    CurSuit = cs;
    if (Decl() && NotrumpPlay()) {
        ResetExclusions();
        if (IsSuit(W.LastSolidSuit) && HoldsExactly(CurSeat, W.LastSolidSuit, 1)) ClearLongMarks();
    }
    if (W.Defending || W.DiscardDecided) {
        if (W.Defending) ClearNTKeepFlags();
        ClearLongMarks();
        if (W.Attempt >= 4 && Decl()) {
            ClearSuitLedMarks();
            if (CurSuit == 0) ResetExclusions();
        }
    }
    const i32 ds = DiscardSuit;
    if (Decl() && CardLed() && PartnerWinsTrick() && IsSuit(ds) && Holds(ds) && W.N == 11 && FindTwoSuitsHeld(a, b) &&
        (ds == a || ds == b) && P(ds, 1) != 0) {
        CurCardIdx = 1;
        CurSuit = ds == a ? b : a;
        Commit(Done);
        return SearchStep::End;
    }
    CurSuit = cs;
    if (Decl() && !W.DiscardDecided && IsSuit(cs) && C(cs, 1) == kAce && SuitOutstandingNoPartnerWinner()) {
        ExcludeDiscard();
        ClearLongMarks();
    }
    W.DiscardDecided = true;
    return SearchStep::Again;
}

void CommitLowIn(i32 suit, bool& Done)
{
    CurSuit = suit;
    LowSlot();
    Commit(Done);
}

SearchStep MasterWithSolidAlternative(bool& Done)
{
    const i32 e = W.EntrySuit, ch = ChosenSuit;
    if (TrumpsOut() && !HoldsAtLeast(CurSeat, e, 2) && P(e, 1) != 0 && P(ch, 1) == 0 && Master(ch)) {
        CurSuit = ch;
        LowSlot();
        Commit(Done);
        return SearchStep::End;
    }
    const bool except = (CurCardIdx < 2 && !HoldsAtLeast(CurSeat, e, 2)) || Touch(C(e, 1), C(e, 2));
    if (!except) {
        CurSuit = e;
        ChosenSuit = e;
    } else {
        bool found = false;
        if (!HoldsAtLeast(CurSeat, e, 2) && SideHoldsAKQ(true, found)) CurSuit = ChosenSuit;
    }
    i32 a = 0, b = 0;
    const i32 cs = CurSuit;
    const bool excluded = IsSuitExcluded(cs, cs, W.ExclS, W.ExclH, W.ExclC, W.ExclD);
    ChosenSuit = cs;
    if (excluded && !FindSideSingleton() && FindTwoSuitsHeld(a, b) && OtherSuitHasTwoTopWinners(a, b)) {
        ChosenSuit = cs;
        if (ChooseLowestCd()) {
            CurCardIdx = ChosenCardIdx;
            Commit(Done);
            return SearchStep::End;
        }
    }
    ChosenSuit = cs;
    if (!excluded && ChooseLowestCd()) {
        CurCardIdx = ChosenCardIdx;
        Commit(Done);
        return SearchStep::End;
    }
    CurSuit = cs;
    if (W.N == 11 && SecondOnTable() && (TrumpsOut() || cs == W.Trump) && SideHasMasterCard() && P(cs, 1) != 0 && Holds(cs)) {
        CurCardIdx = 1;
        Commit(Done);
        return SearchStep::End;
    }
    if (Decl() && TrumpsOut() && CardLed() && LedSuit() != e && !HoldsAtLeast(CurSeat, e, 2) && IsSuit(ch) &&
        HoldsAtLeast(CurSeat, ch, 2) && Master(ch) && Played(ch) + SideSuitLenOf(ch) < 13 && FindTwoSuitsHeld(a, b) &&
        a != W.Trump && b != W.Trump && a != e && b != e) {
        CommitLowIn(ch, Done);
        return SearchStep::End;
    }
    // A lead has no suit led: its entry suit is the one the lead rules
    // looked at last, which the seat may not hold. Then the low card comes
    // from the chosen suit instead.
    CommitLowIn(Holds(e) || !Holds(ch) ? e : ch, Done);
    return SearchStep::End;
}

} // namespace

SearchStep FinalAdjustments(bool& Done)
{
    NoMasterSuitFirst();
    if (IsSuit(CurSuit) && CurCardIdx != 0 && !HeldAtCursor()) {
        const i32 solid = FirstSolidMarkedSuitHeld();
        if (solid != 0) {
            CurSuit = solid;
            LowSlot();
        }
    }
    if (ReverseSignalDiscard(Done)) return SearchStep::End;
    if (EmptyChoiceAgainstDummysVoid(Done)) return SearchStep::End;
    SearchStep step = Rejections();
    if (step != SearchStep::Next) return step;
    if ((!IsSuit(CurSuit) || CurCardIdx == 0) && IsSuit(W.FallbackSuit)) {
        CurSuit = W.FallbackSuit;
        LowSlot();
    }
    if (Decl() && NotrumpPlay() && FindUnmarkedSuitToLead()) {
        const i32 ch = ChosenSuit, n = W.NotedSuit;
        if (ch != KeepSuit && Master(ch) && ch != n && IsSuit(n) && Holds(n) && Master(n) && n == W.ReserveSuit) {
            CurSuit = ch;
            LowSlot();
            CommitRestored(Done);
            return SearchStep::End;
        }
    }
    TRemembered rem;
    step = FinesseOrCashElsewhere(rem);
    if (step == SearchStep::Next) step = PartnersEntryKept(rem);
    if (step == SearchStep::Next) step = DefendersKeptSuit();
    if (step == SearchStep::Next) step = PairsAndLastGroups(Done);
    if (step != SearchStep::Next) return step;
    if (QueenSecondElsewhere(Done) || EquivalentTopsBesidePartner(Done) || DummyWithoutTrumpsBesidePartner(Done) ||
        UnhonouredSuitEarly(Done) || SecondKeptHonours(Done))
        return SearchStep::End;
    if (JackUnderPlayedQueen()) {
        DiscardSuit = CurSuit;
        return SearchStep::Again;
    }
    return ClosingRules(Done);
}

SearchStep ConfirmDiscard(bool flag, bool& Done)
{
    if (W.DiscardDecided) {
        const SearchStep step = DiscardDecidedSteps(flag, Done);
        if (step != SearchStep::Next) return step;
    }
    W.OppLedSuit = 0;
    if (DefenderLastTwoCards(Done)) return SearchStep::End;
    if (W.Defending) {
        ResetExclusions();
        ClearSuitLedMarks();
        ReleaseLastKeepFlag();
    }
    const bool lacksMaster = W.Defending ? !Master(CurSuit) : !SideHasMasterCard();
    i32 was = 0;
    if (W.DiscardDecided || lacksMaster || !AltSuitForSolid(was)) return WithoutMaster(Done);
    return MasterWithSolidAlternative(Done);
}

} // namespace kestrix::discard_search
