#include "bidding/first_call/entries.h"

#include "bidding/common/auction_readings.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/first_call/overcall_frame.h"
#include "bidding/common/pass_and_mark.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_record.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

TOvercallFrame OV;

// ---- Readings ----

bool OvCallMade() { return RecordedCallCount() > OV.CallsAtStart; }
bool NoSecondBid() { return OV.OB2.By == ' ' || OV.OB2.By == 0; }
bool OB2IsStrain() { return IsCallStrainLetter(OV.OB2.Strain); }
bool HasThirdBid() { return !(OV.OB3.By == ' ' || OV.OB3.By == 0); }
bool IsOppStrain(WideChar s) { return s == OV.OB1.Strain || s == OV.OB2.Strain; }
i32 OppSuitLen() { return LengthOf(OV.OB1Suit); }

bool ContractByOpponentUndoubled()
{
    const WideChar by = Auction.Contract.By;
    return by != BidLetter && by != PartnerLetter() && by != 'D' && by != 'Z' && by != ' ' && by != 0;
}

bool IsSideFirstBidder() { return OV.SB1.By == BidLetter; }
bool SideHasBid() { return !(OV.SB1.By == ' ' || OV.SB1.By == 0); }

bool SingletonNotBareHonour()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (HandSuitLen(s) != 1) continue;
        const i32 r = HandRank(s, 1);
        if (r != kKing && r != kQueen && r != kJack) return true;
    }
    return false;
}

bool EnemyStrongTwo() { return OppsFirstBidStrongTwo(); }
bool EnemyWeakTwo() { return OppOpenedWeakTwo(); }

// ---- Shared endings ----

void OvercallNow(WideChar level)
{
    if (level != 0) Auction.NewLevel = level;
    RecordSideOvercaller();
    MakeBid(OV.Strain);
    StoreSideFirstBid();
}

void ClearPreemptMarks()
{
    PreemptBidder = ' ';
    PreemptAlert = false;
}

void WeakJumpMarks()
{
    MarkJumpShift(OV.Strain);
    JumpShiftAlert = false;
    if (Prefs.AWkJumpOvercall) WeakJumpOvercallAlert = true;
    WeakJumpOvercaller = BidLetter;
}

void PassAndMarkHandNow() { PassAndMarkHand(); }

// ---- Call makers ----

// The overcall decider's own take-out double (the competitive rules' one,
// with its Done flag, also names the intervener and the first-bid cell).
void MakeTakeoutDouble()
{
    SideDblF = true;
    RecordSideTakeoutDbl();
    MakeDoubleCall();
}

void TakeoutDoubleOvercall()
{
    // The side's last call is read afresh: the 1NT defences double through
    // here for other deciders as well.
    TCallRec last;
    SideLastCall(last);
    MakeTakeoutDouble();
    if (ContractLevel() < 3 && last.Strain == 'b' && PartnerIsPassedHand() && RhoIsPassedHand())
        Intervener = BidLetter;
    IncSideRound();
}

void MakeOvercallBid(bool cheapest)
{
    if (cheapest) Auction.NewLevel = '1';
    RecordSideOvercaller();
    LevelFixedF = true;
    MakeBid(OV.Strain);
    StoreSideFirstBid();
}

void MakeNTOvercall()
{
    Auction.NewLevel = '1';
    OV.Strain = 't';
    SetSideNTAuction();
    RecordSideOvercaller();
    MakeBid(OV.Strain);
    if (OV.SB1.By != BidLetter) StoreSideFirstBid();
    else StoreSideSecondBid(Auction.Contract);
}

void PassAndMark()
{
    if (!HasPassed()) MarkPassedHand();
    PassBid();
    CountPass();
    OV.DoneF = true;
}

// ---- Tests ----

bool BothSuitsSecondTen()
{
    const WideChar four = NewFourCardSuit();
    if (OV.EqTop == '0' || four == 'b') return false;
    return RankAt(LetterToSuit(OV.EqTop), 2) >= kTen && RankAt(LetterToSuit(four), 2) >= kTen;
}

