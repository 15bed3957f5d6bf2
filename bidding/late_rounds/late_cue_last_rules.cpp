// The last rules of the late control-bidding group: minor-suit slams after
// inverted and jump raises, a return to the agreed suit, a singleton or an
// ace shown, the long suit, and the side's third-bid suit agreed at last;
// a pass when nothing else holds.
#include <iterator>

#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/late_cue_steps.h"
#include "core/auction_tests.h"
#include "core/holdings.h"

namespace kestrix::late_rounds {

namespace {

using Rule = RuleOf<LateAuctionFrame>;

bool MinorRaiseOpening(const LateAuctionFrame& f)
{
    return f.Round == 5 && IsMinorStrain(f.AgreedSuit) && IsMinorStrain(f.OwnFirstBid.Strain) &&
           SameStrain(f.OwnSecondBid, f.OwnFirstBid);
}

bool InvertedMinorShortMajorSlam(LateAuctionFrame& f)
{
    if (!MinorRaiseOpening(f) || !IsConvOn("VelInvMinorR") || f.JumpBidF) return false;
    if (!IsMinorStrain(f.OwnFourthBid.Strain) || !SameStrain(f.OwnFourthBid, f.OwnThirdBid)) return false;
    if (SameStrain(f.OwnFourthBid, f.OwnSecondBid) || !CallIsBlank(f.EnemyFirstBid) || AdjPts < 15) return false;
    if (!ContractAtMost('4') || !IsMajorStrain(f.OwnLastCall.Strain) || LengthOfStrain(f.OwnLastCall.Strain) > 1) return false;
    SixOfAgreed(f);
    return true;
}

bool JumpRaisedMinorSlam(LateAuctionFrame& f)
{
    if (!MinorRaiseOpening(f) || IsConvOn("VelInvMinorR") || !f.JumpBidF || !CallIsBlank(f.EnemyFirstBid)) return false;
    if (AdjPts < 13 || !HasShortSuit() || !(AllSuitsCueBid() || ControlsUncuedSuits())) return false;
    SixOfAgreed(f);
    return true;
}

bool WeakHandBackToAgreed(LateAuctionFrame& f)
{
    if (!HasAgreed(f) || f.Round != 5 || CountAces() != 0 || HCP >= 8) return false;
    if (!ContractAtMost('4') || !PartnerHoldsContract() || ContractStrain() == f.AgreedSuit || f.LongSuit != 0) return false;
    if (!IsSuitStrain(f.OwnSecondBid.Strain) || StrainRank(f.OwnSecondBid.Strain, 1) >= kJack) return false;
    if (f.FirstSuitLen < f.LastCallSuitLen || !OppsOvercalled() || StopsOppSuit(true)) return false;
    AgreedCheapest(f);
    return true;
}

bool ShowTheSingleton(LateAuctionFrame& f)
{
    if (!HasAgreed(f) || f.Round != 5 || !HasSingleton()) return false;
    const WideChar singleton = FirstSingletonStrain();
    if (StrainRank(singleton, 1) == kAce) return false;
    if (!(ContractAtMost('4') || (ContractAt('5') && singleton > ContractStrain()))) return false;
    CueBidKept(f, singleton);
    return true;
}

bool ShowAceOfThirdBidSuit(LateAuctionFrame& f)
{
    if (!AdvancedLevel() || !HasAgreed(f) || f.Round != 5 || IsGameReached()) return false;
    const WideChar third = f.OwnThirdBid.Strain;
    if (!IsSuitStrain(third) || StrainRank(third, 1) != kAce || third == f.AgreedSuit || third <= ContractStrain()) return false;
    if (!ContractAtMost('3')) return false;
    MarkSideCueBid();
    CueBidKept(f, third);
    return true;
}

bool AgreedSuitCheapest(LateAuctionFrame& f)
{
    if (!HasAgreed(f) || f.Round != 5) return false;
    CueBidAt(f, '1', f.AgreedSuit);
    return true;
}

bool LongSuitWithoutFit(LateAuctionFrame& f)
{
    if (HasAgreed(f) || f.LongSuitLen < 6) return false;
    CueBidAt(f, '1', f.LongSuitLetter);
    return true;
}

bool AgreedSuitInLaterRounds(LateAuctionFrame& f)
{
    if (!HasAgreed(f)) return false;
    if (KingDoubletonSuit() != '0' && HasAceForCueBid()) Auction.NewLevel = '6';
    CueBidKept(f, f.AgreedSuit);
    return true;
}

// The last-call suit is counted two cards longer than it is against the
// first-bid suit.
bool AgreeThirdBidSuitOrPass(LateAuctionFrame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    if (last > f.OwnFirstBid.Strain && last == f.OwnThirdBid.Strain && PartnerHoldsContract() &&
        f.LastCallSuitLen + 2 >= f.FirstSuitLen) {
        SetSideAgreedSuit(f.OwnThirdBid.Strain);
        CueBidKept(f, f.OwnThirdBid.Strain);
        return true;
    }
    f.ChoosePass();
    return true;
}

constexpr Rule kRules[] = {
    InvertedMinorShortMajorSlam, JumpRaisedMinorSlam, WeakHandBackToAgreed,    ShowTheSingleton,
    ShowAceOfThirdBidSuit,       AgreedSuitCheapest,  LongSuitWithoutFit,      AgreedSuitInLaterRounds,
    AgreeThirdBidSuitOrPass,
};

} // namespace

void LateCueLastRules(LateAuctionFrame& f)
{
    for (Rule rule : kRules)
        if (f.Decided || rule(f)) return;
}

} // namespace kestrix::late_rounds
