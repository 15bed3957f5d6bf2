// Later calls after a two-level opening: second suits and long-suit slams
// after a strong two, the answers to partner's jump shift, slams on
// shortness in the opponents' suit, minor-suit agreements at the five level,
// Gerber over partner's 3NT and the rebids over partner's three-level bid.
#include "bidding/common/hand_tests.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/common/suit_finders.h"
#include "bidding/two_bids/after_two_frame.h"
#include "bidding/common/ace_asks.h"
#include "core/bid_evaluators.h"
#include "core/cue_bids.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/conventions.h"
#include "core/auction_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix::two_bids {

namespace {

bool ThreeNT() { return CallIs(Auction.Contract, '3', 't'); }
bool AcesOrAceKing(i32 suit) { return AT.Aces >= 2 || (AT.Aces == 1 && KingFirstOrSecond(suit)); }
// When the opponents have bid, the first void is in their first-bid strain.
bool VoidInTheirSuitIfBid() { return !AtOppsBid() || AtFirstVoid() == AT.OppFirst.Strain; }

bool SecondSuitBelowGame()
{
    if (!NoAgreed() || !AT.StrongTwo || AT.LongestLen < 6 || AT.LastCallLen >= 2 || IsGameReached() || FS() == 't' ||
        SideCueBid())
        return false;
    const WideChar second = SecondSuitChar();
    if (!IsSuitStrain(second) || second <= ContractStrain() || second == AT.Third.Strain) return false;
    return AtBid('1', second);
}

bool SlamWithLongSuitAndAces()
{
    if (AT.BenjClub || !NoAgreed() || AdjPts < 29 || !AT.StrongTwo || AT.LongestLen < 6 || LongSuitQuality() < 10 ||
        !(AT.Aces == 4 || (AT.Aces == 3 && HasVoid())) || AT.Fourth.Level < '3' || AT.LastCallLen > 2 || IsGameReached() ||
        FS() == 't' || SideCueBid() || !HasSingleton())
        return false;
    return AtBid('6', AT.LongestLetter);
}

// The frame of the rules over partner's jump shift to 3NT.
bool OverPartnersJumpShift()
{
    return !AT.BenjClub && PartnersAt(3) && NoAgreed() && AT.StrongTwo && FS() == 't' && !SideCueBid() &&
           PartnerJumpShifted();
}

bool SlamOverJumpShift()
{
    if (!OverPartnersJumpShift() || AT.Fourth.Level == '2' || TotalPts < 28) return false;
    const i32 lsq = LongSuitQuality();
    if (!((AT.LongestLen >= 6 && lsq >= 11) || (AT.LongestLen >= 7 && lsq >= 10))) return false;
    if (!(AT.Aces == 4 || (AT.Aces == 3 && HasVoid()))) return false;
    return AtBid('6', AT.LongestLetter);
}

bool PassJumpShiftWithoutShortness()
{
    if (!OverPartnersJumpShift() || HCP >= 28 || IsConvOn("HerbF") || HasVoid() || HasSingleton()) return false;
    return ChoosePassAndStop();
}

bool LongSuitOverJumpShift()
{
    if (!OverPartnersJumpShift()) return false;
    if (AT.LongestLetter == 'd' && AT.LongestLen < 8) return false;
    return AtBid('1', AT.LongestLetter);
}

bool SlamOnShortnessInTheirSuit()
{
    const WideChar theirs = OppLastSuit();
    if (NoAgreed() || HCP < 19 || !IsSuitStrain(theirs) || AT.Aces < 2) return false;
    if (!(AtFirstVoid() == theirs || (FirstSingletonStrain() == theirs && !HasSingletonKQJ()))) return false;
    if (AT.StrongTwo && HCP <= 22 && (HasOtherSingletonHonour() || HasTwoSingletonKQJ())) return false;
    return AtBid('6', AT.Agreed);
}

bool AgreedClubs()
{
    if (AT.Agreed != 'c' || AT.LongestLen >= 6 || ContractLevel() > 4 || AT.StrongTwo || AT.Agreed != FS()) return false;
    if (AdjPts >= 24 && AT.Aces >= 2 && !IsConvOn("GerberF")) return AtAskAces();
    return AtBid('5', 'c');
}

bool SlamInSixCardMinor()
{
    if (!IsMinorStrain(AT.Agreed) || AtLenOf(AT.Agreed) < 6 || AT.StrongTwo || ContractLevel() != 5 || ContractStrain() != AT.Agreed ||
        AdjPts < 24 || !(AT.Aces == 4 || (AT.Aces == 3 && RankAt(AT.SecondSuit, 1) != kAce)))
        return false;
    return AtBid('1', AT.Agreed);
}

bool NotrumpFrameOverThreeNT()
{
    return NoAgreed() && AT.LongestLen < 6 && SS() == 't' && FS() == 't' && ThreeNT() && HCP >= 21 && AT.Aces >= 2;
}

bool GerberWithVoidOverThreeNT()
{
    if (AT.BenjClub || !NotrumpFrameOverThreeNT() || !HasVoid()) return false;
    return AtGerberAsk(false);
}

bool NewSuitWithSingletonOverThreeNT()
{
    if (!NotrumpFrameOverThreeNT() || !HasSingletonNotHonour()) return false;
    const WideChar suit = FindNewSuitToBid();
    return suit != 'b' && AtBid('1', suit);
}

bool RepeatedSuitFrame()
{
    return NoAgreed() && !AT.StrongTwo && AT.LongestLen < 8 && SS() == FS() && ContractLevel() == 3 && NotInNT();
}

bool AceAskInRepeatedSuit()
{
    if (!RepeatedSuitFrame() || !(AT.LastCallLen >= 3 || (AT.LastCallLen == 2 && AtLast(2) >= kQueen)) ||
        AdjPts < 24 || AT.Aces < 2 || HasVoid())
        return false;
    return AtAgreeAndAsk(FS());
}

bool RaiseRepeatedSuit()
{
    if (!RepeatedSuitFrame() || AT.LastCallLen < 2 || HCP < 17) return false;
    return AtAgreeBid('1', FS());
}

// Group J: an agreed suit other than partner's first suit at the three level.
bool GroupJAgreedAtThreeLevel()
{
    if (NoAgreed() || HCP < 20 || AT.StrongTwo || AT.Agreed == SS() || SS() == 't' || ContractLevel() != 3 || !NotInNT() ||
        HasVoid() || HasSingleton())
        return false;
    if (AT.LongestLen >= 6 && AT.Aces >= 2 && AT.Agreed != 'c' && HasTrumpKing() && RankAt(kClubs, 1) == kAce &&
        CountKings() >= 3 && HasWeakDoubletonInUnbidSuit() && ShortHonourDoubletonPts() == 0) {
        MarkSuitCueBid('c');
        MarkSideCueBid();
        return AtBid('4', 'c');
    }
    return AtBid(IsMinorStrain(AT.Agreed) ? '5' : '1', AT.Agreed);
}

bool SupportPartnersMajor()
{
    if (AT.StrongTwo || !NoAgreed() || !AtLongMinor() || !IsMajorStrain(SS()) || ContractLevel() >= 4 || FS() == 't' ||
        FS() == SS() || AT.LastCallLen >= 4 || LengthOf(AT.SecondSuit) < 4)
        return false;
    return AtAgreeBid(0, SS());
}

bool GameInLongMinor()
{
    if (AT.StrongTwo || !NoAgreed() || !AtLongMinor() || IsGameReached()) return false;
    if (!((AT.LongestLen >= 7 && AtLong(4) == kJack) || (AT.LongestLen >= 8 && AtLong(3) == kQueen))) return false;
    if (AT.Third.Level == '3' && AT.Third.Strain == AT.LongestLetter) MarkSideJumpBid();
    return AtBid('5', AT.LongestLetter);
}

bool RebidLongMajor()
{
    if (AT.StrongTwo || !AtLongMajor() || !NoAgreed() || ContractLevel() != 3 || FS() == 't') return false;
    if (!((AT.LongestLen >= 7 && AtLong(2) >= kTen) || (AT.LongestLen >= 8 && AtLong(1) >= kQueen))) return false;
    return AtBid('1', AT.LongestLetter);
}

bool NewSuitSupportFrame()
{
    return !AT.BenjClub && !AT.StrongTwo && AT.LongestLen < 7 && NoAgreed() && ContractLevel() == 3 && AT.LastCallLen >= 4 &&
           SS() != FS() && SS() != 't';
}

bool AceAskWithSupportForNewSuit()
{
    if (HCP < 25 || !NewSuitSupportFrame()) return false;
    return AtAskAces();
}

bool RaiseNewSuit()
{
    if (HCP < 20 || !NewSuitSupportFrame()) return false;
    const bool top = AtLast(1) >= kJack || AT.LastCallLen >= 5;
    const bool aces = AT.Aces >= 2 || (AT.Aces == 1 && KingFirstOrSecond(AT.LastSuit));
    if (top && aces) return AtAgreeBid('1', FS());
    MarkSideJumpBid();
    return AtAgreeBid('5', FS());
}

bool OverPartnersSplinter()
{
    if (AT.BenjClub || !AT.StrongTwo || NoAgreed() || SplinterBid.Bidder != PartnerLetter() || ContractLevel() > 4) return false;
    if (AdjPts >= 32 || (AdjPts >= 24 && HasVoid()) || (HasSingletonNotHonour() && HCP > 24 && AT.Aces >= 2))
        Auction.NewLevel = '6';
    return AtBid(0, AT.Agreed);
}

// Group K: a seven-card suit after a strong two, contract at the three level.
bool GroupKSevenCardSuit()
{
    if (AT.BenjClub || !AT.StrongTwo || AT.LongestLen < 7 || !NoAgreed() || ContractLevel() != 3) return false;
    if (AT.LongestLen == 7 && NotInNT() && PartnerHoldsContract() && AT.LastCallLen < 2) {
        const WideChar suit = FindNewSuitToBid();
        if (IsSuitStrain(suit) && suit > ContractStrain() && RankAt(LetterToSuit(suit), 2) >= kQueen) return AtBid(0, suit);
    }
    if (AT.LongestLen == 7 && !NotInNT() && AtLongMinor() && HCP < 22 && !HasVoid()) return AtPass();
    if (LongSuitQuality() >= 10 || FS() == 't') return AtBid(0, AT.LongestLetter);
    if (AT.LastCallLen >= 3 && AtLast(1) >= kQueen) return AtAgreeBid(0, FS());
    if (AT.LongestLen < 8 && AtLongMinor() && TotalPts < 24 && !HasVoid()) return AtBid(0, 't');
    return AtBid(0, AT.LongestLetter);
}

bool SlamWithTenCardSuit()
{
    if (AT.StrongTwo || IsGameReached() || AT.LongestLen < 10 || AtLong(3) != kQueen || !HasTwoVoids() ||
        !(CountKings() >= 2 || AT.Aces >= 2))
        return false;
    return AtBid('6', AT.LongestLetter);
}

bool AceAskWithFourCardSupport()
{
    if (AT.StrongTwo || AdjPts < 24 || SS() == 't' || SS() == FS() || ContractLevel() > 4 || AT.LastCallLen < 4 ||
        FS() <= 'c' || AT.Aces < 2 || HasVoid())
        return false;
    return AtAgreeAndAsk(FS());
}

bool NewAceSuitWithVoid()
{
    if (!NoAgreed() || AT.StrongTwo || IsGameReached() || AT.LongestLen < 6 || LongSuitQuality() < 11 ||
        AT.LastCallLen >= 3 || SS() == 't' || !HasVoid() || FS() != SS())
        return false;
    const WideChar suit = FindNewSuitToBid();
    return IsSuitStrain(suit) && RankAt(LetterToSuit(suit), 1) == kAce && AtBid(0, suit);
}

bool RebidSixCardSuit()
{
    if (AT.StrongTwo || IsGameReached() || AT.LongestLen < 6 || LongSuitQuality() < 9) return false;
    return AtBid(0, AT.LongestLetter);
}

bool AceAskWithTwoSingletons()
{
    if (NoAgreed() || AT.LongestLen < 6 || SS() != 't' || AdjPts < 19 || !TwoOrMoreSingletons() ||
        !(AT.Aces >= 2 || (AT.Aces == 1 && (HasTrumpKing() || HasTrumpQueen()))) || AceAskUnsuitable())
        return false;
    return AtAskAces();
}

bool NewSuitWithVoidOverThreeNT()
{
    if (!AT.StrongTwo || AT.Longest == kClubs || FS() != 't' || ContractLevel() != 3 || !HasVoid() || HCP < 22 ||
        !VoidInTheirSuitIfBid())
        return false;
    const WideChar suit = FindNewSuitToBid();
    return suit != 'b' && AtBid(0, suit);
}

bool FiveClubsWithVoid()
{
    if (!NoAgreed() || AT.LongestLen < 6 || AT.Longest != kClubs || !AT.StrongTwo || FS() != 't' || ContractLevel() != 3 ||
        HCP < 22 || !VoidInTheirSuitIfBid() || LongSuitQuality() < 11)
        return false;
    return AtBid('5', AT.LongestLetter);
}

bool GerberWithEightCardMajor()
{
    if (AT.StrongTwo || !NoAceAskUnderWay() || !AtLongMajor() || !NoAgreed() || ContractLevel() != 3 || AT.LongestLen < 8 ||
        AtLong(3) < kNine || FS() != 't' || !AcesOrAceKing(AT.Longest))
        return false;
    return AtGerberAsk(false);
}

bool GerberOverTheirTwoNT()
{
    if (!NoAceAskUnderWay() || !AtLongMajor() || !NoAgreed() || ContractLevel() != 3 || AT.LongestLen < 6 || LongSuitQuality() < 10 ||
        FS() != 't' || !AcesOrAceKing(AT.Longest) || !CallIs(AT.OppFirst, '2', 't') || HCP < 22 || !HasSingletonNotHonour())
        return false;
    return AtGerberAsk(false);
}

bool GerberBalancedOverNotrump()
{
    if (!NoAceAskUnderWay() || AT.BenjClub || !NoAgreed() || ContractLevel() != 3 || AT.StrongTwo || FS() != 't' || SS() != 't' ||
        HCP < 23 || !IsBalanced() || AT.Aces < 2)
        return false;
    return AtGerberAsk(false);
}

bool AceAskWithSupportAndAces()
{
    if (AT.LastCallLen < 4 || ContractLevel() > 4 || !NoAceAskUnderWay() || AT.BenjClub || !NoAgreed() || AT.StrongTwo || SS() == FS() ||
        HCP < 23 || TotalPts < 24 || !(AT.Aces >= 3 || (AT.Aces == 2 && FS() > 'c')) || HasVoid())
        return false;
    return AtAgreeAndAsk(FS());
}

bool SlamInAgreedSuitAtFour()
{
    if (NoAgreed() || AT.LastCallLen < 6 || ContractLevel() != 4 || ContractStrain() != AT.Agreed || !NoAceAskUnderWay() || AT.BenjClub ||
        !AT.StrongTwo)
        return false;
    if (SS() == FS() && !(IsConvOn("BenjF") && SS() == 'h' && AT.Agreed == 'h')) return false;
    if (HCP < 25 || !((AT.Aces == 4 && HasSingleton()) || (AT.Aces == 3 && HasVoid()))) return false;
    return AtBid('6', AT.Agreed);
}

bool AceAskWithThreeAces()
{
    if (NoAgreed() || AT.StrongTwo || AT.LongestLen < 5 || AdjPts < 23 || AT.Aces != 3 || SS() == 't' ||
        RankAt(AT.SecondSuit, 1) == kAce || HasVoid() || ContractLevel() > 4)
        return false;
    return AtAskAces();
}

using Rule = RuleOf<>;

} // namespace

