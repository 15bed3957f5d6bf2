#include "play/second_hand/trump_try_tests.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lowest_pickers.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/signal_card.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_scan.h"
#include "play/predicates/trump_tests.h"
#include "play/second_hand/entries.h"

namespace kestrix {


bool FindSuitSideKingsQueenOut()
{
    return ChooseFirstSuit([](i32 s) {
        return HoldsAtLeast(CurSeat, s, 3) && HoldsAtLeast(CurPartner(), s, 3) && OwnRank(s, 3) <= kTen && CurPartnerRank(s, 3) <= kTen &&
               (CurPartnerRank(s, 2) == kKing || OwnRank(s, 2) == kKing || (OwnRank(s, 1) >= kKing && CurPartnerRank(s, 1) >= kKing)) &&
               !RankAccountedFor(kQueen);
    }, ScanSuits::SideOnly);
}

bool FindDoubletonUnderPartnerAce()
{
    return ChooseFirstSuit([](i32 s) {
        return HoldsExactly(CurSeat, s, 2) && OwnRank(s, 1) <= kJack && HoldsAtLeast(CurPartner(), s, 4) && CurPartnerRank(s, 1) == kAce &&
               PlayedCountOf(s) < 3 && PlayedRankOf(s, 1) <= kTen && !RankAccountedForInSuit(s, kKing) &&
               !RankAccountedForInSuit(s, kQueen) && CombinedSuitLenOf(s) >= 6;
    }, ScanSuits::SideOnly);
}

bool FindDealtSmallDoubleton()
{
    return ChooseFirstSuit([](i32 s) { return DealtCountOf(s) == 2 && DealtRankOf(s, 1) <= kJack && HoldsAtLeast(CurSeat, s, 1); });
}

bool FindTwoJackMissingSuits()
{
    i32 first = 0;
    const i32 saved = ChosenSuit;
    auto honours = [](i32 s) { return SideDealtTopHonours(s, false) && !RankAccountedFor(kJack) && CombinedSuitLen() >= 7; };
    if (!ChooseFirstSuit([&](i32 s) { return honours(s) && PartnerShorterInSuit(); }, ScanSuits::SideOnly)) return false;
    first = ChosenSuit;
    if (!ChooseFirstSuit([&](i32 s) { return s != first && honours(s) && PartnerMatchesLength(); }, ScanSuits::SideOnly)) {
        ChosenSuit = saved;
        return false;
    }
    ChosenSuit = first;
    return true;
}

bool StrongTrumpsTwoHonourSuits()
{
    return SideTrumpHonourCount() == 5 && SideTrumpLen == 7 && FindTwoJackMissingSuits();
}

bool PlanFinesseTowardAKJ()
{
    CursorScope keep(CurSuit, ChosenSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == TrumpSuitNow()) continue;
        CurSuit = s;
        if (PlayedCountOf(s) == 0 && HoldsAtLeast(CurPartner(), s, 1) && OwnRank(s, 2) == kKing && OwnRank(s, 3) == kJack &&
            !RankAccountedFor(kQueen)) {
            LeadPlan.DeclSuit = s;
            LeadPlan.DeclSeat = CurPartner();
            return true;
        }
    }
    return false;
}

bool FindMasterSuitToPlan()
{
    const bool taa = TrumpsAllAccounted();
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (!HoldsAtLeast(CurSeat, s, 1)) continue;
        CurSuit = s;
        bool pass = s != CurrentTrick[1].Suit && HasMasterCard() && (taa || !SuitContract || !OppOutOfCurSuit());
        if (!pass && (taa || !SuitContract)) pass = LedSuitOnlyWithWinners();
        if (!pass) continue;
        ChosenSuit = s;
        if (CurSuit != TrumpSuitNow()) {
            LeadPlan.DefSuit = CurSuit;
            LeadPlan.DefSeat = CurSeat;
            LeadPlan.DefMark = false;
        }
        return true;
    }
    return false;
}

i32 SuitPlayedToLastTrick()
{
    for (i32 p = 1; p <= 4; ++p)
        if (LastTrick[p].Seat == CurSeat && LastTrick[p].Rank != 0) {
            ChosenSuit = LastTrick[p].Suit;
            return ChosenSuit;
        }
    // CurSeat played no card to the last trick (before the first trick is
    // complete): no suit.
    return 0;
}

bool OppRuffingTrick()
{
    return SuitContract && CurrentTrick[1].Suit != TrumpSuitNow() && WinningCard.Suit == TrumpSuitNow() &&
           WinningCard.Seat != CurPartner();
}

bool TrumpWouldWinTrick()
{
    if (WinningCard.Suit != TrumpSuitNow()) return true;
    return CurrentTrick[1].Suit != TrumpSuitNow() && OwnRank(TrumpSuitNow(), 1) > WinningRank();
}

bool OppsCannotBeatWinner()
{
    if (!IsSeat(CurSeat)) return false;
    return RankOf(LhoOf(CurSeat), CurSuit, 1) < WinningRank() && RankOf(RhoOf(CurSeat), CurSuit, 1) < WinningRank();
}

bool WinnerIsDeclaringSide()
{
    const i32 d = DummySeat();
    return IsSeat(d) && IsSeat(WinningCard.Seat) && SameSide(WinningCard.Seat, d);
}

