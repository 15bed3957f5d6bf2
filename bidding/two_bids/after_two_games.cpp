// Later calls after a two-level opening: five-card hands with a four-card
// side suit after a strong two, notrump slams, Gerber after partner's game
// in notrump, and the rebids of a partnership at or near game.
#include "bidding/common/hand_tests.h"
#include "bidding/two_bids/after_two_frame.h"
#include "bidding/common/ace_asks.h"
#include "core/bid_evaluators.h"
#include "core/cue_bids.h"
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

i32 Clubs() { return HandSuitLen(kClubs); }
i32 Diamonds() { return HandSuitLen(kDiamonds); }
bool GerberOverGame() { return IsGameReached() && NoAgreed() && !AT.StrongTwo && FS() == 't' && PartnerHoldsContract(); }

bool MajorFitOverMinorFive()
{
    if (!NoAgreed() || AT.LongestLen != 5 || FourCardSideSuit() == 'b' || TotalPts >= 25 || !AT.StrongTwo ||
        !AtLongMinor() || AtLong(1) > kQueen || !IsMajorStrain(FS()))
        return false;
    if (!(AT.LastCallLen >= 3 || (AT.LastCallLen == 2 && AtLast(2) >= kJack))) return false;
    return AtAgreeBid('1', FS());
}

bool PassThreeNTWithBothMinors()
{
    if (!NoAgreed() || AT.LongestLen != 5 || HCP >= 25 || !AT.StrongTwo || FourCardSideSuit() == 'b' ||
        Clubs() < 4 || Diamonds() < 4 || !CallIs(AT.Fourth, '3', 't') || HasVoid())
        return false;
    return ChoosePassAndStop();
}

bool AceAskWithFourAcesAndSupport()
{
    if (!NoAgreed() || AT.LastCallLen < 4 || AdjPts < 27 || !AT.StrongTwo || AT.Fourth.Level != '3' || FS() == 't' ||
        AtLast(4) < kTen || AT.Aces != 4 || AceAskUnsuitable())
        return false;
    return AtAgreeAndAsk(FS());
}

bool NotrumpWithEverySuitStopped()
{
    if (!NoAgreed() || AT.LongestLen != 5 || !AT.StrongTwo || !IsMinorStrain(FourCardSideSuit()) || ContractStrain() != 't' ||
        ContractLevel() >= 3 || HasVoid() || HasSingleton() || CountStoppedSuits(true) != 4 || CallIs(AT.Fourth, '3', 't'))
        return false;
    return AtBid(0, 't');
}

bool ShowFourCardSideSuit()
{
    const WideChar side = FourCardSideSuit();
    if (!NoAgreed() || AT.LongestLen != 5 || !AT.StrongTwo || side == 'b') return false;
    const bool threeNT = CallIs(AT.Fourth, '3', 't');
    if (Clubs() >= 4 && Diamonds() >= 4 && threeNT) return false;
    if (!HasVoid() && !HasSingleton() && (CallIs(AT.Fourth, '3', 's') || threeNT)) return false;
    if (HCP < 25 && CallIs(AT.Fourth, '2', 't') && IsMinorStrain(side) && !HasVoid()) return false;
    if (HCP >= 22 && AdjPts < 29 && AT.LastCallLen < 3 && AT.LongestLen <= 6 && ContractStrain() < AT.LongestLetter &&
        PartnersAt(3) && !HasVoid() && IsMinorStrain(side) && FS() == FirstSingletonStrain() && !AtOppsBid())
        return false;
    if (HCP >= 24 && AT.LastCallLen >= 4 && AT.LongestLen < 6 && AtLongMinor() && ContractStrain() >= 'h' && PartnersAt(3) &&
        !HasVoid() && SideStrongTwoAuction() && HasSingleton() && AT.Aces == 4 && !AtOppsBid())
        return false;
    if (FS() == 't' && side == 'c') return false;
    return AtBid('1', side);
}

bool MajorFoundAfterStayman()
{
    if (ContractLevel() > 4 || AdjPts > 23 || !NoAgreed() || !AT.StaymanUsed || AT.LastCallLen != 4) return false;
    return AtAgreeBid('1', FS());
}

