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

namespace kestrix::two_bids {

namespace {

i32 Clubs() { return HandSuitLen(kClubs); }
i32 Diamonds() { return HandSuitLen(kDiamonds); }
bool GerberOverGame() { return AtGame() && NoAgreed() && !AT.StrongTwo && FS() == 't' && AtPartners(); }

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
        Clubs() < 4 || Diamonds() < 4 || !Is(AT.Fourth, '3', 't') || HasVoid())
        return false;
    return AtChoosePass();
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
    if (!NoAgreed() || AT.LongestLen != 5 || !AT.StrongTwo || !IsMinorStrain(FourCardSideSuit()) || AtCS() != 't' ||
        AtCL() >= 3 || HasVoid() || HasSingleton() || CountStoppedSuits(true) != 4 || Is(AT.Fourth, '3', 't'))
        return false;
    return AtBid(0, 't');
}

bool ShowFourCardSideSuit()
{
    const WideChar side = FourCardSideSuit();
    if (!NoAgreed() || AT.LongestLen != 5 || !AT.StrongTwo || side == 'b') return false;
    const bool threeNT = Is(AT.Fourth, '3', 't');
    if (Clubs() >= 4 && Diamonds() >= 4 && threeNT) return false;
    if (!HasVoid() && !HasSingleton() && (Is(AT.Fourth, '3', 's') || threeNT)) return false;
    if (HCP < 25 && Is(AT.Fourth, '2', 't') && IsMinorStrain(side) && !HasVoid()) return false;
    if (HCP >= 22 && AdjPts < 29 && AT.LastCallLen < 3 && AT.LongestLen <= 6 && AtCS() < AT.LongestLetter &&
        PartnersAt(3) && !HasVoid() && IsMinorStrain(side) && FS() == AtFirstSingleton() && !AtOppsBid())
        return false;
    if (HCP >= 24 && AT.LastCallLen >= 4 && AT.LongestLen < 6 && AtLongMinor() && AtCS() >= 'h' && PartnersAt(3) &&
        !HasVoid() && SideStrongTwoAuction() && HasSingleton() && AT.Aces == 4 && !AtOppsBid())
        return false;
    if (FS() == 't' && side == 'c') return false;
    return AtBid('1', side);
}

bool MajorFoundAfterStayman()
{
    if (AtCL() > 4 || AdjPts > 23 || !NoAgreed() || !AT.StaymanUsed || AT.LastCallLen != 4) return false;
    return AtAgreeBid('1', FS());
}

bool PassGameAfterThreeNT()
{
    const WideChar fs = FS();
    const bool strain = fs == 'c' || fs == 'd' || fs == 'h' || fs == 'p' || fs == 's' || fs == 't';
    if (!Is(AT.Third, '3', 't') || AT.Second.Strain != ' ' || !AtGame() || !strain) return false;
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
    if (AtGame() || !AT.StrongTwo || !NoAgreed() || AdjPts < 25 || AT.LongestLen < 7 || !AtLongMajor() ||
        AtLong(3) != kQueen)
        return false;
    return AtBid('1', AT.LongestLetter);
}

bool AceAskWithSevenCardSuit()
{
    if (!NoAgreed() || AT.BenjClub || AT.LongestLen < 7 || AtLong(4) != kJack || AdjPts < 25 || AT.Aces < 2) return false;
    if (AtConv("RKCF") && AtLast(1) != kKing && AtLast(2) != kKing) return false;
    if (AceAskUnsuitable()) return false;
    return AtAgreeAndAsk(AT.LongestLetter);
}

bool AceAskAfterNotrumpPositive()
{
    if (AT.BenjClub || AtGame() || !NoAgreed() || AT.Second.Strain != 't' || AdjPts < 25 || AT.Aces < 2) return false;
    const WideChar other = AnotherBiddableSuit();
    if (other == 'b' || other == FS() || AtSlot(LetterToSuit(other), 4) < kTen || AceAskUnsuitable()) return false;
    return AtAgreeAndAsk(FS());
}

