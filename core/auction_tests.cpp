#include "core/auction_tests.h"

#include "core/sides.h"
#include "core/deal_flags.h"
#include "core/score_sheet.h"

namespace kestrix {

WideChar SideBidStrainByRound(TCallRec& first, TCallRec& third)
{
    SideFirstBid(first);
    SideThirdBid(third);
    TCallRec other;
    switch (SideRound()) {
    case 2: return first.Strain;
    case 3: SideSecondBid(other); return other.Strain;
    case 4: return third.Strain;
    case 5: SideFourthBid(other); return other.Strain;
    case 6: SideFifthBid(other); return other.Strain;
    default: return ' ';
    }
}

bool PartnerRaisedOwnStrain()
{
    TCallRec first, third;
    const WideChar s = SideBidStrainByRound(first, third);
    return s != ' ' && s == PartnerLastCallStrain();
}

i32 ContractTrickValue()
{
    const i32 level = Auction.Contract.Level - '0';
    switch (Auction.Contract.Strain) {
    case 'c':
    case 'd': return 20 * level;
    case 'h':
    case 's': return 30 * level;
    default: return 40 + 30 * (level - 1);
    }
}

void ComputeTrickScore() { TrickScore = ReplayBoardF ? 0 : ContractTrickValue() * Auction.DblFactor; }

bool IsGameReached()
{
    GameBidF = false;
    if (RhoHasPassed()) ComputeTrickScore();
    else TrickScore = 0;

    if (IsGameMade() && SideSlamStage() == ' ' && PartnerRaisedOwnStrain() && !ReplayBoardF) return true;

    const WideChar l = Auction.Contract.Level;
    switch (Auction.Contract.Strain) {
    case 't': return l >= '3' && l <= '7';
    case 'h':
    case 's': return l >= '4' && l <= '7';
    case 'c':
    case 'd': return l >= '5' && l <= '7';
    default: return false;
    }
}

} // namespace kestrix
