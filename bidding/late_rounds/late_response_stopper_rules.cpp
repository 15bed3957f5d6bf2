// The cascade's rules after its slam tries: notrump or a pass by the
// stopper in the opponents' suit, slam moves with a suit agreed (minor
// raises, ace asks, cue bids, the two-over-one slam group), the seventh-call
// rules after partner's notrump, the groups after partner's notrump rebid
// and after three suits bid, and the weak preferences.
#include "bidding/common/hand_tests.h"
#include "bidding/common/suit_finders.h"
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

bool SuitAgreed(const LateResponseCascadeFrame& f) { return !NoAgreedSuit(f); }
bool OpponentsHaveBid(const LateResponseCascadeFrame& f) { return !OpponentsSilent(f); }
// The opponents' first bid named a strain (or was a pass by its letter).
bool OpponentsHaveAStrainBid(const LateResponseCascadeFrame& f) { return IsCallStrainLetter(f.EnemyFirstBid.Strain); }
// How many cards the hand holds in the opponents' first-bid suit, counted
// up to three.
i32 CardsInTheirSuit()
{
    const i32 suit = OppFirstBidSuit();
    if (RankAt(suit, 1) == 0) return 0;
    if (RankAt(suit, 2) == 0) return 1;
    return RankAt(suit, 3) == 0 ? 2 : 3;
}
void LoadFifthBid(LateResponseCascadeFrame& f) { SideFifthBid(f.OwnFifthBid); }
// The cheapest ace cue bid, or the agreed suit itself when no ace is left
// to cue.
void CueOrAgreedSuit(LateResponseCascadeFrame& f)
{
    f.BidStrain = AceControlCueBid();
    if (f.BidStrain == '0') f.BidStrain = f.AgreedSuit;
    else MarkSideCueBid();
    MakeBid(f.BidStrain);
    f.Decided = true;
}

// Partner's suit agreed over our notrump, the opponents in: the shared
// auction of the stopper rules.
bool StopperAuction(const LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || ContractLevelChar() > '3') return false;
    if (f.AgreedSuit == f.OwnFirstBid.Strain || f.AgreedSuit != f.OwnLastCall.Strain || !OpponentsHaveAStrainBid(f)) return false;
    return f.OwnFourthBid.Strain == 't' && f.OwnThirdBid.Strain != f.OwnFirstBid.Strain && f.OwnThirdBid.Strain != f.AgreedSuit;
}

// A firm stopper in their last suit and ten points: notrump.
bool NotrumpWithFirmStopper(LateResponseCascadeFrame& f)
{
    if (!StopperAuction(f) || HCP < 10 || !HasFirmStopper(false)) return false;
    if (IsPassedHand() && SuitAgreed(f) && f.LongSuitLen >= 5) return false;
    f.Bid('t');
    return true;
}

// No firm stopper in their last suit and a weak hand: pass.
bool PassWithoutFirmStopper(LateResponseCascadeFrame& f)
{
    if (!StopperAuction(f) || AdjPts >= 13 || HasFirmStopper(false)) return false;
    f.WantPass();
    return true;
}

