// The cascade's rules after its stopper rules: the agreed minor raised or
// slam tried at four, notrump by the first unbid stopper, the preference
// group after three suits of partner's and ours, long suits shown, notrump
// games and slams, the seventh and eighth calls' rules, the grand slam
// force answered, and the preferences back to partner's first suit.
#include "bidding/common/doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/late_round_picks.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/competitive/entries.h"
#include "bidding/late_rounds/late_response_cascade_frame.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/double_predicates.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"

namespace kestrix::late_rounds {

namespace {

bool EighthCall(const LateResponseCascadeFrame& f) { return f.Round == 7; }
bool OpponentsHaveBid(const LateResponseCascadeFrame& f) { return !OpponentsSilent(f); }
bool AgreedMinorIsLast(const LateResponseCascadeFrame& f) { return IsMinorStrain(f.AgreedSuit) && f.AgreedSuit == f.OwnLastCall.Strain; }
void AgreeAndBid(LateResponseCascadeFrame& f, WideChar strain)
{
    SetSideAgreedSuit(strain);
    f.Bid(strain);
}
// Bid first, then agreed: the order the preference group keeps.
void BidThenAgree(LateResponseCascadeFrame& f, WideChar strain)
{
    f.Bid(strain);
    SetSideAgreedSuit(strain);
}

// After a reverse, our minor agreed at four below game: raise it.
bool RaiseMinorAfterReverse(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !ReverseMade || !IsMinorStrain(f.AgreedSuit) || !f.SideFlag || IsGameReached()) return false;
    if (f.AgreedSuit != f.OwnLastCall.Strain || f.OwnLastCall.Level != '4') return false;
    f.Bid(f.AgreedSuit);
    return true;
}

// Partner's first suit agreed at four after our jump to three, a small
// singleton and the aces: ace ask.
bool AceAskInPartnersSuitAtFour(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || NoAgreedSuit(f) || !OpponentsSilent(f) || f.OwnThirdBid.Level != '1' || f.OwnFourthBid.Level != '3') return false;
    const WideChar agreed = f.AgreedSuit;
    if (agreed == f.OwnSecondBid.Strain || agreed != f.OwnLastCall.Strain || agreed != f.OwnFirstBid.Strain) return false;
    if (f.OwnLastCall.Level != '4' || AdjPts < 17 || !HasSingletonNotHonour()) return false;
    const i32 aces = CountAces();
    if (!(aces >= 3 || (aces == 2 && agreed != 'c')) || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

// Two over one, our suit agreed after partner's first suit repeated, a
// weak two-suiter: pass.
bool PassWeakTwoSuiterAfterTwoOverOne(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !f.TwoOverOneF || NoAgreedSuit(f)) return false;
    if (f.OwnThirdBid.Strain != f.OwnFirstBid.Strain || f.OwnThirdBid.Strain == f.AgreedSuit || f.AgreedSuit != f.OwnLastCall.Strain)
        return false;
    if (HCP >= 10 || TopOfEqualLongSuits() == '0') return false;
    f.WantPass();
    return true;
}

// Two over one, partner's notrump three times, fifteen points: notrump by
// the first unbid suit stopped. The search leaves the suit cursor on the
// last suit it looked at.
bool StopperBidAfterNotrumpThrice(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || HCP < 15 || !f.TwoOverOneF || !NoAgreedSuit(f) || !FirstThirdLastAlike(f) || f.LastCallSuitLen != 0) return false;
    if (f.OwnSecondBid.Strain == f.OwnFourthBid.Strain || f.OwnSecondBid.Strain == 't' || f.OwnFourthBid.Strain == 't') return false;
    const WideChar stopped = FirstUnbidStoppedSuit();
    if (stopped == '0') return false;
    f.Bid(stopped);
    return true;
}

// Our take-out double and two cue bids of their three-level minor, a
// balanced hand with their suit held: six notrump.
bool SixNotrumpAfterCueBids(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !f.SideFlag || !NoAgreedSuit(f) || !SideMadeTakeoutDbl() || f.LastCallSuitLen >= 4) return false;
    const WideChar theirs = f.EnemyFirstBid.Strain;
    if (!OppsFirstBidThreePlus() || f.EnemyFirstBid.Level != '3' || theirs > 'd') return false;
    if (f.OwnFourthBid.Strain != theirs || f.OwnSecondBid.Strain != theirs) return false;
    if (CompetitivePoints() < 17 || f.OwnLastCall.Strain == 't' || !IsBalanced() || !HasFirmStopper(true)) return false;
    f.BidAt('6', 't');
    return true;
}

