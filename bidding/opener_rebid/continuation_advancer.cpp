// The continuation's last rules: the advancer of partner's take-out double
// or overcall after the side's pass (new suits, notrump, the other major,
// penalty doubles and passes), the pass after a redouble of a strong
// opening, and the splinter bidder's follow-up.
#include "bidding/common/response_choices.h"
#include "bidding/competitive/entries.h"
#include "bidding/opener_rebid/continuation_frame.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/vocabulary.h"
#include "bidding/opener_rebid/rebid_values.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

void Choose(ContinuationState& c, WideChar strain)
{
    c.CallStrain = strain;
    c.Decided = true;
    c.Ended = true;
}

void HeartsOrMinorOverTheirCue(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (SideOvercaller() == PartnerLetter() && v.OwnFirst.By != BidLetter && v.OppFirst.Level == '1' &&
        v.OwnFirst.Level == '2' && v.OwnFirst.Strain == 't' && v.SecondBidder == PartnerLetter() &&
        v.OwnLast.Strain == v.OppFirst.Strain && ContractLevelChar() <= '4' && IsPassedHand() && !PartnerIsPassedHand() &&
        OppAgreedSuit() == 'b' && v.OppSecond.By != ' ' && v.OppSecond.By != 'D') {
        c.Decided = false;
        const WideChar strain = HeartsOrOtherMinor();
        if (strain == v.OwnLast.Strain)
            c.PassNow();
        else
            Choose(c, strain);
    }
}

// The side's last call a pass not by partner, after partner's take-out double.
bool AdvancerRules(ContinuationState& c)
{
    const RebidValues& v = c.V;
    const bool passed = v.OwnLast.Strain == 'b' && v.OwnLast.By != PartnerLetter();
    const bool partnerFirst = v.OwnFirst.By == PartnerLetter();
    const TCallRec second = SideSecondBidNow();
    if (ContractLevelChar() == '5' && passed && SideMadeTakeoutDbl() && partnerFirst && TotalPts >= 6 && Doubler == ' ') {
        c.Double();
        if (c.Ended) return true;
    }
    if (ContractLevelChar() <= '4' && ContractStrain() < v.LongLetter && passed && SideMadeTakeoutDbl() && partnerFirst && AdjPts >= 12 &&
        v.LongLen >= 5 && IsMajorSuit(v.LongSuit) && v.LongLetter != v.OppLastStrain && v.LongLetter != v.OppSecond.Strain) {
        c.Bid(v.LongLetter, '1');
        c.Ended = true;
        return true;
    }
    if (NegDoubler == ' ' && Intervener == PartnerLetter() && ContractLevelChar() < '3' && v.SecondBidder == v.OwnFirst.By && passed &&
        v.OwnFirst.Level == ' ' && partnerFirst && AdjPts >= 10 && LenInSideSecondBidSuit() >= 3 && IsPassedHand()) {
        c.Bid(second.Strain, '1');
        SetSideAgreedSuit(second.Strain);
        c.Ended = true;
        return true;
    }
    TCallRec oppThird = kEmptyCall;
    OppThirdBid(oppThird);
    if (ContractStrain() != v.OppSecond.Strain && oppThird.Strain == v.OppSecond.Strain && v.OwnLast.Strain == 'b' &&
        !PartnerHoldsContract() && ContractByLetter() != BidLetter && ContractByLetter() != 'D' && ContractLevelChar() >= '4' && ContractStrain() != 't' &&
        ContractStrain() == v.OppFirst.Strain && v.OwnFirst.Level == ' ' && TotalPts < 19 && RankIn(ContractStrain(), 1) == kAce &&
        LenIn(oppThird.Strain) >= 4 && BlackwoodAsker == 'b' && GerberAsker == 'b' && !OppCueBid() &&
        OppFirstBidByRHO() && CountAces() >= 2) {
        c.Double();
        if (c.Ended) return true;
    }
    const bool notrumpBase = ContractLevelChar() <= '2' && HCP >= 6 && v.OppSecond.By != ' ' && v.SecondBidder == BidLetter &&
                             passed && v.OwnFirst.Level == ' ' && SideMadeTakeoutDbl() && StopsOppSuit(true) &&
                             StopsOppSuit(false) && (HCP >= 9 || v.OppSecond.By != 'Z');
    if (notrumpBase && second.Strain == 't' && IsMinorStrain(v.OppFirst.Strain)) {
        if (v.OppSecond.Strain == 'h' && RankAt(kSpades, 1) >= kQueen && SpadeLen >= 3) {
            Choose(c, 's');
            return true;
        }
        if (v.OppSecond.Strain == 's' && RankAt(kHearts, 1) >= kQueen && HeartLen >= 3) {
            Choose(c, 'h');
            return true;
        }
    }
    if (notrumpBase && !(v.OppSecond.Level == '2' && v.OppSecond.Strain == 't' && OppJumpShifted()) &&
        (ContractLevelChar() < '2' || HCP >= 10)) {
        Choose(c, 't');
        return true;
    }
    if (ContractLevelChar() < '3' && ContractStrain() == v.OppFirst.Strain && IsMinorStrain(v.OppFirst.Strain) &&
        ContractStrain() != v.OppSecond.Strain && v.OppSecond.By != ' ' && passed && SideMadeTakeoutDbl() && AdjPts >= 6 &&
        partnerFirst && ((v.OppSecond.Strain == 's' && HeartLen >= 4) || (v.OppSecond.Strain == 'h' && SpadeLen >= 4))) {
        const WideChar strain = v.OppSecond.Strain == 's' ? 'h' : 's';
        SetSideAgreedSuit(strain);
        Choose(c, strain);
        return true;
    }
    if (Prefs.Advanced && (ContractLevelChar() < '2' || (ContractLevelChar() == '2' && IsMinorStrain(ContractStrain()))) && passed &&
        IsMinorStrain(v.OppFirst.Strain) && v.OwnFirst.Level == ' ' && TotalPts < 19 && SideMadeTakeoutDbl() &&
        second.Strain == 's' && HeartLen == 4 && SpadeLen == 4 && RankAt(kSpades, 1) < kJack) {
        Choose(c, 'h');
        return true;
    }
    if (passed && v.OwnFirst.Level == ' ' && v.LongLetter != v.OppFirst.Strain && v.LongLetter != v.OppSecond.Strain &&
        ((AdjPts >= 10 && ContractLevelChar() == '1' && v.LongLen >= 6) ||
         (ContractLevelChar() <= '3' && v.LongLen >= 5 && IsMajorSuit(v.LongSuit) && IsMinorStrain(v.OppFirst.Strain) &&
          v.OppFirst.Strain == v.OppSecond.Strain)) &&
        LongScore(v) >= 8 && partnerFirst && SideMadeTakeoutDbl()) {
        Choose(c, v.LongLetter);
        return true;
    }
    if (passed && v.OwnFirst.Level == ' ' && TotalPts < 19 && !OppPenaltyDoubled() && ContractLevelChar() == '2' &&
        v.LongLen >= 6 && IsMinorStrain(v.LongLetter) && v.OppFirst.Strain >= 'h' && v.OppFirst.Strain == v.OppSecond.Strain &&
        partnerFirst && SideMadeTakeoutDbl()) {
        Choose(c, v.LongLetter);
        return true;
    }
    if (ContractLevelChar() <= '2' && IsMinorStrain(v.OppFirst.Strain) && v.LongLetter >= 'h' && passed && partnerFirst &&
        SideMadeTakeoutDbl() && HCP >= 10 && HasPenaltyDoubled()) {
        const WideChar other = OtherMajor();
        if (v.OppSecond.Strain != v.LongLetter || LenIn(other) >= 3)
            Choose(c, other);
        else
            c.PassNow();
        return true;
    }
    if (passed && v.OwnFirst.Level == ' ' && TotalPts < 19 && !OppPenaltyDoubled()) {
        c.PassNow();
        return true;
    }
    return false;
}