// Partner's jump shift to 2NT, our minor agreed at three, a small
// singleton and controls: ace ask.
bool AceAskAfterJumpShiftNotrump(LateResponseCascadeFrame& f)
{
    if (!OpponentsSilent(f) || !SixthCall(f) || f.OwnFirstBid.Strain > 'd' || f.OwnFirstBid.Level != '1') return false;
    if (!f.PartnerJumpShiftF || !IsTwoNotrump(f.OwnThirdBid) || !SuitAgreed(f) || f.AgreedSuit != f.OwnLastCall.Strain) return false;
    if (f.OwnLastCall.Level != '3' || f.AgreedSuit == f.OwnFourthBid.Strain || !HasSingleton()) return false;
    if (!(!HasSingletonKQJ() || AdjPts >= 15) || !AcesForSlamWithTrumpKing() || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

// Our notrump opening, a transfer completed, partner's 3NT then our suit:
// with a maximum, two aces and shortness, six of it.
bool SixAfterTransferAndNotrump(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || f.OwnFirstBid.Strain != 't' || !TransferDoneF) return false;
    if (!(HCP >= 20 || (RangeIs15To17() && HCP >= 17) || (RangeIs16To18() && HCP >= 16)) || CountAces() < 2) return false;
    if (f.AgreedSuit != f.OwnLastCall.Strain || ContractLevelChar() >= '6') return false;
    LoadFifthBid(f);
    if (!CallIs(f.OwnFifthBid, '3', 't') || !HasShortSuit()) return false;
    f.BidAt('6', f.AgreedSuit);
    return true;
}

// Seventh call, partner's minor agreed over our 3NT with five of it: the
// cheapest ace cue bid, or the minor.
bool CueOverOurThreeNotrump(LateResponseCascadeFrame& f)
{
    if (!SeventhCall(f) || NoAgreedSuit(f)) return false;
    const bool shape = f.PartnerJumpShiftF || (f.OwnFirstBid.Strain == f.OwnThirdBid.Strain && f.OwnFourthBid.Level == '3');
    if (!shape || AdjPts < 14) return false;
    if (f.AgreedSuit != f.OwnLastCall.Strain || f.AgreedSuit != f.OwnFirstBid.Strain || f.AgreedSuit > 'd') return false;
    if (f.LastCallSuitLen < 5 || CountAces() < 1) return false;
    LoadFifthBid(f);
    if (!CallIs(f.OwnFifthBid, '3', 't') || ContractLevelChar() == '5') return false;
    Auction.NewLevel = '1';
    CueOrAgreedSuit(f);
    return true;
}

// Seventh call, partner's suit three times and partner's 3NT: a long suit
// with a void is shown (a jump to five with sixteen), else pass.
bool LongSuitOverThreeNotrumpAtSeventh(LateResponseCascadeFrame& f)
{
    if (!SeventhCall(f)) return false;
    LoadFifthBid(f);
    if (f.OwnFirstBid.Strain != f.OwnThirdBid.Strain || f.OwnThirdBid.Strain != f.OwnFifthBid.Strain) return false;
    if (!CallIs(f.OwnLastCall, '3', 't')) return false;
    const bool goodSuit = LongSuitCard(f, 3) == kQueen || LongSuitQualityScore(f) >= 10;
    if (f.LongSuitLen >= 7 && PartnerHoldsContract() && goodSuit && HasVoid()) {
        f.BidStrain = f.LongSuitLetter;
        if (AdjPts >= 16) {
            Auction.NewLevel = '5';
            MarkSideJumpBid();
        }
        MakeBid(f.BidStrain);
        f.Decided = true;
        return true;
    }
    f.WantPass();
    return true;
}

// Seventh call after a reverse and partner's fourth suit, a suit agreed:
// ace ask with a big hand, else the agreed suit below game, else pass.
bool AfterReverseAndFourthSuit(LateResponseCascadeFrame& f)
{
    if (!SeventhCall(f) || !ReverseMade || FourthSuitBidder != PartnerLetter() || NoAgreedSuit(f)) return false;
    if ((AdjPts >= 22 || (AdjPts >= 19 && HasSingletonNotHonour())) && !AceAskUnsuitable()) f.AskForAces();
    else if (!IsGameReached()) f.Bid(f.AgreedSuit);
    else f.WantPass();
    return true;
}

// Inverted minor raises played, our minor agreed: five of it with sixteen.
bool FiveOfInvertedMinor(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !IsConvOn("VelInvMinorR") || NoAgreedSuit(f)) return false;
    if (f.OwnFirstBid.Strain > 'd' || f.OwnFirstBid.Strain != f.OwnSecondBid.Strain || f.JumpBidF || ContractLevelChar() >= '5') return false;
    if (f.AgreedSuit != f.OwnLastCall.Strain || AdjPts < 16) return false;
    f.BidAt('5', f.AgreedSuit);
    return true;
}

