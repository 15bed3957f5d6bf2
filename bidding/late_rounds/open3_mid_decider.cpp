// The middle decider of the opener's third call: it loads its working values,
// stands aside in auctions it does not handle, runs its rule groups in order
// and, when none of them fired, keeps the seat for the completion decider or
// asks for a pass.
#include "bidding/common/reads.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/open3_mid_frame.h"
#include "core/bid_evaluators.h"
#include "core/holdings.h"

namespace kestrix {

namespace late_rounds {

void LoadOpen3MidValues(Open3MidFrame& f)
{
    f.LongSuit = LongestSuit();
    f.LongSuitLen = LongestSuitLen();
    f.AgreedSuit = SideAgreedSuit();
    SideFirstBid(f.OwnFirstBid);
    SideLastCall(f.OwnLastCall);
    LenInSideLastCallSuit(f.LastCallSuitLen);
    SideThirdBid(f.OwnThirdBid);
    SideSecondBid(f.OwnSecondBid);
    f.SecondSuitLen = LenInSideSecondBidSuit();
    GetSideFlag(f.SideFlag);
    f.StoppedSuits = CountStoppedSuits(false);
    OppFirstBid(f.EnemyFirstBid);
    f.CallFlag = SideCallFlag();
    f.JumpShiftF = HasJumpShifted();
    f.TwoOverOneF = SideTwoOverOne();
    // The rules read the last-call suit through the cursor. A pass or a
    // double names no strain: the cursor stays where it was, as the length
    // read above leaves it.
    const i32 lastSuit = LetterToSuit(f.OwnLastCall.Strain);
    if (lastSuit >= kNoTrumps) CurSuit = lastSuit;
    f.LongSuitLetter = SuitToLetter(f.LongSuit);
}

namespace {

// Auctions the decider leaves to the completion decider untouched.
bool StandsAside(const Open3MidFrame& f)
{
    return f.OwnSecondBid.Strain == f.OwnFirstBid.Strain || CallIs(f.OwnLastCall, '4', 't') || f.AgreedSuit == 'b' ||
           SideDblF;
}

} // namespace

} // namespace late_rounds

// Either one call (decided set), a pass asked of the caller (passWanted set),
// or neither: the seat then goes on to the completion decider.
void Open3MidDecider(bool& decided, bool& passWanted)
{
    using namespace late_rounds;
    Open3MidFrame f(decided, passWanted);
    LoadOpen3MidValues(f);
    if (StandsAside(f)) return;
    if (Open3MidMinorRules(f)) return;
    if (Open3MidLaterRules(f)) return;

    // No rule fired: with the side's call flag up, or a two-level contract
    // and values for game, the completion decider goes on; else pass.
    if (f.CallFlag) return;
    if (ContractLevelChar() == '2' && AdjPts >= 16) return;
    f.PassWanted = true;
}

} // namespace kestrix
