// How a seat enters when the opponents have bid: a take-out double, a
// notrump overcall, a natural or jump overcall, a preempt, an unusual 2NT,
// a strong cue bid of their suit, a pass, or nothing.
#include "bidding/common/auction_predicates.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/lead_directing_doubles.h"
#include "bidding/common/entry_calls.h"
#include "bidding/common/michaels_tests.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/two_suiter_tests.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

struct TEntry {
    bool* Decided = nullptr;
    WideChar* Strain = nullptr;
    bool DblWanted = false;
    i32 Long = 0;
    WideChar LongLetter = 'b';
    i32 Length = 0;
    i32 Score = 0;
    WideChar TheirLast = ' ';
    TCallRec TheirFirst;
    WideChar TheirSecond = ' ';
    i32 ContractSuit = 0;
    i32 Losers = 0;
    TCallRec OwnFirst;
};
TEntry E;

bool BidTwice()
{
    const WideChar s = E.TheirSecond;
    return s == 'c' || s == 'd' || s == 'h' || s == 'p' || s == 's' || s == 't';
}
bool SomeSuitOf(i32 len)
{
    return SpadeLen >= len || HeartLen >= len || ClubLen >= len || DiamondLen >= len;
}
bool Michaels() { return IsConvOn("MichaelsCueBF"); }
bool EqualLong() { return TopOfEqualLongSuits() != '0'; }
bool StrongEnough() { return E.Losers > 6 || TotalPts < 22; }

void Decide(WideChar level, WideChar strain)
{
    if (level != 0) Auction.NewLevel = level;
    *E.Strain = strain;
    *E.Decided = true;
    RecordSideOvercaller();
}

void WantDouble()
{
    *E.Decided = true;
    E.DblWanted = true;
}

void UnusualAlert()
{
    if (Prefs.AUnusual2) UnusualNTAlert = true;
}

void TryNotrumpOvercall()
{
    if (!(IsBalanced() && StopsOppSuit(false))) return;
    if (E.TheirFirst.Strain <= 'd' && !IsNot4432() && SpadeLen >= 4 && HeartLen >= 4) {
        WantDouble();
        return;
    }
    if (!IsNot5332() && IsMajorSuit(E.Long) &&
        (RankAt(E.Long, 2) >= kJack || (RankAt(E.Long, 1) == kAce && RankAt(E.Long, 2) == kTen && RankAt(E.Long, 3) == kNine))) {
        WantDouble();
        return;
    }
    if (!(E.OwnFirst.Strain != 't' && ContractLevelChar() == '1')) return;
    const i32 tp = TotalPts;
    const bool inRange = (IsConvOn("T12_14") && tp >= 18 && tp <= 20) || (IsConvOn("T15_17") && tp >= 15 && tp <= 17) ||
                         (IsConvOn("T16_18") && tp >= 16 && tp <= 18);
    const bool oneShort = (IsConvOn("T16_18") && tp == 15) || (IsConvOn("T15_17") && tp == 14) ||
                          (IsConvOn("T12_14") && tp == 17);
    if (inRange || (oneShort && HasFirmStopper(false))) {
        Decide('1', 't');
        SetSideNTAuction();
    }
}

void TryNaturalOvercall()
{
    const WideChar strain = E.LongLetter;
    const i32 cl = LevelNum(ContractLevelChar());
    const i32 level = cl == 0 ? 1 : (strain > ContractStrain() ? cl : cl + 1);
    const bool qualifies = (level == 1 && E.Score >= 7) || (level == 2 && E.Score >= 8) || (level == 3 && E.Score >= 9);
    if (!qualifies) {
        *E.Strain = 'b';
        return;
    }
    WideChar chosen = strain;
    const WideChar twoSuiter = TwoSuiterLongSuit();
    const WideChar four = NewFourCardSuit();
    const i32 fourSuit = LetterToSuit(four);
    if ((twoSuiter == 'c' || twoSuiter == 'd') && E.Length < 8 && IsMajorSuit(fourSuit) &&
        ((RankAt(fourSuit, 2) >= kTen && RankAt(fourSuit, 1) >= kKing) || LengthOf(fourSuit) >= 7))
        chosen = four;
    Decide('1', chosen);
}

