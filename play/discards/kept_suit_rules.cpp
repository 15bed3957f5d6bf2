// The kept suits and the two-suit endgame of the low-card rules: the suits
// a seat holds on to (the discard search passes over them), and the card
// itself in the late positions where the seat holds two suits, the dummy
// one, or a master singleton.
#include "core/auction_position.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/discards/kept_suit_tests.h"
#include "play/discards/low_card_services.h"
#include "play/discards/low_card_work.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/counting.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/low_card_commits.h"
#include "play/predicates/lowest_pickers.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

namespace {

TLowCardWork& W = LowCardWork;

i32 Dm(i32 s, i32 k) { return RankOf(W.Dummy, s, k); }
i32 DLen(i32 s) { return LowestSlotOf(W.Dummy, s); }
bool Holds(i32 s) { return OwnRank(s, 1) != 0; }
bool DummyHolds(i32 s) { return Dm(s, 1) != 0; }
bool PartnerHolds(i32 s) { return RankOf(W.Partner, s, 1) != 0; }
i32 LedSuit() { return TrickStarted() ? CurrentTrick[1].Suit : 0; }
bool TrumpsOut() { return !SuitContract || W.TrumpsAccounted; }
i32 Other(i32 a, i32 b, i32 s) { return s == a ? b : a; }
bool OppsOutOf(i32 s)
{
    CursorScope keep(CurSuit);
    CurSuit = s;
    return OppsOutOfSuit(false);
}

// Lowest slot by the held length of BidSeat (the seat to play).
void LowBySeatLength() { CurCardIdx = BidSeatCurSuitLen(); }
void Commit(bool& Done) { PlayCurCardDone(Done); }
void CommitRestored(bool& Done)
{
    RestoreLedMarksAndPlay(W.SavedLedMarks[kSpades], W.SavedLedMarks[kHearts], W.SavedLedMarks[kDiamonds],
                           W.SavedLedMarks[kClubs], Done);
}
void KeepDiscardSuit(i32 s)
{
    DiscardSuit = s;
    ExcludeDiscardSuitFlag(W.ExclS, W.ExclH, W.ExclC, W.ExclD);
}
bool Excluded(i32 s)
{
    switch (s) {
    case kSpades: return W.ExclS != 0;
    case kHearts: return W.ExclH != 0;
    case kClubs: return W.ExclC != 0;
    case kDiamonds: return W.ExclD != 0;
    default: return false;
    }
}

// Of two suits, the one of three or more cards topped by the queen or
// higher beside the other topped below the queen, when not shorter.
i32 QueenHighChoice(i32 a, i32 b)
{
    const auto first = [](i32 x, i32 y) { return OwnLowestSlot(x) >= 3 && OwnRank(x, 1) >= kQueen && OwnRank(y, 1) < kQueen && OwnLowestSlot(x) >= OwnLowestSlot(y); };
    if (first(a, b)) return a;
    if (first(b, a)) return b;
    return 0;
}

void Start()
{
    W.NTKeep = {};
    W.PickedSuitF = false;
    W.OppLedSuit = OppLedSuitHeld();
    const bool ns = IsNorthSouth(CurSeat);
    const TLongSuitMarkRec& marks = ns ? LongSuitMarksNS : LongSuitMarksEW;
    for (i32 s = 1; s <= 4; ++s) W.LongMarks[s] = marks.Suits[s].Marked ? s : 0;
}

bool MasterSingleton(bool& Done)
{
    if (W.Defending || !TrumpsOut() || !TrickStarted() || !FindMasterSingletonSideSuit()) return false;
    const i32 cs = ChosenSuit;
    const i32 count = SideSuitLenOf(cs) + PlayedCountOf(cs);
    if (W.N == 11 && !HoldsAtLeast(CurSeat, cs, 2) && count >= 12 && (!PartnerHolds(cs) || !OwnsMasterIn(cs)) &&
        (Holds(LedSuit()) || count != 12 || !OwnsMasterIn(cs) || OppOutOfSuitOf(cs) || MakesContractWith(1))) {
        CurSuit = cs;
        CurCardIdx = 1;
        Commit(Done);
        return true;
    }
    KeepDiscardSuit(cs);
    return false;
}

bool DefenderKeptSuits(bool& Done)
{
    if (!W.Defending) return false;
    if ((NotrumpPlay() || !DummyHasTrumps()) && MarkKeepCashableSuit()) W.DiscardDecided = true;
    const i32 last = LastDiscard.Suit;
    if (LastDiscard.Seat == CurSeat && IsSuit(last) && Holds(last)) {
        CurSuit = last;
        LowBySeatLength();
        Commit(Done);
        return true;
    }
    for (i32 s = 1; s <= 4; ++s) {
        if (W.LongMarks[s] == 0) continue;
        if (DummySuitLenOf(s) == 0 && DummyHasTrumps()) W.LongMarks[s] = 0;
        else if (NotrumpPlay() && DummySuitLenOf(s) + 1 <= HeldCount(CurSeat, s)) W.LongMarks[s] = 0;
    }
    if (NotrumpPlay()) NoteNTKeepSuits(W.NTKeep);
    return false;
}

// The defenders' suit of two to play from, then the positions that move
// to another suit before the card is played. The later steps read the
// chosen suit, so they run only when a suit was chosen.
bool DefendersSuitChoice(bool& Done)
{
    if (!W.Defending || !DefenderKeepSuitChoice() || ChosenSuit == W.Trump) return false;
    CurSuit = ChosenSuit;
    LowBySeatLength();
    if (PreferMasterDoubletonSuit()) {
        CurSuit = ChosenSuit;
        LowBySeatLength();
    }
    const i32 cs = CurSuit;
    if (W.N == 10 && DummySuitLenOf(cs) <= 1 && Dm(cs, 1) < OwnRank(cs, 1) && OwnLowestSlot(cs) >= 2) {
        const i32 m = FindDummyMasterSuit(cs);
        if (m > 0) {
            CurSuit = m;
            CurCardIdx = 1;
        }
    }
    if (TrumpsOut() && OwnsMasterIn(CurSuit)) {
        const i32 s = CurSuit, len = OwnLowestSlot(s);
        const i32 cash = PlayedCountOf(s) + len > 10 ? FindSuitToCash(s) : 0;
        if (IsSuit(cash) && OwnRank(cash, 2) != 0 && OwnRank(cash, 2) <= kTen && DefeatsContractWith(len)) {
            CurSuit = cash;
            LowBySeatLength();
        }
    }
    if (TrickStarted() && DummyHoldsNSuits(2)) {
        const i32 dummyLast = ChosenSuit, s = CurSuit;
        if (s != LedSuit() && TrumpsOut() && OwnsMasterIn(s) && PlayedCountOf(s) + OwnLowestSlot(s) + DummySuitLenOf(s) < 13) {
            const i32 cash = FindSuitToCash(s);
            if (IsSuit(cash) && OppOutOfSuitOf(cash)) {
                CurSuit = cash;
                if (W.N < 12 && HoldsExactly(CurSeat, cash, 1)) CurSuit = dummyLast;
                LowBySeatLength();
            }
        }
    }
    i32 a = 0, b = 0;
    if (W.N > 6 && NotrumpPlay() && DiscardSuit == 0 && PlayedCountOf(CurSuit) < 5 && FindSuitToCash(CurSuit) == 0 &&
        OwnsMasterIn(CurSuit) && FindTwoSuitsHeld(a, b) && (CurSuit == a || CurSuit == b)) {
        const i32 other = Other(a, b, CurSuit);
        if (OwnRank(other, 1) < Dm(other, 1)) {
            CurSuit = other;
            LowBySeatLength();
        }
    }
    if (W.N > 6 && NotrumpPlay() && DiscardSuit == 0 && PlayedCountOf(CurSuit) < 6 && FindSuitToCash(CurSuit) == 0 &&
        OwnsMasterIn(CurSuit) && HasTwoTopWinners() && FindTwoSuitsHeld(a, b) && IsSuit(ChosenSuit) &&
        OwnRank(ChosenSuit, 1) < Dm(ChosenSuit, 1) && ChooseLowestCd()) {
        CurSuit = ChosenSuit;
        LowBySeatLength();
    }
    const i32 s = CurSuit;
    if (NotrumpPlay() && PlayedCountOf(s) < 4 && DummySuitLenOf(s) >= 3 && OwnRank(s, 1) >= kJack && OwnLowestSlot(s) >= 4) {
        if (s != LedSuit() && W.Dummy == LhoOf(CurSeat) && !DummyHolds(LedSuit()) && CountedHandVoidSuit() != 0 &&
            FindTwoSuitsHeld(a, b)) {
            const auto longer = [](i32 x) { return OwnLowestSlot(x) > DummySuitLenOf(x) && Dm(x, 2) < OwnRank(x, 1); };
            const i32 pick = longer(a) ? a : longer(b) ? b : 0;
            if (pick != 0) {
                CurSuit = pick;
                LowBySeatLength();
                Commit(Done);
                return true;
            }
        }
        return false;
    }
    const i32 ds = DiscardSuit;
    if (RankOf(CurSeat, s, CurCardIdx) != 0 && OwnLowestSlot(s) >= 2 && IsSuit(ds) && ds != s && WinningCard.Seat == W.Partner &&
        DummyHoldsNSuits(2) && OwnLowestSlot(ds) + PlayedCountOf(ds) + DummySuitLenOf(ds) == 13) {
        CurSuit = ds;
        LowBySeatLength();
        Commit(Done);
        return true;
    }
    if (TrickStarted() && DummyHoldsNSuits(2) && s != LedSuit() && TrumpsOut() && FindTwoSuitsHeld(a, b)) {
        const i32 pick = QueenHighChoice(a, b);
        if (pick != 0) {
            CurSuit = pick;
            LowBySeatLength();
            Commit(Done);
            return true;
        }
    }
    if (IsSuit(CurSuit) && RankOf(CurSeat, CurSuit, CurCardIdx) != 0) {
        Commit(Done);
        return true;
    }
    return false;
}

bool DummyVoidPair(bool& Done)
{
    if (!W.Defending || W.N < 10 || !FindSuitDummyVoidTwoSuits() || !DummyHoldsNSuits(1)) return false;
    bool flag = false;
    DummyVoidPairPlay(W.EntrySuit, W.SavedLedMarks, flag, Done);
    if (Done) return true;
    if (!flag) return false;
    Commit(Done);
    return true;
}

bool DummyHoldsOneSuit(bool& Done)
{
    if (!W.Defending || !DummyHoldsNSuits(1)) return false;
    const i32 cs = ChosenSuit, remembered = CurSuit;
    CurSuit = cs;
    const i32 dl = DummySuitLenOf(cs);
    i32 a = 0, b = 0;
    if (OwnLowestSlot(cs) < dl || OwnRank(cs, 1) <= Dm(cs, dl)) {
        if (Dm(cs, 1) == kAce && Dm(cs, 2) != 0 && HoldsExactly(CurSeat, cs, 2) && OwnRank(cs, 1) == kKing) {
            KeepDiscardSuit(cs);
            return false;
        }
        if (W.N == 11 && dl == 2 && Dm(cs, 2) < OwnRank(cs, 1)) {
            const i32 o = OtherSuitHeld();
            if (IsSuit(o) && (PlayedCountOf(o) == 12 || o != DummyShape.LongSuit)) {
                CurSuit = o;
                CurCardIdx = 1;
                Commit(Done);
                return true;
            }
        }
        if (W.N >= 9 && W.N <= 11 && FindTwoSuitsHeld(a, b) && (cs == a || cs == b) &&
            (HoldsExactly(CurSeat, a, 1) != HoldsExactly(CurSeat, b, 1)) && OwnsMasterIn(a) && OwnsMasterIn(b)) {
            CurSuit = HoldsExactly(CurSeat, a, 1) ? b : a;
            SetCardIdxToSuitLen();
            Commit(Done);
            return true;
        }
        if (Dm(cs, 1) < kQueen || OwnRank(cs, 1) <= Dm(cs, dl)) {
            if (TrickStarted() && !Holds(remembered) && TrumpsOut() && cs != W.Trump && HoldsExactly(CurSeat, cs, 1) &&
                OwnRank(cs, 1) < Dm(cs, 1)) {
                CurSuit = cs;
                CurCardIdx = 1;
                Commit(Done);
                return true;
            }
            CurSuit = remembered;
            return false;
        }
        KeepDiscardSuit(cs);
        return false;
    }
    if (W.N == 10 && dl == 2 && OwnLowestSlot(cs) >= 2 && Dm(cs, 1) < OwnRank(cs, 1) && Dm(cs, 1) > OwnRank(cs, 2) &&
        FindSuitDummyVoidTwoSuits()) {
        CurSuit = cs;
        CurCardIdx = 2;
        Commit(Done);
        return true;
    }
    if (TrumpsOut() && W.N == 10 && OwnsMasterIn(cs) && !SecondBecomesMasterAfterTop() && OwnLowestSlot(cs) >= 2 && PlayedCountOf(cs) < 8) {
        CurSuit = cs;
        LowBySeatLength();
        Commit(Done);
        return true;
    }
    if (TrumpsOut() && W.N == 10 && dl == 2 && OwnLowestSlot(cs) >= 2 && OwnsMasterIn(cs) && FindSuitDummyVoidTwoSuits() &&
        OwnsMasterIn(ChosenSuit)) {
        CurSuit = cs;
        CurCardIdx = 2;
        Commit(Done);
        return true;
    }
    if (TrickStarted() && cs != LedSuit() && TrumpsOut() && FindTwoSuitsHeld(a, b)) {
        const i32 pick = QueenHighChoice(a, b);
        if (pick != 0) {
            CurSuit = pick;
            LowBySeatLength();
            Commit(Done);
            return true;
        }
    }
    KeepDiscardSuit(cs);
    return false;
}

bool DefendersTwelfthCard(bool& Done)
{
    i32 a = 0, b = 0;
    if (!W.Defending || W.N != 11 || !FindTwoSuitsHeld(a, b)) return false;
    if (TrumpsOut() && HoldsExactly(CurSeat, a, 1) && HoldsExactly(CurSeat, b, 1) && DummyHolds(a) != DummyHolds(b)) {
        i32 pick = b;
        if (OwnsMasterIn(b) && !DummyHolds(a) && (PlayedCountOf(b) < 11 || (DummyHolds(b) && DummyHoldsTrick()))) pick = a;
        else if (DiscardSuit == b && !OwnsMasterIn(a)) pick = a;
        CurSuit = pick;
        CurCardIdx = 1;
        Commit(Done);
        return true;
    }
    if (!DummyHoldsNSuits(1) && PickSuitBesideMaster(a, b)) {
        CurCardIdx = 1;
        Commit(Done);
        return true;
    }
    return false;
}

bool LateDefenderPicks(bool& Done)
{
    if (!W.Defending || W.N < 9) return false;
    i32 a = 0, b = 0;
    if (DummyHoldsNSuits(1) && FindTwoSuitsHeld(a, b)) {
        for (i32 x : {a, b}) {
            if (OwnLowestSlot(x) >= 2 && OwnLowestSlot(x) + PlayedCountOf(x) >= 12) {
                CurSuit = x;
                LowBySeatLength();
                Commit(Done);
                return true;
            }
        }
    }
    if (W.N == 11 && FindSuitDummyVoidTwoSuits() && !KeepAceSuitVsOpening()) {
        CurSuit = ChosenSuit;
        CurCardIdx = 1;
        Commit(Done);
        return true;
    }
    if (TrumpsOut() && DummyHoldsTrick() && DummyOnlySuit() != 0 && BeatDummyOnlySuit()) {
        CurSuit = ChosenSuit;
        Commit(Done);
        return true;
    }
    for (i32 s : {kClubs, kDiamonds, kHearts, kSpades}) {
        if (s == W.Trump || Excluded(s) || !Holds(s)) continue;
        if ((!DummyHolds(s) && !SingleMasterLive(s)) || Dm(s, 1) > OwnRank(s, 1)) {
            CurSuit = s;
            W.PickedSuitF = true;
            break;
        }
    }
    return false;
}

bool MasterBesideDummysSuits(bool& Done)
{
    if (!W.Defending || !TrumpsOut() || !DummyHoldsOneOfPair()) return false;
    const i32 cs = ChosenSuit;
    i32 a = 0, b = 0;
    if (OwnLowestSlot(cs) < 2 || !OwnsMasterIn(cs) || !FindTwoSuitsHeld(a, b)) return false;
    if (TrickStarted() && (LedSuit() == a || LedSuit() == b)) return false;
    const i32 other = Other(a, b, cs);
    if (OppsOutOf(other) || (PlayedCountOf(cs) + OwnLowestSlot(cs) > 11 && OwnsMasterIn(cs))) {
        CurSuit = cs;
        LowBySeatLength();
        CommitRestored(Done);
        return true;
    }
    if (W.N > 8 && W.N < 12 && OwnsMasterIn(a) && OwnsMasterIn(b)) {
        CurSuit = OwnLowestSlot(a) > OwnLowestSlot(b) ? a : b;
        LowBySeatLength();
        CommitRestored(Done);
        return true;
    }
    return false;
}

bool SingleMasterBesideDummysSuit(bool& Done)
{
    if (!W.Defending || W.N < 10 || !TrumpsOut() || !DummyHoldsNSuits(1)) return false;
    const i32 cs = ChosenSuit;
    i32 a = 0, b = 0;
    if (!Holds(cs) || !FindTwoSuitsHeld(a, b) || (cs != a && cs != b) || OwnsMasterIn(a) != OwnsMasterIn(b)) return false;
    const i32 other = Other(a, b, cs);
    if (other == W.Trump || !HoldsExactly(CurSeat, other, 1) || !OwnsMasterIn(other) || OppsOutOf(other)) return false;
    CurSuit = other;
    LowBySeatLength();
    CommitRestored(Done);
    return true;
}

// The notrump hold-up of a lone master against the opponents' minor
// opening: the card is left to the declaring side's two-suit rules.
bool KeepLoneMasterAgainstMinor()
{
    const i32 s = CurSuit;
    if (!NotrumpPlay() || DummyHolds(s) || !HoldsExactly(CurSeat, s, 1) || !OwnsMasterIn(s)) return false;
    const bool dealt = BidHand[s][2].Rank >= kQueen && BidHand[s][4].Rank == 0;
    const i32 their = OppFirstBidSuit();
    if (!dealt || !IsMinorSuit(their) || their == s || DummyStartSuitLenOf(s) > 2) return false;
    if (OppUsedStayman() || TransferDoneF || OwnLowestSlot(s) + PlayedCountOf(s) > 10) return false;
    return IsSuitExcluded(W.EntrySuit, s, W.ExclS, W.ExclH, W.ExclC, W.ExclD);
}

bool DoubletonOverDummy(bool& Done)
{
    if (!W.Defending || !(NotrumpPlay() || !Holds(W.Trump)) || !DummyHoldsOneOfPair()) return false;
    const i32 cs = ChosenSuit;
    i32 a = 0, b = 0;
    if (!HoldsExactly(CurSeat, cs, 2) || Dm(cs, 2) >= OwnRank(cs, 1) || !FindTwoSuitsHeld(a, b)) return false;
    const auto accounted = [](i32 s) { return OwnLowestSlot(s) + PlayedCountOf(s); };
    i32 pick = 0;
    if (cs == a && !IsSuitExcluded(W.EntrySuit, b, W.ExclS, W.ExclH, W.ExclC, W.ExclD) &&
        !(OwnsMasterIn(b) && !OwnsMasterIn(a) && PartnerShowedOut(b) && accounted(b) < 13))
        pick = b;
    if (pick == 0) {
        const bool first = !OwnsMasterIn(b) && OwnLowestSlot(b) >= 2 && (OwnLowestSlot(a) >= 2 || OwnsMasterIn(a)) && DummyHolds(b) &&
                           accounted(a) == 12 && PartnerShowedOut(a);
        const bool second = W.N >= 9 && !OwnsMasterIn(b) && OwnLowestSlot(b) >= 2 && HoldsExactly(CurSeat, a, 1) && OwnsMasterIn(a) &&
                            DummyHolds(b) && !DummyHolds(a) && accounted(b) < 12 && !PartnerShowedOut(a) &&
                            !PartnerShowedOut(b) && OppOutOfSuitOf(b) && !ShowedOutOf(LhoOf(CurSeat), b);
        pick = first || second ? b : a;
    }
    CurSuit = pick;
    LowBySeatLength();
    if (KeepLoneMasterAgainstMinor()) return false;
    // The lone-master test puts the cursor back on the suit led, which
    // this seat cannot follow: the discard is the pick's low card.
    CurSuit = pick;
    LowBySeatLength();
    CommitRestored(Done);
    return true;
}

bool TwoSuitsBothSides(bool& Done)
{
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || !(NotrumpPlay() || (a != W.Trump && b != W.Trump))) return false;
    if (!W.Defending) {
        if (!PickLowFromSingleMaster(a, b)) return false;
        CurSuit = ChosenSuit;
        CurCardIdx = LowestSlotInCurSuit();
        Commit(Done);
        return true;
    }
    const auto accounted = [](i32 s) { return OwnLowestSlot(s) + PlayedCountOf(s); };
    const auto singleMaster = [](i32 x, i32 y) {
        return OwnsMasterIn(x) && HoldsExactly(CurSeat, x, 1) && (OwnLowestSlot(y) >= 2 || !OwnsMasterIn(y)) && !DummyHolds(x);
    };
    if (!((singleMaster(a, b) && accounted(a) == 12) || (singleMaster(b, a) && accounted(b) == 12))) return false;
    const bool guardB = !OwnsMasterIn(b) && TrumpsOut() && OwnLowestSlot(b) >= 2 && OwnsMasterIn(a) && GuardByLength(b) && DummyHolds(b) &&
                        accounted(a) == 12;
    const bool outB = !OwnsMasterIn(b) && OwnLowestSlot(b) >= 2 && (OwnLowestSlot(a) >= 2 || OwnsMasterIn(a)) && DummyHolds(b) && accounted(a) == 12 &&
                      PartnerShowedOut(a);
    const bool masterB = singleMaster(b, a) && DummyHolds(b) && accounted(b) == 12;
    CurSuit = guardB || outB || masterB ? b : a;
    CurCardIdx = LowestSlotInCurSuit();
    Commit(Done);
    return true;
}

