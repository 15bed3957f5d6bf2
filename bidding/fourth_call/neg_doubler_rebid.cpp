#include "bidding/fourth_call/neg_doubler_rebid.h"

#include "bidding/common/bidding_choosers.h"
#include "bidding/common/doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/fourth_call/fourth_call_sub_frame.h"
#include "core/auction_record.h"
#include "core/auction_tests.h"

namespace kestrix::fourth_call {

i32 NegDoublerFrame::FirstLen() { return LenInSideFirstBidSuit(); }

void NegDoublerFrame::MakeChosenPass()
{
    PassBid();
    CountPass();
    PassChosenF = true;
}

void NegDoublerFrame::RaiseFirstBidSuit()
{
    if (JumpWanted) {
        Auction.NewLevel = '3';
        const WideChar level = ContractLevelChar();
        if (level == '1' || (level == '2' && First.Strain > ContractStrain())) MarkSideJumpBid();
    } else {
        Auction.NewLevel = '1';
    }
    Strain = First.Strain;
    const WideChar agreed = Strain;
    MakeBid(Strain);
    SetSideAgreedSuit(agreed);
}

void NegDoublerFrame::BidNTByHCP()
{
    Strain = 't';
    if (HCP >= 10) {
        Auction.NewLevel = '3';
        if (ContractLevelChar() == '2') MarkJumpShift('t');
    } else {
        Auction.NewLevel = '2';
        if (ContractLevelChar() == '1') MarkJumpShift('t');
    }
    MakeBid(Strain);
}

void NegDoublerFrame::BidKept(WideChar strain, bool fixed, bool agree)
{
    Strain = strain;
    if (fixed) LevelFixedF = true;
    MakeBid(Strain);
    if (agree) SetSideAgreedSuit(strain);
}

void NegDoublerFrame::BidAt(WideChar level, WideChar strain, bool fixed, bool agree)
{
    Auction.NewLevel = level;
    BidKept(strain, fixed, agree);
}

// A double that cannot stand (our side's contract, or one already doubled)
// would leave the turn without a call: the seat passes instead.
static bool DoubleCanStand() { return IsLegalCall(AuctionCalls, {BidLetter, 'D', 'b'}); }

void NegDoublerFrame::PenaltyDouble()
{
    if (!DoubleCanStand()) return MakeChosenPass();
    MarkPenaltyDbl();
    MakeDoubleCall();
    RecordLastCaller();
}

void NegDoublerFrame::TakeoutDouble()
{
    if (!DoubleCanStand()) return MakeChosenPass();
    SideDblF = true;
    RecordSideTakeoutDbl();
    MakeDoubleCall();
    RecordLastCaller();
}

namespace {

using F = NegDoublerFrame;

// The passed hand with four hearts raises partner's heart rebid over the
// minor overcall of the spade opening.
bool PassedHandHeartRaise(F& f)
{
    if (AdjPts < 12 || !IsPassedHand() || !LhoIsPassedHand() || f.First.Strain != 's' || f.OppFirst.Strain > 'd' ||
        HeartLen != 4 || f.Third.Strain != 'h' || !PartnerHoldsContract() || ContractLevelChar() >= '3')
        return false;
    f.BidKept('h', false, true);
    return true;
}

// The cue-bid answers end in a bid: notrump, or an unbid suit found for the
// candidate, raised to the three level as a jump where partner's cue bid
// stands at two and the hand holds 10 to 12 HCP.
void CueBidAnswerTail(F& f, WideChar candidate)
{
    if (candidate == 't') {
        f.Strain = 't';
    } else {
        WideChar found = 'b';
        if (PickUnbidSuit(candidate, found) && found != f.OppFirst.Strain) {
            Auction.NewLevel = '1';
            f.Strain = found;
        } else {
            f.Strain = candidate;
        }
    }
    const bool lengthInStrain = f.Strain == 't' || LengthOfStrain(f.Strain) >= 4;
    if (IsBetween(HCP, 10, 12) && ContractLevelChar() == '2' && ContractStrain() == f.OppFirst.Strain &&
        PartnerHoldsContract() && lengthInStrain) {
        Auction.NewLevel = '3';
        if (candidate > ContractStrain()) MarkJumpShift(candidate);
    }
    f.BidKept(f.Strain, true);
}

// Partner's last call is a cue bid or a double of the opponents' suit.
void CueBidAnswers(F& f)
{
    const WideChar level = ContractLevelChar();
    if (f.Last.By == 'D' && f.Last.Level >= '3' && PartnerPenaltyDoubled()) return F::MakeChosenPass();
    if (AdjPts >= 12 && f.Last.By == 'D' && f.Last.Level == '2' && level == '3' && f.Last.Strain >= 'h' &&
        !PartnerPenaltyDoubled() && OppAgreedSuit() >= 'h')
        return f.BidKept(f.Last.Strain == 'h' ? 's' : 'h');
    if (level <= '2' && IsBalanced() && StopsOppSuit(false)) return CueBidAnswerTail(f, 't');
    if (AdjPts < 10 && F::FirstLen() >= 4) return f.BidKept(f.First.Strain, false, true);
    const i32 aces = CountAces();
    const bool acesEnough = aces >= 2 || (aces == 1 && RankAt(f.Longest, 1) == kAce &&
                                          f.LongLen + LongSuitQuality() >= 9);
    if (MadeByPartner(f.First) && f.LongLen >= 6 && f.OppFirst.Strain < 'h' && AdjPts >= 20 &&
        f.First.Strain < 'h' && f.OppFirst.Strain != f.First.Strain && acesEnough &&
        CountStoppedUnshownSuits() >= 2 && RankAt(SuitOfStrain(f.OppFirst.Strain), 2) == 0)
        return f.BidAt('6', SuitToLetter(f.Longest));
    WideChar candidate = 'h';
    if (f.OppFirst.Strain == 'h') candidate = 's';
    else if (f.OppFirst.Strain == 's') candidate = 'h';
    else if (SpadeLen >= 2) candidate = 's';
    CueBidAnswerTail(f, candidate);
}

} // namespace

void NegDoublerRebid()
{
    NegDoublerFrame f;
    f.FirstSuit = SideFirstBidSuit();
    f.OppLast = OppLastSuit();
    SideFirstBid(f.First);
    SideThirdBid(f.Third);
    SideLastCall(f.Last);
    OppSecondBid(f.OppSecond);
    OppFirstBid(f.OppFirst);
    LenInSideLastCallSuit(f.LastLen);
    f.LongLen = LongestSuitLen();
    f.Longest = LongestSuit();
    ClearSideCallFlag();

    if (PassedHandHeartRaise(f)) return;
    if (f.OppFirst.Strain == f.Last.Strain) return CueBidAnswers(f);
    if (TotalPts >= 13) return NegDoublerGameRules(f);
    if (TotalPts >= 10) return NegDoublerInvitationalRules(f);
    if (TotalPts >= 6) return NegDoublerWeakRules(f);
    NegDoublerFrame::MakeChosenPass();
}

} // namespace kestrix::fourth_call
