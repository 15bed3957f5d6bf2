// The cascade's rules after its jump rules: five or six of an agreed minor,
// the side's first major taken back, Gerber and long suits over partner's
// 3NT, ace asks and ace cue bids with a fit, the support group that always
// bids, notrump with the unbid suit stopped, the first bidder's group at the
// seventh call, and the weak hands that pass.
#include "bidding/common/hand_tests.h"
#include "bidding/late_rounds/late_response_cascade_frame.h"
#include "core/auction_position.h"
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

bool NoSidePartsOfJumps(const LateResponseCascadeFrame& f) { return !f.TwoOverOneF && !f.JumpBidF && !f.PartnerJumpShiftF; }
bool NoTwoSuits() { return TopOfEqualLongSuits() == '0' && TwoSuiterLongSuit() == '0'; }
bool SecondAndFourthDiffer(const LateResponseCascadeFrame& f) { return f.OwnSecondBid.Strain != f.OwnFourthBid.Strain; }

// Limit raises played, our minor agreed with its top three honours and
// five cards: five of it.
bool FiveOfTheAgreedMinor(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !IsConvOn("LmtRF") || AdjPts < 15 || ContractLevelChar() > '4') return false;
    const WideChar agreed = f.AgreedSuit;
    if (!IsMinorStrain(agreed) || agreed != f.OwnFirstBid.Strain || agreed == f.OwnSecondBid.Strain || agreed == f.OwnLastCall.Strain)
        return false;
    if (f.LastCallSuitLen >= 3 || f.FirstSuitLen < 5 || StrainCard(agreed, 3) != kQueen) return false;
    f.BidAt('5', agreed);
    return true;
}

// Two over one with a minor agreed, support for partner's first major:
// agree the major instead.
bool BackToPartnersFirstMajor(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || ContractLevelChar() > '4' || f.LastCallSuitLen >= 5 || !f.TwoOverOneF) return false;
    if (!IsMinorStrain(f.AgreedSuit) || f.OwnFirstBid.Strain < 'h' || f.AgreedSuit == f.OwnSecondBid.Strain || AdjPts < 12) return false;
    if (!(f.FirstSuitLen >= 3 || (f.FirstSuitLen == 2 && StrainCard(f.OwnFirstBid.Strain, 1) >= kJack))) return false;
    Auction.NewLevel = '1';
    SetSideAgreedSuit(f.OwnFirstBid.Strain);
    f.Bid(f.OwnFirstBid.Strain);
    return true;
}

// Partner at the four level in the first minor again, void in it and in
// notrump: partner's major with three cards.
bool PartnersMajorOverTheirMinor(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || ContractLevelChar() != '4' || !PartnerHoldsContract() || !NoAgreedSuit(f)) return false;
    if (f.LastCallSuitLen != 0 || f.FirstSuitLen != 0 || f.LongSuitLen > 6 || !LongSuitIsMinor(f)) return false;
    const WideChar third = f.OwnThirdBid.Strain, last = f.OwnLastCall.Strain;
    if (!IsMajorStrain(third) || third == f.OwnFirstBid.Strain || third == last) return false;
    if (last >= 'h' || last != f.OwnFirstBid.Strain || StrainCard(third, 3) == 0) return false;
    SetSideAgreedSuit(third);
    f.Bid(third);
    return true;
}

// The same four-level auction, a good six-card suit of our own: show it.
bool OwnLongSuitAtFour(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || ContractLevelChar() != '4' || !PartnerHoldsContract() || !NoAgreedSuit(f)) return false;
    if (f.LastCallSuitLen != 0 || f.FirstSuitLen != 0 || f.LongSuitLen < 6 || LongSuitCard(f, 2) < kJack) return false;
    if (FirstThirdLastAlike(f) && LongSuitCard(f, 4) != kJack) return false;
    Auction.NewLevel = '1';
    f.Bid(f.LongSuitLetter);
    return true;
}

