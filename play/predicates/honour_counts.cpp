#include "play/predicates/honour_counts.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/predicates.h"
#include "play/predicates/side_holdings.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

// Cards of at least `floor` among the top `n` slots of CurSeat, partner
// (with `partner`) and the played cards of CurSuit.
i32 TopCount(i32 n, i32 floor, bool partner, bool played)
{
    i32 count = 0;
    for (i32 k = 1; k <= n; ++k) {
        if (OwnRankInCurSuit(k) >= floor) ++count;
        if (partner && CurPartnerRankInCurSuit(k) >= floor) ++count;
        if (played && PlayedRankInCurSuit(k) >= floor) ++count;
    }
    return count;
}

} // namespace

bool TopFiveAccounted() { return TopCount(5, kTen, true, true) == 5; }

bool SideHoldsTopFour() { return TopCount(4, kJack, true, false) == 4; }

bool QueenPlayedJackSecond() { return (PlayedRankInCurSuit(1) == kQueen || PlayedRankInCurSuit(2) == kQueen || PlayedRankInCurSuit(3) == kQueen) && OwnRankInCurSuit(2) == kJack; }

bool SideHasQueen()
{
    if (CurSuit < 1) return false;
    for (i32 k = 1; k <= 3; ++k)
        if (OwnRankInCurSuit(k) == kQueen || CurPartnerRankInCurSuit(k) == kQueen) return true;
    return QueenPlayedJackSecond();
}

bool TouchingTopsHonourSplit()
{
    const i32 c1 = OwnRankInCurSuit(1), p1 = CurPartnerRankInCurSuit(1);
    if (c1 == 0 || p1 == 0 || (c1 != p1 + 1 && p1 != c1 + 1)) return false;
    i32 mine = 0, his = 0;
    for (i32 k = 1; k <= 5; ++k) {
        if (OwnRankInCurSuit(k) >= kTen) ++mine;
        if (CurPartnerRankInCurSuit(k) >= kTen) ++his;
    }
    return his == 1 && mine == 2;
}

bool SideHoldsTwoHonours()
{
    if (PlayedRankInCurSuit(2) >= kJack) return false;
    return (CurPartnerRankInCurSuit(2) >= kJack && OwnRankInCurSuit(1) < kJack) || (OwnRankInCurSuit(1) >= kJack && CurPartnerRankInCurSuit(1) >= kJack && OwnRankInCurSuit(2) < kJack && CurPartnerRankInCurSuit(2) < kJack) ||
           (OwnRankInCurSuit(2) >= kJack && CurPartnerRankInCurSuit(1) < kJack);
}

bool TwoHonoursNonePlayed() { return TopCount(4, kJack, true, false) == 2 && PlayedRankInCurSuit(1) < kJack; }

bool TwoHonoursOutsideLongSuit()
{
    if (WinningCard.Rank == kKing && WinningCard.Seat != CurPartner() && OwnRankInCurSuit(2) == kQueen && OwnRankInCurSuit(1) == kAce) return false;
    if (IsCurSuitSideLong()) return false;
    return (OwnRankInCurSuit(2) >= kJack && CurPartnerRankInCurSuit(1) < kJack && PlayedRankInCurSuit(2) < kJack) ||
           (OwnRankInCurSuit(1) >= kJack && CurPartnerRankInCurSuit(1) >= kJack && OwnRankInCurSuit(2) < kJack && CurPartnerRankInCurSuit(2) < kJack && PlayedRankInCurSuit(2) < kJack);
}

bool HonourPairCanRun()
{
    i32 n = 0;
    for (i32 k = 1; k <= 4; ++k)
        if (OwnRankInCurSuit(k) >= kJack) ++n;
    if (n < 2 || PlayedRankInCurSuit(1) >= kJack) return false;
    if (!HoldsAtLeast(CurPartner(), CurSuit, 2) && OppsDefeatWith(2, false)) return false;
    if (n != 2 || CurPartnerRankInCurSuit(2) < kTen || HoldsAtLeast(CurPartner(), CurSuit, 3)) return true;
    return HoldsExactly(CurSeat, CurSuit, 2);
}

bool PartnerHoldsAKQSeven()
{
    const i32 p = CurPartner();
    for (i32 s = 1; s <= 4; ++s)
        if (RankOf(p, s, 3) == kQueen && HoldsAtLeast(p, s, 7)) return true;
    return false;
}

