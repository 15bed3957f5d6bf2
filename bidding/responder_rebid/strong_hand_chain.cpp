#include <array>

#include "bidding/common/rebid_tools.h"
#include "bidding/responder_rebid/strong_hand_frame.h"
#include "bidding/responder_rebid/entries.h"
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "core/cue_bids.h"
#include "bidding/common/reads.h"

namespace kestrix::responder_rebid {

namespace {

bool LevelAtMost(WideChar level) { return ContractLevelChar() <= level; }
bool FourthSuitExists(const StrongHandFrame& f) { return FourthSuitStrain(f.JumpShifted) != 'b'; }

// The fourth suit, forcing. A call maker that found no strain leaves the
// turn to the caller rather than decide a call without a strain.
bool BidTheFourthSuit(StrongHandFrame& f)
{
    BidFourthSuitForcing(f.Strain);
    if (!LetterIsNone(f.Strain)) f.Done = true;
    return true;
}

// A jump in the long suit: two levels when it ranks below the last call.
void JumpInLongSuit(StrongHandFrame& f)
{
    f.Strain = f.LongStrain;
    Auction.NewLevel = ContractLevelPlus(f.LongStrain < f.Last.Strain ? 2 : 1);
    MarkSideJumpBid();
    if (f.Second().Level > '1') SetSideCallFlag();
    f.Done = true;
}

bool AskForAces(StrongHandFrame& f)
{
    StartAceAsk(f.Done, f.Strain);
    return true;
}

bool BalancedNineteenThreeNotrump(StrongHandFrame& f)
{
    if (f.LastLen > 3 || f.FirstLen > 3 || HCP < 19 || !LevelAtMost('2') || !f.OppsHaveNotBid() ||
        f.Second().Level != '1' || !IsBalanced() || !FourthSuitExists(f) || !IsConvOn("ACOLF"))
        return false;
    if (ContractLevelChar() == '2') MarkJumpShift('t');
    f.Strain = 't';
    Auction.NewLevel = '3';
    f.Done = true;
    return true;
}

bool JumpInSevenCardMajor(StrongHandFrame& f)
{
    if (f.LastLen > 3 || f.FirstLen > 3 || f.LastSuit == f.LongSuit || TotalPts < 15 || !f.OppsHaveNotBid() ||
        f.LongLen < 7 || f.First.Strain >= 'h' || ContractStrain() >= 'h' || f.First.Strain == f.Last.Strain ||
        !f.LongSuitMajor() || LongSuitScore(f.LongLen) < 10)
        return false;
    JumpInLongSuit(f);
    return true;
}

bool JumpInSixCardMajor(StrongHandFrame& f)
{
    if (f.LastLen > 3 || AdjPts < 19 || !LevelAtMost('2') || !f.OppsHaveNotBid() || f.Second().Level != '1' ||
        f.Last.Strain >= 'h' || f.First.Strain >= 'h' || f.LongLen < 6 || !f.LongSuitMajor() ||
        LongSuitScore(f.LongLen) < 9)
        return false;
    f.Strain = f.LongStrain;
    Auction.NewLevel = ContractLevelPlus(1);
    MarkSideJumpBid();
    f.Done = true;
    return true;
}

bool FourthSuitWithNineteen(StrongHandFrame& f)
{
    if (f.LastLen > 3 || AdjPts < 19 || !LevelAtMost('2') || !f.OppsHaveNotBid() || f.Second().Level != '1' ||
        !FourthSuitExists(f))
        return false;
    return BidTheFourthSuit(f);
}

// Support for partner's suit over our strong two: an ace ask with the
// controls, else the raise.
bool SupportOverStrongTwo(StrongHandFrame& f)
{
    if (f.LastSuit == f.LongSuit || f.Agreed != 'b' || AdjPts < 13 || !f.OppsHaveNotBid() || f.LongLen > 6 ||
        f.First.Strain == f.Last.Strain || !IsConvOn("ACOLF") || f.First.Level != '2' || !SideOpenedStrongTwo() ||
        f.LastLen < 3 || f.CursorCard(1) < kQueen)
        return false;
    SetSideAgreedSuit(f.Last.Strain);
    const bool kingInSuit = f.CursorCard(1) == kKing || f.CursorCard(2) == kKing;
    if ((HasSingleton() || AdjPts >= 16) && (CountAces() >= 2 || (CountAces() == 1 && kingInSuit))) return AskForAces(f);
    f.Strain = f.Last.Strain;
    f.Done = true;
    return true;
}

bool FourthSuitAfterTwoOverOneInMajors(StrongHandFrame& f)
{
    if (f.LastLen != 3 || !f.LongSuitMinor() || AdjPts < 18 || !LevelAtMost('2') || !f.OppsHaveNotBid() ||
        f.First.Strain < 'h' || f.Last.Strain < 'h' || f.LongLen > 6 || !SideTwoOverOne() ||
        !ForcingNotrumpOn() || !FourthSuitExists(f))
        return false;
    return BidTheFourthSuit(f);
}

bool FourthSuitWithSixCardMinor(StrongHandFrame& f)
{
    if (f.LastLen > 4 || !f.LongSuitMinor() || !IsBetween(HCP, 16, 18) || ContractLevelChar() != '1' ||
        !f.OppsHaveNotBid() || f.First.Strain == f.Last.Strain || f.Last.Strain == 't' ||
        f.Second().Strain == 't' || f.Agreed != 'b' || f.LongLen != 6 || !FourthSuitExists(f) ||
        !FirstUnshownSuitStopped() || HasVoid())
        return false;
    return BidTheFourthSuit(f);
}

bool RaiseOverStrongTwoWithPoorSuit(StrongHandFrame& f)
{
    if (!SideOpenedStrongTwo() || !LevelAtMost('3') || !IsConvOn("ACOLF") || f.LongSuit == 0 ||
        f.LastSuit == f.LongSuit || TotalPts < 10 || !f.OppsHaveNotBid() || f.LongLen < 7 ||
        LongSuitScore(f.LongLen) > 9)
        return false;
    if (!(f.LastLen >= 3 || (f.LastLen == 2 && f.CursorCard(1) >= kKing))) return false;
    f.Strain = f.Last.Strain;
    SetSideAgreedSuit(f.Last.Strain);
    f.Done = true;
    return true;
}

// Long diamonds over partner's 1NT after our club: Gerber.
bool GerberWithLongDiamonds(StrongHandFrame& f)
{
    if (HCP < 17 || ContractLevelChar() != '1' || f.Agreed != 'b' || f.First.Strain != 'c' || f.Last.Strain != 't' ||
        !f.OppsHaveNotBid() || f.LongLen < 7 || f.LongSuit != 4 || LongSuitScore(f.LongLen) < 10 ||
        CountAces() < 2 || HasVoid())
        return false;
    SwitchSideToGerber();
    return AskForAces(f);
}

bool DiamondGameOverClubRebid(StrongHandFrame& f)
{
    if (HCP < 16 || ContractLevelChar() != '2' || f.Agreed != 'b' || f.First.Strain != 'c' ||
        !CallIs(f.Last, '2', 'c') || !f.OppsHaveNotBid() || f.LongLen < 7 || f.LongSuit != 4 ||
        LongSuitScore(f.LongLen) < 10 || CountAces() < 2 || !IsConvOn("ACOLF"))
        return false;
    f.Strain = 'd';
    Auction.NewLevel = LongSuitScore(f.LongLen) >= 11 ? '5' : '4';
    f.Done = true;
    return true;
}

bool LongSuitGameOverOneNotrump(StrongHandFrame& f)
{
    if (!IsBetween(HCP, 16, 18) || ContractLevelChar() != '1' || f.Last.Strain != 't' || !f.OppsHaveNotBid() ||
        f.LongLen < 6 || LongSuitScore(f.LongLen) < 10)
        return false;
    f.Strain = f.LongStrain;
    Auction.NewLevel = '4';
    f.Done = true;
    return true;
}

bool JumpInOwnLongSuit(StrongHandFrame& f)
{
    if (f.LastSuit == f.LongSuit || TotalPts < 10 || !f.OppsHaveNotBid()) return false;
    if (!(f.LongLen >= 7 || (f.LongLen == 6 && RankAt(f.LongSuit, 2) >= kJack))) return false;
    JumpInLongSuit(f);
    return true;
}

// Four aces and no key king to ask about: six of partner's suit.
bool SlamWithFourAces(StrongHandFrame& f)
{
    const i32 kings = CountKings();
    if (IsConvOn("RKCF") || f.LastLen < 4 || AdjPts < 19 || CountAces() != 4 ||
        !(kings == 0 || (kings == 1 && f.Last.Strain > 'h')) || HasTrumpQueen() || SideJumpBid() ||
        PartnerJumpShifted())
        return false;
    f.Strain = f.Last.Strain;
    Auction.NewLevel = '6';
    SetSideAgreedSuit(f.Last.Strain);
    f.Done = true;
    return true;
}

bool FourthSuitWithFourCardSupport(StrongHandFrame& f)
{
    if (f.LastLen != 4 || AdjPts < 19 || !LevelAtMost('2') || !f.OppsHaveNotBid() || f.Second().Level != '1' ||
        Prefs.Basic || !FourthSuitExists(f))
        return false;
    return BidTheFourthSuit(f);
}

bool AceAskWithTwentyOne(StrongHandFrame& f)
{
    if (!((f.LastLen >= 4 && f.Last.Strain >= 'h') || f.LastLen >= 5) || AdjPts < 21 ||
        !(!HasSingletonKQJ() || HCP >= 18) || AceAskUnsuitable())
        return false;
    AskForAces(f);
    SetSideAgreedSuit(f.Last.Strain);
    return true;
}

bool FourthSuitWithBalancedSupport(StrongHandFrame& f)
{
    if (f.LastLen < 4 || HCP < 16 || AdjPts < 17 || f.LongLen > 4 || !LevelAtMost('1') || !f.OppsHaveNotBid() ||
        !FourthSuitExists(f))
        return false;
    return BidTheFourthSuit(f);
}

bool AceAskAfterSideJump(StrongHandFrame& f)
{
    if (!LevelAtMost('4') || f.Agreed == 'b' || !f.OppsHaveNotBid() || AdjPts < 17 || f.FirstSuitIsCursorSuit() ||
        !SideJumpBid() || !AcesForSlamWithTrumpKing() || !(!AceAskUnsuitable() || (HasSingleton() && !HasSingletonKQJ())))
        return false;
    return AskForAces(f);
}

// Partner overcalled and their minor is agreed: a cue bid in it.
bool CueBidTheirAgreedSuit(StrongHandFrame& f)
{
    if (!LevelAtMost('3') || f.Agreed < 'h' || f.OppFirst.Strain > 'd' || AdjPts < 18 || f.FirstSuitIsCursorSuit() ||
        SideJumpBid() || CountAces() < 2)
        return false;
    if (SideOvercaller() != PartnerLetter() || OppAgreedSuit() == 'b' || OppAgreedSuit() != f.OppFirst.Strain)
        return false;
    f.Strain = f.OppFirst.Strain;
    ConsultManualIfOn();
    SetSideCallFlag();
    SetSideFlag(true);
    f.Done = true;
    return true;
}

bool SmallSlamWithThreeAces(StrongHandFrame& f)
{
    if (f.LastLen < 5 || f.Agreed == 'b' || f.Agreed != f.Last.Strain || AdjPts < 21 || CountAces() < 3) return false;
    f.Strain = f.Last.Strain;
    Auction.NewLevel = '6';
    SetSideAgreedSuit(f.Last.Strain);
    f.Done = true;
    return true;
}

bool GameInPartnersOneLevelSuit(StrongHandFrame& f)
{
    if (f.LastLen < 4 || f.Agreed != 'b' || !((AdjPts >= 14 && f.Last.Strain >= 'h') || AdjPts >= 17) ||
        ContractLevelChar() != '1' || !PartnerHoldsContract())
        return false;
    f.Strain = f.Last.Strain;
    Auction.NewLevel = f.Last.Strain >= 'h' ? '4' : '5';
    SetSideAgreedSuit(f.Last.Strain);
    f.Done = true;
    return true;
}

bool FourthSuitAfterTwoOverOneBalanced(StrongHandFrame& f)
{
    if (f.LastLen > 4 || f.First.Strain < 'h' || f.Last.Strain >= 'h' || !IsBalanced() || !IsBetween(HCP, 16, 18) ||
        !LevelAtMost('2') || !f.OppsHaveNotBid() || !SideTwoOverOne() || f.Second().Strain == 't' ||
        f.Agreed != 'b' || !FourthSuitExists(f))
        return false;
    return BidTheFourthSuit(f);
}

bool AceAskWithTwenty(StrongHandFrame& f)
{
    if (f.LastLen < 4 || AdjPts < 20 || !(CountAces() >= 3 || (CountAces() >= 2 && f.Last.Strain > 'c')) ||
        AceAskUnsuitable())
        return false;
    SetSideAgreedSuit(f.Last.Strain);
    return AskForAces(f);
}

// After a two-over-one with partner's long major: a control cue bid when
// every slam condition holds, else the raise.
bool CueBidOrRaiseAfterTwoOverOne(StrongHandFrame& f)
{
    if (f.LastLen < 4 || !SideTwoOverOne() || !ForcingNotrumpOn()) return false;
    const bool cueBid = LevelAtMost('3') && f.Agreed >= 'h' && f.Agreed == f.Last.Strain && f.OppsHaveNotBid() &&
                        AdjPts >= 16 && !f.FirstSuitIsCursorSuit() && AcesForSlamWithTrumpKing() &&
                        FindWeakDoubletonSuit() && f.LastLen >= 7 && LongSuitScore(f.LastLen) >= 11 &&
                        RankAt(SideFirstBidSuit(), 1) == kAce && ChooseCueBid(false, true) != '0';
    if (cueBid) {
        f.Strain = ChooseCueBid(true, true);
        MarkSideCueBid();
    } else {
        f.Strain = f.Last.Strain;
        SetSideAgreedSuit(f.Last.Strain);
    }
    f.Done = true;
    return true;
}

// 4-4-4-1 with the singleton in partner's suit, their overcall stopped: 3NT.
bool ThreeNotrumpWithShortnessInFirst(StrongHandFrame& f)
{
    if (f.Last.Strain == f.First.Strain || NegDoubler != ' ' || f.Last.Strain >= 'h' || !LevelAtMost('3') ||
        f.LastLen > 4 || HCP > 18 || !OppsOvercalled() || OppSecondBidNow().By != ' ' || !StopsOppSuit(true) ||
        !Shape4441() || SuitOfLength(1) != f.First.Strain)
        return false;
    if (f.Second().Level == '1' && ContractLevelChar() == '2') MarkJumpShift('t');
    f.Strain = 't';
    Auction.NewLevel = '3';
    f.Done = true;
    return true;
}

bool BackToFirstMajor(StrongHandFrame& f)
{
    if (f.First.Strain < 'h' || f.Last.Strain >= 'h' || !f.OppsHaveNotBid() || !LevelAtMost('3') || f.FirstLen < 3 ||
        f.LastLen > 4)
        return false;
    f.Strain = f.First.Strain;
    if (f.Second().Level == '1' && AdjPts >= 13) {
        Auction.NewLevel = ContractLevelPlus(1);
        MarkSideJumpBid();
    }
    SetSideAgreedSuit(f.First.Strain);
    f.Done = true;
    return true;
}

bool AceAskWithLongSuitOverMajor(StrongHandFrame& f)
{
    if (f.First.Strain < 'h' || f.Agreed < 'h' || f.First.Strain == f.Agreed || !f.OppsHaveNotBid() ||
        !LevelAtMost('3') || f.LastLen < 6 || AdjPts < 19 || CountAces() < 2 || f.CursorCard(1) < kQueen ||
        AceAskUnsuitable())
        return false;
    return AskForAces(f);
}

// Four-card support: a jump raise, two levels over partner's contract or
// below their higher suit.
bool JumpRaise(StrongHandFrame& f)
{
    if (f.LastLen < 4) return false;
    const bool twoLevels = PartnerHoldsContract() || (OpponentsHoldUndoubled() && OppLastSuit() > f.Last.Strain);
    f.Strain = f.Last.Strain;
    Auction.NewLevel = ContractLevelPlus(twoLevels ? 2 : 1);
    MarkSideJumpBid();
    SetSideAgreedSuit(f.Last.Strain);
    if (f.Second().Level > '1') SetSideCallFlag();
    f.Done = true;
    return true;
}

constexpr std::array<StrongHandRule, 27> kChainRows = {
    BalancedNineteenThreeNotrump,
    JumpInSevenCardMajor,
    JumpInSixCardMajor,
    FourthSuitWithNineteen,
    SupportOverStrongTwo,
    FourthSuitAfterTwoOverOneInMajors,
    FourthSuitWithSixCardMinor,
    RaiseOverStrongTwoWithPoorSuit,
    GerberWithLongDiamonds,
    DiamondGameOverClubRebid,
    LongSuitGameOverOneNotrump,
    JumpInOwnLongSuit,
    SlamWithFourAces,
    FourthSuitWithFourCardSupport,
    AceAskWithTwentyOne,
    FourthSuitWithBalancedSupport,
    AceAskAfterSideJump,
    CueBidTheirAgreedSuit,
    SmallSlamWithThreeAces,
    GameInPartnersOneLevelSuit,
    FourthSuitAfterTwoOverOneBalanced,
    AceAskWithTwenty,
    CueBidOrRaiseAfterTwoOverOne,
    ThreeNotrumpWithShortnessInFirst,
    BackToFirstMajor,
    AceAskWithLongSuitOverMajor,
    JumpRaise,
};

} // namespace

std::span<const StrongHandRule> StrongHandChainRows() { return kChainRows; }

} // namespace kestrix::responder_rebid
