// Later calls after a two-level opening, the last rules: rebids below game
// over partner's two- and three-level contracts with the opponents silent
// (new suits, notrump with stoppers, jumps in a long suit), the late ace
// asks and the slam decisions over partner's 3NT.
#include "bidding/common/auction_predicates.h"
#include "bidding/common/bidding_markers.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/lead_directing_doubles.h"
#include "bidding/common/suit_finders.h"
#include "bidding/two_bids/after_two_frame.h"
#include "bidding/common/ace_asks.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"
#include "core/auction_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix::two_bids {

namespace {

bool PartnersThreeNT() { return PartnerHoldsContract() && CallIs(Auction.Contract, '3', 't'); }
bool PartnersNotrumpBelowThree() { return PartnerHoldsContract() && !NotInNT() && ContractLevel() < 3; }
bool NewSuit(WideChar& suit)
{
    suit = FindNewSuitToBid();
    return IsSuitStrain(suit);
}
// Notrump in place of the new suit: no six-card suit, no void and the first
// suit the side has not shown stopped.
bool NotrumpInstead() { return AT.LongestLen < 6 && !HasVoid() && FirstUnshownSuitStopped(); }

bool JumpInSixCardSuit()
{
    if (!PartnersAt(2) || !NoAgreed() || (HCP != 22 && HCP != 23) || AT.LongestLen != 6 || LongSuitQuality() != 10 ||
        AT.BenjClub || !AT.StrongTwo || AT.LastCallLen > 2 || IsGameReached() || FS() == 't' || SideCueBid())
        return false;
    MarkSideJumpBid();
    return AtBid('4', AT.LongestLetter);
}

bool SlamWithThirtyAndFourAces()
{
    if (!PartnerHoldsContract() || (ContractLevel() != 4 && ContractLevel() != 5) || NoAgreed() || HCP < 30 || !AT.StrongTwo ||
        AT.LongestLen < 5 || AT.BenjClub || !IsGameReached() || FS() == 't' || SideCueBid() || AT.Aces != 4)
        return false;
    MarkSideJumpBid();
    return AtBid('6', AT.LongestLetter);
}

bool QuietFrame()
{
    return AT.StrongTwo && FS() != 't' && AT.LastCallLen < 3 && NoAgreed() && !AtOppsBid();
}

bool NotrumpOverPartnersThreeLevel()
{
    if (!QuietFrame() || HCP < 22 || AdjPts >= 29 || AT.LongestLen > 6 || ContractStrain() >= AT.LongestLetter ||
        !PartnersAt(3) || HasVoid())
        return false;
    return AtBid(0, 't');
}

bool LongMajorAbovePartner()
{
    if (!QuietFrame() || AdjPts < 22 || AT.LongestLen < 6 || AT.LongestLetter < 'h' || AT.LongestLetter <= ContractStrain() ||
        LongSuitQuality() < 9 || !PartnersUpTo(3))
        return false;
    return AtBid(0, AT.LongestLetter);
}

bool FiveCardMajorOverMinor()
{
    if (!AT.StrongTwo || !NoAgreed() || AT.LastCallLen >= 3 || FS() >= 'h' || AT.LongestLen < 5 ||
        AT.LongestLetter < 'h' || AtLong(3) != kQueen || !PartnersUpTo(3) || AtOppsBid())
        return false;
    return AtBid(0, AT.LongestLetter);
}

bool SixNotrumpWithMinorKing()
{
    if (AT.StrongTwo || HCP < 23 || !NoAgreed() || AT.LastCallLen >= 3 || SS() != 't' || AT.LongestLen < 5 ||
        !AtLongMinor() || AtLong(2) != kKing || !PartnersAt(3) || AtOppsBid() || HasVoid() || HasSingleton() ||
        AT.Aces < 3)
        return false;
    return AtBid('6', 't');
}

bool CueAceWithAgreedSuit()
{
    if (NoAgreed() || AT.StrongTwo || SS() != 't' || AT.LongestLen < 6 || AdjPts < 24 || AT.Agreed != FS() ||
        LongSuitQuality() < 10 || AT.Aces < 3 || ContractLevel() > 4 || AtOppsBid())
        return false;
    const WideChar cue = AceControlCueBid();
    if (!IsSuitStrain(cue)) return false;
    MarkSideCueBid();
    return AtBid(0, cue);
}

bool LongSuitWithFourAces()
{
    if (!NoAgreed() || !AT.StrongTwo || FS() == 't' || AT.LongestLen < 6 || AdjPts < 28 || LongSuitQuality() < 10 ||
        AT.Aces != 4 || ContractLevel() != 3 || AtOppsBid() || !HasSingleton())
        return false;
    if (AtLongMinor() && LongSuitQuality() >= 11 && FS() != 't' && FS() != AT.LongestLetter) {
        MarkSideJumpBid();
        return AtBid('5', AT.LongestLetter);
    }
    return AtBid(0, AT.LongestLetter);
}

bool NewSuitWithVoidAndNoLongSuit()
{
    WideChar suit;
    if (!NoAgreed() || !AT.StrongTwo || FS() == 't' || AT.Longest != 0 || AdjPts < 25 || ContractLevel() != 3 || AtOppsBid() ||
        !HasVoid() || !NewSuit(suit))
        return false;
    return AtBid(0, suit);
}

bool NewSuitOverThreeNTWithAces()
{
    WideChar suit;
    if (!NoAgreed() || AT.StrongTwo || SS() != 't' || AT.Longest == 0 || AdjPts < 25 ||
        !CallIs(Auction.Contract, '3', 't') || AtOppsBid() || !NewSuit(suit) || AT.Aces < 3)
        return false;
    return AtBid(0, suit);
}

// The frame of the new-suit rebids over a three-level suit contract.
bool NewSuitFrame()
{
    return NoAgreed() && AT.StrongTwo && TS() != 't' && SS() != 't' && NotInNT();
}

bool NewSuitBelowTheirs()
{
    WideChar suit;
    if (!NewSuitFrame() || AT.LastCallLen >= 4 || SS() == FS() || ContractLevel() != 3 || AtOppsBid() || !NewSuit(suit) ||
        suit >= ContractStrain())
        return false;
    return AtBid(0, suit);
}

bool NewSuitAboveRepeatedSuit()
{
    WideChar suit;
    if (!NewSuitFrame() || AT.LastCallLen >= 2 || SS() != FS() || ContractLevel() != 3 || AtOppsBid() || !NewSuit(suit) ||
        suit <= ContractStrain())
        return false;
    return AtBid(0, NotrumpInstead() ? 't' : suit);
}

bool NewSuitAtTwoLevel()
{
    WideChar suit;
    if (!NewSuitFrame() || AT.LastCallLen >= 2 || SS() == FS() || ContractLevel() != 2 || AtOppsBid() || !NewSuit(suit))
        return false;
    if (AT.LongestLen >= 6 && AtLongMajor() && IsMinorStrain(suit)) return AtBid(0, AT.LongestLetter);
    if (NotrumpInstead()) {
        if (IsMinorStrain(suit) && HCP >= 21) {
            Auction.NewLevel = '3';
            MarkJumpShift('t');
        }
        return AtBid(0, 't');
    }
    return AtBid(0, suit);
}

bool NewSuitAfterDiamondsTwice()
{
    WideChar suit;
    if (!NoAgreed() || !AT.StrongTwo || TS() == 't' || AT.LastCallLen >= 3 || SS() != 'd' || FS() != 'd' ||
        ContractLevel() != 3 || !NotInNT() || AtOppsBid() || !NewSuit(suit))
        return false;
    return AtBid(0, NotrumpInstead() ? 't' : suit);
}

bool NewSuitAfterDiamondsAndClubs()
{
    WideChar suit;
    if (!NoAgreed() || !AT.StrongTwo || TS() == 't' || AT.LastCallLen >= 3 || SS() != 'd' || FS() != 'c' ||
        ContractLevel() != 3 || !NotInNT() || (AtOppsBid() && !LeadDirDbl) || !NewSuit(suit))
        return false;
    const bool nt = AT.LongestLen >= 1 && AT.LongestLen <= 5 && !HasVoid() && FirstUnshownSuitStopped();
    return AtBid(0, nt ? 't' : suit);
}

// Shortness in partner's suit: the first void, or else the first singleton.
bool ShortInContractStrain()
{
    const WideChar shortSuit = HasVoid() ? AtFirstVoid() : FirstSingletonStrain();
    return shortSuit == ContractStrain();
}

bool NotrumpWithLeadDirStopper()
{
    if (!PartnersUpTo(3) || TS() == 't' || !NoAgreed() || !AT.StrongTwo || AT.LastCallLen > 3 || IsGameReached() ||
        FS() == 't' || SideCueBid() || !ShortInContractStrain() || !LeadDirDbl || !HasStopper(LeadDirSuit.Suit) ||
        CountStoppedSuits(false) != 3 || !LastCallSuitUnstopped())
        return false;
    return AtBid('1', 't');
}

bool NotrumpWithVoidInPartnersSuit()
{
    if (!PartnersUpTo(3) || TS() == 't' || !NoAgreed() || AT.StrongTwo || AT.LastCallLen != 0 || IsGameReached() ||
        FS() == 't' || SideCueBid() || AtFirstVoid() != ContractStrain() || CountStoppedSuits(false) != 3 ||
        !LastCallSuitUnstopped())
        return false;
    return AtBid('1', 't');
}

bool LongMajorOverPartnersMinor()
{
    if (!PartnersUpTo(3) || !IsMinorStrain(ContractStrain()) || TS() == 't' || AT.LongestLen < 6 || !AtLongMajor() ||
        LongSuitQuality() < 10 || !NoAgreed() || !AT.StrongTwo || AT.LastCallLen >= 3 || IsGameReached() || FS() >= 'h' ||
        SS() != ' ' || SideCueBid() || !HasVoid() || AtFirstVoid() == ContractStrain() || CountStoppedSuits(false) >= 3)
        return false;
    return AtBid('1', AT.LongestLetter);
}

bool LateAceAskFrame()
{
    return AT.LastCallLen >= 4 && ContractLevel() <= 4 && NoAceAskUnderWay() && !AT.BenjClub && NoAgreed() && SS() != FS();
}

bool LateAceAskWithStrongTwo()
{
    if (!LateAceAskFrame() || !AT.StrongTwo || AdjPts < 26 || !(AT.Aces >= 3 || (AT.Aces == 2 && FS() > 'c')) ||
        HasVoid() || !HasSingleton() || AceAskUnsuitable())
        return false;
    return AtAgreeAndAsk(FS());
}

bool LateAceAskWithoutStrongTwo()
{
    if (!LateAceAskFrame() || AT.StrongTwo || AdjPts < 20 || FS() <= 'c' ||
        !(AT.Aces >= 2 || (AT.Aces == 1 && KingFirstOrSecond(AT.LastSuit))) || !HasSingleton() ||
        (HasSingletonKQJ() && AdjPts < 22) || AceAskUnsuitable())
        return false;
    return AtAgreeAndAsk(FS());
}

bool SecondFiveCardSuitWithVoid()
{
    if (!PartnersAt(2) || TS() == 't' || !NoAgreed() || !AT.StrongTwo || FS() != 't' || AdjPts < 25 || !HasVoid())
        return false;
    const WideChar five = SecondFiveCardSuit();
    return five != '0' && AtBid(0, five);
}

bool RaisePartnersSuitAtThree()
{
    if (!PartnersAt(3) || TS() == 't' || !NoAgreed() || !AT.StrongTwo || FS() == 't' || AdjPts < 23 || HasVoid() ||
        SecondFiveCardSuit() != '0' || AT.LastCallLen < 2 || AT.LongestLen > 6 || AtLast(2) < kQueen)
        return false;
    return AtAgreeBid(0, FS());
}

bool SlamWithSevenCardSupport()
{
    if (!PartnersAt(4) || TS() == 't' || NoAgreed() || !AT.StrongTwo || FS() == 't' || AdjPts < 31 || AT.Aces < 3 ||
        CountKings() < 3 || !(HasVoid() || HasSingleton()) || AT.LastCallLen < 7 || AtLast(5) != kTen)
        return false;
    return AtBid('6', AT.Agreed);
}

bool SlamWithSolidSuit()
{
    if (!PartnersAt(2) || TS() == 't' || !NoAgreed() || !AT.StrongTwo || FS() == 't' || AdjPts < 27 || AT.Aces < 3 ||
        CountKings() < 3 || AT.LongestLen < 6 || AtLong(5) != kTen || FS() != FirstDoubletonSuit())
        return false;
    return AtBid('6', AT.LongestLetter);
}

bool NewSuitOverTwoNTWithThirty()
{
    WideChar suit;
    if (!NoAgreed() || !AT.StrongTwo || TS() == 't' || AT.LastCallLen >= 3 || FS() != 't' ||
        !CallIs(Auction.Contract, '2', 't') || AdjPts < 30 || (AtOppsBid() && !LeadDirDbl) || !NewSuit(suit))
        return false;
    return AtBid(0, suit);
}

bool SlamInLongAgreedSuit()
{
    if (!PartnersAt(4) || ContractStrain() != AT.Agreed || NoAgreed() || AT.Agreed != AT.LongestLetter || TS() == 't' ||
        AT.LastCallLen < 7 || FS() == 't' || AdjPts < 29 || AT.Aces != 4 || AtLong(3) != kQueen)
        return false;
    MarkSideJumpBid();
    return AtBid('6', AT.Agreed);
}

bool RebidLongSuitBelowGame()
{
    if (!PartnersUpTo(3) || TS() == 't' || !NoAgreed() || !AT.StrongTwo || AT.LastCallLen >= 3 || IsGameReached() ||
        FS() == 't' || SideCueBid() || AT.LongestLen < 6)
        return false;
    return AtBid(0, AT.LongestLetter);
}

bool MajorAfterStayman()
{
    if (!PartnersUpTo(3) || !NoAgreed() || SS() != 't' || AT.LastCallLen < 4 || IsGameReached() || FS() == 't' ||
        SideCueBid() || !AT.StaymanUsed)
        return false;
    if (AdjPts >= 20 && AT.Aces == 3 && HasVoid()) Auction.NewLevel = '6';
    return AtAgreeBid(0, FS());
}

bool LongMajorOverThreeNT()
{
    if (!PartnersAt(3) || !NoAgreed() || FS() != 't' || AT.LongestLen < 7 || !AtLongMajor() ||
        LongSuitQuality() < 10 || AT.LastCallLen >= 4 || SideStrongTwoAuction() ||
        AT.OppFirst.Strain == AT.LongestLetter)
        return false;
    return AtBid(0, AT.LongestLetter);
}

bool AceAskWithSingletonAce()
{
    if (!PartnersAt(4) || AdjPts < 28 || AT.Longest != 0 || !NoAgreed() || FS() != 'd' || AT.LastCallLen < 4 ||
        !SideStrongTwoAuction() || IsGameReached() || AtOppsBid() || SideCueBid() || AT.Aces != 4 || !HasSingletonAce())
        return false;
    return AtAgreeAndAsk(FS());
}

bool NotrumpWithoutLongSuit()
{
    if (!PartnersNotrumpBelowThree() || !NoAgreed() || AT.StrongTwo || AT.Longest != 0 || HasVoid() || AtOppsBid())
        return false;
    return AtBid(0, 't');
}

bool NotrumpWithTheirSuitUnstopped()
{
    if (!PartnersUpTo(3) || !NotInNT() || !NoAgreed() || FS() == 't' || LosingTricksX2() <= 4 || StopsOppSuit(true))
        return false;
    return AtBid(0, 't');
}

bool QuietOverPartnersThreeNT()
{
    return PartnersThreeNT() && NoAgreed() && !AtOppsBid();
}

bool GerberBalancedOverThreeNT()
{
    if (!QuietOverPartnersThreeNT() || HCP < 25 || AT.StrongTwo || HasVoid() || HasSingleton()) return false;
    return AtGerberAsk(false);
}

bool SixNotrumpWithShortMinor()
{
    if (!QuietOverPartnersThreeNT() || HCP < 24 || AT.StrongTwo || AT.LongestLen >= 6 || !HasSingleton() ||
        FirstSingletonStrain() != SS() || !IsMinorStrain(SS()) || AT.Aces < 3)
        return false;
    return AtBid('6', 't');
}

bool NewSuitOverThreeNT()
{
    WideChar suit;
    if (!QuietOverPartnersThreeNT() || HCP < 23 || AT.StrongTwo || !NewSuit(suit)) return false;
    return AtBid(0, suit);
}

bool LongSuitOverPartnersFour()
{
    if (!PartnersAt(4) || !NotInNT() || ContractStrain() == AT.LongestLetter || AT.LastCallLen >= 4 || AdjPts < 23 ||
        !NoAgreed() || !AT.StrongTwo || AtOppsBid() || AT.LongestLen < 8 || LongSuitQuality() < 10)
        return false;
    if (AtLongMinor() && LongSuitQuality() >= 11) Auction.NewLevel = '5';
    return AtBid(0, AT.LongestLetter);
}

bool NotrumpWithoutLongSuitAfterStrongTwo()
{
    if (!PartnersNotrumpBelowThree() || !NoAgreed() || !AT.StrongTwo || AT.Longest != 0 || HasVoid() || AtOppsBid())
        return false;
    return AtBid(0, 't');
}

bool GerberWithTwoSingletons()
{
    if (!QuietOverPartnersThreeNT() || !AT.StrongTwo || AT.LongestLen < 6 || AtLong(3) < kJack || AdjPts < 25 ||
        !TwoOrMoreSingletons() || HasSingletonKQJ() || HasVoid())
        return false;
    return AtGerberAsk(false);
}

bool RaiseWithVoidOverPartnersFour()
{
    if (!PartnersAt(4) || TS() == 't' || !NoAgreed() || AT.StrongTwo || FS() == 't' || FS() == SS() || SS() == 't' ||
        AdjPts < 20 || !HasVoid() || SecondFiveCardSuit() != '0' || AT.LastCallLen < 4 || AT.LongestLen >= 6 ||
        AtLast(2) < kJack || IsGameReached())
        return false;
    if (AdjPts >= 25) Auction.NewLevel = '6';
    return AtAgreeBid(0, FS());
}

bool NotrumpSlamBalanced()
{
    if (!PartnersThreeNT() || TS() == 't' || !NoAgreed() || AT.StrongTwo || FS() != 't' || SS() == 't' || HCP < 24 ||
        !IsBalanced())
        return false;
    return AtBid(HCP >= 27 ? '7' : '6', 't');
}

bool SixNotrumpAfterDiamonds()
{
    if (!PartnersThreeNT() || AT.StrongTwo || TS() == 't' || !NoAgreed() || FS() != 't' || SS() != 'd' || HCP < 22 ||
        !IsBalanced() || CountStoppedSuits(false) < 3)
        return false;
    return AtBid('6', 't');
}

bool LongSuitOverPartnersGame()
{
    if (!PartnersAt(4) || !NotInNT() || ContractStrain() == AT.LongestLetter || AT.StrongTwo || TS() == 't' || !NoAgreed() ||
        !NoAceAskUnderWay() || SideCueBid() || FS() == 't' || LongSuitQuality() < 11)
        return false;
    if (HasTwoVoids() && AT.LongestLen >= 10 && AdjPts >= 21 && AT.Aces == 2) Auction.NewLevel = '6';
    return AtBid(0, AT.LongestLetter);
}

bool LongSuitWithAgreedFit()
{
    if (!PartnersAt(3) || TS() == 't' || AT.Agreed != TS() || AT.Agreed != ContractStrain() || AT.Agreed != FS() ||
        !AT.StrongTwo || SS() == 't' || SS() == FS() || HCP < 22 || !IsBalanced())
        return false;
    return AtBid(0, AT.LongestLetter);
}

using Rule = RuleOf<>;

} // namespace

