// The continuation when partner made both of the side's bids (raises, new
// suits, the sacrifice, the grand slam force, the jump raise, the penalty
// double of their minor, the preference after their double), the strong two
// opening with a 4-4-4-1 or 4-4-3-2 hand, partner's splinter, the bidder's
// own splinter raises, and the bidder's long suit after its own last call.
#include "bidding/competitive/entries.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/opener_rebid/continuation_frame.h"
#include "bidding/common/response_calls.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_record.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/response_choices.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

bool Theirs() { return !PartnerHoldsContract() && ContractByLetter() != BidLetter; }
bool PartnerBoth(const RebidValues& v) { return v.OwnFirst.By == PartnerLetter() && v.SecondBidder == PartnerLetter(); }

void AgreeFixed(ContinuationState& c, WideChar strain)
{
    c.Bid(strain, '1');
    SetSideAgreedSuit(strain);
    LevelFixedF = true;
}

void RaisesOfPartnersSuits(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (c.Open() && Prefs.Advanced && ContractByLetter() != 'D' && PartnerBoth(v) && v.OppSecond.Level >= '2' &&
        v.OwnLast.Strain == v.OwnFirst.Strain && !OppJumpBid()) {
        const WideChar four = NewFourCardSuit();
        if (!RhoHasPassed() && v.OwnLast.Strain < 'h' && AdjPts >= 10 && ContractLevelChar() == '2' &&
            ((v.OwnLast.Strain == 'c' && v.LastSuitLen <= 2) || (v.OwnLast.Strain == 'd' && v.LastSuitLen < 2)) &&
            four != 'b') {
            c.Bid(four, '1');
        } else if (((v.OwnLast.Strain >= 'h' && AdjPts >= 6 && !RhoHasPassed() && v.OppSecond.Strain != 't') ||
                    (v.OwnLast.Strain < 'h' && AdjPts >= 9 && !RhoHasPassed())) &&
                   (ContractStrain() <= v.OwnLast.Strain || ContractLevelChar() == '2') && v.LastSuitLen >= 2 && !IsGameReached() &&
                   v.OwnLast.By != v.OwnFirst.By) {
            AgreeFixed(c, v.OwnLast.Strain);
        }
    }
    if (c.Open() && Prefs.Advanced && PartnerBoth(v) && IsOppVul() && !IsSideVul() && v.LastSuitLen >= 5 && AdjPts >= 6 &&
        HCP >= 4 && IsGameReached() && ContractStrain() > v.OwnLast.Strain && ContractLevelChar() < '5')
        AgreeFixed(c, v.OwnLast.Strain);
    if (c.Open() && Prefs.Advanced && ContractLevelChar() < '5' && v.OwnLast.Strain != v.OppFirst.Strain &&
        v.OwnLast.Strain != v.OwnFirst.Strain && PartnerBoth(v) && v.LastSuitLen >= 5 && AdjPts >= 20 &&
        CountAces() >= 2 && HasVoid() && SuitOfLength(0) == v.OwnFirst.Strain && v.AgreedStrain == 'b' &&
        !IsConvOn("NegDblF")) {
        c.Bid('t', '5');
        SetSideAgreedSuit(v.OwnLast.Strain);
        GrandSlamForceBidder = BidLetter;
        if (Prefs.AGrandSlam) GrandSlamForceAlert = true;
    }
    if (c.Open() && Prefs.Advanced && PartnerBoth(v) && v.LastSuitLen >= 4 && AdjPts >= 16 && ContractLevelChar() < '5' &&
        v.OwnLast.Strain != v.OppFirst.Strain) {
        c.CallStrain = v.OwnLast.Strain;
        SetSideAgreedSuit(c.CallStrain);
        if (c.CallStrain < 'h')
            Auction.NewLevel = '5';
        else if (ContractLevelChar() <= '3' || (ContractLevelChar() == '4' && !PartnerHoldsContract() && ContractStrain() < c.CallStrain))
            Auction.NewLevel = '4';
        c.Decided = true;
    }
}

void DoublesAndPreferences(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (c.Open() && Prefs.Advanced && !SideMadeTakeoutDbl() && (v.OppLastStrain == 'c' || v.OppLastStrain == 'd') &&
        LenIn(v.OppLastStrain) >= 3 && v.LastSuitLen <= 2 && PartnerBoth(v) && ContractLevelChar() >= '4' && Theirs() &&
        v.OwnLast.Strain == v.OwnFirst.Strain && TotalPts > 4 &&
        !(ContractByLetter() == 'D' && v.OwnLast.By == PartnerLetter() && OppPenaltyDoubled())) {
        c.Double();
        if (c.Ended) return;
    }
    if (c.Open() && CallFlags[3] && LastDoubler != PartnerLetter() && LastDoubler != BidLetter && PartnerBoth(v) &&
        v.OppSecond.Level == '2' && ContractLevelChar() <= '3' && v.OwnFirst.Strain >= 'h' && v.FirstSuitLen >= 3 &&
        v.LastSuitLen < 3 && v.OwnLast.Strain <= 'd')
        AgreeFixed(c, v.OwnFirst.Strain);
}

