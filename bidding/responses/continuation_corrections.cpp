// The corrections of the call chosen for a hand of ten or more high-card
// points: notrump for a short minor or a balanced hand, a four-card major
// instead of a minor raise, the two-over-one, jump and cue-bid marks, and
// the withdrawals that suit a passed hand or a minimum. Then the closing
// rules of the continuation: the responder's own hand when nothing else
// decided.
#include "bidding/common/hand_tests.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/responses/continuation.h"
#include "bidding/responses/continuation_frame.h"
#include "bidding/responses/continuation_readings.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/common/slam_calls.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/response_choices.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

using namespace continuation;

// A balanced hand with at most a five-card suit that has a nine or ten
// (the weak one with none).
bool FiveCardSuitForNotrump(const ContinuationFrame& f, bool withNinesOrTens)
{
    if (f.LongSuitLen < 5) return true;
    return f.LongSuitLen == 5 && ((CountNinesAndTens() > 0) == withNinesOrTens);
}

// The lengths that make a call in their suit a cue bid with support.
bool CueBidSupport(const ContinuationFrame& f)
{
    return (f.SideLast.Strain > 'd' && f.Len >= 3) || (f.SideLast.Strain <= 'd' && f.Len >= 4);
}

void ClearJumpUnlessInverted()
{
    if (ContractLevelChar() == '1' && !InvMinorRaiseAlert && SideJumpBid()) {
        SetSideAgreedSuit('b');
        ClearSideJumpBid();
    }
}

void Notrump(ContinuationFrame& f, WideChar level)
{
    Auction.NewLevel = level;
    f.Strain = 't';
    f.Done = true;
    SetSideAgreedSuit('b');
}

// ---- The main correction block; it always ends at the exit.

void WeakBalancedHandsOverOneDiamond(ContinuationFrame& f)
{
    if (!Prefs.Advanced || f.SideFirst.Strain != 'd' || ContractLevelChar() != '1' || f.Strain != 'c' || !IsBalanced()) return;
    if (TotalPts <= 12 && FiveCardSuitForNotrump(f, false)) {
        Auction.NewLevel = '2';
        f.Strain = 't';
        MarkJumpShift('t');
        return;
    }
    if (TotalPts > 12 && HCP <= 15 && FiveCardSuitForNotrump(f, true)) {
        Auction.NewLevel = '3';
        f.Strain = 't';
    }
}

// The block's marks by the suits: the two-over-one mark, or two equal suits.
void MarksByTheSuits(ContinuationFrame& f)
{
    const WideChar top = TopOfEqualLongSuits();
    if (top == '0') {
        const bool below = f.Strain < f.SideLast.Strain && !TwoStrongAtTwo(f) && !TkOutDblMade && !TheyBidASuit(f);
        if (below && !IsPassedHand() && IsConvOn("Forcing1NTF") && HCP < 12) {
            f.Done = false;
            return;
        }
        const bool points = TotalPts >= 10 && (!IsPassedHand() || TotalPts <= 12);
        const bool druryClubs = ContractLevelChar() == '1' && f.Strain == 'c' && IsConvOn("DruryF") &&
                                (Intervener == PartnerLetter() ||
                                 (Auction.NewLevel == '3' && Intervener == '0' && IsPassedHand() && TotalPts >= 10));
        if (below && points && !druryClubs) MarkSideTwoOverOne();
        return;
    }
    Auction.NewLevel = '1';
    f.Strain = top;
    InvMinorRaiseAlert = false;
    if (top == f.SideLast.Strain && TheyBidASuit(f) && ContractLevelChar() == '1' && AdjPts >= 10) {
        SetSideAgreedSuit(top);
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    }
    f.Done = true;
    if (f.Strain != f.SideLast.Strain && !TheyBidASuit(f) && f.Strain < f.SideFirst.Strain) {
        if (HCP <= 12 && (IsConvOn("Forcing1NTF") || TotalPts < 10)) {
            if (HCP < 12) f.Strain = 't';
        } else {
            MarkSideTwoOverOne();
        }
    }
    if (f.Strain == f.SideLast.Strain) SetSideAgreedSuit(f.Strain);
    if (IsConvOn("VelInvMinorR") && f.SideLast.Strain <= 'd' && !TheyBidASuit(f) && f.Strain == f.SideLast.Strain && NoFourCardMajor()) {
        if (Prefs.AVelkorIMR) InvMinorRaiseAlert = true;
        SetSideCallFlag();
        return;
    }
    if (f.Strain > f.SideFirst.Strain && HCP >= 10 && ContractLevelChar() == '1' && !InvMinorRaiseAlert && SideJumpBid()) {
        SetSideAgreedSuit('b');
        ClearSideJumpBid();
    }
}

