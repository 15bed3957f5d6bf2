#include "play/predicates/defender_dummy_holding_tests.h"

#include "core/seats.h"
#include "core/vocabulary.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"

namespace kestrix {

namespace {

// The suits in the order these finders try them: spades, hearts, clubs, diamonds.
template <typename Test>
bool ChooseFirst(Test test)
{
    for (i32 s = 1; s <= 4; ++s) {
        if (!test(s)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace

bool DummyOtherSuitsLow()
{
    const i32 d = DummySeat();
    const i32 l = DummyShape.LongSuit;
    if (!IsSeat(d)) return false;
    i32 low = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == l || s == DealState.TrumpSuit) continue;
        if (RankOf(d, s, 1) < kTen) ++low;
    }
    return low == 2;
}

bool DefenderSitsOverDummyLongSuit()
{
    const i32 d = DummySeat();
    const i32 l = DummyShape.LongSuit;
    const i32 t = DealState.TrumpSuit;
    if (!IsSeat(d) || !IsSeat(CurSeat) || !IsSuit(l) || !DummyOtherSuitsLow()) return false;
    const i32 dummySecond = RankOf(d, l, 2);
    if (dummySecond == kQueen && RankOf(CurSeat, l, 2) == kKing && HoldsExactly(d, t, 2)) return true;
    if (dummySecond == kJack && RankOf(CurSeat, l, 2) == kQueen && HoldsAtLeast(CurSeat, l, 3) && HoldsExactly(d, t, 3))
        return true;
    return dummySecond == kTen && RankOf(CurSeat, l, 3) == kJack && HoldsAtLeast(CurSeat, l, 4) && HoldsExactly(d, t, 4);
}

bool PartnerLedOnceInNotedSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerSuitSlot();
    if (!IsSuit(p)) return false;
    const auto& ranks = LeadRanksOf(PartnerOf(CurSeat), p);
    if (ranks[0] <= 0 || ranks[1] != 0) return false;
    ChosenSuit = p;
    return true;
}

bool FindTenaceUnderDummyAQ()
{
    const i32 d = DummySeat();
    if (!IsSeat(d) || !IsSeat(CurSeat)) return false;
    return ChooseFirst([d](i32 s) {
        const i32 dummySecond = RankOf(d, s, 2);
        return !PlayedAtLeast(s, 1) && RankOf(d, s, 1) == kAce && dummySecond != 0 &&
               RankOf(CurSeat, s, 1) == dummySecond + 1 && RankOf(CurSeat, s, 2) == dummySecond - 1 &&
               RankOf(CurSeat, s, 3) >= kEight;
    });
}

bool FindDummyShortOwnHonourSuit()
{
    const i32 d = DummySeat();
    if (!IsSeat(d)) return false;
    return ChooseFirst([d](i32 s) {
        const i32 dealtTop = DealtRankOf(s, 1);
        return s != OpeningLd.Suit && !PlayedAtLeast(s, 1) && !HoldsAtLeast(d, s, 3) && RankOf(d, s, 1) < kJack &&
               DealtCountOf(s) >= 4 && dealtTop >= kJack && dealtTop <= kKing;
    });
}

} // namespace kestrix
