// The first-call decider's first call over an enemy opening
// while the side has only passed. A take-out-double gate, then one of three
// branches by the shape of the opponents' auction: one suit shown (the
// double, Michaels and cue bids, then the overcall tree), two suits with an
// ordinary hand, two suits with a strong hand.
#include "bidding/common/entry_calls.h"
#include "bidding/common/auction_readings.h"
#include "bidding/common/hand_tests.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/first_call/first_call_steps.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "core/auction_position.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/two_suiter_tests.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

bool NoStrain(WideChar s) { return s == ' ' || s == 0 || s == 'b'; }

i32 OppFirstLen() { return IsSuit(OppFirstSuit()) ? HandSuitLen(OppFirstSuit()) : 0; }
bool OlsMinor() { return IsMinorStrain(FC.OLS); }
bool OlsMajor() { return IsMajorStrain(FC.OLS); }

void Double() { MakeTakeoutDouble(FC.Decided); }

void Overcall(WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    FC.Strain = strain;
    FC.Decided = true;
    RecordSideOvercaller();
}

void CueBidOls() { Overcall('1', FC.OLS); }

bool EntryHolds()
{
    return Auction.Contract.Strain != 't' && !OppsFirstBidThreePlus() && !TransferPendingF && !TransferDoneF &&
           (!Prefs.Advanced || !(FC.OppFirst.Level == '2' && FC.OppFirst.Strain == 'c') || OppOvercaller() != ' ');
}

bool TakeoutGateHolds()
{
    if (!IsCallStrainLetter(FC.OLS) || FC.OLS == 't' || !NoSplinterBid() || SideShownThreeSuits()) return false;
    if (!(FC.MyLast.Level == '0' && FC.MyLast.Strain == 'b') || ContractLevel() >= 4) return false;
    if (!WantsTakeoutDouble()) return false;
    if (!((IsEnemyConvOn("TwoStrongBidF") && !OppOpenedStrongTwo()) ||
          (IsEnemyConvOn("TwoWeakBidF") && !OppsFirstBidStrongTwo())))
        return false;
    if (IsEnemyConvOn("ACOLF") && OppOpenedStrongTwo() && ContractLevel() >= 3) return false;
    const i32 hs = HCPWithShortPts();
    const i32 cl = ContractLevel();
    const bool levelOk = cl == 1 || (cl > 1 && hs >= 15) || (cl < 3 && IsPassedHand() && HCP >= 9 && HCP <= 11) ||
                         (cl < 4 && hs >= 13 && OppRound() == 1);
    if (!levelOk || FC.OppFirst.Strain == 't') return false;
    return !HasBothMajorsForEntry() || (OlsMinor() && !(FC.OLS == 'd' && OppOpenedWeakTwo()));
}

bool OneSuitShown()
{
    const TCallRec& of = FC.OppFirst;
    const TCallRec& os = FC.OppSecond;
    return NoStrain(of.Strain) || of.Strain == 't' || os.Strain == 't' || NoStrain(os.Strain) ||
           os.Strain == of.Strain ||
           (OppOpenedWeakTwo() && of.Strain == 'c' && !IsConvOn("ACOLF") && OppAgreedSuit() == 'b');
}

// ---- Branch A: one suit shown ----

bool JumpCueWithSolidMinor()
{
    if (!(Prefs.Advanced && ContractLevel() == 1 && FC.OppFirst.Level == '1' && OlsMajor() && FC.L >= 7 &&
          IsMinorSuit(FC.LS) && HandRank(FC.LS, 5) >= kTen - 1 && FC.LTC <= 10 && StopsOppSuit(true) && OppRound() == 1 &&
          !HasVoid()))
        return false;
    Overcall('3', FC.OLS);
    ConsultManualIfOn();
    return true;
}

bool TwoSuiterFirstIsOtherThanOls()
{
    const WideChar t = TwoSuiterLongSuit();
    return (IsSuitStrain(FC.TopEq) && FC.TopEq != FC.OLS) || (IsSuitStrain(t) && t != FC.OLS);
}

