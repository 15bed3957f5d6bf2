#include "play/notrump/last_resort_honour_finders.h"

#include "core/play_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindAKDoubletonOppositeQJ()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (!NotTheTrumpSuit(s) || !HoldsExactly(CurSeat, s, 2) || RankOf(CurSeat, s, 2) != kKing) continue;
        if (!HoldsAtLeast(p, s, 3) || RankOf(p, s, 2) != kJack) continue;
        ChosenSuit = s;
        PlanSuits[0] = s;
        return true;
    }
    return false;
}

bool FindPartnerKingSuitRhoSignal()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat), rho = RhoOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (!HoldsAtLeast(p, s, 4) || RankOf(p, s, 1) != kKing) continue;
        if (!HoldsExactly(CurSeat, s, 2) || RankOf(CurSeat, s, 2) != kTen || PlayedRankOf(s, 2) != 0) continue;
        if (RankAccountedForInSuit(s, kAce) || RankAccountedForInSuit(s, kQueen)) continue;
        const i32 signal = FirstPlays[rho][s][1].Rank;
        const bool encourages = ReverseSignalsOn() ? signal >= kSeven && signal <= kJack : signal >= kTwo && signal <= kSix;
        if (!encourages) continue;
        ChosenSuit = s;
        PlanLeadF = true;
        return true;
    }
    return false;
}

// The queen must be of the suit in question: a queen of another suit says
// nothing about the finesse.
bool FindRepeatFinesseEntry()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    const TCardRec& second = LastTrick[2];
    const bool oppQueen = second.Rank == kQueen && IsSeat(second.Seat) && second.Seat != CurSeat && second.Seat != p;
    if (!oppQueen) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (!NotTheTrumpSuit(s) || s != second.Suit || !HoldsAtLeast(p, s, 1) || PlayedRankOf(s, 5) != 0) continue;
        if (BidHand[s][1].Rank != kAce || BidHand[s][2].Rank != kJack || BidHand[s][3].Rank != kNine) continue;
        if (RankAccountedForInSuit(s, kKing) || RankAccountedForInSuit(s, kTen)) continue;
        if (FindPartnerEntry(false)) return true;
    }
    return false;
}

bool FindOnlyEntryToPartnerWinners() { return false; }

} // namespace kestrix