bool DeclaringTrumpsGone(i32 a, i32 b)
{
    return TrumpsOut() || (PlayedCountOf(W.Trump) == 13 && a != W.Trump && b != W.Trump);
}

bool DeclaringKingEnding(bool& Done)
{
    i32 a = 0, b = 0;
    if (W.Defending || W.N < 8 || !FindTwoSuitsHeld(a, b) || !DeclaringTrumpsGone(a, b)) return false;
    const auto kingOver = [](i32 x, i32 y) {
        return PartnerHolds(x) && OwnRank(x, 1) == kKing && PlayedRankOf(x, 1) < kKing && !ShowedOutOf(LhoOf(CurSeat), x) &&
               !PartnerHolds(y);
    };
    if (!kingOver(a, b) && !kingOver(b, a)) return false;
    CurSuit = !PartnerHolds(a) || PartnerHolds(b) ? a : b;
    if (HoldsExactly(CurSeat, CurSuit, 1) && !PartnerHolds(CurSuit) && OwnsMasterIn(CurSuit)) {
        const i32 cash = FindSuitToCash(CurSuit);
        if (IsSuit(cash) && PartnerHolds(cash)) CurSuit = cash;
    }
    CurCardIdx = LowestSlotInCurSuit();
    Commit(Done);
    return true;
}

