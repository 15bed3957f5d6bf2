#include "flow/play_analyses.h"

#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/follow_dispatch/follow_dispatch.h"
#include "play/predicates/predicates.h"

namespace kestrix {

i32 ShortSuitHeldLen = 0;
Arr<Arr<bool, 1, 4>, 0, 3> ShortSuitMarks{};
i32 RuffPlanSuit = 0;
i32 LongSuitNT = 0;

void NoteShortSuitHeldLen()
{
    CountDummySuits();
    i32 s = CountedSpadeLen, h = CountedHeartLen, c = CountedClubLen, d = CountedDiamondLen;
    if (s < h && s < c && s < d) ShortSuitHeldLen = HeldSpadeLen;
    else if (h < c && h < d) ShortSuitHeldLen = HeldHeartLen;
    else if (c < d) ShortSuitHeldLen = HeldClubLen;
    else if (d < s && d < h && d < c) ShortSuitHeldLen = HeldDiamondLen;
    else ShortSuitHeldLen = 0;
}

void MarkHonourSequenceSuits()
{
    if (CurSeat < 1 || CurSeat > 4) return;
    i32 saved = CurSuit;
    for (i32 u = 1; u <= 4; ++u) {
        CurSuit = u;
        const SuitSlots& h = Hands[CurSeat][u];
        const SuitSlots& pl = PlayedCards[u];
        i32 c1 = h[1].Rank, c2 = h[2].Rank, c3 = h[3].Rank;
        i32 p1 = pl[1].Rank, p2 = pl[2].Rank, p3 = pl[3].Rank;
        bool mark = (c1 == 13 && c2 == 12 && c3 == 11) ||
                    (u != WinningCard.Suit && WinningCard.Rank != 13 && p1 == 13 && c1 == 12 && c2 == 11 && c3 == 10) ||
                    (c1 == 13 && p1 == 12 && c2 == 11 && c3 == 10) || (c1 == 13 && c2 == 12 && p1 == 11 && c3 == 10) ||
                    (p1 == 13 && p2 == 12 && c1 == 11 && c2 == 10) || (p1 == 13 && p2 == 12 && p3 == 11 && c1 == 10) ||
                    (c1 >= 12 && c2 == 11 && c3 == 10 && h[4].Rank != 0);
        if (!mark && !SuitContract && BidSeatIsDefender()) {
            i32 n = HeldCount(CurSeat, u);
            mark = (c1 == 11 && c2 == 10 && c3 == 9 && n >= 5) || (c1 >= 10 && c2 >= 10 && n >= 5);
        }
        if (mark) MarkLongSuit(u);
    }
    CurSuit = saved;
}

void NoteShortSuitsForRuff()
{
    if (CurSeat < 1 || CurSeat > 4) return;
    const i32 partner = PartnerOf(CurSeat);
    const bool declares = partner == DummySeat();
    auto qualifies = [&](i32 s, i32 len) {
        return (len == 1 || len == 2) && HeldCount(partner, s) <= 4 && Hands[CurSeat][s][2].Rank < 9 &&
               Hands[partner][s][1].Rank < 11;
    };
    static const int heldRow[5] = {0, 0, 2, 1, 3};
    static const int countedRow[5] = {0, 1, 3, 0, 2};
    for (i32 s = 1; s <= 4; ++s) {
        if (declares && qualifies(s, HeldLenRef(s))) ShortSuitMarks[heldRow[CurSeat]][s] = true;
        if (qualifies(s, CountedLenRef(s))) ShortSuitMarks[countedRow[CurSeat]][s] = true;
    }
    if (!SuitContract) return;
    i32 saved = CurSuit;
    for (i32 u = 1; u <= 4; ++u) {
        CurSuit = u;
        if (u != LongestSideLongSuit(false) && Hands[CurSeat][u][1].Rank == 0 && LongestSuit() == DealState.TrumpSuit &&
            CountedLongestSuit() == u) {
            RuffPlanSuit = DealState.TrumpSuit;
            break;
        }
    }
    CurSuit = saved;
}

void MarkDummyVoids()
{
    if (CurSeat < 1 || CurSeat > 4) return;
    for (i32 s = 1; s <= 4; ++s)
        if (CountedLenRef(s) == 0) ShowedOut[RowNSEW(CurSeat)][s] = true;
}

// The remaining start-of-play marks come later; until then they mark nothing.
void MarkEstablishableSuits() {}
void MarkFourHonourSuits() {}
void MarkTenaceSuits() {}
void MarkHonourPatterns() {}
void MarkGuardedHonours() {}
void NoteSideTrickMargin() {}
void NoteHonourCountdown() {}
void MarkStartLongSuits() {}

} // namespace kestrix