// Partner's three suits, ours repeated between: once this holds the seat
// always ends its turn, with the best fit of partner's suits, the long
// suit, a cue bid or a pass at game.
bool PartnersThreeSuitsGroup(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !f.SideFlag || !NoAgreedSuit(f)) return false;
    const WideChar first = f.OwnFirstBid.Strain, third = f.OwnThirdBid.Strain, last = f.OwnLastCall.Strain;
    if (third == first || third == 't' || third == last || last == first || last == 't') return false;
    if (f.OwnSecondBid.Strain != f.OwnFourthBid.Strain || f.OwnSecondBid.Strain == 't' || f.LongSuitLen >= 8) return false;

    const i32 firstLen = LenInSideFirstBidSuit();
    const i32 thirdLen = LenInSideThirdBidSuit();
    if (firstLen >= thirdLen && firstLen >= f.LastCallSuitLen) {
        BidThenAgree(f, first);
    } else if (first >= 'h' && firstLen + 1 >= thirdLen && firstLen >= f.LastCallSuitLen) {
        BidThenAgree(f, first);
    } else if (firstLen + 1 < thirdLen && thirdLen >= f.LastCallSuitLen) {
        BidThenAgree(f, third);
    } else if (!IsGameReached()) {
        BidThenAgree(f, last);
    } else if (last == f.EnemyFirstBid.Strain) {
        if (f.LongSuitLen >= 7 && LongSuitQualityScore(f) >= 10) {
            BidThenAgree(f, f.LongSuitLetter);
            return true;
        }
        // The cue-bid choice marks the suits it cues, so it is asked only
        // here, with an ace in the hand.
        const WideChar cue = CountAces() >= 1 ? AceControlCueBid() : '0';
        if (cue != '0' && cue != f.LongSuitLetter) {
            f.Bid(cue);
        } else {
            WideChar strain = 'b';
            ThirdOrLastCallStrain(strain);
            BidThenAgree(f, strain);
        }
    } else {
        f.WantPass();
    }
    return true;
}

// Seventh call, our major raised to five after our jump, a good long suit
// and two aces: six of it.
bool SixOfOurMajorAtSeventh(LateResponseCascadeFrame& f)
{
    if (!SeventhCall(f) || f.AgreedSuit < 'h' || !f.JumpBidF || f.OwnLastCall.Level != '5') return false;
    const WideChar agreed = f.AgreedSuit;
    if (agreed != f.OwnLastCall.Strain || agreed != f.OwnSecondBid.Strain || agreed == f.OwnFirstBid.Strain || agreed == f.OwnThirdBid.Strain)
        return false;
    if (HCP < 13 || f.OwnThirdBid.Level != '3' || f.LongSuitLen < 6) return false;
    if (LongSuitCard(f, 1) < kQueen || LongSuitCard(f, 2) < kTen || CountAces() < 2 || SideCueBid()) return false;
    f.Bid(f.OwnLastCall.Strain);
    return true;
}

// Partner's suit repeated at four, little of it and a good seven-card
// suit ranking above it: show it.
bool LongSuitOverPartnersFourLevel(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || ContractLevelChar() < '4' || !NoAgreedSuit(f) || f.LastCallSuitLen >= 2) return false;
    if (f.OwnFirstBid.Strain != f.OwnLastCall.Strain || f.OwnLastCall.Strain == f.OwnThirdBid.Strain || !NoAceAskUnderWay()) return false;
    if (f.LongSuitLen < 7 || f.LongSuitLetter <= f.OwnLastCall.Strain || LongSuitQualityScore(f) < 10 || IsGameReached()) return false;
    f.Bid(f.LongSuitLetter);
    return true;
}

// Partner's second minor repeated at four with support: agree it and
// raise, or ask for aces with a slam hand after our jump shift.
bool RaisePartnersSecondMinorAtFour(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !NoAgreedSuit(f)) return false;
    const WideChar last = f.OwnLastCall.Strain;
    if (last >= 'h' || f.OwnLastCall.Level != '4' || last != f.OwnThirdBid.Strain || last == f.OwnFirstBid.Strain) return false;
    if (AdjPts < 16 || f.LongSuitLen > 6) return false;
    if (!(f.LastCallSuitLen >= 4 || (f.LastCallSuitLen == 3 && LastSuitCard(2) >= kQueen))) return false;
    f.BidStrain = last;
    SetSideAgreedSuit(last);
    if (AdjPts >= 19 && AcesForSlamWithTrumpKing() && HasJumpShifted() && !AceAskUnsuitable()) StartAceAsk(f.Decided, f.BidStrain);
    MakeBid(f.BidStrain);
    f.Decided = true;
    return true;
}