// Inverted minor raise, both minors bid by each of us, partner's major
// last: six of the agreed minor when short in the other major, else five.
bool InvertedMinorAfterMajorShown(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !IsMinorStrain(f.AgreedSuit) || f.JumpBidF || !IsConvOn("VelInvMinorR")) return false;
    if (f.OwnFirstBid.Strain > 'd' || f.OwnFirstBid.Strain != f.OwnSecondBid.Strain) return false;
    const WideChar third = f.OwnThirdBid.Strain;
    if (f.OwnFourthBid.Strain != third || third == f.OwnSecondBid.Strain || third > 'd' || !OpponentsSilent(f)) return false;
    if (AdjPts < 15 || ContractLevelChar() > '4' || f.OwnLastCall.Strain == 't') return false;
    const WideChar last = f.OwnLastCall.Strain;
    const bool shortInOtherMajor = (last == 's' && HeartLen <= 1) || (last == 'h' && SpadeLen <= 1);
    f.BidAt(shortInOtherMajor ? '6' : '5', f.AgreedSuit);
    return true;
}

// Partner's minor agreed after both minors bid, three aces: six or seven
// with four, an ask (or a cue bid) with three.
bool MinorSlamWithAces(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !IsMinorStrain(f.AgreedSuit) || f.OwnFirstBid.Strain > 'd' || f.OwnFirstBid.Strain == f.OwnSecondBid.Strain)
        return false;
    const WideChar third = f.OwnThirdBid.Strain;
    if (f.OwnFourthBid.Strain != third || third == f.OwnSecondBid.Strain || third > 'd' || !OpponentsSilent(f)) return false;
    if (!(AdjPts >= 19 || (AdjPts >= 16 && ContractLevelChar() <= '4')) || f.AgreedSuit != f.OwnLastCall.Strain) return false;
    const i32 aces = CountAces();
    if (aces < 3) return false;
    if (aces == 4) f.BidAt(CountKings() == 4 && HasTrumpQueen() ? '7' : '6', f.AgreedSuit);
    else if (!AceAskUnsuitable()) f.AskForAces();
    else f.CueAnAce();
    f.Decided = true;
    return true;
}

// Partner's jump shift, our minor agreed at four, eighteen with a control:
// the ace cue bid, or the void or singleton when no ace is left to cue.
bool CueAfterJumpShiftInMinor(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !PartnerMadeFirstBid(f) || NoAgreedSuit(f) || f.AgreedSuit != f.OwnLastCall.Strain) return false;
    if (!IsBlankLetter(NegDoubler) || AdjPts < 18 || !OpponentsSilent(f) || ContractLevelChar() != '4' || !IsMinorStrain(f.AgreedSuit)) return false;
    if (!f.PartnerJumpShiftF || !(CountAces() >= 1 || HasShortSuit())) return false;
    f.BidStrain = AceControlCueBid();
    if (f.BidStrain != '0') MarkSideCueBid();
    else f.BidStrain = HasVoid() ? SuitOfLength(0) : SuitOfLength(1);
    // Aces only in the agreed suit and no short suit: the agreed suit, in
    // place of a bid with no strain.
    if (f.BidStrain == 'b') f.BidStrain = f.AgreedSuit;
    MakeBid(f.BidStrain);
    f.Decided = true;
    return true;
}

// Partner's jump shift, partner's minor bid again with support: agree it
// (in place of any higher strain agreed) and raise.
bool RaiseMinorAfterJumpShift(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || f.OwnFirstBid.Strain >= 'h' || AdjPts < 9 || !OpponentsSilent(f) || !f.PartnerJumpShiftF) return false;
    if (!f.SideFlag || f.OwnFirstBid.Strain != f.OwnLastCall.Strain || ContractLevelChar() > '4' || f.LastCallSuitLen < 2) return false;
    if (f.AgreedSuit > f.OwnFirstBid.Strain) SetSideAgreedSuit('b');
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    f.Bid(f.OwnLastCall.Strain);
    return true;
}