void MainCorrectionBlock(ContinuationFrame& f)
{
    const bool fourSpades = SpadeLen >= 4 && f.SideLast.Strain < 's';
    const bool fourHearts = HeartLen >= 4 && f.SideLast.Strain < 'h';
    if (f.Len < 3 && (fourSpades || fourHearts)) {
        f.Strain = HeartLen >= 4 ? 'h' : 's';
        SetSideAgreedSuit('b');
        if (Prefs.Advanced && f.Done && f.Strain == f.OppLastSuitCh && CueBidSupport(f)) f.OwnLevel = true;
    } else if (IsPassedHand() && !TheyBidASuit(f) && f.SideFirst.Strain <= 'd' && f.Strain == f.SideLast.Strain &&
               (((TotalPts == 11 || TotalPts == 12) && (Shape5332() || Is4432())) || ((TotalPts == 10 || TotalPts == 11) && Shape4333()))) {
        Auction.NewLevel = '2';
        f.Strain = 't';
        MarkJumpShift('t');
        SetSideAgreedSuit('b');
    } else if (f.Strain == f.SideLast.Strain && f.Strain <= 'd' && f.LongSuitLen < 6 && (HeartLen >= 4 || SpadeLen >= 4)) {
        SetSideAgreedSuit('b');
        f.Strain = HeartLen >= 4 ? 'h' : 's';
        if (f.Strain == f.OppLastSuitCh && TotalPts >= 13) {
            if (f.SideFirst.Strain >= 'h') SetSideFlag(true);
            SetSideCallFlag();
            if (Prefs.AConsultMF) ConsultManualAlert = true;
            f.OwnLevel = true;
            f.Done = true;
        } else if (f.Strain == f.OppLastSuitCh && f.Len >= 5) {
            f.Strain = f.SideLast.Strain;
            SetSideAgreedSuit(f.Strain);
            if (AdjPts >= 10 && ContractLevelChar() == '1') {
                MarkSideJumpBid();
                Auction.NewLevel = '3';
            }
        }
    } else if (f.Strain == f.SideLast.Strain) {
        if (HCP >= 11 && ContractLevelChar() == '1' && PartnersContract() && IsConvOn("ACOLF")) {
            MarkSideJumpBid();
            Auction.NewLevel = '3';
        }
        SetSideAgreedSuit(f.Strain);
    }
    WeakBalancedHandsOverOneDiamond(f);
    MarksByTheSuits(f);
    if (IsPassedHand() && (TotalPts < 10 || TotalPts > 12)) {
        f.Done = false;
        ClearJumpUnlessInverted();
        return;
    }
    if (ContractLevelChar() == '2' && f.Strain < ContractStrain() && ((TotalPts < 15 && IsMinorStrain(f.Strain)) || (TotalPts < 12 && f.Strain >= 'h'))) {
        f.Done = false;
        return;
    }
    if (!TheyBidASuit(f) && f.Strain < f.SideFirst.Strain && HCP <= 10 && ContractLevelChar() == '1' && !InvMinorRaiseAlert && IsConvOn("ACOLF") &&
        !SideTwoOverOne()) {
        f.Strain = 't';
        return;
    }
    if (f.Done && f.Strain != f.SideLast.Strain && TotalPts < 15 && SideOvercaller() != ' ' &&
        (f.Strain == f.OppLastSuitCh || f.Strain == f.OppFirst.Strain))
        f.Done = false;
}