// Partner's jump shift and notrump over our minor, five cards of the agreed
// suit: the cheapest ace is cue-bid.
bool AceCueAfterJumpShift(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || ContractLevelChar() >= '4' || NoAgreedSuit(f) || CountAces() < 1) return false;
    if (f.OwnFirstBid.Strain >= 'h' || f.OwnThirdBid.Strain != 't' || !f.PartnerJumpShiftF || f.LastCallSuitLen < 5) return false;
    if (!(AdjPts >= 13 || (AdjPts >= 9 && HasShortSuit()))) return false;
    f.CueAnAce();
    return true;
}

// Partner's notrump at game after our raise of partner's suit, a void and
// two aces: Gerber.
bool GerberWithVoidAtGame(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !IsGameReached() || !NoAceAskUnderWay() || AdjPts < 19 || f.OwnLastCall.Strain != 't') return false;
    if (f.LongSuitLen >= 6 || !NoAgreedSuit(f) || f.OwnThirdBid.Strain != f.OwnFirstBid.Strain || f.OwnThirdBid.Level != '2') return false;
    if (f.FirstSuitLen < 3 || !SecondAndFourthDiffer(f) || !HasVoid() || CountAces() < 2) return false;
    SwitchSideToGerber();
    f.AskForAces();
    return true;
}

// Partner's notrump at game, support and shortness for partner's first
// suit with two aces: back to it. Four diamonds, no void and a moderate
// hand leave partner's 3NT alone.
bool FirstSuitOverNotrumpGame(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !IsGameReached() || TotalPts >= 19 || f.OwnLastCall.Strain != 't' || f.LongSuitLen >= 6) return false;
    if (!NoAgreedSuit(f)) return false;
    const WideChar first = f.OwnFirstBid.Strain;
    const bool raised = f.OwnThirdBid.Strain == first && f.OwnThirdBid.Level == '2' && f.FirstSuitLen >= 3;
    const bool afterOneNotrump =
        IsOneNotrump(f.OwnThirdBid) && !StrainIsBlank(f.OwnFirstBid) && StrainCard(first, 3) != 0 && HasStopper(LetterToSuit(first));
    if (!(raised || afterOneNotrump) || !HasShortSuit() || CountAces() < 2) return false;
    if (first == 'd' && DiamondLen <= 4 && HCP < 18 && !HasVoid() && CallIs(CurrentContract(), '3', 't')) return false;
    Auction.NewLevel = '1';
    SetSideAgreedSuit(first);
    f.Bid(first);
    return true;
}

// Acol, partner's 3NT after 1NT, a long suit and a void: four clubs asks
// for aces.
bool AcolGerberWithLongSuit(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !CallIs(f.OwnLastCall, '3', 't') || TotalPts < 18 || !NoAgreedSuit(f) || !IsOneNotrump(f.OwnThirdBid)) return false;
    if (f.LongSuitLen < 6 || !HasVoid() || !IsConvOn("ACOLF")) return false;
    SwitchSideToGerber();
    f.Bid('c');
    return true;
}

// Partner's 3NT after 1NT, a six-card suit and a void: show the suit.
bool LongSuitWithVoidOverThreeNotrump(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !IsGameReached() || TotalPts < 15 || !NoAgreedSuit(f) || !IsOneNotrump(f.OwnThirdBid)) return false;
    if (!CallIs(f.OwnLastCall, '3', 't') || f.LongSuitLen < 6 || !HasVoid()) return false;
    f.Bid(f.LongSuitLetter);
    return true;
}

// Acol, partner's 3NT after 1NT, a five-card suit with the queen third, a
// small singleton and two aces: four clubs asks for aces.
bool AcolGerberWithSingleton(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !CallIs(f.OwnLastCall, '3', 't') || TotalPts < 18 || !NoAgreedSuit(f) || !IsOneNotrump(f.OwnThirdBid)) return false;
    if (f.LongSuitLen < 5 || LongSuitCard(f, 3) != kQueen || !HasSingletonNotHonour() || CountAces() < 2) return false;
    if (!IsConvOn("ACOLF")) return false;
    SwitchSideToGerber();
    f.Bid('c');
    return true;
}

