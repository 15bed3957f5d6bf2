// The responder's next call after partner's reverse: a minimum response
// always chooses (preference, a raise, notrump or its own suit again);
// stronger hands try raises of the reverse suit, the fourth suit, game and
// slam jumps, notrump by stoppers and rebids of the own suit, in order.
// The sub-decider only chooses: its callers make the call.
#include <iterator>

#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/suit_finders.h"
#include "bidding/late_rounds/entries.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"

namespace kestrix::late_rounds {

namespace {

struct ReverseAnswer {
    WideChar& Strain;
    i32 LongSuit = 0;
    i32 LastLen = -1;
    TCallRec Last{};
    TCallRec Second{};
    i32 FirstLen = 0;
    WideChar Agreed = 'b';
    TCallRec First{};
    i32 LongLen = 0;
    WideChar LongLetter = 't';
};

using Row = RuleOf<ReverseAnswer>;

TCallRec OppFirst()
{
    TCallRec opp;
    OppFirstBid(opp);
    return opp;
}
bool OppsHaveBid() { return !CallIsBlank(OppFirst()); }
bool LongSuitIsMajor(const ReverseAnswer& a) { return a.LongSuit == 1 || a.LongSuit == 2; }
// A count of cards in a strain's suit compared with `most`; a strain that
// names no suit meets no such test.
bool AtMostInStrain(WideChar strain, i32 most) { return IsSuitStrain(strain) && LengthOfStrain(strain) <= most; }
bool AtMostInSuit(i32 suit, i32 most) { return IsSuit(suit) && HandSuitLen(suit) <= most; }
WideChar LevelUp(i32 n) { return ContractLevelPlus(n); }

void Cheapest(ReverseAnswer& a, WideChar strain)
{
    Auction.NewLevel = '1';
    a.Strain = strain;
}
void Agree(ReverseAnswer& a) { SetSideAgreedSuit(a.Strain); }
// The side's call flag and its game-force mark.
void Force()
{
    SetSideCallFlag();
    SetSideFlag(true);
}
// A jump in the chosen strain: one level up over a lower strain, two
// otherwise; with `equalOneUp` one level up over the same strain too.
void JumpLevel(const ReverseAnswer& a, bool equalOneUp)
{
    const WideChar contract = ContractStrain();
    Auction.NewLevel = LevelUp(contract < a.Strain || (equalOneUp && contract == a.Strain) ? 1 : 2);
}
// The fourth suit, forcing.
void FourthSuit(ReverseAnswer& a)
{
    a.Strain = UnbidSuitOfFirstThree();
    FourthSuitBidder = BidLetter;
    if (Prefs.A4thSuitF) FourthSuitForcingAlert = true;
}
bool FourthSuitLeft() { return UnbidSuitOfFirstThree() != 'b'; }
// Notrump at the level kept, or with a jump to three over a two-level
// contract.
void NotrumpJumpingFromTwo(ReverseAnswer& a)
{
    a.Strain = 't';
    if (ContractLevelChar() == '2') {
        Auction.NewLevel = '3';
        MarkJumpShift('t');
    }
}

// The long suit with a jump: a jump in partner's or the side's suit marks
// the side's jump (agreeing partner's reverse suit when it is one of the
// opener's), a new suit the seat's jump shift.
void MakeNewSuitJump(ReverseAnswer& a)
{
    a.Strain = a.LongLetter;
    Auction.NewLevel = LevelUp(ContractStrain() > a.Strain ? 2 : 1);
    SetSideFlag(true);
    if (a.Strain == a.Second.Strain) {
        MarkSideJumpBid();
    } else if (a.Strain == a.Last.Strain || a.Strain == a.First.Strain) {
        SetSideAgreedSuit(a.Last.Strain);
        MarkSideJumpBid();
    } else {
        MarkJumpShift(a.Strain);
    }
}

// ---- The first row: game in opener's suit at once.

bool GameInOpenersSuit(ReverseAnswer& a)
{
    if (ContractLevelChar() != '2' || a.FirstLen < 4 || HCP < 12 || a.LastLen >= 4 || AdjPts < 15 || CountAces() < 1) return false;
    Auction.NewLevel = '4';
    a.Strain = a.First.Strain;
    Agree(a);
    MarkJumpShift(a.Strain);
    return true;
}

// ---- A minimum response: one of these rows always chooses.

bool MinimumLongSuitOverMinorReverse(ReverseAnswer& a)
{
    if (a.FirstLen > 3 || a.LastLen >= 4 || a.LongLetter == OppFirst().Strain || a.First.Strain != 'c' || a.Last.Strain != 'd') return false;
    if (a.LongLen < 5) return false;
    Cheapest(a, a.LongLetter);
    return true;
}

bool MinimumMajorReverseWithHonours(ReverseAnswer& a)
{
    if (a.FirstLen != 3 || AdjPts < 8 || a.LastLen != 3 || a.First.Strain >= 'h' || !IsMajorStrain(a.Last.Strain)) return false;
    if (CurSuitRank(2) < kQueen) return false;
    Cheapest(a, a.Last.Strain);
    Agree(a);
    return true;
}

bool MinimumPreferenceToFirstSuit(ReverseAnswer& a)
{
    if (a.FirstLen < 3 || a.LastLen >= 5) return false;
    if (!(a.FirstLen >= a.LastLen || a.First.Strain >= 'h' || a.Last.Strain < 'h')) return false;
    Cheapest(a, a.First.Strain);
    Agree(a);
    return true;
}

bool MinimumRaiseOfReverseSuit(ReverseAnswer& a)
{
    if (a.LastLen < 4) return false;
    Cheapest(a, a.Last.Strain);
    Agree(a);
    return true;
}

bool MinimumNotrumpWithStoppers(ReverseAnswer& a)
{
    if (!(a.Second.Strain != 't' || CountStoppedUnshownSuits() >= 2) || !FirstUnshownSuitStopped() || HasVoid() || HasSingleton())
        return false;
    a.Strain = 't';
    return true;
}

bool MinimumThreeCardRaise(ReverseAnswer& a)
{
    if (a.LastLen < 3 || a.Second.Strain == 't' || !IsSuitStrain(a.Second.Strain) || LengthOfStrain(a.Second.Strain) >= 5) return false;
    Cheapest(a, a.Last.Strain);
    Agree(a);
    return true;
}

bool MinimumMajorRebid(ReverseAnswer& a)
{
    if (a.Second.Strain == 't' || a.LongLen < 5 || a.Second.Strain < 'h') return false;
    Cheapest(a, a.Second.Strain);
    return true;
}

bool MinimumBalancedNotrumpAgain(ReverseAnswer& a)
{
    if (a.Second.Strain != 't') return false;
    const bool minorShape = ContractLevelChar() == '2' && a.LongSuit >= 3 && a.LastLen < 4 && a.First.Strain < 'h' && a.FirstLen < 5;
    if (!(a.LongLen < 5 || minorShape) || !IsBalanced()) return false;
    a.Strain = 't';
    return true;
}

bool MinimumPreferenceAfterNotrump(ReverseAnswer& a)
{
    if (a.Second.Strain != 't' || CountStoppedUnshownSuits() >= 2) return false;
    if (a.FirstLen + 2 <= a.LastLen)
        a.Strain = a.Last.Strain;
    else if (a.FirstLen > a.LastLen)
        a.Strain = 't';
    else
        a.Strain = a.First.Strain;
    Agree(a);
    return true;
}

bool MinimumLongSuitAfterNotrump(ReverseAnswer& a)
{
    if (a.FirstLen >= 3 || a.LastLen >= 3 || a.Second.Strain != 't' || a.LongLen < 6 || a.LongLen + LongSuitQuality() < 9) return false;
    a.Strain = a.LongLetter;
    return true;
}

bool MinimumOwnSuitAgain(ReverseAnswer& a)
{
    a.Strain = a.Second.Strain;
    if (a.Strain == a.First.Strain || a.Strain == a.Last.Strain) Agree(a);
    return true;
}

constexpr Row kMinimumRows[] = {
    MinimumLongSuitOverMinorReverse, MinimumMajorReverseWithHonours, MinimumPreferenceToFirstSuit,
    MinimumRaiseOfReverseSuit, MinimumNotrumpWithStoppers, MinimumThreeCardRaise,
    MinimumMajorRebid, MinimumBalancedNotrumpAgain, MinimumPreferenceAfterNotrump,
    MinimumLongSuitAfterNotrump, MinimumOwnSuitAgain,
};
static_assert(std::size(kMinimumRows) == 11);

// ---- Every other hand.

bool WeakPreferenceWithoutStopper(ReverseAnswer& a)
{
    if (a.FirstLen != a.LastLen || TotalPts >= 9 || FirstUnshownSuitStopped()) return false;
    Cheapest(a, a.First.Strain);
    Agree(a);
    return true;
}

bool AceAskWithMajorFit(ReverseAnswer& a)
{
    if (a.LastLen < 4 || AdjPts < 20 || a.Last.Strain < 'h' || CountAces() < 2 || AceAskUnsuitable()) return false;
    SetSideAgreedSuit(a.Last.Strain);
    bool asked = false;
    StartAceAsk(asked, a.Strain);
    return true;
}

bool JumpInLongMajor(ReverseAnswer& a)
{
    if (a.LastLen < 4 || a.LongLen < 6 || !LongSuitIsMajor(a) || ContractLevelChar() != '2' || a.LongLen < a.LastLen + 2) return false;
    if (a.LongLetter <= a.Last.Strain || HCP < 13) return false;
    Auction.NewLevel = '3';
    a.Strain = a.LongLetter;
    MarkSideJumpBid();
    return true;
}

// The raise of partner's reverse suit: slam in notrump, notrump with a jump
// shift, preference, or the raise; then the jump level, a long major in
// place of a minor raise, and the forcing marks.
bool RaiseOfReverseSuit(ReverseAnswer& a)
{
    if (a.LastLen < 4 || HCP < 9) return false;
    Cheapest(a, a.Last.Strain);
    if (a.Last.Strain <= 'd' && FirstUnshownSuitStopped() && HCP >= 20 && a.LongLen < 6 && !HasVoid()) {
        Auction.NewLevel = HCP >= 23 ? '7' : '6';
        a.Strain = 't';
        return true;
    }
    const TCallRec opp = OppFirst();
    const bool singletonInFirst = Shape4441() && SuitOfLength(1) == a.First.Strain;
    if (a.Strain <= 'd' && a.First.Strain < 'h' && ContractLevelChar() == '2' && FirstUnshownSuitStopped() &&
        (IsBalanced() || singletonInFirst) && CallIsBlank(opp)) {
        a.Strain = 't';
        MarkJumpShift('t');
    } else if (opp.Strain == a.Second.Strain && !IsGameReached() && SideOvercaller() == PartnerLetter() && AdjPts >= 13 &&
               a.FirstLen >= a.LastLen) {
        a.Strain = a.First.Strain;
        Agree(a);
    } else if (a.Strain <= 'd' && FirstUnshownSuitStopped() && TotalPts >= 13 && a.LongLen < 6) {
        a.Strain = 't';
        if (ContractLevelChar() <= '2' && ContractStrain() != 't') MarkJumpShift('t');
    } else {
        SetSideAgreedSuit(a.Last.Strain);
        MarkSideJumpBid();
    }
    JumpLevel(a, false);
    if (a.LongLen >= 6 && a.LongLen + LongSuitQuality() >= 10 && a.LastLen < 5 && a.Last.Strain < 'h' && LongSuitIsMajor(a)) {
        a.Strain = a.LongLetter;
        Auction.NewLevel = '3';
        SetSideAgreedSuit('b');
    }
    Force();
    return true;
}

bool HeartsBesideFiveSpades(ReverseAnswer& a)
{
    if (a.Second.Level != '1' || a.First.Strain != 'c' || a.Second.Strain != 's' || a.Last.Strain != 'd') return false;
    if (HeartLen != 4 || SpadeLen != 5) return false;
    a.Strain = 'h';
    return true;
}

// A strong long suit with A-K on top, nothing agreed and no fit for
// partner's reverse suit.
bool StrongLongSuitNoFit(const ReverseAnswer& a)
{
    return a.LongLen >= 6 && !OppsHaveBid() && a.Agreed == 'b' && a.LastLen < 4 && RankAt(a.LongSuit, 2) == kKing &&
           a.First.Strain != a.Last.Strain && a.Last.Strain < 't' && FourthSuitLeft();
}

bool FourthSuitWithVoid(ReverseAnswer& a)
{
    if (!StrongLongSuitNoFit(a) || AdjPts < 19 || !HasVoid()) return false;
    FourthSuit(a);
    Force();
    return true;
}

bool FourthSuitWithShortness(ReverseAnswer& a)
{
    if (!StrongLongSuitNoFit(a) || HCP < 20 || !VoidOrSmallSingleton()) return false;
    FourthSuit(a);
    Force();
    return true;
}

// Opening values without a fit for either of partner's suits.
bool NoFitOpeningValues(const ReverseAnswer& a)
{
    return !OppsHaveBid() && a.Agreed == 'b' && FirstUnshownSuitStopped() && HCP >= 13 && a.FirstLen < 3 &&
           a.First.Strain != a.Last.Strain && a.Last.Strain < 't' && FourthSuitLeft();
}

bool FourthSuitWithTwoSuits(ReverseAnswer& a)
{
    if (a.LongLen < 6 || !NoFitOpeningValues(a) || a.LastLen >= 3) return false;
    if (TwoSuiterLongSuit() == '0' && TopOfEqualLongSuits() == '0') return false;
    FourthSuit(a);
    return true;
}

bool FourthSuitOverMinorOpening(ReverseAnswer& a)
{
    if (a.First.Strain >= 'h' || !NoFitOpeningValues(a) || a.LastLen >= 4) return false;
    FourthSuit(a);
    return true;
}

bool WeakNotrumpAfterOneLevelResponse(ReverseAnswer& a)
{
    if (a.Second.Level != '1' || HCP >= 9 || !FirstUnshownSuitStopped()) return false;
    a.Strain = 't';
    return true;
}

bool WeakRebidOfOwnSuit(ReverseAnswer& a)
{
    if (TotalPts >= 9) return false;
    Auction.NewLevel = '2';
    a.Strain = a.Second.Strain;
    return true;
}

bool TwoOverOneForcingRebid(ReverseAnswer& a)
{
    if (a.Second.Level != '2' || TotalPts < 10) return false;
    if (a.LongLen >= 6)
        MakeNewSuitJump(a);
    else if (FirstUnshownSuitStopped())
        a.Strain = 't';
    else if (!IsPassedHand() && FourthSuitLeft())
        FourthSuit(a);
    else
        a.Strain = a.Second.Strain;
    Auction.NewLevel = '1';  // the cheapest level, in place of a jump
    Force();
    ClearSideJumpBid();
    return true;
}

bool NotrumpGameTryAfterNotrumpResponse(ReverseAnswer& a)
{
    if (a.LongLen > 6 || TotalPts >= 12 || ContractLevelChar() > '3' || !PartnerHoldsContract() || a.Second.Strain != 't') return false;
    if (a.LongSuit < 3 || CountStoppedUnshownSuits() < 2 || HasVoid() || HasSingleton()) return false;
    if (ContractLevelChar() <= '2') {
        Auction.NewLevel = '3';
        MarkJumpShift('t');
    } else {
        Auction.NewLevel = '1';
    }
    a.Strain = 't';
    return true;
}

bool MajorRaiseWithLongMinor(ReverseAnswer& a)
{
    if (a.LongLen != 6 || a.LongSuit < 3 || !PartnerHoldsContract() || a.LastLen < 4 || !IsMajorStrain(a.Last.Strain)) return false;
    a.Strain = a.Last.Strain;
    Agree(a);
    Force();
    return true;
}

bool VeryLongSuitOverTheirCompetition(ReverseAnswer& a)
{
    if (a.LongLen < 7 || a.LongLen + LongSuitQuality() < 12 || ContractLevelChar() != '4' || a.LastLen >= 2) return false;
    if (CountStoppedUnshownSuits() != 0 || !OppsOvercalled() || a.Agreed != 'b' || a.FirstLen >= 5 || a.Last.Strain >= 't') return false;
    if (!HasVoid()) return false;
    a.Strain = a.LongLetter;
    Force();
    return true;
}

bool WeakLongMajorOverMinorOpening(ReverseAnswer& a)
{
    if (a.First.Strain >= 'h' || a.LongLen > 6 || a.LongSuit >= 3 || HCP > 8) return false;
    a.Strain = a.LongLetter;
    Force();
    return true;
}

bool SlamInVeryLongSuit(ReverseAnswer& a)
{
    if (a.LongLen < 10 || !PartnerHoldsContract() || !TwoOrMoreVoids() || CountAces() != 2 || AdjPts < 21) return false;
    if (a.LongLen + LongSuitQuality() < 12) return false;
    Auction.NewLevel = '6';
    a.Strain = a.LongLetter;
    Force();
    return true;
}

bool JumpInLongSuit(ReverseAnswer& a)
{
    if (a.LongLen < 6 || !PartnerHoldsContract() || !(a.LongLen > 6 || LongSuitIsMajor(a))) return false;
    MakeNewSuitJump(a);
    Force();
    return true;
}

bool PassWishOverTheirBid(ReverseAnswer& a)
{
    if (a.Agreed != 'b' || a.LongLen < 6 || PartnerHoldsContract()) return false;
    // A pass is asked for and no call chosen: the caller's later rules see
    // the wish and the strain stays empty.
    PassChosenF = true;
    return true;
}

bool FourthSuitWithSixteen(ReverseAnswer& a)
{
    if (TotalPts != 16 || a.LastLen >= 4 || a.FirstLen >= 3) return false;
    FourthSuit(a);
    Force();
    return true;
}

bool AceAskWithStoppers(ReverseAnswer& a)
{
    if (!FirstUnshownSuitStopped() || TotalPts < 16 || AceAskUnsuitable()) return false;
    SetSideAgreedSuit(a.Last.Strain);
    bool asked = false;
    StartAceAsk(asked, a.Strain);
    Force();
    return true;
}

// Opener's suit agreed with a jump, forcing.
void JumpInOpenersSuit(ReverseAnswer& a)
{
    a.Strain = a.First.Strain;
    Agree(a);
    JumpLevel(a, true);
    MarkSideJumpBid();
    Force();
}

bool JumpPreferenceToFirstSuit(ReverseAnswer& a)
{
    if (a.FirstLen < 3 || TotalPts < 16) return false;
    JumpInOpenersSuit(a);
    return true;
}

bool JumpInOpenersMinorWithoutStopper(ReverseAnswer& a)
{
    if (StopsOppSuit(true) || a.LastLen >= 4 || AdjPts < 10 || a.First.Strain >= 'h' || a.FirstLen < 4) return false;
    if (!(TotalPts <= 12 || (TotalPts == 13 && Shape4333()))) return false;
    JumpInOpenersSuit(a);
    return true;
}

bool BalancedPreferenceWithOpeningValues(ReverseAnswer& a)
{
    if (!IsBalanced() || OppsHaveBid() || !FirstUnshownSuitStopped() || HCP < 13 || a.LastLen >= 4 || a.FirstLen < 3) return false;
    a.Strain = a.First.Strain;
    Agree(a);
    Force();
    return true;
}

bool ThreeNotrumpOverShortMinor(ReverseAnswer& a)
{
    if (HCP < 10 || HCP > 15 || !ReverseMade) return false;
    if (!((a.First.Strain == 'd' && DiamondLen < 5) || (a.First.Strain == 'c' && ClubLen < 6))) return false;
    if (!FirstUnshownSuitStopped() || !IsBalanced() || OppsHaveBid()) return false;
    Auction.NewLevel = '3';
    a.Strain = 't';
    MarkJumpShift('t');
    Force();
    return true;
}

bool MinorPreferenceWithValues(ReverseAnswer& a)
{
    if (TotalPts < 12 || !((a.First.Strain == 'd' && DiamondLen >= 4) || (a.First.Strain == 'c' && ClubLen >= 4))) return false;
    Cheapest(a, a.First.Strain);
    Agree(a);
    Force();
    if (a.FirstLen >= 4 && ContractLevelChar() < '3' && AdjPts >= 13) JumpLevel(a, true);
    return true;
}

bool PreferenceWithHonourInFirstSuit(ReverseAnswer& a)
{
    if (a.FirstLen < a.LastLen || a.FirstLen < 3 || AdjPts < 12 || RankAt(SideFirstBidSuit(), 2) < kJack) return false;
    Cheapest(a, a.First.Strain);
    Agree(a);
    Force();
    return true;
}

bool FourthSuitWithStoppers(ReverseAnswer& a)
{
    if (!FirstUnshownSuitStopped() || HCP < 13 || a.LastLen >= 4 || a.FirstLen >= 4) return false;
    FourthSuit(a);
    Force();
    return true;
}

bool PreferenceToMajorOpening(ReverseAnswer& a)
{
    if (a.First.Strain < 'h' || a.FirstLen < 3 || TotalPts < 9) return false;
    Cheapest(a, a.First.Strain);
    Agree(a);
    Force();
    return true;
}

bool PreferenceToLongerFirstSuit(ReverseAnswer& a)
{
    if (a.FirstLen < a.LastLen || a.FirstLen < 3 || TotalPts < 9) return false;
    Cheapest(a, a.First.Strain);
    Agree(a);
    Force();
    return true;
}

bool ModestValues(const ReverseAnswer&) { return TotalPts <= 12 || (TotalPts == 13 && Shape4333()); }

bool HigherOfEqualSuits(ReverseAnswer& a)
{
    if (!FirstUnshownSuitStopped() || !ModestValues(a)) return false;
    const WideChar top = TopOfEqualLongSuits();
    if (top <= a.Last.Strain || SecondFiveCardSuit() >= a.First.Strain) return false;
    a.Strain = top;
    Force();
    return true;
}

bool NotrumpWithStopperModestValues(ReverseAnswer& a)
{
    if (!FirstUnshownSuitStopped() || !ModestValues(a) || HasVoid()) return false;
    Cheapest(a, 't');
    if (TotalPts >= 9) {
        Auction.NewLevel = LevelUp(1);
        MarkJumpShift('t');
    }
    return true;
}

bool ThreeNotrumpOverTheirSuit(ReverseAnswer& a)
{
    if (ContractLevelChar() > '3' || PartnerHoldsContract() || !StopsOppSuit(true) || TotalPts < 9 || a.LongLen != 5) return false;
    if (a.LongSuit < 3 || HasVoid()) return false;
    if (ContractLevelChar() == '2') MarkJumpShift('t');
    Auction.NewLevel = '3';
    a.Strain = 't';
    return true;
}

bool NotrumpWithFiveCardSuit(ReverseAnswer& a)
{
    if (ContractLevelChar() > '3' || a.Second.Level != '1' || TotalPts < 13 || a.LongLen != 5 || HasVoid() || HasSingleton()) return false;
    if (!FirstUnshownSuitStopped()) return false;
    NotrumpJumpingFromTwo(a);
    Force();
    return true;
}

bool FourthSuitWithMinorsAndShortness(ReverseAnswer& a)
{
    if (IsPassedHand() || a.LongLen < 5 || HCP < 11 || a.First.Strain >= 'h' || a.Last.Strain >= 'h') return false;
    if (a.First.Strain == a.Last.Strain || a.LastLen >= 4 || a.FirstLen >= 3) return false;
    if (!AtMostInSuit(SideFirstBidSuit(), 1) && !AtMostInStrain(a.Second.Strain, 1)) return false;
    FourthSuit(a);
    Force();
    return true;
}

bool OwnSuitAgain(ReverseAnswer& a)
{
    if (a.LongLen < 5 || !(a.LongLen > 6 || a.LongSuit < 3 || HCP > 12)) return false;
    Cheapest(a, a.Second.Strain);
    if (HCP >= 9 && a.Second.Level == '1') {
        Auction.NewLevel = a.Second.Strain > a.Last.Strain ? '3' : '4';
        MarkSideJumpBid();
        Force();
    }
    return true;
}

bool JumpToGameInOpenersSuit(ReverseAnswer& a)
{
    if (a.FirstLen < 4 || !(a.Second.Strain == 't' || CallIs(a.Last, '2', 'd'))) return false;
    Cheapest(a, a.First.Strain);
    Agree(a);
    if (AdjPts >= 11) {
        Auction.NewLevel = LevelUp(2);
        MarkSideJumpBid();
        Force();
    }
    return true;
}

bool MajorPreferenceAfterNotrump(ReverseAnswer& a)
{
    if (AdjPts < 10 || a.Second.Strain != 't' || a.First.Strain < 'h' || a.LastLen >= 4 || a.FirstLen < 2) return false;
    a.Strain = a.First.Strain;
    Agree(a);
    Force();
    return true;
}

bool LongSuitRebid(ReverseAnswer& a)
{
    if (TotalPts < 9 || a.LongLen < 6 || a.LastLen >= 4 || a.FirstLen >= 3 || a.LongLetter == OppFirst().Strain) return false;
    a.Strain = a.LongLetter;
    Force();
    return true;
}

bool NotrumpWithAceSingletonInHearts(ReverseAnswer& a)
{
    if (a.LongLen >= 6 || HCP < 10 || HCP > 11 || ContractLevelChar() != '2' || a.First.Strain != 'h' || !PartnerHoldsContract()) return false;
    if (a.Second.Strain != 't' || a.LongSuit < 3 || CountStoppedUnshownSuits() < 1 || OppAgreedSuit() != 'b' || HasVoid()) return false;
    const i32 first = SideFirstBidSuit();
    if (!HasSingleton() || !AtMostInSuit(first, 1) || RankAt(first, 1) != kAce || a.LastLen != 3) return false;
    a.Strain = 't';
    return true;
}

bool UnbidSuitAfterNotrump(ReverseAnswer& a)
{
    if (a.Second.Strain != 't') return false;
    a.Strain = UnbidSuitOfFirstThree();
    Force();
    return true;
}

bool ThreeNotrumpWithTheirSuitStopped(ReverseAnswer& a)
{
    if (ContractLevelChar() > '3' || !IsBalanced() || !OppsHaveBid()) return false;
    if (!((StopsOppSuit(true) && OppAgreedSuit() == 'b') || HasFirmStopper(true))) return false;
    if (ContractLevelChar() == '2') MarkJumpShift('t');
    Auction.NewLevel = '3';
    a.Strain = 't';
    Force();
    return true;
}

bool NothingOverTheirBid(ReverseAnswer&) { return OppsHaveBid(); }

bool NewBiddableSuit(ReverseAnswer& a)
{
    const WideChar suit = UnbidBiddableSuit();
    if (a.Second.Level != '1' || HCP < 10 || suit == 'b' || suit == UnbidSuitOfFirstThree()) return false;
    a.Strain = suit;
    Force();
    return true;
}

bool BalancedNotrumpOverMinorOpening(ReverseAnswer& a)
{
    if (ContractLevelChar() > '2' || a.Second.Level != '1' || a.First.Strain >= 'h' || a.LastLen >= 4 || a.FirstLen >= 5) return false;
    if (HCP < 9 || !IsBalanced()) return false;
    NotrumpJumpingFromTwo(a);
    Force();
    return true;
}

bool FourthSuitByDefault(ReverseAnswer& a)
{
    FourthSuit(a);
    Force();
    return true;
}

constexpr Row kOtherRows[] = {
    WeakPreferenceWithoutStopper, AceAskWithMajorFit, JumpInLongMajor,
    RaiseOfReverseSuit, HeartsBesideFiveSpades, FourthSuitWithVoid,
    FourthSuitWithShortness, FourthSuitWithTwoSuits, FourthSuitOverMinorOpening,
    WeakNotrumpAfterOneLevelResponse, WeakRebidOfOwnSuit, TwoOverOneForcingRebid,
    NotrumpGameTryAfterNotrumpResponse, MajorRaiseWithLongMinor, VeryLongSuitOverTheirCompetition,
    WeakLongMajorOverMinorOpening, SlamInVeryLongSuit, JumpInLongSuit,
    PassWishOverTheirBid, FourthSuitWithSixteen, AceAskWithStoppers,
    JumpPreferenceToFirstSuit, JumpInOpenersMinorWithoutStopper, BalancedPreferenceWithOpeningValues,
    ThreeNotrumpOverShortMinor, MinorPreferenceWithValues, PreferenceWithHonourInFirstSuit,
    FourthSuitWithStoppers, PreferenceToMajorOpening, PreferenceToLongerFirstSuit,
    HigherOfEqualSuits, NotrumpWithStopperModestValues, ThreeNotrumpOverTheirSuit,
    NotrumpWithFiveCardSuit, FourthSuitWithMinorsAndShortness, OwnSuitAgain,
    JumpToGameInOpenersSuit, MajorPreferenceAfterNotrump, LongSuitRebid,
    NotrumpWithAceSingletonInHearts, UnbidSuitAfterNotrump, ThreeNotrumpWithTheirSuitStopped,
    NothingOverTheirBid, NewBiddableSuit, BalancedNotrumpOverMinorOpening,
    FourthSuitByDefault,
};
static_assert(std::size(kOtherRows) == 46);

template <std::size_t N>
void TryRows(const Row (&rows)[N], ReverseAnswer& a)
{
    for (const Row row : rows)
        if (row(a)) return;
}

} // namespace

} // namespace kestrix::late_rounds

namespace kestrix {

void NewSuitResponseSubDecider(WideChar& strain)
{
    using namespace late_rounds;
    ReverseAnswer a{strain};
    a.Strain = 'b';
    a.LongSuit = LongestSuit();
    LenInSideLastCallSuit(a.LastLen);  // leaves CurSuit at the suit of partner's reverse
    SideLastCall(a.Last);
    SideSecondBid(a.Second);
    a.FirstLen = LenInSideFirstBidSuit();
    a.Agreed = SideAgreedSuit();
    SideFirstBid(a.First);
    a.LongLen = LongestSuitLen();
    a.LongLetter = SuitToLetter(a.LongSuit);
    LevelFixedF = true;

    if (GameInOpenersSuit(a)) return;
    if (a.Second.Level == '1' && TotalPts >= 6 && TotalPts <= 8)
        TryRows(kMinimumRows, a);
    else
        TryRows(kOtherRows, a);
}

} // namespace kestrix
