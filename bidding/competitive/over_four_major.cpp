// The call over the opponents' four hearts or four spades: strong long-suit
// overcalls, takeout doubles, the unusual 4NT, the opening side's calls
// when the opponents have overcalled, and the slam jumps.
#include "bidding/common/response_choices.h"
#include "bidding/competitive/entries.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/two_suiter_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

struct TOverFour {
    WideChar OppLast = 'b';
    i32 Longest = 0, LongestLen = 0;
    WideChar LongestLetter = 't';
    i32 Opp = 0;  // the opponents' first-bid suit
    bool* Decided = nullptr;
    WideChar* Strain = nullptr;
};

TOverFour OF;

i32 Spades() { return HandSuitLen(kSpades); }
i32 Hearts() { return HandSuitLen(kHearts); }
i32 L(i32 slot) { return RankAt(OF.Longest, slot); }
// At most one card in the opponents' suit: its second place is empty.
bool ShortInTheirs() { return RankAt(OF.Opp, 2) == 0; }
bool LongestIs(i32 suit) { return OF.Longest == suit; }
bool SingleNotKQJOrVoid() { return (HasSingleton() && !HasSingletonKQJ()) || HasVoid(); }
bool SideLastInSuit() { return IsSuit(SideLastCallSuit()); }
bool SideLastInMinor() { return IsMinorSuit(SideLastCallSuit()); }

bool Bid(WideChar level, WideChar strain)
{
    if (level != 0) Auction.NewLevel = level;
    *OF.Strain = strain;
    *OF.Decided = true;
    return true;
}

bool Overcall(WideChar level, WideChar strain)
{
    Bid(level, strain);
    RecordSideOvercaller();
    return true;
}

// A double is a legal call only over the opponents' undoubled contract;
// otherwise the rule does not fire.
bool CanDouble()
{
    const WideChar by = Auction.Contract.By;
    return ContractLevel() > 0 && by != BidLetter && by != PartnerLetter() && IsSeat(LetterToSeat(by));
}

bool TakeoutDouble()
{
    if (!CanDouble()) return false;
    SideDblF = true;
    RecordSideTakeoutDbl();
    MakeDoubleCall();
    *OF.Decided = true;
    return true;
}

// A long suit of six or more worth an overcall at the four or five level.
bool GoodMajorOverTheirs(i32 suit)
{
    const i32 n = LengthOf(suit);
    return (n >= 6 && (RankAt(suit, 3) == kQueen || RankAt(suit, 4) >= kTen)) || (RankAt(suit, 2) == kKing && n >= 7) ||
           (RankAt(suit, 1) == kAce && n >= 8) || n >= 9;
}

bool SlamOrOvercallWithSevenCards()
{
    if (AdjPts < 25 || OF.LongestLen < 7 || !ShortInTheirs()) return false;
    const i32 aces = CountAces();
    const bool controls = (aces >= 3 && (HasVoid() || HasSingleton())) || (aces >= 2 && HasTwoSingletons()) ||
                          (aces >= 2 && HasSingleton() && HasVoid());
    return Overcall(AdjPts >= 28 && L(3) == kQueen && controls ? '6' : '1', OF.LongestLetter);
}

bool OvercallWithSixCards()
{
    if (TotalPts < 22 || PartnerIsPassedHand() || !ShortInTheirs() || OF.LongestLen < 6 || LongSuitScore(OF.LongestLen) < 9) return false;
    return Overcall('1', OF.LongestLetter);
}

bool DoubleWithThreeSuitsFacingPassedHand()
{
    if (TotalPts < 22 || !PartnerIsPassedHand() || !ShortInTheirs() || (IsNot4441() && !IsFiveFourFourVoid()))
        return false;
    return TakeoutDouble();
}

bool SpadesAgainAfterSidesSpades()
{
    if (PartnerIsPassedHand() || OF.OppLast != 'h' || SideLastCallSuit() != kSpades || OF.LongestLen < 5 ||
        !LongestIs(kSpades))
        return false;
    SetSideAgreedSuit('s');
    return Bid(0, 's');
}

