// The late-auction decider's opening chain: the ace ask after partner's
// notrump, the key-card and cue-bid rules after an inverted minor raise,
// the calls after the side's 5NT, the defences after a double of the side's
// 1NT, the rebids after a reverse, support doubles and redoubles with the
// one penalty double, and the takeout doubler's return to the first suit.
// The rules are tried in order; the first that decides ends the chain.
#include <iterator>

#include "bidding/common/ace_asks.h"
#include "bidding/common/doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/key_card_follow_up.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/strain_length.h"
#include "bidding/late_rounds/late_auction_frame.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/cue_bids.h"
#include "core/first_bid_tests.h"
#include "core/play_state.h"

namespace kestrix::late_rounds {

namespace {

using Rule = RuleOf<LateAuctionFrame>;

bool MadeBySeat(const TCallRec& c) { return c.By == BidLetter; }
bool OppsOpenedWithDouble(const LateAuctionFrame& f) { return f.EnemyFirstBid.By == 'D'; }
bool SupportDoublesOn() { return IsConvOn("SupportDbF"); }
bool SideRedoubledThird(const LateAuctionFrame& f) { return f.OwnThirdBid.By == 'Z'; }
bool MajorOrNotrumpAgreed(const LateAuctionFrame& f) { return f.AgreedSuit >= 'h' && f.AgreedSuit != 'b'; }
// A strain a bid can name; a cell without one (the reads below take the
// side's bids to be suit bids) is read as notrump, the one strain always
// biddable above the contract.
WideChar BiddableOrNotrump(WideChar strain) { return NamesABidStrain(strain) ? strain : 't'; }

// R1: the ace ask with slam values opposite partner's notrump opening.
bool NotrumpAceAsk(LateAuctionFrame& f)
{
    if (!IsConvOn("LebensohlF") || f.OwnSecondBid.Strain != 't' || IsBlankLetter(f.EnemyLastSuit) || f.Round != 5 ||
        ContractLevelChar() > '4' || f.OwnFirstBid.Strain != 't' || !MadeByPartner(f.OwnFirstBid) ||
        f.AgreedSuit == 'b' || f.AgreedSuit != ContractStrain())
        return false;
    if (!AtLeastByRange(AdjPts, 21, 18, 17)) return false;
    if (!(CountAces() >= 3 || (CountAces() == 2 && HasTrumpKing()))) return false;
    StartAceAsk(f.Decided, f.BidStrain);
    MakeBid(f.BidStrain);
    f.Decided = true;
    return true;
}

// R2: the key-card asker goes on after the inverted minor raise.
bool InvertedMinorKeyCardFollowUp(LateAuctionFrame& f)
{
    if (f.Round != 5 || f.SlamStage != '0' || !IsConvOn("RKCF") || !IsConvOn("VelInvMinorR") ||
        !IsBlankLetter(f.EnemyLastSuit) || f.OwnSecondBid.Level != '2' || !IsMinorStrain(f.OwnFirstBid.Strain) ||
        !IsMinorStrain(f.AgreedSuit) || !f.JumpBidF || !PartnerHoldsContract() || SideOpenedWeakTwo() ||
        f.AgreedSuit != f.OwnFirstBid.Strain || f.AgreedSuit != f.OwnSecondBid.Strain)
        return false;
    bool chosen = false;
    KeyCardFollowUp(chosen, f.PassWanted, f.BidStrain);
    if (f.PassWanted) {
        f.ChoosePass();
        return true;
    }
    // The follow-up may find nothing to say: the chain goes on.
    if (!chosen) return false;
    f.BidKept(f.BidStrain);
    return true;
}

// What R3 and R4 share: partner's 5NT in an uncontested auction with no ace
// ask under way.
bool PartnersFiveNotrump(const LateAuctionFrame& f)
{
    return f.Round == 5 && !SideCueBid() && CallIs(f.OwnLastCall, '5', 't') && f.SlamStage == ' ' &&
           IsBlankLetter(f.EnemyFirstBid.By);
}

// R3: the agreed suit over 5NT, at six with the values and controls.
bool AgreedSuitAfterFiveNotrump(LateAuctionFrame& f)
{
    if (!PartnersFiveNotrump(f) || f.AgreedSuit == 'b' || !NoAceAskUnderWay() || !IsConvOn("RKCF")) return false;
    const i32 aces = CountAces();
    const bool controls = aces >= 2 || (aces == 1 && HasTrumpKing() && HasShortSuit());
    if (AdjPts >= 18 && controls) f.BidAt('6', f.AgreedSuit);
    else f.BidKept(f.AgreedSuit);
    return true;
}

// R4: a suit over 5NT when nothing is agreed.
bool SuitAfterFiveNotrump(LateAuctionFrame& f)
{
    if (!PartnersFiveNotrump(f) || f.AgreedSuit != 'b' || !NoAceAskUnderWay()) return false;
    BidSuitAfter5NT(f.Decided, f.BidStrain);
    return true;
}

// What R5 to R7 share: the opponents' first call doubled the side's
// opening, with no ace ask or cue bid under way.
bool OverTheirDouble(const LateAuctionFrame& f)
{
    return f.Round == 5 && OppsOpenedWithDouble(f) && NoAceAskUnderWay() && !SideCueBid();
}

// R5: spades over partner's 3NT after the double of 1NT and Stayman.
bool SpadesOverThreeNotrumpAfterDouble(LateAuctionFrame& f)
{
    if (!OverTheirDouble(f) || !IsOneNotrump(f.OwnFirstBid) || !MadeBySeat(f.OwnFirstBid) ||
        f.OwnFourthBid.Strain != 'h' || SpadeLen < 4 || !PartnerIsPassedHand() || !f.StaymanUsedF || !f.SideFlag ||
        !PartnerHoldsContract() || !CallIs(CurrentContract(), '3', 't'))
        return false;
    if (!IsEnemyConvOn("BrozelF") && !IsEnemyConvOn("D_O_N_TF")) return false;
    f.BidKept('s');
    return true;
}

// R6: longer spades after the side's 4H over their DONT double.
bool SpadesOverFourHeartsAfterDouble(LateAuctionFrame& f)
{
    if (!OverTheirDouble(f) || !CallIs(f.OwnLastCall, '4', 'h') || SpadeLen <= HeartLen ||
        !MadeBySeat(f.OwnFirstBid) || !IsEnemyConvOn("D_O_N_TF"))
        return false;
    f.BidKept('s');
    return true;
}

// R7: the opener passes after their double when partner is a passed hand.
bool PassAfterDoubleOppositePassedHand(LateAuctionFrame& f)
{
    if (!OverTheirDouble(f) || !MadeBySeat(f.OwnFirstBid) || !PartnerIsPassedHand()) return false;
    f.ChoosePass();
    return true;
}

// R8: after a reverse and the side's 2NT, partner back in a minor at three.
bool ReverseAfterTwoNotrump(LateAuctionFrame& f)
{
    if (f.Round != 5 || !ReverseMade || !IsTwoNotrump(f.OwnFourthBid) || f.OwnLastCall.Level != '3' ||
        !IsMinorStrain(f.OwnLastCall.Strain))
        return false;
    const WideChar first = f.OwnFirstBid.Strain, third = f.OwnThirdBid.Strain, last = f.OwnLastCall.Strain;
    // 1: notrump with a balanced opening hand and the unshown suit held.
    if (IsBlankLetter(f.EnemyLastSuit) && ContractLevelChar() <= '3' &&
        ((IsBalanced() && HCP >= 12) || (Shape4333() && HCP >= 11))) {
        if (FirstUnshownSuitStopped() && IsMinorStrain(first) && last == first && third != first) {
            f.BidKept('t');
            return true;
        }
    }
    // 2, 3: content with partner's diamonds, or with three clubs opposite.
    if (last == 'd' || (first == 'c' && ClubLen >= 3)) {
        f.ChoosePass();
        return true;
    }
    // 4: four cards of the major of the side's third bid.
    if (IsMajorStrain(third) && LengthOfStrain(third) >= 4) {
        f.BidKept(third);
        SetSideAgreedSuit(third);
        return true;
    }
    // 5: without a six-card suit.
    if (f.LongSuitLen < 6) {
        // 5a: notrump from a balanced minor hand with the unshown suit held.
        if (IsMinorStrain(third) && IsMinorStrain(first) && f.AgreedSuit == 'b' && IsBalanced() && HCP >= 8 &&
            f.LastCallSuitLen < 4 && LengthOfStrain(first) <= 3 && last == first && ContractLevelChar() == '3' &&
            FirstUnshownSuitStopped()) {
            f.BidKept('t');
            return true;
        }
        // 5b: the third bid's suit when short in the first, else the first.
        const WideChar strain = BiddableOrNotrump(LengthOfStrain(first) <= 2 ? third : first);
        f.BidKept(strain);
        SetSideAgreedSuit(strain);
        return true;
    }
    // 6: a six-card suit of its own.
    f.BidKept(f.LongSuitLetter);
    return true;
}

// R9: notrump after a reverse and 2NT when partner's major finds no fit.
bool ReverseNoFitNotrump(LateAuctionFrame& f)
{
    if (f.Round != 5 || !ReverseMade || f.AgreedSuit != 'b' || !IsTwoNotrump(f.OwnFourthBid) ||
        f.LastCallSuitLen >= 2 || StrainLength(f.OwnThirdBid.Strain, 0) >= 3 || f.OwnLastCall.Strain < 'h' ||
        !IsBlankLetter(f.EnemyLastSuit) || f.OwnLastCall.Strain != f.OwnFirstBid.Strain || IsGameReached() ||
        !FirstUnshownSuitStopped())
        return false;
    f.BidKept('t');
    return true;
}

// R10: the notrump opener passes at game after Stayman and interference.
bool PassAtGameAfterStaymanInterference(LateAuctionFrame& f)
{
    if (f.Round != 5 || !f.StaymanUsedF || f.SlamStage != ' ' || IsBlankLetter(f.EnemyLastSuit) ||
        f.OwnFirstBid.Strain != 't' || !MadeBySeat(f.OwnFirstBid) || !IsGameReached())
        return false;
    f.ChoosePass();
    return true;
}

// What R11 to R14 share: the inverted minor raise, partner at the three
// level in the agreed minor.
bool InvertedMinorAtThree(const LateAuctionFrame& f)
{
    return IsConvOn("VelInvMinorR") && f.Round == 5 && IsMinorStrain(f.OwnFirstBid.Strain) &&
           f.OwnSecondBid.Strain == f.OwnFirstBid.Strain && !f.JumpBidF && f.OwnLastCall.Level == '3' &&
           f.AgreedSuit == f.OwnLastCall.Strain;
}

// R11: a control cue bid with a void in the third bid's suit.
bool InvertedMinorCueBid(LateAuctionFrame& f)
{
    if (!InvertedMinorAtThree(f) || ContractLevelChar() >= '4' || AdjPts < 20 || f.LastCallSuitLen < 5 ||
        CountAces() < 2 || !HasVoid() || SuitOfLength(0) != f.OwnThirdBid.Strain || ChooseCueBid(false, false) == '0')
        return false;
    const WideChar cue = ChooseCueBid(true, true);
    MarkSideCueBid();
    f.BidKept(cue);
    return true;
}

// R12: the agreed minor, jumping to five with 16 points.
bool InvertedMinorRaise(LateAuctionFrame& f)
{
    if (!InvertedMinorAtThree(f) || ContractLevelChar() >= '4' || AdjPts < 13 || f.LastCallSuitLen < 5) return false;
    if (AdjPts >= 16) {
        Auction.NewLevel = '5';
        MarkSideJumpBid();
    }
    f.BidKept(f.AgreedSuit);
    return true;
}

// R13: notrump with a balanced 13 in an uncontested auction.
bool InvertedMinorNotrump(LateAuctionFrame& f)
{
    if (!InvertedMinorAtThree(f) || AdjPts >= 16 || HCP < 13 || !IsBlankLetter(f.EnemyFirstBid.By) || !IsBalanced() ||
        !FirstUnshownSuitStopped())
        return false;
    f.BidKept('t');
    return true;
}

// R14: otherwise a pass below 16 points.
bool InvertedMinorPass(LateAuctionFrame& f)
{
    if (!InvertedMinorAtThree(f) || AdjPts >= 16) return false;
    f.ChoosePass();
    return true;
}

// R15: the penalty double after the side's redouble and partner's pass.
// Only a contract of the opponents that stands undoubled is doubled: a
// double of partner's contract or of a redoubled one cannot stand.
bool PenaltyDoubleAfterRedouble(LateAuctionFrame& f)
{
    if (!SupportDoublesOn() || f.OwnLastCall.Strain != 'b' || f.OwnFourthBid.Strain != 't' ||
        !MajorOrNotrumpAgreed(f) || !SideRedoubledThird(f) || HCP < 15 || ContractLevelChar() < '3' ||
        !OpponentsHoldUndoubled() || !LhoIsPassedHand() || !SideHasNoOvercaller())
        return false;
    MakeDoubleCall();
    f.Decided = true;
    MarkPenaltyDbl();
    FinishCall();
    f.ReturnNow = true;
    return true;
}

// R16: a pass when the contract stands doubled after the side's redouble.
bool PassOverDoubleAfterRedouble(LateAuctionFrame& f)
{
    if (!SupportDoublesOn() || f.OwnLastCall.Strain != 'b' || !ContractDoubled() || !SideRedoubledThird(f) ||
        !MajorOrNotrumpAgreed(f) || !LhoIsPassedHand() || !SideHasNoOvercaller())
        return false;
    f.ChoosePass();
    return true;
}

// R17: the redoubling opener with 19 points raises the agreed major.
bool RedoublerRaisesAgreed(LateAuctionFrame& f)
{
    if (!SupportDoublesOn() || !MadeBySeat(f.OwnFirstBid) || f.AgreedSuit != f.OwnLastCall.Strain ||
        IsGameReached() || !SideRedoubledThird(f) || !MajorOrNotrumpAgreed(f) || AdjPts < 19 ||
        Doubler != BidLetter || !LhoIsPassedHand() || !SideHasNoOvercaller())
        return false;
    f.BidKept(f.AgreedSuit);
    return true;
}

// R18: responder after the redouble, partner now in a lower strain.
bool ResponderAfterRedouble(LateAuctionFrame& f)
{
    if (!SupportDoublesOn() || !MadeByPartner(f.OwnFirstBid) || f.AgreedSuit == f.OwnLastCall.Strain ||
        f.AgreedSuit < f.OwnLastCall.Strain || !SideRedoubledThird(f) || !MajorOrNotrumpAgreed(f) || IsGameReached())
        return false;
    const WideChar last = f.OwnLastCall.Strain;
    const bool backToFirstMinor = last == f.OwnFirstBid.Strain;
    if (backToFirstMinor && IsMinorStrain(f.OwnFirstBid.Strain) && f.LastCallSuitLen >= 2 && AdjPts < 13) {
        f.ChoosePass();
        return true;
    }
    if (f.LastCallSuitLen == 3 && AdjPts >= 10 && backToFirstMinor && ContractLevelChar() < '4') {
        Auction.NewLevel = '4';
        SetSideAgreedSuit('b');
        SetSideAgreedSuit(last);
        f.BidKept(last);
        return true;
    }
    if (f.LastCallSuitLen >= 3 && AdjPts >= 12) {
        SetSideAgreedSuit('b');
        SetSideAgreedSuit(last);
        Auction.NewLevel = '5';
        MarkSideJumpBid();
        f.BidKept(last);
        return true;
    }
    if (ContractLevelChar() < '4') {
        Auction.NewLevel = '4';
        MarkSideJumpBid();
    }
    f.BidKept(f.AgreedSuit);
    return true;
}

// R19: the takeout doubler's side back to its first suit, or a pass.
bool TakeoutDoublerBackToFirstSuit(LateAuctionFrame& f)
{
    if (f.OwnLastCall.Strain == f.OwnFirstBid.Strain || f.OwnLastCall.Strain != f.OwnThirdBid.Strain ||
        !TkOutDblMade || Doubler != BidLetter || !OppMadeTakeoutDbl())
        return false;
    if (PartnerHoldsContract() && f.FirstSuitLen >= f.LastCallSuitLen) {
        const WideChar first = BiddableOrNotrump(f.OwnFirstBid.Strain);
        SetSideAgreedSuit(first);
        f.BidKept(first);
        return true;
    }
    f.ChoosePass();
    return true;
}

constexpr Rule kOpeningChain[] = {
    NotrumpAceAsk,
    InvertedMinorKeyCardFollowUp,
    AgreedSuitAfterFiveNotrump,
    SuitAfterFiveNotrump,
    SpadesOverThreeNotrumpAfterDouble,
    SpadesOverFourHeartsAfterDouble,
    PassAfterDoubleOppositePassedHand,
    ReverseAfterTwoNotrump,
    ReverseNoFitNotrump,
    PassAtGameAfterStaymanInterference,
    InvertedMinorCueBid,
    InvertedMinorRaise,
    InvertedMinorNotrump,
    InvertedMinorPass,
    PenaltyDoubleAfterRedouble,
    PassOverDoubleAfterRedouble,
    RedoublerRaisesAgreed,
    ResponderAfterRedouble,
    TakeoutDoublerBackToFirstSuit,
};

} // namespace

void BidSuitAfter5NT(bool& decided, WideChar& strain)
{
    TCallRec first = kEmptyCall, second = kEmptyCall, third = kEmptyCall, fourth = kEmptyCall;
    SideFirstBid(first);
    SideSecondBid(second);
    SideThirdBid(third);
    SideFourthBid(fourth);
    const i32 firstLen = LenInSideFirstBidSuit();
    const i32 thirdLen = LengthOfStrain(third.Strain);
    if (firstLen < 3 && second.Strain != 't' && thirdLen <= 1) strain = fourth.Strain;
    else if (firstLen >= 3 && thirdLen < firstLen) strain = first.Strain;
    else strain = third.Strain;
    strain = BiddableOrNotrump(strain);
    SetSideAgreedSuit(strain);
    MakeBid(strain);
    decided = true;
}

void LateOpeningChain(LateAuctionFrame& f)
{
    for (const Rule rule : kOpeningChain) {
        if (f.Decided || f.ReturnNow) return;
        if (rule(f)) return;
    }
}

} // namespace kestrix::late_rounds
