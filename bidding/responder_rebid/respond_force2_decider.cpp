// The partnership's fourth call after a forcing response: the entry values,
// the first stage, the rule groups in their order, the early exit and the
// hand-off to the rules of opener's new-suit auctions, which make the call.
#include "bidding/common/hand_predicates.h"
#include "bidding/common/reads.h"
#include "bidding/responder_rebid/entries.h"
#include "bidding/common/rebid_tools.h"
#include "bidding/responder_rebid/respond_force2_frame.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/hand_shape.h"
#include "core/sides.h"

namespace kestrix {

namespace force2 {

namespace {

i32 SuitNumberOf(WideChar strain)
{
    if (IsSuitStrain(strain)) return LetterToSuit(strain);
    return strain == 't' ? kNoTrumps : -1;
}

} // namespace

bool AcesWithLongSuitKing(const Force2Frame& f)
{
    return CountAces() >= 2 || (CountAces() == 1 && f.LongSuit != kClubs && KingFirstOrSecond(f.LongSuit));
}

void FourthSuitForcing(Force2Frame& f)
{
    BidFourthSuitForcing(f.Strain);
    if (IsCallStrainLetter(f.Strain)) f.Done = true;
}

void LoadForce2Values(Force2Frame& f)
{
    const bool done = f.Done;
    f = Force2Frame{};
    f.Done = done;
    SideFirstBid(f.First);
    ClearSideCallFlag();
    f.LongSuit = LongestSuit();
    f.LastSuit = SideLastCallSuit();
    LenInSideLastCallSuit(f.LastLen);
    SideLastCall(f.Last);
    SideSecondBid(f.Second);
    f.SecondSuit = SuitNumberOf(f.Second.Strain);
    SideThirdBid(f.Third);
    f.Agreed = SideAgreedSuit();
    f.OppLastSuit = OppLastSuit();
    f.FirstLen = LenInSideFirstBidSuit();
    f.SevenCardStrain = SevenCardSuit();
    GetSideFlag(f.SideFlag);
    f.SlamStage = SideSlamStage();
    f.Strain = 'b';
    f.LongLen = LongestSuitLen();
    f.LongStrain = f.LongSuit == 0 ? 'b' : SuitToLetter(f.LongSuit);
    f.TwoOverOne = SideTwoOverOne();
    f.StrongTwoStop = false;
    OppFirstBid(f.OppFirst);
    f.JumpShifted = HasJumpShifted();
}

} // namespace force2

using force2::Force2End;
using force2::Force2Frame;

// Nothing the decider decides flows back to the caller's flag: it makes the
// call itself, through the hand-off or one of its penalty doubles.
void RespondForce2Decider(bool done)
{
    Force2Frame f;
    f.Done = done;
    force2::LoadForce2Values(f);

    if (!f.Done) {
        RespondNewBdStrongTwo(f.Done, f.StrongTwoStop, f.Strain);
        // The stage made its penalty double: nothing is handed on.
        if (CallFlags[3] && HasPenaltyDoubled()) return;
        if (f.StrongTwoStop) DecidePass(f.Done);
    }
    if (!f.Done && PartnerJumpShifted()) {
        if (force2::Force2JumpShiftGroup(f) == Force2End::Return) return;
    }

    force2::Force2PassedPartnerAndAceAsks(f);
    if (force2::Force2CueBidChain(f) == Force2End::Return) return;
    if (force2::Force2RepeatAndGameForceGroups(f) == Force2End::Return) return;
    force2::Force2AceAsksAfterNotrump(f);

    if (!f.Done && !SideOpenedWeakTwo()) {
        force2::Force2SplintersAndOvercallAceAsk(f);
        force2::Force2TwoOverOneContinuations(f);
        force2::Force2StrongHands(f);
        force2::Force2LongSuitAndGameForce(f);
        force2::Force2ClosingGroups(f);
    }

    RespondNewBdDecider(f.Done, static_cast<std::uint8_t>(f.SideFlag ? 1 : 0), f.OppLastSuit, f.Agreed,
                        f.SlamStage, f.Strain);
}

} // namespace kestrix