// After our jump, our one-level suit agreed and a two-suiter with a
// control: our fourth-bid suit again.
bool SecondSuitAfterOurJump(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !StrainIsBlank(f.EnemyFirstBid) || f.OwnThirdBid.Level != '3' || !SideJumpBid()) return false;
    const WideChar second = f.OwnSecondBid.Strain;
    if (f.OwnSecondBid.Level != '1' || second != f.AgreedSuit || second == f.OwnFourthBid.Strain || second <= f.OwnFirstBid.Strain)
        return false;
    if (ContractLevelChar() > '3' || (f.OwnFirstBid.Strain == 'c' && second == 'd') || AdjPts < 13) return false;
    if (!(TopOfEqualLongSuits() != '0' || TwoSuiterLongSuit() != '0') || !(CountAces() >= 1 || HasVoid())) return false;
    f.Bid(f.OwnFourthBid.Strain);
    return true;
}

// Partner's minor three times over our 2NT, a weak hand short in it: pass.
bool PassMinorOverOurTwoNotrump(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !OpponentsSilent(f) || ContractLevelChar() != '3' || IsGameReached() || HCP >= 13 || !NoAgreedSuit(f)) return false;
    if (!FirstThirdLastAlike(f) || f.OwnLastCall.Strain >= 'h' || !IsTwoNotrump(f.OwnFourthBid) || f.LastCallSuitLen >= 2) return false;
    f.WantPass();
    return true;
}

// Our notrump, partner's suit repeated, a weak hand short in partner's
// suits: once this holds the seat always ends its turn.
bool WeakOverOurNotrumpGroup(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || IsGameReached() || HCP >= 13 || !NoAgreedSuit(f) || f.OwnThirdBid.Strain != f.OwnLastCall.Strain) return false;
    if (f.OwnFourthBid.Strain != 't' || f.LastCallSuitLen >= 3 || f.FirstSuitLen >= 3) return false;
    if (f.FirstSuitLen >= f.LastCallSuitLen) {
        SetSideAgreedSuit(f.OwnFirstBid.Strain);
        f.Bid(f.OwnFirstBid.Strain);
    } else if (f.LastCallSuitLen >= 2 && f.OwnFirstBid.Strain < 'h' && f.OwnLastCall.Strain >= 'h' && AdjPts >= 13) {
        SetSideAgreedSuit(f.OwnLastCall.Strain);
        f.Bid(f.OwnLastCall.Strain);
    } else if (f.SideFlag && ContractLevelChar() <= '3' && !HasVoid()) {
        f.Bid('t');
    } else {
        f.WantPass();
    }
    return true;
}

// Partner's major repeated with support and six points: raise it.
bool RaisePartnersRepeatedMajor(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || f.PartnerJumpShiftF || ContractLevelChar() >= '6' || !OpponentsSilent(f) || f.OwnFirstBid.Strain == 't') return false;
    if (f.OwnThirdBid.Strain == f.OwnLastCall.Strain || !NoAgreedSuit(f)) return false;
    if (f.OwnLastCall.Strain != f.OwnFirstBid.Strain || f.OwnLastCall.Strain < 'h' || f.LastCallSuitLen < 2 || AdjPts < 6) return false;
    if (f.OwnLastCall.Level == '4') return false;
    SetSideAgreedSuit(f.OwnFirstBid.Strain);
    f.Bid(f.OwnFirstBid.Strain);
    return true;
}

// Two over one in clubs, partner's notrump, a major agreed without slam
// values: pass.
bool PassMajorAfterClubsAndNotrump(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !f.TwoOverOneF || f.OwnSecondBid.Strain != 'c' || f.OwnThirdBid.Strain != 't') return false;
    if (f.AgreedSuit < 'h' || AdjPts > 19 || CountAces() > 2) return false;
    f.WantPass();
    return true;
}