bool DoubleWithSpadesAndMinors()
{
    if (OF.OppLast != 'h') return false;
    const bool spades = (Spades() >= 4 && RankAt(kSpades, 3) == kQueen) || (Spades() >= 5 && RankAt(kSpades, 2) >= kTen);
    if (!spades || TotalPts < 16 || Hearts() > 1 || LengthOf(kClubs) < 3 || LengthOf(kDiamonds) < 3) return false;
    return TakeoutDouble();
}

bool SpadesOverFourHearts()
{
    if (OF.OppLast != 'h' || !GoodMajorOverTheirs(kSpades) || TotalPts < 18) return false;
    if (!(Hearts() <= 1 || (Hearts() == 2 && RankAt(kHearts, 1) == kAce))) return false;
    return Overcall('1', 's');
}

bool UnusualNotrumpForTheMinors()
{
    if (OF.OppLast != 'h' || !(TopOfEqualLongSuits() == 'd' || TwoSuiterLongSuit() == 'd') ||
        !TwoSuiterHonoursInside(true) || TotalPts < 15 || OppAgreedSuit() < 'h' || RankAt(OF.Opp, 1) < kKing ||
        !(HasSingleton() || HasVoid()))
        return false;
    Overcall('4', 't');
    if (Prefs.AUnusual2) UnusualNTAlert = true;
    return true;
}

bool DoubleWithFourSpadesAndHearts()
{
    if (OF.OppLast != 'h' || Spades() < 4 || TotalPts < 19 || HasVoid() || HasSingleton() || LengthOf(OF.Opp) != 4 ||
        RankAt(OF.Opp, 1) < kJack)
        return false;
    return TakeoutDouble();
}

bool HeartsOverFourSpades()
{
    if (OF.OppLast != 's' || !GoodMajorOverTheirs(kHearts) || TotalPts < 18) return false;
    if (!(Spades() <= 1 || (Spades() == 2 && RankAt(kSpades, 1) == kAce))) return false;
    return Overcall('1', 'h');
}

bool FiveOrSixInLongSuit()
{
    if (ContractLevel() > 5) return false;
    const i32 n = OF.LongestLen;
    const bool suit = (n >= 6 && L(3) == kQueen && ContractLevel() <= 4 && OF.OppLast < OF.LongestLetter) ||
                      (n == 8 && L(5) == kTen) || (n == 9 && L(4) == kJack) || (n >= 10 && L(3) == kQueen);
    if (!suit || OF.OppLast == OF.LongestLetter || AdjPts < 19) return false;
    return Overcall(CountAces() == 4 && n >= 8 && AdjPts >= 28 ? '6' : '5', OF.LongestLetter);
}

bool FourNotrumpTwoSuiterOverSpades()
{
    if (!HasTwoLongSuits() || HCPWithShortPts() < 21 || OF.OppLast != 's' || !ShortInTheirs() || HasSingletonKQJ() ||
        CountStoppedSuits(true) < 3)
        return false;
    Overcall('4', 't');
    ConsultManualIfOn();
    return true;
}

bool FourNotrumpFiveFourOverSpades()
{
    if (!IsFiveFour() || HCPWithShortPts() < 20 || OF.OppLast != 's' || !ShortInTheirs() || HasSingletonKQJ() ||
        CountStoppedSuits(true) < 3)
        return false;
    Overcall('4', 't');
    ConsultManualIfOn();
    return true;
}

bool StrongSpadesBelowFive()
{
    if (HCP < 25 || OF.OppLast >= 's' || ContractLevel() >= 5 || OF.LongestLen < 5 || !LongestIs(kSpades) ||
        RankAt(kSpades, 2) != kKing || RankAt(kSpades, 3) < kTen || !(StopsOppSuit(false) || ShortInTheirs()))
        return false;
    return Overcall('1', 's');
}

bool DoubleFourSpadesWithShape()
{
    if (OF.OppLast != 's' || Spades() > 1) return false;
    const bool threeSuits = TotalPts >= 15 && !IsNot4441() && RankAt(kHearts, 2) >= kJack && RankAt(kClubs, 2) >= kJack &&
                            RankAt(kDiamonds, 2) >= kJack;
    const bool fiveFour = TotalPts >= 17 && IsFiveFour() && !HasTwoDoubletons() && RankAt(kSpades, 1) < kJack;
    if (!threeSuits && !fiveFour) return false;
    return TakeoutDouble();
}

