// Tests of the following play shared with the lead rules: winners outside
// the suit led, masters, trumps left to the opponents, honour and entry
// tests.
#include "play/predicates/following_tests.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/top_sequences.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

bool OneBelow(i32 low, i32 high) { return low != 0 && high != 0 && low + 1 == high; }

// The bottom of the unbroken run of played cards from the ace; the ace
// itself plus one when the ace is still out.
i32 PlayedRunBottom(i32 suit)
{
    i32 bottom = kAce + 1;
    for (i32 k = 1; k <= 13 && PlayedRankOf(suit, k) == bottom - 1; ++k) bottom = PlayedRankOf(suit, k);
    return bottom;
}

// Cards of `floor` or higher among the first `n` cards of CurSeat, of
// partner and of the cards played in CurSuit.
i32 HighCardsAmongFirst(i32 n, i32 floor)
{
    i32 count = 0;
    for (i32 k = 1; k <= n; ++k) {
        count += OwnRank(CurSuit, k) >= floor;
        count += PartnerRankChecked(CurSuit, k) >= floor;
        count += PlayedRankOf(CurSuit, k) >= floor;
    }
    return count;
}

// A side suit both opponents are out of gives no trick before the trumps
// are all accounted for.
bool RuffGuard(bool ta) { return SuitContract && !ta && BothOppsOutOfSuit(); }

bool WinnerOutside(i32 s, bool ta)
{
    const i32 c1 = OwnRank(s, 1), c2 = OwnRank(s, 2), c3 = OwnRank(s, 3), p1 = PartnerRankChecked(s, 1), p2 = PartnerRankChecked(s, 2), p3 = PartnerRankChecked(s, 3);
    const i32 played = PlayedCountOf(s);
    const bool ntOrTa = !SuitContract || ta;
    const bool guard = RuffGuard(ta);
    if (c1 == kAce && p1 != 0 && !guard) return true;
    if (c1 == kKing && (RankPlayedIn(s, kAce) || played < 4) && p1 != 0 && !guard) return true;
    if (c1 == kKing && c2 == kQueen && c3 != 0 && !(SuitContract && !ta && (BothOppsOutOfSuit() || played >= 4)))
        return true;
    if (c1 == kQueen && c2 != 0 && RankPlayedIn(s, kKing) && RankPlayedIn(s, kAce) && !guard) return true;
    if (c2 >= kTen && p2 != 0 && PlayedRankOf(s, 2) >= kTen && PlayedRankOf(s, 3) < kTen && played >= 4 && ntOrTa &&
        !BothOppsOutOfSuit())
        return true;
    if (c1 == kQueen && p2 == kKing && p3 != 0 && !guard) return true;
    if (c1 == kJack && c2 != 0 && RankPlayedIn(s, kKing) && RankPlayedIn(s, kAce) && RankPlayedIn(s, kQueen) && !guard)
        return true;
    if (c1 == kTen && c2 != 0 && RankPlayedIn(s, kKing) && RankPlayedIn(s, kAce) && RankPlayedIn(s, kQueen) &&
        RankPlayedIn(s, kJack) && !guard)
        return true;
    if (PartnerTopIsWinner(false) && p1 == c1 + 1 && p2 != 0 && !guard) return true;
    if (PartnerTopIsWinner(false) && c1 != 0 && AreRanksEquivalent(p1, c1) && p2 != 0 &&
        PartnerRankChecked(s, PartnerSuitLenCounted(false)) < c1 && ntOrTa)
        return true;
    return PartnerTopIsWinner(false) && PartnerMatchesLength() && SideDealtTopHonours(s, true) &&
           PlayedRankOf(s, 2) >= kNine && DealtRankOf(s, 3) >= kNine && ntOrTa;
}

} // namespace

bool NoWinnersOutsideLedSuit(bool skipLedSuit)
{
    if (!IsSeat(CurSeat)) return true;
    const bool ta = TrumpsAllAccounted();
    const i32 led = CurrentTrick[1].Suit;
    bool result = true;
    for (i32 s = 1; s <= 4 && result; ++s) {
        if (TrumpSuitIs(s) || s == led) continue;
        CurSuit = s;
        if (WinnerOutside(s, ta)) result = false;
    }
    CurSuit = led;
    const bool ntOrTa = !SuitContract || ta;
    if (!skipLedSuit && PartnerRankChecked(led, 1) != 0 && PartnerRankChecked(led, 1) < OwnRank(led, 1) && ntOrTa) result = false;
    if (SuitContract && ta && PartnerRankChecked(TrumpSuitNow(), 1) != 0 && PartnerRankChecked(TrumpSuitNow(), 1) < OwnRank(TrumpSuitNow(), 1)) result = false;
    return result;
}

