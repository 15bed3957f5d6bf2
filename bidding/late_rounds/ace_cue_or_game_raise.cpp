#include "bidding/late_rounds/ace_cue_or_game_raise.h"

#include "bidding/common/ace_asks.h"
#include "bidding/common/reads.h"

namespace kestrix {

void AceCueOrGameRaise(bool& decided, bool& cueShown, bool& cueMarked, WideChar& strain)
{
    const WideChar agreed = SideAgreedSuit();
    strain = AceControlCueBid();
    const bool found = strain != '0';
    if (!RhoHasPassed() && found && strain < ContractStrain()) {
        cueShown = true;
        decided = true;
        PassChosenF = true;
    } else {
        Auction.NewLevel = found && IsMajorStrain(agreed) && strain == agreed ? '5' : '1';
    }
    if (!cueShown && found) {
        cueMarked = true;
        MarkSideCueBid();
    }
    if (IsSuitStrain(agreed) && !PassChosenF && !found) {
        Auction.NewLevel = '4';
        strain = agreed;
    }
    decided = true;
}

} // namespace kestrix
