// The cascade's first rules: an ace ask or a sign-off with a minor agreed
// after our 3NT, Gerber with a long suit after a jump, the ace cue bid with
// a void, notrump with an unsupported two-suiter, the small slam in the
// side's one suit, and the long major shown at the sixth call.
#include "bidding/common/hand_tests.h"
#include "bidding/late_rounds/late_response_cascade_frame.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix::late_rounds {

namespace {

// A minor agreed and our 3NT as the fourth bid: an ace ask with the aces for
// it, else four of the minor.
bool MinorAgreedAceAsk(LateResponseCascadeFrame& f)
{
    if (ContractLevelChar() > '4' || !SixthCall(f) || !IsMinorStrain(f.AgreedSuit) || !f.TwoOverOneF) return false;
    if (!CallIs(f.OwnFourthBid, '3', 't') || f.OwnThirdBid.Strain != 't' || f.OwnLastCall.Strain != f.OwnSecondBid.Strain) return false;
    if (AdjPts < 12) return false;
    const i32 aces = CountAces();
    if (f.AgreedSuit == 'c' && aces < 3) return false;
    if (f.AgreedSuit == 'd' && !(aces >= 2 || (aces == 1 && HasTrumpKing()))) return false;
    if ((HasSingletonKQJ() && AdjPts < 15) || AceAskUnsuitable()) f.Bid(f.AgreedSuit);
    else f.AskForAces();
    f.Decided = true;
    return true;
}

// Partner's 3NT after our jump, a good six-card suit: Gerber with the
// strain of our second bid agreed.
bool GerberAfterJumpWithLongSuit(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !NoAgreedSuit(f) || !CallIs(f.OwnLastCall, '3', 't') || TotalPts < 16) return false;
    if (f.OwnThirdBid.Level != '1' || !LetterIsNone(OppLastSuit()) || !f.JumpBidF || f.LongSuit == 0) return false;
    if (f.LongSuitLen < 6 || !(RankAt(f.LongSuit, 3) == kQueen || AdjPts >= 21)) return false;
    SetSideAgreedSuit(f.OwnSecondBid.Strain);
    SwitchSideToGerber();
    ClearSideNTAuction();
    f.AskForAces();
    return true;
}

// Partner has raised a suit of ours to agreement: with a void and a big hand
// the cheapest ace is cue-bid.
bool AceCueBidWithVoid(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || NoAgreedSuit(f)) return false;
    if (f.AgreedSuit == f.OwnSecondBid.Strain || f.AgreedSuit == f.OwnThirdBid.Strain || f.AgreedSuit != f.OwnLastCall.Strain) return false;
    if (AdjPts < 21 || !PartnerMadeFirstBid(f) || !LetterIsNone(SideSlamStage()) || ContractLevelChar() > '5') return false;
    if (!HasVoid() || CountAces() < 1) return false;
    const WideChar cue = AceControlCueBid();
    if (cue == '0') {
        // No ace left to cue: the agreed suit at the four level, as the
        // ace-cue choice does when it finds none (the call maker raises it).
        f.BidAt('4', f.AgreedSuit);
        return true;
    }
    f.BidStrain = cue;
    MarkSideCueBid();
    f.Bid(f.BidStrain);
    return true;
}

// Partner started in notrump (no length in the first bid's strain and no
// void) and has not supported either of our two suits: notrump.
bool NotrumpWithUnsupportedTwoSuiter(LateResponseCascadeFrame& f)
{
    if (!OpponentsSilent(f) || f.FirstSuitLen != 0 || !SixthCall(f) || f.LongSuitLen >= 7 || !NoAgreedSuit(f)) return false;
    if (ContractLevelChar() > '3' || !f.SideFlag || !HandIsTwoSuiter(f)) return false;
    if (f.OwnLastCall.Strain == f.OwnFirstBid.Strain || f.OwnLastCall.Strain == f.OwnThirdBid.Strain) return false;
    if (f.LastCallSuitLen >= 4 || HasVoid()) return false;
    f.Bid('t');
    return true;
}

// The side's one suit bid three times, support and the aces for it: six.
bool SmallSlamInTheSidesSuit(LateResponseCascadeFrame& f)
{
    if (ContractLevelChar() >= '6' || !SixthCall(f) || !NoAgreedSuit(f) || !f.SideFlag || !FirstThirdLastAlike(f)) return false;
    if (!(f.LastCallSuitLen >= 2 || (f.LastCallSuitLen == 1 && LastSuitCard(1) >= kJack))) return false;
    if (AdjPts < 20) return false;
    const i32 aces = CountAces();
    if (!(aces == 4 || (aces == 3 && LastSuitCard(1) != kAce))) return false;
    f.BidAt('6', f.OwnLastCall.Strain);
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    return true;
}

// Partner's 3NT after our major bid twice, a void and a long suit: back to
// the major when we hold the jack or better second in it.
bool LongMajorOverThreeNotrump(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !NoAgreedSuit(f) || !f.SideFlag || f.LongSuitLen < 6 || !CallIs(f.OwnLastCall, '3', 't')) return false;
    if (!HasVoid() || f.OwnSecondBid.Strain != f.OwnFourthBid.Strain || !IsMajorStrain(f.OwnSecondBid.Strain)) return false;
    if (RankAt(LetterToSuit(f.OwnSecondBid.Strain), 2) < kJack) return false;
    f.Bid(f.OwnSecondBid.Strain);
    return true;
}

// Partner's 3NT after our jump shift, our second suit partner's first: a
// Gerber ask with the aces for slam.
bool GerberAfterJumpShift(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !NoAgreedSuit(f) || !f.SideFlag || f.OwnLastCall.Strain != 't') return false;
    if (ContractLevelChar() != '3' || !PartnerHoldsContract() || SecondFiveCardSuit() != f.OwnFirstBid.Strain) return false;
    const i32 aces = CountAces();
    if (!HasJumpShifted() || !(aces >= 3 || (aces == 2 && HasVoid()))) return false;
    SwitchSideToGerber();
    f.AskForAces();
    return true;
}

// After partner's jump shift, hearts beside five spades and no fit yet:
// hearts.
bool HeartsBesideSpadesAfterJumpShift(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !NoAgreedSuit(f) || !f.SideFlag || TwoSuiterLongSuit() != 'h' || f.OwnFourthBid.Strain == 't') return false;
    if (f.OwnLastCall.Strain >= 'h' || ContractLevelChar() != '4') return false;
    if (f.OwnLastCall.Strain == f.OwnFirstBid.Strain || f.OwnFirstBid.Strain >= 'h') return false;
    if (f.LastCallSuitLen >= 3 || !f.PartnerJumpShiftF || SpadeLen < 5) return false;
    f.Bid('h');
    return true;
}

const CascadeRule kOpeningRules[] = {
    MinorAgreedAceAsk,
    GerberAfterJumpWithLongSuit,
    AceCueBidWithVoid,
    NotrumpWithUnsupportedTwoSuiter,
    SmallSlamInTheSidesSuit,
    LongMajorOverThreeNotrump,
    GerberAfterJumpShift,
    HeartsBesideSpadesAfterJumpShift,
};

} // namespace

bool LateResponseOpeningRules(LateResponseCascadeFrame& f) { return RunCascadeRules(f, kOpeningRules); }

} // namespace kestrix::late_rounds