bool SpadesNotVulnerable()
{
    if (OF.OppLast != 'h' || OF.LongestLen < 5 || !LongestIs(kSpades) || RankAt(kSpades, 4) != kJack || ContractLevel() >= 5 ||
        AdjPts < 18 || !(StopsOppSuit(false) || Hearts() <= 3) || IsSideVul())
        return false;
    return Overcall('1', 's');
}

bool DoubleWithOtherMajor()
{
    if (!OppsFirstBidThreePlus() || SideRound() != 0 || OppAgreedSuit() < 'h' || ContractLevel() >= 6 || QuickTricks < 3 ||
        LengthOf(OF.Opp) > 2 || LengthOf(LetterToSuit(OtherMajor())) < 5)
        return false;
    return TakeoutDouble();
}

bool SevenCardSuitWithValues()
{
    if (OF.LongestLen < 7 || !((HCP >= 18 && !HasSingletonKQJ()) || HCP >= 20) || LongSuitScore(OF.LongestLen) < 11) return false;
    return Overcall('1', OF.LongestLetter);
}

bool DoubleWithFourSpadesNotVulnerable()
{
    if (OF.OppLast != 'h' || ContractLevel() >= 5 || AdjPts < 16 || Spades() != 4 || RankAt(kSpades, 4) < kNine ||
        OF.Longest != 0 || !StopsOppSuit(false) || Hearts() > 2 || IsSideVul())
        return false;
    return TakeoutDouble();
}

bool SevenCardSuitAboveTheirs()
{
    if (OF.LongestLen < 7 || OF.OppLast >= OF.LongestLetter || LongSuitScore(OF.LongestLen) < 10 || ContractLevel() >= 5 || AdjPts < 13 ||
        SideRound() != 0 || OppRound() != 1)
        return false;
    return Overcall('1', OF.LongestLetter);
}

bool EightCardSuit()
{
    if (AdjPts < 20 || ContractLevel() >= 5 || OF.LongestLen < 8 || !ShortInTheirs() || LongSuitScore(OF.LongestLen) < 12) return false;
    return Overcall('1', OF.LongestLetter);
}

bool SixCardSuitAboveTheirs()
{
    if (AdjPts < 16 || ContractLevel() >= 5 || OF.OppLast >= OF.LongestLetter || OF.LongestLen < 6 || LengthOf(OF.Opp) > 2 ||
        LongSuitScore(OF.LongestLen) < 10 || SideRound() != 0 || OppRound() != 1)
        return false;
    return Overcall('1', OF.LongestLetter);
}

// The opening side over the opponents' jump to four of a major.
bool OpenersSideFrame()
{
    return OppsOvercalled() && HasTwoLongSuits() && ShortInTheirs() && SingleNotKQJOrVoid() && CountStoppedSuits(true) >= 2 &&
           OppRound() == 1 && SideRound() == 1;
}

bool RaisePartnersSuitOverSpades()
{
    const i32 p = CurSuit;
    if (!IsSuit(p)) return false;
    const i32 clubsNeeded = IsConvOn("ACOLF") ? 5 : 6;
    const bool support = (IsMajorSuit(p) && LengthOf(p) >= 4) || (p == kDiamonds && LengthOf(p) >= 5) ||
                         (p == kClubs && LengthOf(p) >= clubsNeeded);
    if (!support || AdjPts < 16 || OF.OppLast != 's' || !OpenersSideFrame()) return false;
    const WideChar letter = SuitToLetter(p);
    SetSideAgreedSuit(letter);
    const bool slam = LengthOf(p) >= 6 && RankAt(p, 1) == kAce && LengthOf(OF.Opp) == 1 && RankAt(OF.Opp, 1) == kAce &&
                      (HasTwoSingletons() || HasVoid());
    return Bid(slam ? '6' : '1', letter);
}

bool FourNotrumpOverTheirSpades()
{
    if (HCPWithShortPts() < 10 || OF.OppLast != 's' || !OpenersSideFrame()) return false;
    Bid('4', 't');
    ConsultManualIfOn();
    SpecialCallF = true;
    LevelFixedF = true;
    return true;
}

bool DoubleTheirHearts()
{
    if (HCPWithShortPts() < 10 || OF.OppLast == 's' || !OpenersSideFrame()) return false;
    return TakeoutDouble();
}

