// Later calls after a two-level opening: the strong two's rebids over 2NT,
// the calls after the opponents reach game, and the slam decisions once the
// side has agreed a suit (grand slams on aces and kings, cue bids of aces,
// the ace ask and the final choice at the five level).
#include "bidding/common/auction_predicates.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/common/suit_finders.h"
#include "bidding/two_bids/after_two_frame.h"
#include "bidding/common/ace_asks.h"
#include "core/bid_evaluators.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"
#include "core/conventions.h"
#include "core/auction_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix::two_bids {

namespace {

i32 AgreedSuit() { return LetterToSuit(AT.Agreed); }
bool AgreedMajor() { return IsMajorStrain(AT.Agreed); }
bool AgreedMinor() { return IsMinorStrain(AT.Agreed); }
bool OppsSecondBid()
{
    TCallRec second;
    OppSecondBid(second);
    return second.Level != ' ' && second.Level != 0;
}
// The strong two's frame over partner's 2NT rebid at the two level.
bool StrongTwoOverTwoNT()
{
    return !AT.BenjClub && NoAgreed() && AT.StrongTwo && FS() == 't' && ContractLevel() == 2 && AT.LongestLen >= 6;
}
// A cue bid of an ace control at the cheapest level; the agreed strain when
// there is none to cue.
bool CueOrAgreed()
{
    Auction.NewLevel = '1';
    const WideChar cue = AceControlCueBid();
    if (!IsSuitStrain(cue)) return AtBid(0, AT.Agreed);
    MarkSideCueBid();
    return AtBid(0, cue);
}
bool CueAce()
{
    Auction.NewLevel = '1';
    const WideChar cue = AceControlCueBid();
    if (IsSuitStrain(cue)) MarkSideCueBid();
    return AtBid(0, cue);
}

bool GrandOnAcesAndKings()
{
    if (AT.BenjClub || NoAgreed() || AT.Aces != 4 || CountHonoursOfRank(kKing) != 4) return false;
    return AtBid('7', AT.Agreed);
}

bool SecondFiveCardSuitOverThreeNT()
{
    if (!NoAgreed() || !AT.StrongTwo || FS() != 't' || ContractLevel() != 3) return false;
    const WideChar five = SecondFiveCardSuit();
    if (five == '0' || (ContractStrain() == 't' && five == 'c')) return false;
    return AtBid('1', five);
}

bool AceAskWithEightCardSuit()
{
    if (!StrongTwoOverTwoNT() || AT.LongestLen < 8 || AtLong(4) != kJack || AdjPts < 28 ||
        !(HasVoid() || HasSingleton()))
        return false;
    return AtAgreeAndAsk(AT.LongestLetter);
}

bool NewSuitWithFourAces()
{
    if (!StrongTwoOverTwoNT() || SideJumpBid()) return false;
    if (!((HCP >= 25 && HasSingletonNotHonour()) || (HCP >= 23 && HasVoid())) || AT.Aces != 4) return false;
    const WideChar suit = FindNewSuitToBid();
    return suit != 'b' && AtBid(0, suit);
}

bool SlamWithVoidAndThreeAces()
{
    if (!StrongTwoOverTwoNT() || HCP < 23 || SideJumpBid() || !HasVoid() || AT.Aces != 3 || AtLong(3) != kQueen)
        return false;
    return AtBid('6', AT.LongestLetter);
}

bool NewSuitWithVoid()
{
    if (!StrongTwoOverTwoNT() || SideJumpBid() || AdjPts < 23 || !HasVoid()) return false;
    const WideChar suit = FindNewSuitToBid();
    return suit != 'b' && AtBid(0, suit);
}

bool RebidOwnSuitOverTwoNT()
{
    if (!StrongTwoOverTwoNT() || SideJumpBid()) return false;
    const bool kingTen = AtLong(1) >= kKing && AtLong(4) >= kTen;
    if (HCP >= 29 && AT.Aces == 4 && CountKings() == 4 && LongSuitQuality() >= 10 && AtLong(5) >= kNine &&
        !AtOppsBid())
        return AtBid('6', AT.Third.Strain);
    if (HCP >= 25 || AT.LongestLen >= 8 || (AT.LongestLen >= 7 && kingTen) ||
        (TotalPts >= 25 && TotalPts <= 28 && kingTen)) {
        MarkSideJumpBid();
        return AtBid('4', AT.Third.Strain);
    }
    return AtBid('1', AT.Third.Strain);
}

bool PassAgreedGameAfterJump()
{
    if (NoAgreed() || HasVoid() || !SideJumpBid() || !IsGameReached()) return false;
    const bool weak = HasSingleton() ? (AdjPts < 26 && HasSingletonKQJ()) : AdjPts < 24;
    return weak && ChoosePassAndStop();
}

bool GameInFiveCardMajor()
{
    if (AT.LongestLen != 5 || !AtLongMajor() || HCP < 24 || LongSuitQuality() < 4 || AT.BenjClub || OppsSecondBid() ||
        !AT.StrongTwo || !CallIs(AT.Fourth, '2', 't') || ContractLevel() != 2 || !IsBalanced())
        return false;
    MarkSideJumpBid();
    return AtBid('4', AT.LongestLetter);
}

bool NotrumpWithEverySuitStopped()
{
    if (AT.LongestLen < 1 || AT.LongestLen > 6 || AT.BenjClub || OppsSecondBid() || !AT.StrongTwo ||
        !CallIs(AT.Fourth, '2', 't') || ContractLevel() > 3 || CountStoppedSuits(true) != 4)
        return false;
    return AtBid('1', 't');
}

bool OverTheirGame()
{
    if (AT.BenjClub || PartnerHoldsContract() || !IsGameReached() || ContractLevel() >= 6) return false;
    Auction.NewLevel = '1';
    const i32 oppSuit = LetterToSuit(AT.OppFirst.Strain);
    const bool shape =
        TwoOrMoreSingletons() ||
        (!AT.StrongTwo && AdjPts >= 24 && SS() == FS() && ContractLevel() == 5 && AtNotDoubled() && NoAceAskUnderWay() &&
         AT.Aces >= 2 && AT.LongestLen >= 7 && LongSuitQuality() >= 4 && AT.LastCallLen < 2 &&
         (HasTwoVoids() || (HasVoid() && HasSingleton())));
    const bool shortThere = !SideCueBid() && IsSuit(oppSuit) && LengthOf(oppSuit) <= 1;
    if (LosingTricksX2() <= 2 || (shape && shortThere)) Auction.NewLevel = '6';
    return AtBid(0, AT.Third.Strain);
}

bool RescueIntoPartnersSuit()
{
    if (Auction.Contract.By != 'D' || AT.StrongTwo || LengthOf(AT.SecondSuit) < 4 || ContractLevel() >= 5) return false;
    return AtAgreeBid('1', SS());
}

bool LongSuitOverTheirSecondBid()
{
    if (AT.LongestLen < 6 || !OppsSecondBid() || ContractStrain() >= AT.LongestLetter || (ContractLevel() != 4 && ContractLevel() != 5)) return false;
    const i32 losers = LosingTricksX2();
    if (!(losers <= 8 || (losers <= 10 && !IsSideVul())) || !PassesSuitQualityTest()) return false;
    return AtBid('1', AT.LongestLetter);
}

bool SlamWithQueenThirdAndControls()
{
    if (AT.LongestLen < 6 || NoAgreed() || AT.BenjClub || IsGameReached() || AtLong(3) != kQueen || !AT.StrongTwo ||
        AT.Aces < 3)
        return false;
    const WideChar single = FirstSingletonStrain();
    const bool lowSingleton = HasSingleton() && RankAt(LetterToSuit(single), 1) < kAce;
    const bool byVoid = AdjPts >= 23 && HasVoid();
    const bool bySingleton = AdjPts >= 25 && HasSingleton() && (!HasSingletonKQJ() || AdjPts >= 27) &&
                             (AT.Aces == 4 || lowSingleton);
    if (!byVoid && !bySingleton) return false;
    return AtBid('6', AT.Agreed);
}

bool CueAceBelowGame()
{
    if (AT.LongestLen < 6 || NoAgreed() || AT.BenjClub || IsGameReached() || !AT.StrongTwo || AdjPts < 25 ||
        AT.Second.Level != '2' || !HasSingletonNotHonour())
        return false;
    const WideChar cue = AceControlCueBid();
    if (!IsSuitStrain(cue) || !(ContractLevel() == 3 || (ContractLevel() == 4 && AT.Agreed < cue))) return false;
    MarkSideCueBid();
    return AtBid('1', cue);
}

bool LongSuitWithTwentyFour()
{
    if (ContractLevel() != 3 || NoAgreed() || AT.Agreed != FS() || AdjPts != 24 || AT.Aces != 3 || AT.BenjClub ||
        !AT.StrongTwo || !HasSingletonNotHonour() || HCP >= 22 || !HasWeakDoubletonInUnbidSuit() || HasVoid() ||
        HasJumpShifted())
        return false;
    if (AtLongMajor()) return AtBid('1', AT.LongestLetter);
    MarkSideJumpBid();
    return AtBid('5', AT.LongestLetter);
}

bool AceAskWithShortSuit()
{
    if (NoAgreed() || AT.Agreed != FS() || AdjPts < 24 || AT.Aces < 3 || AT.BenjClub || !AT.StrongTwo ||
        !HasSingletonNotHonour() || ContractLevel() > 4 || HasVoid() || HasJumpShifted())
        return false;
    return AtAskAces();
}

bool CueInAgreedMajor()
{
    if (AT.LongestLen < 6 || !AgreedMajor() || AT.Agreed != FS() || ContractLevel() >= 4 || AdjPts < 24 || AT.Aces < 3 ||
        IsGameReached() || !AT.StrongTwo)
        return false;
    return CueOrAgreed();
}

bool AceAskWithTwentyEight()
{
    if (NoAgreed() || IsGameReached() || !AT.StrongTwo || AdjPts < 28 || AT.Longest == 0 || !HasSingleton()) return false;
    return AtAskAces();
}

bool AceAskOrCueWithShortness()
{
    if (NoAgreed() || AT.BenjClub || IsGameReached() || !AT.StrongTwo || AdjPts < 25 || !(HasVoid() || HasSingleton()))
        return false;
    if (HasSingleton() && (AT.Agreed != 'c' || AT.Aces >= 3) && !AceAskUnsuitable()) return AtAskAces();
    return CueOrAgreed();
}

bool AceAskWithTwentyEightHCP()
{
    if (!AT.StrongTwo || HCP < 28 || IsGameReached() || NoAgreed() || AT.Agreed != FS() || AT.Fourth.Level != '3' ||
        AceAskUnsuitable())
        return false;
    return AtAskAces();
}

bool AceAskWithoutTrumpKing()
{
    if (!AT.StrongTwo || IsGameReached() || NoAgreed() || AT.Agreed != FS() || AdjPts < 29 || AT.Aces != 4 ||
        HasTrumpKing() || RankAt(AgreedSuit(), 5) != kNine || !IsBalanced() || AceAskUnsuitable())
        return false;
    return AtAskAces();
}

bool SixNotrumpInsteadOfMinor()
{
    if (!AT.StrongTwo || IsGameReached() || !AgreedMinor()) return false;
    if (!(AT.Aces == 4 || (AT.Aces == 3 && CountStoppedSuits(true) == 4)) || TotalPts < 29) return false;
    if (AT.LongestLen != 5 || AT.Longest != AgreedSuit() || !HasTrumpKing()) return false;
    return AtBid('6', 't');
}

bool AgreedSuitByStrength()
{
    if (!AT.StrongTwo || IsGameReached() || NoAgreed()) return false;
    const bool strong = (AgreedMajor() && AdjPts >= 28) || (AgreedMinor() && AdjPts >= 31) ||
                        (!AT.BenjClub && ((AgreedMajor() && AdjPts >= 25) || (AgreedMinor() && AdjPts >= 28)));
    if (!strong) return false;
    if (AdjPts >= 28 && ((AT.Aces == 4 && HasSingleton()) || (AT.Aces >= 3 && HasVoid())))
        Auction.NewLevel = '6';
    else if (AT.Agreed == FS() && AdjPts >= 29 && RankAt(AgreedSuit(), 5) == kNine && AT.Aces == 4 && IsBalanced())
        Auction.NewLevel = '6';
    else if (AgreedMajor() || (AgreedMinor() && ContractLevel() == 4))
        Auction.NewLevel = '1';
    return AtBid(0, AT.Agreed);
}

bool AgreedMinorAfterJump()
{
    if (AT.BenjClub || NoAgreed() || AT.Agreed == FS() || FS() == 't') return false;
    if (!(ContractLevel() == 4 || (ContractLevel() == 5 && AT.Agreed == 'd' && FS() == 'c')) || !AT.StrongTwo || !AgreedMinor() ||
        !SideJumpBid())
        return false;
    const i32 fs = LetterToSuit(FS());
    const bool singletonThere = LengthOf(fs) == 1 && RankAt(fs, 1) < kKing;
    if (AdjPts >= 25 && ((AT.Aces == 4 && HasSingleton()) || (AT.Aces >= 2 && HasVoid()) ||
                         (AT.Aces >= 3 && singletonThere)))
        Auction.NewLevel = '6';
    else if (AdjPts >= 28 && AT.Aces >= 3 && (HasVoid() || CountStoppedSuits(false) >= 3))
        Auction.NewLevel = '6';
    else
        Auction.NewLevel = '1';
    return AtBid(0, AT.Agreed);
}

bool MajorAfterOwnJumpShift()
{
    if (AT.BenjClub || AT.LongestLen < 6 || !AtLongMajor() || FS() != 't' || ContractLevel() != 3 || !AT.StrongTwo ||
        !HasJumpShifted())
        return false;
    return AtBid('1', AT.LongestLetter);
}

bool RaisePartnersSuitBalanced()
{
    if (!NoAgreed() || AT.LongestLen > 6 || !PartnerHoldsContract() || ContractLevel() > 3 || (ContractLevel() == 3 && ContractStrain() == 't') ||
        AT.BenjClub || !AT.StrongTwo || TotalPts < 22 || HasSingleton() || HasVoid() || FS() < 'h' ||
        AT.LastCallLen < 3 || AtLast(3) < kJack)
        return false;
    return AtAgreeBid(0, ContractStrain());
}

bool AceAskWithTrumpQueen()
{
    if (AT.BenjClub || NoAgreed() || AT.LongestLen < 6 || AT.Aces < 2 || ContractLevel() > 4 || SS() != 't' || TotalPts < 20 ||
        !(HasSingleton() || HasVoid()) || !HasTrumpQueen())
        return false;
    return AtAskAces();
}

bool AceAskWithSolidAgreedSuit()
{
    if (NoAgreed() || !AT.StrongTwo || AT.Agreed != AT.LongestLetter || AT.Aces < 2 || !HasSingletonNotHonour() ||
        AdjPts < 24 || AT.LongestLen < 7 || LongSuitQuality() < 11 || ContractLevel() > 4 || HasVoid())
        return false;
    return AtAskAces();
}

bool AgreedSuitBelowGame()
{
    if (NoAgreed() || !AT.StrongTwo || AT.BenjClub || IsGameReached()) return false;
    return AtBid('1', AT.Agreed);
}

bool GrandOrCueWithVoid()
{
    if (AT.BenjClub || NoAgreed() || AT.Agreed != FS() || ContractLevel() >= 5 || AdjPts < 25 || !HasVoid() || AT.Aces < 2 ||
        CountKings() != 3 || AT.LongestLen < 7)
        return false;
    if (AT.Aces == 3 && HoldsQueen()) return AtBid('7', AT.Agreed);
    return CueAce();
}

// The agreed-suit rule without a strong two: always ends the routine.
bool AgreedSuitWithoutStrongTwo()
{
    if (NoAgreed() || AT.Agreed != FS() || AT.StrongTwo || ContractLevel() >= 6 ||
        !(AdjPts >= 25 || (AdjPts >= 20 && (HasSingleton() || HasVoid()))))
        return false;
    const bool fiveInAgreed = ContractLevel() == 5 && ContractStrain() == AT.Agreed;
    if (fiveInAgreed && AgreedMinor() && AdjPts >= 25 && (HasVoid() || HasSingletonNotHonour()) && AT.Aces >= 3)
        return AtBid(0, AT.Agreed);
    if (fiveInAgreed && AgreedMajor() && AdjPts >= 25 &&
        ((AT.Aces >= 2 && RankAt(AgreedSuit(), 2) == kQueen) || AT.Aces >= 3)) {
        const i32 opp = LetterToSuit(AT.OppFirst.Strain);
        if (IsSuit(opp) && RankAt(opp, 2) == kKing) return AtBid(0, AT.Agreed);
    }
    if (fiveInAgreed && AgreedMinor() && AdjPts < 24 && AT.Aces < 2) return ChoosePassAndStop();
    if (HasVoid()) return CueAce();
    const bool blackwood = IsConvOn("BlackWoodF");
    if (blackwood && ContractLevel() <= 4 && (AT.Aces >= 2 || (AT.Aces == 1 && HasTrumpKing()))) return AtAskAces();
    if (blackwood && AT.Agreed >= 'd' && ContractLevel() <= 4 && ContractStrain() == AT.Agreed && SS() == 't' && AT.Aces == 4)
        return AtAskAces();
    if (fiveInAgreed && IsGameReached() &&
        (AT.Aces == 4 || (AT.Aces == 3 && HasSingletonNotHonour()) || (AT.Aces == 3 && HasSingletonKQJ() && AdjPts >= 25)))
        return AtBid(0, AT.Agreed);
    const bool minorSlamTry = ContractLevel() == 5 && AgreedMinor() && HCP >= 25 && !HasVoid();
    if (ContractStrain() == AT.Agreed && IsGameReached() && !minorSlamTry) return ChoosePassAndStop();
    if (minorSlamTry && !HasSingleton() &&
        (CountStoppedSuits(true) == 4 || (CountStoppedSuits(false) == 3 && LastCallSuitUnstopped())))
        return AtBid('6', 't');
    return AtBid(0, AT.Agreed);
}

using Rule = RuleOf<>;

} // namespace