void MakeJumpOvercall()
{
    const WideChar strain = E.LongLetter;
    Decide(ContractStrain() < strain ? '2' : '3', strain);
    MarkJumpShift(strain);
    JumpShiftAlert = false;
    if (IsConvOn("weak_OvercallF")) {
        WeakJumpOvercaller = BidLetter;
        if (Prefs.AWkJumpOvercall) WeakJumpOvercallAlert = true;
    } else if (Prefs.AIntJumpOvercall) {
        IntmJumpOvercallAlert = true;
    }
}

void TryPreempt()
{
    bool spare = false;
    PreemptiveBid(false, *E.Strain, *E.Decided, spare);
    if (*E.Decided) RecordSideOvercaller();
    if (OppOpenedWeakTwo()) {
        PreemptBidder = ' ';
        PreemptAlert = false;
    }
}

// ---- Strong hands, with sixteen total points or more ----

void StrongHandRules()
{
    const WideChar second = E.TheirSecond;
    if (!Michaels() && (second == ' ' || (second == 't' && E.TheirFirst.Strain == SuitOfLength(0))) &&
        E.Losers <= 6 && (E.Long != 0 || EqualLong()) && SideRound() == 0) {
        *E.Strain = E.TheirFirst.Strain;
        *E.Decided = true;
        RecordSideOvercaller();
        ConsultManualIfOn();
        SetSideCallFlag();
        SetSideFlag(true);
        return;
    }
    if (ContractLevelChar() == '1' && ContractStrain() == 't') {
        WantDouble();
        return;
    }
    if (HCP < 22 && ContractLevelChar() == '2' && (E.Length == 5 || E.Length == 6) && E.LongLetter < ContractStrain() && second != ' ' &&
        BidLetter == E.OwnFirst.By && PartnerIsPassedHand() && IsSideVul()) {
        PassChosenF = true;
        *E.Decided = true;
        return;
    }
    if (!OppOpenedWeakTwo()) {
        TryNotrumpOvercall();
        if (*E.Decided) return;
    }
    // A five-card hand of sixteen doubles with honours in its long suit:
    // the suit examined is the long suit itself.
    if (HCP >= 16 && E.Length == 5) {
        CursorScope keep(CurSuit);
        CurSuit = E.Long;
        if (CurSuitHCP() > 2) {
            WantDouble();
            return;
        }
    }
    i32 count = 0;
    for (CurSuit = 1; CurSuit <= 4; ++CurSuit)
        if (CurSuit != E.ContractSuit && RankAt(CurSuit, 1) >= kKing && RankAt(CurSuit, 2) >= kJack) ++count;
    CurSuit = 4;
    if (count >= 3) WantDouble();
}

void Preempts()
{
    const i32 tp = TotalPts;
    const bool twoClubs = E.TheirFirst.Level == '2' && E.TheirFirst.Strain == 'c';
    const bool controls = HasTwoOutsideControls();
    if (GoodUnbidFiveCardSuit() == 'b' && !controls && SomeSuitOf(6) &&
        (E.TheirFirst.Level >= '3' || (tp >= 4 && tp <= 15) ||
         (tp >= 4 && ((IsEnemyConvOn("TwoWeakBidF") && twoClubs) ||
                      (IsEnemyConvOn("TwoStrongBidF") && E.TheirFirst.Level == '2'))))) {
        TryPreempt();
    } else if (!controls && SomeSuitOf(6) && tp >= 4 && OppAgreedSuit() != 'b' && !IsPassedHand()) {
        TryPreempt();
    } else if (SomeSuitOf(7) && E.TheirFirst.Level <= '2' && ContractLevelChar() <= '2' && tp >= 4 && tp <= 15) {
        TryPreempt();
    } else if (((SpadeLen >= 7 && E.TheirLast != 's') || (HeartLen >= 7 && E.TheirLast != 'h')) && tp >= 19) {
        TryPreempt();
    }
}