void BranchAFirstRules()
{
    const bool oneLevelOpening = FC.OppFirst.Level == '1';
    if (oneLevelOpening && OlsMinor() && TotalPts >= 19 && SpadeLen >= 4 && HeartLen >= 4 &&
        (!IsNot5422() || !IsNot5332()) && OppLastSuitLen() <= 2) {
        Double();
        return;
    }
    if (oneLevelOpening && IsConvOn("MichaelsCueBF") && ContractLevel() == 1 && SecondFiveCardSuit() != FC.OLS &&
        OlsMinor() && HasMichaelsTwoSuiter() && MichaelsOpeningGate() && TotalPts >= 18 && FC.LTC <= 10 &&
        TwoSuiterFirstIsOtherThanOls() && !IsConvOn("Michaels2HigherF")) {
        CueBidOls();
        MarkMichaelsBid();
        return;
    }
    const bool michaels = IsConvOn("MichaelsCueBF");
    const bool majorCue = OlsMajor() && (!michaels || (ContractLevel() < 3 && SecondFiveCardSuit() != FC.OLS &&
                                                       (HasMichaelsTwoSuiter() || (FC.L >= 9 && OtherMajor() == FC.LSL))));
    const bool minorCue = OlsMinor() && HasMichaelsTwoSuiter() && MichaelsOpeningGate();
    const bool strength = (FC.L >= 7 && FC.LTC <= 6) ||
                          (michaels && TotalPts >= 19 && FC.LTC <= 10 && TwoSuiterFirstIsOtherThanOls());
    if (oneLevelOpening && (majorCue || minorCue) && strength && (FC.L <= 7 || FC.L + LongSuitQuality() <= 11)) {
        CueBidOls();
        if (michaels) {
            MarkMichaelsBid();
        } else {
            ConsultManualIfOn();
            SetSideCallFlag();
            SetSideFlag(true);
        }
        return;
    }
    if (!OppOpenedWeakTwo() && (HCP <= 15 || HCP >= 19) && OlsMajor() && HasFourOfOppsOtherMajor() &&
        ContractLevel() == 1 && !IsNot4333()) {
        Double();
        return;
    }
    if (TotalPts >= 16 && !OppOpenedWeakTwo() && OlsMinor() && FC.OppFirst.Strain != 's' && FC.TopEq == 's' &&
        HeartLen >= 5 && SpadeLen >= HeartLen)
        Overcall('1', 's');
}

// The overcall patterns that leave the call to the overcall-or-double choice.
bool FitsOvercallPattern()
{
    const WideChar ofs = FC.OppFirst.Strain;
    const i32 ls = FC.LS;
    const bool lsSuit = IsSuit(ls);
    if (lsSuit && FC.LSL != ofs && Auction.Contract.Strain == 't' && FC.L >= 6 && HandRank(ls, 4) >= kTen) return true;
    if ((FC.TopEq == 's' || ls == kSpades) && FC.LTC <= 12 && ofs == 'h' && OppOpenedWeakNotStrongTwo()) return true;
    if (FC.TopEq == 'h' && FC.LTC <= 12 && ofs == 's' && OppOpenedWeakNotStrongTwo()) return true;
    if (FC.L >= 5 && HCP >= 16 && FC.LSL != ofs && HandRank(ls, 1) >= kQueen && HandRank(ls, 3) >= kTen - 1) return true;
    if (FC.L >= 5 && HCP >= 16 && ofs < FC.LSL && HandRank(ls, 1) >= kQueen) return true;
    const bool first = OlsMinor() || (HCP <= 15 && !HasBothUnbidSuits()) || FC.TopEq != '0' ||
                       TwoSuiterLongSuit() != '0' || !HasFourOfOppsOtherMajor() || FC.L >= 7 ||
                       (FC.L >= 6 && IsMajorSuit(ls) && HandRank(ls, 4) == kJack);
    const bool second = OlsMajor() || HCP <= 11 || lsSuit ||
                        !((SpadeLen >= 3 && HeartLen >= 4) || (SpadeLen >= 4 && HeartLen >= 3));
    if ((OppOpenedWeakTwo() || (first && second)) &&
        !(OppOpenedWeakTwo() && HasFourOfOppsOtherMajor() && OppLastSuitLen() <= 2))
        return true;
    if (HCP >= 16 && HCP <= 18 && IsBalanced() && StopsOppSuit(true)) return true;
    return HCP >= 16 && FC.L >= 6 && IsMajorSuit(ls) && FC.LSL != ofs && HandRank(ls, 1) >= kKing && OppLastSuitLen() <= 1;
}

