#include "play/second_hand/third_fourth_services.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/second_hand/trick_one_tests.h"

namespace kestrix {

namespace {
bool IsTrumpSuit(i32 s) { return SuitContract && s == DealState.TrumpSuit; }
i32 CountOf(i32 seat, i32 suit)
{
    i32 n = 0;
    while (n < 13 && RankOf(seat, suit, n + 1) != 0) ++n;
    return n;
}
} // namespace

bool FindShortMasterSuit()
{
    CursorScope keep(CurSuit);
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        CurSuit = s;
        if (RankOf(CurSeat, s, 1) == 0 || !HasMasterCard() || IsCurSuitSideLong()) continue;
        if (RankOf(CurSeat, s, 2) >= kJack) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindSideLongLowSuit()
{
    CursorScope keep(CurSuit);
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (s == DealState.TrumpSuit) continue;
        CurSuit = s;
        if (!IsCurSuitSideLong() || RankOf(PartnerSeat(), s, 3) == kQueen) continue;
        if (RankOf(CurSeat, s, 1) >= kTen || !HoldsAtLeast(CurSeat, s, 3)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool TrumpsAndOneSuitOf(bool ofPartner)
{
    const i32 trump = DealState.TrumpSuit;
    if (!IsSuit(trump) || RankOf(CurSeat, trump, 1) == 0) return false;
    const i32 seat = ofPartner ? PartnerSeat() : CurSeat;
    i32 n = 0;
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (s == trump || RankOf(seat, s, 1) == 0) continue;
        ChosenSuit = s;
        ++n;
    }
    return n == 1;
}

bool CashableMasterIn(i32 suit)
{
    CursorScope keep(CurSuit);
    CurSuit = suit;
    if (!HasMasterCard()) return false;
    return !HoldsAtLeast(CurSeat, suit, 2) || HasTwoTopWinners();
}

bool OppsOutOfCurSuitMark()
{
    if (!IsSuit(CurSuit) || !IsSeat(CurSeat)) return false;
    const i32 other = IsDeclarer() ? BidSeatCurSuitLen() : HeldCount(PartnerSeat(), CurSuit);
    if (CountedSuitLen(true) + other + PlayedCount(false) < 13) return false;
    ShowedOutOf(LhoOf(CurSeat), CurSuit) = true;
    ShowedOutOf(RhoOf(CurSeat), CurSuit) = true;
    return true;
}

bool FindNonAceSingletonSuit()
{
    CursorScope keep(CurSuit);
    const i32 led = CurrentTrick[1].Suit;
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (IsTrumpSuit(s) || s == led || CountOf(CurSeat, s) != 1 || RankOf(CurSeat, s, 1) == kAce) continue;
        CurSuit = s;
        if (HasMasterCard()) continue;
        if ((!SuitContract || TrumpsAllAccounted()) && PartnerTopIsWinner(false)) continue;
        if (HasMasterCardWithTrick(true)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindShortLowSharedSuit()
{
    const i32 partner = PartnerSeat();
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (IsTrumpSuit(s)) continue;
        const i32 mine = CountOf(CurSeat, s), theirs = CountOf(partner, s);
        if (mine < 1 || mine > 2 || theirs < 1 || theirs > 2) continue;
        if (RankOf(CurSeat, s, 1) >= kJack || RankOf(partner, s, 1) >= kJack) continue;
        ChosenSuit = s;
        ChosenCardIdx = mine;
        return true;
    }
    return false;
}

bool FindBareAceOverPartnerJack()
{
    if (CombinedSuitLen() >= 5) return false;
    const i32 partner = PartnerSeat();
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (s == DealState.TrumpSuit) continue;
        if (CountOf(CurSeat, s) != 1 || RankOf(CurSeat, s, 1) != kAce || RankOf(partner, s, 3) != kJack) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

void ClearSeatSuitMemo() { SeatSuitMemo = TSeatSuitMemoRec{}; }

// The fourth hand's first chain is built with the following-suit rules;
// until then it decides nothing.
void DiscardRules(bool&) {}

} // namespace kestrix
