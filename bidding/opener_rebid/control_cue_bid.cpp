// The control cue bid of a hand with slam interest, or game in the agreed
// strain, or a pass when the cue bid would fall below the opponents' bid.
#include "bidding/opener_rebid/control_cue_bid.h"

#include "bidding/common/ace_asks.h"
#include "core/sides.h"

namespace kestrix {

void ControlCueBidOrPass(bool& decided, bool& cuePassF, bool& callFlagWanted, WideChar& strain)
{
    strain = AceControlCueBid();
    bool passChosen = false;
    if (!RhoHasPassed() && strain < Auction.Contract.Strain) {
        cuePassF = true;
        passChosen = true;
        PassChosenF = true;
    } else {
        const WideChar agreed = SideAgreedSuit();
        Auction.NewLevel = ((agreed == 'h' && strain == 'h') || (agreed == 's' && strain == 's')) ? '5' : '1';
    }
    if (!passChosen && strain != '0') {
        callFlagWanted = true;
        MarkSideCueBid();
    }
    const WideChar agreed = SideAgreedSuit();
    if (agreed != 'b' && !passChosen && strain == '0') {
        Auction.NewLevel = '4';
        strain = agreed;
    }
    decided = true;
}

} // namespace kestrix