// Two over one, a new suit agreed, slam values: once this holds the seat
// always ends its turn. With a minor agreed and fewer than three aces the
// five level, a grand or small slam with voids, or a pass; otherwise the
// ace ask, the cue bid, or a pass.
bool TwoOverOneSlamGroup(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !f.TwoOverOneF || NoAgreedSuit(f)) return false;
    const WideChar agreed = f.AgreedSuit;
    if (agreed == f.OwnSecondBid.Strain || agreed == f.OwnFirstBid.Strain) return false;
    if (!(AdjPts >= 19 || (AdjPts >= 17 && HasVoid()) || (AdjPts >= 17 && HasSingletonNotHonour()))) return false;
    if (!AcesForSlamWithTrumpKing()) return false;
    const i32 aces = CountAces();
    if (IsMinorStrain(agreed) && aces < 3) {
        if (ContractLevelChar() < '5') {
            f.BidAt('5', agreed);
            return true;
        }
        const WideChar singleton = FirstSingletonStrain();
        const bool singletonAce = singleton != 'b' && StrainCard(singleton, 1) == kAce;
        if (ContractLevelChar() == '5' && agreed == f.OwnLastCall.Strain && AdjPts >= 20 && HasVoid() &&
            (TwoOrMoreVoids() || singletonAce)) {
            if (AdjPts >= 23 && HasTrumpKing() && HasTrumpQueen()) f.BidAt('7', agreed);
            else f.Bid(agreed);
            return true;
        }
        f.WantPass();
        return true;
    }
    if (f.LongSuitLen >= 6 && AdjPts < 19 && agreed == f.OwnLastCall.Strain && SideJumpBid() && agreed != f.OwnFirstBid.Strain &&
        agreed != f.OwnThirdBid.Strain) {
        f.WantPass();
        return true;
    }
    if (!AceAskUnsuitable()) {
        f.AskForAces();
        return true;
    }
    if (ContractLevelChar() < '5' && CallIs(f.OwnLastCall, '4', 'c') && agreed == 'c' && aces >= 3 && AdjPts >= 22 && HasSingleton() &&
        !HasVoid()) {
        f.AskForAces();
        return true;
    }
    if (ContractLevelChar() < '6') {
        f.CueAnAce();
        return true;
    }
    f.WantPass();
    return true;
}

// Partner opened and a suit is agreed, twenty-two points: ace ask (one
// more with a low singleton beside short honours).
bool AceAskWithTwentyTwo(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || NoAgreedSuit(f) || !PartnerMadeFirstBid(f) || f.OwnFirstBid.Level != '1' || AdjPts < 22) return false;
    if (f.PartnerJumpShiftF || f.JumpBidF || AceAskUnsuitable()) return false;
    const WideChar singleton = FirstSingletonStrain();
    if (ShortHonourDoubletonPts() > 0 && singleton != 'b' && StrainCard(singleton, 1) < kQueen && AdjPts < 23) return false;
    f.AskForAces();
    return true;
}

// Partner's jump shift to 2NT, our major agreed below game: raise it.
bool RaiseMajorAfterJumpShiftNotrump(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || f.OwnFirstBid.Strain >= 'h' || f.OwnFirstBid.Level != '1' || f.OwnSecondBid.Strain == f.OwnFourthBid.Strain)
        return false;
    if (f.AgreedSuit < 'h' || f.AgreedSuit != f.OwnSecondBid.Strain || !IsTwoNotrump(f.OwnThirdBid) || !f.PartnerJumpShiftF) return false;
    const bool values = AdjPts >= 8 || (AdjPts == 7 && RangeIs15To17()) || ((AdjPts == 6 || AdjPts == 7) && RangeIs16To18());
    if (!values || IsGameReached()) return false;
    f.Bid(f.AgreedSuit);
    return true;
}