bool DeclaringPartnersOnlySuit(bool& Done)
{
    i32 a = 0, b = 0;
    if (W.Defending || W.N < 9 || !FindTwoSuitsHeld(a, b) || !DeclaringTrumpsGone(a, b)) return false;
    const i32 only = PartnerOnlySuit();
    if (!OwnsMasterIn(a) && !PartnerHolds(a) && only == b) CurSuit = a;
    else if (!OwnsMasterIn(b) && !PartnerHolds(b) && only == a) CurSuit = b;
    else return false;
    CurCardIdx = LowestSlotInCurSuit();
    Commit(Done);
    return true;
}

bool PickedSuitPlay(bool& Done)
{
    i32 a = 0, b = 0;
    if (W.N == 10 && DummyPlayedToTrick() && DummyLastSuitMaster()) {
        const i32 cs = ChosenSuit;
        if (HoldsExactly(CurSeat, cs, 1) && PlayedCountOf(cs) + OwnLowestSlot(cs) + DLen(cs) == 13 && DLen(cs) > 0 && OwnsMasterIn(cs) &&
            FindTwoSuitsHeld(a, b) && (cs == a || cs == b) && OwnsMasterIn(Other(a, b, cs))) {
            CurSuit = Other(a, b, cs);
            LowBySeatLength();
            CommitRestored(Done);
            return true;
        }
    }
    if (W.N == 10 && DummyPlayedToTrick() && DummyLastSuitMaster()) {
        const i32 cs = ChosenSuit;
        if (PlayedCountOf(cs) + OwnLowestSlot(cs) > 11 && (!DummyHolds(cs) || !OwnsMasterIn(cs))) {
            const bool otherAllKnown = FindTwoSuitsHeld(a, b) && (cs == a || cs == b) &&
                                       PlayedCountOf(Other(a, b, cs)) + DLen(Other(a, b, cs)) + OwnLowestSlot(Other(a, b, cs)) == 13;
            if (!otherAllKnown) {
                CurSuit = cs;
                LowBySeatLength();
                CommitRestored(Done);
                return true;
            }
        }
    }
    if (SuitContract && DummyPlayedToTrick() && DummyHoldsNSuits(1) && !DummyHasTrumps() && TrickStarted() &&
        !Holds(LedSuit()) && FindTwoSuitsHeld(a, b) && !DummyHolds(a) && !DummyHolds(b)) {
        const auto guarded = [](i32 x) {
            return HoldsExactly(CurSeat, x, 2) && OwnRank(x, 1) >= kQueen && OwnRank(x, 1) < PlayedRankOf(x, 1) &&
                   OwnRank(x, 1) > PlayedRankOf(x, 2) && OwnsMasterIn(x);
        };
        const i32 pick = guarded(a) ? b : guarded(b) ? a : 0;
        if (pick != 0) {
            CurSuit = pick;
            LowBySeatLength();
            CommitRestored(Done);
            return true;
        }
    }
    for (i32 k = 4; k >= 1; --k)
        if (OwnRank(CurSuit, k) != 0) {
            CurCardIdx = k;
            break;
        }
    ChosenSuit = CurSuit;
    CommitRestored(Done);
    return true;
}

} // namespace