// Corrections 6 to 12, after the main block did not apply; true when the
// routine returns (a pass is asked for).
bool LaterCorrections(ContinuationFrame& f)
{
    if (f.Done && f.Strain <= 'd' && TheyBidASuit(f) && StopsOppSuit(false) && ContractStrain() != 't' && ContractLevelChar() == '2' && IsBalanced() &&
        (TotalPts >= 11 || (TotalPts == 10 && Shape4333()))) {
        if (TotalPts < 13) {
            Notrump(f, '2');
        } else {
            MarkJumpShift('t');
            Notrump(f, '3');
        }
        return false;
    }
    const WideChar second = SecondFiveCardSuit();
    if (f.Done && ContractLevelChar() == '3' && OppOvercaller() != ' ' && f.OppFirst.Level == '2' && f.OppLastSuitCh != f.SideFirst.Strain &&
        OwnBidPartnerPassed(f) && f.Strain == f.SideFirst.Strain && HCP >= 13 && SuitOfLength(0) == f.OppLastSuitCh &&
        OppAgreedSuit() == f.OppLastSuitCh && TopOfEqualLongSuits() == f.SideFirst.Strain && second != '0' &&
        second != f.OppLastSuitCh && second > ContractStrain()) {
        f.Strain = second;
        return false;
    }
    const bool highOrTheirSuit = (ContractLevelChar() >= '3' && (SideOvercaller() != ' ' || f.OppFirst.Level != '3')) ||
                                 f.OppLastSuitCh == f.SideFirst.Strain;
    if (f.Done && highOrTheirSuit && OwnBidPartnerPassed(f) && f.Strain == f.SideFirst.Strain && HCP < 16) {
        f.PassWanted = true;
        SpecialCallF = false;
        LevelFixedF = false;
        f.Ended = true;
        return true;
    }
    if (f.Done && !TheyBidASuit(f) && ContractStrain() != 't' && ContractLevelChar() == '1' && IsBalanced() && f.LongSuitLen < 5 && HCP >= 13 && HCP <= 18 &&
        CountStoppedSuits(false) == 3 && !IsConvOn("LmtRF") && (!IsConvOn("ACOLF") || (Shape4333() && HCP <= 15))) {
        if (HCP > 15) {
            Notrump(f, '3');
        } else {
            MarkJumpShift('t');
            Notrump(f, '2');
            SetSideCallFlag();
        }
        return false;
    }
    if (f.Done && f.OppFirst.Level == '3' && f.Strain == f.SideFirst.Strain && OwnBidPartnerPassed(f) && ContractStrain() != 't' && ContractLevelChar() == '3' &&
        IsBalanced() && f.LongSuitLen < 5 && HCP >= 13 && HCP <= 18 && CountStoppedSuits(false) >= 3 && !IsConvOn("LmtRF") &&
        !HasFirmStopper(true) && OppOvercaller() != ' ') {
        f.PassWanted = true;
        f.Ended = true;
        return true;
    }
    if (f.Done && SideOvercaller() == PartnerLetter() && f.Strain != f.SideFirst.Strain && f.SideLast.Strain == 'b' &&
        f.SideFirst.By != BidLetter && (ContractLevelChar() >= '4' || (ContractLevelChar() == '3' && f.Strain < ContractStrain())) && HCP <= 18 && IsPassedHand()) {
        f.PassWanted = true;
        f.Ended = true;
        return true;
    }
    if (f.Done && f.Strain == 'b') f.Done = false;
    return false;
}

} // namespace

