// Counts and finders over the top cards of CurSeat's side.
#include "play/predicates/side_top_tricks.h"

#include "core/cursor_scope.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/play_analyses.h"

namespace kestrix {

namespace {

// The top tricks one hand brings in a suit, with its partner's top card.
i32 AceKingTricksOf(i32 own, i32 other, i32 suit)
{
    if (RankOf(own, suit, 2) >= kKing) return 2;
    if (RankOf(own, suit, 1) == kKing && RankOf(other, suit, 1) == kAce) return 2;
    if (RankOf(own, suit, 1) == kAce && RankOf(other, suit, 1) != kKing) return 1;
    return 0;
}

} // namespace

i32 CountSideAceKingTricks()
{
    if (!IsSeat(CurSeat)) return 0;
    const i32 partner = PartnerOf(CurSeat);
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s) n += AceKingTricksOf(CurSeat, partner, s) + AceKingTricksOf(partner, CurSeat, s);
    return n;
}

bool SingleSuitWithoutAKQ()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    i32 counted = 0, other = 0;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        bool found = false;
        if (SideHoldsAKQ(false, found) || RankOf(CurSeat, s, 1) == 0) ++counted;
        else other = s;
    }
    if (counted != 3) return false;
    ChosenSuit = other;
    return true;
}

} // namespace kestrix