// Partner's 3NT after our clubs, twenty points and a good five-card suit:
// Gerber.
bool GerberWithTwentyOverThreeNotrump(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !PartnerMadeFirstBid(f) || !NoAgreedSuit(f) || !OpponentsSilent(f)) return false;
    if (f.OwnSecondBid.Strain == f.OwnFourthBid.Strain || f.OwnSecondBid.Strain == 't' || f.OwnFourthBid.Strain != 'c') return false;
    if (!CallIs(f.OwnLastCall, '3', 't') || HCP < 20 || f.LongSuitLen != 5 || LongSuitCard(f, 5) < kNine) return false;
    SwitchSideToGerber();
    f.AskForAces();
    return true;
}

// Their overcall cue-bid by partner, our notrump, partner's minor agreed
// at four with its ace and queen: ace ask.
bool AceAskInMinorAfterTheirOvercall(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !PartnerMadeFirstBid(f) || !OppsOvercalled() || f.OwnThirdBid.Strain != f.EnemyFirstBid.Strain) return false;
    if (f.OwnLastCall.Level != '4' || !f.SideFlag || f.OwnSecondBid.Strain != 't' || AdjPts < 10 || f.PartnerJumpShiftF) return false;
    if (!AgreedMinorIsLast(f) || f.LongSuitLen < 5 || LastSuitCard(1) != kAce || LastSuitCard(2) < kQueen) return false;
    if (!HasSingletonNotHonour() || HasVoidInUnbidSuit() || HasWeakDoubletonInUnbidSuit()) return false;
    f.AskForAces();
    return true;
}

// Our notrump, partner's minor agreed at four with a moderate hand and no
// forcing notrump: raise it.
bool RaiseMinorAfterOurNotrump(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || f.OwnLastCall.Level != '4' || f.OwnSecondBid.Strain != 't' || !IsBetween(AdjPts, 12, 15)) return false;
    if (f.PartnerJumpShiftF || !AgreedMinorIsLast(f) || ForcingNotrumpOn()) return false;
    f.Bid(f.AgreedSuit);
    return true;
}

// Partner's minor three times, agreed at four with a moderate hand: raise.
bool RaisePartnersMinorThrice(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || f.OwnLastCall.Level != '4' || ContractLevelChar() != '4') return false;
    if (!IsMinorStrain(f.AgreedSuit) || f.AgreedSuit == f.OwnSecondBid.Strain || !IsBetween(AdjPts, 12, 15)) return false;
    if (f.AgreedSuit != f.OwnLastCall.Strain || !FirstThirdLastAlike(f)) return false;
    f.Bid(f.AgreedSuit);
    return true;
}

// Partner's second suit repeated at four, at least as many of the first
// minor: back to it, at six after both jump shifts, at five in a two-over-
// one minor auction, else at the cheapest level.
bool BackToFirstMinorAtFour(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f)) return false;
    const WideChar first = f.OwnFirstBid.Strain;
    if (f.SideFlag && NoAgreedSuit(f) && !IsGameReached() && BidLetter == f.OwnFirstBid.By && f.OwnSecondBid.Strain == f.EnemyFirstBid.Strain)
        return false;
    if (f.AgreedSuit >= 'h' && f.AgreedSuit == ContractStrain() && PartnerHoldsContract()) return false;
    if (f.OwnLastCall.Level != '4' || first >= 'h' || first == f.OwnLastCall.Strain || f.OwnThirdBid.Strain != f.OwnLastCall.Strain) return false;
    if (f.FirstSuitLen < f.LastCallSuitLen) return false;
    if (first == 'c' && f.OwnThirdBid.Strain == 's' && f.OwnSecondBid.Strain == f.EnemyFirstBid.Strain &&
        f.OwnSecondBid.Level > f.EnemyFirstBid.Level && IsConvOn("ACOLF"))
        return false;
    const WideChar agreedAtEntry = f.AgreedSuit;
    f.BidStrain = first;
    SetSideAgreedSuit(first);
    if (PartnerJumpShifted() && HasJumpShifted() && AdjPts >= 19) Auction.NewLevel = '6';
    else if (!IsGameReached() && IsMinorStrain(agreedAtEntry) && f.TwoOverOneF && AdjPts >= 16) Auction.NewLevel = '5';
    MakeBid(f.BidStrain);
    f.Decided = true;
    return true;
}

