// The responder's second call after the side's strong two: its entry, the
// rules of a contested auction, and those over partner's notrump rebids.
// The support block and the block for the other hands follow in their own
// files.
#include "bidding/competitive/entries.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/notrump_hand_tests.h"
#include "bidding/two_bids/strong_two_fourth_frame.h"
#include "bidding/two_bids/two_bids.h"
#include "bidding/two_bids/entries.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "bidding/common/bidding_choosers.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/bidding_markers.h"
#include "bidding/common/reads.h"
#include "bidding/common/auction_readings.h"

namespace kestrix {

namespace two_bids {

TStrongFourth SF;

bool SfBid(WideChar level, WideChar strain)
{
    if (level != 0) Auction.NewLevel = level;
    SF.Strain = strain;
    *SF.Decided = true;
    MakeBid(SF.Strain);
    return true;
}

bool SfPass()
{
    PassBid();
    CountPass();
    *SF.Decided = true;
    return true;
}

bool SfAskAces()
{
    bool scratch = false;
    StartAceAsk(scratch, SF.Strain);
    *SF.Decided = true;
    MakeBid(SF.Strain);
    return true;
}

bool SfAgreeAndAsk(WideChar strain)
{
    SetSideAgreedSuit(strain);
    return SfAskAces();
}

bool SfDouble()
{
    MarkPenaltyDbl();
    MakeDoubleCall();
    *SF.Decided = true;
    FinishCall();
    return true;
}

bool BidSplinterSuit()
{
    WideChar s = SuitOfLength(1);
    if (s == 'b') s = SuitOfLength(0);
    Auction.NewLevel = '4';
    if (s == SF.SSB.Strain) MarkSideJumpBid();
    else MarkJumpShift(s);
    SetSideFlag(true);
    SplinterBid = TSplinterRec{BidLetter, s};
    if (Prefs.ASplintB) SplinterAlert = true;
    SetSideAgreedSuit(SF.LC.Strain);
    SF.Strain = s;
    *SF.Decided = true;
    MakeBid(SF.Strain);
    return true;
}

bool SfWaiting() { return SideStrongTwoAuction(); }
bool SfOppsHaveBid() { return LevelNum(SF.OFB.Level) > 0; }
WideChar SfCS() { return CurrentContract().Strain; }
i32 SfSpades() { return HandSuitLen(LetterToSuit('s')); }
i32 SfHearts() { return HandSuitLen(LetterToSuit('h')); }
bool SfLsMajor() { return IsMajorStrain(SF.LSL); }
bool SfLsMinor() { return IsMinorStrain(SF.LSL); }

} // namespace two_bids

using namespace two_bids;

namespace {

bool LcNotrumpAtLeast(WideChar level) { return SF.LC.Strain == 't' && SF.LC.Level >= level && LevelOf(SF.LC) > 0; }
i32 OfbLen() { return LenOf(SF.OFB.Strain); }

// ---- Contested branch ----

bool ContestedRaises()
{
    const WideChar lc = SF.LC.Strain;
    if (AdjPts >= 10 && (PartnerJumpShifted() || SF.LC.Level == '5') && OfbLen() <= 1 && SF.Len >= 2 &&
        PartnerRank(1) >= kKing) {
        SetSideAgreedSuit(lc);
        return SfBid('1', lc);
    }
    if (ContractLevel() < 6 && AdjPts >= 10 && lc >= 'h' && SF.Len >= 3) {
        SetSideAgreedSuit(lc);
        if (!AceAskUnsuitable()) return SfAskAces();
        const WideChar cue = CountAces() >= 1 ? AceControlCueBid() : '0';
        if (IsSuitStrain(cue)) {
            SfBid(0, cue);
            MarkSideCueBid();
            return true;
        }
        return SfBid(0, lc);
    }
    return false;
}

bool ShortInTheirSuit()
{
    const WideChar ofb = SF.OFB.Strain;
    const bool shape = (!IsNot4441() && SuitOfLength(1) == ofb) || (HasVoid() && SF.L == 5 && SuitOfLength(0) == ofb);
    if (!(AdjPts >= 5 && SF.LC.By == 'D' && shape)) return false;
    const WideChar s = SF.L == 5 ? SF.LSL : RichestOtherSuit();
    if (!IsSuitStrain(s)) return false;
    return SfBid(0, s);
}

bool ContestedLongSuitOrDouble()
{
    const WideChar cs = SfCS();
    if ((ContractLevel() < 4 || (ContractLevel() == 4 && cs < SF.LSL)) && SF.L >= 7 && LastCallIs('3', 't') && (SfLsMajor() || AdjPts >= 6))
        return SfBid(0, SF.LSL);
    const WideChar by = CurrentContract().By;
    if (ContractLevel() >= 4 && !SfWaiting() && by != PartnerLetter() && by != 'D' && by != 'Z' && IsSuitStrain(cs) &&
        LenOf(cs) >= 3)
        return SfDouble();
    const WideChar ol = OppLastSuit();
    if (LevelOf(SF.LC) > 0 && SF.LC.Strain == ol && !SfWaiting() && !PartnerPenaltyDoubled()) {
        WideChar s = (SF.L > 0 && SF.LSL != ol) ? SF.LSL : RichestOtherSuit();
        if (!IsSuitStrain(s)) s = 't';
        return SfBid('6', s);
    }
    return false;
}

bool OverTakeoutFourNotrump()
{
    const WideChar ofb = SF.OFB.Strain;
    if (!(LastCallIs('4', 't') && IsMajorStrain(ofb) && SideMadeTakeoutDbl() && PartnerHoldsContract())) return false;
    const bool minor = ofb == 'h' || (ofb == 's' && (SF.LS == 0 || SF.LSL == 's' || (SF.LSL == 'h' && SF.L >= 6)));
    if (!minor) return SfBid(0, SF.LSL);
    const i32 c = HandSuitLen(LetterToSuit('c')), d = HandSuitLen(LetterToSuit('d'));
    return SfBid(0, c > d ? 'c' : 'd');
}

bool ContestedSupportAndStoppers()
{
    const WideChar lc = SF.LC.Strain;
    const bool stands = PartnerHoldsContract();
    if ((SF.Len >= 4 || (SF.Len == 3 && IsMajorStrain(lc) && !IsConvOn("ACOLF"))) && AdjPts >= 4 && !stands &&
        ContractLevel() < 4) {
        SetSideAgreedSuit(lc);
        return SfBid(0, lc);
    }
    if (SF.Len >= 3 && ContractLevel() == 4 && SF.LC.Level == '4' && !stands && ContractUndoubled() && CallIsBlank(SF.SSB) &&
        AdjPts >= 8) {
        SetSideAgreedSuit(lc);
        return SfBid(0, lc);
    }
    const WideChar four = NewSuitMajorFour();
    if (SfOppsHaveBid() && !stands && ContractUndoubled() && SfCS() == SF.OFB.Strain && SF.Len < 2 && AdjPts >= 9 &&
        IsSuitStrain(TopOfEqualLongSuits()) && IsSuitStrain(four) && (ContractLevel() < 3 || (ContractLevel() == 3 && four > SfCS())))
        return SfBid(0, four);
    if (ContractLevel() < 3 && AdjPts >= 6 && SF.Len >= 2 && HasFirmStopper(true) && !stands && ContractUndoubled() &&
        SF.SSB.By == BidLetter)
        return SfBid(0, 't');
    const WideChar theirs = OppAgreedSuit();
    if (SF.Agreed == 'b' && SfOppsHaveBid() && SfWaiting() && CallIsBlank(SF.SSB) && IsSuitStrain(theirs) &&
        SuitOfLength(0) == theirs && !stands && ContractUndoubled() && SfCS() != SF.OFB.Strain && SF.Len >= 4 &&
        AdjPts >= 7) {
        SetSideAgreedSuit(lc);
        return SfBid(0, lc);
    }
    if (lc < 'h' && SfOppsHaveBid() && !stands && ContractUndoubled() && SfCS() == SF.OFB.Strain && SF.Len >= 4 &&
        AdjPts >= 5 && ContractLevel() == 4 && SF.SSB.By == BidLetter && LenOf(theirs) >= 4) {
        SetSideAgreedSuit(lc);
        return SfBid(0, lc);
    }
    return false;
}

void ContestedBranch()
{
    if (ContestedRaises() || ShortInTheirSuit() || ContestedLongSuitOrDouble() || OverTakeoutFourNotrump() ||
        ContestedSupportAndStoppers())
        return;
    SfPass();
}

// ---- Over partner's notrump rebids ----

bool NotrumpSlams()
{
    if (LcNotrumpAtLeast('3') && !SfWaiting() && HCP >= 10 && !HasVoid() && !HasSingleton())
        return SfBid(HCP >= 14 ? '7' : '6', 't');
    return false;
}

bool LongSuitOverWaiting()
{
    if (!(SF.L >= 5 && SF.LC.Level < '4' && HCP > 3)) return false;
    const bool splinter = IsConvOn("SplinterF");
    const i32 s = SfSpades(), h = SfHearts();
    if ((s >= 4 && h >= 4 && !splinter) || (s == 4 && h == 4 && splinter)) return false;
    if (SF.LC.Strain == 't' && SF.LSL == 'c') return false;
    const bool five = SF.L >= 7 && SfLsMinor() && SF.L + SF.Q >= 9 && AdjPts >= 8 && (HasVoid() || HasSingleton());
    return SfBid(five ? '5' : 0, SF.LSL);
}

// Over a notrump rebid at the three level or higher after the waiting
// answer; always decides.
void NotrumpAfterWaiting()
{
    const bool four = SF.LC.Level == '4';
    const bool threeNT = LastCallIs('3', 't');
    if (CountKings() >= 1 && four) {
        SfBid(TotalPts >= 7 ? '7' : '6', 't');
        return;
    }
    if (HoldsQueen() && four) {
        const WideChar s = FirstSuitWithTwoTopHonours();
        if (IsSuitStrain(s)) {
            SfBid(AdjPts >= 5 ? '6' : '1', s);
            return;
        }
    }
    if (LongSuitOverWaiting()) return;
    if (SF.L >= 5 && SF.LSL != 'c' && HCP > 3 && threeNT && !SfOppsHaveBid()) {
        SfBid('1', SF.LSL);
        return;
    }
    if (HCP >= 7 && threeNT && SfCS() == 't' && !HasVoid() && CountAces() >= 1) {
        SfBid('6', 't');
        return;
    }
    if (HCP >= 6 && threeNT && !HasVoid()) {
        SfBid(0, 't');
        return;
    }
    if (HCP >= 5 && HCP <= 7 && threeNT && IsBalanced()) {
        SfBid(0, 't');
        return;
    }
    if ((HCP < 7 && threeNT) || (HCP < 9 && !HasVoid() && !HasSingleton())) {
        SfPass();
        return;
    }
    SfBid(TotalPts >= 7 ? '6' : '1', 't');
}

bool DiamondAnswerRules()
{
    const bool lcNT = SF.LC.Strain == 't';
    const bool sbD = SF.SSB.Strain == 'd';
    if (lcNT && sbD && TotalPts < 2) return ChoosePassAndStop();
    if (!Prefs.Basic && SF.LS > 0 && LastCallIs('3', 't') && sbD && ((SfLsMajor() && SF.L >= 6) || SF.L >= 7)) {
        SetSideAgreedSuit(SF.LSL);
        return SfBid('1', SF.LSL);
    }
    if (LastCallIs('3', 't') && sbD && !HasVoid() && SF.L <= 6 && TotalPts >= 12) {
        const bool grand = (IsConvOn("TwoStrongBidF") && TotalPts >= 13) ||
                           (IsConvOn("TwoWeakBidF") && ((IsConvOn("T12_14") && TotalPts >= 19) ||
                                                      (IsConvOn("T15_17") && TotalPts >= 16) ||
                                                      (IsConvOn("T16_18") && TotalPts >= 15)));
        return SfBid(grand ? '7' : '6', 't');
    }
    if (LastCallIs('3', 't') && SfWaiting()) return ChoosePassAndStop();
    return false;
}

// TakeUnbidFiveCardSuit: an unbid suit of five or more cards, not clubs.
bool TakeUnbidFiveCardSuit()
{
    WideChar s = 'b';
    if (!PickUnbidSuit(SF.SSB.Strain, s)) return false;
    *SF.Decided = true;
    if (IsSuitStrain(s) && s != 'c' && LenOf(s) >= 5) {
        SF.Strain = s;
        return true;
    }
    if (!PartnerJumpShifted()) SetSideAgreedSuit('b');
    *SF.Decided = false;
    return false;
}

bool TwoNotrumpRules()
{
    const bool two = LastCallIs('2', 't');
    const i32 s = SfSpades(), h = SfHearts();
    if (IsConvOn("TwoWeakBidF") && two && SfWaiting() && !SfOppsHaveBid() && s == 5 && h == 5 && CountAces() >= 2 &&
        !HasVoid() && HCP >= 8)
        return SfBid('6', 't');
    if (two && SfWaiting() && !SfOppsHaveBid() && s >= 4 && h >= 4 && TotalPts >= 8) {
        SfBid('3', 'c');
        MarkStaymanUsed();
        return true;
    }
    const bool lcNT = SF.LC.Strain == 't';
    if (lcNT && TotalPts < 3 && SfWaiting() && IsConvOn("JTBF") && SF.L < 6) return ChoosePassAndStop();
    if (lcNT && SfWaiting() && IsConvOn("JTBF") && !SfOppsHaveBid() && TakeUnbidFiveCardSuit()) {
        NTTransferResponse(SF.Strain);
        return SfBid('1', SF.Strain);
    }
    if (SideUsedStayman()) {
        bool scratch = false;
        WideChar s2 = 'b';
        PickMajorOrNTCall(scratch, s2);
        if (IsSuitStrain(s2) || s2 == 't') return SfBid(0, s2);
    }
    return false;
}

bool UncontestedBranch()
{
    if (CallIs(SF.FB, '2', 'c') && CallIs(SF.SSB, '2', 'd') && IsConvOn("BenjF")) {
        AnswerBenjaminRebid(*SF.Decided);
        return true;
    }
    if (NotrumpSlams()) return true;
    if (LcNotrumpAtLeast('3') && SfWaiting() && (TotalPts >= 4 || HCP >= 4)) {
        NotrumpAfterWaiting();
        return true;
    }
    if (DiamondAnswerRules() || TwoNotrumpRules()) return true;
    const bool contestedRaise = OppOvercaller() != ' ' && SF.OFB.Strain == SF.LC.Strain &&
                                CompareCalls(SF.OFB, SF.LC) < 0 && CallIsBlank(SF.SSB);
    if (SF.Len >= 3 && !contestedRaise) return StrongFourthSupport();
    return StrongFourthOtherHands();
}

} // namespace

void FourthCallAfterStrongTwo(bool& decided)
{
    decided = false;
    SF = TStrongFourth{};
    SF.Decided = &decided;
    SF.LS = LongestSuit();
    SF.L = LongestSuitLen();
    SF.LSL = SF.LS == 0 ? 'b' : SuitToLetter(SF.LS);
    SF.Q = LongSuitQuality();
    SideFirstBid(SF.FB);
    SideSecondBid(SF.SSB);
    SideLastCall(SF.LC);
    LenInSideLastCallSuit(SF.Len);
    if (SF.Len < 0) SF.Len = 0;
    SF.Agreed = SideAgreedSuit();
    OppFirstBid(SF.OFB);

    if (LevelNum(SF.OFB.Level) >= 4 || !PartnerHoldsContract()) ContestedBranch();
    else UncontestedBranch();

    if (LastCallIs('2', 't') && SF.Strain != 'b') SetSideFlag(true);
}

} // namespace kestrix