void OvercallTreeFirstSteps()
{
    const i32 ls = FC.LS;
    if (OlsMajor() && FC.L == 5 && HasFiveOfOppsOtherMajor() &&
        ((HCP >= 14 && HCP <= 16) || (HCP == 13 && HandRank(ls, 2) >= kQueen)) && OppLastSuitLen() == 2) {
        Overcall('1', FC.LSL);
        return;
    }
    if (!OppOpenedWeakTwo()) {
        const WideChar ofs = FC.OppFirst.Strain;
        const WideChar two = TwoSuiterLongSuit();
        const bool lsGood = IsSuit(ls) && ((HandRank(ls, 1) >= kQueen && HandRank(ls, 2) >= kTen) ||
                                           (IsMajorSuit(ls) && HandRank(ls, 1) >= kKing) ||
                                           (HandRank(ls, 1) == kQueen && HandRank(ls, 2) >= kJack));
        const bool shape = (FC.TopEq == 's' && ofs != 's' && HandRank(kSpades, 1) >= kQueen && HandRank(kSpades, 2) >= kTen) ||
                           (FC.TopEq == 'h' && ofs != 'h' && HandRank(kHearts, 1) >= kQueen && HandRank(kHearts, 2) >= kTen) ||
                           (IsSuitStrain(two) && two != FC.LSL && lsGood && (ClubLen >= 5 || DiamondLen >= 5));
        if (shape && OlsMinor() && HCP <= 18) {
            Overcall('1', IsSuit(ls) ? FC.LSL : FC.TopEq);
            return;
        }
    }
    if (OlsMajor() && FC.L == 5 && HasFiveOfOppsOtherMajor() && OppOpenedWeakTwo() && AdjPts >= 22 && OppLastSuitLen() <= 3 &&
        IsBalanced() && HandRank(ls, 4) == kJack) {
        Overcall('4', FC.LSL);
        return;
    }
    if (OppOpenedWeakTwo() && HCP >= 19 && HCP <= 20 && OppLastSuitLen() <= 3 && IsBalanced()) {
        Double();
        return;
    }
    if (IsConvOn("MichaelsCueBF") && CallIsBlank(FC.OppSecond) && ContractLevel() == 2 && Auction.Contract.Strain != 't' &&
        !TransferDoneF && !TransferPendingF && !IsPassedHand() && OppOpenedWeakTwo() && HasFourOfOppsOtherMajor() &&
        OppLastSuitLen() <= 2 && IsSuitStrain(TwoSuiterLongSuit()) && FC.LTC <= 10 && SecondFiveCardSuit() != FC.OLS &&
        HasMichaelsTwoSuiter()) {
        Auction.NewLevel = '1';
        FC.Strain = FC.OLS;
        FC.Decided = true;
        MarkMichaelsBid();
        return;
    }
    if (IsSuit(FC.OLSN) && HCP >= 16 && HCP <= 18 && !StopsOppSuit(true) && !IsNot4432() && OppLastSuitLen() <= 2) {
        Double();
        return;
    }
    if (FC.L == 5 && FC.LSL != FC.OppFirst.Strain && HandRank(ls, 2) >= kJack && FC.TopEq == '0' &&
        TwoSuiterLongSuit() == '0' && OppOpenedWeakTwo() && !OppsFirstBidStrongTwo() && HasFourOfOppsOtherMajor() &&
        OppLastSuitLen() <= 1 && (HCP <= 15 || HCP >= 19 || !IsBalanced() || !StopsOppSuit(true))) {
        Double();
        return;
    }
    if (HCP >= 22) Double();
}

