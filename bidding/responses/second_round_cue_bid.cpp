// The cue bid that shows second-round control of a side suit.
#include "bidding/common/reads.h"
#include "bidding/responses/entries.h"
#include "core/hand_shape.h"
#include "core/sides.h"

namespace kestrix {

namespace {

// The king on top, a singleton or a void.
bool SecondRoundControl(i32 suit) { return HandSuitLen(suit) <= 1 || HandRank(suit, 1) == kKing; }

// Game in the agreed suit: four of a major, five of a minor.
WideChar GameLevelOf(WideChar agreed) { return IsMajorStrain(agreed) ? '4' : '5'; }

// A bid ranks below another: a lower level, or the same level and a lower
// strain.
bool BidBelow(WideChar level, WideChar strain, WideChar otherLevel, WideChar otherStrain)
{
    return level < otherLevel || (level == otherLevel && strain < otherStrain);
}

} // namespace

WideChar SecondRoundCueBid()
{
    const WideChar agreed = SideAgreedSuit();
    if (!IsSuitStrain(agreed)) return 'b';
    const WideChar lastStrain = SideLastCallNow().Strain;
    const WideChar game = GameLevelOf(agreed);
    // The cheapest bids above the contract first, as long as they stay below
    // game in the agreed suit: a cue bid that passes game gives up the fit.
    for (WideChar level = ContractLevelChar(); level <= game; ++level) {
        for (WideChar strain : {'c', 'd', 'h', 's'}) {
            if (!BidBelow(ContractLevelChar(), ContractStrain(), level, strain)) continue;
            if (!BidBelow(level, strain, game, agreed)) return 'b';
            if (strain == agreed || strain == lastStrain) continue;
            if (SecondRoundControl(LetterToSuit(strain))) return strain;
        }
    }
    return 'b';
}

} // namespace kestrix