// Partner's 2NT after our minors, a void (in their suit if they bid):
// our fourth-bid suit again.
bool SecondMinorWithVoid(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !IsTwoNotrump(f.OwnLastCall) || ContractLevelChar() > '3') return false;
    if (f.OwnThirdBid.Strain != f.OwnFirstBid.Strain || f.OwnThirdBid.Strain >= 'h' || HCP < 10 || !NoAgreedSuit(f)) return false;
    if (f.OwnSecondBid.Strain == f.OwnFourthBid.Strain || TwoSuiterLongSuit() == '0' || !HasVoid()) return false;
    if (!(OpponentsSilent(f) || SuitOfLength(0) == f.EnemyFirstBid.Strain)) return false;
    f.Bid(f.OwnFourthBid.Strain);
    return true;
}

// The opponents in and unstopped, our suit bid twice and long: repeat it,
// at four with thirteen (a jump shift from the three level above
// partner's suit).
bool OwnLongSuitTheirSuitUnstopped(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || ContractLevelChar() > '3' || f.OwnThirdBid.Strain == f.OwnFirstBid.Strain || f.OwnThirdBid.Strain == 't') return false;
    if (HCP < 10 || !NoAgreedSuit(f) || f.OwnSecondBid.Strain != f.OwnFourthBid.Strain || !OpponentsHaveBid(f)) return false;
    if (f.LongSuitLen < 6 || LongSuitQualityScore(f) < 10 || StopsOppSuit(true)) return false;
    f.BidStrain = f.OwnFourthBid.Strain;
    if (AdjPts >= 13) {
        const bool fromThree = ContractLevelChar() == '3';
        Auction.NewLevel = '4';
        if (fromThree && f.BidStrain > f.OwnLastCall.Strain) MarkJumpShift(f.BidStrain);
    }
    MakeBid(f.BidStrain);
    f.Decided = true;
    return true;
}

// Partner's suit repeated at three after our jump, the opponents in, two
// of it: agree and raise.
bool RaiseRepeatedSuitAfterJumpContested(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || ContractLevelChar() > '4' || f.OwnThirdBid.Strain != f.OwnFirstBid.Strain || f.OwnThirdBid.Strain == 't') return false;
    if (f.OwnThirdBid.Level != '3' || !NoAgreedSuit(f) || AdjPts < 9) return false;
    if (f.OwnSecondBid.Strain != f.OwnFourthBid.Strain || f.OwnSecondBid.Strain == f.OwnLastCall.Strain || !OpponentsHaveBid(f)) return false;
    if (f.LongSuitLen > 6 || f.LastCallSuitLen >= 4 || f.FirstSuitLen < 2 || !f.JumpBidF) return false;
    AgreeAndBid(f, f.OwnFirstBid.Strain);
    return true;
}

// Partner's 1NT then three of our suit, no shortness: game in the major
// with five, else notrump.
bool GameAfterPartnersOneNotrump(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || ContractLevelChar() != '3' || !PartnerHoldsContract()) return false;
    if (f.AgreedSuit != ContractStrain() || f.AgreedSuit != f.OwnSecondBid.Strain || !IsOneNotrump(f.OwnThirdBid)) return false;
    if (f.OwnFourthBid.Strain != 't' || !OpponentsSilent(f) || HCP < 10 || !NoShortSuit()) return false;
    if (f.LastCallSuitLen >= 5 && IsMajorStrain(f.AgreedSuit)) f.Bid(f.AgreedSuit);
    else f.Bid('t');
    return true;
}

// The same auction with four of our major and thirteen: game in it.
bool MajorGameAfterPartnersOneNotrump(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || f.LastCallSuitLen < 4 || f.AgreedSuit == f.OwnFirstBid.Strain || f.AgreedSuit < 'h') return false;
    if (ContractLevelChar() != '3' || !PartnerHoldsContract() || f.AgreedSuit != ContractStrain() || !IsOneNotrump(f.OwnThirdBid)) return false;
    if (f.AgreedSuit != f.OwnSecondBid.Strain || f.OwnFourthBid.Strain != 't' || !OpponentsSilent(f) || AdjPts < 13) return false;
    f.Bid(f.AgreedSuit);
    return true;
}

// Our take-out double, partner's major then 3NT against their take-out
// double: back to partner's major with three of it.
bool MajorAfterOurTakeoutDouble(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || f.OwnFirstBid.Strain < 'h' || !PartnerMadeFirstBid(f) || !TkOutDblMade || Doubler != BidLetter) return false;
    if (!OppMadeTakeoutDbl() || !CallIs(CurrentContract(), '3', 't') || !PartnerHoldsContract()) return false;
    if (f.FirstSuitLen < 3 || !NoAgreedSuit(f) || IsConvOn("ACOLF")) return false;
    AgreeAndBid(f, f.OwnFirstBid.Strain);
    return true;
}