// Partner's notrump game after 1NT with nothing more to show: pass.
bool PassNotrumpGameAfterOneNotrump(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !IsGameReached() || TotalPts >= 19 || !NoAgreedSuit(f) || !IsOneNotrump(f.OwnThirdBid)) return false;
    if (f.OwnLastCall.Strain != 't' || f.LongSuitLen > 6) return false;
    if (IsMajorStrain(f.OwnSecondBid.Strain) && f.LongSuitLen == 6) return false;
    if (IsFiveFourFourVoid() && HCP >= 13) return false;
    f.WantPass();
    return true;
}

// Two over one, our hearts agreed under partner's spades with six of them:
// an ace ask (or an ace cue bid where an ask does not suit) with a slam
// hand, else hearts.
bool HeartSlamTryAfterTwoOverOne(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !f.TwoOverOneF || ContractLevelChar() >= '4' || f.AgreedSuit != 'h' || f.AgreedSuit == f.OwnFourthBid.Strain)
        return false;
    if (f.OwnFirstBid.Strain != 's' || f.OwnSecondBid.Strain != 'h' || f.OwnThirdBid.Strain == 'h' || f.LastCallSuitLen < 6) return false;
    if (AdjPts >= 22 || (AdjPts >= 19 && HasShortSuit())) {
        if (AceAskUnsuitable()) {
            MarkSideCueBid();
            const WideChar cue = AceControlCueBid();
            // No ace to cue: hearts, the agreed suit, as when no slam is tried.
            f.Bid(cue == '0' ? 'h' : cue);
        } else {
            f.AskForAces();
        }
    } else {
        f.Bid('h');
    }
    f.Decided = true;
    return true;
}

// Partner overcalled, our suit agreed and partner's notrump between: pass.
bool PassAfterPartnersOvercall(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || SideHasNoOvercaller() || f.OwnSecondBid.Strain == f.OwnFirstBid.Strain) return false;
    if (f.AgreedSuit != f.OwnLastCall.Strain || f.OwnThirdBid.Strain != 't') return false;
    f.WantPass();
    return true;
}

// Our own jump shift, our suit repeated, seven of it with the queen third:
// ace ask (Gerber over partner's notrump).
bool AceAskWithLongJumpShiftSuit(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f)) return false;
    const bool overNotrump = NoAgreedSuit(f) && f.OwnLastCall.Strain == 't' && ContractLevelChar() <= '3';
    const bool inOurSuit = f.OwnLastCall.Strain == f.OwnSecondBid.Strain && ContractLevelChar() <= '4';
    if (!(overNotrump || inOurSuit) || f.OwnSecondBid.Strain != f.OwnFourthBid.Strain) return false;
    if (f.LongSuitLen < 7 || LongSuitCard(f, 3) != kQueen || !HasJumpShifted()) return false;
    if (f.OwnLastCall.Strain == 't') SwitchSideToGerber();
    else SetSideAgreedSuit(f.OwnSecondBid.Strain);
    f.AskForAces();
    f.Decided = true;
    return true;
}

// Partner bid the fourth suit after our jump in the first suit repeated,
// the unshown suit unstopped: our long suit.
bool LongSuitAfterFourthSuit(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !NoAgreedSuit(f) || ContractLevelChar() > '4' || FourthSuitBidder != f.OwnFirstBid.By) return false;
    if (f.LongSuitLen < 5 || !f.JumpBidF || f.OwnFirstBid.Strain != f.OwnThirdBid.Strain) return false;
    if (FirstUnshownSuitStopped() || f.FirstSuitLen >= 2) return false;
    f.Bid(f.LongSuitLetter);
    return true;
}

// Two over one, partner's suit three times, a six-four hand with a long
// minor: show the minor.
bool LongMinorOfSixFour(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || AdjPts < 17 || !NoAgreedSuit(f) || IsGameReached() || !FirstThirdLastAlike(f)) return false;
    if (f.LastCallSuitLen > 1 || !IsSixFour() || !f.TwoOverOneF || !LongSuitIsMinor(f)) return false;
    f.Bid(f.LongSuitLetter);
    return true;
}