bool GuardByLength(i32 suit)
{
    const i32 top = RankOf(CurSeat, suit, 1);
    const i32 len = LowestSlotOf(CurSeat, suit);
    return (len == 2 && top == kAce) || (len == 3 && top >= kKing) || (len == 4 && top >= kQueen) ||
           (len == 5 && top >= kJack);
}

bool PickLowFromSingleMaster(i32 a, i32 b)
{
    CursorScope keep(CurSuit);
    const auto lowFrom = [](i32 s) {
        CurSuit = s;
        return HoldsAtLeast(CurSeat, s, 2) && HasMasterCard() && !HasTwoTopWinners();
    };
    if (OppsOutOf(a) && lowFrom(b)) {
        ChosenSuit = b;
        return true;
    }
    if (OppsOutOf(b) && lowFrom(a) && !PartnerTopIsWinner(false)) {
        ChosenSuit = a;
        return true;
    }
    return false;
}

bool PickSuitBesideMaster(i32 a, i32 b)
{
    for (i32 x : {a, b}) {
        if (!OwnsMasterIn(x)) continue;
        const i32 saved = CurSuit;
        CurSuit = x;
        const bool outstanding = PlayedCountOf(x) + LowestSlotOf(CurSeat, x) < 13 && !BothOppsOutOfSuit();
        CurSuit = saved;
        if (!outstanding) continue;
        CurSuit = x == a ? b : a;
        return true;
    }
    return false;
}

void KeptSuitRules(bool& Done)
{
    Start();
    if (MasterSingleton(Done) || DefenderKeptSuits(Done) || DefendersSuitChoice(Done) || DummyVoidPair(Done) ||
        DummyHoldsOneSuit(Done) || DefendersTwelfthCard(Done) || LateDefenderPicks(Done) ||
        MasterBesideDummysSuits(Done) || SingleMasterBesideDummysSuit(Done) || DoubletonOverDummy(Done) ||
        TwoSuitsBothSides(Done) || DeclaringKingEnding(Done) || DeclaringPartnersOnlySuit(Done))
        return;
    if (Done) return;
    if (!W.PickedSuitF) {
        W.LongMarkF = W.Defending ? CurSeatLongSuitMarked() : SideAnyLongSuitMark();
        DiscardSearchRules(Done);
        return;
    }
    PickedSuitPlay(Done);
}

} // namespace kestrix