void JumpOvercalls()
{
    if (*E.Decided) return;
    if (IsConvOn("int_OvercallF") && !OppOpenedWeakTwo() && E.Length >= 6 && ContractLevelChar() == '1' &&
        OppFirstBidSuit() != E.Long && HCP >= 11 && HCP <= 15) {
        MakeJumpOvercall();
        return;
    }
    const i32 minHcp = IsSideVul() ? 8 : 6;
    if (ContractLevelChar() < '2' && IsConvOn("weak_OvercallF") && !OppOpenedWeakTwo() && HCP >= minHcp && HCP <= 11 &&
        E.TheirFirst.Strain != E.LongLetter &&
        (E.Length >= 7 || (E.Length == 6 && IsMajorSuit(E.Long) && (RankAt(E.Long, 2) >= kTen || RankAt(E.Long, 4) >= kTen))))
        MakeJumpOvercall();
}

bool BothIn(WideChar a, WideChar b)
{
    const WideChar f = E.TheirFirst.Strain, s = E.TheirSecond;
    return (f == a || f == b) && (s == a || s == b);
}

void EqualLongSuits()
{
    if (!(EqualLong() && TotalPts >= 12 && TotalPts <= 15)) return;
    if ((SpadeLen >= 5 && RankAt(kSpades, 1) >= kQueen && HeartLen < 4) ||
        (!Michaels() && HCP < 12 && SpadeLen == HeartLen)) {
        Decide(0, 's');
    } else if (HeartLen >= 5 && RankAt(kHearts, 1) >= kQueen && SpadeLen < 4) {
        Decide(0, 'h');
    } else if (SpadeLen >= 5 && ClubLen >= 5 && RankAt(kSpades, 1) >= kJack && RankAt(kClubs, 1) >= kJack && BothIn('h', 'd')) {
        Decide(0, 'h');
        SetSideCallFlag();
    } else if (HeartLen >= 5 && DiamondLen >= 5 && RankAt(kHearts, 1) >= kJack && RankAt(kDiamonds, 1) >= kJack &&
               BothIn('s', 'c')) {
        Decide(0, 's');
        SetSideCallFlag();
    } else {
        E.Score = 0;
    }
}

void OverWeakTwo()
{
    if (*E.Decided || !(E.Losers >= 9 && E.Losers <= 14 && OppOpenedWeakTwo())) return;
    const WideChar first = E.TheirFirst.Strain;
    const bool firstMajor = first == 'h' || first == 's';
    if (HCP < 16 && firstMajor && HCPWithShortPts() >= 15 && HasFourOfOppsOtherMajor() && HCP >= 12 &&
        E.Length == 5 && RankAt(E.Long, 1) < kQueen && E.Score < 6) {
        WantDouble();
    } else if (E.Long == kHearts && first == 's' && E.Losers <= 12 && E.Score >= 8) {
        Decide(E.Losers <= 10 && RankAt(kHearts, 2) >= kQueen ? '4' : '3', 'h');
    } else if (E.Long == kSpades && first == 'h' && E.Losers >= 10 && E.Losers <= 14) {
        if (E.Losers <= 10 && E.Score >= 8) {
            Decide('3', 's');
            MarkJumpShift('s');
        } else {
            Decide('1', 's');
        }
    } else if (IsMinorSuit(E.Long) && firstMajor && E.Score >= 8 && E.Losers <= 12) {
        const bool holdBack = HCP >= 14 && E.Length == 5 && LengthOf(LetterToSuit(OtherMajor())) >= 4 &&
                              LengthOf(E.ContractSuit) < 2;
        if (!holdBack) Decide('1', E.LongLetter);
    }
}

