#include <array>

#include "bidding/responder_rebid/general_rebid_frame.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rebid_tools.h"
#include "core/auction_tests.h"

namespace kestrix::responder_rebid {

bool FourthSuitExists(const GeneralRebidFrame& f) { return FourthSuitStrain(f.JumpShifted) != 'b'; }

bool ChoosePassAndReturn(GeneralRebidFrame& f)
{
    PassChosenF = true;
    f.Returned = true;
    return true;
}

bool PassAndReset(GeneralRebidFrame& f)
{
    PassChosenF = true;
    SetSideAgreedSuit('b');
    LevelFixedF = false;
    f.Done = true;
    f.Returned = true;
    return true;
}

bool PassAndFreeTheLevel(GeneralRebidFrame& f)
{
    DecidePass(f.Done);
    LevelFixedF = false;
    return true;
}

bool JumpToThree(GeneralRebidFrame&)
{
    Auction.NewLevel = '3';
    MarkSideJumpBid();
    return true;
}

namespace {

bool ChooseNotrump(GeneralRebidFrame& f)
{
    f.Strain = 't';
    return true;
}
bool ChooseLongSuit(GeneralRebidFrame& f)
{
    f.Strain = f.LongStrain;
    return true;
}
// The side's fourth suit through the shared call maker, tried only when
// the maker finds one, so that the call keeps a strain.
bool FourthSuitThroughCallMaker(GeneralRebidFrame& f)
{
    if (!FourthSuitExists(f) || FourthSuitStrain(false) == 'b') return false;
    BidFourthSuitForcing(f.Strain);
    return true;
}
bool ShortInBothOfPartnersSuits(const GeneralRebidFrame& f)
{
    return f.OppLast == ' ' && f.Strain == f.Last.Strain && f.First.Strain != f.Last.Strain && f.LastLen <= 2 &&
           f.FirstLen <= 1;
}
// The hand that agreed partner's major in the level tree.
bool WouldAgreePartnersMajor(const GeneralRebidFrame& f)
{
    return f.FirstLen <= 2 && f.OppLast == ' ' && f.LastLen == 3 && f.LastCard(1) >= kQueen &&
           PartnerHoldsContract() && IsMinorStrain(f.First.Strain) && AdjPts >= 10 && !HasVoid() &&
           UnbidBiddableSuit() == 'b';
}

bool PassShortInPartnersSuits(GeneralRebidFrame& f)
{
    if (HCP > 8 || !ShortInBothOfPartnersSuits(f) || f.LongLen > 6 || f.Strain == f.LongStrain) return false;
    return PassAndFreeTheLevel(f);
}

bool LongSuitShortInPartnersSuits(GeneralRebidFrame& f)
{
    if (AdjPts < 10 || !ShortInBothOfPartnersSuits(f) || f.LongLen < 6 || f.Strain == f.LongStrain ||
        f.LongCard(1) < kJack)
        return false;
    f.Strain = f.LongStrain;
    SetSideCallFlag();
    return true;
}

bool AgreeSpadesWithUnbidSuitOpen(GeneralRebidFrame& f)
{
    if (IsPassedHand() || ContractLevelChar() != '1' || !CallIsBlank(f.OppFirst) || f.FirstLen > 2 || f.Strain != 's' ||
        f.LastLen != 3 || !IsBetween(HCP, 10, 12) || f.LongLen > 5 || f.Strain != f.Last.Strain ||
        !FourthSuitExists(f) || FirstUnshownSuitStopped())
        return false;
    SetSideAgreedSuit('s');
    f.Done = true;
    return true;
}

bool FourthSuitWithUnbidSuitOpen(GeneralRebidFrame& f)
{
    const bool values = (IsBetween(HCP, 11, 12) && f.LongLen >= 4) ||
                        (HCP == 13 && f.LongLen == 4 && IsSuitStrain(f.Strain) && LengthOfStrain(f.Strain) <= 3);
    if (IsPassedHand() || ContractLevelChar() > '2' || !CallIsBlank(f.OppFirst) ||
        !(f.FirstLen <= 2 || (f.FirstLen == 3 && IsMinorStrain(f.First.Strain))) || f.LastLen > 3 || !values ||
        !(f.Strain == f.Last.Strain || f.Strain == f.First.Strain) || !FourthSuitExists(f) ||
        FirstUnshownSuitStopped())
        return false;
    return MarkFourthSuitForcing(f);
}

bool ThreeNotrumpAfterPartnersOvercall(GeneralRebidFrame& f)
{
    if (ContractLevelChar() > '3' || f.Strain != f.Last.Strain || !IsMinorStrain(f.Last.Strain) || HCP < 10 ||
        f.LastLen > 4 || f.OppLast == ' ' || OppAgreedSuit() != 'b' || !NoShortSuit() || !StopsOppSuit(false) ||
        !StopsOppSuit(true) || !PartnerOvercalled())
        return false;
    f.Strain = 't';
    Auction.NewLevel = '3';
    return true;
}

bool PassTheirHighContractAfterOvercall(GeneralRebidFrame& f)
{
    if (f.OppLast == f.Strain || PartnerHoldsContract() || ContractDoubled() || BidderHoldsContract() ||
        f.Strain != f.First.Strain || f.First.Strain == f.Last.Strain || f.First.Strain >= ContractStrain() ||
        ContractLevelChar() < '3' || f.FirstLen > 2 || AdjPts > 12 || !PartnerOvercalled())
        return false;
    return ChoosePassAndReturn(f);
}

bool TwoNotrumpOverOneLevelSuit(GeneralRebidFrame& f)
{
    if (ContractLevelChar() != '1' || f.OppLast != ' ' || f.First.Strain == f.Last.Strain ||
        f.Strain != f.Last.Strain || f.LastLen > 3 || !IsBetween(HCP, 10, 12) || !NoShortSuit() ||
        !FirstUnshownSuitStopped())
        return false;
    f.Strain = 't';
    Auction.NewLevel = '2';
    MarkJumpShift('t');
    return true;
}

bool OneNotrumpOverPartnersSpades(GeneralRebidFrame& f)
{
    if (ContractLevelChar() != '1' || f.Strain != f.Last.Strain || f.LastLen > 3 || f.Strain == f.First.Strain ||
        HCP > 10 || f.Last.Strain != 's' || f.LongLen > 5 || WouldAgreePartnersMajor(f))
        return false;
    f.Strain = 't';
    Auction.NewLevel = '1';
    return true;
}

bool PassTheirDoubledSacrifice(GeneralRebidFrame& f)
{
    const WideChar theirs = OppAgreedSuit();
    if (!Prefs.Advanced || f.OppLast == f.Strain || SideAgreedSuit() != f.Strain || ContractLevelChar() < '4' ||
        f.Strain != f.First.Strain || !f.LastIsDouble() || f.OppLast == ' ' || theirs == 'b' || theirs >= f.Strain ||
        AdjPts > 11 || !RhoIsPassedHand())
        return false;
    return ChoosePassAndReturn(f);
}

bool PassFourNotrumpWithoutAceAsk(GeneralRebidFrame& f)
{
    if (f.Strain != f.First.Strain || !CallIs(f.Second, '2', 't') || !CallIs(f.Last, '4', 't') ||
        BlackwoodAsker != 'b' || HCP > 13 || HasVoid())
        return false;
    return PassAndFreeTheLevel(f);
}

bool MajorInPlaceOfMinor(GeneralRebidFrame& f)
{
    if (ContractLevelChar() > '2' || HCP < 9 || !(f.OppLast == ' ' || OppMadeTakeoutDbl()) ||
        f.Strain == f.Last.Strain || f.Strain != f.First.Strain || f.LongLen < 5 || !f.LongSuitMajor() ||
        !IsMinorStrain(f.Strain) || LongSuitScore(f.LongLen) < 8)
        return false;
    return ChooseLongSuit(f);
}

bool FourthSuitWithFourCardMajor(GeneralRebidFrame& f)
{
    if (!Prefs.Advanced || SideAgreedSuit() != 'b' || ContractLevelChar() > '2' || f.OppLast != ' ' ||
        f.FirstLen < 4 || !IsMinorStrain(f.Strain) || f.LastLen > 2 || !IsMajorStrain(f.Second.Strain) ||
        f.LongStrain != f.Second.Strain || f.First.Strain == f.Last.Strain || f.Strain != f.First.Strain ||
        HCP < 11 || HasVoid() || !FirstUnshownSuitStopped() || AdjPts < 15 || !HasFourCardMajor())
        return false;
    return FourthSuitThroughCallMaker(f);
}

bool NotrumpForPartnersMinor(GeneralRebidFrame& f)
{
    if (ContractLevelChar() > '3' || f.Strain != f.Last.Strain || !IsMinorStrain(f.Last.Strain) || HCP < 10 ||
        f.LastLen > 3 || f.OppLast != ' ' || HasVoid())
        return false;
    return ChooseNotrump(f);
}

bool NotrumpOverTakeoutDoubleWithMajorsHeld(GeneralRebidFrame& f)
{
    if (ContractLevelChar() != '2' || f.Second.Level != '1' || f.FirstLen > 4 || !IsBetween(HCP, 10, 12) ||
        f.Strain != f.First.Strain || SideJumpBid() || HasVoid() || !IsMinorStrain(f.Last.Strain) ||
        f.Last.Strain == f.First.Strain || !IsMinorStrain(f.First.Strain) || !OppMadeTakeoutDbl() ||
        !HasStopper(kSpades) || !HasStopper(kHearts))
        return false;
    return ChooseNotrump(f);
}

bool NotrumpAfterPartnersJumpShift(GeneralRebidFrame& f)
{
    if (ContractLevelChar() > '3' || !IsOneNotrump(f.Second) || HCP > 11 || f.FirstLen > 2 || f.LastLen > 2 ||
        f.First.Strain < 'h' || f.First.Strain == f.Last.Strain || f.OppLast != ' ' || !PartnerHoldsContract() ||
        f.LongLen != 6 || !IsMinorStrain(f.LongStrain) || HasVoid() || !IsMinorStrain(SecondSuitChar()) ||
        SideJumpBid() || !PartnerJumpShifted() || f.Strain == 't' || LengthOfStrain(f.Strain) > 1)
        return false;
    return ChooseNotrump(f);
}

// The agreed major after partner repeated it: game with a fair top card.
bool GameInRepeatedMajor(GeneralRebidFrame& f)
{
    if (AdjPts < 9 || ContractLevelChar() != '3' || f.First.Strain != f.Second.Strain ||
        !IsMajorStrain(f.First.Strain) || f.FirstLen != 3 || f.OppLast != ' ' || f.Strain == f.Last.Strain ||
        RankAt(SideAgreedSuitNum(), 1) < kJack || f.Strain != f.First.Strain || IsConvOn("HelpSuitGF"))
        return false;
    Auction.NewLevel = '4';
    MarkSideJumpBid();
    return true;
}

bool PassedHandLongSuit(GeneralRebidFrame& f)
{
    if (ContractLevelChar() > '2' || f.OppLast != ' ' || f.Strain != f.Last.Strain || f.LastLen > 3 ||
        f.FirstLen > 2 || TotalPts < 10 || !IsMinorStrain(f.First.Strain) || f.LongLen < 6 ||
        f.LongCard(2) < kQueen || !IsPassedHand())
        return false;
    return ChooseLongSuit(f);
}

bool NotrumpOverTheirTwoLevelOvercall(GeneralRebidFrame& f)
{
    if (ContractLevelChar() != '3' || !PartnerHoldsContract() || !OppsOvercalled() || f.OppFirst.Level != '2' ||
        !LhoIsPassedHand() || !StopsOppSuit(true) || !IsMinorStrain(f.Strain) || f.LongLen > 4 ||
        SideAgreedSuit() != 'b' || PartnerJumpShifted() || HCP < 9 || f.LastLen > 3 || f.Last.Level != '3' ||
        !IsBalanced())
        return false;
    return ChooseNotrump(f);
}

bool OwnMajorAfterSideJump(GeneralRebidFrame& f)
{
    if (AdjPts < 12 || f.OppLast != ' ' || f.Strain != f.Last.Strain || f.Strain != f.First.Strain ||
        !IsMinorStrain(f.Last.Strain) || f.Second.Level != '1' || f.LastLen > 2 || f.LongLen < 6 ||
        f.Strain == f.LongStrain || f.LongCard(1) < kKing || !f.LongSuitMajor() || ContractLevelChar() != '3' ||
        !SideJumpBid())
        return false;
    return ChooseLongSuit(f);
}

bool BackToFirstMajorAfterJumpShift(GeneralRebidFrame& f)
{
    const bool support =
        f.FirstLen >= 4 || (f.FirstLen == 3 && f.OppLast == ' ' && f.FirstCard(1) >= kQueen);
    if (f.OppLast == f.Strain || AdjPts < 10 || !PartnerJumpShifted() || f.Strain != f.Last.Strain ||
        !IsMinorStrain(f.Last.Strain) || f.First.Strain < 'h' || f.LastLen > 5 || !support || !f.SideFlag)
        return false;
    f.Strain = f.First.Strain;
    SetSideAgreedSuit(f.First.Strain);
    return true;
}

bool PassWeakDoubletonOverMinorInCompetition(GeneralRebidFrame& f)
{
    if (ContractLevelChar() < '2' || f.LastLen < 3 || f.LastCard(1) < kJack || f.OppLast == f.Strain || AdjPts > 9 ||
        f.Strain == f.Last.Strain || !IsMinorStrain(f.Last.Strain) || f.Strain != f.First.Strain ||
        f.First.Strain == f.Last.Strain || f.FirstLen > 2 || f.FirstCard(1) > kJack || f.SideFlag ||
        !OppsOvercalled())
        return false;
    return ChoosePassAndReturn(f);
}

bool GameInRepeatedMajorWithGoodSuits(GeneralRebidFrame& f)
{
    if (f.First.Strain != f.Second.Strain || !IsMajorStrain(f.First.Strain) || f.LastLen < 4 || AdjPts < 8 ||
        ContractLevelChar() > '3' || f.First.Strain == f.Last.Strain || Auction.NewLevel != '1' ||
        !IsMajorStrain(SideAgreedSuit()) || !LevelFixedF || f.LastCard(1) < kQueen || f.FirstCard(1) < kQueen)
        return false;
    Auction.NewLevel = '4';
    MarkSideJumpBid();
    return true;
}

bool PassedHandPassInCompetition(GeneralRebidFrame& f)
{
    if (ContractLevelChar() < '3' || !IsPassedHand() || f.LastLen < 2 || f.OppLast == f.Strain || AdjPts > 12 ||
        f.Strain == f.Last.Strain || !IsMajorStrain(f.Last.Strain) || f.Strain != f.First.Strain ||
        f.First.Strain == f.Last.Strain || f.FirstLen > 3 || f.SideFlag || !OppsOvercalled())
        return false;
    return ChoosePassAndReturn(f);
}

bool NotrumpShortInFirstMajor(GeneralRebidFrame& f)
{
    if (ContractLevelChar() != '2' || !IsMinorStrain(f.Last.Strain) || !IsBetween(HCP, 10, 11) || f.FirstLen > 2 ||
        f.LastLen > 3 || f.First.Strain < 'h' || f.OppLast != ' ' || !IsMajorStrain(f.Second.Strain) ||
        f.Strain != f.Last.Strain || !ShortInStrain(f.First.Strain))
        return false;
    f.Strain = 't';
    f.Done = true;
    return true;
}

bool WeakNotrumpAfterJumpShiftAndTwoNotrump(GeneralRebidFrame& f)
{
    if (ContractLevelChar() > '3' || IsGameReached() || !IsBalanced() || SideAgreedSuit() != 'b' ||
        f.First.Strain < 'h' || !IsMinorStrain(f.Last.Strain) || f.OppLast != ' ' || !PartnerJumpShifted() ||
        HCP > 8 || f.Second.Strain != 't' || !LevelFixedF || f.Strain != f.Last.Strain || f.LastLen > 4 ||
        f.FirstLen > 2 || CountStoppedUnshownSuits() < 1)
        return false;
    return ChooseNotrump(f);
}

bool FourthSuitWithUnshownSuitOpen(GeneralRebidFrame& f)
{
    if (!Prefs.Advanced || SideAgreedSuit() != 'b' || ContractLevelChar() > '2' || f.OppLast != ' ' ||
        f.FirstLen > 3 || !IsMinorStrain(f.Strain) || f.LastLen > 2 || !IsMajorStrain(f.Second.Strain) ||
        f.LongStrain != f.Second.Strain || f.First.Strain == f.Last.Strain || f.Strain != f.First.Strain ||
        HCP < 11 || HasVoid() || FirstUnshownSuitStopped() || AdjPts < 13)
        return false;
    return FourthSuitThroughCallMaker(f);
}

bool OwnMajorOverPartnersSuitInCompetition(GeneralRebidFrame& f)
{
    if (ContractLevelChar() > '2' || f.OppLast == ' ' || f.Strain != f.Last.Strain || f.LastLen > 3 ||
        f.FirstLen > 2 || TotalPts < 9 || !IsMinorStrain(f.First.Strain) || f.LongLen < 5 || !f.LongSuitMajor() ||
        f.LongCard(1) < kQueen || IsPassedHand())
        return false;
    return ChooseLongSuit(f);
}

bool PassWeakDoubletonOverOneNotrump(GeneralRebidFrame& f)
{
    if (ContractLevelChar() < '2' || f.Strain != f.First.Strain || AdjPts > 8 || f.LastLen != 3 || f.FirstLen != 2 ||
        f.Strain <= f.Last.Strain || !IsOneNotrump(f.Second) || ForcingNotrumpOn())
        return false;
    LevelFixedF = false;
    return ChoosePassAndReturn(f);
}

bool PassTheirContractOverClubs(GeneralRebidFrame& f)
{
    if (ContractLevelChar() < '2' || f.Strain != f.First.Strain || f.Strain != 'c' || AdjPts > 11 || f.LastLen > 2 ||
        f.FirstLen > 3 || f.Second.Strain >= 't' || f.Second.Level != '1' || !LevelFixedF || PartnerHoldsContract() ||
        !ContractUndoubled())
        return false;
    LevelFixedF = false;
    return ChoosePassAndReturn(f);
}

bool OneNotrumpWithUnshownSuitHeld(GeneralRebidFrame& f)
{
    if (ContractLevelChar() != '2' || f.OppLast != ' ' || f.First.Strain == f.Last.Strain || f.FirstLen > 2 ||
        f.Strain != f.First.Strain || f.LastLen > 2 || !IsBetween(HCP, 11, 12) || !NoShortSuit() ||
        !FirstUnshownSuitStopped())
        return false;
    f.Strain = 't';
    Auction.NewLevel = '1';
    return true;
}

bool NotrumpWithFirmStopperOverTheirBid(GeneralRebidFrame& f)
{
    if (ContractLevelChar() > '2' || f.OppLast == ' ' || !HasFirmStopper(true) || !IsMinorStrain(f.Strain) ||
        f.LongLen != 0 || SideAgreedSuit() != 'b' || PartnerJumpShifted() || TotalPts < 9 || f.LastLen > 3 ||
        f.FirstLen > 2 || !IsMinorStrain(f.First.Strain) || f.Strain != f.First.Strain || !LevelFixedF ||
        PartnerHoldsContract() || !ContractUndoubled() || f.Second.Strain >= 't' || f.Second.Level != '1' ||
        !IsBalanced())
        return false;
    return ChooseNotrump(f);
}

constexpr std::array<GeneralRebidRule, 31> kRefinementRows = {
    PassShortInPartnersSuits,
    LongSuitShortInPartnersSuits,
    AgreeSpadesWithUnbidSuitOpen,
    FourthSuitWithUnbidSuitOpen,
    ThreeNotrumpAfterPartnersOvercall,
    PassTheirHighContractAfterOvercall,
    TwoNotrumpOverOneLevelSuit,
    OneNotrumpOverPartnersSpades,
    PassTheirDoubledSacrifice,
    PassFourNotrumpWithoutAceAsk,
    MajorInPlaceOfMinor,
    FourthSuitWithFourCardMajor,
    NotrumpForPartnersMinor,
    NotrumpOverTakeoutDoubleWithMajorsHeld,
    NotrumpAfterPartnersJumpShift,
    GameInRepeatedMajor,
    PassedHandLongSuit,
    NotrumpOverTheirTwoLevelOvercall,
    OwnMajorAfterSideJump,
    BackToFirstMajorAfterJumpShift,
    PassWeakDoubletonOverMinorInCompetition,
    GameInRepeatedMajorWithGoodSuits,
    PassedHandPassInCompetition,
    NotrumpShortInFirstMajor,
    WeakNotrumpAfterJumpShiftAndTwoNotrump,
    FourthSuitWithUnshownSuitOpen,
    OwnMajorOverPartnersSuitInCompetition,
    PassWeakDoubletonOverOneNotrump,
    PassTheirContractOverClubs,
    OneNotrumpWithUnshownSuitHeld,
    NotrumpWithFirmStopperOverTheirBid,
};

} // namespace

// The final choice of level and strain. The first row that applies
// decides; with none, the strain that is not the side's goes through its
// own rows, the side's strain is agreed and goes through the rows for it.
void GeneralRebidRefinements(GeneralRebidFrame& f)
{
    if (FirstRowThatApplies(kRefinementRows, f)) return;
    if (f.Strain == f.OppLast || (f.Strain != f.Last.Strain && f.Strain != f.First.Strain)) {
        FirstRowThatApplies(OtherStrainRows(), f);
        return;
    }
    SetSideAgreedSuit(f.Strain);
    FirstRowThatApplies(AgreedStrainRows(), f);
}

} // namespace kestrix::responder_rebid
