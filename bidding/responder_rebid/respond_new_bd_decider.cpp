// The closing stage of the rebid after a forcing response: reads the
// auction once, tries the stages of opener's new-suit auctions while nothing
// is decided, and makes the seat's call itself.
#include "bidding/common/reads.h"
#include "bidding/responder_rebid/entries.h"
#include "bidding/responder_rebid/new_bd_frame.h"
#include "core/auction_record.h"
#include "core/double_predicates.h"
#include "core/play_state.h"

namespace kestrix {

namespace responder_rebid {

void LoadNewBdValues(NewBdFrame& f)
{
    SideFirstBid(f.First);
    SideLastCall(f.Last);
    f.LongSuit = LongestSuit();
    f.LongLen = LongestSuitLen();
    f.LongStrain = f.LongSuit == 0 ? 't' : SuitToLetter(f.LongSuit);
    LenInSideLastCallSuit(f.LastLen);
    SideThirdBid(f.Third);
    f.FirstLen = LenInSideFirstBidSuit();
    SideSecondBid(f.Second);
    f.TwoOverOne = SideTwoOverOne();
    OppFirstBid(f.OppFirst);
    f.JumpShifted = HasJumpShifted();
}

bool NewBdWeakHandPasses(const NewBdFrame& f)
{
    const WideChar level = ContractLevelChar();
    const bool doubleAllows = !SideMadeTakeoutDbl() || SideDblF || (LastDoubler != '0' && LastDoubler != BidLetter);
    const bool vulnerableAcolTwo = HCP >= 4 && IsSideVul() && f.First.Level == '2' && SideHasNoOvercaller() &&
                                   IsConvOn("ACOLF");
    const bool partnerBidTheirSuit = PartnerHoldsContract() && f.OppLastSuit == ContractStrain();
    return !SideOpenedWeakTwo() && TotalPts <= 9 && !LevelFixedF && level >= '2' && doubleAllows && SideRound() < 4 &&
           f.SideFlag == 0 && !vulnerableAcolTwo && !partnerBidTheirSuit;
}

namespace {

void PassNow()
{
    PassBid();
    CountPass();
}

// The weak hand's pass: a bid this seat has already shown in the review
// list is taken back first, and the jump marks its alerts announced go.
void PassInPlaceOfWeakCall()
{
    const RecordedCall* last = LastRecordedCall();
    if (last != nullptr && last->By == BidLetter && last->Level != 'P') UndoLastBid();
    PassNow();
    if (JumpBidAlert) ClearSideJumpBid();
    if (JumpShiftAlert) ClearJumpShift();
}

// A decided call is made through the call maker; a decision that left no
// strain to bid (a rule that found no suit) would enter nothing and leave
// the seat without a call, so the seat passes instead.
void MakeDecidedCall(WideChar strain)
{
    if (!NamesABidStrain(strain)) {
        PassNow();
        return;
    }
    MakeBid(strain);
}

void EndStageThreeA(NewBdFrame& f)
{
    if (!f.Done) {
        // Nothing decided: a pass, except while a slam sequence is at its
        // start, where the seat's call is left to its callers.
        if (f.SlamStage != '0') PassNow();
        return;
    }
    if (NewBdWeakHandPasses(f)) {
        PassInPlaceOfWeakCall();
        return;
    }
    MakeDecidedCall(f.Strain);
}

void RunStageThreeB(NewBdFrame& f)
{
    f.Strain = 't';
    NewBdClosingChoice(f);
    if (f.CallMade) return;
    // A row that left no strain to enter would book the contract as this
    // seat's call: the seat passes instead.
    if (!NamesABidStrain(f.Strain)) {
        PassNow();
        return;
    }
    EnterBidStrain(f.Strain);
    if (PassChosenF) {
        PassNow();
        return;
    }
    FinishCall();
}

bool TakesStageThreeA(const NewBdFrame& f)
{
    return f.Done || f.SlamStage == '0' || ContractLevelChar() > '3' || OppMadeTakeoutDbl() ||
           (f.OppLastSuit == ' ' && !RhoHasPassed());
}

} // namespace

} // namespace responder_rebid

void RespondNewBdDecider(bool done, std::uint8_t sideFlag, WideChar oppLastSuit, WideChar agreed, char slamStage,
                         WideChar strain)
{
    using namespace responder_rebid;
    NewBdFrame f;
    f.Done = done;
    f.SideFlag = sideFlag;
    f.OppLastSuit = oppLastSuit;
    f.Agreed = agreed;
    f.SlamStage = slamStage;
    f.Strain = strain;
    LoadNewBdValues(f);

    NewBdCueRaiseFourthSuitRules(f);
    NewBdPreferenceLongSuitRules(f);
    NewBdGeneralDoubleAgreedRules(f);
    if (f.CallMade) return;

    // After the side's weak two the seat makes no call here unless a pass
    // was chosen.
    if (SideOpenedWeakTwo() && !PassChosenF) return;
    if (PassChosenF) {
        PassNow();
        return;
    }

    NewBdSlamAndDirectCalls(f);
    if (f.CallMade) return;

    if (TakesStageThreeA(f)) {
        NewBdStageThreeARules(f);
        if (f.CallMade) return;
        EndStageThreeA(f);
        return;
    }
    RunStageThreeB(f);
}

} // namespace kestrix