void SimpleOvercalls()
{
    if (*E.Decided || TotalPts > 15) return;
    const WideChar last = E.TheirLast;
    if (last < 'h' && last != ' ') {
        const i32 s = SpadeLen, h = HeartLen;
        if ((s >= 4 && (h == s - 1 || h == s)) || (h >= 4 && (s == h - 1 || h == s))) {
            WantDouble();
        } else if ((s == 5 && h >= 3) || (s >= 3 && h == 5) || (s >= 6 && h <= 4) || (h >= 6 && s <= 4)) {
            TryNaturalOvercall();
        }
    } else if (last >= 'h' && last != ' ' && E.TheirFirst.Strain != 't' && E.TheirSecond != 't') {
        if (IsMajorSuit(E.Long) && E.Length >= 5 && E.Long != LetterToSuit(E.TheirFirst.Strain)) {
            TryNaturalOvercall();
        } else if (IsMinorSuit(E.Long) && E.Length >= 5 && AtMostThreeOfOtherMajor()) {
            TryNaturalOvercall();
        }
    } else if (TotalPts < 16 && (E.Length >= 7 || (E.Length == 6 && E.Long == kSpades && E.TheirFirst.Strain == 'h'))) {
        TryNaturalOvercall();
    }
}

bool MajorsShapeForDouble(i32 maxContractLen)
{
    const WideChar f = E.TheirFirst.Strain;
    return (HasFourOfOppsOtherMajor() || (f <= 'd' && HeartLen >= 4 && SpadeLen >= 4)) && E.TheirFirst.Level < '3' &&
           f != 't' && E.TheirSecond != 't' && E.TheirLast != ' ' && !TransferDoneF &&
           LengthOf(E.ContractSuit) < maxContractLen;
}

// The first suit (S, H, C, D) of four or more cards is left in CurSuit.
void StopScanAtFourCardSuit()
{
    for (CurSuit = 1; CurSuit <= 4; ++CurSuit)
        if (HandSuitLen(CurSuit) >= 4) return;
    CurSuit = 4;
}

