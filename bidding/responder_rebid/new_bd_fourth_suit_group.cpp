// The fourth-suit group of the rebid after opener's new suit: with the one
// suit nobody has named and an opening hand, responder forces with it, bids
// notrump, shows a fine or long suit, or gives preference; when the search
// for the fourth suit itself marked a jump shift, the mark is taken back.
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/responder_rebid/new_bd_frame.h"
#include "core/prefs.h"
#include "core/conventions.h"

namespace kestrix::responder_rebid {

namespace {

// Bids `strain`: two above the contract after a one-level response with 10
// or more points (a jump, with its marks), else at the cheapest level.
void SuitWithJumpAfterOneLevelResponse(NewBdFrame& f, WideChar strain)
{
    f.Strain = strain;
    SetSideAgreedSuit(strain);
    if (f.Second.Level == '1' && AdjPts >= 10) {
        Auction.NewLevel = ContractLevelPlus(2);
        MarkSideJumpBid();
        ClearJumpShift();
        ClearSideCallFlag();
    } else {
        Auction.NewLevel = '1';
    }
}

// Notrump after a fourth suit that is a minor, the level by strength.
void NotrumpOverMinorFourthSuit(NewBdFrame& f)
{
    f.Strain = 't';
    const WideChar contract = ContractLevelChar();
    const bool twelveForcing = TotalPts == 12 && f.TwoOverOne && f.LastLen >= 3 && f.Last.Strain >= 'h' &&
                               ForcingNotrumpOn();
    const bool low = contract > '3' || (TotalPts <= 12 && !twelveForcing);
    if (low && contract == '3') {
        Auction.NewLevel = '1';
    } else if (low && f.Last.Strain < 'h' && AdjPts >= 15 && contract < '3' && f.LastLen >= 5) {
        // Never met while the group asks for three cards or fewer in Last's
        // suit; kept as the row stands.
        f.Strain = f.Last.Strain;
        Auction.NewLevel = '4';
        SetSideAgreedSuit(f.Last.Strain);
        MarkSideJumpBid();
    } else if (low) {
        Auction.NewLevel = '2';
        if (contract < '2' && ContractStrain() != 't') MarkJumpShift('t');
        else if (contract == '2') ClearSideCallFlag();
    } else {
        Auction.NewLevel = '3';
        if (contract < '3' && ContractStrain() != 't') MarkJumpShift('t');
    }
}

bool LongSecondSuit(const NewBdFrame& f)
{
    if (f.LongLen < 6 || f.Second.Strain != f.LongStrain || AdjPts > 18) return false;
    const WideChar level = ContractLevelChar();
    const WideChar contract = ContractStrain();
    const bool noSecondFive = SecondFiveCardSuit() == '0';
    return level == '1' || (level == '2' && (f.Second.Strain > contract || (f.TwoOverOne && noSecondFive))) ||
           (level == '3' && f.Second.Strain > contract && f.TwoOverOne && f.SideFlag == 0 && noSecondFive);
}

void RebidLongSecondSuit(NewBdFrame& f)
{
    const WideChar second = f.Second.Strain;
    const WideChar level = ContractLevelChar();
    f.Strain = second;
    Auction.NewLevel = '1';
    const bool jump = f.Second.Level == '1' && (level == '1' || (level == '2' && ContractStrain() < second));
    const bool shapely = HasVoid() || HasSingleton();
    if (jump) {
        Auction.NewLevel = '3';
        if (f.Agreed == 'b' && f.LongLen == 6 && IsMinorStrain(second) && HCP >= 13 && !shapely &&
            FirstUnshownSuitStopped()) {
            f.Strain = 't';
            MarkJumpShift('t');
            JumpShiftAlert = false;
        } else {
            MarkSideJumpBid();
            ClearJumpShift();
            ClearSideCallFlag();
        }
    } else if (f.LongLen == 6 && f.Agreed == 'b' && second < 'h' && IsBetween(HCP, 10, 12) && !shapely &&
               FirstUnshownSuitStopped() && IsConvOn("ACOLF")) {
        f.Strain = 't';
    }
}

// Opener's first suit four cards or fewer. A fourth suit below the
// contract's strain at the four level undoes the group's decision.
void FourthSuitWithShortFirstSuit(NewBdFrame& f)
{
    const bool bothHigh = f.Last.Strain >= 'h' && f.First.Strain >= 'h';
    const bool fineLast =
        f.LastLen >= 5 || (f.LastLen == 4 && f.Last.Strain >= 'h' && RankAt(CurSuit, 1) >= kJack);
    if (fineLast) {
        SuitWithJumpAfterOneLevelResponse(f, f.Last.Strain);
        return;
    }
    if (ContractLevelChar() == '4' && f.Strain < ContractStrain()) {
        f.Strain = 'b';
        ClearSideCallFlag();
        f.Done = false;
        return;
    }
    if (f.LongLen >= 6 && IsMinorStrain(f.Strain) && TotalPts >= 19 &&
        ((f.LastLen <= 3 && f.Last.Strain < 'h') || (f.LastLen <= 2 && f.Last.Strain >= 'h'))) {
        BidFourthSuitForcing(f.Strain);
        return;
    }
    if (LongSecondSuit(f)) {
        RebidLongSecondSuit(f);
        return;
    }
    const bool weak = TotalPts <= 12;
    if (weak && !FirstUnshownSuitStopped() && bothHigh && f.SideFlag != 0 && ContractLevelChar() == '2' &&
        f.TwoOverOne && f.LastLen <= 3 && f.FirstLen <= 2 && f.Last.Strain != f.First.Strain) {
        f.Strain = 't';
        Auction.NewLevel = '1';
        return;
    }
    if (weak && !FirstUnshownSuitStopped() && bothHigh && f.First.Strain == 's' && f.FirstLen >= 2 &&
        HeartLen <= 3) {
        f.Strain = 's';
        Auction.NewLevel = '1';
        SetSideAgreedSuit('s');
        return;
    }
    if (weak && !FirstUnshownSuitStopped() && bothHigh && f.First.Strain == 'h' && f.FirstLen >= 2 &&
        SpadeLen <= 3) {
        f.Strain = 'h';
        Auction.NewLevel = '1';
        SetSideAgreedSuit('h');
        return;
    }
    if (weak && !FirstUnshownSuitStopped() && bothHigh) {
        BidFourthSuitForcing(f.Strain);
        Auction.NewLevel = '1';
        return;
    }
    if (weak && FirstUnshownSuitStopped() && bothHigh && f.LongLen <= 5) {
        f.Strain = 't';
        Auction.NewLevel = '1';
        return;
    }
    const bool shortLastOrThreeFirst = f.LastLen <= 3 || f.FirstLen >= 3;
    if (!shortLastOrThreeFirst) {
        f.Strain = f.Last.Strain;
        SetSideAgreedSuit(f.Last.Strain);
        return;
    }
    if (HCP <= 12 && FirstUnshownSuitStopped() && f.Last.Level == '2' && !HasVoid()) {
        f.Strain = 't';
        Auction.NewLevel = '1';
        return;
    }
    const bool cdh = IsClubDiamondHeartSequence();
    if (f.Strain == 's' && (AdjPts >= 19 || SpadeLen >= 4 ||
                            (!cdh && (ContractLevelChar() != '2' || ContractStrain() > 'h')) || HasJumpShifted())) {
        if (AdjPts >= 19 && SpadeLen <= 3 && ContractLevelChar() == '2' && !cdh && ContractStrain() <= 'h' &&
            !HasJumpShifted())
            BidFourthSuitForcing(f.Strain);
        return;
    }
    BidFourthSuitForcing(f.Strain);
}

bool EntersFourthSuitGroup(const NewBdFrame& f, WideChar& fourth)
{
    if (!AdvancedLevel() || f.OppLastSuit != ' ' || IsPassedHand() || SideOpenedStrongTwo() || f.LastLen > 3) return false;
    fourth = FourthSuitStrain(f.JumpShifted);
    return fourth != 'b' && TotalPts >= 11 && HCP >= 10 && !HasJumpShifted() && !PartnerJumpShifted() &&
           !SideJumpBid();
}

void FourthSuitGroup(NewBdFrame& f, WideChar fourth)
{
    SetSideCallFlag();
    f.Strain = fourth;
    f.Done = true;
    if (!f.TwoOverOne && (TopOfEqualLongSuits() == f.Strain || TwoSuiterLongSuit() == f.Strain)) {
        Auction.NewLevel = JumpLevelIn(f.Strain);
        MarkJumpShift(f.Strain);
    } else if (IsMinorStrain(f.Strain) && f.LongLen <= 4 && AdjPts >= 19 && FirstUnshownSuitStopped() && IsBalanced()) {
        BidFourthSuitForcing(f.Strain);
    } else if (IsMinorStrain(f.Strain) && f.LastLen <= 3 && IsMajorStrain(f.Second.Strain) &&
               f.LongStrain == f.Second.Strain && HCP >= 11 && !HasVoid() && FirstUnshownSuitStopped() &&
               HasFourCardMajor()) {
        BidFourthSuitForcing(f.Strain);
    } else if (IsMinorStrain(f.Strain) && FirstUnshownSuitStopped() && f.LongLen <= 5 && TotalPts >= 11 && AdjPts <= 18) {
        NotrumpOverMinorFourthSuit(f);
    } else if (f.FirstLen <= 4) {
        FourthSuitWithShortFirstSuit(f);
    } else {
        SuitWithJumpAfterOneLevelResponse(f, f.First.Strain);
    }
}

} // namespace

void NewBdFourthSuitGroup(NewBdFrame& f)
{
    WideChar fourth = 'b';
    if (EntersFourthSuitGroup(f, fourth)) {
        FourthSuitGroup(f, fourth);
        return;
    }
    // The search for the fourth suit may itself have marked a jump shift
    // (clubs, diamonds, hearts and no four spades): it is taken back.
    if (FourthSuitStrain(f.JumpShifted) != 'b' && !f.JumpShifted && HasJumpShifted()) {
        ClearJumpShift();
        SetSideFlag(false);
    }
}

} // namespace kestrix::responder_rebid