i32 CountSideSuitWinners()
{
    CursorScope keep(CurSuit);
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (TrumpSuitIs(s)) continue;
        CurSuit = s;
        if (HasMasterCard()) ++n;
        else if (HasMasterCardWithTrick(true) && OwnRank(s, 1) != 0) ++n;
    }
    return n;
}

bool PartnerTopIsMasterInChosenSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit, CurSeat);
    CurSuit = ChosenSuit;
    CurSeat = PartnerOf(CurSeat);
    return HasMasterCard();
}

bool TopIsMasterInSuit(i32 suit)
{
    const i32 c1 = OwnRank(suit, 1);
    return c1 != 0 && (c1 == kAce || c1 == PlayedRunBottom(suit) - 1);
}

bool KingOverOppsAceQueen()
{
    return OwnRank(CurSuit, 1) == kKing && !RankAccountedFor(kAce) && !RankAccountedFor(kQueen) && OwnRank(CurSuit, 2) >= kNine &&
           PartnerRankChecked(CurSuit, 1) >= kNine;
}

bool BlockedSingletonsWithLongSuits()
{
    CursorScope keep(CurSuit);
    i32 count = 0;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (OwnRank(s, 2) != 0 || PartnerRankChecked(s, 2) != 0 || PartnerRankChecked(s, 1) >= OwnRank(s, 1) || !PartnerTopIsWinner(false)) continue;
        ChosenSuit = s;
        for (i32 t = 1; t <= 4; ++t) {
            if (t != DummyShape.LongSuit && t != s && CombinedSuitLenOf(t) >= 9 && OwnRank(t, 1) >= kQueen && OwnRank(t, 5) >= kEight)
                ++count;
            else if (OwnRank(t, 3) == kQueen)
                ++count;
        }
    }
    return count >= 2;
}

bool FindLongSuitPartnerWinner()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (TrumpSuitIs(s)) continue;
        CurSuit = s;
        if (OwnRank(s, 2) != 0 && IsCurSuitSideLong() && PartnerTopIsWinner(false) && PartnerMatchesLength()) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool PartnerBeatsHighLead()
{
    if (!IsSeat(CurSeat) || WinningCard.Rank < kTen || CardsPlayedByCurSeat() != 0) return false;
    return RankOf(PartnerOf(CurSeat), CurSuit, 1) > WinningCard.Rank;
}

bool SideSuitsMasterOrVoid()
{
    i32 count = 0;
    {
        CursorScope keep(CurSuit);
        for (i32 s = 1; s <= 4; ++s) {
            if (TrumpSuitIs(s)) continue;
            CurSuit = s;
            if (OwnRank(s, 1) == 0 || HasMasterCard()) ++count;
        }
    }
    return count == 3 && OppTopTrumpJackPlus() && !OppsHoldTopTrump() && OnlyLhoOutOfTrumps() &&
           FindLongSuitPartnerWinner();
}

bool OppsRunDevSuit()
{
    if (!IsSuit(DevSuit) || OwnRank(DevSuit, 1) != 0 || PartnerRankChecked(DevSuit, 1) != 0) return false;
    CursorScope keep(CurSuit);
    CurSuit = DevSuit;
    return OppsDefeatWith(13 - PlayedCount(false), false);
}

bool PartnerCanRuffAllOfSuit()
{
    return PartnerRankChecked(CurSuit, 1) == 0 && IsSuit(TrumpSuitNow()) && PartnerRankChecked(TrumpSuitNow(), 1) != 0 && BidSeatCurSuitLen() <= DeclSideTrumpLen();
}

i32 ChooseTopOrSecondTrump()
{
    if (OwnRank(TrumpSuitNow(), 2) < kTen) return 1;
    return HasTwoTopWinners() ? 1 : 2;
}

bool DropPartnerSafePlayPlan()
{
    if (!IsSeat(CurSeat) || SafePlayPlan.Seat != PartnerOf(CurSeat) || TrumpSuitIs(SafePlayPlan.Suit) ||
        SafePlayPlan.Rounds != 1 || SafePlayPlan.CardA != 'b')
        return false;
    ClearPlannedPlay();
    return true;
}

