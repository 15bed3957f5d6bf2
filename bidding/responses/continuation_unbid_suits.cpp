// The unbid-suit rules that close the continuation's competitive block: an
// unbid suit of four or more is chosen, then the rules decide between it,
// partner's suit, the long suit and notrump, and fix or withdraw the
// decision by the contract's level.
#include "bidding/common/hand_tests.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/responses/continuation_frame.h"
#include "bidding/responses/continuation_readings.h"
#include "bidding/responses/response_helpers.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "bidding/common/bidding_choosers.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

using namespace continuation;

enum class Next { TheEnd, EndBlock, EndContinuation };

bool OppContractUndoubled() { return !IsPartnerLetter(Auction.Contract.By) && Auction.Contract.By != 'D'; }
bool GoodLongSuit(const ContinuationFrame& f) { return f.LongSuitLen >= 7 && LongSuitQuality() + f.LongSuitLen >= 10; }

void FixLevel()
{
    SpecialCallF = true;
    LevelFixedF = true;
}

// The quick decisions on the suit chosen.
void QuickDecisions(ContinuationFrame& f)
{
    if (GoodLongSuit(f) && AdjPts < 13) {
        Auction.NewLevel = '4';
        f.Done = true;
        return;
    }
    if (f.OppFirst.Level == '1' && f.OppFirst.Strain > f.SideFirst.Strain && f.Len >= 5 && f.LongSuitNo >= 3 &&
        f.SideFirst.Strain < 'h' && OppsOvercalled() && ContractLevelChar() == '1' && f.SideFirst.By != BidLetter &&
        WeakJumpOvercaller == ' ' && HCP >= 13 && HCP < 16 && SpadeLen < 4 && HeartLen < 4 && !IsConvOn("LmtRF")) {
        f.Strain = f.SideLast.Strain;
        Auction.NewLevel = '3';
        SetSideAgreedSuit(f.Strain);
        MarkSideJumpBid();
        f.Done = true;
        return;
    }
    if (f.Strain == f.SideLast.Strain) {
        f.Done = false;
        return;
    }
    if (f.LongSuitLen >= 6 && HandRank(f.LongSuitNo, 2) >= kTen && f.Strain != f.LongSuitCh &&
        !(f.LongSuitCh == f.OppFirst.Strain && SideOvercaller() == PartnerLetter())) {
        f.Strain = f.LongSuitCh;
        f.Done = true;
        return;
    }
    if (IsConvOn("Forcing1NTF") && HCP < 12 && f.OppLastSuitCh == ' ' && f.Strain < f.SideFirst.Strain && !TwoStrongAtTwo(f)) {
        f.Done = false;
        return;
    }
    if (f.OppLastSuitCh == ' ' && f.Strain < f.SideFirst.Strain && !TwoStrongAtTwo(f)) MarkSideTwoOverOne();
}

// The level checks; true when they go to the end.
bool LevelChecks(ContinuationFrame& f)
{
    const bool weakBelowTwoLevel = ContractLevelChar() == '2' && f.Strain < ContractStrain() &&
                                   ((IsMinorStrain(f.Strain) && TotalPts < 15) || (IsMajorStrain(f.Strain) && TotalPts < 12));
    if (weakBelowTwoLevel && !(f.OppLastSuitCh != ' ' && f.LongSuitLen >= 6 && HandRank(f.LongSuitNo, 1) >= kQueen)) {
        f.Done = false;
        return true;
    }
    const WideChar by = Auction.Contract.By;
    const bool seatOpened = f.SideFirst.By == BidLetter;
    if (ContractLevelChar() == '3' && !IsPartnerLetter(by) && by != BidLetter && seatOpened && f.LongSuitLen >= 6) {
        bool preempted = false;
        PreemptiveBid(false, f.Strain, f.Done, preempted);
        if (Auction.NewLevel == '3' && ContractStrain() > f.LongSuitCh) f.Done = false;
        Auction.NewLevel = '1';
        PreemptBidder = ' ';
        PreemptAlert = false;
        return true;
    }
    if (ContractLevelChar() >= '3' && seatOpened && TotalPts < 19) {
        f.Done = false;
        return true;
    }
    return f.Done;
}

// Done := 1 and the raises of partner's suit; true when they go to the end.
bool RaiseChecks(ContinuationFrame& f)
{
    f.Done = true;
    const bool partnersSuit = f.Strain == f.SideLast.Strain;
    if (ContractLevelChar() == '1' && !IsConvOn("VelInvMinorR") && !(IsConvOn("LmtRF") && f.SideLast.Strain >= 'h') && partnersSuit &&
        AdjPts >= 13) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
        return true;
    }
    if (((partnersSuit && TotalPts >= 11) || (Shape4333() && TotalPts >= 10)) && !(partnersSuit && GoodLongSuit(f))) {
        f.Done = false;
        return true;
    }
    return false;
}

