#include "play/notrump/nt_long_suit_choice.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/start_of_play.h"

namespace kestrix {

namespace {

// The side's cards of ten or higher in a suit, or 0 when the suit is not
// marked long for the side.
i32 MarkedTensUp(i32 suit)
{
    CursorScope keep(CurSuit);
    CurSuit = suit;
    if (!IsCurSuitSideLong()) return 0;
    return CountSideTensUp(0);
}

// The pair of suits tied for the greatest length, in the order the pairs are
// examined; false for a single longest suit or a three-way tie.
bool TiedPair(i32 S, i32 H, i32 C, i32 D, i32& x, i32& y)
{
    x = y = 0;
    if (H == S && C < S && D < S) x = 1, y = 2;
    else if (H < S && C == S && D < S) x = 1, y = 3;
    else if (H < S && C < S && D == S) x = 1, y = 4;
    else if (H > S && C == H && D < H) x = 2, y = 3;
    else if (C > S && C > H && D == C) x = 3, y = 4;
    else if (H > S && D == H && C < H) x = 2, y = 4;
    return x != 0;
}

} // namespace

bool ChooseLongSuitNT()
{
    bool chosen = false;
    {
        CursorScope keep(CurSeat, BidSeat, CurSuit);
        const i32 saved = LongSuitNT;
        if (BidLetter == DummyLetter && IsSeat(CurSeat)) {
            BidSeat = PartnerOf(CurSeat);
            CountBidSeatSuits();
        }
        const i32 S = HeldLenRef(1) + CountedLenRef(1), H = HeldLenRef(2) + CountedLenRef(2);
        const i32 C = HeldLenRef(3) + CountedLenRef(3), D = HeldLenRef(4) + CountedLenRef(4);
        LongSuitNT = 0;
        i32 x = 0, y = 0;
        if (TiedPair(S, H, C, D, x, y)) {
            const i32 tx = MarkedTensUp(x), ty = MarkedTensUp(y);
            if (tx > 0 && ty > 0) LongSuitNT = ty <= tx ? x : y;
        }
        if (LongSuitNT != 0) {
            PlanSuits[0] = LongSuitNT;
            chosen = true;
        } else {
            LongSuitNT = saved;
        }
    }
    // The held counters follow the restored BidSeat.
    CountBidSeatSuits();
    return chosen;
}

bool FindSideLongSuitSixNines()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (IsCurSuitSideLong() && CountSideNinesUp(s) == 6) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool PlanDummyLongSuitSwitch()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 entrySuit = ChosenSuit;
    const i32 partner = PartnerOf(CurSeat);
    const i32 L = LeadCard.Suit, DL = DummyShape.LongSuit;
    const bool fires = IsSuit(L) && DealtRankOf(L, 3) == 0 && RankOf(partner, L, 3) == 0 && IsSuit(DL) &&
                       DealtRankOf(DL, 1) != kAce && RankOf(partner, DL, 1) != kAce && L != DL &&
                       DealtRankOf(DL, 1) != kKing && RankOf(partner, DL, 1) != kKing && PlayedRankOf(DL, 1) == 0 &&
                       FindSideLongSuitSixNines();
    if (!fires) {
        ChosenSuit = entrySuit;
        return false;
    }
    LeadPlan.DeclSuit = entrySuit;
    LeadPlan.DeclSeat = partner;
    LeadPlan.DeclMark = true;
    CurSuit = entrySuit;
    MarkSideBidSuit();
    CurSuit = DL;
    MarkSideBidSuit();
    PlanSuits[0] = ChosenSuit;
    return true;
}

} // namespace kestrix
