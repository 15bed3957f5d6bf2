// The round-four rules after the side's two-over-one response, first block
// of the second half: with a minor agreed, the minor (or notrump, or a
// penalty double at the six level), a control cue bid toward slam, or a
// pass with a minimum; with no suit agreed, the reverser's long suit, an ace
// ask over partner's new suit, a raise of partner's new suit, notrump with
// the unshown suits or the opponents' suit stopped, a two-suiter's second
// suit, or a pass.
#include "bidding/common/ace_asks.h"
#include "bidding/common/doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/round4_decider_frame.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/sides.h"

namespace kestrix::late_rounds {

namespace {

using Frame = Round4Frame;

// Partner's last call named a strain other than the suit of the side's
// second bid.
bool PartnerNamedNewStrain(const Frame& f) { return f.Last.Strain != f.Second.Strain; }

// The penalty double of the agreed-minor rule; the decider returns at once.
bool PenaltyDoubleAndEnd(Frame& f)
{
    MarkPenaltyDbl();
    MakeDoubleCall();
    f.Decided = true;
    FinishCall();
    f.Exit = Round4Exit::EndNow;
    return true;
}

// ---- A minor agreed.

// Their penalty double of the side's contract in the agreed minor leaves
// the minimum to the next rule.
bool TheyDoubledOurMinor(const Frame& f)
{
    return ContractStrain() == f.Agreed && ContractDoubled() && OppPenaltyDoubled();
}

// Over their six-level contract the double is made only when the side had
// already bid to the six level. A redoubled contract is not doubled again:
// that is no legal call, and the seat bids on instead.
bool DoubleTheirSlam()
{
    if (ContractBelow('6') || !OpponentsHoldUndoubled()) return false;
    TCallRec fourth = kEmptyCall;
    SideFourthBid(fourth);
    return fourth.Level >= '6';
}

bool MinimumInTheMinor(Frame& f)
{
    if (f.SideCue || f.Last.Strain == 't' || f.PartnerSuitLen > 2 || AdjPts > 17) return false;
    if (TheyDoubledOurMinor(f)) return false;
    Auction.NewLevel = '1';
    if (DoubleTheirSlam()) return PenaltyDoubleAndEnd(f);
    if (ContractAtMost('3') && FirstUnshownSuitStopped() && !HasVoid()) return f.BidAt('1', 't');
    return f.BidAt('1', f.Agreed);
}

bool ControlCueTowardSlam(Frame& f)
{
    if (!f.SideFlag || AdjPts < 15 || HasCall(f.OppFirst) || IsGameReached() || !f.PartnerCallIsContract()) return false;
    if (LetterToSuit(f.Agreed) != CurSuit || CountAces() < 2 || CurSuitRank(1) != kAce) return false;
    const WideChar cue = AceControlCueBid();
    if (cue == '0' || cue >= 'h') return false;
    MarkSideCueBid();
    return f.BidKept(cue);
}

bool PassTheMinimum(Frame& f) { return AdjPts <= 15 && !f.CallFlag && !f.SideCue && f.Pass(); }

// ---- No suit agreed.

bool ReverserRebidsLongSuit(Frame& f)
{
    if (f.LongLen < 6 || !ReverseMade || f.PartnerSuitLen > 1) return false;
    // A third bid that named no strain leaves nothing to rebid.
    if (!NamesABidStrain(f.Third.Strain)) return false;
    if (!ContractAtMost('3') && !(ContractAt('4') && ContractStrain() < f.Third.Strain)) return false;
    return f.BidAt('1', f.Third.Strain);
}

bool AceAskOverPartnersNewSuit(Frame& f)
{
    if (ReverseMade || !PartnerNamedNewStrain(f) || f.Last.Strain == 't' || f.PartnerSuitLen < 4) return false;
    if (AdjPts < 19 || CountAces() < 2 || !f.JumpShifted || AceAskUnsuitable()) return false;
    SetSideAgreedSuit(f.Last.Strain);
    StartAceAsk(f.Decided, f.Strain);
    return f.BidKept(f.Strain);
}

bool PassPartnersNewMinor(Frame& f)
{
    if (!PartnerNamedNewStrain(f) || f.Last.Strain >= 'h' || f.PartnerSuitLen != 4) return false;
    if (f.SecondSuitLen > 3 || f.LongLen > 6 || AdjPts > 17 || ForcingNotrumpOn()) return false;
    return f.Pass();
}

bool NotrumpWithRebidSuitAndStoppers(Frame& f)
{
    if (f.First.Strain != f.Third.Strain || f.Last.Strain >= 'h' || !PartnerNamedNewStrain(f)) return false;
    if (f.Second.Strain >= 'h' || f.PartnerSuitLen > 4 || f.SecondSuitLen > 2) return false;
    if (!IsBetween(f.LongLen, 5, 6) || !ContractAt('3') || !FirstUnshownSuitStopped()) return false;
    return f.BidKept('t');
}

bool RaisePartnersNewSuit(Frame& f)
{
    if (!PartnerNamedNewStrain(f) || f.PartnerSuitLen < 4 || f.LongLen > 6) return false;
    const WideChar strain = f.Last.Strain;
    Auction.NewLevel = '1';
    if (ContractAt('2') && strain >= 'h' && ContractStrain() >= strain && AdjPts > 15) {
        MarkSideJumpBid();
        Auction.NewLevel = '4';
    }
    SetSideAgreedSuit(strain);
    return f.BidKept(strain);
}

bool MajorOfTwoSuiterOverThreeNotrump(Frame& f)
{
    const WideChar longSuit = TwoSuiterLongSuit();
    if (!CallIs(CurrentContract(), '3', 't') || longSuit < 'h' || HCP > 14 || CountAces() > 2 || !HasSingletonKQJ()) return false;
    return f.BidKept(longSuit);
}

bool PassThreeNotrumpWithMinorTwoSuiter(Frame& f)
{
    if (!CallIs(CurrentContract(), '3', 't') || HCP > 12 || TwoSuiterLongSuit() == '0' || OtherFiveCardSuit() >= 'h') return false;
    return f.Pass();
}

bool ShowSecondFiveCardSuit(Frame& f)
{
    if (!ContractAtMost('3') || f.PartnerSuitLen > 2 || TwoSuiterLongSuit() == '0') return false;
    const WideChar other = OtherFiveCardSuit();
    if (other == 'b') return false;
    if (other == f.Second.Strain) SetSideAgreedSuit(other);
    return f.BidKept(other);
}

bool NotrumpWithTheirSuitStopped(Frame& f)
{
    if (CallIsBlank(f.OppFirst) || f.LongLen > 6 || f.LongSuit >= kClubs) return false;
    if (!ContractAtMost('3') || CallIs(CurrentContract(), '3', 't') || !PartnerNamedNewStrain(f)) return false;
    if (OppMadeTakeoutDbl() || HasVoid() || !StopsOppSuit(true)) return false;
    return f.BidKept('t');
}

const RuleOf<Frame> kAgreedMinorRules[] = {
    MinimumInTheMinor,
    ControlCueTowardSlam,
    PassTheMinimum,
};

const RuleOf<Frame> kNoAgreedSuitRules[] = {
    ReverserRebidsLongSuit,
    AceAskOverPartnersNewSuit,
    PassPartnersNewMinor,
    NotrumpWithRebidSuitAndStoppers,
    RaisePartnersNewSuit,
    MajorOfTwoSuiterOverThreeNotrump,
    PassThreeNotrumpWithMinorTwoSuiter,
    ShowSecondFiveCardSuit,
    NotrumpWithTheirSuitStopped,
};

} // namespace

void Round4TwoOverOneMinorRules(Round4Frame& f)
{
    if (!f.TwoOverOne) return;
    if (IsMinorStrain(f.Agreed))
        RunWhileOpen(f, Round4Open, kAgreedMinorRules);
    else if (f.Agreed == 'b')
        RunWhileOpen(f, Round4Open, kNoAgreedSuitRules);
}

} // namespace kestrix::late_rounds
