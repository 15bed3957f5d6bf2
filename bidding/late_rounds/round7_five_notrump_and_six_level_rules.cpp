// The round-seven decider's placements: the suit chosen over partner's
// 5NT, the diamond slam after a weak-two auction, slams after a reverse and
// after a two-over-one jump shift, the agreed suit confirmed at the five
// level, and the ace asks over partner's bid of the agreed suit.
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/strain_length.h"
#include "bidding/late_rounds/round7_decider_frame.h"
#include "core/bid_memory.h"
#include "core/first_bid_tests.h"
#include "core/transfers.h"

namespace kestrix::late_rounds {

namespace {

bool PartnersContractInAgreed(const Round7Frame& f) { return f.SuitAgreed() && PartnerHoldsContract() && ContractStrain() == f.Agreed; }

// Over partner's 5NT: the transfer suit against the fourth bid's after a
// notrump third bid, else the longer of the second and fourth bids' suits.
WideChar StrainOverFiveNotrump(const Round7Frame& f)
{
    const WideChar transfer = SideTransferStrain();
    if (f.Third.Strain == 't' && TransferDoneF && IsSuitStrain(transfer) &&
        StrainLength(transfer, 0) + 1 == StrainLength(f.Second.Strain, 0))
        return CardOfStrain(transfer, 1) >= CardOfStrain(f.Fourth.Strain, 1) ? transfer : f.Fourth.Strain;
    return StrainLength(f.Second.Strain, 0) >= StrainLength(f.Fourth.Strain, 0) ? f.Second.Strain : f.Fourth.Strain;
}

bool SuitOverPartnersFiveNotrump(Round7Frame& f)
{
    if (f.SuitAgreed() || !ContractByPartnerIs('5', 't') || !NoAceAskUnderWay()) return false;
    if (f.Second.Strain == f.Fourth.Strain && !(SideOpenedWeakTwo() && SideFirstBidStrongTwo())) return false;
    if (f.Second.Strain == 't' || f.Fourth.Strain == 't') return false;
    const WideChar strain = StrainOverFiveNotrump(f);
    // A second or fourth bid cell the opponents held comes back blank: it
    // names no suit to agree or to bid, so the rule does not speak.
    if (!IsSuitStrain(strain)) return false;
    SetSideAgreedSuit(strain);
    f.BidKept(strain);
    return true;
}

bool DiamondsAfterWeakTwoAndThreeNotrump(Round7Frame& f)
{
    if (f.Agreed != 'd' || !SideOpenedWeakTwo() || !IsConvOn("TwoWeakBidF") || SideFirstBidStrongTwo()) return false;
    if (f.First.Strain != 'd' || f.Last.Strain == 'd' || !ContractBelow('5') || CountAces() < 2) return false;
    if (!CallIs(f.Fifth, '3', 't') || !HasVoid()) return false;
    if (Round7Frame::ExaminedCard(1) == kAce && Round7Frame::ExaminedCard(2) < kKing && AdjPts >= 21) f.BidAt('6', 'd');
    else f.BidKept('d');
    return true;
}

bool SixAfterReverse(Round7Frame& f)
{
    if (f.NoSuitAgreed() || !ReverseMade || !HasVoid() || AdjPts < 22) return false;
    if (f.First.Strain == f.Third.Strain || f.First.Strain == f.Second.Strain || f.First.Strain == f.Fourth.Strain) return false;
    if (f.Agreed != f.Second.Strain || f.LongLen < 6) return false;
    const bool fromGame = ContractLevelChar() == '4' && ContractStrain() == f.Agreed;
    f.BidAt('6', f.Agreed);
    if (fromGame) MarkSideJumpBid();
    return true;
}

bool GrandTryOverSixAfterJumpShift(Round7Frame& f)
{
    if (f.NoSuitAgreed() || !CallIs(CurrentContract(), '6', f.Agreed) || !SideTwoOverOne() || !VoidOrSmallSingleton()) return false;
    if (AdjPts < 21 || !MadeByPartner(f.First) || f.First.Strain == f.Third.Strain || f.First.Strain == f.Second.Strain)
        return false;
    if (!CallIs(f.Fourth, '3', 't') || CountAces() < 2 || !HasTrumpQueen() || CountKings() < 2) return false;
    if (Round7Frame::ExaminedCard(2) < kQueen || !HasJumpShifted()) return false;
    f.BidKept(f.Agreed);
    return true;
}

bool LongSuitOverTwoOverOneFiveNotrump(Round7Frame& f)
{
    if (!ContractByPartnerIs('5', 't') || !SideTwoOverOne() || f.SuitAgreed() || f.LongSuit == 0) return false;
    if (!SideCallFlag() || !SideJumpBid()) return false;
    SetSideAgreedSuit(f.LongLetter);
    f.BidKept(f.LongLetter);
    return true;
}

bool MajorSlamWithThreeAces(Round7Frame& f)
{
    if (!f.AgreedIsMajor() || !ContractByPartnerIs('5', f.Agreed) || !SideTwoOverOne() || !f.GameForce) return false;
    if (CountAces() < 3 || !SideJumpBid()) return false;
    f.BidKept(f.Agreed);
    return true;
}

bool AceAskInGameForce(Round7Frame& f)
{
    if (!PartnersContractInAgreed(f) || !f.GameForce || !SideTwoOverOne() || CountAces() < 2 || AdjPts < 20) return false;
    if (!HasSingletonNotHonour() || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

bool AceAskWithValues(Round7Frame& f)
{
    if (!PartnersContractInAgreed(f) || CountAces() < 2 || HCP < 16 || AdjPts < 19) return false;
    if (!HasSingletonNotHonour() || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

bool AcelessStrongTwoSixOverBlackwood(Round7Frame& f)
{
    if (IsConvOn("RKCF") || !SideFirstBidStrongTwo() || f.SideCue || !ContractByPartnerIs('5', f.Agreed)) return false;
    if (f.NoSuitAgreed() || CountAces() != 0 || AdjPts < 16 || !IsPartnerLetter(BlackwoodAsker)) return false;
    if (f.Agreed != f.LongLetter || Round7Frame::ExaminedCard(2) != kQueen || Round7Frame::ExaminedCard(6) == 0) return false;
    if (!HasSingletonNotHonour()) return false;
    f.BidKept(f.Agreed);
    return true;
}

bool RaiseOfPartnersFiveLevelSuit(Round7Frame& f)
{
    if (!AdvancedLevel() || f.SuitAgreed() || CountAces() < 2 || !ContractAt('5') || !PartnerHoldsContract()) return false;
    if (AdjPts < 19 || f.First.Strain != f.Fifth.Strain || f.Fifth.Strain != f.Third.Strain) return false;
    if (!(f.LastLen >= 2 || (f.LastLen == 1 && Round7Frame::ExaminedCard(1) >= kJack))) return false;
    TCallRec oppFirst{};
    OppFirstBid(oppFirst);
    if (!IsBlankLetter(oppFirst.By) || !SideJumpBid()) return false;
    SetSideAgreedSuit(f.Last.Strain);
    f.BidKept(f.Last.Strain);
    return true;
}

} // namespace

bool Round7FiveNotrumpAndSixLevelRules(Round7Frame& f)
{
    static constexpr RuleOf<Round7Frame> kRules[] = {
        SuitOverPartnersFiveNotrump,      DiamondsAfterWeakTwoAndThreeNotrump, SixAfterReverse,
        GrandTryOverSixAfterJumpShift,    LongSuitOverTwoOverOneFiveNotrump,   MajorSlamWithThreeAces,
        AceAskInGameForce,                AceAskWithValues,                    AcelessStrongTwoSixOverBlackwood,
        RaiseOfPartnersFiveLevelSuit};
    return TryUntilOneFires(f, kRules);
}

} // namespace kestrix::late_rounds