bool PartnerOnlySideSuitIsCurSuit()
{
    return LdToPartnerF && MakesContractWith(13 - CardsPlayedByCurSeat()) && HasTrumpsAndOneSideSuit(true) &&
           ChosenSuit == CurSuit;
}

bool PartnerTrumpAboveOwnTop()
{
    CursorScope keep(CurCardIdx);
    const i32 n = IsDeclarer() ? DummyTrumpLen() : BidSeatTrumpLen();
    const i32 left = 13 - CardsPlayedByCurSeat();
    return (left == n || left == CountSideSuitWinners() + n) && PartnerRankChecked(TrumpSuitNow(), n) > OwnRank(TrumpSuitNow(), 1);
}

i32 OppsTrumpsLeft() { return 13 - PlayedCount(true) - SideSuitLen(); }

bool SideTrumpsDrawOppTrumps()
{
    const i32 s = CurSuit;
    const i32 c1 = OwnRank(s, 1), c2 = OwnRank(s, 2), c3 = OwnRank(s, 3), p1 = PartnerRankChecked(s, 1), p2 = PartnerRankChecked(s, 2), p3 = PartnerRankChecked(s, 3);
    switch (OppsTrumpsLeft()) {
    case 1: return true;
    case 2: return HasMasterCard();
    case 3: return HasMasterCard() && (OneBelow(c2, c1) || (OneBelow(p1, c1) && p2 != 0 && c2 != 0));
    case 4:
        return HasMasterCard() && ((c3 != 0 && c3 + 2 == c1) ||
                                   (OneBelow(p1, c1) && (OneBelow(p2, p1) || OneBelow(c2, p1)) && p3 != 0 && c3 != 0));
    default: return false;
    }
}

bool ThreeHigherCardsOut()
{
    const TCardRec& led = CurrentTrick[1];
    if (led.Rank == 0 || !IsSeat(CurSeat)) return false;
    i32 seen = 0;
    for (i32 r = led.Rank + 1; r <= kAce; ++r)
        seen += SeatHoldsRank(CurSeat, led.Suit, r) || SeatHoldsRank(PartnerOf(CurSeat), led.Suit, r) ||
                RankPlayedIn(led.Suit, r);
    return seen == 10 - led.Rank;
}

bool OtherSuitBothHoldNoMaster()
{
    CursorScope keep(CurSuit);
    const i32 entry = CurSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == entry || OwnRank(s, 1) == 0 || PartnerRankChecked(s, 1) == 0) continue;
        CurSuit = s;
        if (!SideHasMasterCard()) return true;
    }
    return false;
}

bool FiveHonoursAccounted() { return HighCardsAmongFirst(5, kTen) == 5; }

bool TrumpHonourExactlyGuarded()
{
    const i32 t = TrumpSuitNow();
    const i32 top = OwnRank(t, 1);
    return (top == kAce && HoldsExactly(CurSeat, t, 2)) || (top == kKing && HoldsExactly(CurSeat, t, 3)) ||
           (top == kQueen && HoldsExactly(CurSeat, t, 4));
}

bool TopHonoursAccountedCanOvertake()
{
    return HighCardsAmongFirst(4, kJack) == 4 && IsSeat(CurSeat) && WinningCard.Seat != PartnerOf(CurSeat) &&
           WinningCard.Rank >= kJack && OwnRank(CurSuit, 1) > WinningCard.Rank;
}

bool SecondCdBelowPlayedRun()
{
    CurSuit = WinningCard.Suit;
    if (!IsSuit(CurSuit)) return false;
    i32 low = PlayedRankOf(CurSuit, 1);
    for (i32 k = 2; k <= 13 && low != 0 && PlayedRankOf(CurSuit, k) == low - 1; ++k) low = PlayedRankOf(CurSuit, k);
    const i32 c2 = OwnRank(CurSuit, 2);
    if (c2 == 0 || low == 0 || low != c2 + 1) return false;
    LeadPlan.DefSuit = CurSuit;
    LeadPlan.DefSeat = CurSeat;
    return true;
}

bool MasterWithSecondBelowRun() { return HasMasterCard() && SecondCdBelowPlayedRun(); }

} // namespace kestrix