// Partner's minor three times, little of it, the unshown suit stopped and
// no shortness: notrump.
bool NotrumpOverPartnersMinor(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !NoAgreedSuit(f) || !SecondAndFourthDiffer(f) || f.OwnSecondBid.Strain == 't' || f.OwnFourthBid.Strain == 't')
        return false;
    if (!OpponentsSilent(f) || !f.SideFlag || ContractLevelChar() > '3' || !FirstThirdLastAlike(f)) return false;
    if (f.LastCallSuitLen >= 3 || f.OwnLastCall.Strain > 'd' || !FirstUnshownSuitStopped() || HasVoid() || HasSingleton()) return false;
    f.Bid('t');
    return true;
}

// Partner's suit repeated (or partner's overcall repeated over theirs),
// some support: raise it, or a seven-card suit ranking above it.
bool RaisePartnersRepeatedSuit(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !NoAgreedSuit(f) || !f.SideFlag || IsGameReached()) return false;
    const bool repeated = f.OwnFirstBid.Strain == f.OwnThirdBid.Strain;
    const bool overcallRepeated =
        PartnerOvercalled() && f.OwnFirstBid.Level == '2' && f.EnemyFirstBid.Strain == f.OwnFirstBid.Strain;
    if (!(repeated || overcallRepeated) || f.OwnThirdBid.Strain != f.OwnLastCall.Strain || f.LastCallSuitLen < 1) return false;
    if (f.LongSuitLen >= 7 && f.LongSuitLetter > f.OwnLastCall.Strain) {
        f.Bid(f.LongSuitLetter);
        return true;
    }
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    f.Bid(f.OwnLastCall.Strain);
    return true;
}

// Without Roman key card, at game in our repeated suit at the seventh call:
// pass.
bool PassGameInOurSuit(LateResponseCascadeFrame& f)
{
    if (IsConvOn("RKCF") || !SeventhCall(f) || NoAgreedSuit(f) || !f.SideFlag || !IsGameReached()) return false;
    const bool repeated = f.OwnFirstBid.Strain == f.OwnThirdBid.Strain;
    const bool overcallRepeated = IsOvercaller() && f.OwnFirstBid.Level == '2' && f.EnemyFirstBid.Strain == f.OwnFirstBid.Strain;
    if (!(repeated || overcallRepeated) || f.OwnThirdBid.Strain != f.OwnLastCall.Strain) return false;
    f.WantPass();
    return true;
}

// Partner's own suit agreed after 1NT, five of it with honours and a
// singleton: ace ask.
bool AceAskWithFiveTrumps(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || AdjPts < 19 || ContractLevelChar() > '4' || NoAgreedSuit(f) || f.LastCallSuitLen < 5) return false;
    if (PartnerSuitCard(2) < kJack || f.AgreedSuit != f.OwnLastCall.Strain || !HasSingleton() || !f.SideFlag) return false;
    if (f.OwnFirstBid.Strain > 'd' || !IsOneNotrump(f.OwnThirdBid)) return false;
    f.AskForAces();
    return true;
}

// Partner's suit three times, a big hand with support: agree it and ask
// for aces.
bool AceAskInPartnersSuit(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || AdjPts < 19 || !NoAgreedSuit(f) || f.LastCallSuitLen < 1 || ContractLevelChar() > '4') return false;
    if (!FirstThirdLastAlike(f)) return false;
    const i32 aces = CountAces();
    if (!(aces >= 3 || f.OwnLastCall.Strain != 'c') || HasVoid()) return false;
    if (LastSuitCard(1) == kAce && LastSuitCard(2) == 0 && aces == 1) return false;
    if (!(HCP >= 16 || !AceAskUnsuitable())) return false;
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    f.AskForAces();
    return true;
}