bool AfterTwoJumpShiftRules()
{
    static const Rule kRules[] = {
        SecondSuitBelowGame,        SlamWithLongSuitAndAces,    SlamOverJumpShift,
        PassJumpShiftWithoutShortness, LongSuitOverJumpShift,   SlamOnShortnessInTheirSuit,
        AgreedClubs,                SlamInSixCardMinor,         GerberWithVoidOverThreeNT,
        NewSuitWithSingletonOverThreeNT, AceAskInRepeatedSuit,  RaiseRepeatedSuit,
        GroupJAgreedAtThreeLevel,   SupportPartnersMajor,       GameInLongMinor,
        RebidLongMajor,             AceAskWithSupportForNewSuit, RaiseNewSuit,
        OverPartnersSplinter,       GroupKSevenCardSuit,        SlamWithTenCardSuit,
        AceAskWithFourCardSupport,  NewAceSuitWithVoid,         RebidSixCardSuit,
        AceAskWithTwoSingletons,    NewSuitWithVoidOverThreeNT, FiveClubsWithVoid,
        AceAskWithThreeAces,        GerberWithEightCardMajor,   GerberOverTheirTwoNT,
        GerberBalancedOverNotrump,  AceAskWithSupportAndAces,   SlamInAgreedSuitAtFour,
    };
    for (Rule rule : kRules)
        if (rule()) return true;
    return false;
}

} // namespace kestrix::two_bids