bool SpadesWithHeartVoid()
{
    if (OF.OppLast != 'h' || Spades() < 6 || RankAt(kSpades, 2) < kJack || TotalPts < 14 || !HasVoid() ||
        SuitOfLength(0) != 'h' || !OppsOvercalled() || !SideLastInMinor())
        return false;
    Bid('1', 's');
    LevelFixedF = true;
    SpecialCallF = true;
    return true;
}

bool SevenSpadesOverTheirHearts()
{
    const TCallRec& c = Auction.Contract;
    if (OF.OppLast != 'h' || Spades() < 7 || RankAt(kSpades, 2) < kTen || c.Level != '4' || c.Strain == 't' ||
        c.By == 'D' || c.By == 'Z' || AdjPts < 19 || !OppsOvercalled() || !SideLastInMinor())
        return false;
    Bid('1', 's');
    LevelFixedF = true;
    SpecialCallF = true;
    return true;
}

bool FiveSpadesShortHearts()
{
    if (OF.OppLast != 'h' || OF.LongestLen < 5 || !LongestIs(kSpades) || RankAt(kSpades, 3) < kNine || ContractLevel() >= 5 ||
        AdjPts < 18 || Hearts() > 2 || RankAt(kHearts, 1) >= kTen || OppsOvercalled())
        return false;
    return Overcall('1', 's');
}

bool NotrumpForTwoSuits()
{
    TCallRec first;
    OppFirstBid(first);
    if (IsConvOn("TwoStrongBidF") || first.Level != '4' || OF.OppLast != 's' || Spades() > 1) return false;
    const WideChar other = NewBiddableSuit();
    const bool shape = (TotalPts >= 15 && TwoSuiterLongSuit() != '0') ||
                       (OF.LongestLen >= 7 && IsSuitStrain(other) && other < 's');
    return shape && Overcall('1', 't');
}

bool LongSuitWithVoidNotVulnerable()
{
    if (!Prefs.Advanced || AdjPts < 15 || OF.LongestLen < 7 || LongSuitScore(OF.LongestLen) < 10 || !HasVoid() ||
        OppAgreedSuit() == 'b' || CountAces() < 1 || LengthOf(OF.Opp) > 2 || IsSideVul())
        return false;
    return Overcall('1', OF.LongestLetter);
}

bool DoubleWithFlatAces()
{
    if (HCP < 18 || OF.OppLast != 'h' || !PartnerIsPassedHand() || Hearts() != 4 || RankAt(kSpades, 2) != kKing ||
        IsNot4333() || CountAces() < 3)
        return false;
    return TakeoutDouble();
}

bool FourNotrumpWithLongMinor()
{
    if (OF.OppLast != 'h' || OF.LongestLen < 7 || !IsMinorSuit(OF.Longest) || TotalPts < 18 || !ShortInTheirs() ||
        !(HasTwoSingletons() || (HasSingleton() && HasVoid()) || HasTwoVoids()) || !TwoSuiterHonoursInside(true))
        return false;
    return Overcall('4', 't');
}

bool PenaltyDoubleOfOvercallers()
{
    if (!SideLastInSuit() || !OppsOvercalled() || HCP < 10 || !StopsOppSuit(true) || !CanDouble()) return false;
    MakeDoubleCall();
    *OF.Decided = true;
    MarkPenaltyDbl();
    return true;
}

bool LongSuitFacingPassedPartner()
{
    TCallRec second;
    OppSecondBid(second);
    if (!OppFirstBidByLHO() || !PartnerIsPassedHand() || OppsOvercalled() || HCP < 20 || LengthOf(OF.Opp) > 2 ||
        OF.LongestLen < 5 || L(3) != kQueen || (second.Level != ' ' && second.Level != 0))
        return false;
    return Overcall('1', OF.LongestLetter);
}

bool GameInSidesSuitOverOvercallers()
{
    const TCallRec& c = Auction.Contract;
    const i32 side = SideLastCallSuit();
    if (!IsSuit(side) || !OppsOvercalled() || c.By == 'D' || c.By == 'Z' || c.By == PartnerLetter() || c.By == BidLetter ||
        HCP < 10)
        return false;
    const WideChar letter = SuitToLetter(side);
    if (OF.OppLast >= letter || LengthOf(side) < 3 || RankAt(side, 2) < kJack) return false;
    SetSideAgreedSuit(letter);
    return Bid('4', letter);
}

