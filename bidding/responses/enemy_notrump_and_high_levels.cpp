// Continuations when the opponents overcalled with 1NT (leaving partner's
// double in, the hand-overs to the competitive deciders) and the pre-emptor's
// second call after partner passed.
#include "core/holdings.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/response_choices.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/responses/second_call_frame.h"
#include "bidding/common/slam_calls.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

bool TheirTransferPending() { return IsEnemyConvOn("JTBF") && TransferPendingF; }
bool TheirOneNotrump(const SecondCallFrame& f) { return f.OppFirst.Strain == 't' && f.OppFirst.Level == '1'; }

bool LeavePartnersDoubleIn(SecondCallFrame& f)
{
    if (f.Done || Prefs.Basic || f.SideLast.By != 'D' || OppOvercaller() == ' ' || f.OppFirst.Strain != 't') return f.Ended;
    if (f.OppSecond.Strain != ' ' || TheirTransferPending()) return f.Ended;
    DecidePass(f);
    return f.Ended;
}

bool EnemyTransferPending(SecondCallFrame& f)
{
    if (f.Done || OppOvercaller() == ' ' || !TheirOneNotrump(f) || !TheirTransferPending()) return f.Ended;
    CallOverOppTransfer(f.Done, f.CallMadeF, f.Strain);
    if (!f.Done) DecidePass(f);
    if (f.CallMadeF) f.Ended = true;
    return f.Ended;
}

bool TheyRunFromDoubledNotrump(SecondCallFrame& f)
{
    if (f.Done || Prefs.Basic || f.SideLast.By != 'D' || OppOvercaller() == ' ' || !TheirOneNotrump(f)) return f.Ended;
    if (f.OppSecond.Strain == ' ' || TheirTransferPending()) return f.Ended;
    AdvanceAfterDoubledNT();
    StoreSideSecondBid(Auction.Contract);
    SaveLastBid();
    f.Ended = true;
    return f.Ended;
}

bool EnemyNotrumpOvercall(SecondCallFrame& f)
{
    if (f.Done || f.SideLast.Strain == 'b' || Prefs.Basic || OppOvercaller() == ' ' || !TheirOneNotrump(f)) return f.Ended;
    if (f.OppSecond.Strain != ' ') return f.Ended;
    AnswerOverOppNTOvercall();
    f.Ended = true;
    return f.Ended;
}

bool CueBidOverTheirWeakTwo(SecondCallFrame& f)
{
    if (f.Done || !IsEnemyConvOn("TwoWeakBidF") || !OpenedBySelf(f) || f.SideLast.Strain != 'b') return f.Ended;
    if (f.SideFirst.Level != '3' || AdjPts < 22 || SideOvercaller() == ' ' || f.OppFirst.Level != '2' ||
        f.OppFirst.Strain == 'c')
        return f.Ended;
    if (OppAgreedSuit() != 'b' && AtMost(f.OppLastSuitNo, 1) && CountAces() >= 3) {
        f.Strain = f.OppLastSuitCh;
        SetSideCallFlag();
        f.OwnLevelF = true;
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        f.Done = true;
    } else {
        DecidePass(f);
    }
    return f.Ended;
}

bool DoubleWithTrumpStack(SecondCallFrame& f)
{
    if (f.Done || Auction.Contract.Level <= '4' || !OpenedBySelf(f) || f.SideLast.Strain != 'b' || TotalPts < 16) return f.Ended;
    const i32 s = f.OppLastSuitNo;
    if (CountAces() < 2 || s <= 0 || HandRank(s, 2) < kJack || !Holds(s, 3) || HandRank(s, 1) != kAce) return f.Ended;
    MakePenaltyDouble(f.Done);
    return f.Ended;
}

bool GameWithVeryLongSuit(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (f.Done || !OpenedBySelf(f) || f.SideLast.Strain != 'b' || f.SideFirst.Level != '3') return f.Ended;
    if (!(c.Level == '3' || (c.Level == '4' && c.Strain < f.LongSuitCh)) || c.By == BidLetter || c.By == 'D') return f.Ended;
    if (f.LongSuitLen < 8 || LongSuitQL(f) < 10 || SuitOfLength(0) != f.OppFirst.Strain) return f.Ended;
    f.Strain = f.LongSuitCh;
    f.Done = true;
    Auction.NewLevel = '4';
    return f.Ended;
}

bool DoubleFiveHeartsOverOwn4NT(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (f.Done || Prefs.Basic || !OpenedBySelf(f) || f.SideLast.Strain != 'b' || f.SideFirst.Level != '4' ||
        f.SideFirst.Strain != 't')
        return f.Ended;
    if (HCP < 18 || c.Level != '5' || c.Strain != 'h' || SideOvercaller() != BidLetter) return f.Ended;
    MakePenaltyDouble(f.Done);
    return f.Ended;
}

bool PreempterPasses(SecondCallFrame& f)
{
    if (f.Done || !(f.SideLast.By == BidLetter || OpenedBySelf(f)) || f.SideLast.Strain != 'b' || f.SideFirst.Level < '3')
        return f.Ended;
    const bool cueGoesOn = f.SideFirst.Level == '3' && f.SideFirst.Strain == f.OppFirst.Strain &&
                           IsMajorStrain(f.OppFirst.Strain) && f.OppFirst.Level == '1' &&
                           SideOvercaller() == BidLetter && Auction.Contract.By != BidLetter;
    if (!cueGoesOn) DecidePass(f);
    return f.Ended;
}

} // namespace

bool EnemyNotrumpAndHighLevels(SecondCallFrame& f)
{
    using Rule = RuleOf<SecondCallFrame>;
    static const Rule kRules[] = {
        LeavePartnersDoubleIn,  EnemyTransferPending, TheyRunFromDoubledNotrump, EnemyNotrumpOvercall,
        CueBidOverTheirWeakTwo, DoubleWithTrumpStack, GameWithVeryLongSuit,      DoubleFiveHeartsOverOwn4NT,
        PreempterPasses,
    };
    for (Rule rule : kRules)
        if (rule(f)) return f.Ended;
    return f.Ended;
}

} // namespace kestrix
