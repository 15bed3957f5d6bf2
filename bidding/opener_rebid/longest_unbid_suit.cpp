// The longest unbid suit, as the opener's rebid uses it.
#include "bidding/common/auction_predicates.h"
#include "bidding/opener_rebid/rebid_services.h"
#include "core/calls.h"
#include "core/cursor_scope.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

namespace {

bool NamedBySides(WideChar letter)
{
    TCallRec last, first, oppFirst, oppSecond;
    SideLastCall(last);
    SideFirstBid(first);
    OppFirstBid(oppFirst);
    OppSecondBid(oppSecond);
    return letter == last.Strain || letter == first.Strain || letter == oppFirst.Strain || letter == oppSecond.Strain;
}

} // namespace

// The tie-breaks kept: with four or more spades beside longer hearts the
// spades; with four hearts beside four clubs or diamonds the minor;
// otherwise the longest suit, the higher-ranking on a tie.
void LongestUnbidSuitBid(bool& decided, WideChar& strain)
{
    TCallRec first;
    SideFirstBid(first);
    CursorScope keep(CurSuit);
    i32 len[5] = {0, 0, 0, 0, 0};
    for (i32 suit = 1; suit <= 4; ++suit) {
        const WideChar letter = SuitToLetter(suit);
        if (NamedBySides(letter)) continue;
        CurSuit = suit;
        bool eligible = false;
        if (suit == kSpades)
            eligible = IsCurSuitBiddable() || (SideRound() >= 2 && SpadeLen >= 4 && HandRank(kSpades, 1) >= kJack);
        else
            eligible = letter > first.Strain || TotalPts >= 19;
        if (eligible) len[suit] = HandSuitLen(suit);
    }
    WideChar chosen = 'b';
    if (len[kSpades] >= 4 && len[kHearts] > len[kSpades]) {
        chosen = 's';
    } else if (len[kHearts] == 4 && (len[kClubs] == 4 || len[kDiamonds] == 4)) {
        chosen = len[kDiamonds] == 4 ? 'd' : 'c';
    } else {
        i32 best = 0;
        for (i32 suit : {kSpades, kHearts, kDiamonds, kClubs}) {
            if (len[suit] > best) {
                best = len[suit];
                chosen = SuitToLetter(suit);
            }
        }
        if (best < 4) chosen = 'b';
    }
    if (chosen == 'b') {
        decided = false;
        return;
    }
    strain = chosen;
    decided = true;
}

} // namespace kestrix
