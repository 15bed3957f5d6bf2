#include "play/third_hand/third_hand_tests.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"
#include "play/second_hand/entries.h"
#include "play/third_hand/third_fourth.h"

namespace kestrix {

bool WinnersAndTrumpsMakeContract()
{
    CursorScope keep(CurSuit);
    const i32 entry = CurSuit;
    const i32 t = PartnerTrumpCount();
    if (!FindLoserSuitLowCard()) return false;
    CurSuit = entry;
    if (!HasMasterCard() || !FindMasterPartnerVoid()) return false;
    i32 w = 1;
    if (HasTwoTopWinners()) ++w;
    if (HasThreeTopWinners()) ++w;
    const i32 b = BidSeatTrumpLen();
    if (t > b) return MakesContractWith(t + w + 1);
    if (t < b) return MakesContractWith(b + w + 1);
    return false;
}

bool PartnerKingWinsQueenOut()
{
    return WinningCard.Rank == kKing && WinningCard.Seat == PartnerSeat() && !RankAccountedFor(kQueen) &&
           PlayedCount(false) + SideSuitLen() < 12;
}

bool MasterTenaceAfterPartnerCard()
{
    if (!IsSuit(CurSuit)) return false;
    const i32 t = OwnRank(CurSuit, 1), s = OwnRank(CurSuit, 2);
    if (s == 0 || !HasMasterCard()) return false;
    const i32 dealtThird = BidHand[CurSuit][3].Rank;
    const i32 partner = PartnerSeat();
    if (s + 2 == t && !RankAccountedFor(s + 1) && dealtThird != s - 1 && RankPlayedBySeat(s - 1, partner) &&
        IsRankPlayed(s - 1))
        return true;
    return s + 3 == t && !RankAccountedFor(t - 1) && dealtThird != t - 1 && RankPlayedBySeat(s + 1, partner) &&
           IsRankPlayed(s + 1);
}

bool PartnerCanRuffShortWeakSuit()
{
    return PartnerRankOf(ShortWeakSuit, 1) == 0 && IsSuit(TrumpSuitNow()) && PartnerRankOf(TrumpSuitNow(), 1) != 0;
}

bool FindPartnerHonourLowSuit()
{
    CursorScope keep(CurSuit);
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (s == TrumpSuitNow()) continue;
        CurSuit = s;
        if (CombinedSuitLen() >= 7 || OwnRank(s, 1) == 0 || OwnRank(s, 1) >= kTen) continue;
        if (PartnerRankOf(s, 1) < kKing || PartnerRankOf(s, 2) >= kTen) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool HoldsKingDoubletonShortWeakSuit()
{
    return HoldsExactly(CurSeat, ShortWeakSuit, 2) && OwnRank(ShortWeakSuit, 1) == kKing &&
           PlayedRankOf(ShortWeakSuit, 1) != kAce;
}

bool TrumpSlotBeatsOpps(i32 slot)
{
    if (!IsSeat(CurSeat)) return false;
    const i32 t = TrumpSuitNow();
    const i32 mine = OwnRank(t, slot);
    return mine > RankOf(LhoOf(CurSeat), t, slot) && mine > RankOf(RhoOf(CurSeat), t, slot);
}

bool TopTrumpOverOppsSecond()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 t = TrumpSuitNow();
    const i32 top = OwnRank(t, 1);
    return top > RankOf(LhoOf(CurSeat), t, 2) && top > RankOf(RhoOf(CurSeat), t, 2);
}

bool ChosenSuitIsFinesseSuit()
{
    CursorScope keep(CurSuit);
    return FindFinesseTowardPartner(false) && CurSuit == ChosenSuit;
}

bool HasTwoTopWinnersElsewhere()
{
    CursorScope keep(CurSuit);
    const i32 e = CurSuit;
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (s == e) continue;
        CurSuit = s;
        if (HasTwoTopWinners()) return true;
    }
    return false;
}

bool PartnerTrumpsAndSuitCashOut()
{
    CursorScope keep(CurSuit);
    i32 s = 0;
    if (!PartnerTrumpsAndOneSuit(s)) return false;
    CurSuit = s;
    const i32 len = PartnerSuitLenCounted(false);
    return CashWinnersForContract(true, len + 1);
}

bool SecondTrumpBeatsOppsTwo() { return OppsHoldTrumpCount(2) && TrumpSlotBeatsOpps(2); }

} // namespace kestrix
