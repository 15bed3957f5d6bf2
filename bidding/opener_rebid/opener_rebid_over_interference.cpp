#include "bidding/opener_rebid/opener_rebid_over_interference.h"

#include "bidding/common/bidding_choosers.h"
#include "bidding/common/doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"
#include "bidding/opener_rebid/raise_and_preference_choosers.h"

namespace kestrix {

void MakeNoTrumpCall(bool& decided, WideChar& strain)
{
    Auction.NewLevel = '1';
    strain = 't';
    decided = true;
}

namespace {

// What the rebid's steps share for one call.
struct InterferenceRebid {
    bool& Decided;
    bool& NoCall;
    bool& Doubled;
    WideChar& Strain;
    TCallRec OppFirst = kEmptyCall;
    TCallRec OppSecond = kEmptyCall;
    TCallRec First = kEmptyCall;
    i32 LosersX2 = 0;
    i32 LongLen = 0;
    i32 LongSuit = 0;
    WideChar LongLetter = 'b';
};

void Choose(InterferenceRebid& r, WideChar strain, WideChar level)
{
    Auction.NewLevel = level;
    r.Strain = strain;
    r.Decided = true;
}

void ChooseStrain(InterferenceRebid& r, WideChar strain)
{
    r.Strain = strain;
    r.Decided = true;
}

// A cue bid of their suit, the level kept: the side's call flag and the
// "consult" alert.
void CueBidKeepingLevel(InterferenceRebid& r, WideChar suit)
{
    r.Strain = suit;
    SetSideCallFlag();
    ConsultManualIfOn();
    r.Decided = true;
}

// ---- Over their one bid. Each step tells whether it ends the routine.

// Both sides in a major: a working strain only (a minor or the own long
// suit), or no call. Otherwise a strong balanced hand with their suit
// stopped jumps to 3NT.
bool WorkingStrainOrNotrumpJump(InterferenceRebid& r)
{
    if (r.OppFirst.Strain >= 'h' && r.First.Strain >= 'h') {
        if (ClubLen >= DiamondLen)
            r.Strain = 'c';
        else if (DiamondLen >= 4)
            r.Strain = 'd';
        else if (r.LongLen >= 6)
            r.Strain = r.First.Strain;
        else
            r.NoCall = true;
        return false;
    }
    if (TotalPts >= 19 && StopsOppSuit(false) && IsBalanced() &&
        (r.OppFirst.Strain < 'h' || LengthOfStrain(OtherMajor()) < 4)) {
        Choose(r, 't', '3');
        MarkJumpShift('t');
    }
    return false;
}

bool StrongCueBid(InterferenceRebid& r)
{
    if (r.Decided || TotalPts < 19) return false;
    Auction.NewLevel = '1';
    CueBidKeepingLevel(r, r.OppFirst.Strain);
    return false;
}

bool MajorJumpWithSeventeen(InterferenceRebid& r)
{
    if (r.Decided || ContractLevelChar() != '1' || !IsBetween(HCP, 17, 18) || (r.Strain != 'h' && r.Strain != 's')) return false;
    Choose(r, r.Strain, r.Strain == 's' ? '2' : '3');
    MarkJumpShift(r.Strain);
    return false;
}

bool NewSuitBesideTheFirst(InterferenceRebid& r)
{
    const i32 second = SecondSuitNum();
    if (r.Strain != r.First.Strain || second == 0 || second == OppFirstBidSuit()) return false;
    r.Decided = PickUnbidSuit(r.First.Strain, r.Strain);
    if (r.Strain > r.OppFirst.Strain || TotalPts >= 16)
        Auction.NewLevel = '1';
    else
        r.Decided = false;
    return false;
}

bool RaiseOfTheOwnMajor(InterferenceRebid& r)
{
    if (r.Decided || r.Strain != r.First.Strain || r.Strain < 'h' || !IsBetween(TotalPts, 17, 18)) return false;
    RaiseWithLevelByStrain(r.Decided, r.Strain);
    return true;
}

bool GameInALongMajor(InterferenceRebid& r)
{
    if (r.Decided || r.LongLen < 7 || !IsMajorSuit(r.LongSuit) || r.LongLetter != r.Strain || AdjPts < 17 ||
        r.LongLen + LongSuitQuality() < 10)
        return false;
    Choose(r, r.Strain, '4');
    return true;
}

// A minimum or a minor at the cheapest level; and after their three-level
// bid the cheapest level whatever was decided.
bool CheapestLevel(InterferenceRebid& r)
{
    if (!r.Decided && (IsBetween(AdjPts, 12, 17) || r.Strain <= 'd')) {
        Choose(r, r.Strain, '1');
        return true;
    }
    if (!PartnerHoldsContract() && ContractLevelChar() == '3') {
        Choose(r, r.Strain, '1');
        return true;
    }
    return false;
}

bool HeartsOverTheirDoubledSpades(InterferenceRebid& r)
{
    if (!ContractDoubled() || r.Strain != 'h' || r.OppFirst.Strain != 's' || r.First.Strain >= 'h' || HeartLen < 4)
        return false;
    r.Decided = true;
    if (AdjPts >= 16 && (ContractLevelChar() == '1' || ContractLevelChar() == '2')) {
        Auction.NewLevel = ContractLevelChar() == '2' ? '4' : '3';
        MarkJumpShift('h');
    }
    return true;
}

bool FourCardMajorWithTheirMajorStopped(InterferenceRebid& r)
{
    if (r.Decided || r.OppFirst.Strain < 'h' || !StopsOppSuit(false)) return false;
    if (!((r.Strain == 's' && SpadeLen >= 4) || (r.Strain == 'h' && HeartLen >= 4))) return false;
    r.Decided = true;
    if (ContractLevelChar() == '1' && IsBetween(HCP, 17, 18)) {
        Auction.NewLevel = '3';
        MarkJumpShift(r.Strain);
    }
    return true;
}

bool NotrumpWithTheirSuitStopped(InterferenceRebid& r)
{
    if (r.Decided || !StopsOppSuit(false)) return false;
    MakeNoTrumpCall(r.Decided, r.Strain);
    const bool strong = HCP >= 20 || (HCP >= 17 && !RangeIs12To14());
    if (ContractLevelChar() == '1' && strong && IsBalanced() && r.LongLen < 5) {
        Auction.NewLevel = '2';
        MarkJumpShift('t');
    }
    return true;
}

bool HeartsBesideOpenedSpades(InterferenceRebid& r)
{
    if (!ContractDoubled() || r.OppFirst.Strain == 'h' || r.First.Strain != 's' || HeartLen < 4) return false;
    r.Decided = true;
    if (AdjPts >= 19 && VoidOrSmallSingleton()) {
        CueBidKeepingLevel(r, r.OppFirst.Strain);
        SetSideFlag(true);
    } else if (AdjPts >= 19) {
        Choose(r, 'h', '4');
    } else {
        r.Strain = 'h';
    }
    return true;
}

// The long suit after partner's negative double of their minor. A first bid
// with no suit gives no holding to count: the test fails then.
void LongSuitAfterNegativeDouble(InterferenceRebid& r)
{
    const i32 theirSuit = OppFirstBidSuit();
    if (!ContractDoubled() || r.LongLen < 6 || NegDoubler != PartnerLetter() || r.OppFirst.Strain >= 'h' ||
        RankAt(r.LongSuit, 1) < kQueen || !IsSuit(theirSuit) || HandSuitLen(theirSuit) > 1)
        return;
    ChooseStrain(r, r.LongLetter);
    if (AdjPts >= 20 && ContractLevelChar() <= '2') {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    }
}

// Reached when nothing is decided with a strain letter in hand, or when an
// early step decided.
void NotrumpOrTheFirstSuit(InterferenceRebid& r)
{
    if (r.Decided) return;
    if ((IsBetween(TotalPts, 11, 15) && StopsOppSuit(false)) || (Shape5332() && StopsOppSuit(false))) {
        MakeNoTrumpCall(r.Decided, r.Strain);
        return;
    }
    if (r.LongLen >= 5) {
        Choose(r, r.First.Strain, '1');
        return;
    }
    r.NoCall = true;
}

void OverTheirOneBid(InterferenceRebid& r)
{
    WorkingStrainOrNotrumpJump(r);
    StrongCueBid(r);
    MajorJumpWithSeventeen(r);
    if (r.Decided || !IsCallStrainLetter(r.Strain)) {
        NotrumpOrTheFirstSuit(r);
        return;
    }
    using Step = RuleOf<InterferenceRebid>;
    static constexpr Step kSteps[] = {
        NewSuitBesideTheFirst,          RaiseOfTheOwnMajor,          GameInALongMajor,
        CheapestLevel,                  HeartsOverTheirDoubledSpades, FourCardMajorWithTheirMajorStopped,
        NotrumpWithTheirSuitStopped,    HeartsBesideOpenedSpades,
    };
    for (Step step : kSteps)
        if (step(r)) return;
    LongSuitAfterNegativeDouble(r);
}

// ---- After their second bid: the first row that holds acts.

bool SameSuitTwice(const InterferenceRebid& r) { return r.OppFirst.Strain == r.OppSecond.Strain; }

bool OwnStrainAgain(InterferenceRebid& r)
{
    const bool room = (SameSuitTwice(r) && TotalPts >= 16) || ContractLevelChar() == '1' ||
                      (ContractLevelChar() == '2' && r.Strain > ContractStrain());
    if (!room) return false;
    Choose(r, r.Strain, AdjPts >= 22 && ContractLevelChar() < '4' ? '4' : '1');
    return true;
}

bool StrongRebidAtTheCheapestLevel(InterferenceRebid& r)
{
    const bool level = (ContractLevelChar() == '3' && r.Strain > ContractStrain()) || (ContractLevelChar() == '2' && r.Strain < ContractStrain());
    if (!level || (AdjPts < 16 && r.LosersX2 > 12)) return false;
    Choose(r, r.Strain, '1');
    return true;
}

bool PenaltyDoubleOfTheirSuit(InterferenceRebid& r)
{
    // Only the opponents' undoubled contract is doubled: a doubled one or
    // the side's own is no contract to double.
    if (TotalPts < 15 || !HasGoodHoldingInBidSuit() || !HasLengthInContractStrain() || !OpponentsHoldUndoubled())
        return false;
    MarkPenaltyDbl();
    MakeDoubleCall();
    r.Doubled = true;
    return true;
}

// Their raise of a major, many losers: the advanced player's choices.
bool AdvancedOverTheirMajorRaise(const InterferenceRebid& r)
{
    return Prefs.Advanced && !ContractDoubled() && SameSuitTwice(r) && r.LosersX2 > 12 && r.OppSecond.Strain >= 'h';
}

bool CompetitiveRebidOverTheirRaise(InterferenceRebid& r)
{
    if (!AdvancedOverTheirMajorRaise(r) || ContractLevelChar() != '3' || ContractStrain() >= r.Strain || AdjPts < 13 || HCP < 12)
        return false;
    Choose(r, r.Strain, '1');
    return true;
}

bool ResponsiveDouble(InterferenceRebid& r)
{
    if (!AdvancedOverTheirMajorRaise(r) || ContractLevelChar() >= '4' || HCP < 12 || !OpponentsHoldUndoubled()) return false;
    if (ContractLevelChar() == '3' && ContractStrain() > r.Strain && AdjPts < 19) return false;
    MakeDoubleCall();
    ResponsiveDblAlert = true;
    return true;
}

bool OverTheirGame(InterferenceRebid& r)
{
    if (ContractLevelChar() != '4' || ContractStrain() >= r.Strain || (AdjPts < 19 && r.LosersX2 > 9)) return false;
    Choose(r, r.Strain, '1');
    return true;
}

bool VoidInTheirAgreedSuit(InterferenceRebid& r)
{
    const WideChar agreed = OppAgreedSuit();
    if (ContractLevelChar() > '4' || ContractStrain() >= r.Strain || AdjPts < 17 || agreed == 'b' || LengthOfStrain(agreed) != 0)
        return false;
    Choose(r, r.Strain, '1');
    return true;
}

bool ShortInTheirAgreedSuit(InterferenceRebid& r)
{
    const WideChar agreed = OppAgreedSuit();
    if (ContractLevelChar() >= '4' || RankAt(CurSuit, 2) < kJack || ContractStrain() <= r.Strain || AdjPts < 17 || agreed == 'b' ||
        LengthOfStrain(agreed) > 1)
        return false;
    Choose(r, r.Strain, '1');
    return true;
}

bool OverTheirIntermediateJump(InterferenceRebid& r)
{
    const WideChar agreed = OppAgreedSuit();
    if (ContractLevelChar() != '3' || NegDoubler != PartnerLetter() || RankAt(CurSuit, 2) < kTen || ContractStrain() <= r.Strain ||
        AdjPts < 13 || agreed == 'b' || LengthOfStrain(agreed) >= 4 || !IsEnemyConvOn("int_OvercallF"))
        return false;
    Choose(r, r.Strain, '1');
    return true;
}

bool CueBidWithBothMajors(InterferenceRebid& r)
{
    const WideChar agreed = OppAgreedSuit();
    if (ContractLevelChar() != '3' || AdjPts < 13 || NegDoubler != PartnerLetter() || HeartLen < 4 || SpadeLen < 4 ||
        r.First.Strain >= 'h' || ContractStrain() <= r.Strain || (agreed != 'c' && agreed != 'd') ||
        LengthOfStrain(agreed) >= 3)
        return false;
    r.Strain = agreed;
    SetSideCallFlag();
    SetSideFlag(true);
    r.Decided = true;
    return true;
}

void AfterTheirSecondBid(InterferenceRebid& r)
{
    using Row = RuleOf<InterferenceRebid>;
    static constexpr Row kRows[] = {
        OwnStrainAgain,          StrongRebidAtTheCheapestLevel, PenaltyDoubleOfTheirSuit, CompetitiveRebidOverTheirRaise,
        ResponsiveDouble,        OverTheirGame,                 VoidInTheirAgreedSuit,    ShortInTheirAgreedSuit,
        OverTheirIntermediateJump, CueBidWithBothMajors,
    };
    for (Row row : kRows)
        if (row(r)) return;
    r.NoCall = true;
}

} // namespace

void OpenerRebidOverInterference(bool& decided, bool& noCall, bool& doubled, WideChar& strain)
{
    noCall = false;
    InterferenceRebid r{decided, noCall, doubled, strain};
    OppFirstBid(r.OppFirst);
    OppSecondBid(r.OppSecond);
    SideFirstBid(r.First);
    r.LosersX2 = LosingTricksX2();
    r.LongLen = LongestSuitLen();
    r.LongSuit = LongestSuit();
    r.LongLetter = IsSuit(r.LongSuit) ? SuitToLetter(r.LongSuit) : 'b';
    if (StrainIsBlank(r.OppSecond) || r.OppSecond.Strain == 'b')
        OverTheirOneBid(r);
    else
        AfterTheirSecondBid(r);
}

} // namespace kestrix
