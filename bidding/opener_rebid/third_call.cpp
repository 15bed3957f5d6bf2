// The third-call decider: the values it prepares, the hand-over to the
// continuation, the overcaller's rebid after partner's pass, and the
// two-level openings' rebids. The lone overcaller's rules and the making of
// the call are in lone_overcaller.cpp.
#include "bidding/opener_rebid/third_call.h"
#include "bidding/opener_rebid/entries.h"

#include "bidding/common/unbid_stoppers.h"
#include "bidding/two_bids/entries.h"
#include "core/auction_record.h"
#include "core/auction_tests.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/auction_readings.h"
#include "bidding/common/pass_and_mark.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

void Prepare(ThirdCallState& s)
{
    CallFlags[0] = false;
    s.Decided = false;
    LoadHandBySuit();
    CountSuitLengths();
    LoadBidderHCP();
    GetTotalPoints(BidSeat, TotalPts);
    StoreAdjustedPoints();
    GetBidderQuickTricks(QuickTricks);
    PassChosenF = false;
    LoadAdjustedPoints();
    LoadRebidValues(s.V);
    s.CallStrain = 'b';
    s.DoubleMadeF = false;
    LaterRoundF = true;
    s.PassNowF = false;
    LevelFixedF = false;
    CountUnbidStoppers(false, s.SuitsToStop, s.StoppersHeld);
}

// The overcaller raises an agreed major after partner's pass.
void RaiseAgreedMajorAfterPass(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (s.Decided || !Prefs.Advanced || BidderHoldsContract() || Auction.Contract.Level > '3') return;
    if (v.AgreedStrain <= Auction.Contract.Strain || v.AgreedStrain < 'h') return;
    if (v.OwnLast.Strain != 'b' || !IsOvercaller() || AdjPts < 16) return;
    Auction.NewLevel = '1';
    BidNoLevel(s, v.AgreedStrain);
}

bool RebidVeryLongAgreedSuit(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (Auction.Contract.Level >= '5' || v.AgreedStrain != v.LongLetter || v.LongLen < 8) return false;
    if (LongScore(v) < 11) return false;
    if (ContractDoubled() && IsGameReached() && OppPenaltyDoubled()) return false;
    BidNoLevel(s, v.LongLetter);
    return true;
}

bool RaiseOwnSuitWithValues(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (Auction.Contract.Level != '3' || BidderHoldsContract() || AdjPts < 15) return false;
    if (v.AgreedStrain <= Auction.Contract.Strain || v.AgreedStrain != v.LongLetter) return false;
    if (v.LongLen < 6 || LongScore(v) < 9) return false;
    BidNoLevel(s, v.AgreedStrain);
    return true;
}

bool ShortInTheirSuit(const RebidValues& v)
{
    if (HasSingleton() && SuitOfLength(1) == v.OppFirst.Strain) return true;
    if (HasVoid() && SuitOfLength(0) == v.OppFirst.Strain) return true;
    if (TwoOrMoreSingletons() && SecondSingletonNum() == OppFirstBidSuit()) return true;
    return TwoOrMoreVoids();
}

bool LongSuitAtThreeWithShortness(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (Auction.Contract.Level != '3' || Auction.Contract.Strain >= v.LongLetter) return false;
    if (v.LongLen < 6 || LongScore(v) < 10 || !ShortInTheirSuit(v)) return false;
    BidNoLevel(s, v.LongLetter);
    return true;
}

bool LongSuitAfterTheirDouble(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.OppSecond.By != 'D' || v.OppFirst.Strain == v.LongLetter || v.LongLen < 6) return false;
    if (Auction.Contract.Level != '2' || Auction.Contract.Strain >= v.LongLetter) return false;
    if (PartnerLetter() != v.SecondBidder || LongScore(v) < 9) return false;
    BidNoLevel(s, v.LongLetter);
    return true;
}

bool LongSuitAtTwo(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (Auction.Contract.Level != '2' || v.OppFirst.Strain == v.LongLetter) return false;
    if (Auction.Contract.Strain >= v.LongLetter || v.LongLen < 6 || LongScore(v) < 10) return false;
    BidNoLevel(s, v.LongLetter);
    return true;
}

// The overcaller whose partner passed, with more than three losers: a long
// suit is rebid, otherwise the seat passes.
void OvercallerWithManyLosers(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (s.Decided || v.OwnLast.Strain != 'b' || !IsOvercaller() || v.LosersX2 <= 6) return;
    if (RebidVeryLongAgreedSuit(s) || RaiseOwnSuitWithValues(s) || LongSuitAtThreeWithShortness(s) ||
        LongSuitAfterTheirDouble(s) || LongSuitAtTwo(s))
        return;
    PassAndCount();
    s.Ended = true;
}

} // namespace

void OvercallerAfterPartnersPass(ThirdCallState& s)
{
    RaiseAgreedMajorAfterPass(s);
    OvercallerWithManyLosers(s);
}

void ThirdCallDecider()
{
    ThirdCallState s;
    Prepare(s);
    ThirdCallContinuation(s.SuitsToStop, s.StoppersHeld, s.Decided, s.CallMadeF, s.PassNowF, s.CallStrain);
    if (s.PassNowF) {
        PassAndCount();
        return;
    }
    if (s.CallMadeF) return;
    s.V.LastSuitNum = SideLastCallSuit();

    using Section = void (*)(ThirdCallState&);
    static constexpr Section kSections[] = {
        OvercallerAfterPartnersPass, AfterOppNotrumpOvercall, AfterDoublesAndOvercalls,
        MinimumHandSections,         PartnersTakeoutDouble,   TwoLevelOpeningsAndLimitRaises,
        TwoEqualLongSuits,           AfterOppTakeoutDouble,   LoneOvercallerRebid,
    };
    for (Section section : kSections) {
        section(s);
        if (s.Ended) return;
    }
    FinishThirdCall(s);
}

} // namespace kestrix
