#include <array>

#include "bidding/responder_rebid/general_rebid_frame.h"
#include "bidding/common/hand_tests.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "bidding/common/reads.h"

namespace kestrix::responder_rebid {

namespace {

bool NoFourthSuit(const GeneralRebidFrame& f) { return !FourthSuitExists(f); }
bool ResetAgreedStrain(GeneralRebidFrame&)
{
    SetSideAgreedSuit('b');
    return true;
}

// ---- A strain that is not the side's own, or is the opponents' suit ----

bool UnbidSuitOverPartnersMinor(GeneralRebidFrame& f)
{
    const WideChar unbid = UnbidBiddableSuit();
    if (ContractLevelChar() > '3' || f.Strain != f.Second.Strain || !IsMinorStrain(f.Last.Strain) || HCP < 10 ||
        f.LastLen > 3 || f.OppLast == ' ' || OppAgreedSuit() != 'b' || unbid == 'b' || unbid <= f.Last.Strain ||
        !SideHasNoOvercaller())
        return false;
    f.Strain = unbid;
    return true;
}

bool PassedHandTwoNotrumpOverTheirSuit(GeneralRebidFrame& f)
{
    if (ContractLevelChar() != '1' || f.OppLast == ' ' || f.First.Strain == f.Last.Strain || f.Strain != 't' ||
        !IsBetween(HCP, 10, 12) || f.LongLen < 5 || !IsMinorStrain(f.LongStrain) || f.OppLast == f.LongStrain ||
        HasVoid() || !HasFirmStopper(true) || !IsPassedHand() || !OppHasNoSecondBid())
        return false;
    Auction.NewLevel = '2';
    MarkJumpShift('t');
    return true;
}

bool OwnMajorInPlaceOfTheirSuit(GeneralRebidFrame& f)
{
    if (IsGameReached() || f.OppLast == ' ' || f.FirstLen > 2 || f.First.Strain == f.Last.Strain ||
        f.OppLast != f.Last.Strain || f.OppLast != f.Strain || !OppsOvercalled() || f.LongLen < 5 ||
        !f.LongSuitMajor() || f.OppLast == f.LongStrain || !OppHasNoSecondBid())
        return false;
    f.Strain = f.LongStrain;
    return true;
}

bool JumpShiftInFourthSuitMinor(GeneralRebidFrame& f)
{
    if (SideAgreedSuit() != 'b' || ContractLevelChar() != '1' || f.OppLast != ' ' || f.FirstLen > 1 ||
        !IsMinorStrain(f.Strain) || f.LastLen > 2 || !IsMajorStrain(f.Second.Strain) ||
        f.LongStrain == f.Second.Strain || f.First.Strain == f.Last.Strain || f.Strain == f.First.Strain ||
        HCP > 10 || AdjPts < 16 || f.LongLen < 7 || FourthSuitStrain(f.JumpShifted) != f.Strain)
        return false;
    Auction.NewLevel = '3';
    MarkJumpShift(f.Strain);
    return true;
}

bool AfterTheirTakeoutDoubleAndNotrump(GeneralRebidFrame& f)
{
    if (ContractLevelChar() < '2' || f.FirstLen > f.LastLen || f.Strain < 'h' || AdjPts > 13 ||
        f.Strain == f.Last.Strain || f.Strain == f.First.Strain || f.First.Strain == f.Last.Strain ||
        !IsMinorStrain(f.First.Strain) || f.SideFlag || !OppMadeTakeoutDbl() || OppSecondBidNow().Strain != 't')
        return false;
    if (IsMinorStrain(f.Last.Strain)) return ChoosePassAndReturn(f);
    f.Strain = f.First.Strain;
    SetSideAgreedSuit(f.First.Strain);
    return true;
}

constexpr std::array<GeneralRebidRule, 5> kOtherStrainRows = {
    UnbidSuitOverPartnersMinor,  PassedHandTwoNotrumpOverTheirSuit, OwnMajorInPlaceOfTheirSuit,
    JumpShiftInFourthSuitMinor, AfterTheirTakeoutDoubleAndNotrump,
};

// ---- The side's own strain, agreed ----

bool PassedHandGameOverTheirFit(GeneralRebidFrame& f)
{
    if (!IsBetween(AdjPts, 12, 14) || OppAgreedSuit() == 'b' || ContractLevelChar() > '3' ||
        !PartnerHoldsContract() || f.Last.Level > '3' || f.Strain != f.First.Strain || f.Strain <= f.Last.Strain ||
        !IsPassedHand())
        return false;
    Auction.NewLevel = '4';
    MarkJumpShift(f.Strain);
    return true;
}

bool JumpInHigherFirstSuit(GeneralRebidFrame& f)
{
    if (HCP < 11 || ContractLevelChar() > '2' || !PartnerHoldsContract() || f.Strain != f.First.Strain ||
        f.Strain <= f.Last.Strain || f.Second.Level != '1' || !(f.Strain >= f.OppLast || AdjPts >= 19))
        return false;
    return JumpToThree(f);
}

bool JumpInPartnersNewSuit(GeneralRebidFrame& f)
{
    if (HCP < 10 || ContractLevelChar() != '1' || !PartnerHoldsContract() || f.Strain == f.First.Strain ||
        f.Strain != f.Last.Strain)
        return false;
    return JumpToThree(f);
}

bool JumpWithLongFirstSuitAndVoid(GeneralRebidFrame& f)
{
    if (AdjPts < 15 || ContractLevelChar() != '2' || f.Strain <= ContractStrain() || !PartnerHoldsContract() ||
        f.Strain != f.First.Strain || f.Strain == f.Last.Strain || f.FirstLen < 5 || f.LastLen != 0)
        return false;
    return JumpToThree(f);
}

bool JumpInFirstSuitAfterOneNotrump(GeneralRebidFrame& f)
{
    if (HCP < 10 || ContractLevelChar() > '2' || !PartnerHoldsContract() || f.Strain != f.First.Strain ||
        f.Strain <= ContractStrain() || !IsOneNotrump(f.Second) || !(f.Strain >= f.OppLast || AdjPts >= 19))
        return false;
    return JumpToThree(f);
}

bool PassedHandsPassWeak(GeneralRebidFrame& f)
{
    if (HCP > 8 || ContractLevelChar() < '2' || f.Strain != f.Last.Strain || f.LastLen > 3 || SideJumpBid() ||
        !IsPassedHand() || !LhoIsPassedHand())
        return false;
    PassChosenF = true;
    SetSideAgreedSuit('b');
    f.Returned = true;
    return true;
}

bool JumpWithFourOfFirstSuit(GeneralRebidFrame& f)
{
    if (f.FirstLen < 4 || f.LastLen > 3 || HCP < 10 || ContractLevelChar() != '1' || f.Strain != f.First.Strain ||
        SideJumpBid())
        return false;
    JumpToThree(f);
    SetSideCallFlag();
    return true;
}

bool SmallSlamInFirstSuit(GeneralRebidFrame& f)
{
    const i32 aces = CountAces();
    if (f.OppLast != ' ' || f.LastLen > f.FirstLen || f.FirstLen < 2 || AdjPts < 17 || ContractLevelChar() != '4' ||
        f.Strain != f.First.Strain || aces < 2 || SideJumpBid() || f.LongLen < 7 ||
        !(f.LongCard(1) != kAce || aces >= 3))
        return false;
    Auction.NewLevel = '6';
    return true;
}

bool PassedHandPassWithSingletonInFourthSuit(GeneralRebidFrame& f)
{
    const WideChar fourth = FourthSuitStrain(f.JumpShifted);
    if (f.Last.Level != '1' || f.OppLast != ' ' || !PartnerHoldsContract() || ContractLevelChar() != '1' || HCP > 6 ||
        f.Second.Strain == 't' || !IsPassedHand() || fourth == 'b' || SuitOfLength(1) != fourth ||
        RankAt(LetterToSuit(fourth), 1) == kAce)
        return false;
    PassChosenF = true;
    SetSideAgreedSuit('b');
    LevelFixedF = false;
    f.Returned = true;
    return true;
}

bool PassedHandJumpInPartnersSuit(GeneralRebidFrame& f)
{
    if (f.OppLast != ' ' || AdjPts < 10 || ContractLevelChar() != '1' || !PartnerHoldsContract() ||
        f.Strain != f.Last.Strain || f.Second.Level != '1' || !IsPassedHand())
        return false;
    return JumpToThree(f);
}

bool PassWeakAfterPartnersTwoLevelBid(GeneralRebidFrame& f)
{
    if (f.Last.Level != '2' || f.OppLast != ' ' || !PartnerHoldsContract() || ContractLevelChar() != '2' ||
        ReverseMade || HCP > 8 || f.Second.Strain == 't' || !FourthSuitExists(f) || f.FirstLen > 1 || f.LastLen > 2)
        return false;
    return PassAndReset(f);
}

bool NotrumpOverJumpShiftWithWeakMinor(GeneralRebidFrame& f)
{
    if (TotalPts > 8 || !PartnerJumpShifted() || f.FirstLen > 3 || ContractLevelChar() != '3' ||
        !IsMinorStrain(f.Strain) || f.Strain != f.First.Strain || f.Strain >= ContractStrain() || !f.SideFlag)
        return false;
    f.Strain = 't';
    return true;
}

bool PassTheirGameWeak(GeneralRebidFrame& f)
{
    if (f.Last.Level < '3' || f.OppLast == ' ' || PartnerHoldsContract() || ContractLevelChar() < '4' || ReverseMade ||
        HCP > 7 || f.Second.Strain == 't' || !NoFourthSuit(f) || f.FirstLen > 3 || f.LastLen > 4)
        return false;
    return PassAndReset(f);
}

bool PassPartnersThreeLevelAfterOvercall(GeneralRebidFrame& f)
{
    if (f.Last.Level != '3' || !PartnerOvercalled() || !PartnerHoldsContract() || ContractLevelChar() < '3' ||
        ReverseMade || AdjPts > 11 || f.Second.Strain != 't' || f.FirstLen > 2 || f.LastLen > 4)
        return false;
    return PassAndReset(f);
}

bool PassPartnersTwoLevelInCompetition(GeneralRebidFrame& f)
{
    if (f.Last.Level < '2' || !OppsOvercalled() || !PartnerHoldsContract() || ContractLevelChar() != '2' ||
        ReverseMade || HCP > 6 || f.Second.Strain == 't' || !NoFourthSuit(f) || f.FirstLen > 1 || f.LastLen > 2)
        return false;
    return PassAndReset(f);
}

bool PassPartnersSecondSuitOverMinor(GeneralRebidFrame& f)
{
    if (f.Last.Level != '2' || !PartnerHoldsContract() || ContractLevelChar() != '2' || ReverseMade || HCP > 8 ||
        f.Second.Strain == 't' || f.LastLen > 3 || f.LastCard(1) < kJack || AdjPts > 11 ||
        f.Strain != f.Last.Strain || f.Strain == f.First.Strain || f.First.Strain == f.Last.Strain ||
        f.FirstLen > 3 || f.FirstCard(1) > kJack || !IsMinorStrain(f.First.Strain) || f.SideFlag)
        return false;
    return PassAndReset(f);
}

bool PassPartnersMajorAfterOwnNotrump(GeneralRebidFrame& f)
{
    if (f.Last.Level != '2' || !PartnerHoldsContract() || ContractLevelChar() != '2' || ReverseMade || HCP > 8 ||
        f.Second.Strain != 't' || f.LastLen > 3 || f.LastCard(1) < kQueen || AdjPts > 11 ||
        f.Strain == f.Last.Strain || f.Strain != f.First.Strain || !IsMinorStrain(f.Strain) ||
        f.First.Strain == f.Last.Strain || f.Last.Strain < 'h' || f.FirstLen > f.LastLen + 1 ||
        f.FirstCard(1) > kJack || f.SideFlag)
        return false;
    return PassAndReset(f);
}

bool JumpInFirstSuitUncontested(GeneralRebidFrame& f)
{
    if (HCP < 10 || ContractLevelChar() != '2' || !PartnerHoldsContract() || f.Strain != f.First.Strain ||
        f.Strain <= ContractStrain() || f.Second.Strain >= 't' || f.Second.Level != '1' || !CallIsBlank(f.OppFirst))
        return false;
    return JumpToThree(f);
}

bool PassTheirContractAfterOneNotrump(GeneralRebidFrame& f)
{
    if (f.Last.Level < '3' || !OppsOvercalled() || PartnerHoldsContract() || ContractLevelChar() < '3' ||
        ReverseMade || HCP > 9 || !IsOneNotrump(f.Second) || !NoFourthSuit(f) || f.FirstLen > 2 || f.LastLen > 3 ||
        OppAgreedSuit() == 'b')
        return false;
    return PassAndReset(f);
}

bool OneNotrumpAnswerStands(GeneralRebidFrame& f)
{
    if (!IsOneNotrump(f.Second) || ContractStrain() == f.Strain || !PartnerHoldsContract() || HCP > 8 ||
        f.LastLen > 3)
        return false;
    return ResetAgreedStrain(f);
}

bool FirstSuitStandsUndecided(GeneralRebidFrame& f)
{
    if (f.Done || f.Strain != f.First.Strain) return false;
    return ResetAgreedStrain(f);
}

constexpr std::array<GeneralRebidRule, 21> kAgreedStrainRows = {
    PassedHandGameOverTheirFit,
    JumpInHigherFirstSuit,
    JumpInPartnersNewSuit,
    JumpWithLongFirstSuitAndVoid,
    JumpInFirstSuitAfterOneNotrump,
    PassedHandsPassWeak,
    JumpWithFourOfFirstSuit,
    SmallSlamInFirstSuit,
    PassedHandPassWithSingletonInFourthSuit,
    PassedHandJumpInPartnersSuit,
    PassWeakAfterPartnersTwoLevelBid,
    NotrumpOverJumpShiftWithWeakMinor,
    PassTheirGameWeak,
    PassPartnersThreeLevelAfterOvercall,
    PassPartnersTwoLevelInCompetition,
    PassPartnersSecondSuitOverMinor,
    PassPartnersMajorAfterOwnNotrump,
    JumpInFirstSuitUncontested,
    PassTheirContractAfterOneNotrump,
    OneNotrumpAnswerStands,
    FirstSuitStandsUndecided,
};

} // namespace

std::span<const GeneralRebidRule> OtherStrainRows() { return kOtherStrainRows; }
std::span<const GeneralRebidRule> AgreedStrainRows() { return kAgreedStrainRows; }

} // namespace kestrix::responder_rebid
