// The round-four rules after the side's two-over-one response: notrump
// games after an agreed minor, ace asks in a game force, the game and slam
// choice after partner rebid the first suit, the answers to partner's
// notrump and minor rebids after the side's 2NT, and notrump once partner
// has shown a stopper beside the agreed minor.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/minor_stopper_shown.h"
#include "bidding/late_rounds/round4_decider_frame.h"
#include "bidding/late_rounds/round4_two_over_one_steps.h"
#include "core/auction_tests.h"
#include "core/conventions.h"
#include "core/cue_bids.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"

namespace kestrix::late_rounds {

namespace {

using Frame = Round4Frame;

bool MinorAgreed(const Frame& f) { return IsMinorStrain(f.Agreed); }

// The side opened a major and its second bid named a suit.
bool MajorOpeningAndSuitResponse(const Frame& f) { return IsMajorStrain(f.First.Strain) && f.Second.Strain != 't'; }

// Partner rebid the first suit below the four level.
bool PartnerRebidFirstSuitLow(const Frame& f) { return PartnerRebidFirstSuit(f) && f.Last.Level < '4'; }

bool AllSuitsStopped() { return CountStoppedSuits(true) == 4; }

// The agreed suit is partner's strain and this hand's longest suit, and
// not the suit of the side's second bid.
bool AgreedLongSuitPartnerRebid(const Frame& f)
{
    return f.SuitAgreed() && f.Agreed == f.Last.Strain && f.Agreed == f.LongLetter && f.Agreed != f.Second.Strain;
}

// The side's third bid was 2NT and partner's last call named the suit of
// the side's second bid at the three level.
bool PartnerBackToSecondSuitOverTwoNotrump(const Frame& f)
{
    return IsTwoNotrump(f.Third) && f.Last.Level == '3' && f.Last.Strain == f.Second.Strain;
}

// ---- Notrump games and ace asks.

bool NotrumpGameWithAllStopped(Frame& f)
{
    if (!f.TwoOverOne || !ContractAtMost('3') || !PartnerRebidFirstSuit(f) || !MinorAgreed(f)) return false;
    if (!AllSuitsStopped() || TotalPts < 15 || !IsBalanced()) return false;
    return f.BidAt('3', 't');
}

bool AceAskAfterJumpInGameForce(Frame& f)
{
    if (!f.TwoOverOne || !f.SuitAgreed() || f.First.Strain == 't' || f.Second.Strain == 't') return false;
    if (!PartnerRebidFirstSuit(f) || !f.SideFlag || !SideJumpBid() || AdjPts < 19) return false;
    const bool aces = CountAces() >= 3 || (CountAces() == 2 && f.First.Strain != 'c');
    return aces && !AceAskUnsuitable() && AskForAces(f);
}

bool NotrumpGameWithOneAce(Frame& f)
{
    if (!f.TwoOverOne || !IsMajorStrain(f.Agreed) || !IsMajorStrain(f.First.Strain) || f.Second.Strain >= 'h') return false;
    if (!PartnerRebidFirstSuitLow(f) || !IsTwoNotrump(f.Third) || IsConvOn("ACOLF")) return false;
    if (CountAces() != 1 || HCP >= 16 || f.PartnerSuitLen >= 6 || !IsBalanced()) return false;
    return f.BidAt('3', 't');
}

bool AceAskWithThreeAcesBalanced(Frame& f)
{
    if (!f.TwoOverOne || !f.SuitAgreed() || !MajorOpeningAndSuitResponse(f) || !PartnerRebidFirstSuitLow(f)) return false;
    if (!f.SideFlag || CountAces() != 3 || AdjPts < 19 || RankAt(f.SecondSuit, 1) == kAce || !IsBalanced()) return false;
    return AskForAces(f);
}

bool AceAskWithAllStopped(Frame& f)
{
    if (!f.TwoOverOne || !IsMajorStrain(f.Agreed) || f.Agreed != f.First.Strain || f.Second.Strain == 't') return false;
    if (!PartnerRebidFirstSuit(f) || f.Last.Level >= '3' || !f.SideFlag) return false;
    if (CountAces() < 2 || AdjPts < 19 || !AllSuitsStopped() || AceAskUnsuitable()) return false;
    return AskForAces(f);
}

bool AceCueBelowTheAgreedSuit(Frame& f)
{
    if (!f.TwoOverOne || !f.SuitAgreed() || !MajorOpeningAndSuitResponse(f) || !PartnerRebidFirstSuitLow(f)) return false;
    if (!f.SideFlag || (IsTwoNotrump(f.Third) && AdjPts < 15) || CountAces() < 1) return false;
    if (f.LongLen < 6 && HCP < 14 && HasSingletonKQJ()) return false;
    // The service marks the suit it finds as cue-bid even when the rule
    // then makes no call.
    const WideChar cue = AceControlCueBid();
    if (cue == '0' || cue >= f.Agreed) return false;
    return AceCueOrRaise(f);
}

bool AceAskWithTwoAces(Frame& f)
{
    if (!f.TwoOverOne || f.SideCue || !PartnerRebidFirstSuit(f) || IsGameReached() || !f.SuitAgreed()) return false;
    if (AdjPts < 19 || (AdjPts == 19 && HasSingletonKQJ()) || CountAces() < 2 || AceAskUnsuitable()) return false;
    return AskForAces(f);
}

bool PassPartnersThreeLevelRebid(Frame& f)
{
    if (!f.TwoOverOne || f.SideCue || !PartnerRebidFirstSuit(f) || f.Agreed != f.Last.Strain) return false;
    if (!ContractAt('3') || ForcingNotrumpOn() || HasCall(f.OppFirst) || f.Second.Strain >= 'h') return false;
    return HCP < 13 && f.LongLen < 6 && f.Pass();
}

// ---- The game block: it always bids.

bool FirstSuitWithGoodLongSuit(Frame& f)
{
    if (!AgreedLongSuitPartnerRebid(f) || f.LongLen < 6 || RankAt(f.LongSuit, 3) < kJack) return false;
    if (AdjPts < 19 || !ContractBelow('3') || CountAces() < 1 || AceAskUnsuitable()) return false;
    return f.BidKept(f.First.Strain);
}

bool AceCueWithSecondSuitSupport(Frame& f)
{
    const bool values = (AdjPts >= 14 && f.SideFlag && (HCP >= 13 || !IsBalanced())) || (AdjPts >= 19 && !f.SideFlag);
    if (!values || !AgreedLongSuitPartnerRebid(f)) return false;
    if (f.LongLen >= 7 || RankAt(f.LongSuit, 3) >= kQueen || !ContractBelow('4')) return false;
    if (f.SecondSuitLen < 3 || CountAces() < 2 || AceControlCueBid() == '0') return false;
    if (AceCueOrRaise(f)) return true;
    // No strain came of the choice: the block goes on with its own marks.
    f.Decided = true;
    f.Strain = f.First.Strain;
    return false;
}

bool CueTheVoid(Frame& f)
{
    if (!f.SuitAgreed() || AdjPts < 19 || !f.CallFlag || !SideJumpBid()) return false;
    if (f.Agreed != f.Last.Strain || f.Agreed == f.Second.Strain || TwoSuiterLongSuit() == '0') return false;
    const WideChar voidSuit = SuitOfLength(0);
    if (!IsSuitStrain(voidSuit) || voidSuit == f.Second.Strain || f.SecondSuitLen >= 3) return false;
    MarkSuitCueBid(voidSuit);
    MarkSideCueBid();
    return f.BidKept(voidSuit);
}

bool GrandSlamWithTwoVoids(Frame& f)
{
    if (AdjPts < 26 || !f.SideFlag || !AgreedLongSuitPartnerRebid(f) || f.LongLen < 7) return false;
    if (!ContractAtMost('4') || CountAces() < 1 || !TwoOrMoreVoids() || !HasTrumpKing() || !HasTrumpQueen()) return false;
    const WideChar side = NewBiddableSuit();
    if (!IsSuitStrain(side) || CardOfStrain(side, 3) < kJack) return false;
    return f.BidAt('7', f.First.Strain);
}

bool NotrumpOrCheapestBelowGameValues(Frame& f)
{
    if (AdjPts >= 15) return false;
    const bool stoppersInForce = MinorAgreed(f) && ContractAtMost('3') && f.SideFlag && f.Agreed == f.Last.Strain &&
                                 IsBalanced() && FirstUnshownSuitStopped();
    const bool quietMinor = MinorAgreed(f) && f.Agreed == f.Last.Strain && ContractAt('3') && IsBalanced() &&
                            CallIsBlank(f.OppFirst);
    if (stoppersInForce || quietMinor) return f.BidKept('t');
    return f.BidAt('1', f.First.Strain);
}

bool GameInTheFirstSuit(Frame& f)
{
    if (ContractAtMost('2')) MarkSideJumpBid();
    return f.BidAt('4', f.First.Strain);
}

const RuleOf<Frame> kGameBlock[] = {
    FirstSuitWithGoodLongSuit,
    AceCueWithSecondSuitSupport,
    CueTheVoid,
    GrandSlamWithTwoVoids,
    NotrumpOrCheapestBelowGameValues,
    GameInTheFirstSuit,
};

// The block's rules bid on their own exit: the decided mark is up from the
// start.

bool GameOrSlamAfterFirstSuitRebid(Frame& f)
{
    if (!f.TwoOverOne || f.SideCue || !PartnerRebidFirstSuit(f) || IsGameReached()) return false;
    // A first bid that named no strain leaves nothing for the block to bid.
    if (!NamesABidStrain(f.First.Strain)) return false;
    f.Decided = true;
    f.Strain = f.First.Strain;
    RunWhileOpen(f, NoCallYet, kGameBlock);
    return true;
}

// ---- After the side's 2NT.

bool SlamOverPartnersFourNotrump(Frame& f)
{
    if (!f.TwoOverOne || !CallIs(f.Last, '4', 't') || !IsTwoNotrump(f.Third) || !ForcingNotrumpOn()) return false;
    if (HCP < 18) return f.Pass();
    MarkSideJumpBid();
    return f.BidAt('6', 't');
}

bool GerberOverPartnersThreeNotrump(Frame& f)
{
    if (!f.TwoOverOne || !CallIs(f.Last, '3', 't') || !IsTwoNotrump(f.Third) || !f.SideFlag) return false;
    if (HCP < 19 || HasVoid() || !HasStopper(kSpades) || !HasStopper(kHearts) || AceAskUnsuitable()) return false;
    SwitchSideToGerber();
    return AskForAces(f);
}

bool NotrumpSlamOverClubPreference(Frame& f)
{
    if (!f.TwoOverOne || !CallIs(f.Last, '3', 'c') || !PartnerBackToSecondSuitOverTwoNotrump(f) || !f.SideFlag) return false;
    if (HCP < 19 || HasVoid()) return false;
    return f.BidAt(HCP < 22 ? '6' : '7', 't');
}

bool NotrumpInviteOverPreference(Frame& f)
{
    if (!f.TwoOverOne || !PartnerBackToSecondSuitOverTwoNotrump(f) || !ForcingNotrumpOn()) return false;
    if (HCP < 18 || TotalPts > 20 || HasVoid()) return false;
    MarkSideJumpBid();
    return f.BidAt('4', 't');
}

// ---- Partner's stopper beside the agreed minor.

// No cue bid yet, the side's call flag up, a minor agreed, and partner's
// call showed a stopper that this hand completes.
bool StoppersForNotrumpBesideMinor(const Frame& f)
{
    return !f.SideCue && f.CallFlag && MinorAgreed(f) && f.LongLen <= 5 && MinorStopperShown() &&
           FirstUnshownSuitStopped();
}

bool NotrumpAfterInvertedMinor(Frame& f)
{
    if (!StoppersForNotrumpBesideMinor(f) || f.Agreed != f.First.Strain || f.Agreed != f.Second.Strain) return false;
    if (f.Second.Level != '2' || !ContractAtMost('2') || !IsConvOn("VelInvMinorR") || HCP > 13) return false;
    return f.BidKept('t');
}

bool NotrumpGameBesideMinor(Frame& f)
{
    if (!AdvancedLevel() || !StoppersForNotrumpBesideMinor(f) || !ContractAtMost('3') || HasVoid()) return false;
    return f.BidAt('3', 't');
}

bool NotrumpOverPartnersMajorAfterClubs(Frame& f)
{
    if (!f.TwoOverOne || f.Agreed != 'c' || f.SideCue || f.First.Strain != 'd' || !ContractAtMost('3')) return false;
    // Over partner's 3NT the next group speaks.
    if (f.Last.Strain < 'h' || CallIs(f.Last, '3', 't')) return false;
    if (f.PartnerSuitLen >= 4 || TotalPts < 13 || !FirstUnshownSuitStopped()) return false;
    return f.BidAt('1', 't');
}

const RuleOf<Frame> kNotrumpRules[] = {
    NotrumpGameWithAllStopped,
    AceAskAfterJumpInGameForce,
    NotrumpGameWithOneAce,
    AceAskWithThreeAcesBalanced,
    AceAskWithAllStopped,
    AceCueBelowTheAgreedSuit,
    AceAskWithTwoAces,
    PassPartnersThreeLevelRebid,
    GameOrSlamAfterFirstSuitRebid,
    SlamOverPartnersFourNotrump,
    GerberOverPartnersThreeNotrump,
    NotrumpSlamOverClubPreference,
    NotrumpInviteOverPreference,
    NotrumpAfterInvertedMinor,
    NotrumpGameBesideMinor,
    NotrumpOverPartnersMajorAfterClubs,
};

} // namespace

void Round4TwoOverOneNotrumpRules(Round4Frame& f) { RunWhileOpen(f, Round4Open, kNotrumpRules); }

} // namespace kestrix::late_rounds
