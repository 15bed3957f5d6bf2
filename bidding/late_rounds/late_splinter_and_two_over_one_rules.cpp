// The late calls after the Stayman rules: the last Stayman continuations
// (the Gerber try, the Lebensohl raise, the hand-over to the notrump range
// rules), partner's penalty double, splinter and jump-shift auctions,
// partner's repeated first suit, reverse and void-cue slam moves, and the
// two-over-one and fourth-suit calls of rounds five to seven.
#include "bidding/common/hand_tests.h"
#include "bidding/common/late_round_picks.h"
#include "bidding/common/reads.h"
#include "bidding/competitive/entries.h"
#include "bidding/late_rounds/late_call_rules.h"
#include "bidding/notrump/entries.h"
#include "bidding/slam/entries.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/cue_bids.h"

namespace kestrix::late_rounds {

namespace {

using Rule = void (*)(LateAuctionFrame&);

bool MinorAgreed(const LateAuctionFrame& f) { return IsMinorStrain(f.AgreedSuit); }
bool BothStagesBlank() { return IsBlankLetter(SideSlamStage()) && IsBlankLetter(OppSlamStage()); }
bool ShortSuitNotHonour() { return HasVoid() || HasSingletonNotHonour(); }
// The side's first, third and last calls in one strain (partner repeated
// the first-bid strain).
bool FirstSuitRepeated(const LateAuctionFrame& f)
{
    return f.OwnFirstBid.Strain == f.OwnThirdBid.Strain && f.OwnThirdBid.Strain == f.OwnLastCall.Strain;
}

// ---- Stayman continuations ----

void GerberOrReturnAfterSecondMajor(LateAuctionFrame& f)
{
    if (f.Round != 5 || !NotTheDoubler() || !f.StaymanUsedF || !StageBlank(f)) return;
    if (f.OwnLastCall.Strain != 't' || !MajorOrNotrumpStrain(f.OwnThirdBid.Strain)) return;
    if (!IsMajorStrain(f.OwnFourthBid.Strain) || f.OwnFourthBid.Strain == f.OwnThirdBid.Strain) return;
    if (f.OwnFirstBid.Level != '1') return;
    if (AtLeastByRange(HCP, 15, 12, 11) && ShortSuitNotHonour()) {
        SwitchSideToGerber();
        AskForAces(f);
        return;
    }
    if (IsGameReached() && !HasVoid()) f.ChoosePass();
    else f.BidKept(f.OwnThirdBid.Strain);
}

void LebensohlRaiseOfPartnersSuit(LateAuctionFrame& f)
{
    if (!IsConvOn("LebensohlF") || !NotTheDoubler() || !f.StaymanUsedF || !StageBlank(f)) return;
    if (!MajorOrNotrumpStrain(f.OwnLastCall.Strain) || f.LastCallSuitLen < 4 || f.OwnSecondBid.Strain != 't') return;
    if (LetterIsNone(f.EnemyLastSuit) || f.Round != 5 || ContractLevelChar() >= '4') return;
    if (f.OwnFirstBid.Strain != 't' || !MadeByPartner(f.OwnFirstBid) || Agreed(f)) return;
    if (!AtLeastByRange(AdjPts, 13, 10, 9)) return;
    f.BidKept(f.OwnLastCall.Strain);
    SetSideAgreedSuit(f.OwnLastCall.Strain);
}

void AceAskOverFourOfPartnersSuit(LateAuctionFrame& f)
{
    if (f.OwnLastCall.Level != '4' || !MajorOrNotrumpStrain(f.OwnLastCall.Strain)) return;
    if (f.OwnLastCall.Strain == f.OwnThirdBid.Strain || !LetterIsNone(f.EnemyLastSuit) || !f.StaymanUsedF || !StageBlank(f)) return;
    if (AdjPts < 14 || f.OwnFirstBid.Level != '2' || LengthOfStrain(OtherMajor()) < 4) return;
    // After a notrump last call the cursor stands on no suit: the card test
    // fails and the rule does not fire.
    if (RankAt(CurSuit, 2) < kJack || HasVoid()) return;
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    AskForAces(f);
}

void AceAskAfterOwnSplinter(LateAuctionFrame& f)
{
    if (!IsMajorStrain(f.AgreedSuit) || f.AgreedSuit != f.OwnLastCall.Strain || !LetterIsNone(f.EnemyLastSuit) || !NotTheDoubler()) return;
    if (!f.StaymanUsedF || !StageBlank(f) || f.OwnFirstBid.Level != '1') return;
    if (!AtLeastByRange(AdjPts, 19, 16, 15) || !BidderSplintered() || CountAces() < 2) return;
    AskForAces(f);
}

void PassWithoutStaymanValues(LateAuctionFrame& f)
{
    if (f.EnemyLastSuit == f.OwnLastCall.Strain || !NotTheDoubler() || !f.StaymanUsedF || !StageBlank(f)) return;
    const bool weak =
        (f.OwnFirstBid.Level == '2' && TotalPts < 13) || (f.OwnFirstBid.Level == '1' && TotalPts < 17);
    if (!weak) return;
    // Over partner's jump shift with a major and eight points the seat goes
    // on to the notrump range rules.
    const bool keepsGoing = f.Round == 5 && f.PartnerJumpShiftF && IsMajorStrain(f.OwnLastCall.Strain) &&
                            AdjPts >= 8 && !Agreed(f) && !IsGameReached();
    if (!keepsGoing) f.ChoosePass();
}

void StaymanToNotrumpRange(LateAuctionFrame& f)
{
    if (!StageBlank(f) || !f.StaymanUsedF) return;
    NTRangeRules(f.PassWanted);
    if (f.PassWanted) {
        f.ChoosePass();
        return;
    }
    // The range rules made the call or left the pass to the common exit:
    // no later rule runs.
    f.Decided = true;
}

// ---- Partner's penalty double, and quick passes ----

void PartnersPenaltyDouble(LateAuctionFrame& f)
{
    if (!CallFlags[3] || !CallFlags[1] || LastDoubler != PartnerLetter()) return;
    i32 scratch = 0;  // the double's case number, not read here
    PenaltyDoubleDecision(scratch, f.Decided);
    // The decision doubles, bids or leaves the pass to the common exit.
    f.Decided = true;
}

void PassOfPassedOrOwnLastCall(LateAuctionFrame& f)
{
    if (HasPassed() || MadeByBidder(f.OwnLastCall)) f.ChoosePass();
}

// ---- Splinter auctions ----

void SlamOverPartnersSplinter(LateAuctionFrame& f)
{
    if (!Agreed(f) || f.AgreedSuit == f.OwnLastCall.Strain || f.LastCallSuitLen >= 2) return;
    if (RankAt(f.AgreedSuitNum, 2) < kJack || !f.TwoOverOneF || !PartnerSplintered() || ContractLevelChar() >= '7') return;
    if (!AdvancedLevel() || !f.PartnerJumpShiftF || AdjPts < 13 || !LetterIsNone(f.EnemyLastSuit)) return;
    if (UnbidSuitHasHonour()) return;
    f.BidAt('6', f.AgreedSuit);
}

void SlamInLastSuitAfterSplinter(LateAuctionFrame& f)
{
    if (!PartnerSplintered() && !BidderSplintered()) return;
    if (ContractLevelChar() >= '7' || !AdvancedLevel() || !f.PartnerJumpShiftF || TotalPts < 6) return;
    if (!LetterIsNone(f.EnemyLastSuit) || !(f.JumpBidF || f.OwnLastCall.Strain == f.OwnFirstBid.Strain)) return;
    // With no strain agreed this read moves the suit cursor to an unbid
    // suit, and the later rules read that suit.
    if (UnbidSuitHasHonour()) return;
    f.BidAt('6', f.OwnLastCall.Strain);
}

void SlamOverSplinterAtFive(LateAuctionFrame& f)
{
    if (!IsMajorStrain(f.AgreedSuit) || f.AgreedSuit != f.OwnLastCall.Strain || !StageBlank(f) || !PartnerSplintered()) return;
    if (ContractLevelChar() != '5' || !AdvancedLevel() || AdjPts < 11) return;
    f.BidAt('6', f.AgreedSuit);
}

// ---- Jump-shift auctions ----

void AceAskAfterOwnJumpShift(LateAuctionFrame& f)
{
    if (AdjPts < 22 || !IsBetween(f.LastCallSuitLen, 1, 2) || !BothStagesBlank() || f.Round >= 6) return;
    if (f.OwnFirstBid.Strain != f.OwnThirdBid.Strain || !HasJumpShifted() || Agreed(f)) return;
    if (CountAces() < 3 || AceAskUnsuitable()) return;
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    AskForAces(f);
}

void SecondSuitAfterOwnJumpShift(LateAuctionFrame& f)
{
    if (IsGameReached() || f.LastCallSuitLen >= 3 || !BothStagesBlank() || f.Round >= 6) return;
    if (!HasJumpShifted() || Agreed(f) || TopOfEqualLongSuits() == '0') return;
    const WideChar second = SecondFiveCardSuit();
    // Two equal long suits of four cards name no second five-card suit:
    // there is nothing to bid.
    if (!IsSuitStrain(second)) return;
    f.BidAt('1', second);
}

// ---- Partner repeated the first-bid strain ----

void LongMinorOverRepeatedSuit(LateAuctionFrame& f)
{
    if (f.Round != 5 || Agreed(f) || ContractLevelChar() >= '5' || f.LastCallSuitLen > 1 || !f.TwoOverOneF) return;
    if (!FirstSuitRepeated(f) || f.OwnThirdBid.Level != '2' || !f.JumpBidF) return;
    if (f.LongSuitLen < 7 || !IsMinorSuit(f.LongSuit) || LongSuitScore(f.LongSuitLen) < 11 || CountAces() >= 3) return;
    const bool holdsPartnersMajor = ContractAt('4') && AdjPts <= 18 && f.LastCallSuitLen == 1 &&
                                    RankAt(CurSuit, 1) >= kQueen && f.LongSuitLen < 9 && IsMajorSuit(CurSuit);
    if (holdsPartnersMajor) return;
    f.BidKept(f.LongSuit == kClubs ? 'c' : 'd');
}

void AceAskOverRepeatedSuit(LateAuctionFrame& f)
{
    if (f.Round != 5 || Agreed(f) || f.LastCallSuitLen < 1 || !f.TwoOverOneF || !FirstSuitRepeated(f)) return;
    const i32 aces = CountAces();
    if (AdjPts < 19 || !(aces >= 3 || (aces == 2 && f.OwnLastCall.Strain != 'c')) || AceAskUnsuitable()) return;
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    AskForAces(f);
}

void ShortnessAfterOwnJumpShift(LateAuctionFrame& f)
{
    if (IsPassedHand() || IsGameReached() || !BothStagesBlank() || !FirstSuitRepeated(f) || f.Round >= 6) return;
    if (!HasJumpShifted() || Agreed(f) || !HasShortSuit()) return;
    const WideChar unbid = UnbidSuitNotShort();
    if (unbid == 'b') return;
    if (f.LastCallSuitLen >= 1 && RankAt(CurSuit, 1) >= kJack) {
        f.BidAt('1', f.OwnLastCall.Strain);
        SetSideAgreedSuit(f.OwnLastCall.Strain);
        return;
    }
    f.BidAt('1', unbid);
    SetSideCallFlag();
}

// ---- Reverse, void cue bid and slam rules (partner opened) ----

void NotrumpAfterReverseWithMinorAgreed(LateAuctionFrame& f)
{
    if (!AdvancedLevel() || !ReverseMade || f.OwnSecondBid.Strain != f.OwnLastCall.Strain) return;
    if (f.LongSuitLen >= 7 || !MinorAgreed(f) || !FirstUnshownSuitStopped() || f.OwnFourthBid.Strain != 't') return;
    if (IsGameReached() || ContractLevelChar() > '3') return;
    f.BidAt('1', 't');
}

void VoidCueOverPartnersJumpShift(LateAuctionFrame& f)
{
    if (!MadeByPartner(f.OwnFirstBid) || !(ContractAt('4') || ContractAt('5')) || f.Round != 5) return;
    if (!AdvancedLevel() || !f.PartnerJumpShiftF || !Agreed(f) || RankAt(f.AgreedSuitNum, 1) != kAce || HCP < 16) return;
    if (!IsGameReached() || ContractStrain() != f.AgreedSuit || CountAces() != 2 || !HasVoid()) return;
    f.BidKept(SuitOfLength(0));
    MarkSideCueBid();
}

void SlamOverPartnersJumpShiftWithShortness(LateAuctionFrame& f)
{
    if (!MadeByPartner(f.OwnFirstBid) || ContractLevelChar() >= '6' || f.Round >= 6 || !AdvancedLevel()) return;
    if (f.OwnSecondBid.Strain == f.OwnFourthBid.Strain || !f.PartnerJumpShiftF) return;
    if (!Agreed(f) || RankAt(f.AgreedSuitNum, 1) != kAce || AdjPts < 13 || !IsGameReached() || CountAces() < 2) return;
    if (!ShortSuitNotHonour()) return;
    const bool newMinorJumpShift =
        !IsConvOn("NwMinorF") && f.OwnThirdBid.Level == '1' && HCP >= 10 && HasJumpShifted();
    const bool minimumOverOneNotrump = IsOneNotrump(f.OwnThirdBid) && AdjPts < 19 &&
                                       f.OwnLastCall.Strain == f.OwnFirstBid.Strain && !HasVoid();
    if (newMinorJumpShift || minimumOverOneNotrump) return;
    f.BidAt('6', f.AgreedSuit);
}

bool LongSuitSolid(const LateAuctionFrame& f)
{
    return RankAt(f.LongSuit, 1) == kAce && RankAt(f.LongSuit, 2) == kKing && RankAt(f.LongSuit, 3) == kQueen &&
           RankAt(f.LongSuit, 4) == kJack;
}

void SlamWithSolidLongSuit(LateAuctionFrame& f)
{
    if (f.LongSuitLen < 7 || AdjPts < 21 || Agreed(f)) return;
    if (SideSlamStage() != '0' && OppSlamStage() != '0') return;
    if (!HasShortSuit() || !LongSuitSolid(f)) return;
    // The slam is bid in the strain of the side's second bid; a second bid
    // that names no strain (the opponents' cell, blanked) leaves nothing to
    // bid, and the rule does not fire.
    if (!NamesABidStrain(f.OwnSecondBid.Strain)) return;
    const bool grand = CountHonoursOfRank(kAce) + f.KeyCardAnswer == 4;
    f.BidAt(grand ? '7' : '6', f.OwnSecondBid.Strain);
    SlamConvUsedF = true;
    ClearSideLevel();
}

void AceAskWithVoidInFirstSuit(LateAuctionFrame& f)
{
    if (f.Round != 5 || AdjPts < 16 || !f.TwoOverOneF || !f.JumpBidF) return;
    if (!Agreed(f) || f.AgreedSuit != f.OwnLastCall.Strain || IsGameReached() || !HasVoid()) return;
    if (SuitOfLength(0) != f.OwnFirstBid.Strain || !AcesForSlamWithTrumpKing()) return;
    AskForAces(f);
}

void RaiseAfterTwoOverOneJump(LateAuctionFrame& f)
{
    if (!f.TwoOverOneF || !f.JumpBidF || !Agreed(f) || IsGameReached() || TotalPts < 14) return;
    f.BidAt(HasShortSuit() ? '6' : '1', f.AgreedSuit);
}

bool TwoOverOneGameWithValues(const LateAuctionFrame& f, WideChar topLevel, i32 aces)
{
    return NoAceAskUnderWay() && ContractLevelChar() <= topLevel && f.TwoOverOneF && Agreed(f) && IsGameReached() &&
           AdjPts >= 19 && !HasSingleton() && CountAces() >= aces && f.Round == 5;
}

void AceAskOverTwoOverOneGame(LateAuctionFrame& f)
{
    if (!TwoOverOneGameWithValues(f, '4', 3) || AceAskUnsuitable()) return;
    AskForAces(f);
}

void CueBidOverTwoOverOneGame(LateAuctionFrame& f)
{
    if (!TwoOverOneGameWithValues(f, '5', 1)) return;
    Auction.NewLevel = '1';
    f.BidStrain = ChooseCueBid(false, true);
    if (f.BidStrain != f.AgreedSuit && f.BidStrain == f.OwnLastCall.Strain) f.BidStrain = ChooseCueBid(false, true);
    if (NamesABidStrain(f.BidStrain)) {
        MarkSideCueBid();
        f.BidAt('1', f.BidStrain);
        return;
    }
    if (PartnerHoldsContract()) {
        const bool minorGameMinimum =
            ContractAt('5') && ContractStrain() == f.AgreedSuit && MadeByPartner(f.OwnFirstBid) && MinorAgreed(f) &&
            ((AdjPts < 20 && f.OwnThirdBid.Level < '3' && !HasVoid()) ||
             (AdjPts < 21 && f.OwnThirdBid.Level == '3' && HasVoid()));
        if (minorGameMinimum || LengthOf(f.AgreedSuitNum) < 4) {
            f.ChoosePass();
            return;
        }
    }
    f.BidAt('1', f.AgreedSuit);
}

// ---- Rounds five to seven in two-over-one and fourth-suit auctions ----

void SlamInLongSuitAfterFourthSuit(LateAuctionFrame& f)
{
    if (!SideCallFlag() || !ContractAt('4') || TotalPts < 13 || f.OwnSecondBid.Strain != f.OwnFourthBid.Strain) return;
    if (FourthSuitBidder != PartnerLetter() || RankAt(f.LongSuit, 1) != kAce || f.LongSuitLen < 6) return;
    if (!f.JumpBidF || !f.TwoOverOneF || Agreed(f) || !IsGameReached() || CountAces() < 2 || f.Round != 5) return;
    f.BidAt('6', f.LongSuitLetter);
}

void PassOfAgreedFirstSuitInRoundSix(LateAuctionFrame& f)
{
    if (HCP >= 15 || f.Round != 6 || f.OwnFourthBid.Strain != 't' || !Agreed(f) || ContractLevelChar() > '3') return;
    if (f.AgreedSuit != f.OwnLastCall.Strain || f.AgreedSuit != f.OwnFirstBid.Strain) return;
    if (f.OwnFirstBid.Strain == f.OwnThirdBid.Strain) return;
    if (!f.TwoOverOneF || !ForcingNotrumpOn()) f.ChoosePass();
}

bool AgreedMajorOutsideFirstTwo(const LateAuctionFrame& f)
{
    return IsMajorStrain(f.AgreedSuit) && f.AgreedSuit != f.OwnFirstBid.Strain && f.AgreedSuit != f.OwnSecondBid.Strain;
}

void NotrumpWithThreeCardMajorInRoundSix(LateAuctionFrame& f)
{
    if (f.Round != 6 || !f.TwoOverOneF || !IsTwoNotrump(f.OwnFourthBid) || !AgreedMajorOutsideFirstTwo(f)) return;
    if (HCP < 15 || ContractLevelChar() > '3' || LengthOf(f.AgreedSuitNum) >= 5 || !NoShortSuit()) return;
    f.BidAt('1', 't');
}

void PassOfThreeNotrumpInRoundSeven(LateAuctionFrame& f)
{
    if (f.Round != 7 || !f.TwoOverOneF || f.OwnFourthBid.Strain != 't' || !AgreedMajorOutsideFirstTwo(f)) return;
    if (!ContractAt('3') || !CallIs(f.OwnLastCall, '3', 't') || LengthOf(f.AgreedSuitNum) >= 4 || !NoShortSuit()) return;
    f.ChoosePass();
}

void SpadesWhenEverySuitShown(LateAuctionFrame& f)
{
    if (f.Round != 5 || f.OwnThirdBid.Strain != 'h' || !CallIs(f.OwnFourthBid, '1', 's') || !f.JumpBidF) return;
    if (f.AgreedSuit != 's' || AdjPts < 10) return;
    for (i32 s = kSpades; s <= kDiamonds; ++s)
        if (!SideShownSuit(s)) return;
    f.BidAt('1', 's');
}

void SlamInMajorAfterOwnJumpShift(LateAuctionFrame& f)
{
    if (f.LongSuitLen < 6 || f.Round != 5 || !IsMajorStrain(f.AgreedSuit)) return;
    if (SideSecondBidNow().Level == '1' || !HasJumpShifted()) return;
    if (!CallIs(f.OwnLastCall, '4', f.AgreedSuit) || CountAces() < 2 || !HasVoid()) return;
    f.Decided = true;
    f.BidAt('6', f.AgreedSuit);
}

void StrainAfterMinorAgreedOverNotrump(LateAuctionFrame& f)
{
    if (!SideCallFlag() || f.Round != 5 || !StageBlank(f) || !MinorAgreed(f)) return;
    if (f.AgreedSuit != f.OwnFourthBid.Strain || !IsMajorStrain(f.OwnLastCall.Strain) || f.OwnSecondBid.Strain != 't')
        return;
    ThirdOrLastCallStrain(f.BidStrain);
    if (f.BidStrain == 'b') f.BidStrain = FirstUnshownSuitStopped() && IsBalanced() ? 't' : f.AgreedSuit;
    const WideChar strain = f.BidStrain;
    f.BidAt('1', strain);
    if (strain != 't') SetSideAgreedSuit(strain);
}

constexpr Rule kRules[] = {
    GerberOrReturnAfterSecondMajor,
    LebensohlRaiseOfPartnersSuit,
    AceAskOverFourOfPartnersSuit,
    AceAskAfterOwnSplinter,
    PassWithoutStaymanValues,
    StaymanToNotrumpRange,
    PartnersPenaltyDouble,
    PassOfPassedOrOwnLastCall,
    SlamOverPartnersSplinter,
    SlamInLastSuitAfterSplinter,
    SlamOverSplinterAtFive,
    AceAskAfterOwnJumpShift,
    SecondSuitAfterOwnJumpShift,
    LongMinorOverRepeatedSuit,
    AceAskOverRepeatedSuit,
    ShortnessAfterOwnJumpShift,
    NotrumpAfterReverseWithMinorAgreed,
    VoidCueOverPartnersJumpShift,
    SlamOverPartnersJumpShiftWithShortness,
    SlamWithSolidLongSuit,
    AceAskWithVoidInFirstSuit,
    RaiseAfterTwoOverOneJump,
    AceAskOverTwoOverOneGame,
    CueBidOverTwoOverOneGame,
    SlamInLongSuitAfterFourthSuit,
    PassOfAgreedFirstSuitInRoundSix,
    NotrumpWithThreeCardMajorInRoundSix,
    PassOfThreeNotrumpInRoundSeven,
    SpadesWhenEverySuitShown,
    SlamInMajorAfterOwnJumpShift,
    StrainAfterMinorAgreedOverNotrump,
};

} // namespace

void LateSplinterAndTwoOverOneRules(LateAuctionFrame& f)
{
    RunWhileOpen(f, FrameOpen, kRules);
}

} // namespace kestrix::late_rounds
