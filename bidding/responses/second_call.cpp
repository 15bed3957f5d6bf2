#include "bidding/responses/entries.h"

#include "bidding/responses/complete_second_call.h"
#include "bidding/responses/second_call_frame.h"
#include "bidding/common/response_calls.h"
#include "bidding/common/auction_suits.h"
#include "bidding/common/doubles.h"
#include "core/calls.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "bidding/common/response_marks.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/responses/competitive_second_call.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

void DecidePass(SecondCallFrame& f)
{
    f.Strain = 'b';
    f.Done = true;
    PassChosenF = true;
}

void TakeoutDoubleAndEnd(SecondCallFrame& f)
{
    SideDblF = true;
    RecordSideTakeoutDbl();
    MakeDoubleCall();
    f.Done = true;
    FinishCall();
    f.Ended = true;
}

i32 LongSuitQL(const SecondCallFrame& f) { return LongSuitQuality() + f.LongSuitLen; }

namespace {

void EvaluateBidder()
{
    LoadHandBySuit();
    CountSuitLengths();
    LoadBidderHCP();
    GetTotalPoints(BidSeat, TotalPts);
    GetBidderQuickTricks(QuickTricks);
}

void ReadAuction(SecondCallFrame& f)
{
    OppLastCall(f.OppLast);
    f.OppLastSuitCh = OppLastSuit();
    OppSecondBid(f.OppSecond);
    f.OppLastSuitNo = LetterToSuit(f.OppLastSuitCh);
    OppFirstBid(f.OppFirst);
    SideFirstBid(f.SideFirst);
    SideLastCall(f.SideLast);
}

void Preamble(SecondCallFrame& f)
{
    SpecialCallF = false;
    CallFlags[0] = false;
    PassChosenF = false;
    EvaluateBidder();
    ReadAuction(f);
    f.LongSuitNo = LongestSuit();
    f.LongSuitCh = SuitToLetter(f.LongSuitNo);
    f.LongSuitLen = LongestSuitLen();
    StoreAdjustedPoints();
    LoadAdjustedPoints();
    SpecialCallF = false;
    LenInSideLastCallSuit(f.LenInSideLastSuit);
    CollectOppBidSuits();
    // The count is taken again at the end of the take-out double groups; taking
    // it here as well gives the later readers a settled value on every path.
    f.StopperCount = CountStoppedSuits(false);
}

using RuleGroup = RuleOf<SecondCallFrame>;

// The groups after the competitive check, in their order.
const RuleGroup kGroups[] = {
    OppNotrumpHandOvers,   OppNotrumpOwnAction,         TakeoutDoubleAuctions,
    StrongTwoSlamAndMichaels, SplintersAndJacoby,       SlamDoublesAndTakeoutRebids,
    MoreTakeoutDoubleAnswers, PassedPartnerRebids,      EnemyNotrumpAndHighLevels,
    LowContractBlock,      DoublingSideAndEntryAnswers, LastRuleGroups,
};

} // namespace

void CompetitiveCheck(SecondCallFrame& f)
{
    CompetitiveSecondCall(f.Done, f.PassWantedF, f.RaiseMadeF, f.Strain);
    const TCallRec& c = Auction.Contract;
    if (LevelFixedF && c.Strain == f.SideLast.Strain && c.Level > f.SideLast.Level && c.By != PartnerLetter() &&
        SideOvercaller() == PartnerLetter())
        f.OwnLevelF = true;
    if (f.PassWantedF) DecidePass(f);
    if (CallFlags[3] && LastDoubler == BidLetter) f.PenaltyDoubleMadeF = true;
}

void SecondCallDecider()
{
    SecondCallFrame f;
    Preamble(f);
    FirstRuleGroup(f);
    if (!f.Done) CompetitiveCheck(f);
    if (!f.Ended)
        for (RuleGroup group : kGroups)
            if (group(f)) break;
    if (!f.Ended)
        CompleteSecondCall(f.StopperCount, f.LenInSideLastSuit, f.Done, f.ContF9, f.OwnLevelF, f.PreemptRulesNoCallF,
                           f.NTOvercallAnswerF, f.RaiseMadeF, f.Strain);
    // The fixed level belongs to this call only, as at the end of the first
    // call: left standing it would keep the next seat's weak bids from being
    // passed and fix levels that no rule of that call fixed.
    LevelFixedF = false;
}

// The doubling side's rules, the two-level openings, and the rules that
// follow them.
bool DoublingSideAndEntryAnswers(SecondCallFrame& f)
{
    const DoublingSideNext doubling = DoublingSideRules(f);
    if (doubling == DoublingSideNext::Ended) return f.Ended;
    if (doubling == DoublingSideNext::TwoLevelOpenings) TwoLevelOpeningRules(f);
    if (f.Ended) return f.Ended;
    OwnCallNext next = TakeoutAnswerAndLongSuits(f);
    if (next == OwnCallNext::OwnSecondCall) next = OwnSecondCallRules(f);
    if (next == OwnCallNext::EntryAnswers) next = PartnerEntryAnswers(f);
    if (next == OwnCallNext::EntryAnswers) next = AdvanceOvercallOrDefence(f);
    if (next == OwnCallNext::PreemptAnswers) PartnerPreemptAndEntry(f);
    return f.Ended;
}

} // namespace kestrix
