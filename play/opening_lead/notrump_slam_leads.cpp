// The opening lead after partner doubled a slam, and against a notrump
// slam. The rules only choose: CurSuit and CurCardIdx with Done set; the
// opening-lead turn plays the card.
#include "play/opening_lead/opening_lead.h"

#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

void LeadLongestSuitCard(i32 l, bool& Done)
{
    CurSuit = l;
    CurCardIdx = OwnHeldCount(l) >= 5 ? 4 : OwnHeldCount(l);
    Done = true;
}

// The first suit, in `order`, that passes: ChosenSuit and ChosenCardIdx.
template <typename Pred>
bool ScanSuits(const i32 (&order)[4], Pred slotOf)
{
    for (i32 s : order) {
        const i32 slot = slotOf(s);
        if (slot > 0) {
            ChosenSuit = s;
            ChosenCardIdx = slot;
            return true;
        }
    }
    return false;
}

constexpr i32 kDown[4] = {kDiamonds, kClubs, kHearts, kSpades};
constexpr i32 kUp[4] = {kSpades, kHearts, kClubs, kDiamonds};

bool TopsTouch(i32 s) { return OwnRank(s, 1) == OwnRank(s, 2) + 1 && OwnRank(s, 2) == OwnRank(s, 3) + 1; }

} // namespace

void OpeningLdVsDoubledSlam(bool& Done)
{
    Done = false;
    TCallRec o1, o2;
    OppFirstBid(o1);
    OppSecondBid(o2);
    const WideChar declarer = DeclarerLetter();
    const i32 l = LongestSuit();
    const WideChar contract = Auction.Contract.Strain;
    auto leadNamed = [&Done](WideChar strain) {
        const i32 s = LetterToSuit(strain);
        if (!Done && IsSuit(s) && OwnHeldCount(s) > 0) {
            CurSuit = s;
            CurCardIdx = 1;
            Done = true;
        }
    };
    if (o1.By != declarer && o1.Strain != contract) {
        if (l > 0) LeadLongestSuitCard(l, Done);
        const i32 t = DealState.TrumpSuit;
        if (Prefs.Advanced && Done && SuitContract && OwnRank(t, 1) == kAce && FindSideSingleton()) {
            PlanSuits[1] = CurSuit;
            LeadPlan.DefSuit = CurSuit;
            LeadPlan.DefSeat = CurSeat;
            CurSuit = ChosenSuit;
            CurCardIdx = 1;
        }
        leadNamed(o1.Strain);
    } else if (o2.By != declarer && o2.Strain != contract) {
        if (l > 0) LeadLongestSuitCard(l, Done);
        leadNamed(o2.Strain);
    }
}

void OpeningLdSlamNT(bool& Done)
{
    const bool found =
        ScanSuits(kDown, [](i32 s) { return OwnRank(s, 1) == kAce && OwnRank(s, 2) == kKing && OwnHeldCount(s) >= 3 ? 1 : 0; }) ||
        ScanSuits(kDown, [](i32 s) { return OwnRank(s, 1) == kKing && OwnRank(s, 2) == kQueen && OwnRank(s, 3) == kJack ? 1 : 0; }) ||
        ScanSuits(kDown, [](i32 s) { return OwnRank(s, 1) == kQueen && OwnRank(s, 2) == kJack && OwnRank(s, 3) == kTen ? 1 : 0; }) ||
        ScanSuits(kUp, [](i32 s) { return OwnRank(s, 1) >= kTen && OwnRank(s, 3) != 0 && TopsTouch(s) ? 1 : 0; }) ||
        // An empty slot reads as rank 0: a doubleton three-two counts too.
        ScanSuits(kUp, [](i32 s) { return OwnHeldCount(s) > 0 && TopsTouch(s) ? 1 : 0; }) ||
        ScanSuits(kUp, [](i32 s) { return OwnRank(s, 1) == kKing && OwnRank(s, 2) == kQueen && OwnHeldCount(s) >= 5 ? 1 : 0; }) ||
        ScanSuits(kUp, [](i32 s) {
            return !IsAuctionSuit(s) && OwnRank(s, 1) >= kTen && OwnRank(s, 2) == OwnRank(s, 1) - 1 && OwnHeldCount(s) >= 4 ? 1 : 0;
        });
    bool decided = found;
    if (!decided && DealtCountOf(kSpades) >= 5 && DealtCountOf(kHearts) >= 5) {
        const i32 sp = DealtCountOf(kSpades), he = DealtCountOf(kHearts);
        const bool hearts = he > sp || (he == sp && DealtRankOf(kHearts, 1) >= kJack && DealtRankOf(kSpades, 1) < kJack);
        ChosenSuit = hearts ? kHearts : kSpades;
        ChosenCardIdx = 4;
        decided = true;
    }
    if (!decided)
        decided = ScanSuits(kUp, [](i32 s) {
                      if (IsAuctionSuit(s) || OwnRank(s, 1) > kNine || OwnHeldCount(s) < 3) return 0;
                      const bool touch = OwnRank(s, 2) == OwnRank(s, 1) - 1;
                      if (touch && OwnHeldCount(s) >= 4) return 2;
                      if (touch) return 1;
                      return OwnHeldCount(s) == 3 ? 3 : 4;
                  }) ||
                  ScanSuits(kDown, [](i32 s) { return !IsAuctionSuit(s) && OwnHeldCount(s) == 2 && OwnRank(s, 1) <= kJack ? 1 : 0; });
    if (!decided) return;
    CurSuit = ChosenSuit;
    CurCardIdx = ChosenCardIdx;
    Done = true;
}

} // namespace kestrix