bool PassedPartnerFrame()
{
    return OppFirstBidByLHO() && PartnerIsPassedHand() && !OppsOvercalled() && OppAgreedSuit() != 'b';
}

bool SlamWithFourAces()
{
    if (!PassedPartnerFrame() || HCP < 26 || LengthOf(OF.Opp) > 2 || OF.LongestLen < 6 || L(3) != kQueen ||
        CountAces() != 4)
        return false;
    return Bid('6', OF.LongestLetter);
}

bool EightCardSuitWithVoidInTheirs()
{
    if (!PassedPartnerFrame() || QuickTricks >= 2 || OF.LongestLen < 8 || LongSuitScore(OF.LongestLen) < 11 || LengthOf(OF.Opp) != 0)
        return false;
    return Bid(0, OF.LongestLetter);
}

bool NineCardSuitShortInTheirs()
{
    if (!PassedPartnerFrame() || QuickTricks >= 2 || OF.LongestLen < 9 || LongSuitScore(OF.LongestLen) < 11 || !ShortInTheirs())
        return false;
    Bid(0, OF.LongestLetter);
    RecordSideOvercaller();
    return true;
}

bool SixNotrumpWithEverything()
{
    if (HCP < 31 || OF.LongestLen != 5 || OppsOvercalled() || HasVoid() || HasSingleton() || LengthOf(OF.Opp) > 2 ||
        !HasFirmStopper(true) || CountAces() != 4 || CountKings() < 3)
        return false;
    return Bid('6', 't');
}

bool DoubleBalancedWithSpades()
{
    if (HCP < 23 || OF.OppLast != 'h' || !OppFirstBidByRHO() || QuickTricks <= 5 || PartnerIsPassedHand() ||
        OppsOvercalled() || !IsBalanced() || !(Spades() >= 4 || RankAt(kSpades, 3) == kQueen) || LengthOf(OF.Opp) > 2)
        return false;
    return TakeoutDouble();
}

using Rule = RuleOf<>;

} // namespace

void CallOverOppFourMajor(bool& decided, WideChar& strain)
{
    OF = TOverFour{};
    OF.Decided = &decided;
    OF.Strain = &strain;
    OF.OppLast = OppLastSuit();
    OF.LongestLen = LongestSuitLen();
    OF.Longest = LongestSuit();
    OF.LongestLetter = SuitToLetter(OF.Longest);
    OF.Opp = OppFirstBidSuit();
    StoreAdjustedPoints();
    LoadAdjustedPoints();
    GetBidderQuickTricks(QuickTricks);

    static const Rule kRules[] = {
        SlamOrOvercallWithSevenCards,   OvercallWithSixCards,          DoubleWithThreeSuitsFacingPassedHand,
        SpadesAgainAfterSidesSpades,    DoubleWithSpadesAndMinors,     SpadesOverFourHearts,
        UnusualNotrumpForTheMinors,     DoubleWithFourSpadesAndHearts, HeartsOverFourSpades,
        FiveOrSixInLongSuit,            FourNotrumpTwoSuiterOverSpades, FourNotrumpFiveFourOverSpades,
        StrongSpadesBelowFive,          DoubleFourSpadesWithShape,     SpadesNotVulnerable,
        DoubleWithOtherMajor,           SevenCardSuitWithValues,       DoubleWithFourSpadesNotVulnerable,
        SevenCardSuitAboveTheirs,       EightCardSuit,                 SixCardSuitAboveTheirs,
        RaisePartnersSuitOverSpades,    FourNotrumpOverTheirSpades,    DoubleTheirHearts,
        SpadesWithHeartVoid,            SevenSpadesOverTheirHearts,    FiveSpadesShortHearts,
        NotrumpForTwoSuits,             LongSuitWithVoidNotVulnerable, DoubleWithFlatAces,
        FourNotrumpWithLongMinor,       PenaltyDoubleOfOvercallers,    LongSuitFacingPassedPartner,
        GameInSidesSuitOverOvercallers, SlamWithFourAces,              EightCardSuitWithVoidInTheirs,
        NineCardSuitShortInTheirs,      SixNotrumpWithEverything,      DoubleBalancedWithSpades,
    };
    for (Rule rule : kRules)
        if (rule()) return;
}

} // namespace kestrix
