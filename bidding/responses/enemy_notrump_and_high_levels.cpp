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

namespace kestrix {

namespace {

bool TheirTransferPending() { return IsEnemyConvOn("JTBF") && TransferPendingF; }
bool TheirOneNotrump(const SecondCallFrame& f) { return f.OppFirst.Strain == 't' && f.OppFirst.Level == '1'; }

void LeavePartnersDoubleIn(SecondCallFrame& f)
{
    if (f.Done || Prefs.Basic || f.SideLast.By != 'D' || OppOvercaller() == ' ' || f.OppFirst.Strain != 't') return;
    if (f.OppSecond.Strain != ' ' || TheirTransferPending()) return;
    DecidePass(f);
}

void EnemyTransferPending(SecondCallFrame& f)
{
    if (f.Done || OppOvercaller() == ' ' || !TheirOneNotrump(f) || !TheirTransferPending()) return;
    DefenceOverEnemyTransfer(f.Done, f.CallMadeF, f.Strain);
    if (!f.Done) DecidePass(f);
    if (f.CallMadeF) f.Ended = true;
}

void TheyRunFromDoubledNotrump(SecondCallFrame& f)
{
    if (f.Done || Prefs.Basic || f.SideLast.By != 'D' || OppOvercaller() == ' ' || !TheirOneNotrump(f)) return;
    if (f.OppSecond.Strain == ' ' || TheirTransferPending()) return;
    AnswerAfterNTRunout();
    StoreSideSecondBid(Auction.Contract);
    SaveLastBid();
    f.Ended = true;
}

void EnemyNotrumpOvercall(SecondCallFrame& f)
{
    if (f.Done || f.SideLast.Strain == 'b' || Prefs.Basic || OppOvercaller() == ' ' || !TheirOneNotrump(f)) return;
    if (f.OppSecond.Strain != ' ') return;
    AnswerOverOppNTOvercall();
    f.Ended = true;
}

void CueBidOverTheirWeakTwo(SecondCallFrame& f)
{
    if (f.Done || !IsEnemyConvOn("TwoWeakBidF") || !OpenedBySelf(f) || f.SideLast.Strain != 'b') return;
    if (f.SideFirst.Level != '3' || AdjPts < 22 || SideOvercaller() == ' ' || f.OppFirst.Level != '2' ||
        f.OppFirst.Strain == 'c')
        return;
    if (OppAgreedSuit() != 'b' && AtMost(f.OppLastSuitNo, 1) && CountAces() >= 3) {
        f.Strain = f.OppLastSuitCh;
        SetSideCallFlag();
        f.OwnLevelF = true;
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        f.Done = true;
    } else {
        DecidePass(f);
    }
}

void DoubleWithTrumpStack(SecondCallFrame& f)
{
    if (f.Done || Auction.Contract.Level <= '4' || !OpenedBySelf(f) || f.SideLast.Strain != 'b' || TotalPts < 16) return;
    const i32 s = f.OppLastSuitNo;
    if (CountAces() < 2 || s <= 0 || HandRank(s, 2) < kJack || !Holds(s, 3) || HandRank(s, 1) != kAce) return;
    MakePenaltyDouble(f.Done);
}

void GameWithVeryLongSuit(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (f.Done || !OpenedBySelf(f) || f.SideLast.Strain != 'b' || f.SideFirst.Level != '3') return;
    if (!(c.Level == '3' || (c.Level == '4' && c.Strain < f.LongSuitCh)) || c.By == BidLetter || c.By == 'D') return;
    if (f.LongSuitLen < 8 || LongSuitQL(f) < 10 || SuitOfLength(0) != f.OppFirst.Strain) return;
    f.Strain = f.LongSuitCh;
    f.Done = true;
    Auction.NewLevel = '4';
}

void DoubleFiveHeartsOverOwn4NT(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (f.Done || Prefs.Basic || !OpenedBySelf(f) || f.SideLast.Strain != 'b' || f.SideFirst.Level != '4' ||
        f.SideFirst.Strain != 't')
        return;
    if (HCP < 18 || c.Level != '5' || c.Strain != 'h' || SideOvercaller() != BidLetter) return;
    MakePenaltyDouble(f.Done);
}

void PreempterPasses(SecondCallFrame& f)
{
    if (f.Done || !(f.SideLast.By == BidLetter || OpenedBySelf(f)) || f.SideLast.Strain != 'b' || f.SideFirst.Level < '3')
        return;
    const bool cueGoesOn = f.SideFirst.Level == '3' && f.SideFirst.Strain == f.OppFirst.Strain &&
                           IsMajorStrain(f.OppFirst.Strain) && f.OppFirst.Level == '1' &&
                           SideOvercaller() == BidLetter && Auction.Contract.By != BidLetter;
    if (!cueGoesOn) DecidePass(f);
}

} // namespace

void EnemyNotrumpAndHighLevels(SecondCallFrame& f)
{
    using Rule = void (*)(SecondCallFrame&);
    static const Rule kRules[] = {
        LeavePartnersDoubleIn,  EnemyTransferPending, TheyRunFromDoubledNotrump, EnemyNotrumpOvercall,
        CueBidOverTheirWeakTwo, DoubleWithTrumpStack, GameWithVeryLongSuit,      DoubleFiveHeartsOverOwn4NT,
        PreempterPasses,
    };
    for (Rule rule : kRules) {
        rule(f);
        if (f.Ended) return;
    }
}

} // namespace kestrix