// Three suits bid around the table with our suit agreed: once this holds
// the seat raises with trumps, bids notrump balanced, or passes.
bool ThreeSuitsAroundGroup(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || f.OwnSecondBid.Strain != f.AgreedSuit || !ThreeSuitsBidAround()) return false;
    const bool agreedLast = f.AgreedSuit == f.OwnLastCall.Strain;
    const bool below = !IsGameReached();
    const bool majorAtThree = f.OwnLastCall.Level == '3' && IsMajorSuit(CurSuit);
    const bool goodFour = agreedLast && f.LastCallSuitLen >= 4 && below && LastSuitCard(3) >= kJack;
    if (AdjPts >= 14 && agreedLast && f.LastCallSuitLen >= 5 && below) f.Bid(f.AgreedSuit);
    else if (majorAtThree && AdjPts >= 12 && goodFour) f.Bid(f.AgreedSuit);
    else if (HCP >= 14 && below && IsBalanced()) f.Bid('t');
    else if (majorAtThree && f.OwnFirstBid.Strain > f.OwnThirdBid.Strain && AdjPts >= 9 && goodFour) f.Bid(f.AgreedSuit);
    else f.WantPass();
    return true;
}

// Partner's minor again over our 1NT after a jump, the unshown suit
// stopped and a balanced hand: notrump.
bool NotrumpOverMinorAfterJump(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !NoAgreedSuit(f) || f.OwnSecondBid.Strain == f.OwnFourthBid.Strain) return false;
    if (f.OwnFirstBid.Strain != f.OwnLastCall.Strain || f.OwnLastCall.Strain >= 'h' || f.LastCallSuitLen >= 3) return false;
    if (ContractLevelChar() != '3' || !IsOneNotrump(f.OwnFourthBid) || !(SideJumpBid() || PartnerJumpShifted())) return false;
    if (!FirstUnshownSuitStopped() || !BalancedOr5422()) return false;
    f.Bid('t');
    return true;
}

// Our suit raised by partner after our jump, controls: ace ask, or the cue
// bid (the agreed suit when no ace is left) where an ask does not suit.
bool SlamTryInOurJumpSuit(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || NoAgreedSuit(f) || f.AgreedSuit == f.OwnFirstBid.Strain || f.OwnFirstBid.Strain != f.OwnThirdBid.Strain) return false;
    if (AdjPts < 16 || IsGameReached() || f.AgreedSuit == f.OwnFourthBid.Strain) return false;
    if (f.AgreedSuit != f.OwnLastCall.Strain || f.AgreedSuit != f.OwnSecondBid.Strain || !SideJumpBid()) return false;
    const i32 aces = CountAces();
    if (!(aces >= 2 || (aces == 1 && f.AgreedSuit != 'c' && HasTrumpKing()))) return false;
    if (!AceAskUnsuitable()) f.AskForAces();
    else CueOrAgreedSuit(f);
    f.Decided = true;
    return true;
}

// Our major raised after our jump: raise on to game with five trumps or a
// sound three-level hand.
bool RaiseOurJumpMajor(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || f.AgreedSuit < 'h') return false;
    const bool fiveTrumps = AdjPts >= 9 && f.LastCallSuitLen >= 5;
    const bool sound = HCP >= 10 && !HasVoid() && ContractLevelChar() == '3' && f.OwnFirstBid.Strain < 'h' && f.LastCallSuitLen < 5;
    if (!(fiveTrumps || sound) || IsGameReached() || f.AgreedSuit == f.OwnFourthBid.Strain) return false;
    if (f.AgreedSuit != f.OwnLastCall.Strain || f.AgreedSuit != f.OwnSecondBid.Strain || !SideJumpBid()) return false;
    f.Bid(f.AgreedSuit);
    return true;
}

// Our notrump opening overcalled in a way their defence shows, our suit
// agreed with a void and a long suit: raise it.
bool RaiseAfterTheirNotrumpDefence(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || f.OwnFirstBid.Strain != 't') return false;
    const WideChar theirs = f.EnemyFirstBid.Strain;
    const bool shown = TransferDoneF ||
                       ((IsEnemyConvOn("BeckerF") || IsEnemyConvOn("RpstraF") || IsEnemyConvOn("AstroF")) && IsMajorStrain(theirs)) ||
                       (IsEnemyConvOn("Transf_overF") && theirs >= 'd') || (IsEnemyConvOn("D_O_N_TF") && f.EnemyFirstBid.By == 'D') ||
                       (IsEnemyConvOn("LandyF") && (theirs == 'd' || theirs == 'h' || theirs == 's'));
    if (!shown || NoAgreedSuit(f) || ContractLevelChar() > '5' || f.AgreedSuit != f.OwnLastCall.Strain || !HasVoid()) return false;
    if (!(HasSingleton() || f.LongSuitLen >= 7) || AdjPts < 17 || !(f.LongSuitLen >= 7 || TopOfEqualLongSuits() != '0')) return false;
    f.Bid(f.AgreedSuit);
    return true;
}

