// The dummy's holding tests at second hand: patterns of the dummy (CurSeat)
// and the declarer in one suit, or the first suit that shows one.
#include "core/auction_position.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/second_hand/dummy_second_card.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/predicates.h"

namespace kestrix {

namespace {

i32 M(i32 suit, i32 k) { return RankOf(CurSeat, suit, k); }
i32 P(i32 suit, i32 k) { return RankOf(PartnerSeat(), suit, k); }
i32 Len(i32 seat, i32 suit) { return IsSeat(seat) && IsSuit(suit) ? HeldCount(seat, suit) : 0; }
bool NonePlayed(i32 suit) { return PlayedRankOf(suit, 1) == 0; }
bool IsTrumpSuit(i32 suit) { return SuitContract && suit == DealState.TrumpSuit; }

// The first suit that passes `test`: ChosenSuit := it.
template <class Test>
bool ChooseFirstSuit(Test test)
{
    for (i32 s = 1; s <= 4; ++s)
        if (test(s)) {
            ChosenSuit = s;
            return true;
        }
    return false;
}

} // namespace

bool FindPartnerAKxSuit()
{
    return ChooseFirstSuit([](i32 s) {
        return Len(PartnerSeat(), s) == 3 && P(s, 2) == kKing && P(s, 3) <= kTen && NonePlayed(s) &&
               Len(CurSeat, s) <= 2 && M(s, 1) <= kTen;
    });
}

bool FindAceLongOppositeQJx()
{
    return ChooseFirstSuit([](i32 s) {
        return M(s, 1) == kAce && M(s, 2) <= kQueen && Len(CurSeat, s) >= 4 && Len(PartnerSeat(), s) == 3 &&
               P(s, 1) == kQueen && P(s, 2) == kJack;
    });
}

bool FindPartnerAxDoubletonKingOut()
{
    CursorScope keep(CurSuit);
    return ChooseFirstSuit([](i32 s) {
        CurSuit = s;
        return NonePlayed(s) && Len(PartnerSeat(), s) == 2 && P(s, 1) == kAce && P(s, 2) >= kTen &&
               M(s, 3) == kNine && !RankAccountedFor(kKing);
    });
}

bool FindPartnerKQLongSuit()
{
    return ChooseFirstSuit([](i32 s) {
        return !IsTrumpSuit(s) && NonePlayed(s) && M(s, 1) != kAce && Len(CurSeat, s) >= 3 && P(s, 1) != kAce &&
               P(s, 2) == kQueen && Len(PartnerSeat(), s) >= 5;
    });
}

bool FindPartnerAQSuitDummyThree()
{
    const i32 led = CurSuit;
    return ChooseFirstSuit([led](i32 s) {
        return !IsTrumpSuit(s) && s != led && Len(CurSeat, s) == 3 && M(s, 1) <= kTen && P(s, 1) == kAce &&
               P(s, 2) == kQueen;
    });
}

bool FindEightFitQueenOut()
{
    CursorScope keep(CurSuit);
    const i32 led = CurSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == led) continue;
        CurSuit = s;
        if (M(s, 1) >= kKing && M(s, 2) <= kNine && Len(CurSeat, s) >= 4 && P(s, 2) == kJack &&
            Len(PartnerSeat(), s) >= 4 && !RankAccountedFor(kQueen) && CombinedSuitLen() == 8) {
            // Only the slam's ace-nine opposite king-jack, queen and ten out,
            // names the suit; the scan stops at the first eight-card fit.
            if (ContractLevel() == 6 && M(s, 1) == kAce && M(s, 2) == kNine && P(s, 1) == kKing &&
                !RankAccountedFor(kTen))
                ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool FindPartnerAKDoubletonDummyQ()
{
    return ChooseFirstSuit([](i32 s) {
        return !IsTrumpSuit(s) && Len(PartnerSeat(), s) == 2 && P(s, 2) == kKing && M(s, 1) >= kQueen &&
               Len(CurSeat, s) >= 3;
    });
}

bool FiveNinesUpInSuit()
{
    i32 n = 0;
    for (i32 k = 1; k <= 5; ++k) {
        if (M(CurSuit, k) >= kNine) ++n;
        if (P(CurSuit, k) >= kNine) ++n;
    }
    return n == 5;
}

bool FindShortPartnerSuitFiveNinesUp()
{
    CursorScope keep(CurSuit);
    const i32 led = CurSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTrumpSuit(s) || s == led) continue;
        CurSuit = s;
        if (Len(PartnerSeat(), s) <= 2 && FiveNinesUpInSuit()) return true;
    }
    return false;
}

bool DropPlanWhenLhoBidCashable(const TDummySecondFacts& f)
{
    if (f.TrumpsCounted || !OppFirstBidByLHO() || FindSuitToCash(CurSuit) == 0) return false;
    PlanSuits[0] = 0;
    PlanActiveF = false;
    return true;
}

} // namespace kestrix
