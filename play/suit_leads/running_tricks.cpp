// How many tricks the leader or its partner can take at once, suit by
// suit, and the unblocking lead of the leader's jack under partner's bare
// A-K when partner has no other suit to run.
#include <initializer_list>

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"
#include "play/suit_leads/auxiliary_lead_finders.h"

namespace kestrix {

namespace {

// Each of `ranks` has been played in CurSuit or is `seat`'s top card there.
bool PlayedOrTopOf(i32 seat, std::initializer_list<i32> ranks)
{
    for (i32 r : ranks)
        if (!IsRankPlayed(r) && RankOf(seat, CurSuit, 1) != r) return false;
    return true;
}

// The opponents hold no card of CurSuit, counted from the side's hands and
// the cards played: partner's and the dummy's counts when the leader is not
// the declarer, the dummy's and the leader's own when it is.
bool OppsHoldNoneOfCurSuit(bool declarer)
{
    const i32 played = PlayedCountOf(CurSuit);
    if (!declarer) return PartnerSuitLenCounted(false) + CountedSuitLen(true) + played == 13;
    return CountedSuitLen(true) + BidSeatCurSuitLen() + played == 13;
}

// `top` runs CurSuit with `other` to follow: its top card wins, or the
// queen stands over the other hand's king.
bool TopsRun(i32 top, i32 other)
{
    const i32 t = RankOf(top, CurSuit, 1);
    if (t == kQueen && RankOf(other, CurSuit, 2) == kKing) return true;
    if (!HoldsAtLeast(other, CurSuit, 1)) return false;
    switch (t) {
    case kAce: return true;
    case kKing: return PlayedOrTopOf(other, {kAce});
    case kQueen: return PlayedOrTopOf(other, {kKing, kAce});
    case kJack: return PlayedOrTopOf(other, {kQueen, kKing, kAce});
    case kTen: return PlayedOrTopOf(other, {kKing, kAce, kQueen, kJack});
    default: return false;
    }
}

// One for each of `seat`'s cards of CurSuit that lies just above its next
// card, from the top down to the first gap.
i32 TopSequenceAfterFirst(i32 seat)
{
    i32 n = 0;
    for (i32 k = 1; k <= 12; ++k) {
        const i32 next = RankOf(seat, CurSuit, k + 1);
        if (next == 0 || RankOf(seat, CurSuit, k) != next + 1) break;
        ++n;
    }
    return n;
}

// The runner's touching cards below its top card of CurSuit, added to its
// count.
i32 AddOwnTopSequence() { return TopSequenceAfterFirst(CurSeat); }
i32 AddPartnerTopSequence() { return TopSequenceAfterFirst(CurPartner()); }

// The running tricks of `runner` (CurSeat or its partner) with `other` to
// follow.
i32 RunningTricks(i32 runner, i32 other)
{
    if (!IsSeat(CurSeat)) return 0;
    CursorScope keep(CurSuit);
    const bool allTrumpsOut = TrumpsAllAccounted();
    const bool declarer = IsDeclarer();
    if (SuitContract && !allTrumpsOut) return 0;
    i32 count = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (TrumpSuitIs(s)) continue;
        CurSuit = s;
        if (!OppsHoldNoneOfCurSuit(declarer) && !TopsRun(runner, other)) continue;
        count += 1 + (runner == CurSeat ? AddOwnTopSequence() : AddPartnerTopSequence());
    }
    return count;
}

// Partner's top card of CurSuit wins, with a second card below a king or
// lower.
bool PartnerRunsCurSuit(i32 partner)
{
    const i32 top = RankOf(partner, CurSuit, 1);
    if (top == kAce) return true;
    if (!HoldsAtLeast(partner, CurSuit, 2)) return false;
    switch (top) {
    case kKing: return IsRankPlayed(kAce);
    case kQueen: return IsRankPlayed(kKing) && IsRankPlayed(kAce);
    case kJack: return IsRankPlayed(kQueen) && IsRankPlayed(kKing) && IsRankPlayed(kAce);
    case kTen: return IsRankPlayed(kKing) && IsRankPlayed(kAce) && IsRankPlayed(kQueen) && IsRankPlayed(kJack);
    default: return false;
    }
}

} // namespace

i32 CountOwnRunningTricks() { return RunningTricks(CurSeat, CurPartner()); }

i32 CountPartnerRunningTricks() { return RunningTricks(CurPartner(), CurSeat); }

bool PartnerHasOneRunningSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const bool allTrumpsOut = TrumpsAllAccounted();
    const i32 partner = CurPartner();
    i32 suits = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (TrumpSuitIs(s)) continue;
        CurSuit = s;
        // In a suit contract a suit both opponents are out of would be
        // ruffed until the trumps are all accounted for.
        const bool safe = !SuitContract || allTrumpsOut || !BothOppsOutOfSuit();
        if (safe && PartnerRunsCurSuit(partner)) ++suits;
    }
    CurSuit = LedSuitOfTrick();
    return suits == 1;
}

bool FindJackUnderPartnerAKSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const bool found = ChooseFirstSuit(
        [](i32 s) {
            const i32 p = CurPartner();
            return HoldsExactly(p, s, 2) && RankOf(p, s, 1) == kAce && RankOf(p, s, 2) == kKing &&
                   OwnRank(s, 2) == kJack && PartnerShorterInSuit() && PartnerHasOneRunningSuit();
        },
        ScanSuits::SideOnly);
    if (found) PlanSuits[0] = ChosenSuit;
    return found;
}

} // namespace kestrix