// Two-suited and strong hands: the unusual notrump, doubles and cue bids.
// A return leaves the rest to the notrump overcall and the closing double.
void TwoSuitedAndStrongActions()
{
    const WideChar f = E.TheirFirst.Strain, s = E.TheirSecond;
    if (!*E.Decided && ContractStrain() != 't' && AdjPts >= 18 && ContractLevelChar() <= '2' && s >= 'h' && (f == 'h' || f == 's') && s != f &&
        DiamondLen >= 5 && ClubLen >= 5 && RankAt(kDiamonds, 2) >= kJack && RankAt(kClubs, 2) >= kJack) {
        Decide('2', 't');
        UnusualAlert();
    } else if (!*E.Decided) {
        const WideChar top = TopOfEqualLongSuits();
        if ((top == 'c' || top == 'd') && TotalPts >= 12 && StrongEnough()) Decide('1', 'd');
    }
    if (!*E.Decided && EqualLong() && !BidTwice() && TotalPts >= 16 && StrongEnough()) WantDouble();
    if (!*E.Decided && E.Length >= 6 && BidTwice() && s <= f && StrongEnough()) TryNaturalOvercall();
    if (!*E.Decided && ContractLevelChar() == '2' && BidTwice() && TotalPts >= 15 && HasFourOfOppsOtherMajor() &&
        ((f == 'h' && SpadeLen >= 5) || (f == 's' && HeartLen >= 5)))
        Decide('1', f == 'h' ? 's' : 'h');
    if (!*E.Decided && MajorsShapeForDouble(3)) {
        WantDouble();
        StopScanAtFourCardSuit();
    }
    if (*E.Decided) return;
    if (TotalPts < 25 && IsSuit(E.ContractSuit) && LengthOf(E.ContractSuit) < 3 && SideRound() == 0 && ContractLevelChar() >= '3' &&
        ContractLevelChar() <= '7' && PreemptBidder == ' ' && ContractStrain() != 't') {
        *E.Decided = false;
        E.DblWanted = false;
        return;
    }
    GetBidderQuickTricks(QuickTricks);
    if (QuickTricks >= 4 && HCP >= 15 && IsSuit(E.ContractSuit) && LengthOf(E.ContractSuit) < 3 && !HasStrongLongMinor()) {
        WantDouble();
        return;
    }
    if (Prefs.Advanced && (TotalPts >= 22 || E.Losers <= 6) && ContractLevelChar() <= '2' && BidTwice() && E.Length >= 5 &&
        s == 's' && HeartLen >= 5 && ((f == 'c' && DiamondLen >= 5) || (f == 'd' && ClubLen >= 5))) {
        Decide('2', 't');
        UnusualAlert();
        return;
    }
    const bool cueShape = (E.Length >= 5 && !Michaels()) || (Michaels() && HasMichaelsTwoSuiter()) ||
                          (f <= 'd' && s <= 'd' && SpadeLen >= 5 && HeartLen >= 5) ||
                          (E.Length >= 5 && E.TheirLast <= 'd' && !Prefs.Advanced);
    if (BidTwice() && cueShape && (TotalPts >= 22 || E.Losers <= 6) && E.Long != E.ContractSuit &&
        E.Long != LetterToSuit(f)) {
        Decide('1', E.TheirLast);
        ConsultManualIfOn();
        SetSideCallFlag();
        if (Michaels()) MarkMichaelsBid();
    } else if (HCPWithShortPts() >= 16 && MajorsShapeForDouble(4)) {
        WantDouble();
        StopScanAtFourCardSuit();
    }
}

void Closing()
{
    const WideChar f = E.TheirFirst.Strain;
    if (E.DblWanted && TotalPts < 19 && f <= 'd' && f != ' ' && E.TheirLast <= 'd' && IsMajorSuit(E.Long) && E.Length >= 5) {
        *E.Decided = false;
        return;
    }
    if (E.DblWanted) MakeTakeoutDouble(*E.Decided);
}

} // namespace

void ChooseOvercallOrDouble(bool& decided, WideChar& strain)
{
    strain = 'b';
    decided = false;
    E = TEntry{};
    E.Decided = &decided;
    E.Strain = &strain;
    LoadBidderHCP();
    GetTotalPoints(BidSeat, TotalPts);
    GetBidderQuickTricks(QuickTricks);
    E.Long = LongestSuit();
    E.LongLetter = IsSuit(E.Long) ? SuitToLetter(E.Long) : 'b';
    E.Length = LongestSuitLen();
    E.Score = LongSuitQuality() + E.Length;
    E.TheirLast = OppLastSuit();
    if (E.TheirLast == 0) E.TheirLast = ' ';
    OppFirstBid(E.TheirFirst);
    TCallRec second;
    OppSecondBid(second);
    E.TheirSecond = second.Strain == 0 ? ' ' : second.Strain;
    E.ContractSuit = LetterToSuit(ContractStrain());
    if (E.ContractSuit < 0) E.ContractSuit = 0;
    E.Losers = LosingTricksX2();
    SideFirstBid(E.OwnFirst);

    if (TotalPts >= 16) StrongHandRules();
    Preempts();
    JumpOvercalls();
    EqualLongSuits();
    if (!EqualLong() || TotalPts < 12 || TotalPts > 15) E.Score = LongSuitQuality() + E.Length;
    OverWeakTwo();
    SimpleOvercalls();
    TwoSuitedAndStrongActions();
    if (!decided && OppOpenedWeakTwo()) TryNotrumpOvercall();
    Closing();
}

} // namespace kestrix