bool LedSuitOnlyWithWinners()
{
    CurSuit = CurrentTrick[1].Suit;
    const i32 played = PlayedCount(false);
    const bool mine = WinningCard.Seat == CurSeat || WinningCard.Seat == CurPartner();
    if (!WinnerIsDeclaringSide() && BidSeatIsDefender() && mine && played + BidSeatCurSuitLen() == 13) return true;
    if (WinnerIsDeclaringSide() && !BidSeatIsDefender() && mine && played + SideSuitLen() == 13) return true;
    if ((WinningRank() == CurrentTrick[1].Rank || WinningRank() == CurrentTrick[3].Rank) && played + LeaderSideLedSuitCount() == 13)
        return true;
    return false;
}

i32 LeaderSideLedSuitCount()
{
    const i32 leader = CurrentTrick[1].Seat;
    if (!IsSeat(leader)) return 0;
    CursorScope keep(CurSeat);
    const i32 d = DummySeat();
    if (IsSeat(d) && SameSide(leader, d)) {
        CurSeat = IsNorthSouth(leader) ? kNorth : kEast;
        return SideSuitLen();
    }
    CurSeat = leader;
    return CountCdsInCurSuit();
}

i32 CountCdsInCurSuit() { return HeldCount(CurSeat, CurSuit); }

bool AceWithWinnerSide()
{
    const i32 winner = WinningCard.Seat, suit = WinningCard.Suit;
    if (!IsSeat(winner) || !IsSuit(suit)) return false;
    for (i32 k = 1; k <= 6; ++k)
        if (RankOf(winner, suit, k) == kAce || RankOf(PartnerOf(winner), suit, k) == kAce ||
            PlayedRankOf(suit, k) == kAce)
            return true;
    return false;
}

bool WinnerCanBeBeaten()
{
    if (!IsSeat(WinningCard.Seat) || !IsSuit(WinningCard.Suit)) return false;
    CursorScope keep(CurSeat, CurSuit);
    CurSeat = WinningCard.Seat;
    CurSuit = WinningCard.Suit;
    for (i32 r = kAce; r >= WinningRank() && r >= 1; --r)
        if (!RankAccountedFor(r)) return true;
    return false;
}

bool SecondTrumpOverOppTop()
{
    const i32 t = TrumpSuitNow(), c2 = OwnRank(t, 2);
    if (!IsSuit(t) || !IsSeat(CurSeat) || c2 == 0) return false;
    return c2 > RankOf(LhoOf(CurSeat), t, 1) || c2 > RankOf(RhoOf(CurSeat), t, 1);
}

bool AceJackWithPartnerQueen()
{
    return OwnRank(CurSuit, 1) == kAce && OwnRank(CurSuit, 2) == kJack && CurPartnerRank(CurSuit, 1) == kQueen && FindPartnerEntry(false) &&
           !OppsDefeatWith(1, false);
}

bool WholeHoldingIsSequence()
{
    const i32 n = BidSeatCurSuitLen();
    if (n < 2) return false;
    for (i32 k = 1; k < n; ++k) {
        const i32 hi = OwnRank(CurSuit, k), lo = OwnRank(CurSuit, k + 1);
        if (lo == 0) return false;
        const bool next = lo == hi - 1;
        const bool gapOne = lo == hi - 2 && IsRankPlayed(hi - 1);
        const bool gapTwo = lo == hi - 3 && IsRankPlayed(hi - 1) && IsRankPlayed(hi - 2);
        if (!next && !gapOne && !gapTwo) return false;
    }
    return true;
}

i32 CountOppHonoursAbove(i32 rank)
{
    if (rank < kJack || rank > kKing) return 0;
    i32 n = 0;
    for (i32 r = rank + 1; r <= kAce; ++r)
        if (!RankAccountedFor(r)) ++n;
    return n;
}

void SignalOrPlayLow(bool& Done)
{
    ChooseSignalCard(Done);
    if (!Done) PlayLowInLedSuit(Done);
    UpdateTrickWinner();
}

bool FindSideSuitWithoutWinner()
{
    return ChooseFirstSuit([](i32 s) {
        if (IsCurSuitSideLong()) return false;
        const i32 out = 13 - PlayedCountOf(s) - SideSuitLenOf(s);
        if (out == 1 && HoldsExactly(CurSeat, s, 2) && !HoldsAtLeast(CurPartner(), s, 1)) return false;
        const i32 top = OwnRank(s, 1) > CurPartnerRank(s, 1) ? OwnRank(s, 1) : CurPartnerRank(s, 1);
        const i32 runEnd = PlayedRunFromAceEnd();
        const bool master = top == kAce || (runEnd != 0 && top == runEnd - 1);
        return !master && (RankPlayedIn(s, kAce) || top <= kNine);
    }, ScanSuits::SideOnly);
}

bool FindLongSuitToUnblock()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == TrumpSuitNow()) continue;
        CurSuit = s;
        if (HoldsAtLeast(CurSeat, s, 1) && !HasMasterCard()) return false;
    }
    if (!OppTopTrumpJackPlus() || OppsHoldTopTrump() || !OnlyLhoOutOfTrumps()) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == TrumpSuitNow()) continue;
        CurSuit = s;
        if (IsCurSuitSideLong() && HoldsAtLeast(CurSeat, s, 2) && PartnerTopIsWinner(false) && PartnerMatchesLength()) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool CanRuffUnruffedTrick()
{
    const i32 t = TrumpSuitNow(), led = CurrentTrick[1].Suit;
    return IsSuit(t) && led != t && WinningCard.Suit != t && IsSuit(led) && !HoldsAtLeast(CurSeat, led, 1) &&
           HoldsAtLeast(CurSeat, t, 1);
}

} // namespace kestrix
