// The defence-wide reads of the defender's third-hand rules.
#include "play/predicates/defender_plan_reads.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/following_reads.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

// CurSeat's tricks in CurSuit: the master with a second winner under it
// (or the ace when the card now winning is a king), safe from a ruff in
// notrump or with every trump placed; or the side's top cards that carry
// on the run of the suit's played cards.
bool CanWinTricksInCurSuit()
{
    const i32 top = OwnRank(CurSuit, 1), second = OwnRank(CurSuit, 2);
    const bool twoWinners = second != 0 && AreRanksEquivalentIn(top, second, CurSuit);
    const bool aceOverKing = WinningCard.Rank == kKing && top == kAce;
    if (HasMasterCard() && (twoWinners || aceOverKing) && NotrumpOrTrumpsAccounted()) return true;
    return SideCardsContinueRun();
}

} // namespace

bool PlanFirstWinningSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 led = CurrentTrick[1].Suit;
    i32 found = 0;
    {
        CursorScope keep(CurSuit);
        for (i32 s = 1; s <= 4 && found == 0; ++s) {
            if (s == led || !OwnHoldsAtLeast(s, 1)) continue;
            CurSuit = s;
            if (CanWinTricksInCurSuit()) found = s;
        }
    }
    if (found == 0) return false;
    SetDeclarerLeadPlan(CurSeat, found, false);
    return true;
}

} // namespace kestrix