bool FourFourShape() { return !IsNot4441() || !IsNot4432(); }

bool StrongTwoFollowUp(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (!c.Open() || !IsConvOn("TwoStrongBidF") || TotalPts < 32 || !FourFourShape()) return false;
    if (v.LastSuitLen == 4 && RankAt(CurSuit, 3) == kQueen) {
        c.Bid(v.OwnLast.Strain, '6');
        SetSideAgreedSuit(v.OwnLast.Strain);
        return true;  // the answers to partner's splinter are passed over
    }
    if (v.AgreedStrain == 'b' && v.LastSuitLen < 4) {
        Auction.NewLevel = '1';
        // With none of the three suits the strain passed in is kept.
        if (ClubLen >= 4 && v.OwnLast.Strain != 'd')
            c.CallStrain = 'd';
        else if (DiamondLen >= 4 && v.OwnLast.Strain != 'h')
            c.CallStrain = 'h';
        else if (HeartLen >= 4 && v.OwnLast.Strain != 's')
            c.CallStrain = 's';
        c.Decided = true;
    }
    return false;
}

void PartnersSplinter(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (!c.Open() || SplinterBid.Bidder != PartnerLetter()) return;
    if (v.OwnFirst.Level == '1' && PartnerIsPassedHand() &&
        (AdjPts < 16 || (AdjPts <= 18 && !HasVoid() && !HasSingleton()))) {
        c.BidNoLevel(v.AgreedStrain);
    } else if (v.OwnFirst.Level == '1' && HCP < 15 && ContractLevelChar() == '5' && Theirs() && ContractByLetter() != 'D' && !HasVoid()) {
        c.Double();
        return;
    } else {
        const i32 callsBefore = RecordedCallCount();
        SplinterReply(c.Decided, c.PassNowF, c.CallStrain);
        // The reply's own double ends the turn. LastDoubler cannot tell it
        // alone: it still names this seat after a double of an earlier round,
        // and a pass asked for then was lost.
        if (RecordedCallCount() != callsBefore) {
            c.Made();
            return;
        }
        // A reply with no strain to bid (nothing to choose over partner's
        // own contract, or no strain agreed) would leave the turn without a
        // call: the seat passes.
        if (!c.PassNowF && !NamesABidStrain(c.CallStrain)) c.PassNowF = true;
    }
    if (c.PassNowF) c.Ended = true;
}

bool SplinterShortness(const RebidValues& v)
{
    const WideChar theirs = v.OppLastStrain;
    if (AdjPts >= 19 && theirs != ' ' &&
        (SuitOfLength(0) == theirs || (SuitOfLength(1) == theirs && RankIn(theirs, 1) < kKing)))
        return true;
    return theirs == ' ' && !OppMadeTakeoutDbl() && AdjPts >= 19 &&
           (HasVoid() || (HasSingleton() && (HCP >= 14 || RankIn(SuitOfLength(1), 1) < kKing)));
}

void OwnSplinterRaises(ContinuationState& c)
{
    const RebidValues& v = c.V;
    const bool base = IsConvOn("SplinterF") && !IsConvOn("GerberF") && v.AgreedStrain == 'b' && !SideOpenedWeakTwo() &&
                      ContractLevelChar() <= '2' && !SideMadeTakeoutDbl();
    if (c.Open() && base && v.OwnLast.Level <= '2' && v.OwnLast.Strain >= 'h' && v.LosersX2 <= 14 &&
        v.LastSuitLen >= 4 && SplinterShortness(v) && !HasStrongSideSuit() &&
        (Intervener == '0' ? (!PartnerIsPassedHand() || AdjPts >= 19) : AdjPts >= 22))
        TrySplinterBid(c.Decided, c.CallStrain);
    if (c.Open() && base && v.OwnLast.Level == '2' && v.LosersX2 <= 11 && v.LastSuitLen >= 5 && AdjPts >= 16 &&
        v.OppLastStrain != ' ' &&
        (SuitOfLength(0) == v.OppLastStrain ||
         (SuitOfLength(1) == v.OppLastStrain && RankIn(v.OppLastStrain, 1) < kKing)) &&
        OppFirstBidByLHO())
        TrySplinterBid(c.Decided, c.CallStrain);
    if (c.Open() && v.OwnLast.By == BidLetter && v.LongLen >= 7 && !PartnerHoldsContract() &&
        (ContractLevelChar() < '3' || (ContractLevelChar() == '3' && ContractStrain() < v.LongLetter))) {
        c.Bid(v.LongLetter, '1');
        LevelFixedF = true;
        c.Ended = true;
    }
}

} // namespace

void ContinuationPartnersTwoBids(ContinuationState& c)
{
    RaisesOfPartnersSuits(c);
    DoublesAndPreferences(c);
    if (c.Ended) return;
    if (!StrongTwoFollowUp(c)) {
        PartnersSplinter(c);
        if (c.Ended) return;
    }
    OwnSplinterRaises(c);
}

} // namespace kestrix
