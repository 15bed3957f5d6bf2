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

namespace kestrix {

namespace {

WideChar CLevel() { return Auction.Contract.Level; }
WideChar CStrain() { return Auction.Contract.Strain; }
WideChar CBy() { return Auction.Contract.By; }
bool PartnersContract() { return CBy() == PartnerLetter(); }
bool MinorLetter(WideChar s) { return s == 'c' || s == 'd'; }
bool MajorSuit(i32 suit) { return suit == kSpades || suit == kHearts; }
i32 QualitySum(const RebidValues& v) { return LongSuitQuality() + v.LongLen; }
TCallRec OwnSecondNow()
{
    TCallRec r = kEmptyCall;
    SideSecondBid(r);
    return r;
}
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
        v.OwnLast.Strain == v.OppFirst.Strain && CLevel() <= '4' && IsPassedHand() && !PartnerIsPassedHand() &&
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
    const TCallRec second = OwnSecondNow();
    if (CLevel() == '5' && passed && SideMadeTakeoutDbl() && partnerFirst && TotalPts >= 6 && Doubler == ' ') {
        c.Double();
        if (c.Ended) return true;
    }
    if (CLevel() <= '4' && CStrain() < v.LongLetter && passed && SideMadeTakeoutDbl() && partnerFirst && AdjPts >= 12 &&
        v.LongLen >= 5 && MajorSuit(v.LongSuit) && v.LongLetter != v.OppLastStrain && v.LongLetter != v.OppSecond.Strain) {
        c.Bid(v.LongLetter, '1');
        c.Ended = true;
        return true;
    }
    if (NegDoubler == ' ' && Intervener == PartnerLetter() && CLevel() < '3' && v.SecondBidder == v.OwnFirst.By && passed &&
        v.OwnFirst.Level == ' ' && partnerFirst && AdjPts >= 10 && LenInSideSecondBidSuit() >= 3 && IsPassedHand()) {
        c.Bid(second.Strain, '1');
        SetSideAgreedSuit(second.Strain);
        c.Ended = true;
        return true;
    }
    TCallRec oppThird = kEmptyCall;
    OppThirdBid(oppThird);
    if (CStrain() != v.OppSecond.Strain && oppThird.Strain == v.OppSecond.Strain && v.OwnLast.Strain == 'b' &&
        !PartnersContract() && CBy() != BidLetter && CBy() != 'D' && CLevel() >= '4' && CStrain() != 't' &&
        CStrain() == v.OppFirst.Strain && v.OwnFirst.Level == ' ' && TotalPts < 19 && RankIn(CStrain(), 1) == kAce &&
        LenIn(oppThird.Strain) >= 4 && BlackwoodAsker == 'b' && GerberAsker == 'b' && !OppCueBid() &&
        OppFirstBidByRHO() && CountAces() >= 2) {
        c.Double();
        if (c.Ended) return true;
    }
    const bool notrumpBase = CLevel() <= '2' && HCP >= 6 && v.OppSecond.By != ' ' && v.SecondBidder == BidLetter &&
                             passed && v.OwnFirst.Level == ' ' && SideMadeTakeoutDbl() && StopsOppSuit(true) &&
                             StopsOppSuit(false) && (HCP >= 9 || v.OppSecond.By != 'Z');
    if (notrumpBase && second.Strain == 't' && MinorLetter(v.OppFirst.Strain)) {
        if (v.OppSecond.Strain == 'h' && RankOf(kSpades, 1) >= kQueen && SpadeLen >= 3) {
            Choose(c, 's');
            return true;
        }
        if (v.OppSecond.Strain == 's' && RankOf(kHearts, 1) >= kQueen && HeartLen >= 3) {
            Choose(c, 'h');
            return true;
        }
    }
    if (notrumpBase && !(v.OppSecond.Level == '2' && v.OppSecond.Strain == 't' && OppJumpShifted()) &&
        (CLevel() < '2' || HCP >= 10)) {
        Choose(c, 't');
        return true;
    }
    if (CLevel() < '3' && CStrain() == v.OppFirst.Strain && MinorLetter(v.OppFirst.Strain) &&
        CStrain() != v.OppSecond.Strain && v.OppSecond.By != ' ' && passed && SideMadeTakeoutDbl() && AdjPts >= 6 &&
        partnerFirst && ((v.OppSecond.Strain == 's' && HeartLen >= 4) || (v.OppSecond.Strain == 'h' && SpadeLen >= 4))) {
        const WideChar strain = v.OppSecond.Strain == 's' ? 'h' : 's';
        SetSideAgreedSuit(strain);
        Choose(c, strain);
        return true;
    }
    if (Prefs.Advanced && (CLevel() < '2' || (CLevel() == '2' && MinorLetter(CStrain()))) && passed &&
        MinorLetter(v.OppFirst.Strain) && v.OwnFirst.Level == ' ' && TotalPts < 19 && SideMadeTakeoutDbl() &&
        second.Strain == 's' && HeartLen == 4 && SpadeLen == 4 && RankOf(kSpades, 1) < kJack) {
        Choose(c, 'h');
        return true;
    }
    if (passed && v.OwnFirst.Level == ' ' && v.LongLetter != v.OppFirst.Strain && v.LongLetter != v.OppSecond.Strain &&
        ((AdjPts >= 10 && CLevel() == '1' && v.LongLen >= 6) ||
         (CLevel() <= '3' && v.LongLen >= 5 && MajorSuit(v.LongSuit) && MinorLetter(v.OppFirst.Strain) &&
          v.OppFirst.Strain == v.OppSecond.Strain)) &&
        QualitySum(v) >= 8 && partnerFirst && SideMadeTakeoutDbl()) {
        Choose(c, v.LongLetter);
        return true;
    }
    if (passed && v.OwnFirst.Level == ' ' && TotalPts < 19 && !OppPenaltyDoubled() && CLevel() == '2' &&
        v.LongLen >= 6 && MinorLetter(v.LongLetter) && v.OppFirst.Strain >= 'h' && v.OppFirst.Strain == v.OppSecond.Strain &&
        partnerFirst && SideMadeTakeoutDbl()) {
        Choose(c, v.LongLetter);
        return true;
    }
    if (CLevel() <= '2' && MinorLetter(v.OppFirst.Strain) && v.LongLetter >= 'h' && passed && partnerFirst &&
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
        (CLevel() > '3' || (v.LongLen < 6 && TopOfEqualLongSuits() == '0'))) {
        c.PassNow();
        return;
    }
    if (c.Open() && v.OwnFirst.By == PartnerLetter() && v.FirstSuitLen >= 5 && TotalPts <= 3 && CallFlags[2] &&
        CallFlags[3] && LastDoubler != '0' && LastDoubler != PartnerLetter() && LastDoubler != BidLetter &&
        CLevel() == '3' && MinorLetter(CStrain())) {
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
    if (c.Open() && v.OwnLast.By == ' ' && SplinterBid.Bidder == BidLetter && CBy() == BidLetter && CLevel() == '4' &&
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
