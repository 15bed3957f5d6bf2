// Support for partner's repeated first suit, second stage: a few slam and
// notrump rows; below game a choice of strain and level (one of them always
// chooses, or doubles them itself), then the adjustments to it; at game a
// pass only when both sides have jumped.
#include <iterator>

#include "bidding/common/doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rebid_tools.h"
#include "bidding/common/support_holdings.h"
#include "bidding/responder_rebid/force2_jump_shift_rows.h"
#include "bidding/responder_rebid/force2_repeated_suit.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix::force2 {

namespace {

using StageRule = bool (*)(Force2Frame&);

bool OppsSilent(const Force2Frame& f) { return CallIsBlank(f.OppFirst); }
bool SecondIsOneNotrump(const Force2Frame& f) { return IsOneNotrump(f.Second); }
// Their first bid was in the suit of our second, below its level: partner
// overcalled or we answered over their suit.
bool TheyBidOurSecondSuitLower(const Force2Frame& f)
{
    return f.Second.Strain == f.OppFirst.Strain && f.OppFirst.Level < f.Second.Level;
}
bool MinorAgreedThroughout(const Force2Frame& f)
{
    return SideJumpBid() && f.Last.Strain == f.Agreed && f.Last.Level == '4' && IsMinorStrain(f.Agreed) &&
           f.Agreed == f.First.Strain && f.Agreed == f.Second.Strain;
}
bool AcesOrKingOnLast(const Force2Frame& f)
{
    return CountAces() >= 3 || (CountAces() >= 2 && KingFirstOrSecond(f.LastSuit));
}
bool Pass(Force2Frame& f)
{
    DecidePass(f.Done);
    return true;
}
// The strain of the call chosen, the level left as it is.
bool Choose(Force2Frame& f, WideChar strain)
{
    f.Strain = strain;
    return true;
}
bool ChooseAgreed(Force2Frame& f, WideChar strain)
{
    SetSideAgreedSuit(strain);
    return Choose(f, strain);
}
bool AskAgreeingLast(Force2Frame& f)
{
    AgreeThenAskForAces(f, f.Last.Strain);
    return true;
}

// ---- Slam and notrump rows ----

bool PassAsPassedHandAfterJumpShift(Force2Frame& f)
{
    if (!(!IsGameReached() && IsPassedHand() && f.LastLen <= 2 && HasJumpShifted())) return false;
    return Pass(f);
}

bool NotrumpWithShortSupport(Force2Frame& f)
{
    if (!(ContractLevelChar() < '3' && f.TwoOverOne && f.LastLen <= 2 && BalancedOr5422() && FirstUnshownSuitStopped() &&
          !(f.LastLen == 2 && LastSuitRank(f, 2) >= kQueen)))
        return false;
    if (ContractLevelChar() == '2' && TotalPts >= 13) {
        Decide(f, '3', 't');
        MarkJumpShift('t');
    } else {
        Decide(f, '1', 't');
    }
    return true;
}

bool MajorAceAskWithMinorLongSuit(const Force2Frame& f)
{
    return f.TwoOverOne && f.LongLen <= 6 && f.LastLen >= 2 && IsMajorStrain(f.Last.Strain) && LongSuitIsMinor(f) &&
           SideJumpBid() && ContractLevelChar() <= '4' && !HasVoid();
}

bool AceAskWithTwentyAndTheAces(Force2Frame& f)
{
    const i32 aces = CountAces();
    if (!(MajorAceAskWithMinorLongSuit(f) && HCP >= 19 &&
          (aces >= 3 || (aces >= 2 && LastSuitRank(f, 1) == kAce))))
        return false;
    return AskAgreeingLast(f);
}

bool AceAskWithEighteenAndTheAces(Force2Frame& f)
{
    const i32 aces = CountAces();
    if (!(MajorAceAskWithMinorLongSuit(f) && AdjPts >= 18 &&
          (aces >= 2 || (aces == 1 && LastSuitRank(f, 1) == kKing && LastSuitRank(f, 2) >= kTen))))
        return false;
    return AskAgreeingLast(f);
}

// A good long minor after the two-over-one: a jump in it.
bool JumpInLongMinor(Force2Frame& f)
{
    if (!(f.TwoOverOne && f.LongLen >= 6 && f.LastLen <= 2 && LongSuitIsMinor(f) && RankAt(f.LongSuit, 2) >= kJack &&
          HCP >= 16))
        return false;
    const WideChar level = ContractLevelPlus(f.LongStrain < ContractStrain() ? 2 : 1);
    // Over a six- or seven-level contract the jump would pass seven: no call.
    if (level > '7') return false;
    if (level == '5' && ContractLevelChar() == '3' && ContractStrain() != f.LongStrain)
        MarkJumpShift(f.LongStrain);
    else
        MarkSideJumpBid();
    SetSideCallFlag();
    Decide(f, level, f.LongStrain);
    return true;
}

bool AceAskAfterOpenersJumpRebid(Force2Frame& f)
{
    const bool trumps = f.LastLen >= 3 || (f.LastLen == 2 && LastSuitRank(f, 1) >= kKing);
    if (!(AdjPts >= 17 && trumps && f.Last.Strain >= 'h' && !ReverseMade && f.Agreed == 'b' &&
          f.Third.Strain == f.First.Strain && f.Third.Level == '3' && ContractLevelChar() == '3' && CountAces() >= 2 &&
          SideJumpBid() && !AceAskUnsuitable()))
        return false;
    return AskAgreeingLast(f);
}

constexpr StageRule kSlamAndNotrump[] = {
    PassAsPassedHandAfterJumpShift, NotrumpWithShortSupport, AceAskWithTwentyAndTheAces,
    AceAskWithEighteenAndTheAces,   JumpInLongMinor,         AceAskAfterOpenersJumpRebid,
};

// ---- The choice below game ----

bool AceAskWithTwentyTwo(Force2Frame& f)
{
    const bool acol = IsConvOn("ACOLF");
    const bool trumps = (f.LastLen >= 4 && (f.First.Strain >= 'd' || acol)) ||
                        (f.LastLen == 3 && f.First.Strain >= 'h' && !acol);
    const i32 aces = CountAces();
    if (!(f.TwoOverOne && trumps && HCP >= 22 && (aces >= 2 || (aces == 1 && HasTrumpKing() && f.Last.Strain >= 'd')) &&
          ContractLevelChar() <= '4' && !HasVoid()))
        return false;
    return AskAgreeingLast(f);
}

bool AcolMajorAtTwo(const Force2Frame& f)
{
    return f.TwoOverOne && f.Last.Strain >= 'h' && f.Agreed == 'b' && ContractLevelChar() == '2' && !HasVoid() &&
           IsConvOn("ACOLF");
}

bool AceAskWithFourCardMajor(Force2Frame& f)
{
    const i32 aces = CountAces();
    if (!(AcolMajorAtTwo(f) && f.LastLen >= 4 && AdjPts >= 19 &&
          (aces >= 2 || (aces == 1 && KingFirstOrSecond(f.LastSuit)))))
        return false;
    return AskAgreeingLast(f);
}

bool RaiseWithGoodTrumps(Force2Frame& f)
{
    if (!(f.TwoOverOne && f.First.Strain >= 'h' && ContractLevelChar() == '2' && f.LastLen >= 3 && AdjPts >= 22 &&
          LastSuitRank(f, 1) >= kQueen && CountAces() >= 2 && ForcingNotrumpOn()))
        return false;
    return ChooseAgreed(f, f.Last.Strain);
}

bool AceAskWithThreeAces(Force2Frame& f)
{
    if (!(AcolMajorAtTwo(f) && f.LastLen >= 3 && AdjPts >= 19 && CountAces() >= 3)) return false;
    return AskAgreeingLast(f);
}

// Opening values with three of partner's major at two: game, or the major
// at the level held once the game force is set.
bool MajorGameWithOpeningValues(Force2Frame& f)
{
    if (!(f.TwoOverOne && f.First.Strain >= 'h' && ContractLevelChar() == '2' && f.LastLen >= 3 &&
          (HCP >= 13 || AdjPts >= 13) && AdjPts <= 15))
        return false;
    if (!f.SideFlag) {
        Auction.NewLevel = '4';
        MarkSideJumpBid();
    }
    return ChooseAgreed(f, f.First.Strain);
}

bool RaiseAfterOneNotrumpAndJump(Force2Frame& f)
{
    if (!(ContractLevelChar() == '3' && AdjPts >= 9 && SecondIsOneNotrump(f) && ContractStrain() >= 'h' &&
          f.LastLen >= 2 && SideJumpBid()))
        return false;
    return ChooseAgreed(f, f.Last.Strain);
}

bool PassWeakAfterOneNotrump(Force2Frame& f)
{
    if (!(ContractLevelChar() >= '3' && AdjPts <= 9 && SecondIsOneNotrump(f))) return false;
    return Pass(f);
}

bool NotrumpOverMinorsBalanced(Force2Frame& f)
{
    if (!(f.First.Strain < 'h' && ContractLevelChar() < '3' && TotalPts >= 12 && HCP <= 15 && f.Second.Strain < 'h' &&
          f.LastLen <= 3 && OppsHaveNoLastSuit(f) && IsBalanced()))
        return false;
    return Choose(f, 't');
}

bool NotrumpFlatAfterOneNotrump(Force2Frame& f)
{
    if (!(f.First.Strain < 'h' && ContractLevelChar() == '3' && f.Agreed == 'b' && PartnerHoldsContract() &&
          IsBetween(HCP, 8, 10) && SecondIsOneNotrump(f) && f.LongStrain != f.Last.Strain && f.LongStrain < 'h' &&
          !OppsHaveNoLastSuit(f) && SideJumpBid() && Shape4333()))
        return false;
    return Choose(f, 't');
}

bool NotrumpOverJumpInMinor(Force2Frame& f)
{
    if (!(f.Last.Strain < 'h' && f.Agreed == 'b' && IsBetween(HCP, 9, 12) && f.LastLen <= 3 && PartnerHoldsContract() &&
          ContractLevelChar() == '3' && ContractStrain() != 't' && SideJumpBid() && FirstUnshownSuitStopped() &&
          IsBalanced()))
        return false;
    return Choose(f, 't');
}

bool RaiseOverTheirContract(Force2Frame& f)
{
    if (!(f.Agreed == 'b' && AdjPts >= 9 && SideJumpBid() && !BidderHoldsContract() && !PartnerHoldsContract() &&
          ContractLevelChar() == '3' && f.LastLen >= 3))
        return false;
    return ChooseAgreed(f, f.Last.Strain);
}

bool PassMinorWithPoorTrumps(Force2Frame& f)
{
    if (!(f.Last.Strain < 'h' && f.Agreed == 'b' && AdjPts <= 11 && f.LastLen <= 3 && LastSuitRank(f, 2) <= kJack &&
          (AdjPts <= 9 || f.LastLen <= 2 || !SideJumpBid())))
        return false;
    return Pass(f);
}

bool OwnLongMajorAtTwo(Force2Frame& f)
{
    if (!(f.TwoOverOne && ContractLevelChar() == '2' && f.LastLen <= 2 && (HCP >= 13 || AdjPts >= 13) &&
          f.LongLen >= 6 && LongSuitIsMajor(f) && LongSuitScore(f.LongLen) >= 10))
        return false;
    return Choose(f, f.LongStrain);
}

bool PassMinorGameAsPassedHand(Force2Frame& f)
{
    if (!(MinorAgreedThroughout(f) && AdjPts <= 11 && IsPassedHand() && OppsOvercalled())) return false;
    return Pass(f);
}

bool AceAskInMinorWithSevenCards(Force2Frame& f)
{
    if (!(MinorAgreedThroughout(f) && f.SevenCardStrain != '0' && OppsHaveNoLastSuit(f) && AdjPts >= 16 && CountAces() >= 2 &&
          HasTrumpKing() && HasSingletonNotHonour() && !AceAskUnsuitable()))
        return false;
    StartAceAsk(f.Done, f.Strain);
    return true;
}

bool CueInAgreedMinor(Force2Frame& f)
{
    const i32 aces = CountAces();
    const bool enough = aces >= 2 || (!IsConvOn("LmtRF") && f.Second.Level == '3' && !IsConvOn("VelInvMinorR") &&
                                      aces >= 1 && f.Agreed == 'd');
    if (!(MinorAgreedThroughout(f) && OppsHaveNoLastSuit(f) && AdjPts >= 15 && enough)) return false;
    const WideChar cue = AceControlCueBid();
    if (cue != '0' && (OppsHaveNoLastSuit(f) || f.OppLastSuit != cue)) {
        MarkSideCueBid();
        return Choose(f, cue);
    }
    return Choose(f, f.Agreed);
}

bool NewSuitWithNineteen(Force2Frame& f)
{
    const WideChar newSuit = UnbidBiddableSuit();
    if (!(AdjPts >= 19 && !f.TwoOverOne && f.Strain < 'h' && OppsHaveNoLastSuit(f) && newSuit != 'b' && AcesOrKingOnLast(f)))
        return false;
    SetSideCallFlag();
    return Choose(f, newSuit);
}

bool AceAskAfterOwnJumpShift(Force2Frame& f)
{
    if (!(AdjPts >= 19 && !f.TwoOverOne && f.Strain == 'b' && f.Last.Strain >= 'h' && OppsHaveNoLastSuit(f) && f.LastLen >= 4 &&
          AcesOrKingOnLast(f) && HasJumpShifted() && IsConvOn("ACOLF") && ContractLevelChar() <= '4' && !HasVoid()))
        return false;
    return AskAgreeingLast(f);
}

// Their contract over our suits at the four level or higher, length and a
// good holding in their strain: doubled for penalty. A redoubled contract
// cannot be doubled again, so it is left to the later rows.
bool DoubleTheirContract(const Force2Frame& f)
{
    return !PartnerHoldsContract() && TheyBidOurSecondSuitLower(f) && ContractByLetter() != 'D' &&
           ContractByLetter() != 'Z' && !BidderHoldsContract() && ContractLevelChar() > '3' && IsBetween(HCP, 12, 15) &&
           HasGoodHoldingInBidSuit() && HasLengthInContractStrain();
}

bool LongSuitAfterStrongTwo(Force2Frame& f)
{
    if (!(OppsHaveNoLastSuit(f) && SideOpenedStrongTwo() && ContractLevelChar() < '4' && f.LastLen <= 3 && f.LongLen >= 6 &&
          LongSuitScore(f.LongLen) >= 9 && f.LongStrain < ContractStrain() && IsConvOn("ACOLF")))
        return false;
    return Choose(f, f.LongStrain);
}

bool RaiseInGameForceWithLongSuit(Force2Frame& f)
{
    if (!(f.TwoOverOne && f.SideFlag && !SideJumpBid() && AdjPts >= 20 && f.LongLen >= 6 &&
          LongSuitScore(f.LongLen) >= 10 && ContractLevelChar() == '2' && MadeByPartner(f.First) && f.LastLen >= 3 &&
          OppsHaveNoLastSuit(f) && f.Agreed == 'b' && CountAces() >= 2))
        return false;
    return ChooseAgreed(f, f.Last.Strain);
}

bool OwnLongSuitWithTheForcingNotrump(Force2Frame& f)
{
    if (!(f.TwoOverOne && !SideJumpBid() && f.LastLen <= 3 && TotalPts >= 15 && f.LongLen >= 6 &&
          LongSuitScore(f.LongLen) >= 9 && ForcingNotrumpOn()))
        return false;
    return Choose(f, f.LongStrain);
}

// Their major stopped, a flat hand with our minors: notrump.
bool NotrumpWithTheirMajorStopped(Force2Frame& f)
{
    const bool otherMinor = (f.First.Strain != 'c' || HasStopper(kDiamonds)) &&
                            (f.First.Strain != 'd' || HasStopper(kClubs));
    if (!(!f.TwoOverOne && ContractLevelChar() == '3' && f.LastLen <= 4 && SideHasNoOvercaller() &&
          f.First.Strain < 'h' && f.OppLastSuit >= 'h' && f.OppFirst.Strain != 't' &&
          LengthOf(OppFirstBidSuit()) <= 3 && HCP >= 12 && (!IsNot4432() || Shape4333()) &&
          (HasFirmStopper(true) || HasAJxOrKJxInOppSuit()) && otherMinor))
        return false;
    return Choose(f, 't');
}

bool ControlCueInAgreedMajor(Force2Frame& f)
{
    if (!(f.TwoOverOne && ContractLevelChar() == '3' && f.LastLen >= 2 && IsMajorStrain(f.Agreed) &&
          f.First.Strain >= 'h' && SideJumpBid() && OppsSilent(f) && AdjPts >= 16 && CountAces() >= 1))
        return false;
    // Finding the control marks it as cue-bid even when the row then fails.
    const WideChar cue = AceControlCueBid();
    if (!(cue != '0' && cue != f.Second.Strain && cue != f.Last.Strain && ForcingNotrumpOn())) return false;
    Auction.NewLevel = '1';
    MarkSideCueBid();
    return Choose(f, cue);
}

bool OwnLongMajorAfterJump(Force2Frame& f)
{
    if (!(AdjPts >= 13 && !f.TwoOverOne && ContractLevelChar() == '3' && f.Strain == 'b' && f.LongLen >= 5 &&
          LongSuitIsMajor(f) && OppsSilent(f) && f.LastLen <= 3 && SideJumpBid() &&
          !(f.LongLen == 5 && IsMajorStrain(f.First.Strain))))
        return false;
    return Choose(f, f.LongStrain);
}

bool PassTheirCompetitionInMinor(Force2Frame& f)
{
    if (!(AdjPts <= 12 && !f.TwoOverOne && ContractLevelChar() == '4' && PartnerHoldsContract() && f.Strain == 'b' &&
          IsMinorStrain(f.Agreed) && OppAgreedSuit() != 'b' && f.LastLen <= 4 && TheyBidOurSecondSuitLower(f) &&
          OppsOvercalled() && IsConvOn("LmtRF")))
        return false;
    return Pass(f);
}

bool PassMinimumOverOneLevelMinors(Force2Frame& f)
{
    if (!(AdjPts <= 14 && !f.TwoOverOne && ContractLevelChar() > '2' && PartnerHoldsContract() && f.Strain == 'b' &&
          f.Agreed == 'b' && f.First.Strain <= 'd' && f.LastLen <= 4 && OppsSilent(f) && f.First.Level == '1' &&
          f.Second.Level == '1'))
        return false;
    return Pass(f);
}

bool AceAskAfterJumpAtThree(Force2Frame& f)
{
    const i32 top = LastSuitRank(f, 1);
    const i32 aces = CountAces();
    if (!(SideJumpBid() && f.Last.Level == '3' && f.Agreed == 'b' && OppsHaveNoLastSuit(f) && AdjPts >= 18 &&
          (aces >= 2 || (aces == 1 && top >= kJack && top <= kKing)) && !AceAskUnsuitable()))
        return false;
    return AskAgreeingLast(f);
}

// A five-card suit not yet bid. A finder that finds none decides nothing,
// so that no call goes out without a strain; the default row takes it.
bool UnbidFiveCardSuitAtTwo(Force2Frame& f)
{
    if (!(AdjPts >= 16 && f.TwoOverOne && ContractLevelChar() == '2' && PartnerHoldsContract() && f.Strain == 'b' &&
          f.Agreed == 'b' && f.LastLen <= 3 && OppsSilent(f) && TopOfEqualLongSuits() != '0'))
        return false;
    const WideChar five = UnbidFiveCardSuit();
    if (!IsSuitStrain(five)) return false;
    SetSideCallFlag();
    return Choose(f, five);
}

// The default: partner's suit, at four with a strong hand after a minor,
// or at four to close a two-over-one with opening values.
bool PartnersSuit(Force2Frame& f)
{
    const WideChar before = f.Strain;
    f.Strain = f.First.Strain;
    if (AdjPts >= 17 && !f.TwoOverOne && IsMinorStrain(before)) {
        Auction.NewLevel = '4';
        if (f.Last.Level == '2') MarkSideJumpBid();
    } else {
        Auction.NewLevel = '1';
    }
    if (f.TwoOverOne && ContractLevelChar() == '2' && f.First.Strain >= 'h' && IsBetween(AdjPts, 13, 15)) {
        Auction.NewLevel = '4';
        MarkSideJumpBid();
    }
    SetSideAgreedSuit(f.First.Strain);
    return true;
}

constexpr StageRule kBeforeTheDouble[] = {
    AceAskWithTwentyTwo,     AceAskWithFourCardMajor,     RaiseWithGoodTrumps,
    AceAskWithThreeAces,     MajorGameWithOpeningValues,  RaiseAfterOneNotrumpAndJump,
    PassWeakAfterOneNotrump, NotrumpOverMinorsBalanced,   NotrumpFlatAfterOneNotrump,
    NotrumpOverJumpInMinor,  RaiseOverTheirContract,      PassMinorWithPoorTrumps,
    OwnLongMajorAtTwo,       PassMinorGameAsPassedHand,   AceAskInMinorWithSevenCards,
    CueInAgreedMinor,        NewSuitWithNineteen,         AceAskAfterOwnJumpShift,
};

constexpr StageRule kAfterTheDouble[] = {
    LongSuitAfterStrongTwo,       RaiseInGameForceWithLongSuit,  OwnLongSuitWithTheForcingNotrump,
    NotrumpWithTheirMajorStopped, ControlCueInAgreedMajor,       OwnLongMajorAfterJump,
    PassTheirCompetitionInMinor,  PassMinimumOverOneLevelMinors, AceAskAfterJumpAtThree,
    UnbidFiveCardSuitAtTwo,       PartnersSuit,
};

// ---- The adjustments ----

bool NotrumpWithTheirSuitStopped(Force2Frame& f)
{
    if (!(HCP >= 13 && ContractLevelChar() <= '3' && IsBalanced() && !OppsHaveNoLastSuit(f) && StopsOppSuit(false)))
        return false;
    f.Strain = 't';
    SetSideAgreedSuit('b');
    return true;
}

bool SlamWithVoidAndThreeAces(Force2Frame& f)
{
    if (!(HCP >= 16 && MadeByPartner(f.First) && f.Last.Strain == f.Agreed && ContractLevelChar() == '4' &&
          OppsHaveNoLastSuit(f) && f.Agreed != 'b' && HasVoid() && CountAces() == 3))
        return false;
    Auction.NewLevel = '6';
    return true;
}

bool PassFacingOvercallerOverTheirSuit(Force2Frame& f)
{
    if (!(TheyBidOurSecondSuitLower(f) && f.First.Strain >= 'h' && PartnerOvercalled() && ContractLevelChar() < '4' &&
          AdjPts <= 11))
        return false;
    return Pass(f);
}

bool OneRoundForceAceAsk(Force2Frame& f)
{
    if (!(!SideJumpBid() && AdjPts >= 20 && f.LongLen == 6 && ContractLevelChar() == '2' && MadeByPartner(f.First) &&
          f.LastLen >= 3 && f.TwoOverOne && OppsHaveNoLastSuit(f) && f.Agreed == 'b' && !HasVoid() && CountAces() >= 2 &&
          !ForcingNotrumpOn()))
        return false;
    return AskAgreeingLast(f);
}

bool PassShortOverTheirTwoNotrump(Force2Frame& f)
{
    if (!(!SideJumpBid() && AdjPts <= 11 && f.LastLen <= 2 && IsTwoNotrump(f.OppFirst) && f.Last.Strain >= 'h' &&
          f.Agreed == 'b' && MadeByPartner(f.First) && OppsOvercalled()))
        return false;
    DecidePass(f.Done);
    SetSideAgreedSuit('b');
    return true;
}

bool SideMajorStrongAndShort(const Force2Frame& f)
{
    return !SideJumpBid() && OppsSilent(f) && f.Second.Strain != 't' && f.Last.Strain >= 'h' && f.Agreed == 'b' &&
           MadeByPartner(f.First) && !f.TwoOverOne;
}

bool NewSuitShortInPartnersMajor(Force2Frame& f)
{
    const WideChar newSuit = UnbidBiddableSuit();
    if (!(SideMajorStrongAndShort(f) && AdjPts >= 16 && f.LastLen <= 2 && newSuit != 'b' && !HasVoid() &&
          CountAces() >= 2))
        return false;
    f.Strain = newSuit;
    SetSideAgreedSuit('b');
    SetSideCallFlag();
    return true;
}

bool FixLevelWithSingleton(Force2Frame& f)
{
    if (!(SideMajorStrongAndShort(f) && AdjPts >= 12 && f.LastLen >= 4 && HasSingleton())) return false;
    LevelFixedF = true;
    return true;
}

bool FixLevelAfterJump(Force2Frame& f)
{
    if (!SideJumpBid()) return false;
    LevelFixedF = true;
    if (AdjPts >= 13 && f.LastLen >= 3 && !f.TwoOverOne && f.Strain < 'h' && !OppsHaveNoLastSuit(f) &&
        SuitOfLength(0) == f.OppLastSuit) {
        Auction.NewLevel = '5';
        if (f.Last.Level == '3') MarkSideJumpBid();
    }
    return true;
}

constexpr StageRule kAdjustments[] = {
    NotrumpWithTheirSuitStopped,  SlamWithVoidAndThreeAces,    PassFacingOvercallerOverTheirSuit,
    OneRoundForceAceAsk,          PassShortOverTheirTwoNotrump, NewSuitShortInPartnersMajor,
    FixLevelWithSingleton,        FixLevelAfterJump,
};

bool FirstApplies(Force2Frame& f, const StageRule* begin, const StageRule* end)
{
    for (const StageRule* rule = begin; rule != end; ++rule)
        if ((*rule)(f)) return true;
    return false;
}

void DoubleForPenalty()
{
    MarkPenaltyDbl();
    MakeDoubleCall();
    FinishCall();
    StoreSideFourthBid();
}

} // namespace

Force2End RepeatedSuitSecondStage(Force2Frame& f)
{
    if (FirstApplies(f, std::begin(kSlamAndNotrump), std::end(kSlamAndNotrump))) return Force2End::GoOn;
    if (IsGameReached()) {
        if (JumpBidMade[0] && JumpBidMade[1]) DecidePass(f.Done);
        return Force2End::GoOn;
    }
    if (!FirstApplies(f, std::begin(kBeforeTheDouble), std::end(kBeforeTheDouble))) {
        if (DoubleTheirContract(f)) {
            DoubleForPenalty();
            return Force2End::Return;
        }
        FirstApplies(f, std::begin(kAfterTheDouble), std::end(kAfterTheDouble));
    }
    FirstApplies(f, std::begin(kAdjustments), std::end(kAdjustments));
    f.Done = true;
    return Force2End::GoOn;
}

} // namespace kestrix::force2
