#include "play/predicates/signal_card.h"

#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"

namespace kestrix {

void ChooseSignalCard(bool& Done)
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return;
    const i32 d = DummySeat();
    auto h = [](i32 k) { return RankOf(CurSeat, CurSuit, k); };
    auto dm = [d](i32 k) { return RankOf(d, CurSuit, k); };
    const i32 p1 = PlayedRankOf(CurSuit, 1);
    const i32 f1 = FirstPlays[CurSeat][CurSuit][1].Rank, f2 = FirstPlays[CurSeat][CurSuit][2].Rank;
    const i32 l = BidSeatCurSuitLen();
    const i32 n = CardsPlayedByCurSeat();
    const bool rev = IsConvOn("RevSignF");
    // The whole suit is seen: the counted suit led, the hand to play's and
    // the cards played.
    auto allSeen = [l]() { return CountedSuitLen(false) + l + PlayedCount(false) == 13; };

    // The highest card from the six to the jack.
    i32 slot = 0;
    for (i32 k = 1; k <= 12 && slot == 0; ++k)
        if (h(k) >= kSix && h(k) <= kJack) slot = k;
    if (slot != 0) {
        CurCardIdx = slot;
        if (!rev && n >= 3) {
            if (f1 != 0 && f2 == 0) {
                if (l >= 1) CurCardIdx = l;
                Done = true;
                return;
            }
            if (f2 != 0) return;
            SuitToNote = CurSuit;
            NoteOwnSuitSlot();
        }
        Done = true;
    }
    i32& K = CurCardIdx;
    const bool noTrumps = !SuitContract;
    auto sixToNine = [](i32 r) { return r >= kSix && r <= kNine; };

    if (Done && K == 3 && h(3) >= kNine && h(4) >= kSeven && h(5) != 0 && !rev) { K = 4; return; }
    if (Done && K == 3 && h(3) == h(1) - 2 && h(3) != 0 && h(4) == 0 && !rev) { K = 1; return; }
    if (Done && noTrumps && f1 >= kSix && l >= 1 && h(l) < f1) { K = l; return; }
    if (h(1) == kJack && h(5) != 0 && h(2) >= kSix && h(2) == h(4) + 2) { K = 2; return; }
    if (((h(1) == kAce && p1 == kQueen) || (h(2) == kKing && p1 == kJack)) && h(5) != 0 && h(3) == kTen &&
        (sixToNine(h(4)) || sixToNine(h(5)))) {
        K = sixToNine(h(4)) ? 4 : 5;
        return;
    }
    if (Done && WinningCard.Rank == kKing && IsSeat(WinningCard.Seat) && WinningCard.Seat == PartnerOf(CurSeat) &&
        h(4) != 0 && h(2) == kJack && dm(2) != 0) {
        K = 3;
        return;
    }
    if (Done && K == 3 && h(5) != 0 && h(3) > dm(2) && dm(3) != 0 && LeadDirDbl && n == 0 && !rev) { K = 4; return; }
    if (Done && h(4) != 0 && h(3) >= kEight && h(2) > dm(1) && dm(3) != 0) { K = 3; return; }
    const bool highPair = h(3) != 0 && h(2) > dm(1) && dm(2) != 0 && f1 >= kSix && f1 > h(3);
    if (Done && highPair && h(1) <= kJack && h(2) >= kSeven) { K = 1; return; }
    if (Done && highPair && (h(1) < kQueen || h(2) < kSeven || K != 2 || !allSeen())) { K = 3; return; }
    if (n >= 1 && Done && PlayedCount(false) < 3 && h(4) != 0 && h(1) == kJack && h(2) == kTen &&
        CurrentTrick[2].Suit == CurrentTrick[1].Suit && rev) {
        K = 3;
        return;
    }
    if (Done && K >= 1 && K <= 12 && f1 < h(K) && h(K + 1) != 0 && f1 > h(K + 1) &&
        !(h(1) > kJack && h(2) >= kSeven && K == 2 && allSeen())) {
        K = K + 1;
        return;
    }
    // The second lowest card needs BidSeat's length to be two or more.
    if (Done && (noTrumps || TrumpsAllAccounted()) && K == 1 && h(2) != 0 && l >= 2 && h(1) > dm(2) &&
        CountedSuitLen(true) <= l) {
        const i32 dealt = BidHand[CurSuit][1].Rank;
        const bool keep = noTrumps && PlayedCount(false) < 4 && (dealt < kTen || (dealt == kJack && h(3) == kNine));
        if (!keep) {
            K = l - 1;
            return;
        }
    }
    if (!Done && h(1) != 0 && CurSuit != DealState.TrumpSuit && rev &&
        ((PlayedCount(false) < 3 && h(1) <= kFive) ||
         (BidHand[CurSuit][1].Rank >= kTwo && BidHand[CurSuit][1].Rank <= kFive && CurSeat == BidSeat))) {
        K = 1;
        Done = true;
        return;
    }
    if (Done && (noTrumps || TrumpsAllAccounted()) && K == 2 && h(2) != 0 && h(1) - 1 == dm(1) && h(1) - 2 == h(2) &&
        CountedSuitLen(true) <= l && h(3) >= kSeven) {
        K = 3;
        return;
    }
    if (Done && rev && h(1) == kKing && h(5) != 0 && h(2) >= kTen && dm(4) != 0 && h(2) > dm(4)) K = 3;
}

} // namespace kestrix