bool TreeStep(bool (*step)())
{
    if (!FCActive()) return true;
    return step();
}

bool MichaelsDeciderSteps()
{
    const bool pattern = FitsOvercallPattern();
    if (HCP <= 21 && !pattern) {
        ChooseOvercallOrDouble(FC.Decided, FC.Strain);
        return FC.Decided;
    }
    if (pattern && !OppOpenedWeakTwo() && OlsMinor() && !IsNot4333() && TotalPts >= 14 &&
        ((SpadeLen == 4 && HeartLen == 3) || (HeartLen == 4 && SpadeLen == 3)) && HandRank(kSpades, 3) >= kTen &&
        HandRank(kHearts, 3) >= kTen)
        ChooseOvercallOrDouble(FC.Decided, FC.Strain);
    return FC.Decided;
}

bool MajorsDoubleStep()
{
    const i32 q = FC.L + LongSuitQuality();
    const bool one = ContractLevel() == 1;
    if (!(HasBothMajorsForEntry() && OlsMinor() && FC.L <= 5 && HCP <= 15 && !(SpadeLen == 4 && q >= 7 && one) &&
          !(((SpadeLen == 5 && HeartLen <= 3) || (HeartLen == 5 && SpadeLen <= 3)) && q >= 8 && one)))
        return false;
    if (HasDoubleton() && HasThinDoubleton(LetterToSuit(FirstDoubletonSuit()))) return false;
    Double();
    return true;
}

bool FlatDoubleSteps()
{
    const i32 hs = HCPWithShortPts();
    if (!IsNot4333() && ContractLevel() == 1 && hs >= 15 && !StopsOppSuit(false) && OppLastSuitLen() <= 3 &&
        (IsConvOn("ACOLF") || FC.OppFirst.Strain != 'c')) {
        Double();
        return true;
    }
    if (IsMajorStrain(FC.OppFirst.Strain) && FC.L <= 4 && IsBalanced() && HasThreeInOtherMajor() && hs >= 13 &&
        OppLastSuitLen() <= 2 && !(HCP >= 16 && HCP <= 18 && StopsOppSuit(true) && CountStoppedUnshownSuits() >= 3)) {
        Double();
        return true;
    }
    const WideChar ofs = FC.OppFirst.Strain;
    const bool otherMinor = (ofs == 'c' && FC.LS == kDiamonds) || (ofs == 'd' && FC.LS == kClubs);
    if (IsMinorStrain(ofs) && FC.OppFirst.Level == '1' && FC.L == 6 && otherMinor && HandRank(kSpades, 2) >= kJack &&
        HandRank(kHearts, 2) >= kJack && ((HeartLen >= 4 && SpadeLen >= 3) || (SpadeLen >= 4 && HeartLen >= 3)) &&
        hs >= 16 && OppLastSuitLen() <= 2 && HCP <= 15) {
        Double();
        return true;
    }
    if (!IsNot4333() && HCP >= 19 && OppLastSuitLen() <= 3) {
        Double();
        return true;
    }
    return false;
}

bool LongSuitOvercallStep()
{
    const i32 topEq = LetterToSuit(FC.TopEq);
    const WideChar two = TwoSuiterLongSuit();
    const bool shape = (IsSuit(topEq) && FC.TopEq != FC.OLS && HandSuitLen(topEq) >= 6) ||
                       (two == 's' && two != FC.OLS);
    if (!(ContractLevel() < 4 && !OppOpenedWeakTwo() && shape && SecondSuitChar() != FC.OLS)) return false;
    const WideChar strain = FC.TopEq == '0' ? FC.LSL : FC.TopEq;
    Auction.NewLevel = '1';
    if (strain == FC.LSL && FC.L + LongSuitQuality() >= 10) {
        Auction.NewLevel = '4';
        PreemptBidder = BidLetter;
        if (Prefs.APreEmpt) PreemptAlert = true;
    }
    FC.Strain = strain;
    FC.Decided = true;
    RecordSideOvercaller();
    return true;
}