// Partner's first suit repeated, a good seven-card suit of our own and
// the aces: agree partner's suit and ask.
bool AceAskWithLongSuitOfOurOwn(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !f.SideFlag || IsGameReached() || !NoAgreedSuit(f) || AdjPts < 20) return false;
    if (f.LastCallSuitLen >= 3 || f.FirstSuitLen >= 3 || f.LongSuitLen < 7 || LongSuitCard(f, 3) < kJack) return false;
    if (f.OwnThirdBid.Strain == f.OwnFirstBid.Strain || f.OwnFirstBid.Strain != f.OwnLastCall.Strain || !PartnerMadeFirstBid(f)) return false;
    const i32 aces = CountAces();
    if (!(aces >= 3 || (f.LongSuitLetter > 'c' && aces >= 2)) || AceAskUnsuitable()) return false;
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    f.AskForAces();
    return true;
}

// Support for partner's first suit bid again: once this holds the seat
// always bids, a long major, a 4-4-4-1 shape's new suit, an ace ask or the
// raise.
bool SupportGroup(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !f.SideFlag || IsGameReached() || !NoAgreedSuit(f)) return false;
    const bool goodLongMajor = f.LongSuitLen >= 7 && LongSuitIsMajor(f) && LongSuitCard(f, 3) >= kJack;
    const bool support = f.LastCallSuitLen >= 2 || (f.LastCallSuitLen == 1 && PartnerSuitCard(1) >= kJack) || goodLongMajor;
    if (!support || f.OwnThirdBid.Strain == f.OwnFirstBid.Strain || f.OwnFirstBid.Strain != f.OwnLastCall.Strain) return false;

    if (goodLongMajor) {
        f.Bid(f.LongSuitLetter);
        return true;
    }
    if (HCP >= 22 && Shape4441()) {
        for (WideChar s : {'d', 'h', 's'}) {
            if (s != f.OwnSecondBid.Strain && s != f.OwnFourthBid.Strain) {
                f.BidStrain = s;
                break;
            }
        }
        SetSideCallFlag();
        f.Bid(f.BidStrain);
        return true;
    }
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    const i32 aces = CountAces();
    const bool kingOfPartnersSuit = PartnerSuitCard(1) == kKing;
    const bool level4 = ContractLevelChar() <= '4';
    const bool afterJumpShift = AdjPts >= 13 && f.PartnerJumpShiftF && level4 && (aces >= 2 || (aces == 1 && kingOfPartnersSuit));
    const bool afterReverse = AdjPts >= 16 && ReverseMade && level4 &&
                              (aces >= 2 || (aces == 1 && f.OwnLastCall.Strain != 'c' && kingOfPartnersSuit));
    const bool bigHand = AdjPts >= 21 && aces >= 3 && f.LastCallSuitLen >= 3 && !AceAskUnsuitable();
    if (afterJumpShift || afterReverse || bigHand) {
        f.AskForAces();
        f.Decided = true;
        return true;
    }
    f.Bid(f.OwnLastCall.Strain);
    return true;
}

// Partner's 3NT after raising our suit, balanced values for slam: Gerber.
bool GerberOverPartnersThreeNotrump(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !CallIs(f.OwnLastCall, '3', 't') || f.OwnFirstBid.Strain != f.OwnThirdBid.Strain || f.LongSuitLen >= 6) return false;
    if (!NoAgreedSuit(f) || TotalPts < 19 || CountAces() < 2 || HasVoid()) return false;
    SwitchSideToGerber();
    f.AskForAces();
    return true;
}

// Two over one, our agreed suit at three, a long suit and a big hand: ace
// ask.
bool AceAskInAgreedSuitAtThree(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || f.AgreedSuit != f.OwnLastCall.Strain || !f.TwoOverOneF || f.OwnLastCall.Level != '3' || !f.SideFlag) return false;
    if (f.OwnFirstBid.Strain != f.OwnThirdBid.Strain || f.LongSuitLen < 6 || AdjPts < 22 || CountAces() < 2 || AceAskUnsuitable())
        return false;
    f.AskForAces();
    return true;
}

