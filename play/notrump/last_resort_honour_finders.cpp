#include "play/notrump/last_resort_honour_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"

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

namespace {

bool PartnerTopWinsIn(i32 s)
{
    CurSuit = s;
    return PartnerTopIsWinner(false);
}

} // namespace

// The count of entry suits runs on over the candidates: a second entry met
// with a later candidate ends the search. The count of suits where partner
// has no winner is taken afresh for each candidate.
bool FindOnlyEntryToPartnerWinners()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    i32 entries = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (!NotTheTrumpSuit(s) || RankOf(CurSeat, s, 1) != 0 || !PartnerTopWinsIn(s) || !PartnerTopTwoAreWinners())
            continue;
        if (RankOf(p, s, 3) == 0 && PlayedRankOf(s, 11) == 0) continue;
        for (i32 o = 1; o <= 4; ++o) {
            if (o == s || !NotTheTrumpSuit(o) || RankOf(CurSeat, o, 1) == 0) continue;
            if (PartnerTopWinsIn(o) && !HasMasterIn(o)) {
                ChosenSuit = o;
                ++entries;
            }
        }
        if (entries != 1) return false;
        i32 noWinner = 0;
        for (i32 o = 1; o <= 4; ++o)
            if (o != s && o != ChosenSuit && NotTheTrumpSuit(o) && RankOf(CurSeat, o, 1) != 0 && !PartnerTopWinsIn(o))
                ++noWinner;
        if (noWinner == 1) return true;
    }
    return false;
}

} // namespace kestrix