// Calls over a two-level contract; true when they go to the end.
bool OverTwoLevelContract(ContinuationFrame& f)
{
    if (ContractLevelChar() == '2' && f.OppLastSuitCh != ' ' && f.Strain < ContractStrain() && f.SideLast.Strain >= 'h' && AdjPts >= 12 && f.Len >= 3) {
        f.Strain = f.SideLast.Strain;
        if (ContractStrain() < f.SideLast.Strain) {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        } else {
            Auction.NewLevel = '4';
        }
        SetSideAgreedSuit(f.Strain);
        return true;
    }
    const bool shortInTheirs =
        f.OppLastSuitCh != ' ' && (SuitOfLength(0) == f.OppLastSuitCh || SuitOfLength(1) == f.OppLastSuitCh);
    if (ContractLevelChar() == '2' && f.OppLastSuitCh != ' ' && OppsOvercalled() && f.Strain < ContractStrain() && HCP >= 15 &&
        (f.Len < 4 || ((f.Len == 4 || f.Len == 5) && f.SideFirst.Strain == 'c')) && shortInTheirs) {
        Auction.NewLevel = '4';
        MarkJumpShift(f.Strain);
        SetSideFlag(true);
        return true;
    }
    if (OppsOvercalled() && WeakJumpOvercaller != ' ' && (AdjPts >= 15 || (AdjPts >= 12 && f.Strain > f.OppLastSuitCh)) &&
        f.LongSuitLen >= 6 && HandRank(f.LongSuitNo, 1) >= kQueen && HandRank(f.LongSuitNo, 2) >= kTen) {
        f.RaiseMade = true;
        return true;
    }
    return false;
}

// Notrump over a one-level contract with a weak hand; true when it goes to
// the end.
bool WeakHandOverOneLevel(ContinuationFrame& f)
{
    if (ContractLevelChar() != '1' || f.OppLastSuitCh == ' ' || !OppsOvercalled() || f.Strain >= ContractStrain() || HCP >= 10 || f.LongSuitLen > 5)
        return false;
    const bool shortSupport = (f.SideFirst.Strain >= 'h' && f.Len < 3 && !IsConvOn("ACOLF")) || (f.Len < 4 && f.SideLast.Strain < 'h');
    if (!shortSupport || HasVoid() || HasSingleton()) return false;
    f.Strain = 't';
    return true;
}

Next FurtherChecks(ContinuationFrame& f)
{
    if (!f.Done) return Next::TheEnd;
    const bool newSuit = f.Strain != f.OppLastSuitCh && f.Strain != f.SideFirst.Strain && f.Strain != f.OppFirst.Strain;
    if (ContractLevelChar() == '3' && f.Strain != 'b' && f.Strain > ContractStrain() && OppsOvercalled() && newSuit &&
        ((AdjPts >= 16 && f.LongSuitLen >= 5 && HandRank(f.LongSuitNo, 1) >= kQueen && HandRank(f.LongSuitNo, 3) >= kTen) ||
         (AdjPts >= 15 && f.LongSuitLen >= 6 && LongSuitQuality() + f.LongSuitLen >= 9))) {
        FixLevel();
        return Next::TheEnd;
    }
    const bool minor = IsMinorStrain(f.Strain);
    if (ContractLevelChar() == '1' && AdjPts <= 13 && OppsOvercalled() && OppContractUndoubled() && f.SideFirst.Strain <= 'd' && minor &&
        HasFirmStopper(true)) {
        f.PassWanted = true;
        f.Ended = true;
        return Next::EndContinuation;
    }
    if (f.Len > 0 && f.LongSuitLen < 7 && f.LongSuitNo > 0 && ContractLevelChar() == '1' && HCP >= 8 && HCP <= 12 && OppsOvercalled() &&
        OppContractUndoubled() && f.SideFirst.Strain > 'd' && minor && HasFirmStopper(true)) {
        f.Strain = 't';
        if (HCP >= 10 && HandRank(f.LongSuitNo, 1) >= kQueen) {
            Auction.NewLevel = '2';
            MarkJumpShift('t');
        }
        return Next::TheEnd;
    }
    if (f.Len > 0 && f.LongSuitLen < 7 && f.LongSuitNo >= 3 && ContractLevelChar() == '2' && HCP >= 10 && HCP <= 12 && OppsOvercalled() &&
        OppContractUndoubled() && f.SideFirst.Strain > 'd' && minor && StopsOppSuit(true) && FirstUnshownSuitStopped() &&
        !HasStopper(SideFirstBidSuit()) && !HasVoid())
        f.Strain = 't';
    return Next::TheEnd;
}

Next UnbidSuitSteps(ContinuationFrame& f)
{
    if (BlackwoodAsker == BidLetter || f.Settled) return Next::EndBlock;
    if (!PickUnbidSuit('0', f.Strain)) return Next::EndBlock;
    QuickDecisions(f);
    if (LevelChecks(f) || RaiseChecks(f) || OverTwoLevelContract(f) || WeakHandOverOneLevel(f)) return Next::TheEnd;
    return FurtherChecks(f);
}

} // namespace

void CompetitiveUnbidSuitRules(ContinuationFrame& f)
{
    if (UnbidSuitSteps(f) != Next::TheEnd) return;
    if (f.Done && f.Strain == f.SideLast.Strain) SetSideAgreedSuit(f.Strain);
}

} // namespace kestrix