bool ShortnessDoubleSteps()
{
    const i32 ls = FC.LS;
    const WideChar ofs = FC.OppFirst.Strain;
    const bool kqjOk = HCP >= 14 || !HasSingletonKQJ();
    bool dbl = false;
    if (FC.L == 5 && HCP >= 12 && IsSuit(FC.OLSN) && OppLastSuitLen() == 0) dbl = true;
    else if (FC.L == 5 && ofs == 'c' && SpadeLen == 4 && DiamondLen == 5 && OppLastSuitLen() == 1 && kqjOk) dbl = true;
    else if (FC.L == 5 && ofs == 'c' && (SpadeLen == 4 || HeartLen == 4) && OppLastSuitLen() == 1 && kqjOk &&
             CountStoppedSuits(true) >= 3 && (HCP >= 12 || HandRank(ls, 1) < kQueen || IsMinorSuit(ls)))
        dbl = true;
    else if (FC.L == 6 && IsSuit(FC.OLSN) && OppLastSuitLen() == 0 &&
             ((FC.OLS == 'h' && SpadeLen == 4) || (FC.OLS == 's' && HeartLen == 4)))
        dbl = true;
    else if (ofs < 's' && IsSuitStrain(ofs) && !IsNot4441() && OppFirstLen() <= 1 && HCP >= 12) dbl = true;
    else if (IsConvOn("Michaels2HigherF") && CallIsBlank(FC.OppSecond) && ContractLevel() == 1 &&
             Auction.Contract.Strain != 't' && !TransferDoneF && !TransferPendingF && ofs == 's' && FC.TopEq == 'h' &&
             ClubLen <= 6 && OppFirstLen() <= 1 && HCP >= 16 && HCP <= 18)
        dbl = true;
    else if (HCP >= 16 && HCP <= 18 && SpadeLen == 4 && HeartLen >= 4 && ContractLevel() == 1 &&
             IsMinorStrain(ofs) && !StopsOppSuit(true) && OppFirstLen() <= 1 && !(ClubLen >= 5 && DiamondLen >= 5) &&
             !OppOpenedWeakNotStrongTwo())
        dbl = true;
    else if (FC.L == 6 && IsSuit(FC.OLSN) && OppLastSuitLen() == 0 &&
             ((FC.OLS == 'h' && ls == kSpades) || (FC.OLS == 's' && ls == kHearts)) && HandRank(ls, 5) != kTen &&
             OtherFiveCardSuit() == 'b')
        dbl = true;
    else if (FC.L == 5 && ContractLevel() == 1 && HCP >= 16 && OppLastSuitLen() == 1 && FC.LSL < FC.OLS && HandRank(ls, 5) != kTen)
        dbl = true;
    else if (IsPassedHand() && HCP >= 9 && HCP <= 11 && ContractLevel() <= 2)
        dbl = true;
    else if (!IsPassedHand() && !OppOpenedWeakTwo() && IsFiveFour() && IsSuitStrain(ofs) && OppFirstLen() <= 1 &&
             HCP >= 12)
        dbl = true;
    if (dbl) Double();
    return dbl;
}

void BranchA()
{
    if (JumpCueWithSolidMinor()) return;
    BranchAFirstRules();
    if (!FCActive()) return;
    OvercallTreeFirstSteps();
    if (!FCActive()) return;
    if (TreeStep(MichaelsDeciderSteps)) return;
    if (TreeStep(MajorsDoubleStep)) return;
    if (TreeStep(FlatDoubleSteps)) return;
    if (TreeStep(LongSuitOvercallStep)) return;
    TreeStep(ShortnessDoubleSteps);
}