// Seventh call, partner's minor agreed below game after our notrump, less
// than fifteen: pass.
bool PassMinorAtSeventh(LateResponseCascadeFrame& f)
{
    if (!SeventhCall(f) || HCP >= 15 || !PartnerHoldsContract() || f.OwnFourthBid.Strain != 't') return false;
    if (!IsMinorStrain(f.AgreedSuit) || f.AgreedSuit != f.OwnFirstBid.Strain || f.AgreedSuit != f.OwnLastCall.Strain || IsGameReached())
        return false;
    f.WantPass();
    return true;
}

// After partner's reverse, our major raised at three with five of it:
// game.
bool MajorGameAfterReverse(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !ReverseMade || AdjPts < 8 || f.AgreedSuit < 'h' || ContractLevelChar() != '3') return false;
    if (f.AgreedSuit != f.OwnLastCall.Strain || f.LastCallSuitLen < 5) return false;
    if (f.AgreedSuit == f.OwnFirstBid.Strain || f.AgreedSuit != f.OwnSecondBid.Strain) return false;
    if (f.AgreedSuit == f.OwnFourthBid.Strain || f.OwnFourthBid.Strain == 't') return false;
    f.Bid(f.AgreedSuit);
    return true;
}

// After partner's reverse, our major raised at three with fewer than five:
// pass with four, else back to partner's first suit (our fourth bid).
bool PreferenceAfterReverseRaise(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !ReverseMade || f.AgreedSuit < 'h' || ContractLevelChar() != '3') return false;
    if (f.AgreedSuit != f.OwnLastCall.Strain || f.LastCallSuitLen >= 5) return false;
    if (f.AgreedSuit == f.OwnFirstBid.Strain || f.AgreedSuit != f.OwnSecondBid.Strain) return false;
    const WideChar fourth = f.OwnFourthBid.Strain;
    if (fourth == f.AgreedSuit || fourth != f.OwnFirstBid.Strain || fourth == 't') return false;
    if (f.LastCallSuitLen == 4) {
        f.WantPass();
        return true;
    }
    SetSideAgreedSuit('b');
    AgreeAndBid(f, fourth);
    return true;
}

// Eighth call after our 1NT, a good seven-card major and little of
// partner's suits: show it.
bool LongMajorAtEighth(LateResponseCascadeFrame& f)
{
    if (!EighthCall(f) || f.OwnSecondBid.Level != '1' || f.OwnSecondBid.Strain != 't') return false;
    const WideChar level = ContractLevelChar();
    if (!(level < '4' || (level == '4' && ContractStrain() < f.LongSuitLetter)) || !NoAgreedSuit(f)) return false;
    if (f.FirstSuitLen >= 2 || f.LastCallSuitLen >= 3 || AdjPts < 10 || f.JumpBidF || f.PartnerJumpShiftF) return false;
    if (f.OwnLastCall.Strain != f.OwnThirdBid.Strain || f.OwnLastCall.Strain == f.OwnFirstBid.Strain) return false;
    if (f.LongSuitLen < 7 || !LongSuitIsMajor(f) || !NoAceAskUnderWay() || LongSuitQualityScore(f) < 10) return false;
    if (SideCueBid() || ForcingNotrumpOn()) return false;
    f.Bid(f.LongSuitLetter);
    return true;
}

// Partner's 1NT, nineteen and no shortness: four notrump.
bool FourNotrumpOverOneNotrump(LateResponseCascadeFrame& f)
{
    if (!CallIs(CurrentContract(), '1', 't') || !SixthCall(f) || !NoAgreedSuit(f) || HCP < 19 || !NoShortSuit()) return false;
    f.BidAt('4', 't');
    return true;
}

// Partner's 2NT after the first suit repeated, none of it and a long suit
// of our own: a jump in it (clubs at the cheapest level).
bool LongSuitOverPartnersTwoNotrump(LateResponseCascadeFrame& f)
{
    if (!CallIs(CurrentContract(), '2', 't') || !SixthCall(f) || f.OwnThirdBid.Strain != f.OwnFirstBid.Strain) return false;
    if (!NoAgreedSuit(f) || HCP < 16 || f.FirstSuitLen != 0 || f.LongSuitLen < 6) return false;
    f.BidStrain = f.LongSuitLetter;
    if (f.BidStrain > 'c') {
        Auction.NewLevel = '4';
        MarkJumpShift(f.BidStrain);
    } else {
        Auction.NewLevel = '1';
    }
    MakeBid(f.BidStrain);
    f.Decided = true;
    return true;
}

