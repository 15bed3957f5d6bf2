// The defenders' tests that the notes on the user's card share with the
// defenders' own lead and following rules. Those still to come answer no
// (and a finder finds no suit) until their rules arrive.
#include "play/defence_leads/defence_leads.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"

namespace kestrix {

bool FindKingUnderDummyAceJack()
{
    const i32 led = CurSuit;
    return ChooseFirstSuit([&](i32 s) {
        return s != led && DummyRank(s, 1) == kAce && DummyRank(s, 2) >= kJack && OwnRank(s, 1) == kKing;
    }, ScanSuits::SideOnly);
}
bool AceJackLongVsDummyTen()
{
    if (!OwnHoldsAtLeast(CurSuit, 4) || OwnRankInCurSuit(1) != kAce || OwnRankInCurSuit(2) < kJack) return false;
    if (!ReverseSignalsOn() && OwnRankInCurSuit(3) < kSix) return false;
    return HoldsAtLeast(DummySeat(), CurSuit, 3) && DummyRank(CurSuit, 2) >= kTen;
}

bool DummyHoldsOtherThreeSuits()
{
    const i32 d = DummySeat();
    if (!IsSeat(d)) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (s != CurSuit && Hands[d][s][1].Rank == 0) return false;
    return true;
}

} // namespace kestrix
