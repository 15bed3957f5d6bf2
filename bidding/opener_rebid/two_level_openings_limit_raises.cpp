// The third call of a side that opened a two-bid (weak or strong), the
// three-notrump rebid with an agreed minor, and the rebids after a limit
// raise of a major in competition. Whatever these rules do, the rules for
// two equal long suits are skipped: the decider goes on with its later rules.
#include "bidding/common/hand_tests.h"
#include "bidding/common/strain_length.h"
#include "bidding/opener_rebid/third_call.h"
#include "bidding/opener_rebid/entries.h"
#include "bidding/slam/entries.h"
#include "bidding/two_bids/entries.h"
#include "bidding/common/ace_asks.h"
#include "core/auction_record.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/auction_readings.h"
#include "core/vocabulary.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

void EndOfSection(ThirdCallState& s) { s.LateRulesNext = true; }

// ---- The side opened a weak two.
bool WeakTwoOpened(const ThirdCallState& s)
{
    const WideChar first = s.V.OwnFirst.Strain;
    return !s.Decided && SideOpenedWeakTwo() && IsConvOn("TwoWeakBidF") && first != 'c' &&
           !(IsConvOn("BenjF") && first == 'd');
}

bool AnswerAceAsk(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (ContractLevelChar() != '4' || v.OwnFirst.Strain == 't' || !IsConvOn("BlackWoodF")) return false;
    if (v.OwnLast.Level != '4' || v.OwnLast.Strain != 't') return false;
    BlackwoodReply(s.CallStrain);
    s.Decided = true;
    return true;
}

bool SacrificeNonVulnerable(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (ContractLevelChar() != '4' || PartnerHoldsContract() || ContractByLetter() == BidLetter || ContractByLetter() == 'D') return false;
    if (v.AgreedStrain == 'b' || v.OwnFirst.By != PartnerLetter() || v.FirstSuitLen < 4) return false;
    if (IsSideVul() || !IsOppVul()) return false;
    if (v.OwnLast.Strain == 'b' && !SideFirstBidStrongTwo() && AdjPts < 16) return false;
    s.CallStrain = v.AgreedStrain;
    s.Decided = true;
    return true;
}

bool TheirTakeoutDoublePassedForPenalty(const RebidValues& v)
{
    return ContractDoubled() && v.OppFirst.Strain == ' ' && OppMadeTakeoutDbl() && OppPenaltyDoubled();
}

bool PassTheirPenaltyDouble(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!TheirTakeoutDoublePassedForPenalty(v)) return false;
    const bool openerAfterPartnersRun = v.OwnFirst.By == BidLetter && v.OwnLast.Strain != v.OwnFirst.Strain &&
                                        v.OwnLast.By == PartnerLetter() && PartnerIsPassedHand();
    const bool answererAfterPartnersPass =
        v.OwnFirst.By == PartnerLetter() && v.OwnLast.Strain == 'b' && IsPassedHand();
    if (!openerAfterPartnersRun && !answererAfterPartnersPass) return false;
    PassNow(s);
    return true;
}

void WeakTwoRebid(ThirdCallState& s)
{
    EndOfSection(s);
    if (AnswerAceAsk(s) || SacrificeNonVulnerable(s) || PassTheirPenaltyDouble(s)) return;
    const i32 before = RecordedCallCount();
    RebidAfterWeakTwo(s.Decided, s.CallStrain);
    // A reply that the weak-two rules entered themselves is not made twice.
    if (RecordedCallCount() > before) {
        s.Ended = true;
        return;
    }
    if (!s.Decided && !PassChosenF && ContractDoubled()) PassNow(s);
}

// ---- A strong two.
// The strong-two rules may make a double themselves; then the turn is over.
void RunStrongTwoRules(ThirdCallState& s)
{
    const i32 before = RecordedCallCount();
    RebidAfterStrongTwo(s.Decided, s.CallStrain);
    if (RecordedCallCount() > before) s.Ended = true;
}

bool StrongTwoWithWeakTwos(ThirdCallState& s)
{
    if (s.Decided || !SideOpenedWeakTwo() || !IsConvOn("TwoWeakBidF") || !SideFirstBidStrongTwo()) return false;
    RunStrongTwoRules(s);
    if (PassChosenF) s.Decided = true;
    EndOfSection(s);
    return true;
}

// Over their game after the side's strong two and partner's pass: a long
// strong suit goes on, anything else passes.
void StrongTwoOverTheirGame(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    bool bid = false;
    if (v.OppLastStrain != 'b') {
        if (StrongLongSuitBid(s.CallStrain))
            bid = true;
        else if (v.LongLen >= 7 && RankAt(v.LongSuit, 3) == kQueen &&
                 (v.OppFirst.Level == '4' || ContractLevelChar() == '5' || v.LongLetter > v.OppLastStrain))
            bid = true;
    }
    // The strain is what the long-suit test left; when it named none there
    // is no bid to make and the seat passes.
    if (bid && IsSuitStrain(s.CallStrain)) {
        BidAt(s, s.CallStrain, '1');
        return;
    }
    PassNow(s);
}

