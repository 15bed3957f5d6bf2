// Tests of the side's holdings asked by the following rules.
#include "play/predicates/side_run_tests.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/suit_lead_services.h"

namespace kestrix {

bool LowCardOutsideSideRun()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 partner = PartnerOf(CurSeat);
    i32 low = 0;
    for (i32 k = 1; k <= 13 && RankOf(CurSeat, CurSuit, k) != 0; ++k) low = RankOf(CurSeat, CurSuit, k);
    if (low == 0) return false;
    // Walk down from the ace while each rank is the side's or already gone.
    i32 rank = kAce;
    while (rank >= low && (SeatHoldsRank(CurSeat, CurSuit, rank) || SeatHoldsRank(partner, CurSuit, rank) ||
                           RankPlayedIn(CurSuit, rank)))
        --rank;
    return rank >= low;
}

i32 OwnLongMarkedSuit()
{
    if (!IsSeat(CurSeat)) return 0;
    CursorScope keep(CurSuit);
    const TLongSuitMarkRec& r = SideOf(CurSeat) == 0 ? LongSuitMarksNS : LongSuitMarksEW;
    const i32 partner = PartnerOf(CurSeat);
    i32 first = 0, count = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (!r.Suits[s].Marked || r.Suits[s].LongSeat != CurSeat || RankOf(CurSeat, s, 1) == 0) continue;
        ++count;
        if (first == 0) first = s;
    }
    if (count <= 1) return first;
    // Several marks: prefer the suit the seat is master in, then one where its
    // top card is above its partner's.
    for (i32 s = 1; s <= 4; ++s) {
        if (!r.Suits[s].Marked || r.Suits[s].LongSeat != CurSeat || RankOf(CurSeat, s, 1) == 0) continue;
        CurSuit = s;
        if (HasMasterCard()) return s;
    }
    for (i32 s = 1; s <= 4; ++s) {
        if (!r.Suits[s].Marked || r.Suits[s].LongSeat != CurSeat) continue;
        if (RankOf(CurSeat, s, 1) > RankOf(partner, s, 1)) return s;
    }
    return first;
}

bool CrossruffWithAKQTrumps()
{
    const i32 t = DealState.TrumpSuit;
    if (!SuitContract || !IsSuit(t) || !IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    CurSuit = t;
    bool found = false;
    if (!SideHoldsAKQ(false, found)) return false;
    // Partner first: its one side suit, no longer than the side's trumps.
    if (!HasTrumpsAndOneSideSuit(true)) return false;
    const i32 partnersSuit = ChosenSuit;
    const i32 trumps = DeclSideTrumpLen();
    if (HeldCount(PartnerOf(CurSeat), partnersSuit) > trumps) return false;
    if (!HasTrumpsAndOneSideSuit(false)) return false;
    return ChosenSuit != partnersSuit && HeldCount(CurSeat, ChosenSuit) <= trumps;
}

} // namespace kestrix
