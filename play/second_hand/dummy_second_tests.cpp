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
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

i32 Len(i32 seat, i32 suit) { return IsSeat(seat) && IsSuit(suit) ? HeldCount(seat, suit) : 0; }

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
        return Len(PartnerSeat(), s) == 3 && PartnerSeatRank(s, 2) == kKing && PartnerSeatRank(s, 3) <= kTen && NothingPlayedInSuit(s) &&
               Len(CurSeat, s) <= 2 && OwnRank(s, 1) <= kTen;
    });
}

bool FindAceLongOppositeQJx()
{
    return ChooseFirstSuit([](i32 s) {
        return OwnRank(s, 1) == kAce && OwnRank(s, 2) <= kQueen && Len(CurSeat, s) >= 4 && Len(PartnerSeat(), s) == 3 &&
               PartnerSeatRank(s, 1) == kQueen && PartnerSeatRank(s, 2) == kJack;
    });
}

bool FindPartnerAxDoubletonKingOut()
{
    CursorScope keep(CurSuit);
    return ChooseFirstSuit([](i32 s) {
        CurSuit = s;
        return NothingPlayedInSuit(s) && Len(PartnerSeat(), s) == 2 && PartnerSeatRank(s, 1) == kAce && PartnerSeatRank(s, 2) >= kTen &&
               OwnRank(s, 3) == kNine && !RankAccountedFor(kKing);
    });
}

bool FindPartnerKQLongSuit()
{
    return ChooseFirstSuit([](i32 s) {
        return !TrumpSuitIs(s) && NothingPlayedInSuit(s) && OwnRank(s, 1) != kAce && Len(CurSeat, s) >= 3 && PartnerSeatRank(s, 1) != kAce &&
               PartnerSeatRank(s, 2) == kQueen && Len(PartnerSeat(), s) >= 5;
    });
}

bool FindPartnerAQSuitDummyThree()
{
    const i32 led = CurSuit;
    return ChooseFirstSuit([led](i32 s) {
        return !TrumpSuitIs(s) && s != led && Len(CurSeat, s) == 3 && OwnRank(s, 1) <= kTen && PartnerSeatRank(s, 1) == kAce &&
               PartnerSeatRank(s, 2) == kQueen;
    });
}

bool FindEightFitQueenOut()
{
    CursorScope keep(CurSuit);
    const i32 led = CurSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == led) continue;
        CurSuit = s;
        if (OwnRank(s, 1) >= kKing && OwnRank(s, 2) <= kNine && Len(CurSeat, s) >= 4 && PartnerSeatRank(s, 2) == kJack &&
            Len(PartnerSeat(), s) >= 4 && !RankAccountedFor(kQueen) && CombinedSuitLen() == 8) {
            // Only the slam's ace-nine opposite king-jack, queen and ten out,
            // names the suit; the scan stops at the first eight-card fit.
            if (ContractLevel() == 6 && OwnRank(s, 1) == kAce && OwnRank(s, 2) == kNine && PartnerSeatRank(s, 1) == kKing &&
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
        return !TrumpSuitIs(s) && Len(PartnerSeat(), s) == 2 && PartnerSeatRank(s, 2) == kKing && OwnRank(s, 1) >= kQueen &&
               Len(CurSeat, s) >= 3;
    });
}

bool FiveNinesUpInSuit()
{
    i32 n = 0;
    for (i32 k = 1; k <= 5; ++k) {
        if (OwnRank(CurSuit, k) >= kNine) ++n;
        if (PartnerSeatRank(CurSuit, k) >= kNine) ++n;
    }
    return n == 5;
}

bool FindShortPartnerSuitFiveNinesUp()
{
    CursorScope keep(CurSuit);
    const i32 led = CurSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (TrumpSuitIs(s) || s == led) continue;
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