bool StrongTwoOpenedRebid(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (s.Decided || !SideOpenedStrongTwo()) return false;
    EndOfSection(s);
    if (v.OwnLast.Strain == 'b' && IsGameReached()) {
        StrongTwoOverTheirGame(s);
    } else if (PartnerPenaltyDoubled()) {
        PassNow(s);
    } else {
        RunStrongTwoRules(s);
    }
    if (!s.Ended && s.Decided && ContractLevelChar() > '5') PassNow(s);
    return true;
}

// ---- Three notrump with an agreed minor.
bool StrongEnoughForThreeNotrump()
{
    const bool flat = !IsNot4333();
    if (IsConvOn("VelInvMinorR") && !SideJumpBid() && (TotalPts >= 15 || (TotalPts == 14 && flat))) return true;
    return TotalPts >= 19 || (TotalPts == 18 && flat);
}

bool ThreeNotrumpWithAgreedMinor(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (s.Decided || ContractLevelChar() > '3' || !IsMinorStrain(v.AgreedStrain) || s.StoppersHeld != 4) return false;
    if (!StrongEnoughForThreeNotrump() || !IsBalanced()) return false;
    if (HCP < 19 && SideOvercaller() != ' ' && PartnerIsPassedHand()) return false;
    if (!(HCP >= 19 || AdjPts >= 22 || (!OppMadeTakeoutDbl() && (OppAgreedSuit() == 'b' || HasFirmStopper(true)))))
        return false;
    const bool jump = ContractLevelChar() == '2';
    BidAt(s, 't', '3');
    if (jump) MarkJumpShift('t');
    EndOfSection(s);
    return true;
}

bool OvercallerPassesMinorRaise(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (s.Decided || !IsMinorStrain(v.AgreedStrain) || AdjPts >= 19 || SideOvercaller() != BidLetter) return false;
    if (v.OwnFirst.Level != '2' || v.OwnLast.Level != '3') return false;
    PassNow(s);
    EndOfSection(s);
    return true;
}

// ---- Partner's limit raise of the side's major in competition.
bool LimitRaiseGroup(const ThirdCallState& s)
{
    const RebidValues& v = s.V;
    return !s.Decided && v.OwnFirst.Level == '1' && NegDoubler == ' ' && v.AgreedStrain != 'b' && Prefs.Advanced &&
           v.OwnFirst.Strain >= 'h' && IsConvOn("LmtRF");
}

bool GameAfterJumpToTwoNotrump(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!LimitRaiseGroup(s) || ContractLevelChar() > '3' || AdjPts < 15) return false;
    if (v.OwnLast.Level != '2' || v.OwnLast.Strain != 't' || !PartnerJumpShifted() || !OppMadeTakeoutDbl())
        return false;
    BidAt(s, v.AgreedStrain, '4');
    EndOfSection(s);
    return true;
}

bool PartnerCueRaised(const RebidValues& v) { return PartnerHoldsContract() && v.OwnLast.Strain == v.OppFirst.Strain; }

bool AceAskAfterCueRaise(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!LimitRaiseGroup(s) || ContractLevelChar() != '3' || !PartnerCueRaised(v) || v.OwnLast.Level != '3') return false;
    if (OppOvercaller() == ' ' || v.OppSecond.By != ' ' || AceAskUnsuitable()) return false;
    if (!(CountAces() >= 2 || RankAt(SideAgreedSuitNum(), 3) == kQueen) || !TwoOrMoreSingletons()) return false;
    StartAceAsk(s.Decided, s.CallStrain);
    EndOfSection(s);
    return true;
}

bool RaiseAfterCueRaise(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!LimitRaiseGroup(s) || ContractLevelChar() > '3' || !PartnerCueRaised(v) || v.OwnLast.Level > '3') return false;
    if (OppOvercaller() == ' ' || CountAces() >= 2) return false;
    s.CallStrain = v.AgreedStrain;
    s.Decided = true;
    EndOfSection(s);
    const i32 agreed = SideAgreedSuitNum();
    const i32 theirs = OppFirstBidSuit();
    if (AdjPts >= 16 && IsSuit(theirs) && HandSuitLen(theirs) == 0 && v.AgreedStrain == v.LongLetter &&
        v.LongLen >= 6 && LongScore(v) >= 9 && CountAces() == 1 && RankAt(agreed, 1) != kAce) {
        s.CallStrain = AceControlCueBid();
        if (s.CallStrain == '0') {
            s.CallStrain = v.AgreedStrain;
            Auction.NewLevel = '4';
        } else {
            MarkSideCueBid();
        }
        return true;
    }
    const bool longSecondSuit =
        (v.TopLongLetter != '0' && StrainLength(v.TopLongLetter, 0) > 5) || TwoSuiterLongSuit() != '0';
    if (HCP < 12 && ContractLevelChar() == '2' && longSecondSuit)
        Auction.NewLevel = '3';
    else if (AdjPts >= 15)
        Auction.NewLevel = '4';
    return true;
}

} // namespace

void TwoLevelOpeningsAndLimitRaises(ThirdCallState& s)
{
    if (WeakTwoOpened(s)) {
        WeakTwoRebid(s);
        return;
    }
    if (StrongTwoWithWeakTwos(s) || StrongTwoOpenedRebid(s) || ThreeNotrumpWithAgreedMinor(s) ||
        OvercallerPassesMinorRaise(s))
        return;
    if (GameAfterJumpToTwoNotrump(s) || AceAskAfterCueRaise(s)) return;
    RaiseAfterCueRaise(s);
}

} // namespace kestrix