// The agreed suit at three, a long suit and nineteen: the cheapest ace is
// cue-bid.
bool AceCueInAgreedSuitAtThree(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || f.AgreedSuit != f.OwnLastCall.Strain || f.OwnLastCall.Level != '3' || !f.SideFlag || IsGameReached()) return false;
    if (f.OwnFirstBid.Strain != f.OwnThirdBid.Strain || f.LongSuitLen < 6 || AdjPts < 19 || CountAces() < 1) return false;
    f.CueAnAce();
    return true;
}

// At the Advanced level, partner's jump shift to 2NT and our suit agreed
// at four: ace ask with controls and no void in an unbid suit.
bool AceAskAfterJumpShiftToTwoNotrump(LateResponseCascadeFrame& f)
{
    if (!AdvancedLevel() || !f.PartnerJumpShiftF || f.OwnFirstBid.Strain > 'd' || !SixthCall(f)) return false;
    if (f.AgreedSuit != f.OwnLastCall.Strain || f.OwnLastCall.Level != '4' || !IsTwoNotrump(f.OwnThirdBid)) return false;
    if (!(AdjPts >= 14 || (AdjPts >= 10 && HasShortSuit())) || !AcesForSlamWithTrumpKing()) return false;
    if (f.OwnSecondBid.Level != '1' || HasVoidInUnbidSuit()) return false;
    f.AskForAces();
    return true;
}

// No jumps, a five-four hand of twelve to fifteen with the shortness in
// partner's suits (or clubs) and the last suit covered: notrump.
bool NotrumpWithFiveFour(LateResponseCascadeFrame& f)
{
    if (f.OwnFirstBid.Level != '1' || !SecondAndFourthDiffer(f) || f.OwnSecondBid.Strain == 't' || f.OwnFourthBid.Strain == 't') return false;
    if (!SixthCall(f) || !NoSidePartsOfJumps(f) || !NoAgreedSuit(f)) return false;
    const WideChar first = f.OwnFirstBid.Strain, third = f.OwnThirdBid.Strain, last = f.OwnLastCall.Strain;
    const WideChar singleton = FirstSingletonStrain();
    const bool clubsAfterDiamonds =
        third == 'c' && ContractLevelChar() == '2' && first == 'd' && last == 't' && (singleton == first || singleton == third);
    const bool clubsAfterNotrump = third == 't' && ContractLevelChar() <= '3' && first == 'c' && last == 'c' && singleton == 'c' &&
                                   HasStopper(kDiamonds);
    if (!(clubsAfterDiamonds || clubsAfterNotrump) || !IsBetween(TotalPts, 12, 15) || !IsFiveFour()) return false;
    f.Bid('t');
    return true;
}

// No jumps, partner's first suit again, a minimum with shortness: pass.
bool PassMinimumWithShortness(LateResponseCascadeFrame& f)
{
    if (f.OwnFirstBid.Level != '1' || !SixthCall(f) || !NoSidePartsOfJumps(f) || !NoAgreedSuit(f)) return false;
    if (f.OwnThirdBid.Strain == f.OwnFirstBid.Strain || f.OwnFirstBid.Strain != f.OwnLastCall.Strain) return false;
    if (HCP > 11 || !HasShortSuit() || f.LongSuitLen >= 6 || ReverseMade) return false;
    f.WantPass();
    return true;
}

// After our jump, partner's major agreed at four with shortness and
// controls: the cheapest ace is cue-bid.
bool AceCueInPartnersMajorAtFour(LateResponseCascadeFrame& f)
{
    if (!f.JumpBidF || f.OwnFirstBid.Strain <= 'd' || !SixthCall(f)) return false;
    const WideChar agreed = f.AgreedSuit;
    if (agreed != f.OwnLastCall.Strain || f.OwnLastCall.Level != '4') return false;
    if (agreed == f.OwnThirdBid.Strain || agreed == f.OwnSecondBid.Strain || agreed != f.OwnFirstBid.Strain || agreed != f.OwnFourthBid.Strain)
        return false;
    if (AdjPts < 15 || !HasShortSuit() || !AcesForSlamWithTrumpKing() || f.OwnSecondBid.Level != '1') return false;
    f.CueAnAce();
    return true;
}