bool NTOvercallContextOK()
{
    if (NoSecondBid() || OppAgreedSuit() != 'b') return true;
    if (!Prefs.Advanced || OV.OB2.Strain == OV.OB1.Strain) return false;
    if (!PartnerIsPassedHand()) return false;
    const bool newFour = NewFourCardSuit() != 'b';
    return (OV.LongLen >= 5 && !IsOppStrain(OV.LongLetter) && newFour) ||
           (OV.EqTop != '0' && !IsOppStrain(OV.EqTop) && newFour);
}

WideChar FourCardHonourSuit()
{
    const bool flat = !IsNot4432();
    const i32 single = LetterToSuit(SuitOfLength(1));
    const bool fourFourFourOne = !IsNot4441() && single != OV.OB1Suit;
    for (WideChar st : {'s', 'h', 'c'}) {
        const i32 s = LetterToSuit(st);
        if (!(st > Auction.Contract.Strain) || HandSuitLen(s) != 4 || HandRank(s, 3) < kJack) continue;
        if (st <= OV.LongLetter && !flat && !fourFourFourOne) continue;
        return st;
    }
    return 'b';
}

bool OppsBidThreeSuits()
{
    const WideChar a = OV.OB1.Strain, b = OV.OB2.Strain, c = OV.OB3.Strain;
    return IsCallStrainLetter(a) && IsCallStrainLetter(b) && IsCallStrainLetter(c) && a != 't' && b != 't' && c != 't' &&
           a != b && a != c && b != c;
}

void ChooseTwoSuiterStrain()
{
    if (OV.Strain == 'b') {
        if (OV.EqTop != '0') OV.Strain = OV.EqTop;
        else if (OV.TwoSuitTop != '0') OV.Strain = OV.TwoSuitTop;
    } else if (OV.SideLast.By == 'D' && OppLastCallSaved.Strain == 't' && OppLastCallSaved == DoubledContract &&
               OppLastCallSaved.By == Intervener) {
        OV.LevelCallF = true;
    }
}

bool MajorOverOppSuit()
{
    if (OppLastSuit() != OV.Strain || !HasVoid()) return false;
    const WideChar ol = OppLastSuit();
    if (SpadeLen >= 4 && HandRank(kSpades, 2) >= kJack && ol != 's') {
        OV.Strain = 's';
        return true;
    }
    if (HeartLen >= 4 && HandRank(kHearts, 2) >= kJack && ol != 'h') {
        OV.Strain = 'h';
        return true;
    }
    return false;
}

// ---- The decider ----

namespace {

void SetUpFrame(i32 stopCount)
{
    OV = TOvercallFrame{};
    OV.CallsAtStart = RecordedCallCount();
    OV.StopCount = stopCount;
    SideFirstBid(OV.SB1);
    OV.JumpShifted = HasJumpShifted();
    OppFirstBid(OV.OB1);
    OppSecondBid(OV.OB2);
    OppThirdBid(OV.OB3);
    OV.SideVul = IsSideVul();
    OV.LongSuit = LongestSuit();
    OV.LongLetter = OV.LongSuit == 0 ? 't' : SuitToLetter(OV.LongSuit);
    OV.LongLen = LongestSuitLen();
    OV.Strain = 'b';
    OV.Quality = LongSuitQuality() + OV.LongLen;
    OV.EqTop = TopOfEqualLongSuits();
    OV.TwoSuitTop = TwoSuiterLongSuit();
    if (OV.EqTop != '0') OV.Quality = EqualSuitsQuality(OV.Strain);
    if (OV.TwoSuitTop != '0') OV.Quality = EqualSuitsQuality(OV.LongLetter);
    OV.LTCadj = LosingTricksX2() - CountJT9Suits();
    SideLastCall(OV.SideLast);
    OV.OB1Suit = LetterToSuit(OV.OB1.Strain);
}

} // namespace

void DecideOvercall(i32 stopCount)
{
    SetUpFrame(stopCount);
    if (HighOpeningSection() || OvCallMade()) return;
    if (PreemptBlockSection() || OvCallMade()) return;
    if (OV.Strain == 'b' && OV.LongLen >= 5) OV.Strain = SuitToLetter(OV.LongSuit);
    if (StrongHandSection() || OvCallMade()) return;
    if (JumpOvercallSection() || OvCallMade()) return;
    if (StrongOneLevelSection() || OvCallMade()) return;
    if (EnemyNotrumpSection() || OvCallMade()) return;
    if (RouteSplitSection() || OvCallMade()) return;
    ClosingRules();
}

} // namespace kestrix
