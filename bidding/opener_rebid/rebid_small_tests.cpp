// Small tests and suit pickers of the opener's rebid rules.
#include "bidding/opener_rebid/not_two_over_one.h"
#include "bidding/common/slam_calls.h"
#include "core/alert_flags.h"
#include "bidding/common/ace_asks.h"
#include "core/calls.h"
#include "core/cue_bids.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix {

namespace {

// Suits from spades down to diamonds, and from clubs up to spades.
constexpr i32 kSpadesFirst[] = {kSpades, kHearts, kClubs, kDiamonds};
constexpr i32 kLowestFirst[] = {kClubs, kDiamonds, kHearts, kSpades};

WideChar SideFirstStrain()
{
    TCallRec first;
    SideFirstBid(first);
    return first.Strain;
}

} // namespace

WideChar AKxSuitLetter()
{
    const i32 first = SideFirstBidSuit();
    const i32 last = SideLastCallSuit();
    const WideChar firstLetter = SideFirstStrain();
    for (i32 suit : kSpadesFirst) {
        if (suit == first || suit == last || SuitToLetter(suit) <= firstLetter) continue;
        if (HandSuitLen(suit) == 3 && HandRank(suit, 2) == kKing) return SuitToLetter(suit);
    }
    return 'b';
}

WideChar LowestJackUpFourCardSuit()
{
    const WideChar firstLetter = SideFirstStrain();
    for (i32 suit : kLowestFirst) {
        if (SuitToLetter(suit) == firstLetter) continue;
        if (HandSuitLen(suit) == 4 && HandRank(suit, 1) >= kJack) return SuitToLetter(suit);
    }
    return 'b';
}

void StopperBidAfterMinorRaise(bool& decided, WideChar& strain)
{
    TCallRec last;
    SideLastCall(last);
    const bool otherMinor = (last.Strain == 'c' && HasStopper(kDiamonds)) || (last.Strain == 'd' && HasStopper(kClubs));
    if (HasStopper(kHearts) && HasStopper(kSpades) && otherMinor) {
        strain = 't';
    } else {
        static constexpr i32 kAfterClubs[] = {kDiamonds, kHearts, kSpades};
        static constexpr i32 kOtherwise[] = {kHearts, kSpades, kClubs};
        const i32* order = last.Strain == 'c' ? kAfterClubs : kOtherwise;
        for (i32 i = 0; i < 3; ++i) {
            if (HasStopper(order[i])) {
                strain = SuitToLetter(order[i]);
                break;
            }
        }
    }
    if (strain != 'b') decided = true;
}

bool CueBidNotInOppSuit()
{
    const WideChar cue = ChooseCueBid(false, false);
    TCallRec opp;
    OppFirstBid(opp);
    if (cue == opp.Strain) {
        CueBidAlert = false;
        return false;
    }
    return true;
}

WideChar NextSuitAfterFirstBid()
{
    switch (SideFirstStrain()) {
    case 'c': return 'd';
    case 'd': return 'h';
    case 'h': return 's';
    case 's': return 'c';
    // Used only after a first bid in a minor; anything else gives clubs.
    default: return 'c';
    }
}

WideChar ThirdSuitForRebid()
{
    bool found = false;
    const WideChar three = PickThreeCardSuit(found);
    if (three != ' ') return three;
    TCallRec second;
    SideSecondBid(second);
    const i32 first = SideFirstBidSuit();
    static constexpr i32 kOrder[] = {kDiamonds, kClubs, kHearts, kSpades};
    for (i32 suit : kOrder) {
        if (suit == first || SuitToLetter(suit) == second.Strain) continue;
        if (HandSuitLen(suit) >= 2) return SuitToLetter(suit);
    }
    return 'b';
}

bool HasHonourQueenDoubleton()
{
    for (i32 suit : kSpadesFirst)
        if (suit != DealState.TrumpSuit && HandSuitLen(suit) <= 2 && HandRank(suit, 2) == kQueen) return true;
    return false;
}

} // namespace kestrix
