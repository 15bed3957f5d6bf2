// The responder's second call after a strong two without support for
// partner's suit: the diamond answer's notrump, the responder's long suit,
// Stayman over 2NT, the four-card side suits, Gerber and the notrump slams,
// the cue bids after a jump, and the passes that end the block.
#include "bidding/common/hand_tests.h"
#include "bidding/first_call/entries.h"
#include "bidding/two_bids/strong_two_fourth_frame.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/cue_bids.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/bidding_markers.h"
#include "bidding/common/suit_finders.h"
#include "core/auction_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/turn_reads.h"

namespace kestrix::two_bids {

namespace {

bool SsbIs(WideChar level, WideChar strain) { return CallIs(SF.SSB, level, strain); }
bool LcNotrump() { return SF.LC.Strain == 't'; }
bool CNotrump() { return SfCS() == 't'; }
WideChar TopEq() { return TopOfEqualLongSuits(); }
bool OppsBidASuit() { return IsSuitStrain(SF.OFB.Strain) || IsSuitStrain(OppLastSuit()); }
// The point floor moved down by the weaker notrump ranges.
i32 RangeFloor(i32 base, i32 t15, i32 t16)
{
    if (IsConvOn("T15_17")) return t15;
    if (IsConvOn("T16_18")) return t16;
    return base;
}

bool Gerber(WideChar level)
{
    SwitchSideToGerber();
    return SfBid(level, 'c');
}

bool DiamondAnswerNotrump()
{
    const bool shortSupport = SF.Len < 2 || (SF.Len == 2 && PartnerRank(1) < kJack);
    const bool shape = !IsNot5332() || !IsNot5422();
    if (SF.LSL == 'd' && SF.SSB.Strain == 'd' && shortSupport && ContractLevel() == 3 && !CNotrump() && AdjPts <= 12 && shape) {
        const WideChar four = NewSuitMajorFour();
        if (IsSuitStrain(four) && four > SfCS()) return SfBid(0, four);
        return SfBid('1', 't');
    }
    if (SF.SSB.Strain == 'd' && TotalPts >= 2 && LastCallIs('2', 't') && SfLsMinor() && SF.L <= 6 && ContractLevel() <= 3)
        return SfBid('1', 't');
    if (LastCallIs('2', 't') && SfLsMajor() && SF.L >= 7 && AdjPts >= 3 && AdjPts <= 9) return SfBid('4', SF.LSL);
    return false;
}

bool OwnLongSuit()
{
    const WideChar five = UnbidFiveCardSuit();
    if (SF.L >= 6 && SF.LC.Strain >= 'h' && CallIsBlank(SF.SSB) && SfLsMinor() && TotalPts >= 8 &&
        CallIs(SF.OFB, '2', 't') && !IsGameReached() && IsSuitStrain(five))
        return SfBid(0, five);
    const bool notAnswerSuit = SF.LSL != SF.SSB.Strain || (SsbIs('2', 'd') && SF.LSL == 'd');
    const bool strongEnough = (SfLsMajor() && TotalPts >= 2) || (SfLsMinor() && TotalPts >= 5);
    if (SF.LS > 0 && SF.LSL != SF.OFB.Strain && notAnswerSuit && SF.L >= 5 && strongEnough &&
        (!CallIsBlank(SF.SSB) || !IsGameReached()) && (ContractLevel() != 3 || SF.LSL >= SfCS()) &&
        (HCP >= 4 || SfOppsHaveBid() || SF.L >= 7)) {
        SfBid('1', SF.LSL);
        SetSideCallFlag();
        return true;
    }
    const WideChar nb = NewBiddableSuit();
    if (SsbIs('3', 'd') && IsSuitStrain(TopEq()) && (IsPassedHand() || !LcNotrump() || nb != 'c') &&
        IsSuitStrain(nb))
        return SfBid('1', nb);
    return false;
}

bool StaymanOverTwoNotrump()
{
    if (!(LastCallIs('2', 't') && SF.SSB.Strain < 'h' && (SfSpades() >= 4 || SfHearts() >= 4))) return false;
    const bool flat = !IsNot4333();
    if ((SF.LS > 0 && HCP > 5 && RankAt(SF.LS, 1) >= kJack) || (AdjPts >= 3 && !flat)) {
        SfBid('3', 'c');
        MarkStaymanUsed();
        return true;
    }
    if (HCP <= 5 && flat) return SfBid(0, 't');
    return SfPass();
}

bool LongSuitRebids()
{
    if (SF.Len < 3 && SfLsMajor() && SF.L >= 7 && !LcNotrump() && ContractLevel() <= 4) return SfBid('1', SF.LSL);
    const bool extra = SF.Len > 0 || LcNotrump() || 'd' >= UnbidBiddableSuit() || OppsBidASuit();
    if (ContractLevel() <= 3 && TotalPts >= 4 && SF.Agreed == 'b' && SF.LC.Strain != 'd' && SF.L >= 6 && SF.LSL == 'd' &&
        SF.SSB.Strain == 'd' && OppLastSuit() != 'd' && extra)
        return SfBid('1', 'd');
    if (SsbIs('2', 'd') && !BenjaminTwosOn() && !CNotrump() && ContractLevel() < 3 && PartnerHoldsContract() && AdjPts < 4 &&
        SF.Len <= 3) {
        SfBid(0, 't');
        DoubleNegativeAlert = true;
        return true;
    }
    return false;
}

// The four-card suit beside the long suit; always decides once entered.
bool FourCardSideSuitRules(WideChar four)
{
    const WideChar lc = SF.LC.Strain;
    if (IsMinorStrain(four) && LastCallIs('3', 't') &&
        ((IsConvOn("T12_14") && TotalPts < 13) || (IsConvOn("T15_17") && TotalPts < 10) ||
         (IsConvOn("T16_18") && TotalPts < 9)))
        return SfPass();
    if (SF.L >= 6 && SF.L + SF.Q >= 12 && RankAt(SF.LS, 1) == kAce && RankAt(SF.LS, 2) == kKing && RankAt(SF.LS, 3) == kQueen &&
        !AceAskUnsuitable())
        return SfAgreeAndAsk(lc);
    if ((SF.L >= 6 && SF.LSL > lc && SF.L + SF.Q >= 9) || (SF.L >= 7 && SF.L + SF.Q >= 12)) return SfBid('1', SF.LSL);
    const WideChar minor = SideSuitForSixFour();
    if (IsSixFour() && !SfWaiting() && ContractLevel() == 3 && SF.Agreed == 'b' && !HasVoid() &&
        IsMajorStrain(SF.SSB.Strain) && lc >= 'h' && !SfOppsHaveBid() && SF.L + SF.Q < 10 && SF.Len <= 1 &&
        IsMinorStrain(minor))
        return SfBid(0, minor);
    const bool minorBelow = IsMinorStrain(four) && four < SfCS();
    if (ContractLevel() == 3 && minorBelow && lc >= 'h' && HCP >= 10 && !HasVoid() && !SfOppsHaveBid())
        return SfBid(0, SF.LSL);
    if (SF.L >= 5 && ContractLevel() == 3 && minorBelow && lc >= 'h' && SF.L + SF.Q < 10 && !HasVoid()) return SfBid(0, 't');
    if (four == 's' && !SfWaiting() && SfLsMinor() && SF.LC.Level == '3' && IsMinorStrain(lc) && SfSpades() >= 4 &&
        SfHearts() >= 4)
        return SfBid(0, 'h');
    WideChar s = four;
    if ((IsMinorStrain(four) && TotalPts >= 10 && ContractIs('3', 't') && !SfWaiting() && !HasVoid()) ||
        (SfCS() < four && ContractLevel() == 3 && !SfWaiting() && CountStoppedSuits(false) >= 2 && !HasVoid()))
        s = 't';
    if (four == SF.OFB.Strain && Prefs.AConsultMF) ConsultManualAlert = true;
    return SfBid('1', s);
}

bool FourCardSuitBesideLong()
{
    const WideChar four = FourCardSideSuit();
    if (ContractLevel() <= 3 && AdjPts >= RangeFloor(12, 9, 8) && SF.Agreed == 'b' && SF.L >= 5 && IsSuitStrain(four) &&
        RankAt(LetterToSuit(four), 1) >= kJack && OppLastSuit() != four)
        return FourCardSideSuitRules(four);
    return false;
}

bool MajorOrMinorRebids()
{
    const WideChar lc = SF.LC.Strain;
    if (ContractLevel() <= 3 && !CNotrump() && SfLsMajor() && SF.L >= 6 &&
        ((lc <= 'd' && SF.Len < 3) || (SF.Len < 2 && !SsbIs('2', 'd'))))
        return SfBid('1', SF.LSL);
    if (ContractLevel() <= 3 && !CNotrump() && SF.Len < 3 && SF.L >= 6 && SfLsMinor() && RankAt(SF.LS, 3) >= kTen && !SfWaiting())
        return SfBid('1', SF.LSL);
    if (ContractIs('2', 't') && !SfWaiting()) {
        if ((SF.L >= 6 && AdjPts >= 9) || (HCP >= 10 && !HasVoid() && !HasSingleton())) return Gerber('4');
        if (SF.L >= 6) return SfBid(0, SF.LSL);
        return SfBid(0, 't');
    }
    const i32 clubs = HandSuitLen(LetterToSuit('c'));
    const bool clubSuit = clubs >= 5 || (clubs == 4 && RankAt(LetterToSuit('c'), 1) >= kJack);
    if (ContractLevel() <= 3 && lc != 'c' && !LcNotrump() && IsMajorStrain(SF.SSB.Strain) && clubSuit && CallIs(SF.FB, '2', 'c') &&
        BenjaminTwosOn())
        return SfBid(0, 'c');
    if (ContractLevel() == 3 && !LcNotrump() && SF.Len >= 2 && SF.SSB.Strain == 't' && !IsNot4432()) return SfBid(0, 't');
    const WideChar strong = StrongSuitOutsideOppSuits();
    if (ContractLevel() <= 3 && !LcNotrump() && SF.Len < 3 && SF.SSB.Strain == 't' && IsSuitStrain(strong))
        return SfBid(0, strong);
    const WideChar top = TopEq();
    if (!SfWaiting() && ContractLevel() <= 3 && SF.Agreed == 'b' && !LcNotrump() && IsMajorStrain(SF.SSB.Strain) &&
        IsMajorStrain(top) && OppLastSuit() != 'c' && clubs >= 5)
        return SfBid(0, 'c');
    if (SF.Len < 3 && SfLsMajor() && SF.L >= 6 && RankAt(SF.LS, 2) >= kJack && !LcNotrump() && ContractLevel() <= 3 && !SfWaiting())
        return SfBid('1', SF.LSL);
    if (SfWaiting() && ContractLevel() <= 3 && SF.Len < 3 && !LcNotrump() && IsSuitStrain(top)) return SfBid('1', top);
    if (ContractLevel() <= 3 && !LcNotrump() && SF.Len < 3 && SF.SSB.By == 'D' && !StopsOppSuit(true)) {
        const WideChar ub = UnbidBiddableSuit();
        if (IsSuitStrain(ub)) return SfBid(0, ub);
        return ChoosePassAndStop();
    }
    const WideChar four = FourCardSideSuit();
    if (ContractLevel() <= 3 && IsMajorStrain(four) && SF.LSL > four && AdjPts >= RangeFloor(13, 10, 9) && SF.Agreed == 'b' &&
        SF.L >= 5 && RankAt(LetterToSuit(four), 1) >= kTen && !SfOppsHaveBid())
        return SfBid(0, four);
    return false;
}

bool CheapestNotrump()
{
    if (!(ContractLevel() <= 3 && (!LcNotrump() || ContractLevel() < 3))) return false;
    const WideChar lc = SF.LC.Strain;
    Auction.NewLevel = '1';
    SF.Strain = 't';
    *SF.Decided = true;
    if (ContractLevel() < 3 && !LcNotrump() && SsbIs('2', 'd') && !BenjaminTwosOn()) {
        if (HCP < 4) {
            DoubleNegativeAlert = true;
        } else {
            Auction.NewLevel = '3';
            MarkJumpShift('t');
        }
    } else if (ContractLevel() == 3 && SF.L < 5 && HCP >= 4 && lc == 'd' &&
               ((SsbIs('2', 'd') && !BenjaminTwosOn()) || (SsbIs('2', 'h') && BenjaminTwosOn())) && SF.Len > 0) {
        SF.Strain = lc;
        SetSideAgreedSuit(lc);
    } else if (ContractLevel() == 3 && PartnerJumpShifted()) {
        SF.Strain = lc;
        if (CountAces() >= 1) {
            const WideChar cue = ChooseCueBid(true, true);
            if (IsSuitStrain(cue)) {
                SF.Strain = cue;
                MarkSideCueBid();
            }
        }
    } else if (ContractLevel() == 3 && SF.L == 7 && HCP >= 8 && !LcNotrump() && SF.Len == 0) {
        SF.Strain = SF.LSL;
    }
    MakeBid(SF.Strain);
    return true;
}

bool AfterJumpOrAgreement()
{
    const WideChar lc = SF.LC.Strain;
    if (!LcNotrump() && SF.Agreed != 'b' && SideJumpBid()) {
        if (CountAces() == 0 && CountKings() == 0) {
            if (IsGameReached()) return SfPass();
            return SfBid('1', lc);
        }
        WideChar cue = AceControlCueBid();
        if (!IsSuitStrain(cue)) cue = KingControlCueBid();
        if (!IsSuitStrain(cue)) cue = SF.Agreed;
        return SfBid('1', cue);
    }
    if (PartnerHoldsContract() && !CNotrump() && SF.LC.Level <= '4' && LevelOf(SF.LC) > 0 && IsMinorStrain(lc)) {
        SetSideAgreedSuit(lc);
        return SfBid(0, lc);
    }
    return false;
}

bool NotrumpSlamRules()
{
    const bool t16 = IsConvOn("T16_18");
    if (ContractLevel() < 4 && LcNotrump() && SF.SSB.Strain == 't' && HCP >= (t16 ? 10 : 11)) {
        if (HCP >= (t16 ? 14 : 15)) return SfBid('7', 't');
        return Gerber(0);
    }
    if (!(LcNotrump() && !SfWaiting())) return false;
    if (((HCP >= 8 && SF.LC.Level == '3') || (HCP >= 10 && SF.LC.Level == '2')) && SF.SSB.Strain != 't')
        return Gerber(0);
    if ((SF.L >= 6 && SfLsMajor()) || SF.L >= 7) return SfBid(0, SF.LSL);
    const bool minor = SfLsMinor();
    if (SF.LC.Level == '4' && HCP >= (minor ? 9 : 10) && !SfOppsHaveBid())
        return SfBid(HCP >= (minor ? 12 : 13) ? '7' : '6', 't');
    return SfPass();
}

} // namespace

bool StrongFourthOtherHands()
{
    if (DiamondAnswerNotrump() || OwnLongSuit() || StaymanOverTwoNotrump() || LongSuitRebids() ||
        FourCardSuitBesideLong() || MajorOrMinorRebids() || CheapestNotrump() || AfterJumpOrAgreement() ||
        NotrumpSlamRules())
        return true;
    if (ContractLevel() > 3 || ContractIs('3', 't')) return SfPass();
    return false;
}

} // namespace kestrix::two_bids
