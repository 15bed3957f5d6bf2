// The middle decider at the game level, first rules: a slam sequence under
// way goes on, then grand and small slams, penalty doubles of the
// opponents' sacrifices, ace asks and cue bids at the four level, and the
// opener's answer to partner's second bid; the group's last rules follow.
#include <iterator>

#include "bidding/common/auction_predicates.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/open3_mid_frame.h"
#include "bidding/late_rounds/open3_mid_steps.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/cue_bids.h"
#include "core/evaluation.h"
#include "core/holdings.h"

namespace kestrix::late_rounds {

namespace {

using Row = RuleOf<Open3MidFrame>;

// The hand's first void (spades, hearts, clubs, diamonds) is `strain`.
bool FirstVoidIs(WideChar strain) { return SuitOfLength(0) != 'b' && SuitOfLength(0) == strain; }

bool SlamOverPartnersThreeNotrump(Open3MidFrame& f)
{
    if (!CallIs(f.OwnSecondBid, '3', 't') || TotalPts < 16) return false;
    if (IsConvOn("ACOLF") && SideOpenedStrongTwo()) return false;
    f.BidAt(TotalPts >= 19 ? '7' : '6', f.AgreedSuit);
    return true;
}

bool SlamTryWithAceInLastSuit(Open3MidFrame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    if (!IsGameReached() || !IsSuitStrain(last) || CardOfStrain(last, 1) != kAce) return false;
    if (f.AgreedSuit == f.OwnSecondBid.Strain || ContractLevelChar() > '4' || AdjPts < 22) return false;
    if (!f.TwoOverOneF || !f.JumpShiftF || !HasShortSuit()) return false;
    f.BidAt('1', f.AgreedSuit);
    return true;
}

bool BidOnWithVoidInTheirSuit(Open3MidFrame& f)
{
    if (!OpponentsHoldUndoubledOrRedoubled() || ContractLevelChar() >= '6' || AdjPts < 19 || !SideLastCallIsGame())
        return false;
    if (f.AgreedSuit != f.LongSuitLetter || CardOfStrain(f.AgreedSuit, 3) != kQueen || !FirstVoidIs(OppAgreedSuit())) return false;
    f.BidAt('1', f.AgreedSuit);
    return true;
}

// Their bid over our game: doubled, unless it already stands redoubled.
bool DoubleTheirSacrifice(Open3MidFrame& f)
{
    if (!OpponentsHoldUndoubledOrRedoubled() || !SideLastCallIsGame()) return false;
    return PenaltyDouble(f);
}

bool PassAfterOwnSplinter(Open3MidFrame& f)
{
    const WideChar agreed = f.AgreedSuit;
    if (!MajorIsAgreed(f) || f.OwnLastCall.Level != '4' || f.OwnLastCall.Strain != agreed) return false;
    if (f.OwnLastCall.Strain != f.OwnSecondBid.Strain || PartnerIsPassedHand() || CountAces() >= 3) return false;
    if (f.OwnSecondBid.Level != '1' || f.OwnSecondBid.Strain == 't' || HCP >= 19 || agreed == f.LongSuitLetter) return false;
    if (!OppsHaveNotCalled(f) || agreed == f.OwnFirstBid.Strain || !BidderSplintered() || agreed <= f.OwnThirdBid.Strain)
        return false;
    return f.WantPass();
}

bool AceAskOverMajorRaiseToFour(Open3MidFrame& f)
{
    const WideChar agreed = f.AgreedSuit;
    if (!MajorIsAgreed(f) || f.OwnLastCall.Level != '4' || PartnerIsPassedHand() || CountAces() < 2) return false;
    if (f.OwnSecondBid.Level != '1' || f.OwnSecondBid.Strain == 't') return false;
    // A longest suit other than the agreed one wants a point more.
    const i32 needed = (f.LongSuit != 0 && f.LongSuitLetter != agreed) ? 18 : 17;
    if (HCP < needed || !IsBlankLetter(f.EnemyFirstBid.Level)) return false;
    if (!(HasVoid() || (HasSingleton() && (AdjPts >= 22 || !HasSingletonKQJ())))) return false;
    if (IsConvOn("GerberF")) return false;
    const bool modestAfterJump = AdjPts < 22 && f.OwnThirdBid.Level == '3' &&
                                 f.OwnSecondBid.Strain == f.OwnLastCall.Strain && agreed != f.OwnFirstBid.Strain &&
                                 SideJumpBid();
    if (modestAfterJump) return false;
    const bool weakShape = (HasSingletonKQJ() && agreed > f.OwnThirdBid.Strain) || Shape4441() ||
                           (f.LongSuitLen == 5 && agreed == f.OwnLastCall.Strain && HCP < 19 &&
                            f.OwnSecondBid.Level == '1' && agreed != f.LongSuitLetter);
    if (BidderSplintered() && HCP < 21 && weakShape) return false;
    return AceAsk(f);
}

bool IntervenerPassesAtGame(Open3MidFrame& f)
{
    if (!SideJumpBid() || !PartnerIsPassedHand() || !BidderIsIntervener()) return false;
    const bool noSlamValues =
        (CountAces() >= 1 && NoShortSuit() && AdjPts < 26) || (AdjPts < 22 && HasShortSuit());
    if (!noSlamValues || !IsGameReached() || !ContractAt('4')) return false;
    if (f.AgreedSuit == f.OwnSecondBid.Strain || f.OwnThirdBid.Level != '2') return false;
    return f.WantPass();
}

bool PassPartnersGameAfterTwoOverOne(Open3MidFrame& f)
{
    if (!SideJumpBid() || !f.TwoOverOneF || !ContractAt('4') || ContractStrain() != f.AgreedSuit) return false;
    if (!PartnerHoldsContract() || f.AgreedSuit != f.OwnThirdBid.Strain || f.OwnFirstBid.Strain == f.AgreedSuit) return false;
    if (HCP >= 17 || HasVoid()) return false;
    return f.WantPass();
}

bool SlamTryAtFourAfterJump(Open3MidFrame& f)
{
    if (!SideJumpBid()) return false;
    if (f.OwnSecondBid.By == 'D' && PartnerPenaltyDoubled() && f.OwnFirstBid.Strain == f.OwnThirdBid.Strain) return false;
    if (IsOneNotrump(f.OwnSecondBid) && AdjPts < 22) return false;
    if (AdjPts < 16 || !(CountAces() >= 1 || HasShortSuit())) return false;
    if (!IsGameReached() || !ContractAt('4') || f.AgreedSuit == f.OwnSecondBid.Strain || f.OwnThirdBid.Level != '2')
        return false;
    if (f.OwnLastCall.Strain < 'h' && AdjPts <= 18 && HasSingletonKQJ()) return false;
    if (!AceAskUnsuitable()) return AceAsk(f);
    if (CountAces() >= 1) {
        const WideChar cue = AceControlCueBid();
        if (cue == '0' && f.AgreedSuit == f.OwnLastCall.Strain && IsGameReached()) return f.WantPass();
        if (cue != '0') {
            MarkSideCueBid();
            f.BidKept(cue);
            return true;
        }
    }
    f.BidKept(f.AgreedSuit);
    return true;
}

bool SplinterBidderWithThreeAces(Open3MidFrame& f)
{
    if (!BidderSplintered() || AdjPts < 22 || CountAces() < 3 || !HasSingleton()) return false;
    if (ContractLevelChar() > '4' || !IsSuitStrain(ContractStrain()) || ContractStrain() == f.AgreedSuit) return false;
    if (CardOfStrain(f.OwnLastCall.Strain, 1) != kAce) return false;
    f.Decided = true;
    if (!AceAskUnsuitable()) return AceAsk(f);
    f.BidAt('6', f.AgreedSuit);
    return true;
}

// ---- The opener answers partner's second bid.

bool AnswersPartnersSecondBid(const Open3MidFrame& f)
{
    if (!MadeByPartner(f.OwnSecondBid) || !MadeByPartner(f.OwnLastCall) || f.OwnLastCall.Strain == 't') return false;
    if (!BidderOpened(f) || !(PartnerHoldsContract() || (ContractDoubled() && OppPenaltyDoubled()))) return false;
    if (AdjPts < 16 || f.AgreedSuit == f.OwnLastCall.Strain) return false;
    const bool lowEnough = ContractLevelChar() <= '4' || (ContractAt('5') && ContractStrain() < f.AgreedSuit);
    return lowEnough && IsBlankLetter(SideSlamStage());
}

// The first singleton lies outside the contract's strain; with no
// singleton, the first void does.
bool ShortnessOutsideContractStrain()
{
    if (HasSingleton()) return SuitOfLength(1) != ContractStrain();
    return HasVoid() && SuitOfLength(0) != ContractStrain();
}

bool AnswerPartnersSecondBid(Open3MidFrame& f)
{
    if (!AnswersPartnersSecondBid(f)) return false;
    // Below the Advanced level the rule would double partner's own contract,
    // which is no call at all: the seat passes there, whatever its aces.
    if ((Prefs.Basic || Prefs.Intm) && PartnerHoldsContract()) return f.WantPass();
    const WideChar first = f.OwnFirstBid.Strain;
    if (PartnerSplintered() && PartnerHoldsContract() && AdjPts >= 19 && CountAces() >= 2 &&
        ContractLevelChar() <= '4' && ContractStrain() != 't' && ShortnessOutsideContractStrain() && IsSixFour() &&
        first != f.OwnThirdBid.Strain && f.AgreedSuit == f.OwnThirdBid.Strain && CardOfStrain(first, 1) == kAce) {
        MarkSideCueBid();
        MarkSuitCueBid(first);
        f.BidKept(first);
        return true;
    }
    const WideChar last = f.OwnLastCall.Strain;
    if (f.LastCallSuitLen == f.SecondSuitLen + 1) {
        SetSideAgreedSuit('b');
        SetSideAgreedSuit(last);
        f.BidKept(last);
        return true;
    }
    f.BidKept(f.AgreedSuit);
    return true;
}

constexpr Row kGameLevel[] = {
    SlamOverPartnersThreeNotrump, SlamTryWithAceInLastSuit,   BidOnWithVoidInTheirSuit,
    DoubleTheirSacrifice,         PassAfterOwnSplinter,        AceAskOverMajorRaiseToFour,
    IntervenerPassesAtGame,       PassPartnersGameAfterTwoOverOne, SlamTryAtFourAfterJump,
    SplinterBidderWithThreeAces,  AnswerPartnersSecondBid,
};
static_assert(std::size(kGameLevel) == 11);

} // namespace

bool Open3MidGameLevelRules(Open3MidFrame& f)
{
    if (Open3MidSlamSequenceGoesOn(f)) return true;
    for (const Row row : kGameLevel)
        if (row(f)) return true;
    return Open3MidGameLevelLastRules(f);
}

} // namespace kestrix::late_rounds
