#include "play/predicates/ace_king_suit_finders.h"

#include "core/cursor_scope.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

namespace {


} // namespace

i32 FindAxDoubletonSuit()
{
    if (!IsSeat(CurSeat)) return 0;
    for (i32 s = 1; s <= 4; ++s)
        if (NotTheTrumpSuit(s) && HoldsExactly(CurSeat, s, 2) && RankOf(CurSeat, s, 1) == kAce && RankOf(CurSeat, s, 2) < kTen)
            return s;
    return 0;
}

bool FindAQOppositeKingSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (!NotTheTrumpSuit(s)) continue;
        const bool partnerAQ = RankOf(p, s, 1) == kAce && RankOf(p, s, 2) == kQueen && RankOf(CurSeat, s, 1) == kKing;
        const bool leaderAQ = RankOf(CurSeat, s, 1) == kAce && RankOf(CurSeat, s, 2) == kQueen && RankOf(p, s, 1) == kKing;
        if (partnerAQ || leaderAQ) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool FindPartnerAQKingPlayedSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (NotTheTrumpSuit(s) && RankOf(p, s, 1) == kAce && RankOf(p, s, 2) == kQueen && PlayedRankOf(s, 1) == kKing) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool FindPartnerTwoWinnerEntry()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (!HoldsExactly(CurSeat, s, 1) || RankOf(CurSeat, s, 1) > kJack || RankOf(p, s, 1) > kJack) continue;
        // Only the first such suit is tried.
        ChosenSuit = s;
        if (!FindPartnerEntry(true) || ChosenSuit == s) return false;
        CurSuit = ChosenSuit;
        return PartnerTopTwoAreWinners() && !HoldsAtLeast(CurSeat, ChosenSuit, 2);
    }
    return false;
}

bool FindSuitForPartnerRuffs()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 partnerTrumps = PartnerTrumpCount();
    const bool dummy = DummyIsToPlay();
    for (i32 s = 1; s <= 4; ++s) {
        if (!NotTheTrumpSuit(s) || HasMasterIn(s) || PartnerHoldsMasterIn(s) || CombinedSuitLenOf(s) > 5) continue;
        CurSuit = s;
        if (!PartnerShorterInSuit() || HeldCount(CurSeat, s) <= partnerTrumps) continue;
        const bool trumpsReach = dummy ? DummyTrumpLen() + 2 > partnerTrumps : BidSeatTrumpLen() + 2 >= partnerTrumps;
        if (!trumpsReach) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