void CorrectionsOfTheChosenCall(ContinuationFrame& f)
{
    if (Prefs.Advanced && f.Done && f.Strain == f.OppLastSuitCh && CueBidSupport(f)) f.OwnLevel = true;
    if (f.SideFirst.Strain <= 'd' && ((f.Strain == 'c' && ClubLen < 5) || (f.Strain == 'd' && DiamondLen < 5)) &&
        f.Strain != f.SideFirst.Strain && TotalPts <= 10 && ContractLevelChar() == '1') {
        if (Shape4333() && !TheyBidASuit(f) && f.StopperCount >= 3 && TotalPts == 10) {
            MarkJumpShift('t');
            Notrump(f, '2');
        } else {
            Notrump(f, '1');
        }
        return;
    }
    if (f.SideFirst.Strain <= 'd' && IsConvOn("TwoStrongBidF") && !TheyBidASuit(f) && ContractLevelChar() <= '3' && f.Strain <= 'd' && IsBalanced() &&
        HCP >= 13 && f.StopperCount >= 3 && NoFourCardMajor()) {
        const WideChar level = HCP < 16 ? '2' : '3';
        if (level == '2' || ContractLevelChar() != '1') MarkJumpShift('t');
        SetSideCallFlag();
        SetSideFlag(true);
        Notrump(f, level);
        return;
    }
    const bool mayCorrect = !f.RaiseMade && DbledCall.Strain == '0' && f.Strain != 'b' && f.Strain <= f.SideLast.Strain;
    const WideChar biddable = NewBiddableSuit();
    if (mayCorrect && TwoSuiterLongSuit() == f.Strain && biddable != 'b' && biddable > f.Strain &&
        (ContractLevelChar() == '1' || (ContractLevelChar() == '2' && f.Strain >= ContractStrain()))) {
        MarkSideTwoOverOne();
        return;
    }
    if (mayCorrect && DruryBidder != BidLetter) {
        MainCorrectionBlock(f);
        return;
    }
    LaterCorrections(f);
}

// ---- The closing rules.