bool PassGameAfterThreeNT()
{
    const WideChar fs = FS();
    const bool strain = fs == 'c' || fs == 'd' || fs == 'h' || fs == 'p' || fs == 's' || fs == 't';
    if (!CallIs(AT.Third, '3', 't') || AT.Second.Strain != ' ' || !IsGameReached() || !strain) return false;
    return AtPass();
}

bool NotrumpSlamOverNotrump()
{
    if (FS() != 't' || AT.BenjClub || !NoAgreed() || AT.Third.Strain != 't' || AT.LongestLen >= 6 || TotalPts < 25)
        return false;
    return AtBid(TotalPts >= 28 ? '7' : '6', 't');
}

bool LongMajorBelowGame()
{
    if (IsGameReached() || !AT.StrongTwo || !NoAgreed() || AdjPts < 25 || AT.LongestLen < 7 || !AtLongMajor() ||
        AtLong(3) != kQueen)
        return false;
    return AtBid('1', AT.LongestLetter);
}

bool AceAskWithSevenCardSuit()
{
    if (!NoAgreed() || AT.BenjClub || AT.LongestLen < 7 || AtLong(4) != kJack || AdjPts < 25 || AT.Aces < 2) return false;
    if (IsConvOn("RKCF") && AtLast(1) != kKing && AtLast(2) != kKing) return false;
    if (AceAskUnsuitable()) return false;
    return AtAgreeAndAsk(AT.LongestLetter);
}

bool AceAskAfterNotrumpPositive()
{
    if (AT.BenjClub || IsGameReached() || !NoAgreed() || AT.Second.Strain != 't' || AdjPts < 25 || AT.Aces < 2) return false;
    const WideChar other = AnotherBiddableSuit();
    if (other == 'b' || other == FS() || AtSlot(LetterToSuit(other), 4) < kTen || AceAskUnsuitable()) return false;
    return AtAgreeAndAsk(FS());
}

bool FiveOfLongMinor()
{
    if (AT.LongestLen < 7 || !AtLongMinor() || !PartnerHoldsContract() || !NoAgreed() || !IsMajorStrain(AT.Second.Strain) ||
        AT.StrongTwo || FS() != 't' || LongSuitQuality() != 11 || AdjPts > 25 || AtLong(3) >= kQueen ||
        AT.Aces >= 4 || !(HasVoid() || HasSingleton()))
        return false;
    return AtBid('5', AT.LongestLetter);
}

bool GerberWithGoodLongSuit()
{
    if (!GerberOverGame() || AT.Aces < 2 || AdjPts < 24 || !(HasSingleton() || HasVoid()) || TotalPts < 23 ||
        AT.LongestLen < 6 || AtLong(2) < kQueen)
        return false;
    if (AtLongMinor() && PartnerPenaltyDoubled()) return false;
    return AtGerberAsk(true);
}

bool GerberWithEightCardSuit()
{
    if (!GerberOverGame() || AdjPts < 20 || AT.LongestLen < 8) return false;
    const bool shortness = HasVoid() || (HasSingleton() && (!HasSingletonKQJ() || AdjPts >= 23));
    if (!shortness || !(AT.Aces >= 3 || (AT.Aces == 2 && AT.Longest == kDiamonds))) return false;
    return AtGerberAsk(true);
}

// Group G: a two-suiter short of aces over partner's notrump.
bool GroupGTwoSuiterFewAces()
{
    if (!NoAgreed() || FS() != 't' || ContractLevel() > 3 || AT.Aces >= 2 || SideCueBid() || !HasTwoLongSuits() ||
        !(!AT.StrongTwo || HCP >= 28))
        return false;
    if (OtherFiveCardSuit() < 'h') return ChoosePassAndStop();
    return AtGerberAsk(true);
}

bool SecondFiveCardSuitOverThreeNT()
{
    if (!GerberOverGame() || TotalPts < 20 || !AtLongMinor() || !CallIs(Auction.Contract, '3', 't') || !HasTwoLongSuits())
        return false;
    const WideChar other = OtherFiveCardSuit();
    return other != 'b' && AtBid(0, other);
}

bool GerberWithMajorSupport()
{
    if (!GerberOverGame() || !AtLongMinor() || !IsMajorStrain(AT.Second.Strain) || LengthOf(AT.SecondSuit) < 3 ||
        RankAt(AT.SecondSuit, 1) < kQueen || AdjPts < 24)
        return false;
    return AtGerberAsk(true);
}