// Four suits of our side without notrump, balanced with the unshown suit
// stopped: 3NT.
bool ThreeNotrumpWithUnshownStopped(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || ContractLevelChar() > '3' || CallIs(CurrentContract(), '3', 't') || HCP < 10) return false;
    const WideChar first = f.OwnFirstBid.Strain, third = f.OwnThirdBid.Strain, last = f.OwnLastCall.Strain;
    if (third == first || third == last || third == 't' || f.OwnSecondBid.Strain == 't') return false;
    if (last == first || last == 't' || f.OwnFourthBid.Strain == 't' || !IsBalanced() || !FirstUnshownSuitStopped()) return false;
    f.BidAt('3', 't');
    return true;
}

// Two over one, partner's 3NT after three suits, a strong long suit and
// the aces: Gerber.
bool GerberWithStrongLongSuit(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || ContractLevelChar() > '3' || HCP < 17) return false;
    const WideChar first = f.OwnFirstBid.Strain, third = f.OwnThirdBid.Strain;
    if (third == first || third == f.OwnLastCall.Strain || third == 't' || !CallIs(f.OwnLastCall, '3', 't')) return false;
    if (f.OwnSecondBid.Strain == 't' || first == 't' || f.OwnFourthBid.Strain == 't' || !f.TwoOverOneF) return false;
    if (f.LongSuitLen < 6 || LongSuitQualityScore(f) < 11) return false;
    const i32 aces = CountAces();
    const bool kingInTopTwo = LongSuitCard(f, 1) == kKing || LongSuitCard(f, 2) == kKing;
    if (!(aces >= 2 || (aces == 1 && f.LongSuit != kClubs && kingInTopTwo))) return false;
    SwitchSideToGerber();
    f.AskForAces();
    return true;
}

// Seventh call, two over one, our minor agreed at four over our notrump:
// five of it.
bool FiveOfMinorAtSeventh(LateResponseCascadeFrame& f)
{
    if (!SeventhCall(f) || f.OwnFourthBid.Strain != 't' || BlackwoodAsker != 'b' || ContractLevelChar() != '4') return false;
    if (f.OwnLastCall.Level != '4' || !AgreedMinorIsLast(f) || AdjPts < 16 || !f.TwoOverOneF) return false;
    f.BidAt('5', f.AgreedSuit);
    return true;
}

// Partner's suit three times to four after our jump, the aces: six with a
// void, else ace ask.
bool SlamInPartnersSuitAfterJump(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !OpponentsSilent(f) || !FirstThirdLastAlike(f) || f.OwnThirdBid.Level != '3' || f.OwnSecondBid.Level != '1') return false;
    if (!SideJumpBid() || f.LastCallSuitLen < 1 || !NoAceAskUnderWay() || ContractLevelChar() != '4' || f.OwnLastCall.Level != '4') return false;
    if (!NoAgreedSuit(f) || AdjPts < 16 || CountAces() < 2) return false;
    if (AdjPts <= 18 && f.LastCallSuitLen == 1 && f.LongSuitLen < 9 && IsMajorSuit(CurSuit)) return false;
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    if (HasVoid()) f.BidAt('6', f.OwnLastCall.Strain);
    else f.AskForAces();
    return true;
}

// Seventh call, two over one, partner's suit agreed low with the unshown
// suit stopped: notrump.
bool NotrumpAtSeventhWithStopper(LateResponseCascadeFrame& f)
{
    if (!SeventhCall(f) || !f.TwoOverOneF || NoAgreedSuit(f) || ContractLevelChar() > '3') return false;
    const WideChar agreed = f.AgreedSuit;
    if (agreed != f.OwnLastCall.Strain || agreed != f.OwnFirstBid.Strain || agreed == f.OwnSecondBid.Strain || agreed == f.OwnFourthBid.Strain)
        return false;
    if (LastSuitCard(6) != 0 || !FirstUnshownSuitStopped() || HasVoid() || !ForcingNotrumpOn()) return false;
    f.Bid('t');
    return true;
}

// Partner in their suit after repeating the first one: back to it.
bool BackToFirstSuitOverTheirSuit(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || ContractLevelChar() >= '6' || !NoAgreedSuit(f) || !NoAceAskUnderWay()) return false;
    if (f.OwnLastCall.Strain != f.EnemyFirstBid.Strain || !PartnerHoldsContract() || f.OwnFirstBid.Strain != f.OwnThirdBid.Strain) return false;
    if (f.FirstSuitLen < 2) return false;
    AgreeAndBid(f, f.OwnFirstBid.Strain);
    return true;
}

