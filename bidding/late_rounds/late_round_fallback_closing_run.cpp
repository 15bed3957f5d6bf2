// The late-round fallback's closing run: long suits after partner's
// reverse, notrump and raises of an agreed suit at the two level, and the
// returns to partner's first suit. Each rule is tried while nothing is
// decided.
#include "bidding/common/later_round_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/late_round_fallback_calls.h"
#include "bidding/late_rounds/late_round_fallback_steps.h"
#include "core/auction_position.h"
#include "core/bid_memory.h"

namespace kestrix::late_rounds {

namespace {

using Rule = RuleOf<LateRoundFallbackFrame>;

// Partner opened the side's bidding and the opponents have not bid.
bool PartnerOpenedUnopposed(const LateRoundFallbackFrame& f) { return CallIsBlank(f.OppFirst) && MadeByPartner(f.First); }

void StrainAgreeing(LateRoundFallbackFrame& f, WideChar strain)
{
    ChooseStrain(f, strain);
    SetSideAgreedSuit(strain);
}

// Partner's reverse and notrump: the long suit with 9 or more.
bool LongSuitAfterReverse(const LateRoundFallbackFrame& f)
{
    return f.Agreed == 'b' && AdjPts >= 9 && f.Last.Strain == 't' && ReverseMade && PartnerOpenedUnopposed(f);
}

bool LongSuitWithVoidAfterReverse(LateRoundFallbackFrame& f)
{
    if (!LongSuitAfterReverse(f) || f.LongLen < 6 || !HasVoid()) return false;
    ChooseStrain(f, f.LongLetter);
    return true;
}

bool TwoSuiterAfterReverse(LateRoundFallbackFrame& f)
{
    if (!LongSuitAfterReverse(f) || f.LastLen >= 2 || TwoSuiterLongSuit() == '0') return false;
    // With two suits of equal length the long letter is notrump.
    ChooseStrain(f, f.LongLetter);
    return true;
}

bool NotrumpAfterNewMinorAsk(LateRoundFallbackFrame& f)
{
    if (ContractLevelChar() != '2' || f.Agreed == 'b' || f.FourthStrain >= 'h' || HCP < 10 || HCP > 12) return false;
    if (!PartnerOpenedUnopposed(f) || f.Last.Strain != f.Agreed || f.First.Strain == f.Agreed || !CallIs(f.Third, '1', 't')) return false;
    if (f.Second.Strain != f.Agreed || !IsBalanced() || f.LastLen < 5 || !IsConvOn("NwMinorF")) return false;
    ChooseStrain(f, 't');
    return true;
}

bool AgreedStrainAfterOwnJumpShift(LateRoundFallbackFrame& f)
{
    if (!HasJumpShifted() || !PartnerHoldsContract() || ContractStrain() != f.Agreed || AdjPts < 13 || CountAces() < 2) return false;
    if (f.Second.Level != '1' || f.Third.Level != '1' || !IsConvOn("Forcing1NTF") || !NamesABidStrain(f.Agreed)) return false;
    ChooseStrain(f, f.Agreed);
    return true;
}

bool UnbalancedRaiseOfAgreedSuit(LateRoundFallbackFrame& f)
{
    if (ContractLevelChar() != '2' || f.Agreed == 'b' || HCP < 10 || HCP > 12 || !PartnerOpenedUnopposed(f)) return false;
    if (f.Last.Strain != f.Agreed || f.First.Strain == f.Agreed || f.Third.Strain <= f.Agreed || f.Third.Level != '1') return false;
    if (f.Second.Strain != f.Agreed || IsBalanced() || f.LastLen < 5) return false;
    ChooseStrain(f, f.Last.Strain);
    return true;
}

bool NotrumpOverPartnersOneNotrump(LateRoundFallbackFrame& f)
{
    if (ContractLevelChar() != '1' || f.Agreed != 'b' || HCP < 11 || HCP > 12 || !PartnerOpenedUnopposed(f)) return false;
    if (f.Last.Strain != 't' || f.First.Strain == f.Third.Strain || f.Third.Strain == 't' || f.Third.Level != '1') return false;
    if (HasVoid() || HasSingleton()) return false;
    ChooseStrain(f, 't');
    return true;
}

// Partner's first minor repeated after a higher one-level third bid.
bool PartnersMinorRepeated(const LateRoundFallbackFrame& f)
{
    return f.Last.Strain < 'h' && f.Last.Strain == f.First.Strain && f.Agreed == 'b' && PartnerOpenedUnopposed(f) &&
           f.Third.Strain > f.First.Strain && f.Third.Level == '1' && f.Second.Strain != f.Third.Strain;
}

bool RaisePartnersMinorAtThree(LateRoundFallbackFrame& f)
{
    if (ContractLevelChar() != '3' || !PartnersMinorRepeated(f) || HCP < 10 || IsBalanced() || f.LastLen < 2) return false;
    if (Intervener != '0' || !NamesABidStrain(f.Last.Strain)) return false;
    StrainAgreeing(f, f.Last.Strain);
    return true;
}

bool RaisePartnersMinorAtFour(LateRoundFallbackFrame& f)
{
    if (ContractLevelChar() != '4' || !PartnersMinorRepeated(f) || AdjPts < 19 || IsBalanced() || f.LastLen < 3) return false;
    if (Intervener != '0' || !NamesABidStrain(f.Last.Strain)) return false;
    StrainAgreeing(f, f.Last.Strain);
    return true;
}

bool RaisePartnersMinorAsPassedIntervener(LateRoundFallbackFrame& f)
{
    if (ContractLevelChar() != '2' || !PartnersMinorRepeated(f) || AdjPts < 12 || !IsBalanced() || f.LastLen < 4) return false;
    if (!CallIs(SideFourthBidNow(), '1', 't') || Intervener != PartnerLetter() || !IsPassedHand() || !NamesABidStrain(f.Last.Strain)) return false;
    StrainAgreeing(f, f.Last.Strain);
    return true;
}

bool PartnersMajorInTwoOverOne(LateRoundFallbackFrame& f)
{
    if (ContractLevelChar() != '4' || f.Last.Strain >= 'h' || f.Last.Strain == f.First.Strain || !NoDbl() || AdjPts < 16) return false;
    if (f.Agreed != 'b' || !PartnerOpenedUnopposed(f) || (f.First.Strain != 'h' && f.First.Strain != 's')) return false;
    if (f.Third.Strain != f.Last.Strain || f.Second.Strain == f.Third.Strain || f.LastLen >= 3 || LenInSideFirstBidSuit() < 2) return false;
    if (!SideTwoOverOne()) return false;
    StrainAgreeing(f, f.First.Strain);
    return true;
}

bool FourCardsInPartnersFirstSuit(LateRoundFallbackFrame& f)
{
    if (ContractLevelChar() >= '4' || f.Last.Strain == f.Third.Strain || f.Last.Strain == f.First.Strain || !NoDbl()) return false;
    if (f.Agreed == 'b' || f.FourthStrain != f.Agreed || !PartnerOpenedUnopposed(f) || f.First.Strain >= 't') return false;
    if (f.Second.Strain == f.Third.Strain || f.LastLen >= 3 || LenInSideFirstBidSuit() < 4 || SideTwoOverOne()) return false;
    if (!NamesABidStrain(f.First.Strain)) return false;
    StrainAgreeing(f, f.First.Strain);
    return true;
}

bool PartnersFirstSuitAfterAllFour(LateRoundFallbackFrame& f)
{
    if (f.Agreed != 'b' || !ReverseMade || !SideBidAllFourSuits() || SideRound() != 5 || ContractLevelChar() >= '4') return false;
    if (f.Last.Strain == f.Third.Strain || f.Last.Strain != f.First.Strain || !PartnerOpenedUnopposed(f) || f.First.Strain >= 'h') return false;
    if (f.Second.Strain == f.Third.Strain || f.LastLen < 3 || !NamesABidStrain(f.First.Strain)) return false;
    StrainAgreeing(f, f.First.Strain);
    return true;
}

constexpr Rule kClosingRun[] = {
    LongSuitWithVoidAfterReverse, TwoSuiterAfterReverse,      NotrumpAfterNewMinorAsk,
    AgreedStrainAfterOwnJumpShift, UnbalancedRaiseOfAgreedSuit, NotrumpOverPartnersOneNotrump,
    RaisePartnersMinorAtThree,    RaisePartnersMinorAtFour,   RaisePartnersMinorAsPassedIntervener,
    PartnersMajorInTwoOverOne,    FourCardsInPartnersFirstSuit, PartnersFirstSuitAfterAllFour,
};
static_assert(std::size(kClosingRun) == 12);

} // namespace

void LateRoundFallbackClosingRun(LateRoundFallbackFrame& f)
{
    for (const Rule rule : kClosingRun) {
        if (f.Decided) return;
        rule(f);
    }
}

} // namespace kestrix::late_rounds
