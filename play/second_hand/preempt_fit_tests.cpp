#include "play/second_hand/preempt_fit_tests.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool OppPreemptLeadSuitSixFit()
{
    CursorScope keep(CurSuit);
    CurSuit = OpeningLd.Suit;
    TCallRec opp = kEmptyCall, side = kEmptyCall;
    OppFirstBid(opp);
    SideFirstBid(side);
    if (opp.Level < '3' || opp.Level > '7') return false;
    const bool over = side.Level >= '1' && side.Level <= '7' &&
                      (side.Level > opp.Level || (side.Level == opp.Level && side.Strain == opp.Strain));
    return over && CombinedSuitLen() == 6 && !PairedOppOutOfTrumps();
}

bool TrumpIsSecondTouchSuit()
{
    CursorScope keep(CurSuit);
    return FindSecondTouchSuit() && SuitContract && CurSuit == DealState.TrumpSuit;
}

} // namespace kestrix