// Partner bid the fourth suit and then 3NT over our minor raise at the
// seventh call: a six-card suit is shown.
bool LongSuitAfterFourthSuitAndNotrump(LateResponseCascadeFrame& f)
{
    if (FourthSuitBidder != PartnerLetter() || ContractLevelChar() > '4' || f.OwnFirstBid.Strain <= 'd' || f.LongSuitLen < 6) return false;
    if (!SeventhCall(f) || f.AgreedSuit != f.OwnLastCall.Strain || f.AgreedSuit >= 'h' || f.OwnFirstBid.Strain < 'h' || AdjPts < 19)
        return false;
    SideFifthBid(f.OwnFifthBid);
    if (f.OwnFifthBid.Strain != 't') return false;
    f.Bid(f.LongSuitLetter);
    return true;
}

// Partner's jump shift, our major bid again at five with support for it:
// six clubs.
bool SixClubsOverOurMajorAtFive(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !NoAgreedSuit(f) || f.OwnFirstBid.Strain == 't' || !f.PartnerJumpShiftF) return false;
    if (f.OwnThirdBid.Strain == f.OwnLastCall.Strain || f.OwnLastCall.Strain != f.OwnFirstBid.Strain) return false;
    if (f.OwnLastCall.Level != '5' || f.OwnLastCall.Strain < 'h' || !OpponentsSilent(f)) return false;
    if (f.LastCallSuitLen < 2 || f.FirstSuitLen < 2 || AdjPts < 14) return false;
    f.Bid('c');
    return true;
}

// Partner passed the opponents' take-out double of our notrump at three:
// pass with a weak hand.
bool PassAfterTheirTakeoutDouble(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || f.OwnLastCall.Strain != 'b' || !OppMadeTakeoutDbl() || ContractLevelChar() < '3') return false;
    if (HCP >= 13 || f.OwnSecondBid.Strain != 't' || f.PartnerJumpShiftF) return false;
    f.WantPass();
    return true;
}

// Below the Advanced level, partner's clubs and new minor, ten points, no
// void and no two-suiter: notrump.
bool NotrumpOverPartnersMinors(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || f.OwnLastCall.Strain > 'd' || AdvancedLevel() || ContractLevelChar() != '2') return false;
    if (f.OwnFirstBid.Strain != 'c' || f.OwnLastCall.Strain == f.OwnThirdBid.Strain || !NoAgreedSuit(f)) return false;
    if (f.OwnFirstBid.Strain == f.OwnThirdBid.Strain || !OpponentsSilent(f) || !SecondAndFourthDiffer(f)) return false;
    if (HasVoid() || HCP < 10 || !NoTwoSuits()) return false;
    f.Bid('t');
    return true;
}

// At the Advanced level, partner's clubs repeated then a new minor: the
// same notrump, up to three of a suit.
bool NotrumpOverRepeatedClubs(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f)) return false;
    const WideChar level = ContractLevelChar();
    if (!(level < '3' || (level == '3' && ContractStrain() != 't')) || f.OwnLastCall.Strain > 'd' || !AdvancedLevel()) return false;
    if (f.OwnFirstBid.Strain != 'c' || f.OwnLastCall.Strain == f.OwnThirdBid.Strain || !NoAgreedSuit(f)) return false;
    if (f.OwnFirstBid.Strain != f.OwnThirdBid.Strain || !OpponentsSilent(f) || !SecondAndFourthDiffer(f)) return false;
    if (HasVoid() || HCP < 10 || !NoTwoSuits()) return false;
    f.Bid('t');
    return true;
}