// Our 1NT, partner's second suit repeated, a weak hand with a void: pass.
bool PassWeakWithVoid(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !NoAgreedSuit(f) || !OpponentsSilent(f)) return false;
    if (f.OwnFirstBid.Strain == f.OwnThirdBid.Strain || f.OwnThirdBid.Strain != f.OwnLastCall.Strain || !IsOneNotrump(f.OwnSecondBid)) return false;
    if (f.FirstSuitLen >= 2 || HCP >= 9 || f.LastCallSuitLen >= 3 || ContractLevelChar() >= '4' || !HasVoid()) return false;
    f.WantPass();
    return true;
}

// Seventh call, our suit agreed by partner, a small singleton and the
// aces: ace ask.
bool AceAskAtSeventh(LateResponseCascadeFrame& f)
{
    if (!SeventhCall(f) || NoAgreedSuit(f) || !NoAceAskUnderWay() || !OpponentsSilent(f)) return false;
    const WideChar agreed = f.AgreedSuit;
    if (f.OwnSecondBid.Strain == f.OwnLastCall.Strain || f.OwnLastCall.Strain != f.OwnFourthBid.Strain || f.OwnLastCall.Strain != agreed)
        return false;
    if (!HasSingletonNotHonour() || AdjPts < 19) return false;
    const i32 aces = CountAces();
    if (!(aces >= 2 || (aces == 1 && agreed > 'c' && HasTrumpKing())) || SideCueBid()) return false;
    SideFifthBid(f.OwnFifthBid);
    if (CallIs(f.OwnFifthBid, '3', 't') || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

// Partner's 2NT over our notrump, four of partner's first suit and
// shortness: back to it.
bool FirstSuitOverPartnersTwoNotrump(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || f.OwnFourthBid.Strain != 't' || AdjPts < 10 || !NoAgreedSuit(f) || !OpponentsSilent(f)) return false;
    if (f.OwnThirdBid.Level != '1' || f.OwnThirdBid.Strain == 't' || f.OwnThirdBid.Strain == f.OwnLastCall.Strain) return false;
    if (f.OwnSecondBid.Level != '1' || f.OwnSecondBid.Strain == 't' || f.OwnFirstBid.Strain <= 'c' || f.FirstSuitLen < 4) return false;
    if (HCP >= 9 || !IsTwoNotrump(f.OwnLastCall) || !HasShortSuit()) return false;
    AgreeAndBid(f, f.OwnFirstBid.Strain);
    return true;
}

// Partner's minor three times to four with four of it: raise, or ask for
// aces with a slam hand.
bool MinorThriceAtFourSlamTry(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || AdjPts < 13 || !IsMinorStrain(f.AgreedSuit)) return false;
    const WideChar agreed = f.AgreedSuit;
    if (agreed == f.OwnThirdBid.Strain || f.OwnThirdBid.Strain == 't' || agreed != f.OwnFirstBid.Strain || agreed != f.OwnLastCall.Strain)
        return false;
    if (f.FirstSuitLen < 4 || f.OwnLastCall.Level != '4') return false;
    if (f.OwnSecondBid.Level != '1' || f.OwnSecondBid.Strain == 't' || f.OwnSecondBid.Strain == agreed) return false;
    const i32 aces = CountAces();
    const WideChar doubleton = FirstDoubletonSuit();
    const bool kingDoubleton = doubleton != '0' && StrainCard(doubleton, 1) >= kKing;
    const bool slam = f.FirstSuitLen >= 5 && AdjPts >= 20 && (aces >= 3 || (aces == 2 && kingDoubleton)) && HasSingleton() &&
                      (AdjPts >= 23 || !HasSingletonKQJ()) && (agreed == 'd' || !IsConvOn("GerberF")) && !AceAskUnsuitable();
    if (slam) f.AskForAces();
    else f.Bid(agreed);
    f.Decided = true;
    return true;
}

// Partner's 3NT after our jump rebid of our major, a good long suit:
// show it.
bool LongSuitOverThreeNotrumpAfterOurJump(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !OpponentsSilent(f) || AdjPts < 13 || !NoAgreedSuit(f) || !IsOneNotrump(f.OwnThirdBid)) return false;
    if (f.OwnFirstBid.Strain >= 'h' || f.FirstSuitLen >= 2 || !CallIs(f.OwnLastCall, '3', 't')) return false;
    if (f.OwnSecondBid.Strain < 'h' || f.OwnSecondBid.Strain != f.OwnFourthBid.Strain || f.OwnFourthBid.Level != '3') return false;
    if (f.OwnSecondBid.Level != '1' || !f.JumpBidF) return false;
    if (!((f.LongSuitLen >= 6 && LongSuitCard(f, 2) >= kJack) || (f.LongSuitLen >= 7 && LongSuitCard(f, 2) >= kTen))) return false;
    f.Bid(f.LongSuitLetter);
    return true;
}

