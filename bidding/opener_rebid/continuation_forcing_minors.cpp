// The continuation's hand-overs after partner's forcing 1NT and inverted
// minor raise, the pass over partner's four-level penalty double, the
// splinter bidder doubled, the advancer of partner's weak jump overcall,
// partner's cue bid after an overcall, the stop after a finished slam
// exchange, the preempt over their three-level overcall, the grand slam
// force reply, and the weak jump overcaller's own rebid.
#include "bidding/competitive/entries.h"
#include "bidding/opener_rebid/continuation_frame.h"
#include "bidding/common/response_calls.h"
#include "bidding/common/slam_calls.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "bidding/common/doubles.h"
#include "bidding/common/four_card_suit.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

bool Ours(WideChar letter) { return letter == BidLetter || letter == PartnerLetter(); }

void HandOversAndDoubles(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (c.Open() && IsConvOn("Forcing1NTF") && v.OppFirst.By == ' ' && v.OwnFirst.Strain >= 'h' &&
        CallIs(v.OwnLast, '1', 't') && v.OwnLast.By != v.OwnFirst.By && !PartnerIsPassedHand() && !OppMadeTakeoutDbl())
        Complete5RulesA(c.Decided, c.CallStrain);
    if (c.Open() && v.OwnFirst.By != BidLetter && CallFlags[1] && SideMadeTakeoutDbl() && LastDoubler == PartnerLetter() &&
        NegDoubler != PartnerLetter() && ContractLevelChar() >= '4' && v.OwnLast.By == 'D' && PartnerPenaltyDoubled()) {
        c.PassNow();
        return;
    }
    if (c.Open() && IsConvOn("VelInvMinorR") && v.OppFirst.By == ' ' && PartnerHoldsContract() && v.OwnFirst.Strain <= 'd' &&
        v.OwnLast.Level == '2' && v.OwnLast.Strain == v.OwnFirst.Strain)
        OpenRad5RulesB(c.Decided, c.CallStrain);
    if (c.Open() && SplinterBid.Bidder == BidLetter && SideSlamStage() == ' ' && !SideCueBid() &&
        v.OwnLast.Strain == 'b' && ContractByLetter() == 'D' && OppPenaltyDoubled()) {
        if (HasSingleton() && CountAces() >= 1) {
            Auction.NewLevel = '1';
            const WideChar cue = AceControlCueBid();
            if (cue == '0') {
                c.CallStrain = v.AgreedStrain;
            } else {
                c.CallStrain = cue;
                MarkSideCueBid();
            }
            ConsultManualIfOn();
            c.Decided = true;
        } else {
            MakeDoubleCall();
            if (CallFlags[0]) {
                c.Decided = true;
                FinishCall();
                ConsultManualIfOn();
                c.Made();
            }
        }
    }
}

void AdvanceWeakJumpOvercall(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (!c.Open() || !IsConvOn("weak_OvercallF") || ContractLevelChar() > '4' || WeakJumpOvercaller != PartnerLetter() ||
        !PartnerIsPassedHand())
        return;
    Auction.NewLevel = '1';
    if (OppOpenedWeakTwo()) return;
    if ((ContractLevelChar() == '2' || (ContractLevelChar() == '3' && ContractStrain() < v.LongLetter)) && TotalPts >= 16 && v.LongLen >= 6 &&
        v.LongLetter != v.OppLastStrain && RankAt(v.LongSuit, 1) >= kQueen && RankAt(v.LongSuit, 2) >= kTen) {
        c.BidNoLevel(v.OwnLast.Strain);
        return;
    }
    if (v.LastSuitLen >= 3 && v.OwnLast.Strain <= 'd' && !PartnerHoldsContract() &&
        (ContractLevelChar() < '4' || (ContractLevelChar() == '4' && v.LastSuitLen >= 4))) {
        c.Bid(v.OwnLast.Strain, v.LastSuitLen >= 4 ? '5' : '4');
        LevelFixedF = true;
        return;
    }
    if (TotalPts <= 16 && (OppPenaltyDoubled() || IsEnemyConvOn("NegDblF"))) {
        c.PassNow();
        return;
    }
    const bool values = TotalPts >= 10 && TotalPts <= 16;
    if (values && (v.LastSuitLen >= 3 || (v.LastSuitLen == 2 && RankAt(CurSuit, 1) >= kJack)) && v.LosersX2 <= 16 &&
        (CurSuit == kSpades || CurSuit == kHearts)) {
        c.BidNoLevel(v.OwnLast.Strain);
        LevelFixedF = true;
        return;
    }
    if (values && CurSuit < kClubs) c.PassNow();
}

void CueAfterOvercallAndStops(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (!c.Ended && (SideOvercaller() == PartnerLetter() || SideOvercaller() == BidLetter) && v.OppFirst.Level >= '3' &&
        PartnerHoldsContract() && v.OwnLast.Strain == v.OppLastStrain)
        ChooseSuitToBid(c.Decided, c.CallStrain);
    if (c.Open() && v.OppSecond.Level >= '3' && IsGameReached() &&
        ((Ours(SplinterBid.Bidder) && Ours(AceCueBidder)) || Ours(SplinterAnswerer))) {
        c.PassNow();
        return;
    }
    if (c.Open() && ContractLevelChar() <= '4' && v.OwnFirst.Level == '3' && v.OppFirst.Level == '3' && OppOvercaller() != ' ' &&
        v.OwnLast.Strain == v.OppLastStrain && v.OwnLast.Strain <= 'd') {
        Auction.NewLevel = '1';
        if (!RhoHasPassed()) {
            c.PassNow();
            return;
        }
        if (HeartLen >= SpadeLen && HeartLen >= 2)
            c.CallStrain = 'h';
        else if (SpadeLen >= 2)
            c.CallStrain = 's';
        else
            c.CallStrain = v.OwnFirst.Strain;
        c.Decided = true;
        LevelFixedF = true;
        return;
    }
    if (c.Open() && CallIs(v.OwnLast, '5', 't') && GrandSlamForceBidder == PartnerLetter()) {
        GrandSlamForceReply(c.CallStrain, c.Decided);
        c.Made();
    }
}