bool FiveOfLongMinor()
{
    if (AT.LongestLen < 7 || !AtLongMinor() || !AtPartners() || !NoAgreed() || !IsMajorStrain(AT.Second.Strain) ||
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
    if (!NoAgreed() || FS() != 't' || AtCL() > 3 || AT.Aces >= 2 || SideCueBid() || !AtTwoSuiter() ||
        !(!AT.StrongTwo || HCP >= 28))
        return false;
    if (OtherFiveCardSuit() < 'h') return AtChoosePass();
    return AtGerberAsk(true);
}

bool SecondFiveCardSuitOverThreeNT()
{
    if (!GerberOverGame() || TotalPts < 20 || !AtLongMinor() || !Is(Auction.Contract, '3', 't') || !AtTwoSuiter())
        return false;
    const WideChar other = OtherFiveCardSuit();
    return other != 'b' && AtBid(0, other);
}

bool GerberWithMajorSupport()
{
    if (!GerberOverGame() || !AtLongMinor() || !IsMajorStrain(AT.Second.Strain) || Len(AT.SecondSuit) < 3 ||
        Rank(AT.SecondSuit, 1) < kQueen || AdjPts < 24)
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
    return AtChoosePass();
}

bool SlamInAgreedMinor()
{
    if (!IsMinorStrain(AT.Agreed) || (AtCL() != 4 && AtCL() != 5) || AT.Second.Strain != 't' || AdjPts < 25)
        return false;
    return AtBid('6', (AT.LongestLen <= 6 && !HasTrumpQueen()) ? 't' : AT.Agreed);
}

bool GerberWithMinorOverNotrump()
{
    if (AT.BenjClub || !AtLongMinor() || TotalPts < 25 || AT.LongestLen >= 6 || AtCL() > 4 ||
        AT.Second.Strain != 't' || FS() != 't')
        return false;
    return AtGerberAsk(true);
}

bool RaiseRebidMajor()
{
    if (AtGame() || FS() != AT.Second.Strain || !NoAgreed() || AT.LongestLen > 6 || AT.Third.Strain > 'd' ||
        AT.StrongTwo || AT.Second.Strain < 'h' || AT.LastCallLen < 2 || AdjPts > 24 || HasVoid() || HasSingleton())
        return false;
    return AtAgreeBid('1', FS());
}

bool PassAgreedGameOverTheirPreempt()
{
    if (!AT.StrongTwo || AdjPts >= 29 || NoAgreed() || !AtPartners() || AtCS() != AT.Agreed || !HasVoid() ||
        AT.Agreed != FS() || !AtGame() || AT.OppFirst.Level < '3' || AT.OppFirst.Level > '7')
        return false;
    return AtChoosePass();
}

bool CueBidVoidControl()
{
    if (AT.BenjClub || AtCL() > 4 || !AtNotDoubled() || NoAgreed() || !HasVoid() || (AT.StrongTwo && AdjPts < 25))
        return false;
    Auction.NewLevel = '1';
    const WideChar cue = AceControlCueBid();
    if (IsSuitStrain(cue)) {
        MarkSideCueBid();
        return AtBid(0, cue);
    }
    if (PartnersAt(3) && AtCS() == AT.Agreed) MarkSideJumpBid();
    return AtBid('5', AT.Agreed);
}

bool MinorAfterStayman()
{
    if (!AtNotDoubled() || AtCS() == 't' || !NoAgreed() || AT.StrongTwo || FS() == AT.Second.Strain ||
        AT.LastCallLen >= 4 || !AT.StaymanUsed || (Clubs() < 4 && Diamonds() < 4))
        return false;
    return AtBid(0, Diamonds() >= Clubs() ? 'd' : 'c');
}

using Rule = bool (*)();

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