bool AfterTwoAgreedSuitRules()
{
    static const Rule kRules[] = {
        GrandOnAcesAndKings,       SecondFiveCardSuitOverThreeNT, AceAskWithEightCardSuit,
        NewSuitWithFourAces,       SlamWithVoidAndThreeAces,   NewSuitWithVoid,
        RebidOwnSuitOverTwoNT,     PassAgreedGameAfterJump,    GameInFiveCardMajor,
        NotrumpWithEverySuitStopped, OverTheirGame,            RescueIntoPartnersSuit,
        LongSuitOverTheirSecondBid, SlamWithQueenThirdAndControls, CueAceBelowGame,
        LongSuitWithTwentyFour,    AceAskWithShortSuit,        CueInAgreedMajor,
        AceAskWithTwentyEight,     AceAskOrCueWithShortness,   AceAskWithTwentyEightHCP,
        AceAskWithoutTrumpKing,    SixNotrumpInsteadOfMinor,   AgreedSuitByStrength,
        AgreedMinorAfterJump,      MajorAfterOwnJumpShift,     RaisePartnersSuitBalanced,
        AceAskWithTrumpQueen,      AceAskWithSolidAgreedSuit,  AgreedSuitBelowGame,
        GrandOrCueWithVoid,        AgreedSuitWithoutStrongTwo,
    };
    for (Rule rule : kRules)
        if (rule()) return true;
    return false;
}

} // namespace kestrix::two_bids
