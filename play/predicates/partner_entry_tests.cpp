#include "play/predicates/partner_entry_tests.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"

namespace kestrix {

namespace {

// In notrump, or with trumps still out, a suit an opponent has shown out of
// is no safe way to partner.
bool SkipsShownOutSuits() { return !TrumpsAllAccounted(); }

} // namespace

bool PartnerAceOverPlayedKingSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (TrumpSuitIs(s)) continue;
        CurSuit = s;
        if (SkipsShownOutSuits() && OppOutOfCurSuit()) continue;
        if (PartnerRankOf(s, 1) == kAce && OwnRank(s, 1) == kQueen && PlayedRankOf(s, 1) == kKing && !PlayedAtLeast(s, 6)) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool PartnerSingletonWinnerWithMaster()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    i32 last = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (TrumpSuitIs(s) || !HoldsExactly(p, s, 1) || !HoldsAtLeast(CurSeat, s, 2)) continue;
        CurSuit = s;
        if (SuitContract && !TrumpsAllAccounted() && OppOutOfCurSuit()) continue;
        if (!PartnerTopIsWinner(false) || !(HasMasterCard() || RanksTouch(RankOf(p, s, 1), OwnRank(s, 1)))) continue;
        bool otherMaster = false;
        for (i32 o = 1; o <= 4 && !otherMaster; ++o) otherMaster = o != s && HasMasterIn(o);
        if (otherMaster) last = s;
    }
    if (last == 0) return false;
    ChosenSuit = last;
    return true;
}

bool PartnerTwoMasterTrumps()
{
    if (!IsSeat(CurSeat) || !SuitContract || !IsSuit(DealState.TrumpSuit)) return false;
    CursorScope keep(CurSeat, CurSuit);
    CurSeat = PartnerOf(CurSeat);
    CurSuit = DealState.TrumpSuit;
    return HasMasterCard() && HasTwoTopWinners();
}

bool FindPartnerKingQueenSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s)
        if (RankOf(p, s, 1) == kKing && RankOf(p, s, 2) == kQueen) {
            ChosenSuit = s;
            return true;
        }
    return false;
}

bool PartnerOtherSuitToEstablish()
{
    if (!IsSeat(CurSeat) || !SuitContract) return false;
    const i32 seat = CurSeat;
    CursorScope keep(CurSeat, CurSuit);
    CurSeat = PartnerOf(seat);
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b)) return false;
    i32 other = 0;
    if (a == DealState.TrumpSuit && HoldsAtLeast(seat, b, 1)) other = b;
    else if (b == DealState.TrumpSuit && HoldsAtLeast(seat, a, 1)) other = a;
    if (other == 0) return false;
    CurSuit = other;
    if (!CanEstablishSuit()) return false;
    ChosenSuit = other;
    return true;
}

} // namespace kestrix