void RedoubleAndSplinter(ContinuationState& c)
{
    const RebidValues& v = c.V;
    const bool strongOpening = v.OwnFirst.Level == '2' && ((IsConvOn("TwoWeakBidF") && v.OwnFirst.Strain == 'c') ||
                                                           (!IsConvOn("TwoWeakBidF") && SideOpenedStrongTwo()));
    if (c.Open() && !strongOpening && NegDoubler == ' ' && LastDoubler == PartnerLetter() &&
        (CallFlags[1] || CallFlags[2]) && CallFlags[3] && QuickTricks >= 5 &&
        (ContractLevelChar() > '3' || (v.LongLen < 6 && TopOfEqualLongSuits() == '0'))) {
        c.PassNow();
        return;
    }
    if (c.Open() && v.OwnFirst.By == PartnerLetter() && v.FirstSuitLen >= 5 && TotalPts <= 3 && CallFlags[2] &&
        CallFlags[3] && LastDoubler != '0' && LastDoubler != PartnerLetter() && LastDoubler != BidLetter &&
        ContractLevelChar() == '3' && IsMinorStrain(ContractStrain())) {
        c.Bid(v.OwnFirst.Strain, '1');
        SetSideAgreedSuit(v.OwnFirst.Strain);
        LevelFixedF = true;
        c.Ended = true;
        return;
    }
    if (c.Open() && Doubler != ' ' && Doubler != PartnerLetter() && Doubler != BidLetter && OppOvercaller() != ' ' &&
        v.OppFirst.Level == '2' && v.OppFirst.Strain == 't' && v.OwnLast.Strain == 'b') {
        c.PassNow();
        return;
    }
    if (c.Open() && v.OwnLast.By == ' ' && SplinterBid.Bidder == BidLetter && ContractByLetter() == BidLetter && ContractLevelChar() == '4' &&
        v.AgreedStrain >= 'h' && OppPenaltyDoubled() && LeadDirDbl) {
        c.CallStrain = v.OwnFirst.Strain;
        c.Decided = true;
    }
}

} // namespace

void ContinuationAdvancerRules(ContinuationState& c)
{
    HeartsOrMinorOverTheirCue(c);
    if (c.Ended) return;
    if (c.Open() && AdvancerRules(c)) return;
    RedoubleAndSplinter(c);
}

} // namespace kestrix
