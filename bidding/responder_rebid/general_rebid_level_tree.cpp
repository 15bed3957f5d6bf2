#include <array>

#include "bidding/responder_rebid/general_rebid_frame.h"
#include "bidding/common/hand_predicates.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rebid_tools.h"

namespace kestrix::responder_rebid {

void BidJumpIn(WideChar strain)
{
    Auction.NewLevel = ContractLevelPlus(strain > ContractStrain() ? 1 : 2);
}

namespace {

bool OtherLastSuit(const GeneralRebidFrame& f) { return f.Last.Strain != 't' && f.Last.Strain != f.First.Strain; }
void NotrumpAtCheapest(GeneralRebidFrame& f)
{
    Auction.NewLevel = '1';
    f.Strain = 't';
}

// Clubs over partner's five clubs after our jump shift: the slam in clubs
// with the aces and the control of their suit.
bool ClubSlamOverPartnersFive(GeneralRebidFrame& f)
{
    const i32 aces = CountAces();
    const WideChar voidSuit = SuitOfLength(0);
    const WideChar singleton = SuitOfLength(1);
    if (AdjPts < 19 || f.Strain != 'c' || ContractLevelChar() != '5' || !PartnerHoldsContract() || f.OppLast <= 'c' ||
        !HasJumpShifted() || !(aces >= 2 || (aces == 1 && KingFirstOrSecond(SuitOfCallOrNone(f.Last)))) ||
        !(voidSuit == f.OppLast || (singleton == f.OppLast && !HasSingletonKQJ())))
        return false;
    SetSideAgreedSuit(f.Strain);
    return true;
}

// Partner's game or slam stands unless our strain outranks a five-level suit.
bool PassPartnersHighContract(GeneralRebidFrame& f)
{
    if (!PartnerHoldsContract() || ContractLevelChar() < '5' ||
        !(ContractLevelChar() > '5' || f.Strain <= ContractStrain()))
        return false;
    DecidePass(f.Done);
    return true;
}

bool MajorGameWithShortness(GeneralRebidFrame& f)
{
    if (!Prefs.Advanced || AdjPts < 13 || f.Second.Level != '1' || f.Strain < 'h' || f.LastLen < 4 || !HasShortSuit())
        return false;
    Auction.NewLevel = '4';
    return true;
}

// 1D-1M-2C with four clubs, balanced and 10 to 12: clubs agreed; the later
// groups may still change the call.
bool AgreeClubsOverDiamondOpening(GeneralRebidFrame& f)
{
    if (f.First.Strain != 'd' || !CallIs(f.Last, '2', 'c') || f.LastLen != 4 || !CallIsBlank(f.OppFirst) ||
        !(IsBalanced() || (Shape4441() && SuitOfLength(1) == 'd')) || SideAgreedSuit() != 'b' ||
        !IsBetween(HCP, 10, 12) || DiamondLen >= ClubLen)
        return false;
    f.Strain = 'c';
    SetSideAgreedSuit('c');
    f.Done = true;
    return true;
}

bool JumpInFirstSuitWithFourOfLast(GeneralRebidFrame& f)
{
    if (f.LastLen < 4 || ContractLevelChar() > '2' || f.Strain != f.First.Strain || AdjPts < 13 || SideJumpBid())
        return false;
    BidJumpIn(f.Strain);
    MarkSideJumpBid();
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool JumpWithThreeOfFirstSuit(GeneralRebidFrame& f)
{
    if (f.FirstLen < 3 || SideJumpBid()) return false;
    const bool strongForFirst = f.First.Strain != 'c' && f.LastLen <= 2 && AdjPts >= 16 &&
                                ContractLevelChar() <= '3' && f.Strain == f.First.Strain;
    const bool twoOverOneRaise =
        HCP >= 13 && ContractLevelChar() == '2' && f.Strain == f.Last.Strain && SideTwoOverOne();
    if (!strongForFirst && !twoOverOneRaise) return false;
    BidJumpIn(f.Strain);
    MarkSideJumpBid();
    SetSideCallFlag();
    return true;
}

// A weak hand with a long good suit after partner's 1NT: the long suit.
bool LongSuitAfterOneNotrump(GeneralRebidFrame& f)
{
    if (!Prefs.Advanced || f.FirstLen > 2 || f.LastLen > 2 || f.First.Strain == f.Last.Strain ||
        !IsOneNotrump(f.Second) || f.Strain != f.First.Strain || ContractStrain() == f.Strain ||
        f.First.Strain < 'h' || SideJumpBid() || AdjPts > 15 || ContractLevelChar() != '2' || f.SideFlag ||
        f.LongLen < 7 || LongSuitScore(f.LongLen) < 10 || HCP > 9)
        return false;
    f.Strain = f.LongStrain;
    SetSideCallFlag();
    return true;
}

bool ThreeOfMajorWithWeakDoubleton(GeneralRebidFrame& f)
{
    if (f.Strain != f.First.Strain || f.Second.Level != '1' || ContractStrain() == f.Strain ||
        ContractStrain() >= f.First.Strain || f.First.Strain < 'h' || SideJumpBid() || !IsBetween(AdjPts, 10, 13) ||
        ContractLevelChar() > '2' || f.SideFlag || HCP < 10 || !IsBetween(f.FirstLen, 1, 2) ||
        f.FirstCard(1) > kJack)
        return false;
    Auction.NewLevel = '3';
    MarkSideJumpBid();
    return true;
}

// Forcing 1NT on: a jump shift in our own six-card suit.
bool JumpShiftInLongSuit(GeneralRebidFrame& f)
{
    if (f.Strain != f.First.Strain || f.LastLen > 2 || ContractStrain() == f.Strain || f.First.Strain < 'h' ||
        SideJumpBid() || HCP < 10 || ContractLevelChar() > '2' || f.SideFlag || f.FirstLen > 1 ||
        f.First.Level != '1' || f.Second.Level != '1' || f.LongLen < 6 || f.LongStrain == f.Second.Strain ||
        !ForcingNotrumpOn())
        return false;
    f.Strain = f.LongStrain;
    BidJumpIn(f.Strain);
    MarkJumpShift(f.Strain);
    SetSideCallFlag();
    return true;
}

bool GameInFirstMajor(GeneralRebidFrame& f)
{
    if (f.Strain != f.First.Strain || ContractStrain() == f.Strain || f.First.Strain < 'h' || SideJumpBid() ||
        AdjPts < 13 || ContractLevelChar() > '3' || f.SideFlag || !(HCP >= 10 || f.FirstLen >= 2) ||
        !(HCP >= 7 || f.FirstLen >= 3) || !(HCP >= 12 || f.FirstLen >= 3 || !IsPassedHand()))
        return false;
    Auction.NewLevel = '4';
    return true;
}

bool NotrumpOverPartnersOneNotrump(GeneralRebidFrame& f)
{
    if (ContractLevelChar() != '1' || !(f.FirstLen <= 2 || IsMinorStrain(f.First.Strain)) ||
        !IsBetween(TotalPts, 10, 12) || f.Strain != f.First.Strain || SideJumpBid() || !IsBalanced() ||
        f.Last.Strain != 't')
        return false;
    NotrumpAtCheapest(f);
    return true;
}

bool PassedHandJumpInFirstSuit(GeneralRebidFrame& f)
{
    if (ContractLevelChar() != '1' || !IsPassedHand() || TotalPts < 10 || f.Strain != f.First.Strain || SideJumpBid())
        return false;
    BidJumpIn(f.Strain);
    MarkSideJumpBid();
    return true;
}

bool NotrumpAfterOwnJumpShiftAndTwoNotrump(GeneralRebidFrame& f)
{
    if (!PartnerHoldsContract() || f.LastLen > 3 || Prefs.Advanced || !CallIs(f.Second, '2', 't') ||
        !IsMinorStrain(f.First.Strain) || f.First.Level != '1' || ContractLevelChar() > '3' || SideJumpBid() ||
        !HasJumpShifted() || !(TotalPts >= 13 || (TotalPts == 12 && Shape4333())) || !IsBalanced())
        return false;
    NotrumpAtCheapest(f);
    return true;
}

bool PassTheirThreeLevelBid(GeneralRebidFrame& f)
{
    if (f.Last.Level != '1' || f.OppLast == ' ' || PartnerHoldsContract() || ContractLevelChar() < '3' ||
        SideJumpBid() || PartnerJumpShifted() || AdjPts > 15)
        return false;
    DecidePass(f.Done);
    LevelFixedF = false;
    return true;
}

// A passed hand's balanced jump shift to 2NT: the seat's mark is set anew
// for notrump, and the side's flag cleared.
bool PassedHandTwoNotrump(GeneralRebidFrame& f)
{
    if (!IsPassedHand() || !PartnerHoldsContract() || f.LastLen > 3 || ContractLevelChar() != '1' ||
        !IsMinorStrain(f.First.Strain) || !HasJumpShifted() || HCP < 10 || !IsBalanced())
        return false;
    Auction.NewLevel = '2';
    f.Strain = 't';
    ClearJumpShift();
    MarkJumpShift('t');
    SetSideFlag(false);
    f.SideFlag = false;
    return true;
}

bool WeakLongSuitOverOneLevel(GeneralRebidFrame& f)
{
    if (f.LastLen > 3 || f.Strain != f.First.Strain || f.FirstLen > 3 || ContractLevelChar() != '1' ||
        !PartnerHoldsContract() || !IsBetween(HCP, 6, 9) || f.LongLen < 6 ||
        FourthSuitStrain(f.JumpShifted) == f.LongStrain)
        return false;
    f.Strain = f.LongStrain;
    return true;
}

// Three of partner's major with a queen on top and the minors not both
// held: the major agreed.
bool AgreePartnersMajor(GeneralRebidFrame& f)
{
    if (f.FirstLen > 2 || f.OppLast != ' ' || f.Strain != f.Last.Strain || f.LastLen != 3 || f.LastCard(1) < kQueen ||
        ContractLevelChar() != '1' || !IsMajorStrain(ContractStrain()) || !PartnerHoldsContract() ||
        !IsMinorStrain(f.First.Strain) || AdjPts < 10 || HasVoid() || UnbidBiddableSuit() != 'b' ||
        BothMinorsStopped())
        return false;
    f.Strain = f.Last.Strain;
    SetSideAgreedSuit(f.Last.Strain);
    return true;
}

bool WeakOneLevelNoFit(const GeneralRebidFrame& f, i32 hcpAtMost)
{
    return f.LastLen <= 3 && ContractLevelChar() == '1' && PartnerHoldsContract() && HCP <= hcpAtMost && !HasVoid() &&
           (f.Strain != f.First.Strain || f.FirstLen <= 3);
}

bool PassVeryWeakOneLevel(GeneralRebidFrame& f)
{
    if (!WeakOneLevelNoFit(f, 7)) return false;
    DecidePass(f.Done);
    LevelFixedF = false;
    return true;
}

bool NotrumpWeakOneLevel(GeneralRebidFrame& f)
{
    if (!WeakOneLevelNoFit(f, 9)) return false;
    NotrumpAtCheapest(f);
    return true;
}

bool NotrumpAfterTwoOverOneRebid(GeneralRebidFrame& f)
{
    if (ContractLevelChar() != '2' || f.Strain != f.Last.Strain || f.Strain != f.First.Strain ||
        !IsBetween(HCP, 10, 12) || !SideTwoOverOne() || !IsConvOn("ACOLF") || !IsBalanced())
        return false;
    NotrumpAtCheapest(f);
    return true;
}

// Balanced 10 to 16 over partner's one-level suit: 2NT, or 3NT with 16.
bool NotrumpJumpOverOneLevelSuit(GeneralRebidFrame& f)
{
    if (ContractLevelChar() != '1' || f.Second.Strain == 't' || f.Last.Strain == 't' || f.OppLast != ' ' ||
        !IsMinorStrain(f.First.Strain) || f.LastLen > 3 || !IsBetween(HCP, 10, 16) || f.Strain != f.Last.Strain ||
        SideJumpBid() || !IsBalanced() || !FirstUnshownSuitStopped())
        return false;
    f.Strain = 't';
    if (HCP <= 15) {
        Auction.NewLevel = '2';
        MarkJumpShift('t');
    } else {
        Auction.NewLevel = '3';
    }
    return true;
}

bool AcolThreeOfFirstSuit(GeneralRebidFrame& f)
{
    if (ContractLevelChar() != '2' || f.Second.Level != '1' || f.FirstLen < 3 || !IsBetween(HCP, 10, 12) ||
        f.Strain != f.First.Strain || SideJumpBid() || HasVoid() || !OtherLastSuit(f) || !IsConvOn("ACOLF"))
        return false;
    Auction.NewLevel = '3';
    MarkSideJumpBid();
    return true;
}

bool LongMajorAfterOneNotrump(GeneralRebidFrame& f)
{
    if (ContractLevelChar() != '2' || f.OppLast != ' ' || !IsOneNotrump(f.Second) || f.FirstLen > 2 ||
        f.LastLen > 3 || !IsBetween(HCP, 10, 12) || f.Strain != f.First.Strain || SideJumpBid() || HasVoid() ||
        f.Last.Strain == f.First.Strain || !IsMinorStrain(f.Last.Strain) || f.LongLen < 5 || !f.LongSuitMajor() ||
        LongSuitScore(f.LongLen) < 7 || !FirstUnshownSuitStopped())
        return false;
    f.Strain = f.LongStrain;
    return true;
}

// Two five-card suits, the lower one the fourth suit: a jump shift in it.
bool JumpShiftInSecondFiveCardSuit(GeneralRebidFrame& f)
{
    if (ContractLevelChar() != '2' || f.Second.Level != '1' || f.FirstLen > 2 || TopOfEqualLongSuits() == '0' ||
        SideJumpBid() || !OtherLastSuit(f))
        return false;
    const WideChar second = SecondFiveCardSuit();
    if (FourthSuitStrain(f.JumpShifted) != second) return false;
    if (!((IsMajorStrain(second) && AdjPts >= 13) || (second < 'h' && AdjPts >= 16))) return false;
    Auction.NewLevel = '3';
    f.Strain = second;
    MarkJumpShift(second);
    return true;
}

bool NotrumpWithUnshownSuitHeld(GeneralRebidFrame& f)
{
    if (ContractLevelChar() != '2' || f.Second.Level != '1' || f.FirstLen > 3 || !IsBetween(HCP, 10, 12) ||
        f.Strain != f.First.Strain || SideJumpBid() || HasVoid() || !OtherLastSuit(f) || !FirstUnshownSuitStopped())
        return false;
    f.Strain = 't';
    if (f.Second.Strain == 't') {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    }
    return true;
}

// A weak five-card suit below partner's major with a fair doubleton in it:
// back to the major.
bool BackToFirstMajor(GeneralRebidFrame& f)
{
    if (f.LongLen != 5 || f.Last.Strain >= f.LongStrain || f.OppLast == f.LongStrain || f.First.Strain < 'h' ||
        !IsMinorStrain(f.Last.Strain) || f.LastLen != 4 || f.LongStrain >= f.First.Strain || AdjPts > 10 ||
        f.FirstLen < 2 || f.FirstCard(2) < kTen || IsConvOn("ACOLF") || ForcingNotrumpOn())
        return false;
    f.Strain = f.First.Strain;
    SetSideAgreedSuit(f.First.Strain);
    return true;
}

bool PassedHandNotrumpOverMinor(GeneralRebidFrame& f)
{
    if (ContractLevelChar() != '2' || f.Second.Level != '1' || f.FirstLen > 4 || !IsMinorStrain(f.First.Strain) ||
        !IsBetween(HCP, 11, 12) || f.Strain != f.First.Strain || SideJumpBid() || HasVoid() || !OtherLastSuit(f) ||
        !FirstUnshownSuitStopped() || !IsPassedHand())
        return false;
    NotrumpAtCheapest(f);
    return true;
}

// Short in partner's suits, their suit our longest: our five-card major.
bool OwnMajorWhenTheirsIsLongest(GeneralRebidFrame& f)
{
    if (f.Strain != f.Last.Strain || f.LastLen > 1 || f.FirstLen > 1 || f.OppLast != f.LongStrain ||
        !PartnerHoldsContract() || HCP > 8 || !IsMajorStrain(f.Second.Strain) ||
        LengthOfStrain(f.Second.Strain) < 5)
        return false;
    f.Strain = f.Second.Strain;
    return true;
}

constexpr std::array<GeneralRebidRule, 28> kLevelTreeRows = {
    ClubSlamOverPartnersFive,
    PassPartnersHighContract,
    MajorGameWithShortness,
    AgreeClubsOverDiamondOpening,
    JumpInFirstSuitWithFourOfLast,
    JumpWithThreeOfFirstSuit,
    LongSuitAfterOneNotrump,
    ThreeOfMajorWithWeakDoubleton,
    JumpShiftInLongSuit,
    GameInFirstMajor,
    NotrumpOverPartnersOneNotrump,
    PassedHandJumpInFirstSuit,
    NotrumpAfterOwnJumpShiftAndTwoNotrump,
    PassTheirThreeLevelBid,
    PassedHandTwoNotrump,
    WeakLongSuitOverOneLevel,
    AgreePartnersMajor,
    PassVeryWeakOneLevel,
    NotrumpWeakOneLevel,
    NotrumpAfterTwoOverOneRebid,
    NotrumpJumpOverOneLevelSuit,
    AcolThreeOfFirstSuit,
    LongMajorAfterOneNotrump,
    JumpShiftInSecondFiveCardSuit,
    NotrumpWithUnshownSuitHeld,
    BackToFirstMajor,
    PassedHandNotrumpOverMinor,
    OwnMajorWhenTheirsIsLongest,
};

} // namespace

// The level for a chosen suit of the side: the first row that applies
// settles it; none ends the decider.
void GeneralRebidLevelTree(GeneralRebidFrame& f) { FirstRowThatApplies(kLevelTreeRows, f); }

} // namespace kestrix::responder_rebid