namespace {

bool ClosingRulesApply()
{
    if (!IsPassedHand()) return HCP > 12 || (IsConvOn("Forcing1NTF") && HCP >= 10 && TotalPts >= 10 && TotalPts <= 12);
    return HCP >= 10 && TotalPts >= 10 && TotalPts <= 12;
}

bool FourSpadesOrHeartsUnder(const ContinuationFrame& f)
{
    return (SpadeLen >= 4 && f.SideFirst.Strain <= 's') || (HeartLen >= 4 && f.SideFirst.Strain <= 'h');
}

bool LongSuitTwoOverOne(ContinuationFrame& f)
{
    f.Strain = f.LongSuitCh;
    f.Done = true;
    MarkSideTwoOverOne();
    return true;
}

void ForcingNotrumpResponse(ContinuationFrame& f)
{
    f.Strain = 't';
    f.Done = true;
    SetSideCallFlag();
    if (Prefs.AForcing1NT) Forcing1NTAlert = true;
}

bool ForcingNotrumpWithTwelve(const ContinuationFrame& f)
{
    if (TotalPts < 12) return true;
    if (TotalPts != 12) return false;
    if (f.LongSuitLen < 5) return true;
    return f.LongSuitLen == 5 && CountNinesAndTens() == 0 &&
           !(f.SideFirst.Strain == 's' && HeartLen == 5 && HandRank(kHearts, 2) >= kTen);
}

// The long suit of the closing rules; true when it decided or the routine
// returns with the long suit proposed.
void TheLongSuit(ContinuationFrame& f)
{
    const WideChar first = f.SideFirst.Strain, sideLast = f.SideLast.Strain;
    const bool balancedClubs = IsBalanced() && FiveCardSuitForNotrump(f, true);
    if (f.Strain == 'c' && f.SideLast.Level == '1' && first == 'd' && NoFourCardMajor() && f.Len >= 3 && TotalPts >= 9 && HCP <= 12 &&
        IsConvOn("Forcing1NTF") && ContractLevelChar() == '1' && 'c' < sideLast && !PartnerIsPassedHand() && IsConvOn("LmtRF") && balancedClubs) {
        Auction.NewLevel = '2';
        f.Strain = 't';
        MarkJumpShift('t');
        f.Done = true;
        if (Prefs.ALmtR) LimitRaiseAlert = true;
        return;
    }
    if (Prefs.Advanced && first == 'd' && NoFourCardMajor() && ContractLevelChar() == '1' && f.Strain == 'c' && TotalPts > 12 && HCP <= 15 &&
        balancedClubs) {
        Auction.NewLevel = '3';
        f.Strain = 't';
        f.Done = true;
        return;
    }
    if (f.Strain == 'c' && f.SideLast.Level == '1' && first == 'd' && NoFourCardMajor() && f.Len <= 3 && TotalPts >= 12 && HCP <= 15 &&
        ContractLevelChar() == '1' && !TheyBidASuit(f) && 'c' < sideLast && !PartnerIsPassedHand() && balancedClubs && CountStoppedSuits(false) >= 3) {
        Auction.NewLevel = '3';
        f.Strain = 't';
        f.Done = true;
        return;
    }
    if (f.SideLast.Level <= '2' && ContractLevelChar() <= '2' && f.Strain < sideLast && !PartnerIsPassedHand() &&
        ((HCP >= 12 && IsConvOn("Forcing1NTF")) || (!IsConvOn("Forcing1NTF") && IsConvOn("DruryF")))) {
        if (TheyMadeNoBid(f) && first >= 'h' && f.SideLast.Level == '1' && f.Strain == 'c' && IsPassedHand() && RhoIsPassedHand() &&
            IsConvOn("DruryF")) {
            Auction.NewLevel = '3';
            MarkJumpShift('c');
        } else if (TheyMadeNoBid(f) && f.SideLast.Level == '1' && HCP >= 16 && f.LongSuitLen >= 5 && IsConvOn("ACOLF")) {
            Auction.NewLevel = '3';
            MarkJumpShift(f.Strain);
        } else if (TheyMadeNoBid(f) && !TwoStrongAtTwo(f)) {
            MarkSideTwoOverOne();
        }
        f.Done = true;
        return;
    }
    const bool minorLong = f.LongSuitNo == kClubs || f.LongSuitNo == kDiamonds;
    if (!TheyBidASuit(f) && ContractLevelChar() == '1' && IsConvOn("SplinterF") && IsConvOn("VelInvMinorR") &&
        ((first == 'd' && DiamondLen >= 4) || f.Len >= 5) && minorLong && AdjPts >= 17 && f.Strain == first &&
        (HasVoid() || HasSingleton()) && NoFourCardMajor()) {
        TrySplinterBid(f.Done, f.Strain);
        return;
    }
    if (!TheyBidASuit(f) && ContractLevelChar() == '1' && IsConvOn("VelInvMinorR") &&
        ((first == 'd' && DiamondLen >= 4) || (f.Len >= 5 && minorLong) || (f.LongSuitNo == kClubs && HCP >= 16 && Shape4333())) &&
        f.Strain == first) {
        if (Prefs.AVelkorIMR) InvMinorRaiseAlert = true;
        SetSideAgreedSuit(f.Strain);
        f.Done = true;
        return;
    }
    if (!TheyBidASuit(f) && ContractLevelChar() == '1' && first == 'c' && f.Strain == 'd' && !IsBalanced()) {
        f.Done = true;
        return;
    }
    if (TheyBidASuit(f) && ContractStrain() == 'c' && f.Len < 3 && ContractLevelChar() == '3' && f.Strain > 'c' && f.Strain != first && HCP >= 13 &&
        HandRank(f.LongSuitNo, 2) >= kJack) {
        f.Done = true;
        LevelFixedF = true;
        SpecialCallF = true;
    }
}

void PenaltyDoubleOfTheirRaise(ContinuationFrame& f)
{
    if (ContractStrain() != f.OppFirst.Strain || f.OppFirst.Strain != f.LongSuitCh || HCP < 16 || IsGameReached() || ContractLevelChar() <= f.OppFirst.Level) return;
    if (Auction.Contract.By == 'D' || Auction.Contract.By == 'Z' || Auction.Contract.By != f.OppFirst.By || f.Strain != f.OppLastSuitCh)
        return;
    if (!HasPenaltyDoubled() || !HasGoodHoldingInBidSuit() || !HasLengthInContractStrain()) return;
    MakePenaltyDouble(f.Done);
}

bool LongMinorSixFour(ContinuationFrame& f)
{
    if (ContractLevelChar() != '1' || TheyBidASuit(f) || f.SideFirst.Strain <= f.LongSuitCh || HCP < 12 || TotalPts < 13 || !IsSixFour()) return false;
    if ((f.LongSuitNo != kClubs && f.LongSuitNo != kDiamonds) || HandRank(f.LongSuitNo, 2) < kTen || IsPassedHand()) return false;
    if (SpadeLen < 4 && HeartLen < 4) return false;
    return LongSuitTwoOverOne(f);
}

} // namespace

