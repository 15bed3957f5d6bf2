// The negative doubler's rebid with 6 to 9 total points: notrump and raises
// after a jump, the penalty and takeout doubles when partner passed, the
// preferences and the closing pass.
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/fourth_call/neg_doubler_rebid.h"
#include "core/auction_tests.h"

namespace kestrix::fourth_call {

namespace {

using F = NegDoublerFrame;
using Rule = bool (*)(F&);

// The opponents' second bid at two above partner's strain, or at three below it.
bool OppSecondAroundLast(const F& f)
{
    return (f.OppSecond.Level == '2' && f.OppSecond.Strain > f.Last.Strain) ||
           (f.OppSecond.Level == '3' && f.OppSecond.Strain < f.Last.Strain);
}
bool Done(void (F::*step)(), F& f)
{
    (f.*step)();
    return true;
}
bool Pass()
{
    F::MakeChosenPass();
    return true;
}

bool NotrumpAfterJumpWithStoppers(F& f)
{
    if (f.First.Strain >= 'h' || ContractLevelChar() != '3' || HCP < 8 || !IsBalanced() || f.LongLen >= 5 || !SideJumpBid() ||
        !StopsOppSuit(true) || CountStoppedUnshownSuits() < 2)
        return false;
    f.BidAt('1', 't', true);
    return true;
}

bool NotrumpOverJumpRebid(F& f)
{
    if (f.First.Strain >= 'h' || ContractLevelChar() != '3' || f.LastLen >= 4 || TotalPts < 9 || !SideJumpBid() ||
        HasCall(f.OppSecond) || !PartnerHoldsContract() || f.Last.Strain != f.First.Strain || !StopsOppSuit(true) ||
        !IsBalanced())
        return false;
    f.BidAt('1', 't');
    return true;
}

bool PassedHandsStopShort(F& f)
{
    if (f.LastLen >= 3 || f.First.Strain != f.Last.Strain || f.OppSecond.By != ' ' || !PartnerHoldsContract() ||
        ContractLevelChar() != '3' || AdjPts >= 12 || !IsPassedHand() || !LhoIsPassedHand())
        return false;
    return Pass();
}

bool RaiseRebidSuitWithNine(F& f)
{
    if (f.LastLen < 2 || HCP != 9 || AdjPts < 10 || f.First.Strain != f.Last.Strain ||
        !(f.OppSecond.By == ' ' || f.First.Strain > f.OppSecond.Strain) || (PartnerHoldsContract() && IsGameReached()))
        return false;
    LevelFixedF = true;
    return Done(&F::RaiseFirstBidSuit, f);
}

bool RaiseThreeLevelMajor(F& f)
{
    if (AdjPts < 9 || TotalPts < 9 || f.Last.Strain == 't' || f.Last.Strain < 'h' || f.First.Strain > 'd' ||
        !OppSecondAroundLast(f) || f.Last.Level != '3')
        return false;
    f.BidAt('1', f.Last.Strain, true, true);
    return true;
}

bool PreferOpenedMinor(F& f)
{
    const WideChar level = ContractLevelChar();
    const bool shortFit = f.LastLen < 3 && AdjPts < 12;
    if (F::FirstLen() < f.LastLen || f.First.Strain > 'd' || f.Last.Strain >= 'h' || !OppSecondAroundLast(f) ||
        f.Last.Level != '3' || (level == '5' && ContractStrain() > f.First.Strain) ||
        (level == '3' && f.First.Strain == f.Last.Strain && shortFit) ||
        (level == '4' && f.First.Strain != f.Last.Strain && shortFit) ||
        (ContractByLetter() == 'D' && OppPenaltyDoubled()))
        return false;
    return Done(&F::RaiseFirstBidSuit, f);
}

bool RaiseMinorOverOneNotrump(F& f)
{
    if (ContractLevelChar() > '2' || F::FirstLen() < 5 || f.First.Strain > 'd' || !IsOneNotrump(f.Last) || f.OppSecond.Level != '2')
        return false;
    return Done(&F::RaiseFirstBidSuit, f);
}

// Partner passed the double and the opponents bid again.
bool AfterPartnersPass(F& f)
{
    const WideChar s = f.OppSecond.Strain;
    const bool suitOrOneNotrump = s == 'c' || s == 'd' || s == 'h' || s == 'p' || s == 's' ||
                                  (s == 't' && f.OppSecond.Level == '1');
    if (!CallIsBlank(f.Third) || !suitOrOneNotrump) return false;
    if (ContractLevelChar() < '2') {
        F::PenaltyDouble();
        return true;
    }
    if (f.LastLen >= 4 || (f.LastLen == 3 && RankAt(f.FirstSuit, 1) >= kJack)) return Done(&F::RaiseFirstBidSuit, f);
    if (LongestSuitLen() >= 5) {
        const WideChar longest = SuitToLetter(f.Longest);
        if (longest == f.OppSecond.Strain || longest == f.OppLast) return Pass();
        f.BidAt('1', longest);
        return true;
    }
    F::TakeoutDouble();
    return true;
}

bool NoRebidOfPartner(F& f)
{
    if (!StrainIsBlank(f.Third)) return false;
    return Pass();
}

bool PenaltyDoubleWithTrumps(F& f)
{
    if (IsSuitStrain(f.OppLast)) CurSuit = LetterToSuit(f.OppLast);
    const WideChar level = ContractLevelChar();
    if (!((level == '3' && HCP >= 8) || (level > '3' && HCP >= 11)) || !HasGoodHoldingInBidSuit() ||
        !HasLengthInContractStrain() || RhoHasPassed())
        return false;
    F::PenaltyDouble();
    return true;
}

bool FiveSpadesAfterHeartRebid(F& f)
{
    if (f.OppFirst.Strain > 'd' || f.Last.Level != '4' || f.Third.Strain != 'h' || SpadeLen != 5 || HeartLen != 3)
        return false;
    f.BidAt('1', 's');
    return true;
}

bool RaiseJumpRebidMajor(F& f)
{
    const bool jumped = SideJumpBid() || (f.OppFirst.Level == '3' && f.OppFirst.Strain < f.Last.Strain);
    if (f.Last.Level != '3' || IsGameReached() || !jumped || AdjPts < 9 || f.Last.Strain != f.First.Strain ||
        !IsMajorStrain(f.Last.Strain))
        return false;
    f.BidAt('1', f.Last.Strain, true, true);
    return true;
}

bool NotrumpOverJumpShiftToTwoNotrump(F& f)
{
    if (!PartnerJumpShifted() || ContractLevelChar() > '3' || !CallIs(f.Last, '2', 't') || HCP < 8 || HasVoid() ||
        !(f.LongLen <= 4 || (f.LongLen == 5 && f.Longest >= 3)))
        return false;
    f.BidAt('1', 't', true);
    return true;
}

bool RaiseJumpShiftMajor(F& f)
{
    if (f.Last.Level != '3' || !PartnerJumpShifted() || !IsMajorStrain(f.Last.Strain) || AdjPts < 9 ||
        f.Last.Strain == f.First.Strain || ContractStrain() >= f.Last.Strain || f.LastLen < 4 || PartnerHoldsContract())
        return false;
    f.BidAt('1', f.Last.Strain, true, true);
    return true;
}

bool SixCardMajorOverTwoLevel(F& f)
{
    if (f.Last.Level != '2' || f.LastLen < 6 || ContractLevelChar() > '3' || !IsMajorStrain(f.Last.Strain) || AdjPts < 7 ||
        f.Last.Strain == f.First.Strain || ContractStrain() >= f.Last.Strain || PartnerHoldsContract())
        return false;
    f.BidAt('1', f.Last.Strain, true, true);
    return true;
}

bool PassEqualFitAtGameLevelFour(F& f)
{
    if (!PartnerHoldsContract() || ContractLevelChar() != '4' || f.Last.Strain == f.First.Strain || f.First.Strain >= 'h' ||
        !IsMajorStrain(f.Last.Strain) || f.OppSecond.By == ' ' || F::FirstLen() != f.LastLen || f.LastLen < 4)
        return false;
    return Pass();
}

bool PreferOpeningSuit(F& f)
{
    if (!PartnerHoldsContract() || f.Last.Strain == f.First.Strain || f.Last.Strain == 't' || f.OppSecond.By == ' ' ||
        !(f.First.Strain != 'c' || IsConvOn("ACOLF")) ||
        (f.First.Strain <= 'd' && f.Last.Strain >= 'h' && f.LastLen >= 4) || F::FirstLen() < f.LastLen)
        return false;
    f.BidAt('1', f.First.Strain, true, true);
    return true;
}

bool RaiseSixCardRebid(F& f)
{
    if (f.Last.Level > '3' || IsGameReached() || f.LastLen < 6 || AdjPts < 12 || f.Last.Strain == f.First.Strain ||
        f.Last.Strain == 't')
        return false;
    f.BidAt('1', f.Last.Strain, true, true);
    return true;
}

bool NotrumpOverJumpShiftNotrump(F& f)
{
    if (f.Last.Strain != 't' || ContractLevelChar() > '3' || !IsBetween(HCP, 9, 15) || HasVoid() ||
        !(LongestSuitLen() < 7 || f.Longest >= 3) || !PartnerJumpShifted())
        return false;
    f.BidAt('1', 't');
    return true;
}

bool RaiseSecondMajorWithFit(F& f)
{
    if (!PartnerHoldsContract() || f.Last.Strain == f.First.Strain || !IsMajorStrain(f.Last.Strain) || f.OppSecond.By == ' ' ||
        f.First.Strain > 'd' || f.LastLen < 4 || F::FirstLen() < f.LastLen || ContractStrain() > f.Last.Strain ||
        AdjPts < 10)
        return false;
    f.BidAt('1', f.Last.Strain, true, true);
    return true;
}

bool RaiseJumpRebidMajorOverMinor(F& f)
{
    if (f.Last.Level != '3' || f.OppFirst.Strain >= 'h' || IsGameReached() || !SideJumpBid() ||
        !IsMajorStrain(f.Last.Strain) || f.Last.Strain != f.First.Strain || f.LastLen < 2 || !PartnerHoldsContract())
        return false;
    f.BidAt('1', f.Last.Strain, true, true);
    return true;
}

bool NotrumpAfterJump(F& f)
{
    if (!SideJumpBid() || HCP < 8 || ContractLevelChar() != '3' || f.First.Strain >= 'h' || !IsBalanced() || !StopsOppSuit(true))
        return false;
    f.BidAt('1', 't', true);
    return true;
}

bool RaiseMajorAtOneLevel(F& f)
{
    if (ContractLevelChar() != '1' || f.First.Strain >= 'h' || f.Last.Strain < 'h' || f.LastLen < 4 || HCP < 10) return false;
    f.BidAt('1', f.Last.Strain);
    return true;
}

bool RaiseThreeLevelMajorInCompetition(F& f)
{
    if (f.Last.Level != '3' || f.OppFirst.Strain >= 'h' || f.OppSecond.Level < '2' || IsGameReached() ||
        !IsMajorStrain(f.Last.Strain) || f.LastLen < 5 || !PartnerHoldsContract() || AdjPts < 9)
        return false;
    f.BidAt('1', f.Last.Strain, true, true);
    return true;
}

bool GameInMajorOverJumpShift(F& f)
{
    if (!PartnerJumpShifted() || f.OppFirst.Strain < 'h' || ContractLevelChar() > '3' || f.Last.Level > '3' ||
        !IsMajorStrain(f.Last.Strain) || HCP < 8 || f.LastLen < 4)
        return false;
    const bool jump = f.Last.Level < '3';
    Auction.NewLevel = '4';
    LevelFixedF = true;
    if (jump) MarkSideJumpBid();
    f.BidKept(f.Last.Strain, false, true);
    return true;
}

bool RaiseMajorOverTheirMajor(F& f)
{
    const WideChar by = ContractByLetter();
    if (f.OppFirst.Strain < 'h' || ContractLevelChar() > '3' || f.Last.Level != '2' || !IsMajorStrain(f.Last.Strain) || AdjPts < 10 ||
        f.LastLen < 4 || f.OppFirst.Strain == f.OppSecond.Strain || PartnerHoldsContract() || by == 'D' ||
        by == BidLetter || f.OppFirst.By != f.OppSecond.By)
        return false;
    f.BidKept(f.Last.Strain, true, true);
    return true;
}

bool PreferMinorOverShortSecondSuit(F& f)
{
    if (f.Last.Strain == f.First.Strain || IsGameReached() || AdjPts < 9 || !PartnerHoldsContract() ||
        f.Last.Strain == 't' || f.Last.Level < '2' || f.First.Strain > 'd' || f.Last.Strain == f.OppLast ||
        f.LastLen >= 4 || F::FirstLen() < f.LastLen)
        return false;
    f.BidAt('1', f.First.Strain, true, true);
    return true;
}

bool PassedHandVoidInTheirSuit(F& f)
{
    const WideChar level = ContractLevelChar();
    const WideChar voidSuit = SuitOfLength(0);
    // With no void the first void suit is no suit at all: it matches no
    // agreement of theirs, even when they have none.
    if (f.LastLen < 5 || AdjPts < 14 || !IsPassedHand() ||
        !(level < '3' || (level == '3' && ContractStrain() < f.Last.Strain)) || !IsSuitStrain(voidSuit) ||
        voidSuit != OppAgreedSuit())
        return false;
    f.BidKept(f.Last.Strain, false, true);
    return true;
}

bool NotrumpOverJumpShiftLow(F& f)
{
    if (f.Last.Strain != 't' || ContractLevelChar() >= '3' || ContractByLetter() == 'D' || HCP < 7 || !PartnerJumpShifted() ||
        HasVoid())
        return false;
    f.BidKept('t');
    return true;
}

bool RaiseSecondSuitWithShortOpening(F& f)
{
    if (f.Last.Strain == f.First.Strain || ContractLevelChar() > '2' || f.OppSecond.By != ' ' || AdjPts < 10 ||
        !PartnerHoldsContract() || f.Last.Strain == 't' || f.First.Strain > 'd' || f.Last.Strain == f.OppLast ||
        f.LastLen < 4 || F::FirstLen() > 3)
        return false;
    f.BidAt('1', f.Last.Strain, true, true);
    return true;
}

bool OtherSuitOverTheirStrain(F& f)
{
    if (ContractLevelChar() > '3' || !PartnerHoldsContract() || f.Last.Strain == 't' ||
        !(f.Last.Strain == f.OppLast || f.Last.Strain == f.OppFirst.Strain || f.Last.Strain == f.OppSecond.Strain) ||
        F::FirstLen() > 3 || TopOfEqualLongSuits() == '0')
        return false;
    const WideChar other = OtherFourCardSuitOrNT();
    if (other == f.OppLast || other == f.Last.Strain || other == f.OppFirst.Strain) return false;
    f.BidKept(other, false, true);
    return true;
}

bool PreferOpeningOverLowerSuit(F& f)
{
    if (f.Last.Strain == f.First.Strain || IsGameReached() || AdjPts < 7 || !PartnerHoldsContract() ||
        f.Last.Strain == 't' || f.Last.Level != '2' || f.Last.Strain >= f.First.Strain || f.Last.Strain == f.OppLast ||
        f.LastLen >= 4 || F::FirstLen() < f.LastLen)
        return false;
    f.BidAt('1', f.First.Strain, true, true);
    return true;
}

constexpr Rule kRules[] = {
    NotrumpAfterJumpWithStoppers, NotrumpOverJumpRebid, PassedHandsStopShort, RaiseRebidSuitWithNine,
    RaiseThreeLevelMajor, PreferOpenedMinor, RaiseMinorOverOneNotrump, AfterPartnersPass,
    NoRebidOfPartner, PenaltyDoubleWithTrumps, FiveSpadesAfterHeartRebid, RaiseJumpRebidMajor,
    NotrumpOverJumpShiftToTwoNotrump, RaiseJumpShiftMajor, SixCardMajorOverTwoLevel, PassEqualFitAtGameLevelFour,
    PreferOpeningSuit, RaiseSixCardRebid, NotrumpOverJumpShiftNotrump, RaiseSecondMajorWithFit,
    RaiseJumpRebidMajorOverMinor, NotrumpAfterJump, RaiseMajorAtOneLevel, RaiseThreeLevelMajorInCompetition,
    GameInMajorOverJumpShift, RaiseMajorOverTheirMajor, PreferMinorOverShortSecondSuit, PassedHandVoidInTheirSuit,
    NotrumpOverJumpShiftLow, RaiseSecondSuitWithShortOpening, OtherSuitOverTheirStrain, PreferOpeningOverLowerSuit,
};

} // namespace

void NegDoublerWeakRules(NegDoublerFrame& f)
{
    for (Rule rule : kRules)
        if (rule(f)) return;
    F::MakeChosenPass();
}

} // namespace kestrix::fourth_call