bool AfterTwoClosingRules()
{
    static const Rule kRules[] = {
        JumpInSixCardSuit,           SlamWithThirtyAndFourAces,  NotrumpOverPartnersThreeLevel,
        LongMajorAbovePartner,       FiveCardMajorOverMinor,     SixNotrumpWithMinorKing,
        CueAceWithAgreedSuit,        LongSuitWithFourAces,       NewSuitWithVoidAndNoLongSuit,
        NewSuitOverThreeNTWithAces,  NewSuitBelowTheirs,         NewSuitAboveRepeatedSuit,
        NewSuitAtTwoLevel,           NewSuitAfterDiamondsTwice,  NewSuitAfterDiamondsAndClubs,
        NotrumpWithLeadDirStopper,   NotrumpWithVoidInPartnersSuit, LongMajorOverPartnersMinor,
        LateAceAskWithStrongTwo,     LateAceAskWithoutStrongTwo, SecondFiveCardSuitWithVoid,
        RaisePartnersSuitAtThree,    SlamWithSevenCardSupport,   SlamWithSolidSuit,
        NewSuitOverTwoNTWithThirty,  SlamInLongAgreedSuit,       RebidLongSuitBelowGame,
        MajorAfterStayman,           LongMajorOverThreeNT,       AceAskWithSingletonAce,
        NotrumpWithoutLongSuit,      NotrumpWithTheirSuitUnstopped, GerberBalancedOverThreeNT,
        SixNotrumpWithShortMinor,    NewSuitOverThreeNT,         LongSuitOverPartnersFour,
        NotrumpWithoutLongSuitAfterStrongTwo, GerberWithTwoSingletons, RaiseWithVoidOverPartnersFour,
        NotrumpSlamBalanced,         SixNotrumpAfterDiamonds,    LongSuitOverPartnersGame,
        LongSuitWithAgreedFit,
    };
    for (Rule rule : kRules)
        if (rule()) return true;
    return false;
}

} // namespace kestrix::two_bids
