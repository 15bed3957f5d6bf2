// The suit of a one-level opening, the minor of a hand without a five-card
// suit, and the hand predicates of the one-level rules.
#include "bidding/common/opening_hand_tests.h"
#include "bidding/first_call/first_call_steps.h"
#include "bidding/common/other_suits.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/prefs.h"

namespace kestrix {

namespace {

i32 Top(i32 suit) { return HandRank(suit, 1); }

void Open(WideChar strain)
{
    Auction.NewLevel = '1';
    FC.Strain = strain;
    CommitOneLevelStrain();
}

bool CurBiddable(i32 suit)
{
    CurSuit = suit;
    return IsCurSuitBiddable();
}

bool HasFour(i32 suit)
{
    CurSuit = suit;
    return HasFourInCurSuit();
}

} // namespace

bool AllSuitsHeadedJackPlus()
{
    for (i32 s = 1; s <= 4; ++s)
        if (Top(s) < kJack) return false;
    return true;
}

bool HasAcesOrAKAndAce()
{
    if (FC.Aces >= 3 || CountAces() >= 3) return true;
    for (i32 s = 1; s <= 4; ++s) {
        if (Top(s) != kAce || HandRank(s, 2) != kKing) continue;
        for (i32 o = 1; o <= 4; ++o)
            if (o != s && Top(o) == kAce) return true;
    }
    return false;
}

bool Balanced4432WithMinorHonour()
{
    if (!IsShape(4, 4, 3, 2)) return false;
    return !(SpadeLen == 4 && HeartLen == 4 && Top(3) < kJack && Top(4) < kJack);
}

bool LongMinorFiveFourTwoTwo()
{
    if (!IsShape(5, 4, 2, 2) || !IsMinorSuit(LongestSuit())) return false;
    i32 pts = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (HandSuitLen(s) == 2 && Top(s) >= kJack) AddSuitHonourPoints(s, pts);
    return pts <= HCP / 2;
}

bool HasMajorStopper() { return HasStopperOrJxxx(1) || HasStopperOrJxxx(2); }

WideChar MinorOpeningStrain()
{
    const i32 S = SpadeLen, H = HeartLen, C = ClubLen, D = DiamondLen;
    if (IsShape(4, 4, 3, 2)) {
        if ((C == 3 || D == 3) && ((H == 4 && Top(2) >= kJack) || (S == 4 && Top(1) >= kJack)))
            return C == 3 ? 'c' : 'd';
        if (C == 4 && D == 4 && H <= 3 && S <= 3 && Top(3) >= kJack && Top(4) >= kJack) return 'd';
        if (Top(3) == kAce && Top(2) == kAce && Top(1) == kAce && D == 4 && Top(4) >= kKing) return 'd';
        return 'b';
    }
    if (!IsNot4441()) {
        if (D == 1 && ((H == 4 && Top(2) >= kJack) || (S == 4 && Top(1) >= kJack))) return 'c';
        if (H == 1 && S == 4 && Top(1) >= kJack) return 'c';
    }
    return 'b';
}

void ChooseMinorOpening()
{
    const bool noCall = LevelNum(Auction.Contract.Level) >= 3 || Auction.Contract.Strain == 't' || SpadeLen >= 5 ||
                        HeartLen >= 5;
    if (!noCall) {
        const i32 C = ClubLen, D = DiamondLen;
        if (D == 4 && C == 4) {
            FC.Strain = 'd';
        } else if (FC.TopEq == '0') {
            if (C == 3 && D == 3) {
                FC.Strain = (HandRank(4, 3) < kTen || Top(3) >= kQueen) ? 'c' : 'd';
            } else if (FC.LTC <= 13 || (HCP >= 13 && !IsFourthSeatOpening() && !IsThirdSeatAfterTwoPasses())) {
                if (C >= 3 && C > D) FC.Strain = 'c';
                else if (D >= 3) FC.Strain = 'd';
                else if (C >= 3) FC.Strain = 'c';
            }
        } else {
            FC.Strain = FC.TopEq;
        }
        Auction.NewLevel = '1';
    }
    CommitOneLevelStrain();
}

namespace {

// ---- These run whatever is decided: a later one replaces an earlier
// choice ----

// 1H over a weak minor with five hearts, else one of a strong two-suiter.
void OpenHeartsOverMinorOrTwoSuiter()
{
    const i32 TP = TotalPts;
    if (IsMinorSuit(FC.LS) && HeartLen >= 5 && TP <= 15 && ContractHasNoBidder() && CountNinesAndTens() == 0 &&
        !(HasVoid() && Top(FC.LS) >= kQueen && AdjPts >= 16) && !(TP == 15 && FC.L + LongSuitQuality() >= 10)) {
        Auction.NewLevel = '1';
        FC.Strain = 'h';
        FC.Decided = true;
    } else if ((TP >= 16 || AdjPts >= 19) && TwoSuiterLongSuit() != '0') {
        Open(TwoSuiterLongSuit());
    }
}

void OpenMinorOfStrongFourFourFourOneAtBasic()
{
    if (Prefs.Basic && (TotalPts >= 16 || AdjPts >= 19) && !IsNot4441()) {
        if (ClubLen == 4) Open('c');
        else if (DiamondLen == 4) Open('d');
    }
}

void OpenSevenCardSuit()
{
    if (FC.L >= 7) Open(FC.LSL);
}

// ---- The suit of a two-suiter or a long suit ----

void OpenClubsOfFiveFiveBlack()
{
    if (FCActive() && HCP >= 11 && HCP <= 14 && SpadeLen == 5 && ClubLen == 5 && (Prefs.Basic || IsConvOn("ACOLF")))
        Open('c');
}

// Equal long suits headed below the jack give way to a better biddable suit.
void OpenBetterSuitThanWeakEqualSuits()
{
    if (FCActive() && ContractHasNoBidder() && FC.TopEq != '0' && FC.LTC <= 8 && Top(LetterToSuit(FC.TopEq)) < kJack) {
        const WideChar other = OtherBiddableSuitChar();
        if (other != 'b' && Top(LetterToSuit(other)) >= kJack) Open(other);
    }
    if (FCActive() && ContractHasNoBidder() && (FC.TopEq == 'h' || FC.TopEq == 's') && FC.LTC <= 12 &&
        Top(LetterToSuit(FC.TopEq)) < kJack) {
        const WideChar other = OtherBiddableSuitChar();
        if ((other == 'c' || other == 'd') && HandRank(LetterToSuit(other), 3) >= kJack) Open(other);
    }
}

void OpenTwoSuiterOrLongSuit()
{
    const i32 S = SpadeLen, H = HeartLen, C = ClubLen, D = DiamondLen;
    const i32 L = FC.L, LS = FC.LS;
    if (FCActive() && (S >= 6 || (S == 5 && H == 5))) Open('s');
    if (FCActive() && H >= 6 && S <= 5 && C <= 6 && D <= 6) Open('h');
    if (FCActive() && (C == 5 || D == 5) && S >= 5) Open('s');
    if (FCActive() && D == 5 && H >= 5) Open('h');
    if (FCActive() && TwoSuiterLongSuit() == 'd') Open('d');
    if (FCActive() && TwoSuiterLongSuit() == 'c') Open((D >= 5 && TotalPts <= 15) ? 'd' : 'c');
    if (FCActive() && IsShape(5, 4, 2, 2) && S == 5 && Top(1) < kJack && C == 4 && H <= 2 && D <= 2 && HCP <= 13 &&
        IsConvOn("TwoWeakBidF") && FC.Vul && FC.Aces <= 2)
        Open('c');
    if (FCActive() && S >= 5 && (L <= 5 || LS == 1 || S >= L || Top(LS) < kJack)) Open('s');
    if (FCActive() && (C == 5 || D == 5) && H >= 5) Open('h');
    if (FCActive() && S >= 5 && (D == 4 || C == 4)) Open('s');
    if (FCActive() && H >= 5 && (D == 4 || C == 4 || LS == 2)) Open('h');
    if (FCActive() && D >= 5 && C == 4) Open('d');
}

// ---- Minors ----

void OpenFiveClubsFourDiamonds()
{
    const i32 S = SpadeLen, H = HeartLen, C = ClubLen, D = DiamondLen;
    if (!(C == 5 && D == 4 && !FC.Left)) return;
    if (FCActive() && !Prefs.Basic && Top(4) >= kJack && TotalPts <= 15 && H <= 3 && S <= 3 &&
        (HandRank(3, 3) < kTen || HandRank(4, 2) >= kTen || HCP >= 13)) {
        Open('d');
    } else if (FC.LS == 3 && HCP == 15 && CountNinesAndTens() == 0) {
        Open('d');
    } else if (FCActive()) {
        if (HCP == 16 && CountNinesAndTens() == 0) Open('d');
        else if (SideRound() == 0 && OppRound() == 0 && FC.L == 5 && FC.LS == 3 && Top(3) < kJack && Top(4) >= kJack &&
                 HasVoid())
            Open('d');
        else Open('c');
    }
}

void OpenLongMinor()
{
    const i32 S = SpadeLen, C = ClubLen, D = DiamondLen;
    if (FCActive() && D >= 6) Open('d');
    if (FCActive() && C == 6 && S == 5 && HCP <= 12 && IsConvOn("Forcing1NTF")) {
        Open('s');
    } else if (C >= 6 && D == 5 && HCP <= 11) {
        Open('d');
    } else if (FCActive() && C >= 6) {
        Open('c');
    }
}

void OpenBiddableMinor()
{
    const i32 C = ClubLen, D = DiamondLen;
    if (FCActive() && D >= 5 && (C < 5 || C != D || TotalPts <= 15) && CurBiddable(4)) Open('d');
    if (FCActive() && C >= 5 && CurBiddable(3)) Open('c');
    if (FCActive() && HCP >= 19 && C == 4 && D == 4 && CurBiddable(3)) Open('c');
    if (FCActive() && D >= 4 && (HCP <= 15 || C != D) && CurBiddable(4)) Open('d');
    if (FCActive() && C >= 4 && CurBiddable(3)) Open('c');
}

void OpenClubsWithFourCardSuits()
{
    if (FCActive() && HasFour(1) && HasFour(3)) Open('c');
    if (FCActive() && HasFour(2) && HasFour(3)) Open('c');
    if (FCActive() && HasFour(1) && HasFour(4)) Open('c');
    if (FCActive() && HasFour(2) && HasFour(4)) Open('c');
}

void OpenMinorByShape()
{
    if (FCActive() && OppRound() <= 3) {
        Auction.NewLevel = '1';
        ChooseMinorOpening();
    }
}

void OpenLongerMinorOfStrongBalancedHand()
{
    if (FCActive() && Prefs.Advanced && FC.LS == 0 && !IsFourthSeatOpening() && IsBalanced() && QuickTricks >= 2 &&
        ContractHasNoBidder() && !IsConvOn("ACOLF") && FC.LTC <= 16 && HCP >= 12 && HasAcesOrAKAndAce()) {
        const i32 osp = OpeningStrengthPoints();
        if (osp >= 22 || (osp >= 21 && !FC.Vul && IsOppVul())) Open(ClubLen > DiamondLen ? 'c' : 'd');
    }
}

} // namespace

void ChooseOneLevelSuit()
{
    FC.Decided = false;
    OpenHeartsOverMinorOrTwoSuiter();
    OpenMinorOfStrongFourFourFourOneAtBasic();
    OpenSevenCardSuit();
    OpenClubsOfFiveFiveBlack();
    OpenBetterSuitThanWeakEqualSuits();
    OpenTwoSuiterOrLongSuit();
    OpenFiveClubsFourDiamonds();
    OpenLongMinor();
    OpenBiddableMinor();
    OpenClubsWithFourCardSuits();
    OpenMinorByShape();
    OpenLongerMinorOfStrongBalancedHand();
}

} // namespace kestrix
