// The natural suit call of the second call in a competitive auction: the
// second suit of a two-suiter or the longest suit, at the cheapest level or
// a jump by strength and the auction. Always decides; the caller bids.
#include "bidding/common/reads.h"
#include "bidding/competitive/entries.h"
#include "core/play_state.h"

namespace kestrix {

namespace {

WideChar ChooseResponseStrain(const TCallRec& sideFirst, const TCallRec& oppFirst)
{
    const WideChar second = SecondSuitChar();
    if (TwoSuiterLongSuit() != '0') {
        if (ContractAt('1')) return second;
        if (ContractAt('2')) {
            if (second > ContractStrain()) return second;
            if (IsEnemyConvOn("TwoWeakBidF") && !SideHasNoOvercaller() && CallIs(oppFirst, '2', 'c')) return second;
            if (second < ContractStrain() && second != oppFirst.Strain && MadeByBidder(sideFirst) && AdjPts >= 16)
                return second;
        }
    }
    return SuitToLetter(LongestSuit());
}

// The level: the cheapest unless the hand is strong enough to jump; over
// their 2NT after partner's pass a vulnerable side passes instead.
void ChooseResponseLevel(WideChar strain, WideChar partnerStrain, const TCallRec& sideFirst)
{
    if (TotalPts < 16 || (IsBetween(TotalPts, 16, 18) && IsConvOn("NegDblF"))) return;
    if (ContractLevelChar() > '3') return;
    const bool partnerPassed = partnerStrain == 'b';
    if (partnerPassed && IsTwoNotrump(CurrentContract())) {
        if (IsSideVul()) PassChosenF = true;
        return;
    }
    if (!partnerPassed && partnerStrain < strain && ContractStrain() != 't') {
        MarkSideJumpBid();
        Auction.NewLevel = ContractLevelPlus(1);
        return;
    }
    if (partnerPassed && sideFirst.Level >= '2' && OppMadeTakeoutDbl()) return;
    if (IsOvercaller()) return;
    if (partnerPassed && !ContractBelow('2') && ContractStrain() > strain) return;
    Auction.NewLevel = ContractLevelPlus(2);
    MarkSideJumpBid();
}

} // namespace

void CompetitiveSuitResponse(bool& done, WideChar& strain)
{
    done = true;
    Auction.NewLevel = '1';
    TCallRec sideFirst = kEmptyCall, last = kEmptyCall, oppFirst = kEmptyCall;
    SideFirstBid(sideFirst);
    SideLastCall(last);
    OppFirstBid(oppFirst);
    strain = ChooseResponseStrain(sideFirst, oppFirst);
    ChooseResponseLevel(strain, last.Strain, sideFirst);
}

} // namespace kestrix
