// The round-seven decider's last first-half rules: three-level auctions
// after a new-minor or fourth-suit sequence, where partner's 3NT or raise
// is overruled by a long suit or a void.
#include "bidding/common/rule_module.h"
#include "bidding/common/strain_length.h"
#include "bidding/late_rounds/round7_decider_frame.h"

namespace kestrix::late_rounds {

namespace {

// Our one-level major as the second bid and partner's 3NT as the contract,
// after a new-minor-forcing 2D or 2NT as the fifth bid.
bool NewMinorMajorUnderPartnersThreeNotrump(const Round7Frame& f, WideChar fifthLevel, WideChar fifthStrain)
{
    return !f.SideCue && f.NoSuitAgreed() && CallIs(f.Fifth, fifthLevel, fifthStrain) && IsConvOn("NwMinorF") &&
           ContractByPartnerIs('3', 't') && f.Second.Level == '1' && IsMajorStrain(f.Second.Strain);
}

bool FourthSuitBidderLongAgreedSuit(Round7Frame& f)
{
    if (f.SideCue || !AdvancedLevel() || f.NoSuitAgreed() || !IsTwoNotrump(f.Fifth)) return false;
    if (!ContractByPartnerIs('3', f.Agreed) || f.Second.Level != '1' || AdjPts < 15 || FourthSuitBidder != BidLetter) return false;
    if (f.First.Strain == f.Third.Strain || f.LastLen < 5 || SecondSuitChar() == 'b') return false;
    if (HasStopper(LetterToSuit(f.Fourth.Strain))) return false;
    f.BidKept(f.Agreed);
    return true;
}

bool LongMajorWithShortnessOverThreeNotrump(Round7Frame& f)
{
    if (!NewMinorMajorUnderPartnersThreeNotrump(f, '2', 'd') || AdjPts < 16 || f.First.Strain >= 'h') return false;
    if (!IsOneNotrump(f.Third) || StrainLength(f.Second.Strain, 0) < 6 || CardOfStrain(f.Second.Strain, 1) < kJack) return false;
    if (CardOfStrain(f.First.Strain, 1) != 0 || !(HasSingleton() || TwoOrMoreVoids())) return false;
    f.BidKept(f.Second.Strain);
    return true;
}

bool GerberWithSevenCardMajor(Round7Frame& f)
{
    if (!NewMinorMajorUnderPartnersThreeNotrump(f, '2', 't') || AdjPts < 24 || !IsMajorStrain(f.First.Strain)) return false;
    if (f.Third.Level != '2' || f.Third.Strain >= 't') return false;
    if (StrainLength(f.Second.Strain, 0) < 7 || CardOfStrain(f.Second.Strain, 3) != kJack) return false;
    if (CardOfStrain(f.First.Strain, 1) != 0 || CountAces() != 3) return false;
    SwitchSideToGerber();
    f.AskForAces();
    return true;
}

} // namespace

bool Round7ThreeLevelRules(Round7Frame& f)
{
    static constexpr RuleOf<Round7Frame> kRules[] = {FourthSuitBidderLongAgreedSuit, LongMajorWithShortnessOverThreeNotrump,
                                                     GerberWithSevenCardMajor};
    return TryUntilOneFires(f, kRules);
}

} // namespace kestrix::late_rounds
