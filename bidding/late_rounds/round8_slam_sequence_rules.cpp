// The round-eight decider's first half: the ace- and king-asking sequences
// continued, the contract after a strong two-bid settled by the kings,
// partner's asks answered, and the rest handed to the general late-auction
// decider.
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/round8_decider_frame.h"
#include "bidding/slam/entries.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/first_bid_tests.h"

namespace kestrix::late_rounds {

namespace {

bool EitherSlamStageUnderWay()
{
    return (DealState.SlamStageNS >= '0' && DealState.SlamStageNS <= '9') ||
           (DealState.SlamStageEW >= '0' && DealState.SlamStageEW <= '9');
}

bool KeyCardStepThreeWithoutKeyCards(Round8Frame& f)
{
    if (IsConvOn("RKCF") || !EitherSideSlamStageIs('3')) return false;
    f.PassAndEnd();
    return true;
}

bool KeyCardSequenceContinued(Round8Frame& f)
{
    if (!IsConvOn("RKCF") || !EitherSlamStageUnderWay()) return false;
    ContinueSlamConv(f.Decided);
    return true;
}

bool WeakTwoAuctionSlamByKings(Round8Frame& f)
{
    if (f.StageBlank() || !SideOpenedWeakTwo() || !IsConvOn("TwoWeakBidF")) return false;
    Round8WeakTwoSlamRule(f);
    return true;
}

bool StrongTwoSequenceContinued(Round8Frame& f)
{
    if (!SideOpenedStrongTwo() || f.StageBlank()) return false;
    ContinueSlamConv(f.Decided);
    return true;
}

bool SlamAfterPartnersJumpShiftAndTwoSuits(Round8Frame& f)
{
    if (f.Decided || f.StageBlank() || f.NoSuitAgreed() || !ContractBelow('7') || !SideTwoOverOne()) return false;
    if (!AdvancedLevel() || !PartnerJumpShifted() || !IsBlankLetter(OppLastSuit()) || !PartnerTwoSuitsUnsupported())
        return false;
    f.BidAt(f.PartnershipKings() == 4 ? '7' : '6', f.Agreed);
    SlamConvUsedF = true;
    return true;
}

bool SlamAlreadyPlaced(Round8Frame& f)
{
    if (!SlamConvUsedF) return false;
    f.PassAndEnd();
    return true;
}

bool PartnerSignsOffAfterSplinter(Round8Frame& f)
{
    if (!IsConvOn("BlackWoodF") || SplinterBid.Bidder != PartnerLetter() || f.NoSuitAgreed()) return false;
    TCallRec fourth{};
    SideFourthBid(fourth);
    if (fourth.Strain != f.First.Strain || f.Third.Level != '1' || f.Agreed != f.Last.Strain) return false;
    f.PassAndEnd();
    return true;
}

bool StrongTwoClubsAgreedSuitAtSix(Round8Frame& f)
{
    if (f.Decided || ContractStrain() != f.Agreed || !SideOpenedWeakTwo() || !IsConvOn("TwoWeakBidF")) return false;
    if (!SideFirstBidStrongTwo() || f.NoSuitAgreed() || !SideStrongTwoAuction()) return false;
    if (AdjPts < 27) {
        f.PassAndEnd();
        return true;
    }
    TCallRec fourth{}, sixth{};
    SideFourthBid(fourth);
    SideSixthBid(sixth);
    if (AdjPts == 27 && f.LongSuit == 0 && f.Agreed != fourth.Strain && fourth.Strain != f.Third.Strain &&
        fourth.Strain == sixth.Strain) {
        f.PassAndEnd();
        return true;
    }
    f.BidAt('6', f.Agreed);
    return true;
}

bool SlamSequenceUnderWay(Round8Frame& f)
{
    if (f.Decided || f.StageBlank()) return false;
    ContinueSlamConv(f.Decided);
    return true;
}

bool GameInPartnersRepeatedSuitWithVoid(Round8Frame& f)
{
    if (f.Decided || !f.StageBlank() || f.SideCue || !PartnerHoldsContract() || !MadeByPartner(f.Second)) return false;
    if (f.Second.Strain != f.Last.Strain) return false;
    const i32 partnerSuit = PartnerLastCallSuit();
    if (!IsSuit(partnerSuit) || RankAt(partnerSuit, 1) != 0) return false;
    TCallRec fourth{}, sixth{};
    SideFourthBid(fourth);
    SideSixthBid(sixth);
    if (sixth.Strain != f.Last.Strain || fourth.Strain != f.Last.Strain || !IsGameReached()) return false;
    f.PassAndEnd();
    return true;
}

bool SecondSuitAfterPartnersFourthSuit(Round8Frame& f)
{
    if (f.Decided || !IsPartnerLetter(FourthSuitBidder) || !NoAceAskUnderWay() || f.SideCue || f.NoSuitAgreed()) return false;
    TCallRec fourth{}, fifth{};
    SideFourthBid(fourth);
    SideFifthBid(fifth);
    if (fifth.Strain != f.Third.Strain || f.First.Strain == f.Third.Strain || fourth.Strain == f.Second.Strain) return false;
    if (f.Last.Level != '4' || fourth.Strain == 't' || fifth.Strain == 't') return false;
    if (f.Agreed != f.Last.Strain || f.Agreed >= f.First.Strain || !PartnerHoldsContract()) return false;
    // A second-bid cell the opponents held comes back blank: it names no
    // suit to agree or to bid, so the rule does not speak.
    if (LenInSideSecondBidSuit() < 2 || !IsSuitStrain(f.Second.Strain)) return false;
    SetSideAgreedSuit(f.Second.Strain);
    f.BidKept(f.Second.Strain);
    return true;
}

bool GerberAnswerAfterNewMinor(Round8Frame& f)
{
    if (f.Decided || !IsConvOn("NwMinorF")) return false;
    if (!(f.First.Strain <= 'd' || (f.First.Strain == 'h' && f.Second.Strain == 's'))) return false;
    if (!IsOneNotrump(f.Third) || f.NoSuitAgreed() || !CallIs(f.Last, '4', 'c') || !IsPartnerLetter(GerberAsker)) return false;
    f.Answer(GerberReply);
    return true;
}

bool BlackwoodAnswerAfterCueBids(Round8Frame& f)
{
    if (f.Decided || !f.SideCue || !CallIs(f.Last, '4', 't') || f.NoSuitAgreed() || !IsPartnerLetter(BlackwoodAsker))
        return false;
    f.Answer(BlackwoodReply);
    return true;
}

bool LateAuctionHandOver(Round8Frame& f)
{
    if (f.SideCue) return false;
    LateAuctionCall(f.Decided);
    return true;
}

} // namespace

bool Round8SlamSequenceRules(Round8Frame& f)
{
    static constexpr RuleOf<Round8Frame> kRules[] = {
        KeyCardStepThreeWithoutKeyCards,   KeyCardSequenceContinued,      WeakTwoAuctionSlamByKings,
        StrongTwoSequenceContinued,        SlamAfterPartnersJumpShiftAndTwoSuits, SlamAlreadyPlaced,
        PartnerSignsOffAfterSplinter,      StrongTwoClubsAgreedSuitAtSix, SlamSequenceUnderWay,
        GameInPartnersRepeatedSuitWithVoid, SecondSuitAfterPartnersFourthSuit, GerberAnswerAfterNewMinor,
        BlackwoodAnswerAfterCueBids,       LateAuctionHandOver};
    return TryUntilOneFires(f, kRules);
}

} // namespace kestrix::late_rounds
