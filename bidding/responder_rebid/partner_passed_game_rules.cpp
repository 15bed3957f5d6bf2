// The fourth call after partner's pass at the game level: the pass when
// they bid the side's suit, the agreed major after partner's game raise
// (or a penalty double of their minor sacrifice), and a penalty double of
// their game over the side's own.
#include "bidding/common/doubles.h"
#include "bidding/responder_rebid/partner_passed_frame.h"
#include "core/auction_tests.h"
#include "core/conventions.h"

namespace kestrix::responder_rebid {

namespace {

using Frame = PartnerPassedFrame;

bool PassWhenTheyBidOurSuit(Frame& f)
{
    const bool ourSuit = (f.OppFirst.Strain == f.First.Strain && f.OppFirst.Strain != 't') ||
                         (f.OppFirst.Strain == f.Second.Strain && f.OppFirst.Strain != 't');
    if (!IsGameReached() || !ourSuit) return false;
    f.Pass();
    return true;
}

bool AgreedMajorOverTheirSacrifice(Frame& f)
{
    if (f.Third.Level != '4' || f.Third.Strain < 'h' || f.Agreed < 'h' || !MadeByBidder(f.First) ||
        !MadeByPartner(f.Second) || PartnerHoldsContract() || BidderHoldsContract())
        return false;
    const WideChar level = ContractLevelChar();
    if (level == '5' && IsMinorStrain(OppAgreedSuit()) && ContractUndoubled() && HCP >= 16) {
        f.PenaltyDouble();
        return true;
    }
    const bool values = AdjPts >= 19 || (AdjPts >= 16 && HasShortSuit());
    const bool drury = IsConvOn("DruryF") ? CallIs(f.Second, '2', 'c') : (AdjPts >= 19 || level < '4');
    const bool notOvercallerAtFive = AdjPts >= 22 || !IsOvercaller() || OppAgreedSuit() == 'b' || level != '5';
    if (level < '6' && values && (SideHasNoOvercaller() || ContractStrain() < f.Agreed) && drury && notOvercallerAtFive) {
        f.Bid(f.Agreed);
        return true;
    }
    f.Pass();
    return true;
}

bool DoubleTheirGameOverOurs(Frame& f)
{
    const bool ourGame = (f.Third.Level == '5' && IsMinorStrain(f.Third.Strain)) ||
                         (f.Third.Level == '4' && f.Third.Strain >= 'h');
    const bool theirGame = (ContractLevelChar() == '5' && IsMinorStrain(ContractStrain())) ||
                           (ContractLevelChar() == '4' && IsMajorStrain(ContractStrain()));
    // After partner's pass a doubled contract is the side's own, doubled by
    // them: the penalty double is for their undoubled game only, not a
    // redouble of ours.
    if (!ourGame || !OpponentsHoldUndoubled() || !theirGame || HCP < 12) return false;
    f.PenaltyDouble();
    return true;
}

} // namespace

bool PartnerPassedGameRules(PartnerPassedFrame& f)
{
    return PassWhenTheyBidOurSuit(f) || AgreedMajorOverTheirSacrifice(f) || DoubleTheirGameOverOurs(f);
}

} // namespace kestrix::responder_rebid