// Partner's major opening, partner's 3NT, four of the major and thirteen:
// back to it.
bool MajorOverPartnersThreeNotrump(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !OpponentsSilent(f) || f.FirstSuitLen < 4 || AdjPts < 13 || !NoAgreedSuit(f)) return false;
    if (!IsMajorStrain(f.OwnFirstBid.Strain) || f.OwnFirstBid.Level != '1' || f.OwnThirdBid.Strain == f.OwnFirstBid.Strain) return false;
    if (f.OwnSecondBid.Strain == 't' || f.OwnSecondBid.Strain == f.OwnFourthBid.Strain || f.OwnFourthBid.Strain == 't') return false;
    if (!CallIs(f.OwnLastCall, '3', 't')) return false;
    AgreeAndBid(f, f.OwnFirstBid.Strain);
    return true;
}

// Seventh call, partner's grand slam force: answer it. The cascade ends
// here whatever the answer did.
bool AnswerGrandSlamForce(LateResponseCascadeFrame& f)
{
    if (!SeventhCall(f) || GrandSlamForceBidder != PartnerLetter() || !CallIs(f.OwnLastCall, '5', 't')) return false;
    GrandSlamForceReply(f.BidStrain, f.Decided);
    f.Ended = true;
    return true;
}

// Two over one, partner's 3NT, three of partner's major and thirteen: back
// to it.
bool MajorOverThreeNotrumpAfterTwoOverOne(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !f.TwoOverOneF || !CallIs(f.OwnLastCall, '3', 't') || !NoAgreedSuit(f) || AdjPts < 13) return false;
    if (f.FirstSuitLen < 3 || f.OwnFirstBid.Strain < 'h' || IsConvOn("ACOLF")) return false;
    AgreeAndBid(f, f.OwnFirstBid.Strain);
    return true;
}

// Partner's first minor again below game, two of it and thirteen: agree it
// and raise.
bool RaisePartnersFirstMinor(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !OpponentsSilent(f) || f.OwnThirdBid.Strain == 't' || f.OwnThirdBid.Strain == f.OwnLastCall.Strain) return false;
    if (f.OwnLastCall.Strain != f.OwnFirstBid.Strain || IsGameReached() || !NoAgreedSuit(f) || AdjPts < 13) return false;
    if (f.FirstSuitLen < 2 || f.OwnFirstBid.Strain >= 'h' || f.OwnSecondBid.Strain != f.OwnFourthBid.Strain) return false;
    AgreeAndBid(f, f.OwnFirstBid.Strain);
    return true;
}

const CascadeRule kPreferenceRules[] = {
    RaiseMinorAfterReverse,
    AceAskInPartnersSuitAtFour,
    PassWeakTwoSuiterAfterTwoOverOne,
    StopperBidAfterNotrumpThrice,
    SixNotrumpAfterCueBids,
    PartnersThreeSuitsGroup,
    SixOfOurMajorAtSeventh,
    LongSuitOverPartnersFourLevel,
    RaisePartnersSecondMinorAtFour,
    GerberWithTwentyOverThreeNotrump,
    AceAskInMinorAfterTheirOvercall,
    RaiseMinorAfterOurNotrump,
    RaisePartnersMinorThrice,
    BackToFirstMinorAtFour,
    SecondMinorWithVoid,
    OwnLongSuitTheirSuitUnstopped,
    RaiseRepeatedSuitAfterJumpContested,
    GameAfterPartnersOneNotrump,
    MajorGameAfterPartnersOneNotrump,
    MajorAfterOurTakeoutDouble,
    PassMinorAtSeventh,
    MajorGameAfterReverse,
    PreferenceAfterReverseRaise,
    LongMajorAtEighth,
    FourNotrumpOverOneNotrump,
    LongSuitOverPartnersTwoNotrump,
    ThreeNotrumpWithUnshownStopped,
    GerberWithStrongLongSuit,
    FiveOfMinorAtSeventh,
    SlamInPartnersSuitAfterJump,
    NotrumpAtSeventhWithStopper,
    BackToFirstSuitOverTheirSuit,
    PassWeakWithVoid,
    AceAskAtSeventh,
    FirstSuitOverPartnersTwoNotrump,
    MinorThriceAtFourSlamTry,
    LongSuitOverThreeNotrumpAfterOurJump,
    MajorOverPartnersThreeNotrump,
    AnswerGrandSlamForce,
    MajorOverThreeNotrumpAfterTwoOverOne,
    RaisePartnersFirstMinor,
};

} // namespace

bool LateResponsePreferenceRules(LateResponseCascadeFrame& f) { return RunCascadeRules(f, kPreferenceRules); }

} // namespace kestrix::late_rounds