// Seventh call, our jump-shift minor raised, partner's notrump twice: pass
// below twenty-two.
bool PassAfterNotrumpTwice(LateResponseCascadeFrame& f)
{
    if (!SeventhCall(f) || f.OwnFirstBid.Strain >= 'h') return false;
    const WideChar second = f.OwnSecondBid.Strain;
    if (second >= 'h' || second != f.OwnFourthBid.Strain || second != f.OwnLastCall.Strain) return false;
    LoadFifthBid(f);
    if (f.OwnFifthBid.Strain != 't' || f.OwnThirdBid.Strain != 't' || AdjPts >= 22 || !HasJumpShifted()) return false;
    f.WantPass();
    return true;
}

// A suit agreed low, partner's notrump, balanced with two cards at most of
// the agreed suit: notrump.
bool NotrumpWithShortTrumps(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || NoAgreedSuit(f) || ContractLevelChar() >= '3' || f.OwnFirstBid.Strain != f.OwnFourthBid.Strain) return false;
    if (f.OwnLastCall.Strain != 't' || HCP < 9 || !NoShortSuit() || StrainCard(f.AgreedSuit, 3) != 0) return false;
    f.Bid('t');
    return true;
}

// At game in partner's agreed suit after our cue of their suit, short in
// it, no slam: pass.
bool PassGameAfterCueOfTheirSuit(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !f.SideFlag || !IsGameReached() || NoAgreedSuit(f) || f.AgreedSuit != f.OwnLastCall.Strain || AdjPts >= 20)
        return false;
    if (f.OwnFirstBid.Strain >= 'h' || f.EnemyFirstBid.Strain == 't' || f.OwnSecondBid.Strain != f.EnemyFirstBid.Strain) return false;
    if (CardsInTheirSuit() > 1 || f.LongSuitLen >= 6 || f.AgreedSuit == f.OwnThirdBid.Strain) return false;
    f.WantPass();
    return true;
}

// Our suit agreed at three after the opponents bid, short in theirs:
// raise.
bool RaiseShortInTheirSuit(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || NoAgreedSuit(f) || f.FirstSuitLen >= 2 || f.LongSuitLen >= 7) return false;
    const WideChar agreed = f.AgreedSuit;
    if (agreed != f.OwnLastCall.Strain || agreed != f.OwnSecondBid.Strain || agreed == f.OwnFirstBid.Strain) return false;
    if (ContractLevelChar() != '3' || AdjPts >= 22 || !OpponentsHaveBid(f) || f.EnemyFirstBid.Strain == 't') return false;
    if (CardsInTheirSuit() > 2 || f.OwnFirstBid.Strain != f.OwnThirdBid.Strain) return false;
    f.Bid(agreed);
    return true;
}

// The opponents in, a suit agreed, controls in their suit and two aces:
// ace ask, or a cue bid where an ask does not suit (a pass with no ace to
// cue).
bool SlamTryWithTheirSuitControlled(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || ContractLevelChar() >= '5' || NoAgreedSuit(f) || f.AgreedSuit != f.OwnLastCall.Strain) return false;
    if (CountAces() < 2 || AdjPts < 16 || !OpponentsHaveBid(f) || f.EnemyFirstBid.Strain == 't' || OppMadeTakeoutDbl()) return false;
    const i32 held = CardsInTheirSuit();
    if (held > 2 || (held == 2 && AdjPts < 18 && RankAt(OppFirstBidSuit(), 1) < kJack)) return false;
    const WideChar agreed = f.AgreedSuit;
    if (f.OwnThirdBid.Strain != f.OwnFirstBid.Strain && AdjPts < 19 && agreed != f.OwnFirstBid.Strain && agreed != f.OwnThirdBid.Strain &&
        f.OwnSecondBid.Strain == f.OwnFourthBid.Strain && SideJumpBid())
        return false;
    if (!AceAskUnsuitable()) {
        f.AskForAces();
        return true;
    }
    f.BidStrain = AceControlCueBid();
    if (f.BidStrain == '0') {
        f.WantPass();
        return true;
    }
    MarkSideCueBid();
    f.Bid(f.BidStrain);
    return true;
}