bool PartnerAceOneHonourOut()
{
    CursorScope keep(CurSuit);
    CurSuit = WinnerMemo.Suit;
    if (!IsSuit(CurSuit)) return false;
    const bool k = IsRankPlayed(kKing), q = IsRankPlayed(kQueen), j = IsRankPlayed(kJack);
    if (CurPartnerRankInCurSuit(1) == kAce && OwnRankInCurSuit(1) == kTen) return (!k && q && j) || (!q && k && j) || (!j && k && q);
    if (CurPartnerRankInCurSuit(1) != kAce || OwnRankInCurSuit(1) != kJack) return false;
    return (!k && q) || (k && !q);
}

bool CanEstablishSuit()
{
    if (HasMasterCard()) return false;
    const bool def = BidSeatIsDefender();
    const i32 count = TopCount(5, kTen, !def, true);
    const bool two = HoldsAtLeast(CurSeat, CurSuit, 2);
    if (count == 4) {
        if (OwnRankInCurSuit(1) >= kTen && two) return true;
        if (!def) {
            if (CurPartnerRankInCurSuit(1) >= kTen && (HoldsAtLeast(CurSeat, CurSuit, 1) || PartnerEntryOutsideSuit(false))) return true;
            if (SuitContract && PartnerLetter() == DummyLetter && DummyTopTrumpOverLowTrump()) return true;
            if (two && PlayedCount(false) + SideSuitLen() == 12) return true;
        }
    }
    if (def && OwnRankInCurSuit(1) == kKing && RankOf(DummySeat(), CurSuit, 1) != kAce && !RankPlayedIn(CurSuit, kAce)) return true;
    return OwnRankInCurSuit(1) == kNine && PlayedRankInCurSuit(4) == kJack;
}

bool QuickCashSuit(i32 suit)
{
    if (!IsSeat(CurSeat) || !IsSuit(suit)) return false;
    const i32 p = PartnerOf(CurSeat);
    auto c = [suit](i32 k) { return RankOf(CurSeat, suit, k); };
    auto q = [suit, p](i32 k) { return RankOf(p, suit, k); };
    const i32 pl1 = PlayedRankOf(suit, 1);
    const bool holds = c(1) != 0;
    auto atMost = [suit](i32 seat, i32 n) { return RankOf(seat, suit, n + 1) == 0; };
    auto exactly = [suit](i32 seat, i32 n) { return HoldsExactly(seat, suit, n); };
    auto high = [](i32 r) { return r == kKing || r == kAce; };
    if (c(2) == kKing && c(3) == 0) return true;
    if (q(2) == kKing && q(3) == 0 && holds) return true;
    if (exactly(p, 1) && q(1) == kKing && pl1 == kAce && holds) return true;
    if (exactly(CurSeat, 1) && c(1) == kKing && pl1 == kAce) return true;
    if (c(3) == kQueen && c(4) == 0) return true;
    if (q(3) == kQueen && q(4) == 0 && holds) return true;
    if (c(1) == kAce && atMost(CurSeat, 3) && atMost(p, 3) && q(2) == kQueen) return true;
    if (q(1) == kAce && atMost(CurSeat, 3) && atMost(p, 3) && c(2) == kQueen) return true;
    if (c(2) == kKing && exactly(CurSeat, 3) && atMost(p, 3) && q(1) == kQueen) return true;
    if (q(2) == kKing && exactly(p, 3) && atMost(CurSeat, 3) && c(1) == kQueen) return true;
    if (exactly(CurSeat, 1) && c(1) < kJack && (q(1) == kAce || (q(1) == kKing && pl1 == kAce))) return true;
    if (high(q(1)) && exactly(p, 2) && atMost(CurSeat, 3) && high(c(1))) return true;
    return high(c(1)) && exactly(CurSeat, 2) && atMost(p, 3) && high(q(1));
}

i32 SureTricksPlusWon()
{
    CursorScope keep(CurSuit);
    i32 sum = 0;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        const bool a = RankAccountedFor(kAce), k = RankAccountedFor(kKing), q = RankAccountedFor(kQueen),
                   j = RankAccountedFor(kJack);
        if (!RankPlayedIn(s, kAce) && a) ++sum;
        if (a && k && !(PlayedRankInCurSuit(1) == kKing || (PlayedRankInCurSuit(1) == kAce && PlayedRankInCurSuit(2) == kKing))) ++sum;
        if (a && k && q && !((PlayedRankInCurSuit(1) >= kQueen && PlayedRankInCurSuit(2) != kKing) || (PlayedRankInCurSuit(2) == kKing && PlayedRankInCurSuit(3) == kQueen))) ++sum;
        if (a && k && q && j && !(PlayedRankInCurSuit(1) >= kJack && (PlayedRankInCurSuit(3) != kQueen || PlayedRankInCurSuit(4) == kJack))) sum += CombinedSuitLen() - 3;
    }
    return sum + SideTricksWon(true);
}