void ClosingRules(ContinuationFrame& f)
{
    if (f.Done || !ClosingRulesApply()) return;
    Auction.NewLevel = '1';
    const WideChar first = f.SideFirst.Strain;
    const bool minorLong = f.LongSuitNo == kClubs || f.LongSuitNo == kDiamonds;
    if (LongMinorSixFour(f)) return;
    if (ContractLevelChar() == '1' && !TheyBidASuit(f) && !IsPassedHand() && first >= 'h' && HCP >= 13 && HCP < 16 && !HasVoid() && !HasSingleton() &&
        ((SpadeLen >= 4 && first == 's' && HeartLen < 4) || (HeartLen >= 4 && SpadeLen < 4 && first == 'h'))) {
        Auction.NewLevel = '4';
        f.Strain = first;
        SetSideAgreedSuit(first);
        f.Done = true;
        return;
    }
    const bool lowSingleton = HasSingleton() && HandRank(LetterToSuit(SuitOfLength(1)), 1) < kKing;
    if (ContractLevelChar() == '1' && !TheyBidASuit(f) && first > f.LongSuitCh && first >= 'h' && TotalPts >= 12 && HCP <= 15 && f.LongSuitLen < 7 &&
        minorLong && !IsPassedHand() && f.Len >= 4 && (HasVoid() || lowSingleton) && IsConvOn("SplinterF")) {
        TrySplinterBid(f.Done, f.Strain);
        return;
    }
    if (ContractLevelChar() == '1' && !TheyBidASuit(f) && f.LongSuitLen >= 6 && minorLong && !IsPassedHand() && FourSpadesOrHeartsUnder(f) &&
        AdjPts >= 16 && HasVoid()) {
        LongSuitTwoOverOne(f);
        return;
    }
    if (ContractLevelChar() == '1' && !TheyBidASuit(f) && !IsPassedHand() && FourSpadesOrHeartsUnder(f) && !(AdjPts >= 19 && (HasVoid() || HasSingleton())) &&
        !(HCP >= 16 && f.LongSuitLen >= 5 && f.LongSuitCh < f.SideLast.Strain)) {
        f.Strain = HeartLen < 4 ? 's' : 'h';
        f.Done = true;
        if (f.Strain == first) SetSideAgreedSuit(f.Strain);
        else if (f.Strain < first && first == 's') MarkSideTwoOverOne();
        return;
    }
    if (IsConvOn("Forcing1NTF") && HCP < 13 && ContractLevelChar() == '1' && first >= 'h' && TotalPts >= 5 && ForcingNotrumpWithTwelve(f) &&
        (f.Len < 3 || IsConvOn("ACOLF")) && !IsPassedHand()) {
        ForcingNotrumpResponse(f);
        return;
    }
    if (PartnerLetter() == Doubler && !IsConvOn("ModernTkOutResponseF")) {
        AdvanceTkOutDblOverBid(f);
        return;
    }
    if (f.LongSuitNo != 0 && HCP < 13 && (f.Len == 1 || f.Len == 2) && IsMajorStrain(f.SideLast.Strain) && !IsPassedHand() &&
        f.LongSuitCh < f.SideLast.Strain && ContractLevelChar() == '1' && IsConvOn("Forcing1NTF") &&
        !(f.SideLast.Strain == 's' && f.LongSuitNo == kHearts && f.LongSuitLen >= 5 && HandRank(kHearts, 2) >= kQueen && TotalPts >= 11 &&
          TheyMadeNoBid(f))) {
        ForcingNotrumpResponse(f);
        return;
    }
    if (f.LongSuitNo == 0) return;
    if (f.LongSuitNo == kDiamonds && f.OppLastSuitCh == 'c' && ContractLevelChar() == '2' && IsPassedHand() && LhoIsPassedHand() && f.Len < 3 &&
        IsConvOn("DruryF"))
        return;
    CurSuit = f.LongSuitNo;
    if (CurSuitHCP() < 2) return;
    f.Strain = f.LongSuitCh;
    if (f.Strain == f.OppLastSuitCh || f.Strain == f.OppFirst.Strain) {
        PenaltyDoubleOfTheirRaise(f);
        return;
    }
    TheLongSuit(f);
}

} // namespace kestrix
