// The round-four rules after partner's negative double, the side's cue bid
// of their suit answered in notrump, a strong two with a second five-card
// suit, partner's 6NT after both partners jump-shifted, and then the slam
// continuations: after a splinter and a slam step, the splinter bidder's
// ace ask or cue bid, the answer to their Michaels cue bid, and partner's
// last double.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/entry_calls.h"
#include "bidding/competitive/entries.h"
#include "bidding/late_rounds/round4_call_steps.h"
#include "bidding/late_rounds/round4_decider_frame.h"
#include "bidding/slam/entries.h"
#include "core/bid_memory.h"
#include "core/cue_bids.h"
#include "core/first_bid_tests.h"

namespace kestrix::late_rounds {

namespace {

using Frame = Round4Frame;

bool FirstAndSecondStrainsDiffer(const Frame& f) { return f.First.Strain != f.Second.Strain; }
bool SidesSplinter() { return BidderSplintered() || PartnerSplintered(); }

// The side's strong-two auction that its weak-two opening also marks.
bool StrongTwoWeakTwoAuction() { return SideFirstBidStrongTwo() && SideOpenedWeakTwo(); }

// ---- Partner's negative double and the early rules.

void PartnersNegativeDouble(Frame& f)
{
    if (NegDoubler != PartnerLetter()) return;
    NegDoubleRebidCall(f.Decided);
    if (f.Decided) f.Exit = Round4Exit::Close;
}

bool FourSpadesOverPartnersNotrump(Frame& f)
{
    if (PartnerPenaltyDoubled() || f.Second.By == f.First.By || !SecondBidInTheirStrain(f)) return false;
    if (!HasCall(f.OppFirst) || !NamesABidStrain(f.OppFirst.Strain)) return false;
    if (f.Last.Strain != 't' || f.First.Strain == 't') return false;
    const bool balancedAtTwo = SideHasNoOvercaller() && ContractAt('2') && IsBalanced();
    const bool limitedMinorGame = OppsOvercalled() && IsConvOn("LmtRF") && IsMinorStrain(f.Agreed) &&
                                  f.PartnerCallIsContract() && ContractAt('3') && ContractStrain() == 't' &&
                                  LengthOfStrain(f.First.Strain) < 5 && IsBalanced();
    if (balancedAtTwo || limitedMinorGame || SpadeLen < 4) return false;
    return f.BidAt('4', 's');
}

bool SecondFiveCardSuitAfterStrongTwo(Frame& f)
{
    if (f.SideCue || f.PartnerCallIsContract() || BidderHoldsContract()) return false;
    if (!NamesABidStrain(f.OppFirst.Strain) || !SecondBidInTheirStrain(f) || !NoSlamStep()) return false;
    if (!StrongTwoWeakTwoAuction() || !SideStrongTwoAuction() || IsGameReached()) return false;
    if (TopOfEqualLongSuits() == '0' && TwoSuiterLongSuit() == '0') return false;
    const WideChar second = SecondFiveCardSuit();
    if (!NamesABidStrain(second) || second == f.OppFirst.Strain) return false;
    return f.BidAt('1', second);
}

bool GrandOverPartnersSixNotrump(Frame& f)
{
    if (!CallIs(f.Last, '6', 't') || !PartnerJumpShifted() || !f.JumpShifted || f.SuitAgreed()) return false;
    const bool leadDirectingStrongTwo = !f.SideCue && SecondBidInTheirStrain(f) && LeadDirDbl && NoSlamStep() &&
                                        StrongTwoWeakTwoAuction() && !IsGameReached();
    if (leadDirectingStrongTwo || TotalPts < 22) return false;
    return f.BidAt('1', 't');
}

// ---- The slam continuations.

bool SplinterSlamStepUnderWay() { return SidesSplinter() && !NoSlamStep() && !PartnerDoubledLast(); }

// The aces held and the aces partner has shown.
i32 AcesKnown(const Frame& f) { return CountHonoursOfRank(kAce) + f.KeyCards; }

bool GrandAskWithAllAces(Frame& f)
{
    if (!SplinterSlamStepUnderWay()) return false;
    const bool fiveLevelSuit = IsSuitStrain(f.Last.Strain) && f.Last.By == PartnerLetter() && f.Last.Level == '5';
    const bool lowNotrump = f.Last.Strain == 't' && f.Last.Level < '5';
    if ((!fiveLevelSuit && !lowNotrump) || AcesKnown(f) != 4) return false;
    f.BidAt('1', 't');
    SetSideLevel1();
    return true;
}

// The shared conditions above are the rule's whole auction test: partner's
// last call is read only by the grand-slam ask before it. With no suit
// agreed there is no small slam to bid.
bool SmallSlamWithThreeAces(Frame& f)
{
    if (!SplinterSlamStepUnderWay() || AcesKnown(f) != 3 || !f.SuitAgreed()) return false;
    f.BidAt('6', f.Agreed);
    SlamConvDoneF = true;
    return true;
}

bool SplinterBidderAceAsk(Frame& f)
{
    if (!BidderSplintered() || !f.SuitAgreed()) return false;
    const bool shortness = HasTwoSingletons() || (HasSingleton() && HasVoid());
    if (AdjPts < 32 && !(AdjPts >= 26 && CountAces() >= 3 && shortness)) return false;
    if (AceAskUnsuitable()) return f.BidAt('6', f.Agreed);
    return AskForAces(f);
}

// The splinter bidder's own suit agreed below game, the side's first two
// bids in different strains.
bool OwnSplinterBelowFiveAgreed(const Frame& f)
{
    return BidderSplintered() && ContractAtMost('4') && f.SuitAgreed() && FirstAndSecondStrainsDiffer(f);
}

bool SplinterAceAskAfterTwoOverOne(Frame& f)
{
    if (!OwnSplinterBelowFiveAgreed(f) || !f.TwoOverOne || AdjPts < 22) return false;
    const i32 aces = CountAces();
    if (aces < 2 || (aces == 2 && f.Agreed == 'c')) return false;
    return AskForAces(f);
}

bool SplinterCueBidWithVoid(Frame& f)
{
    if (!f.SideCue || !OwnSplinterBelowFiveAgreed(f)) return false;
    if (HCP < 19 || AdjPts < 25 || !HasVoid() || ChooseCueBid(false, false) == '0') return false;
    return f.BidKept(ChooseCueBid(true, true));
}

bool SplinterAgreedSuitWithVoid(Frame& f)
{
    if (!OwnSplinterBelowFiveAgreed(f)) return false;
    if (IsGameReached() && ContractStrain() == f.Agreed && HCP < 18) return false;
    if (HCP < 17 || AdjPts < 22 || !HasVoid()) return false;
    return f.BidAt('1', f.Agreed);
}

bool TheirFirstCallWasDouble(const Frame& f) { return HasCall(f.OppFirst) && StrainIsBlank(f.OppFirst); }

bool SplinterAceAskOverTheirDouble(Frame& f)
{
    if (f.SideCue || !OwnSplinterBelowFiveAgreed(f) || !MadeByPartner(f.First) || !TheirFirstCallWasDouble(f))
        return false;
    if (!CallIsBlank(f.Third) && f.Third.By != 'Z') return false;
    if (AdjPts < 16 || !HasSingleton() || !AcesForSlamWithTrumpKing() || AceAskUnsuitable()) return false;
    return AskForAces(f);
}

bool AnswerToTheirMichaels(Frame& f)
{
    if (!OppMadeMichaels() || !ContractAtMost('4') || ContractStrain() != SplinterBid.Strain || !f.SideFlag) return false;
    if (SplinterBid.Bidder != PartnerLetter() || !MadeByPartner(f.First) || f.SideCue || !f.SuitAgreed()) return false;
    if (f.Second.By != 'D' || f.OppFirst.Strain < 'h' || f.Third.Strain >= 'h') return false;
    if (AdjPts < 13 || !AcesForSlamWithTrumpKing()) return false;
    if (CountAces() >= 3) return f.BidAt('6', f.Agreed);
    const WideChar first = f.First.Strain;
    if (IsSuitStrain(first) && CardOfStrain(first, 1) == kAce) {
        MarkSuitCueBid(first);
        MarkSideCueBid();
        return f.BidKept(first);
    }
    return f.BidKept(f.Agreed);
}

bool SlamStepAfterPartnersDouble(Frame& f)
{
    if (!AdvancedLevel() || !PartnerDoubledLast() || NoSlamStep() || !DoubledOrRedoubledSinceLastBid()) return false;
    SlamConvStep0Rules(f.Decided);
    f.Exit = Round4Exit::Close;
    return true;
}

bool PassPartnersDouble(Frame& f)
{
    if (!PartnerDoubledLast() || !DoubledOrRedoubledSinceLastBid()) return false;
    if (StrongTwoClubOpening()) return false;
    return f.Pass();
}

const RuleOf<Frame> kDoubleAndStrongTwoRules[] = {
    FourSpadesOverPartnersNotrump,
    SecondFiveCardSuitAfterStrongTwo,
    GrandOverPartnersSixNotrump,
};

const RuleOf<Frame> kSlamContinuationRules[] = {
    GrandAskWithAllAces,
    SmallSlamWithThreeAces,
    SplinterBidderAceAsk,
    SplinterAceAskAfterTwoOverOne,
    SplinterCueBidWithVoid,
    SplinterAgreedSuitWithVoid,
    SplinterAceAskOverTheirDouble,
    AnswerToTheirMichaels,
    SlamStepAfterPartnersDouble,
    PassPartnersDouble,
};

} // namespace

void Round4DoubleSplinterAndSlamStepRules(Round4Frame& f)
{
    if (f.Open()) PartnersNegativeDouble(f);
    RunWhileOpen(f, Round4Open, kDoubleAndStrongTwoRules);
    RunWhileOpen(f, Round4Open, kSlamContinuationRules);
}

} // namespace kestrix::late_rounds