// The side's first bidder at the seventh call over partner's notrump, ten
// points and no two-suiter: once this holds the seat bids or passes.
bool FirstBidderOverNotrumpGroup(LateResponseCascadeFrame& f)
{
    if (!SeventhCall(f) || BidLetter != f.OwnFirstBid.By || f.OwnLastCall.Strain != 't' || f.OwnFirstBid.Strain > 'd') return false;
    const bool advanced = AdvancedLevel();
    const bool plainCase = !advanced && f.OwnFirstBid.Strain != f.OwnThirdBid.Strain && ContractLevelChar() < '3';
    const bool advancedCase = advanced && f.OwnFirstBid.Strain == f.OwnThirdBid.Strain;
    if (!(plainCase || advancedCase) || !NoAgreedSuit(f) || !OpponentsSilent(f) || !SecondAndFourthDiffer(f)) return false;
    if (HasVoid() || HCP < 10 || !NoTwoSuits()) return false;

    if (ContractLevelChar() < '3' && TotalPts >= 15) {
        if (f.OwnLastCall.Level == '2' && f.LongSuitLen >= 7 && LongSuitCard(f, 3) >= kTen && TwoOrMoreSingletons()) f.Bid(f.LongSuitLetter);
        else f.Bid('t');
        return true;
    }
    if (ContractLevelChar() == '4' && TotalPts >= 16 && BlackwoodAsker == 'b' && LongSuitIsMinor(f) && f.LongSuitLen >= 7 &&
        LongSuitQualityScore(f) >= 10) {
        const WideChar singleton = FirstSingletonStrain();
        const bool shortness = HasSingleton() ? (!HasSingletonKQJ() || singleton == f.OwnSecondBid.Strain ||
                                                 singleton == f.OwnFourthBid.Strain || HasVoid())
                                              : HasVoid();
        if (shortness) {
            f.Bid(f.LongSuitLetter);
            return true;
        }
    }
    f.WantPass();
    return true;
}

// Our redoubled contract after both opponents passed and partner's penalty
// double: pass it out.
bool PassRedoubledContract(LateResponseCascadeFrame& f)
{
    if (f.OwnFirstBid.Level != '1' || !SixthCall(f) || !NoSidePartsOfJumps(f) || !NoAgreedSuit(f)) return false;
    if (f.OwnThirdBid.Strain == f.OwnFirstBid.Strain || f.OwnLastCall.Strain != 'b' || f.LongSuitLen >= 6) return false;
    if (!ContractRedoubled() || !RhoIsPassedHand() || !LhoIsPassedHand() || f.OwnFourthBid.By != PartnerLetter()) return false;
    if (!HasPenaltyDoubled()) return false;
    f.WantPass();
    return true;
}

const CascadeRule kSlamTryRules[] = {
    FiveOfTheAgreedMinor,
    BackToPartnersFirstMajor,
    PartnersMajorOverTheirMinor,
    OwnLongSuitAtFour,
    AceCueAfterJumpShift,
    GerberWithVoidAtGame,
    FirstSuitOverNotrumpGame,
    AcolGerberWithLongSuit,
    LongSuitWithVoidOverThreeNotrump,
    AcolGerberWithSingleton,
    PassNotrumpGameAfterOneNotrump,
    HeartSlamTryAfterTwoOverOne,
    PassAfterPartnersOvercall,
    AceAskWithLongJumpShiftSuit,
    LongSuitAfterFourthSuit,
    LongMinorOfSixFour,
    NotrumpOverPartnersMinor,
    RaisePartnersRepeatedSuit,
    PassGameInOurSuit,
    AceAskWithFiveTrumps,
    AceAskInPartnersSuit,
    AceAskWithLongSuitOfOurOwn,
    SupportGroup,
    GerberOverPartnersThreeNotrump,
    AceAskInAgreedSuitAtThree,
    AceCueInAgreedSuitAtThree,
    AceAskAfterJumpShiftToTwoNotrump,
    NotrumpWithFiveFour,
    PassMinimumWithShortness,
    AceCueInPartnersMajorAtFour,
    LongSuitAfterFourthSuitAndNotrump,
    SixClubsOverOurMajorAtFive,
    PassAfterTheirTakeoutDouble,
    NotrumpOverPartnersMinors,
    NotrumpOverRepeatedClubs,
    FirstBidderOverNotrumpGroup,
    PassRedoubledContract,
};

} // namespace

bool LateResponseSlamTryRules(LateResponseCascadeFrame& f) { return RunCascadeRules(f, kSlamTryRules); }

} // namespace kestrix::late_rounds