// Two over one after our jump, partner's new suit repeated at the
// contract, little of it: back to partner's first suit.
bool BackToFirstSuitAfterTwoOverOneJump(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !NoAgreedSuit(f) || ContractLevelChar() > '5' || !f.TwoOverOneF || !PartnerHoldsContract()) return false;
    if (f.OwnFirstBid.Strain == f.OwnThirdBid.Strain || f.OwnSecondBid.Strain != f.OwnFourthBid.Strain) return false;
    if (f.OwnLastCall.Strain != f.OwnThirdBid.Strain || f.OwnLastCall.Strain == 't' || f.LastCallSuitLen >= 2) return false;
    if (!f.JumpBidF || f.FirstSuitLen < 2 || !NoAceAskUnderWay()) return false;
    if (f.LongSuitLen >= 8 && LongSuitQualityScore(f) >= 11) return false;
    SetSideAgreedSuit(f.OwnFirstBid.Strain);
    f.Bid(f.OwnFirstBid.Strain);
    return true;
}

// Seventh call at three, partner's suit repeated, a modest minor and no
// shortness: notrump.
bool NotrumpAtSeventhCall(LateResponseCascadeFrame& f)
{
    if (!SeventhCall(f) || !NoAgreedSuit(f) || ContractLevelChar() != '3') return false;
    if (f.OwnFirstBid.Strain != f.OwnThirdBid.Strain || f.OwnFirstBid.Strain == 't') return false;
    if (f.OwnSecondBid.Strain == f.OwnFourthBid.Strain || f.OwnSecondBid.Strain == 't' || f.OwnLastCall.Strain == 't') return false;
    if (!NoAceAskUnderWay() || f.LongSuitLen > 6 || !LongSuitIsMinor(f) || HasVoid() || HasSingleton()) return false;
    f.Bid('t');
    return true;
}

const CascadeRule kStopperRules[] = {
    NotrumpWithFirmStopper,
    PassWithoutFirmStopper,
    AceAskAfterJumpShiftNotrump,
    SixAfterTransferAndNotrump,
    CueOverOurThreeNotrump,
    LongSuitOverThreeNotrumpAtSeventh,
    AfterReverseAndFourthSuit,
    FiveOfInvertedMinor,
    InvertedMinorAfterMajorShown,
    MinorSlamWithAces,
    CueAfterJumpShiftInMinor,
    RaiseMinorAfterJumpShift,
    SecondSuitAfterOurJump,
    PassMinorOverOurTwoNotrump,
    WeakOverOurNotrumpGroup,
    RaisePartnersRepeatedMajor,
    PassMajorAfterClubsAndNotrump,
    TwoOverOneSlamGroup,
    AceAskWithTwentyTwo,
    RaiseMajorAfterJumpShiftNotrump,
    ThreeSuitsAroundGroup,
    NotrumpOverMinorAfterJump,
    SlamTryInOurJumpSuit,
    RaiseOurJumpMajor,
    RaiseAfterTheirNotrumpDefence,
    PassAfterNotrumpTwice,
    NotrumpWithShortTrumps,
    PassGameAfterCueOfTheirSuit,
    RaiseShortInTheirSuit,
    SlamTryWithTheirSuitControlled,
    BackToFirstSuitAfterTwoOverOneJump,
    NotrumpAtSeventhCall,
};

} // namespace

bool LateResponseStopperRules(LateResponseCascadeFrame& f) { return RunCascadeRules(f, kStopperRules); }

} // namespace kestrix::late_rounds