// ---- Branches B and C: two enemy suits ----

bool OrdinaryHandOverTwoSuits()
{
    const bool strengthOk = TotalPts <= 18 ||
                            (!HasFourOfOppsOtherMajor() && IsMajorStrain(FC.OppFirst.Strain)) ||
                            !HasFourInOtherMajorOfOppSecond();
    const i32 ofs = OppFirstSuit();
    const bool unbidOk = !HasBothUnbidSuits() || (IsPassedHand() && (TotalPts <= 8 || TotalPts >= 12)) ||
                         (FC.L >= 5 && FC.LS == ofs && HandRank(FC.LS, 3) >= kTen) || OppAgreedSuit() != 'b';
    return strengthOk && unbidOk;
}

void BranchB()
{
    const WideChar cs = Auction.Contract.Strain;
    const i32 agreed = LetterToSuit(OppAgreedSuit());
    if ((cs == 'h' || cs == 's' || cs == 't') && HCP >= 12 && IsFiveFourFourVoid() && IsSuit(agreed) &&
        HandSuitLen(agreed) == 0)
        Double();
}

void BranchC()
{
    const TCallRec& of = FC.OppFirst;
    const TCallRec& os = FC.OppSecond;
    bool six = false;
    for (i32 s = 1; s <= 4; ++s) six = six || HandSuitLen(s) >= 6;
    const bool twoLevelOpening = (of.Level == '2' && of.Strain == 'c' && IsEnemyConvOn("TwoWeakBidF")) ||
                                 (of.Level == '2' && IsEnemyConvOn("TwoStrongBidF"));
    if (!HasTwoOutsideControls() && six &&
        (LevelNum(of.Level) > 2 || (TotalPts >= 4 && TotalPts <= 15) ||
         (TotalPts >= 4 && !NoStrain(os.Strain) && twoLevelOpening))) {
        PreemptiveBid(false, FC.Strain, FC.Decided, FC.LongSuitF);
        if (!FCActive()) return;
    }
    if (TotalPts == 16 && ContractLevel() < 3 && !StopsOppSuit(true) && SpadeLen >= 5 &&
        HandRank(kSpades, 1) >= kQueen && HandRank(kSpades, 2) >= kTen) {
        Overcall('1', 's');
        return;
    }
    const i32 hs = HCPWithShortPts();
    if (hs >= 16 && ContractLevel() < 3 && IsSuitStrain(FC.TopEq)) {
        Overcall('1', of.Strain);
        ConsultManualIfOn();
        SetSideCallFlag();
        return;
    }
    if (hs <= 11 && ContractLevel() > 1 && FC.L <= 4 && IsPassedHand() && PartnerIsPassedHand() &&
        os.Strain != of.Strain && !StopsOppSuit(true) && !StopsOppSuit(false)) {
        PassFirstCall();
        return;
    }
    ChooseOvercallOrDouble(FC.Decided, FC.Strain);
    if (!FCActive()) return;
    if (IsSuitStrain(os.Strain) && os.Strain != of.Strain && FC.L <= 5 &&
        (HasFourOfOppsOtherMajor() || HasFourInOtherMajorOfOppSecond()) && HasBothUnbidSuits() && FC.TopEq == '0') {
        Double();
        return;
    }
    if (HCP >= 15 && IsMinorStrain(of.Strain) && IsMinorStrain(os.Strain) && of.Strain != os.Strain &&
        HasBothUnbidSuits())
        Double();
}

} // namespace

void OverEnemyOpeningStage()
{
    if (!FCActive() || FC.CallMadeF || !EntryHolds() || !TakeoutGateHolds()) return;
    if (OneSuitShown()) BranchA();
    else if (OrdinaryHandOverTwoSuits()) BranchB();
    else BranchC();
}

} // namespace kestrix