bool TopTricksMakeContract()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    i32 count = 0;
    const i32 t = DealState.TrumpSuit;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (OwnRankInCurSuit(1) == kAce) ++count;
        if (OwnRankInCurSuit(1) == kAce && OwnRankInCurSuit(2) == kKing) ++count;
        else if (PlayedRankInCurSuit(1) == kAce && OwnRankInCurSuit(1) == kKing) ++count;
        if (OwnRankInCurSuit(1) == kAce && OwnRankInCurSuit(2) == kKing && OwnRankInCurSuit(3) == kQueen) ++count;
        else if (PlayedRankInCurSuit(1) == kAce && OwnRankInCurSuit(2) == kQueen) ++count;
        else if (PlayedRankInCurSuit(2) == kKing && OwnRankInCurSuit(1) == kQueen) ++count;
        if (OwnRankInCurSuit(1) == kAce && OwnRankInCurSuit(2) == kKing && OwnRankInCurSuit(3) == kQueen && OwnRankInCurSuit(4) == kJack) ++count;
        else if (PlayedRankInCurSuit(1) == kAce && OwnRankInCurSuit(3) == kJack) ++count;
        else if (PlayedRankInCurSuit(2) == kKing && OwnRankInCurSuit(2) == kJack) ++count;
        if (SuitContract && s == t &&
            (TrumpsAllAccounted() || (OwnRankInCurSuit(1) == kAce && OwnRankInCurSuit(2) == kKing && OwnRankInCurSuit(3) == kQueen) ||
             (PlayedRankInCurSuit(1) == kAce && OwnRankInCurSuit(1) == kKing && OwnRankInCurSuit(2) == kQueen) || (PlayedRankInCurSuit(1) == kAce && PlayedRankInCurSuit(2) == kKing && OwnRankInCurSuit(1) == kQueen))) {
            const i32 len = BidLetter == DummyLetter ? DummyTrumpLen() : BidSeatTrumpLen();
            const i32 v = PlayedRankInCurSuit(1) != kAce ? 3 : PlayedRankInCurSuit(2) != kKing ? 2 : PlayedRankInCurSuit(3) != kQueen ? 1 : 0;
            count += len - v;
        }
    }
    return ContractLevel() + 6 == count + SideTricksWon(true);
}

bool FindHonourPairSuit()
{
    CursorScope keep(CurSuit);
    bool found = false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit) continue;
        CurSuit = s;
        i32 count = 0;
        for (i32 k = 1; k <= 4; ++k) {
            if (OwnRankInCurSuit(k) >= kJack) ++count;
            if (CurPartnerRankInCurSuit(k) >= kJack) ++count;
            if ((count == 2 || count == 3) && PlayedRankInCurSuit(1) < kJack) {
                ChosenSuit = s;
                found = true;
                break;
            }
        }
    }
    return found;
}

bool FindTwoHonourSuit()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if ((OwnRankInCurSuit(2) >= kJack && CurPartnerRankInCurSuit(1) < kJack && PlayedRankInCurSuit(2) < kJack) ||
            (OwnRankInCurSuit(1) >= kJack && CurPartnerRankInCurSuit(1) >= kJack && OwnRankInCurSuit(2) < kJack && CurPartnerRankInCurSuit(2) < kJack && PlayedRankInCurSuit(2) < kJack))
            return true;
    }
    return false;
}

bool FindTwoHonourSuitToRun()
{
    const bool claim = TrumpsAllAccounted();
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!TwoHonoursNonePlayed()) continue;
        ChosenSuit = s;
        if (OnlyTrumpsAndChosenSuitLeft() && claim && !HonourPairCanRun()) return true;
    }
    return false;
}

bool FindQuickCashSuit()
{
    const i32 t = DealState.TrumpSuit;
    if (!HoldsAtLeast(CurSeat, t, 1) || !HoldsAtLeast(CurPartner(), t, 1)) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (s != t && QuickCashSuit(s)) {
            ChosenSuit = s;
            LeadPlan.DeclSuit = s;
            LeadPlan.DeclSeat = CurSeat;
            return true;
        }
    return false;
}

bool FindQuickCashSuitSafe()
{
    if (!TrumpsAllAccounted() && !OppLastTrumpBeatsOurs()) return false;
    return FindQuickCashSuit();
}

} // namespace kestrix
