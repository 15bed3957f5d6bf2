// The close of the fourth call: the weak-hand run's exit block, which passes
// or enters the chosen call, and the tail that marks the side's call flag and
// records the side's fourth bid.
#include "bidding/common/entry_calls.h"
#include "bidding/common/reads.h"
#include "bidding/common/suit_finders.h"
#include "bidding/fourth_call/fourth_call_frame.h"
#include "core/auction_record.h"

namespace kestrix::fourth_call {

namespace {

// The pass tests made when no double was made in this turn.
bool ExitPasses(const FourthCallFrame& f)
{
    const bool weakUnfixed =
        TotalPts < 10 && !LevelFixedF && f.Last.Level != static_cast<WideChar>(f.First.Level + 2);
    const bool passUnfixed = PassChosenF && !LevelFixedF;
    const bool intoTheirSuit = f.OppSuit == f.Strain && !OppMadeMichaels() && !f.GameForce && !SideCallFlag();
    const bool passAfterSideDouble = PassChosenF && SideDblF;
    return weakUnfixed || passUnfixed || !f.Decided || intoTheirSuit || passAfterSideDouble;
}

// The call flag stays as it is after a pass, a call in the agreed strain,
// the cheap notrump calls and a weak hand's rebid of its long suit.
bool KeepsCallFlag(const FourthCallFrame& f)
{
    const WideChar level = Auction.NewLevel;
    const WideChar strain = Auction.NewStrain;
    const WideChar agreed = SideAgreedSuit();
    const bool notrumpNow = strain == 't';
    return MadeByBidder(f.First) ||
           (f.Strain != 'b' && CallIs(f.Last, '1', 't') && f.Strain < f.Second.Strain) || IsPassedHand() ||
           f.Strain == 'b' || f.Strain == agreed || (agreed == 'b' && f.Strain == f.Second.Strain) ||
           (notrumpNow && level == '1') || (notrumpNow && level >= '2' && ThreeSuitsBidAround()) ||
           (CallIs(f.Second, '1', 't') && f.LongLen >= 6 && HCP <= 8 && !SideJumpBid() && !PartnerJumpShifted()) ||
           (notrumpNow && level == '2' && !HasJumpShifted()) || (notrumpNow && level == '3');
}

} // namespace

void FourthCallExitBlock(FourthCallFrame& f)
{
    if ((!CallFlags[0] && ExitPasses(f)) || (PassChosenF && !LevelFixedF)) {
        FourthCallFrame::PassAndClearJumpShift();
        return;
    }
    const i32 before = RecordedCallCount();
    EnterBidStrain(f.Strain);
    if (PassChosenF) {
        FourthCallFrame::PassAndClearJumpShift();
        return;
    }
    // A decision with no strain after no double of this turn enters nothing:
    // its bookkeeping would book the contract as this seat's call.
    if (RecordedCallCount() == before && !CallFlags[0]) return;
    FinishCall();
}

void FourthCallTail(FourthCallFrame& f)
{
    if (!KeepsCallFlag(f)) SetSideCallFlag();
    StoreSideFourthBid();
}

} // namespace kestrix::fourth_call