bool GerberBalancedMinor()
{
    if (!GerberOverGame() || !AtLongMinor() || AT.Second.Strain != 't' || HCP < 22 || AT.LongestLen != 5 ||
        !IsBalanced() || AT.Aces < 2 || AtLong(3) != kQueen)
        return false;
    return AtGerberAsk(true);
}

bool PassMinorGameInNotrump()
{
    if (!GerberOverGame() || TotalPts >= 24 || !AtLongMinor()) return false;
    return ChoosePassAndStop();
}

bool SlamInAgreedMinor()
{
    if (!IsMinorStrain(AT.Agreed) || (ContractLevel() != 4 && ContractLevel() != 5) || AT.Second.Strain != 't' || AdjPts < 25)
        return false;
    return AtBid('6', (AT.LongestLen <= 6 && !HasTrumpQueen()) ? 't' : AT.Agreed);
}

bool GerberWithMinorOverNotrump()
{
    if (AT.BenjClub || !AtLongMinor() || TotalPts < 25 || AT.LongestLen >= 6 || ContractLevel() > 4 ||
        AT.Second.Strain != 't' || FS() != 't')
        return false;
    return AtGerberAsk(true);
}

bool RaiseRebidMajor()
{
    if (IsGameReached() || FS() != AT.Second.Strain || !NoAgreed() || AT.LongestLen > 6 || AT.Third.Strain > 'd' ||
        AT.StrongTwo || AT.Second.Strain < 'h' || AT.LastCallLen < 2 || AdjPts > 24 || HasVoid() || HasSingleton())
        return false;
    return AtAgreeBid('1', FS());
}

bool PassAgreedGameOverTheirPreempt()
{
    if (!AT.StrongTwo || AdjPts >= 29 || NoAgreed() || !PartnerHoldsContract() || ContractStrain() != AT.Agreed || !HasVoid() ||
        AT.Agreed != FS() || !IsGameReached() || AT.OppFirst.Level < '3' || AT.OppFirst.Level > '7')
        return false;
    return ChoosePassAndStop();
}

bool CueBidVoidControl()
{
    if (AT.BenjClub || ContractLevel() > 4 || !AtNotDoubled() || NoAgreed() || !HasVoid() || (AT.StrongTwo && AdjPts < 25))
        return false;
    Auction.NewLevel = '1';
    const WideChar cue = AceControlCueBid();
    if (IsSuitStrain(cue)) {
        MarkSideCueBid();
        return AtBid(0, cue);
    }
    if (PartnersAt(3) && ContractStrain() == AT.Agreed) MarkSideJumpBid();
    return AtBid('5', AT.Agreed);
}

bool MinorAfterStayman()
{
    if (!AtNotDoubled() || ContractStrain() == 't' || !NoAgreed() || AT.StrongTwo || FS() == AT.Second.Strain ||
        AT.LastCallLen >= 4 || !AT.StaymanUsed || (Clubs() < 4 && Diamonds() < 4))
        return false;
    return AtBid(0, Diamonds() >= Clubs() ? 'd' : 'c');
}

using Rule = RuleOf<>;

} // namespace

bool AfterTwoGameRules()
{
    static const Rule kRules[] = {
        MajorFitOverMinorFive,        PassThreeNTWithBothMinors,  AceAskWithFourAcesAndSupport,
        NotrumpWithEverySuitStopped,  ShowFourCardSideSuit,       MajorFoundAfterStayman,
        PassGameAfterThreeNT,         NotrumpSlamOverNotrump,     LongMajorBelowGame,
        AceAskWithSevenCardSuit,      AceAskAfterNotrumpPositive, FiveOfLongMinor,
        GerberWithGoodLongSuit,       GerberWithEightCardSuit,    GroupGTwoSuiterFewAces,
        SecondFiveCardSuitOverThreeNT, GerberWithMajorSupport,    GerberBalancedMinor,
        PassMinorGameInNotrump,       SlamInAgreedMinor,          GerberWithMinorOverNotrump,
        RaiseRebidMajor,              PassAgreedGameOverTheirPreempt, CueBidVoidControl,
        MinorAfterStayman,
    };
    for (Rule rule : kRules)
        if (rule()) return true;
    return false;
}

} // namespace kestrix::two_bids
