#include "play/third_hand/singleton_to_ruff_not_master.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/shape_finders.h"

namespace kestrix {

namespace {

// The side's top trumps from the ace down (played cards passed over) cover
// all the opponents' trumps, with cards of both hands in the run.
bool TopTrumpRunCoversOpponents()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSuit(t)) return false;
    const i32 partner = PartnerOf(CurSeat);
    const i32 out = 13 - PlayedCountOf(t) - HeldCount(CurSeat, t) - HeldCount(partner, t);
    i32 run = 0;
    bool mine = false, theirs = false;
    for (i32 r = kAce; r >= kTwo; --r) {
        if (RankPlayedIn(t, r)) continue;
        if (SeatHoldsRank(CurSeat, t, r)) mine = true;
        else if (SeatHoldsRank(partner, t, r)) theirs = true;
        else break;
        ++run;
    }
    return run >= out && mine && theirs;
}

} // namespace

bool SingletonToRuffNotMaster()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    if (!TrumpsAllAccounted() && !TopTrumpRunCoversOpponents()) return false;
    if (!LastSingletonPartnerVoid()) return false;
    CurSuit = ChosenSuit;
    return !HasMasterCard();
}

} // namespace kestrix
