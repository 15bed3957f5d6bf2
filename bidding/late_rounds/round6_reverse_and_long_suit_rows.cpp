// The round-six decider's rows for auctions without a strong two-club
// opening: the seat's own grand slam force, reverses, fourth suit forcing,
// two-over-one game forces, jump shifts, splinters, Drury, new minor
// forcing and long suits over partner's notrump; tried in order while
// nothing is decided, then a hand without cue bids goes to the late-auction
// call.
#include <iterator>

#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/suit_finders.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/round6_cue_steps.h"
#include "bidding/late_rounds/round6_long_suit.h"
#include "bidding/notrump/entries.h"
#include "bidding/slam/entries.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/first_bid_tests.h"
#include "core/cue_bids.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix::late_rounds {

namespace {

using Row = RuleOf<Round6Frame>;

bool FourthSuitBySelf() { return FourthSuitBidder == BidLetter; }
// Partner's suit of the side's second bid, in the hand.
i32 SecondLen(const Round6Frame& f) { return LengthOfStrain(f.Second.Strain); }

// The seat's own grand slam force: the continuation after the six level.
bool OwnGrandSlamForce(Round6Frame& f, bool advancedOnly)
{
    // Like the other rows that do not wait for an undecided turn, it makes
    // no call once the seat has called in this turn.
    if ((advancedOnly && !Prefs.Advanced) || CalledThisTurn()) return false;
    if (BlackwoodAsker != 'b' || GrandSlamForceBidder != BidLetter || TransferDoneF || BidderHoldsContract()) return false;
    if (f.Agreed == 'b') return false;
    ContinueAfterSixLevel();
    f.Decided = true;
    return true;
}

// ---- The grand slam force, and the second suit below the first.

bool GrandSlamForceContinues(Round6Frame& f) { return OwnGrandSlamForce(f, true); }

// The third bid names a suit below the first, and not the agreed one.
bool ThirdBelowFirst(const Round6Frame& f)
{
    return f.Third.Strain < f.First.Strain && f.Agreed != f.First.Strain && f.Third.Strain != f.Agreed && f.Third.Strain < f.Agreed;
}

bool AcolAceAskAfterLowerSecondSuit(Round6Frame& f)
{
    if (f.Decided || f.SideCue || ContractStrain() != f.Agreed || !CallIs(f.Fourth, '2', 't') || !IsGameReached()) return false;
    if (!ThirdBelowFirst(f) || AdjPts < 18 || !AcesForSlamWithTrumpKing() || !IsConvOn("ACOLF") || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

bool PassAfterLowerSecondSuit(Round6Frame& f)
{
    if (f.Decided || f.SideCue || !IsGameReached() || !ThirdBelowFirst(f)) return false;
    f.PassAndSetDecided();
    return true;
}

// ---- Reverses.

bool ReverseMinimumPassesThreeNotrump(Round6Frame& f)
{
    if (f.Decided || !ReverseMade || TotalPts >= 22 || HasVoid() || !CallIs(f.Last, '3', 't') || f.Fourth.Strain != 't') return false;
    f.PassAndSetDecided();
    return true;
}

bool ReverseSlamInFirstSuit(Round6Frame& f)
{
    if (f.Decided || !ReverseMade || TotalPts < 21) return false;
    if (!(f.Second.Level == '2' || (f.Second.Level == '1' && TotalPts >= 25))) return false;
    BidAt(f, '6', f.First.Strain);
    return true;
}

bool ReversePartnersRepeatedSuitWithHonours(Round6Frame& f)
{
    if (f.Decided || !ReverseMade || f.Last.Strain != f.Second.Strain || !IsSuitStrain(f.Last.Strain)) return false;
    if (CardOfStrain(f.Last.Strain, 2) < kJack) return false;
    SetSideAgreedSuit(f.Second.Strain);
    BidAt(f, '1', f.Second.Strain);
    return true;
}

bool ReversePassOfRepeatedSuit(Round6Frame& f)
{
    if (f.Decided || !ReverseMade || f.Last.Strain != f.Second.Strain || f.LastLen < 1 || f.LongLen >= 7) return false;
    if (f.Fourth.Strain == f.Last.Strain || f.Fourth.Strain == 't' || !(!f.SideCue || LastIsAgreed(f))) return false;
    f.PassAndSetDecided();
    return true;
}

bool ReverseBackToFirstSuit(Round6Frame& f)
{
    if (f.Decided || !ReverseMade || f.Last.Strain != f.Second.Strain) return false;
    if (!(f.LongLen >= 7 || (f.LongLen == 6 && f.Fourth.Strain == 't')) || f.Fourth.Strain == f.Last.Strain) return false;
    BidAt(f, '1', f.First.Strain);
    return true;
}

bool GerberAnswered(Round6Frame& f)
{
    if (!IsConvOn("GerberF") || f.Decided || f.Fifth.Strain != 't' || f.Fifth.Level > '3' || !CallIs(f.Last, '4', 'c')) return false;
    GerberReply(f.Strain);
    MakeChosen(f);
    return true;
}

bool ReverseNoFitPreference(Round6Frame& f)
{
    if (f.Decided || !f.SideFlag || !ReverseMade || f.Agreed != 'b' || IsGameReached() || !CallIs(f.Fifth, '3', 't')) return false;
    if (f.Second.Strain == f.Fourth.Strain || f.Fourth.Strain != f.Last.Strain) return false;
    const WideChar strain = LenInSideSecondBidSuit() >= f.LastLen ? f.Second.Strain : f.Last.Strain;
    SetSideAgreedSuit(strain);
    BidKept(f, strain);
    return true;
}

bool ReverseNoFitLongSuit(Round6Frame& f)
{
    if (f.Decided || !f.SideFlag || !ReverseMade || f.Agreed != 'b' || IsGameReached()) return false;
    BidAt(f, '1', f.LongLetter);
    return true;
}

bool ReverseCueBidderRaisesAgreed(Round6Frame& f)
{
    if (f.Decided || !f.SideCue || !LastIsAgreed(f) || !ReverseMade || f.Agreed == 'b' || IsGameReached()) return false;
    if (f.Second.Strain != 't' || AdjPts < 22) return false;
    BidAt(f, '1', f.Agreed);
    return true;
}

bool ReverseTwoOverOneMinorAfterFourthSuit(Round6Frame& f)
{
    if (f.Decided || !ReverseMade || !f.TwoOverOne || !IsMinorStrain(f.Agreed) || AdjPts < 17) return false;
    if (f.Second.Strain == f.Agreed || f.Fourth.Strain == f.Agreed || !PartnerBidFourthSuit()) return false;
    BidAt(f, '1', f.Agreed);
    return true;
}

bool ReverseSlamOverPartnersJumpShift(Round6Frame& f)
{
    if (f.Decided || ContractLevelChar() > '5' || !ReverseMade || !f.TwoOverOne || f.Agreed == 'b' || AdjPts < 20 || HCP < 15)
        return false;
    if (f.Second.Strain == f.Agreed || !CallIs(f.Fourth, '3', 't') || !HasShortSuit() || !AcesForSlamWithTrumpKing()) return false;
    if (!PartnerJumpShifted()) return false;
    BidAt(f, '6', f.Agreed);
    return true;
}

bool ReverseHeartGameAfterSpades(Round6Frame& f)
{
    if (f.Decided || !LastIsAgreed(f) || !IsGameReached() || !ReverseMade || f.Agreed != 'h' || HCP < 18 || HCP > 19) return false;
    if (f.Second.Strain != 's' || f.Fourth.Strain != 'h' || HasVoid()) return false;
    f.PassAndSetDecided();
    return true;
}

bool ReverseAceAskOrVoidCue(Round6Frame& f)
{
    if (f.Decided || !LastIsAgreed(f) || ContractLevelChar() > '4' || !ReverseMade || f.Agreed == 'b' || AdjPts < 22) return false;
    if (!(!AceAskUnsuitable() || HasVoid())) return false;
    if (f.Agreed == 'c' && CountAces() < 3 && !HasVoid() && CallIs(CurrentContract(), '4', f.Agreed)) {
        BidKept(f, f.Agreed);
    } else if (!AceAskUnsuitable()) {
        f.AskForAces();
    } else {
        MarkSideCueBid();
        BidKept(f, SuitOfLength(0));
    }
    return true;
}

bool ReverseMinorSlamTryWithVoid(Round6Frame& f)
{
    if (f.Decided || !ReverseMade || !IsMinorStrain(f.Agreed) || ContractLevelChar() != '5' || !LastIsAgreed(f)) return false;
    if (!f.SideFlag || !HasVoid() || CountAces() != 3 || f.LongLen < 7 || f.LongLetter != f.Agreed) return false;
    if (SuitOfLength(0) != f.Second.Strain || !SideJumpBid()) return false;
    BidKept(f, f.Agreed);
    return true;
}

// Every suit the side has not shown is the suit of its last call.
bool OnlyLastSuitUnshown(const Round6Frame& f)
{
    for (i32 suit = 1; suit <= 4; ++suit)
        if (!SideShownSuit(suit) && SuitToLetter(suit) != f.Last.Strain) return false;
    return true;
}

bool ReverseNotrumpWithLastSuitUnshown(Round6Frame& f)
{
    if (f.Decided || !ReverseMade || f.SideFlag || ContractLevelChar() >= '4' || f.Last.Strain == 't' || IsGameReached()) return false;
    if (f.SideCue || BlackwoodAsker != 'b' || f.Agreed != 'b' || HCP < 19 || HasVoid() || !OnlyLastSuitUnshown(f)) return false;
    BidKept(f, 't');
    return true;
}

bool ReverseMinorSlamTryWithShortness(Round6Frame& f)
{
    if (f.Decided || AdjPts < 19 || !ReverseMade || !CallIs(CurrentContract(), '5', f.Agreed) || !IsGameReached()) return false;
    if (!f.SideFlag || f.SideCue || !LastIsAgreed(f) || CountAces() < 2 || f.LongLen < 6) return false;
    if (CardOfStrain(f.LongLetter, 3) != kQueen || f.LongLetter != f.Agreed || !SideJumpBid()) return false;
    if (!((HasVoid() && HasSingleton()) || TwoOrMoreSingletons())) return false;
    if (SecondLen(f) > 1 || CardOfStrain(f.Second.Strain, 1) == kAce) return false;
    BidKept(f, f.Agreed);
    return true;
}

bool ReverseRaiseOfPartnersNewSuit(Round6Frame& f)
{
    if (f.Decided || !ReverseMade || f.SideFlag || IsGameReached() || f.Second.Strain != f.Fourth.Strain) return false;
    if (f.Agreed != 'b' || AdjPts < 22 || LenInSideSecondBidSuit() >= 2 || f.LastLen < 3) return false;
    SetSideAgreedSuit(f.Last.Strain);
    BidKept(f, f.Last.Strain);
    return true;
}

bool ReverseOverPassedPartnersGameTry(Round6Frame& f)
{
    if (f.Decided || !ReverseMade || IsGameReached() || AdjPts < 20 || f.Second.Strain != f.Fourth.Strain) return false;
    if (f.Agreed == 'b' || f.Last.Strain == f.Second.Strain || f.SideCue || !LastIsAgreed(f) || f.LongLen < 6) return false;
    if (!PartnerHoldsContract() || !PartnerIsPassedHand()) return false;
    if (AdjPts >= 23 && (CountAces() >= 3 || (CountAces() == 2 && f.Agreed > 'c')) && !AceAskUnsuitable()) {
        f.AskForAces();
    } else if (AdjPts >= 23 && CountAces() >= 2 && ChooseCueBid(false, false) != '0') {
        const WideChar cue = ChooseCueBid(false, true);
        MarkSideCueBid();
        BidKept(f, cue);
    } else {
        BidKept(f, f.Last.Strain);
    }
    return true;
}

bool ReversePass(Round6Frame& f)
{
    if (f.Decided || !ReverseMade || !(IsGameReached() || !f.SideFlag)) return false;
    if (!IsGameReached() && HCP >= 18 && f.Second.Strain == f.Fourth.Strain && f.Agreed == 'b' && !HasVoid() &&
        f.Last.Strain != f.Second.Strain && CountStoppedSuits(true) >= 3)
        return false;
    if (!(!f.SideCue || LastIsAgreed(f))) return false;
    if (!IsGameReached() && f.Agreed == 'b' && f.LongLen < 6 && !f.SideCue && PartnerHoldsContract() &&
        LenInSideSecondBidSuit() == f.LastLen)
        return false;
    f.PassAndSetDecided();
    return true;
}

// ---- Minor cue bids, fourth suit forcing, a strong two's long suit,
// partner's notrump.

bool MinorCueWithoutSingleton(Round6Frame& f)
{
    if (f.Decided || IsGameReached() || HasSingleton() || !IsMinorStrain(f.Agreed) || f.Second.Strain == f.Agreed) return false;
    if (f.SideCue || TotalPts < 19) return false;
    Auction.NewLevel = '1';
    const bool aceCue = f.Third.Strain != f.First.Strain && f.Third.Strain == f.Fifth.Strain && f.TwoOverOne;
    const WideChar cue = aceCue ? AceControlCueBid() : ChooseCueBid(false, true);
    if (cue == '0') {
        BidKept(f, f.Agreed);
        return true;
    }
    MarkSideCueBid();
    BidKept(f, cue);
    return true;
}

bool FourthSuitBidderPassesSlam(Round6Frame& f)
{
    if (f.Decided || f.SideCue || ContractLevelChar() < '6' || !FourthSuitBySelf()) return false;
    f.PassAndSetDecided();
    return true;
}

bool JumpShifterPassesNotrumpGame(Round6Frame& f)
{
    if (f.Decided || !PartnerBidFourthSuit() || f.Agreed != 'b' || !IsGameReached() || !f.JumpShifted) return false;
    if (f.Last.Strain != 't' || f.Fifth.Strain != 't') return false;
    f.PassAndSetDecided();
    return true;
}

bool StrongTwoLongSuitSlam(Round6Frame& f)
{
    if (CalledThisTurn()) return false;
    if (f.Agreed == 'b' || ContractLevelChar() >= '6' || !SideOpenedStrongTwo() || f.Second.Strain == 't' || f.LongLen < 6) return false;
    if (AdjPts < 24) return false;
    BidAt(f, '6', f.Agreed);
    return true;
}

// Partner's 3NT after our fourth suit, with the two suits the side bid
// apart and partner the declarer.
bool OverPartnersThreeNotrump(const Round6Frame& f)
{
    return f.Agreed == 'b' && CallIs(f.Last, '3', 't') && f.Last.Strain != f.Second.Strain && f.Second.Strain != 't' &&
           f.Fourth.Strain != f.Last.Strain && !f.SideCue && PartnerHoldsContract();
}

bool GerberWithShapeOverThreeNotrump(Round6Frame& f)
{
    if (f.Decided || !PartnerBidFourthSuit() || f.LongLen < 6 || !OverPartnersThreeNotrump(f) || ContractLevelChar() != '3') return false;
    if (AdjPts < 17 || !((HasVoid() && HasSingleton()) || TwoOrMoreVoids() || TwoOrMoreSingletons())) return false;
    if (!(CountAces() >= 2 || (CountAces() == 1 && KingFirstOrSecond(f.LongSuit)))) return false;
    SwitchSideToGerber();
    BidKept(f, 'c');
    return true;
}

bool LongMajorOverThreeNotrump(Round6Frame& f)
{
    if (f.Decided || !OverPartnersThreeNotrump(f) || ContractLevelChar() != '3' || HCP < 15 || HasVoid()) return false;
    if (f.LongLen < 6 || f.LongSuit >= 3 || f.LongSuit <= 0 || HandRank(f.LongSuit, 2) < kJack || !f.TwoOverOne) return false;
    BidKept(f, f.LongLetter);
    return true;
}

bool PassOfThreeNotrump(Round6Frame& f)
{
    if (f.Decided || !OverPartnersThreeNotrump(f) || HCP >= 16 || HasVoid()) return false;
    f.PassAndSetDecided();
    return true;
}

bool LongSuitAfterPartnersJumpShift(Round6Frame& f)
{
    if (f.Decided || f.Agreed != 'b' || f.Last.Strain == f.Second.Strain || f.Second.Strain == 't') return false;
    if (f.Fourth.Strain == f.Last.Strain || !PartnerJumpShifted() || f.SideCue || !PartnerHoldsContract()) return false;
    if (ContractLevelChar() >= '6') return false;
    Round6LongSuitBid(f.Decided);
    return f.Decided;
}

bool FirstSuitOverPartnersRepeatedMajor(Round6Frame& f)
{
    if (f.Decided || f.Agreed != 'b' || f.SideCue || TwoSuiterLongSuit() == '0' || f.Last.Strain != f.Second.Strain) return false;
    if (SecondLen(f) > 1 || f.LongSuit >= 3 || f.LongSuit <= 0 || f.LongLen < 6 || HandRank(f.LongSuit, 2) < kQueen) return false;
    if (f.Last.Strain < 'h' || f.Third.Strain > 'd' || TotalPts < 19 || ContractLevelChar() > '4') return false;
    BidAt(f, '1', f.First.Strain);
    return true;
}

bool TwoOverOneSlamInFirstSuit(Round6Frame& f)
{
    if (f.Decided || f.SideCue || !Prefs.Advanced || f.Second.Strain == f.Agreed) return false;
    if (f.Fourth.Strain == f.Second.Strain || f.Fourth.Strain == f.Agreed || ContractLevelChar() >= '6' || AdjPts < 19) return false;
    if (!f.TwoOverOne || !(AdjPts >= 22 || CountAces() == 4 || (CountAces() == 3 && CardOfStrain(f.Second.Strain, 1) != kAce))) return false;
    if (f.LongLen < 6 || f.Agreed == 'b' || !HasShortSuit()) return false;
    BidAt(f, '6', f.First.Strain);
    return true;
}

bool SlamInPartnersFourthSuit(Round6Frame& f)
{
    if (f.Decided || f.SideCue || f.Agreed != 'b' || f.Fourth.Strain == f.Second.Strain) return false;
    if (f.Fourth.Strain != f.Last.Strain || f.Last.Strain == 't' || f.PartnerSuit <= 0 || LengthOf(f.PartnerSuit) < 3) return false;
    if (!CallIs(f.Fifth, '3', 't') || ContractLevelChar() >= '6' || AdjPts < 19) return false;
    if (!(CountAces() == 4 || (CountAces() == 3 && CardOfStrain(f.Second.Strain, 1) != kAce)) || f.First.Strain > 'd') return false;
    const WideChar shortSuit = SuitOfLength(0) != 'b' ? SuitOfLength(0) : SuitOfLength(1);
    if (shortSuit != f.Second.Strain) return false;
    SetSideAgreedSuit(f.Last.Strain);
    BidAt(f, '6', f.Last.Strain);
    return true;
}

bool JumpShifterAceAskAfterFourthSuit(Round6Frame& f)
{
    if (f.Decided || !PartnerBidFourthSuit() || f.Agreed < 'h' || !LastIsAgreed(f) || f.Fifth.Strain != 't') return false;
    if (!IsGameReached() || AdjPts < 16 || !f.JumpShifted || f.Agreed != f.First.Strain) return false;
    if (AceAskUnsuitable()) f.PassAndSetDecided();
    else f.AskForAces();
    return true;
}

bool NotrumpAfterFourthSuit(Round6Frame& f)
{
    if (f.Decided || !PartnerBidFourthSuit() || f.Agreed != 'b' || f.Fifth.Strain != 't' || f.Last.Strain != 't') return false;
    if (HCP >= 14 && f.Fifth.Level == '2' && IsBalanced() && f.Last.Level == '4' && SideJumpBid()) {
        BidAt(f, '6', 't');
    } else if (!IsGameReached() && (f.LongLen > 6 || TotalPts >= 15) && !(TotalPts < 16 && Shape4333())) {
        BidAt(f, '1', 't');
    } else {
        f.PassAndSetDecided();
    }
    return true;
}

bool LongSuitAfterPartnersJumpShiftInFourthSuit(Round6Frame& f)
{
    if (f.Decided || f.Agreed != 'b' || f.Last.Strain == f.Second.Strain || f.Second.Strain == 't') return false;
    if (f.Fourth.Strain != f.Last.Strain || !PartnerJumpShifted() || f.SideCue || !PartnerHoldsContract() || IsGameReached())
        return false;
    Round6LongSuitBid(f.Decided);
    return f.Decided;
}

bool ForcingNotrumpSlamTry(Round6Frame& f)
{
    if (f.Decided || ContractLevelChar() > '4' || !CallIs(f.Second, '1', 't') || AdjPts < 19 || f.Agreed < 'h') return false;
    if (f.First.Strain != 's' || f.Third.Strain != 'h' || f.Fourth.Strain < 'h' || !IsConvOn("Forcing1NTF")) return false;
    if (!(HasVoid() || (HasSingleton() && (!HasSingletonKQJ() || AdjPts >= 22)))) return false;
    if (!AcesForSlamWithTrumpKing() || (HasVoid() && LastIsAgreed(f) && HCP < 17) || f.Losers >= 8) return false;
    if (!AceAskUnsuitable()) {
        f.AskForAces();
    } else if (HasVoid()) {
        MarkSideCueBid();
        BidKept(f, SuitOfLength(0));
    } else if (ByPartner(CurrentContract(), ContractLevelChar(), f.Agreed) && AdjPts < 22) {
        f.PassAndReturn();
    } else {
        BidKept(f, f.Agreed);
    }
    return true;
}

bool ForcingNotrumpMinorSlamTry(Round6Frame& f)
{
    if (f.Decided || f.SideCue || !OppsMadeNoFirstBid() || !CallIs(f.Second, '1', 't') || !IsMinorStrain(f.Agreed)) return false;
    if (AdjPts < 22 || !HasVoid() || !CallIs(CurrentContract(), '5', f.Agreed)) return false;
    BidKept(f, f.Agreed);
    return true;
}

bool ForcingNotrumpControlCue(Round6Frame& f)
{
    if (f.Decided || f.SideCue || !CallIs(f.Second, '1', 't') || f.Agreed == 'b' || AdjPts <= 22) return false;
    if (!CallIs(CurrentContract(), '4', f.Agreed)) return false;
    const WideChar cue = AceControlCueBid();
    if (cue == '0') {
        f.PassAndReturn();
        return true;
    }
    MarkSideCueBid();
    BidKept(f, cue);
    return true;
}

bool ForcingNotrumpPassAtGame(Round6Frame& f)
{
    if (f.Decided || f.SideCue || !CallIs(f.Second, '1', 't') || f.Agreed == 'b' || AdjPts >= 26 || !IsGameReached()) return false;
    f.PassAndSetDecided();
    return true;
}

bool FourthSuitPassOfRebidMajor(Round6Frame& f)
{
    if (CalledThisTurn()) return false;
    if (!PartnerBidFourthSuit() || f.SideCue || ContractLevelChar() != '4' || f.Second.Strain == f.Fourth.Strain) return false;
    if (f.Second.Strain == f.Agreed || f.Agreed == f.Fourth.Strain || f.Agreed != f.First.Strain || f.Third.Strain == f.Agreed) return false;
    if (f.Fifth.Strain != f.Agreed || !LastIsAgreed(f) || f.JumpShifted) return false;
    const WideChar second = SecondFiveCardSuit();
    if (second == '0' || second >= f.First.Strain || AdjPts >= 20) return false;
    f.PassAndSetDecided();
    return true;
}

bool FourthSuitPassOfAgreedMajorGame(Round6Frame& f)
{
    if (CalledThisTurn()) return false;
    if (!PartnerBidFourthSuit() || f.SideCue || !CallIs(CurrentContract(), '4', f.Agreed) || f.Second.Strain == f.Fourth.Strain) return false;
    if (f.Second.Strain == f.Agreed || f.Agreed == f.Fourth.Strain || f.Agreed == f.First.Strain) return false;
    if (f.Third.Strain != f.Agreed || f.Fifth.Strain != f.Agreed || !LastIsAgreed(f) || f.JumpShifted) return false;
    if (SecondFiveCardSuit() != f.Agreed || f.Agreed < 'h' || f.First.Strain >= 'h' || HCP >= 15 || AdjPts >= 20) return false;
    f.PassAndSetDecided();
    return true;
}

// ---- Two-over-one and fourth-suit slam tries, splinters, Drury, new
// minor forcing.

bool TwoOverOneKingDoubletonCue(Round6Frame& f)
{
    if (f.Decided || HCP < 15 || ContractLevelChar() >= '4' || f.Third.Strain == f.First.Strain || f.Third.Strain != f.Fifth.Strain)
        return false;
    if (f.SideCue || !f.TwoOverOne || !f.SideFlag || AdjPts < 20 || CallIs(f.Fourth, '2', 't')) return false;
    if (f.Fourth.Strain != f.Second.Strain || f.Agreed == 'b' || !HasShortSuit() || CountAces() < 2 || f.LastLen >= 6) return false;
    if (AdjPts < 23 && PartnerIsPassedHand() &&
        (BidderIsIntervener() || (ByPartner(f.Second, '3', 'c') && f.First.Strain >= 'h' && IsConvOn("DruryF"))))
        return false;
    const WideChar kx = KingDoubletonSuit();
    if (kx == '0') return false;
    MarkSideCueBid();
    MarkSuitCueBid(kx);
    if (CardOfStrain(f.Agreed, 1) == kAce) MarkSuitCueBid(f.Agreed);
    BidKept(f, kx);
    return true;
}

bool FourthSuitAceAskWithLongTrumps(Round6Frame& f)
{
    if (f.Decided || !PartnerBidFourthSuit() || f.Agreed == 'b' || !LastIsAgreed(f) || AdjPts < 17) return false;
    if (f.Agreed != f.First.Strain || f.LastLen < 5 || !HasShortSuit() || CountAces() < 3 || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

bool FourthSuitPassOfThreeInMajor(Round6Frame& f)
{
    if (f.Decided || !PartnerBidFourthSuit() || f.SideCue || ContractLevelChar() != '3' || f.Agreed < 'h' || AdjPts < 18) return false;
    if (f.Third.Strain != f.Fifth.Strain || f.Third.Strain == f.First.Strain || !LastIsAgreed(f) || f.First.Strain != f.Agreed)
        return false;
    if (LengthOfStrain(f.Last.Strain) >= 6 || HCP >= 14 || f.Second.Level != '1' || f.Second.Strain == f.Agreed) return false;
    f.PassAndSetDecided();
    return true;
}

// The control cue bid, or the agreed strain (at five in a minor) when
// there is none.
void ControlCueOrAgreed(Round6Frame& f)
{
    const WideChar cue = AceControlCueBid();
    if (cue != '0') {
        MarkSideCueBid();
        BidKept(f, cue);
        return;
    }
    if (f.Agreed < 'h') {
        Auction.NewLevel = '5';
        if (CallIs(f.Fifth, '3', f.Agreed) && ContractStrain() < f.Agreed) MarkSideJumpBid();
    }
    BidKept(f, f.Agreed);
}

bool FourthSuitControlCueWithShape(Round6Frame& f)
{
    if (f.Decided || !PartnerBidFourthSuit() || f.SideCue || ContractLevelChar() > '4' || f.Agreed == 'b' || AdjPts < 18) return false;
    if (f.Third.Strain != f.Fifth.Strain || f.Third.Strain == f.First.Strain || !LastIsAgreed(f) || CountAces() < 1) return false;
    if (!((HasVoid() && HasSingleton()) || HasTwoSingletons() || HasTwoVoids())) return false;
    ControlCueOrAgreed(f);
    return true;
}

bool FourthSuitVoidInFourthSuit(Round6Frame& f)
{
    if (f.Decided || IsGameReached() || f.SideCue || f.Agreed == 'b' || !LastIsAgreed(f) || !PartnerBidFourthSuit()) return false;
    if (SuitOfLength(0) != f.Fourth.Strain) return false;
    BidKept(f, f.Agreed);
    return true;
}

bool FourthSuitSlamTryWithShortness(Round6Frame& f)
{
    if (f.Decided || ContractLevelChar() > '4' || f.SideCue || f.Agreed == 'b' || !LastIsAgreed(f) || !PartnerBidFourthSuit()) return false;
    if (AdjPts < 17 || !AcesForSlamWithTrumpKing() || !VoidOrSmallSingleton()) return false;
    if (ContractLevelChar() == '3' && AdjPts < 18 && f.LastLen < 7 && HCP < 12 && f.Last.Strain == f.First.Strain &&
        f.First.Strain == f.Fifth.Strain) {
        f.PassAndReturn();
        return true;
    }
    if (ContractLevelChar() == '3' && AdjPts < 20 && f.LastLen < 6 && HCP < 16 && f.Last.Strain == f.First.Strain &&
        f.First.Strain != f.Fifth.Strain && f.Agreed < 'h') {
        f.PassAndReturn();
        return true;
    }
    if (ContractLevelChar() == '3' && f.Agreed < 'h' && f.LastLen >= 5 && f.First.Strain == 'd' && GerberAsker == 'b' &&
        AdjPts >= 18 && CallIs(f.Fifth, '2', 't') && !HasVoid() && SuitOfLength(1) == f.Second.Strain && CountAces() >= 2) {
        BidKept(f, f.Last.Strain);
        return true;
    }
    if (!AceAskUnsuitable() && !f.TwoOverOne && (f.SideFlag || AdjPts >= 18)) {
        f.AskForAces();
        return true;
    }
    ControlCueOrAgreed(f);
    return true;
}

bool JumpRaiseOfResponseAceAsk(Round6Frame& f)
{
    if (f.Decided || f.SideCue || f.Agreed == 'b' || f.Second.Strain != f.Agreed || f.Third.Strain != f.First.Strain) return false;
    if (f.Second.Strain == f.Fourth.Strain || f.Second.Level != '1' || f.First.Strain >= f.Agreed) return false;
    if (f.Last.Strain != f.Fourth.Strain || !SideJumpBid()) return false;
    if (!(AdjPts >= 19 || (AdjPts >= 16 && VoidOrSmallSingleton())) || !AcesForSlamWithTrumpKing()) return false;
    if (!AceAskUnsuitable()) {
        f.AskForAces();
        return true;
    }
    const WideChar cue = ChooseCueBid(false, true);
    BidKept(f, cue == '0' ? f.Agreed : cue);
    return true;
}

bool LongMajorGameWithVoid(Round6Frame& f)
{
    if (f.Decided || f.SideCue || f.Agreed != 'b' || f.Last.Strain != 't' || f.Last.Level >= '4') return false;
    if (f.Third.Strain == f.First.Strain || !f.TwoOverOne || f.First.Strain < 'h' || f.LongSuit <= 0) return false;
    const i32 top = HandRank(f.LongSuit, 1), second = HandRank(f.LongSuit, 2);
    if (!((f.LongLen >= 7 && second >= kTen && top >= kQueen) || (f.LongLen >= 8 && second >= kJack))) return false;
    if (!HasVoid() || SuitOfLength(0) != f.Second.Strain) return false;
    BidAt(f, '4', f.First.Strain);
    return true;
}

bool MajorFitInPartnersFourthSuit(Round6Frame& f)
{
    if (f.Decided || !f.SideFlag || f.SideCue || !LastIsAgreed(f) || f.Agreed != f.First.Strain || f.Agreed != f.Third.Strain) return false;
    if (f.Last.Level >= '4' || !f.TwoOverOne || f.First.Strain >= 'h' || f.Fifth.Strain == f.Agreed) return false;
    if (!IsMajorStrain(f.Fourth.Strain) || f.Fourth.Strain == f.Agreed || LengthOfStrain(f.Fourth.Strain) < 3) return false;
    SetSideAgreedSuit(f.Fourth.Strain);
    BidKept(f, f.Fourth.Strain);
    return true;
}

bool LongSuitAtFiveOverForcingNotrump(Round6Frame& f)
{
    if (f.Decided || !CallIs(f.Second, '1', 't') || f.Last.Strain == f.Second.Strain || f.Agreed != 'b' || !NoAceAskUnderWay()) return false;
    if (ContractLevelChar() != '5' || f.LongLen < 6 || CardOfStrain(f.LongLetter, 4) != kJack || f.Last.Strain >= f.LongLetter) return false;
    if (f.SideCue) return false;
    BidKept(f, f.LongLetter);
    return true;
}

bool NotrumpWithThreeStoppers(Round6Frame& f)
{
    if (f.Decided || HCP < 15 || f.LastLen >= 2 || f.SideCue || !PartnerBidFourthSuit() || ContractLevelChar() > '3') return false;
    if (f.Agreed != 'b' || f.Second.Strain != f.Last.Strain || f.LongLen >= 7 || CountStoppedSuits(true) != 3) return false;
    BidKept(f, 't');
    return true;
}

bool PartnersRepeatedMinorAtFour(Round6Frame& f)
{
    if (f.Decided || !PartnerHoldsContract() || f.SideCue || !f.TwoOverOne || f.Agreed != 'b' || !NoAceAskUnderWay()) return false;
    if (f.Second.Strain != f.Last.Strain || !IsMinorStrain(f.Last.Strain) || CardOfStrain(f.Last.Strain, 1) < kTen) return false;
    if (f.Last.Level != '4' || f.LastLen >= 2) return false;
    SetSideAgreedSuit(f.Last.Strain);
    BidKept(f, f.Last.Strain);
    return true;
}

bool NotrumpWithDoubletonInPartnersSuit(Round6Frame& f)
{
    if (f.Decided || !PartnerBidFourthSuit() || f.SideCue || ContractLevelChar() >= '4' || f.Agreed != 'b') return false;
    if (f.Third.Strain != f.Fifth.Strain || f.Fifth.Strain == f.First.Strain || f.Second.Strain == f.Fourth.Strain) return false;
    if (f.Fourth.Strain == 't' || f.Fifth.Strain == 't' || !IsSuitStrain(f.Last.Strain) || f.LastLen >= 3) return false;
    if (CardOfStrain(f.Last.Strain, 2) == 0 || HasVoid()) return false;
    BidKept(f, 't');
    return true;
}

bool LongSuitAfterOvercallOverNotrump(Round6Frame& f)
{
    if (f.Decided || !NoAceAskUnderWay() || f.SideCue || f.Third.Strain != 't' || f.First.Level != '1') return false;
    if (ContractLevelChar() != '4' || ContractDoubledOrRedoubled() || BidderHoldsContract() || f.Last.Strain != 'b') return false;
    if (f.LongLen < 7 || LongSuitScore(f.LongLen) < 10 || FirstBySelf(f) || !OppsOvercalled()) return false;
    TCallRec opp;
    OppFirstBid(opp);
    if (SuitOfLength(0) != opp.Strain || IsConvOn("SupportDbF")) return false;
    BidKept(f, f.LongLetter);
    return true;
}

bool TwoOverOneLongSuitSlam(Round6Frame& f)
{
    if (f.Decided || !f.TwoOverOne || ContractLevelChar() != '5' || f.SideCue || f.Agreed != 'b' || !NoAceAskUnderWay()) return false;
    if (f.Second.Strain == f.Fourth.Strain || f.Second.Strain == 't' || f.LongLetter <= f.Last.Strain || f.LongLen < 7) return false;
    if (LongSuitScore(f.LongLen) < 11 || BidderHoldsContract() || AdjPts < 19 || !SideJumpBid()) return false;
    const WideChar voidSuit = SuitOfLength(0), single = SuitOfLength(1);
    const bool voidElsewhere = voidSuit != 'b' && voidSuit != f.Second.Strain && voidSuit != f.Fourth.Strain;
    const bool singleElsewhere = single != 'b' && single != f.Second.Strain && single != f.Fourth.Strain && !HasSingletonKQJ();
    const bool queenSingleton = single != 'b' && CardOfStrain(single, 1) == kQueen;
    if (CountAces() >= 2 && (voidElsewhere || singleElsewhere || AdjPts >= 21 || (AdjPts == 20 && queenSingleton)))
        Auction.NewLevel = '6';
    BidKept(f, f.LongLetter);
    return true;
}

bool PreferenceForPartnersFirstSuit(Round6Frame& f)
{
    if (f.Decided || !f.SideFlag || f.SideCue || OppLastSuit() != ' ' || f.Agreed != 'b' || !NoAceAskUnderWay()) return false;
    if (f.LastLen >= 3 || !(ContractLevelChar() <= '3' || (ContractLevelChar() == '4' && f.Second.Strain < 'h'))) return false;
    if (f.Third.Strain == f.First.Strain || f.LongLen > 7 || f.Second.Strain == f.Last.Strain) return false;
    if (f.Last.Strain != f.Fourth.Strain || f.Last.Strain == 't' || f.Second.Strain >= f.Last.Strain) return false;
    const i32 len = LenInSideSecondBidSuit();
    if (len < 2 || len <= f.LastLen) return false;
    SetSideAgreedSuit(f.Second.Strain);
    if (AdjPts >= 22 && CountAces() >= 3 && HasTrumpKing() && VoidOrSmallSingleton()) Auction.NewLevel = '6';
    BidKept(f, f.Second.Strain);
    return true;
}

bool MinorRaiseAceAsk(Round6Frame& f)
{
    if (f.Decided || f.SideCue || f.First.Strain != 'c' || !CallIs(f.Second, '1', 'd') || !CallIs(f.Last, '4', 'd')) return false;
    if (f.Agreed != 'd' || CountAces() < 3 || HCP < 18 || CardOfStrain(f.Last.Strain, 2) < kJack || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

bool QuantitativeOverOneNotrumpRebid(Round6Frame& f)
{
    if (f.Decided || f.SideCue || !CallIs(f.Fifth, '1', 't') || !CallIs(f.Last, '4', 't')) return false;
    if (HCP >= 13 && IsBalanced()) BidAt(f, '6', 't');
    else f.PassAndSetDecided();
    return true;
}

bool TwoOverOneWeakLongSuitPasses(Round6Frame& f)
{
    if (f.Decided || f.SideCue || !f.TwoOverOne || HCP >= 11 || f.LongLen != 6 || f.LongLetter != f.Last.Strain) return false;
    if (f.Last.Level != '3' || f.Second.Strain == f.Fourth.Strain || f.Second.Strain == f.Agreed || f.Fourth.Strain == f.Agreed) return false;
    if (f.Fourth.Strain == 't' || !(f.Fifth.Strain == f.Second.Strain || f.Fifth.Strain == f.Fourth.Strain)) return false;
    f.PassAndSetDecided();
    return true;
}

bool TwoOverOneMajorSlam(Round6Frame& f)
{
    if (f.Decided || f.SideCue || !f.TwoOverOne || !CallIs(f.Last, '5', f.Agreed) || f.Agreed < 'h') return false;
    if (!(AdjPts >= 19 || (AdjPts >= 16 && HasShortSuit()))) return false;
    if (f.Second.Strain == f.Fourth.Strain || f.Second.Strain == f.Agreed || f.Fourth.Strain != f.Agreed || f.Fifth.Strain != f.Agreed)
        return false;
    if (CardOfStrain(f.Last.Strain, 1) != kAce || CardOfStrain(f.Last.Strain, 2) < kQueen || !OppsMadeNoFirstBid()) return false;
    BidAt(f, '6', f.Agreed);
    return true;
}

bool NewMinorPassOfTwoNotrump(Round6Frame& f)
{
    if (f.Decided || !CallIs(f.Last, '2', 't') || !IsMajorStrain(f.Second.Strain) || f.First.Strain > 'd') return false;
    if (f.Third.Strain != 't' || f.Second.Level != '1' || TotalPts > 13 || f.Fifth.Strain < 'h') return false;
    if (f.Fifth.Strain == f.Second.Strain || !IsConvOn("NwMinorF")) return false;
    f.PassAndSetDecided();
    return true;
}

bool InvertedMinorPassWithoutStopper(Round6Frame& f)
{
    if (f.Decided || f.SideCue || f.First.Strain >= 'h' || !CallIs(f.Second, '2', f.First.Strain)) return false;
    if (!CallIs(f.Last, '4', f.Agreed) || AdjPts >= 18 || FirstUnshownSuitStopped() || !IsConvOn("VelInvMinorR")) return false;
    f.PassAndSetDecided();
    return true;
}

bool LongSuitOverFiveNotrump(Round6Frame& f)
{
    if (CalledThisTurn()) return false;
    if (f.Agreed != 'b' || f.SideCue || BlackwoodAsker != 'b' || !CallIs(f.Last, '5', 't') || !f.TwoOverOne) return false;
    if (!f.SideFlag || !SideJumpBid() || !CallIs(f.Third, '2', 't') || HCP < 18 || HCP > 19) return false;
    WideChar strain = 't';
    if (f.LongLen >= 6 && LongSuitScore(f.LongLen) >= 10) strain = f.LongLetter;
    else if (LenInSideSecondBidSuit() >= 3) strain = f.Second.Strain;
    else if (LengthOfStrain(f.Fourth.Strain) >= 3) strain = f.Fourth.Strain;
    BidKept(f, strain);
    return true;
}

bool WeakTwoKingDoubletonCue(Round6Frame& f)
{
    if (f.Decided || f.Agreed != 'd' || IsGameReached() || f.SideCue || !SideOpenedWeakTwo() || SideFirstBidStrongTwo()) return false;
    if (f.First.Strain != f.Agreed || AdjPts < 10 || !CallIs(f.Fifth, '3', 't') || f.Second.Strain == f.Fourth.Strain) return false;
    const WideChar kx = KingDoubletonSuit();
    if (!OppsMadeNoFirstBid() || kx == '0') return false;
    BidKept(f, kx);
    return true;
}

bool TwoOverOneNotrumpSlamTry(Round6Frame& f)
{
    if (f.Decided || f.SideCue || !Prefs.Advanced || !f.TwoOverOne || !f.SideFlag) return false;
    if (!ByPartner(CurrentContract(), '3', 't') || f.LongLen < 6 || f.LongSuit >= 3 || f.Second.Level != '2' || f.Second.Strain == 't')
        return false;
    if (f.Third.Strain == f.First.Strain || ReverseMade || f.JumpShifted || HCP < 18 || CountAces() < 3 || HasVoid()) return false;
    if (!IsConvOn("Forcing1NTF") || !OppsMadeNoFirstBid()) return false;
    MarkSideJumpBid();
    SetSideCallFlag();
    BidAt(f, '5', 't');
    return true;
}

bool SlamOverPartnersSplinter(Round6Frame& f)
{
    if (f.Decided || f.SideCue || f.Agreed < 'h' || !SplinterByPartner() || f.Last.Level != '4') return false;
    if (f.Last.Strain == f.Agreed || f.Last.Strain == 't' || !IsMajorStrain(f.Second.Strain) || f.Second.Level != '1') return false;
    if (f.First.Strain >= 'h' || !CallIs(f.Third, '1', 't') || !IsConvOn("NwMinorF")) return false;
    if (CountAces() >= 1 && AdjPts >= 14 && LengthOfStrain(f.Agreed) >= 3 && CardOfStrain(f.Agreed, 1) < kJack &&
        (CardOfStrain(f.Last.Strain, 1) < kJack || CardOfStrain(f.Last.Strain, 1) == kAce) && CardOfStrain(f.Last.Strain, 2) < kJack)
        Auction.NewLevel = '6';
    BidKept(f, f.Agreed);
    return true;
}

bool NewMinorPassOfPartnersTwoLevelRebid(Round6Frame& f)
{
    if (f.Decided || f.SideCue || CurrentContract().Level != '2' || !PartnerHoldsContract() || f.Agreed != 'b') return false;
    if (f.Second.Strain < 'h' || f.Second.Level != '1' || f.First.Strain >= 'h' || !CallIs(f.Third, '1', 't')) return false;
    if (f.Last.Strain != f.Second.Strain || f.LastLen < 2 || AdjPts >= 17 || !IsConvOn("NwMinorF")) return false;
    f.PassAndSetDecided();
    return true;
}

bool JumpShifterSecondSuitOverFiveNotrump(Round6Frame& f)
{
    if (f.Decided || !Prefs.Advanced || f.LongLen < 5 || f.SideCue || !f.SideFlag || !CallIs(f.Fifth, '3', 't')) return false;
    if (!ByPartner(CurrentContract(), '5', 't') || f.Agreed != 'b' || f.Second.Strain != f.Fourth.Strain || !f.JumpShifted) return false;
    if (f.Second.Level != '1' || AdjPts < 22 || f.Third.Strain == f.First.Strain || SecondLen(f) > 1) return false;
    const WideChar second = SecondSuitChar();
    if (second == 'b') return false;
    BidKept(f, CardOfStrain(second, 4) >= kTen && CardOfStrain(f.LongLetter, 3) < kQueen ? second : f.LongLetter);
    return true;
}

bool NewMinorMajorFitBalanced(Round6Frame& f)
{
    if (f.Decided || f.SideCue || f.Agreed < 'h' || !PartnerHoldsContract() || !CallIs(f.Last, '2', 't')) return false;
    if (!IsMajorStrain(f.Second.Strain) || f.Second.Level != '1' || !CallIs(f.Third, '1', 't') || AdjPts < 14 || AdjPts > 16) return false;
    if (f.Fifth.Strain != f.Agreed || f.Agreed != f.Second.Strain || !IsBalanced() || !IsConvOn("NwMinorF")) return false;
    BidKept(f, f.Agreed);
    return true;
}

bool NewMinorBackToPartnersMajor(Round6Frame& f)
{
    if (f.Decided || !Prefs.Advanced || f.LongLen != 0 || f.SideCue || !CallIs(f.Fifth, '2', 't')) return false;
    if (!IsMinorStrain(f.Agreed) || !ByPartner(CurrentContract(), '3', f.Agreed)) return false;
    if (!IsMajorStrain(f.Second.Strain) || f.Second.Level != '1' || HCP < 10 || !PartnerBidFourthSuit()) return false;
    if (f.Third.Strain == f.First.Strain || SecondLen(f) < 2 || SecondSuitChar() == 'b') return false;
    if ((IsSuitStrain(f.Fourth.Strain) && HasStopper(LetterToSuit(f.Fourth.Strain))) || !IsBalanced()) return false;
    SetSideAgreedSuit(f.Second.Strain);
    BidKept(f, f.Second.Strain);
    return true;
}

bool FourthSuitAceAskInOwnSuit(Round6Frame& f)
{
    if (f.Decided || !PartnerBidFourthSuit() || f.Agreed == 'b' || !LastIsAgreed(f) || AdjPts < 22) return false;
    if (f.Agreed != f.First.Strain || f.LastLen < 5 || CountAces() < 2 || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

bool FourthSuitAceAskWithSingleton(Round6Frame& f)
{
    if (f.Decided || !PartnerBidFourthSuit() || f.Agreed == 'b' || !LastIsAgreed(f) || AdjPts < 20) return false;
    if (f.Agreed == f.First.Strain || f.LastLen < 4 || CountAces() < 2 || !HasSingleton()) return false;
    const WideChar single = SuitOfLength(1);
    if ((single != f.Fourth.Strain && single != f.Second.Strain) || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

bool LateCallWithoutCueBids(Round6Frame& f)
{
    if (f.Decided || f.SideCue) return false;
    const i32 callsBefore = RecordedCallCount();
    LateAuctionCall(f.Decided);
    // The late-auction decider ends the turn with a call of its own (a pass
    // when none of its rules fired): no later rule adds a second call.
    if (RecordedCallCount() > callsBefore) f.ReturnNow = true;
    return f.Decided || f.ReturnNow;
}

constexpr Row kRows[] = {
    GrandSlamForceContinues, AcolAceAskAfterLowerSecondSuit, PassAfterLowerSecondSuit,
    ReverseMinimumPassesThreeNotrump, ReverseSlamInFirstSuit, ReversePartnersRepeatedSuitWithHonours,
    ReversePassOfRepeatedSuit, ReverseBackToFirstSuit, GerberAnswered,
    ReverseNoFitPreference, ReverseNoFitLongSuit, ReverseCueBidderRaisesAgreed,
    ReverseTwoOverOneMinorAfterFourthSuit, ReverseSlamOverPartnersJumpShift, ReverseHeartGameAfterSpades,
    ReverseAceAskOrVoidCue, ReverseMinorSlamTryWithVoid, ReverseNotrumpWithLastSuitUnshown,
    ReverseMinorSlamTryWithShortness, ReverseRaiseOfPartnersNewSuit, ReverseOverPassedPartnersGameTry,
    ReversePass,
    MinorCueWithoutSingleton, FourthSuitBidderPassesSlam, JumpShifterPassesNotrumpGame,
    StrongTwoLongSuitSlam, GerberWithShapeOverThreeNotrump, LongMajorOverThreeNotrump,
    PassOfThreeNotrump, LongSuitAfterPartnersJumpShift, FirstSuitOverPartnersRepeatedMajor,
    TwoOverOneSlamInFirstSuit, SlamInPartnersFourthSuit, JumpShifterAceAskAfterFourthSuit,
    NotrumpAfterFourthSuit, LongSuitAfterPartnersJumpShiftInFourthSuit, ForcingNotrumpSlamTry,
    ForcingNotrumpMinorSlamTry, ForcingNotrumpControlCue, ForcingNotrumpPassAtGame,
    FourthSuitPassOfRebidMajor, FourthSuitPassOfAgreedMajorGame,
    TwoOverOneKingDoubletonCue, FourthSuitAceAskWithLongTrumps, FourthSuitPassOfThreeInMajor,
    FourthSuitControlCueWithShape, FourthSuitVoidInFourthSuit, FourthSuitSlamTryWithShortness,
    JumpRaiseOfResponseAceAsk, LongMajorGameWithVoid, MajorFitInPartnersFourthSuit,
    LongSuitAtFiveOverForcingNotrump, NotrumpWithThreeStoppers, PartnersRepeatedMinorAtFour,
    NotrumpWithDoubletonInPartnersSuit, LongSuitAfterOvercallOverNotrump, TwoOverOneLongSuitSlam,
    PreferenceForPartnersFirstSuit, MinorRaiseAceAsk, QuantitativeOverOneNotrumpRebid,
    TwoOverOneWeakLongSuitPasses, TwoOverOneMajorSlam, NewMinorPassOfTwoNotrump,
    InvertedMinorPassWithoutStopper, LongSuitOverFiveNotrump, WeakTwoKingDoubletonCue,
    TwoOverOneNotrumpSlamTry, SlamOverPartnersSplinter, NewMinorPassOfPartnersTwoLevelRebid,
    JumpShifterSecondSuitOverFiveNotrump, NewMinorMajorFitBalanced, NewMinorBackToPartnersMajor,
    FourthSuitAceAskInOwnSuit, FourthSuitAceAskWithSingleton, LateCallWithoutCueBids,
};
static_assert(std::size(kRows) == 75);

} // namespace

bool Round6ReverseAndLongSuitRows(Round6Frame& f)
{
    for (const Row row : kRows)
        if (row(f)) return true;
    return false;
}

} // namespace kestrix::late_rounds