// Returns true when a rule acted.
bool WeakJumpOvercallerRebid(ContinuationState& c)
{
    const RebidValues& v = c.V;
    const bool partnerPenalty = v.OwnLast.By == 'D' && PartnerPenaltyDoubled();
    if (ContractLevelChar() >= '6' && ContractByLetter() == 'D' && LeadDirDbl) {
        c.PassNow();
        return true;
    }
    if (v.OwnLast.Strain != v.OwnFirst.Strain && v.OwnLast.Strain != 'b' && !partnerPenalty && ContractLevelChar() <= '4' &&
        (v.LastSuitLen >= 4 || (v.LastSuitLen == 3 && PartnerJumpShifted()))) {
        c.Bid(v.OwnLast.Strain, '1');
        SetSideAgreedSuit(c.CallStrain);
        LevelFixedF = true;
        return true;
    }
    if (CallIs(v.OwnLast, '2', 't') && PartnerHoldsContract() && CallIs(Auction.Contract, '2', 't')) {
        if (HasSingleton()) {
            c.CallStrain = SuitOfLength(1);
        } else if (HCP < 9) {
            c.CallStrain = v.OwnFirst.Strain;
        } else if (StopsOppSuit(true)) {
            c.CallStrain = 't';
        } else {
            c.CallStrain = v.OwnFirst.Strain;
            Auction.NewLevel = '4';
            MarkSideJumpBid();
        }
        c.Decided = true;
        LevelFixedF = true;
        return true;
    }
    if (v.OwnLast.Strain != v.OwnFirst.Strain && v.OwnLast.Strain != 'b' &&
        !(CallIs(v.OwnLast, '3', 't') && v.LongLen < 7 && (v.LongSuit == kClubs || v.LongSuit == kDiamonds) && !HasVoid()) &&
        ContractLevelChar() <= '4' && PartnerHoldsContract() && v.LastSuitLen < 2) {
        c.Bid(v.OwnFirst.Strain, '1');
        return true;
    }
    if (v.AgreedStrain >= 'h' && AdjPts >= 12 && v.OppSecond.By == ' ' && !IsGameReached() &&
        !(ContractLevelChar() == '3' && PartnerHoldsContract() && AdjPts < 15)) {
        c.Bid(v.AgreedStrain, '1');
        return true;
    }
    if (v.OwnLast.Strain == v.OppLastStrain && v.OwnLast.Strain != v.OwnFirst.Strain && v.OwnLast.By != v.OwnFirst.By &&
        !partnerPenalty) {
        c.CallStrain = FourCardSuitToBid(true, c.Decided);
        if (!c.Decided) c.CallStrain = PickThreeCardSuit(c.Decided);
        return true;
    }
    return false;
}

bool WeakJumpOvercallerLastRules(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (v.OwnLast.Strain != v.OwnFirst.Strain && PartnerHoldsContract() && ContractLevelChar() < '4' && v.LastSuitLen >= 3 &&
        AdjPts >= 13) {
        c.BidNoLevel(v.OwnLast.Strain);
        SetSideAgreedSuit(c.CallStrain);
        return true;
    }
    if (v.AgreedStrain >= 'h' && v.AgreedStrain == v.OwnLast.Strain && AdjPts >= 15 && !PartnerHoldsContract() &&
        (ContractLevelChar() < '4' || (ContractLevelChar() == '4' && ContractStrain() < v.AgreedStrain)) && v.LastSuitLen >= 6 && HasVoid() &&
        SuitOfLength(0) == OppAgreedSuit()) {
        c.BidNoLevel(v.AgreedStrain);
        return true;
    }
    if (!Prefs.Basic && v.AgreedStrain >= 'h' && v.AgreedStrain == v.OwnLast.Strain && PartnerHoldsContract() &&
        ContractLevelChar() == '5' && v.LastSuitLen >= 6 &&
        ((v.AgreedStrain == 's' && (HeartLen <= 1 || RankAt(kHearts, 1) == kAce)) ||
         (v.AgreedStrain == 'h' && (SpadeLen <= 1 || RankAt(kSpades, 1) == kAce)))) {
        c.BidNoLevel(v.AgreedStrain);
        return true;
    }
    c.PassNow();
    return true;
}

void OwnWeakJumpOvercall(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (!c.Open() || WeakJumpOvercaller != BidLetter ||
        (Prefs.Advanced && v.OwnLast.By == 'D' && ContractLevelChar() == '3' && v.OppFirst.Strain <= 'd' &&
         OppAgreedSuit() == v.OwnLast.Strain))
        return;
    // A choice of suit over partner's cue bid goes on to the later groups
    // whatever it found.
    if (WeakJumpOvercallerRebid(c) || c.Ended) return;
    WeakJumpOvercallerLastRules(c);
}

} // namespace

void ContinuationForcingNotrumpAndMinors(ContinuationState& c)
{
    HandOversAndDoubles(c);
    if (c.Ended) return;
    AdvanceWeakJumpOvercall(c);
    if (c.Ended) return;
    CueAfterOvercallAndStops(c);
    if (c.Ended) return;
    OwnWeakJumpOvercall(c);
}

} // namespace kestrix
