#include "play/predicates/ruff_chance_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/lowest_pickers.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

namespace {

i32 DealtCount(i32 seat, i32 s)
{
    i32 n = 0;
    for (i32 k = 1; k <= 13; ++k)
        if (DealtHands[seat][k].Rank != 0 && DealtHands[seat][k].Suit == s) ++n;
    return n;
}

// The highest card of `s` still out below the unbroken run of played cards
// from the ace: the suit's master.
i32 MasterRankIn(i32 s)
{
    CursorScope keep(CurSuit);
    CurSuit = s;
    const i32 run = PlayedRunFromAceEnd();
    return run == 0 ? kAce : run - 1;
}

} // namespace

bool SingletonLowTrumpRuffChance()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSeat(CurSeat) || !IsSuit(t) || OwnHeldCount(t) != 1 || OwnRank(t, 1) >= kTen) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || PlayedAtLeast(s, 9) || OwnHoldsAtLeast(s, 1) || !PartnerHoldsAtLeast(s, 2) || OppOutOfSuitOf(s)) continue;
        CurSuit = s;
        if (IsCurSuitSideLong() || HasTwoTopWinners()) continue;
        return true;
    }
    return false;
}

bool FindLongSuitForPartnerRuffs()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSeat(CurSeat) || !IsSuit(t) || !PartnerHoldsAtLeast(t, 5)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || DealtCount(CurSeat, s) + DealtCount(CurPartner(), s) < 7 || !PartnerVoidIn(s)) continue;
        const i32 top = OwnRank(s, 1), second = OwnRank(s, 2);
        if (!OwnHoldsAtLeast(s, 5) || top < kKing || !(second >= kJack || (second == kTen && OwnRank(s, 3) == kNine))) continue;
        CurSuit = s;
        if (IsCurSuitSideLong()) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindSingletonUnderPartnerWinner()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || PlayedAtLeast(s, 8) || OwnHeldCount(s) != 1) continue;
        const i32 master = MasterRankIn(s), his = PartnerTop(s, 1);
        if (OwnRank(s, 1) == master || his == 0) continue;
        if (his != kAce && his != master && !(his == master - 1 && PartnerHoldsAtLeast(s, 2))) continue;
        if (his == master && PartnerTop(s, 2) == master - 1) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool TopsTouchOrGapPlayed()
{
    const i32 s = CurSuit;
    if (!IsSeat(CurSeat) || !IsSuit(s)) return false;
    const i32 mine = OwnRank(s, 1), his = PartnerTop(s, 1);
    if (mine == 0 || his == 0) return false;
    const i32 gap = mine > his ? mine - his : his - mine;
    return gap == 1 || (gap == 2 && RankPlayedIn(s, (mine + his) / 2));
}

} // namespace kestrix
