#include "play/predicates/suit_choice_tests.h"

#include "core/auction_position.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/finesse.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

i32 D(i32 s, i32 n) { return DealtRankOf(s, n); }

enum class Skip { None, Trumps };

// Spades, hearts, clubs, diamonds with CurSuit on each (the services read
// it); ChosenSuit := the first that passes. CurSuit restored.
template <typename Pred>
bool Scan(Skip skip, Pred pass)
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (skip == Skip::Trumps && s == TrumpSuitNow()) continue;
        CurSuit = s;
        if (pass(s)) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

} // namespace

bool FindPartnerAKQSuit()
{
    return Scan(Skip::Trumps, [](i32 s) { return PartnerSeatRank(s, 3) == kQueen && OwnRank(s, 1) != 0 && PartnerMatchesLength(); });
}

bool FindAceDoubletonPartnerQT()
{
    return Scan(Skip::Trumps, [](i32 s) {
        return OwnRank(s, 2) != 0 && OwnRank(s, 3) == 0 && OwnRank(s, 1) == kAce && OwnRank(s, 2) <= kNine && PartnerSeatRank(s, 2) == kTen &&
               PartnerSeatRank(s, 1) == kQueen && PartnerSeatRank(s, 4) != 0;
    });
}

bool FindLongSuitSplitHonours()
{
    return Scan(Skip::Trumps, [](i32 s) {
        return OwnRank(s, 2) >= kJack && OwnRank(s, 2) != kKing && PartnerSeatRank(s, 1) >= kJack && PartnerSeatRank(s, 1) != kKing && SideSuitLenOf(s) >= 7;
    });
}

bool FindPartnerAceSixFitSuit()
{
    return Scan(Skip::Trumps, [](i32 s) {
        return s != ShortWeakSuit && D(s, 3) != 0 && PlayedRankOf(s, 3) == 0 && CombinedSuitLenOf(s) == 6 && PartnerSeatRank(s, 1) == kAce &&
               (PartnerSeatRank(s, 2) >= kJack || OwnRank(s, 2) >= kJack) && RankStillOutIn(s, kKing) && RankStillOutIn(s, kQueen) && FindSuitToCash(s) > 0;
    });
}

bool FindShortHonourSuitAceOut()
{
    return Scan(Skip::Trumps, [](i32 s) {
        const i32 comb = CombinedSuitLenOf(s);
        return (comb == 3 || comb == 4) && OwnRank(s, 1) >= kQueen && PartnerSeatRank(s, 1) >= kQueen && RankStillOutIn(s, kAce) &&
               FindWeakSideSuit();
    });
}

bool FindPartnerAceDoubletonSuit()
{
    return Scan(Skip::Trumps, [](i32 s) {
        return s != ShortWeakSuit && CombinedSuitLenOf(s) < 6 && PartnerSeatRank(s, 1) == kAce &&
               (PartnerSeatRank(s, 2) >= kJack || OwnRank(s, 2) >= kJack) && PartnerSeatRank(s, 3) == 0 && RankStillOutIn(s, kKing) &&
               PartnerLacksMasterOutside(s, false);
    });
}

bool FindAKxPartnerThreeSuit()
{
    return Scan(Skip::Trumps, [](i32 s) {
        return PlayedRankOf(s, 2) == 0 && OwnRank(s, 2) == kKing && OwnRank(s, 3) != 0 && OwnRank(s, 3) <= kJack && PartnerSeatRank(s, 1) <= kJack &&
               PartnerSeatRank(s, 3) != 0 && PartnerSeatRank(s, 4) == 0;
    });
}

bool FindAceWithPartnerKQ()
{
    return Scan(Skip::Trumps, [](i32 s) {
        return CombinedSuitLenOf(s) == 5 && PlayedRankOf(s, 1) == 0 && PartnerSeatRank(s, 2) == kQueen && OwnRank(s, 3) != 0 && OwnRank(s, 1) == kAce;
    });
}

bool FindLowToPartnerAKQ()
{
    return Scan(Skip::Trumps, [](i32 s) {
        return CombinedSuitLenOf(s) == 5 && PlayedRankOf(s, 1) == 0 && PartnerSeatRank(s, 3) == kQueen && OwnRank(s, 2) != 0 && OwnRank(s, 1) <= kNine;
    });
}

bool FindLongSuitAceKingOut()
{
    return Scan(Skip::Trumps, [](i32 s) {
        return OwnRank(s, 1) >= kEight && PartnerSeatRank(s, 4) >= kEight && OwnRank(s, 3) != 0 && PlayedRankOf(s, 1) == 0 && RankStillOutIn(s, kAce) &&
               RankStillOutIn(s, kKing);
    });
}

bool FindKingSuitAceQueenOut()
{
    return Scan(Skip::Trumps, [](i32 s) {
        return OwnRank(s, 1) == kKing && OwnRank(s, 2) >= kNine && OwnRank(s, 4) != 0 && PartnerSeatRank(s, 2) >= kNine && PlayedRankOf(s, 1) == 0 &&
               PartnerSeatRank(s, 3) == 0 && RankStillOutIn(s, kAce) && RankStillOutIn(s, kQueen);
    });
}

bool FindDealtJTxPartnerHonour()
{
    return Scan(Skip::Trumps, [](i32 s) {
        return PlayedRankOf(s, 1) == 0 && D(s, 1) == kJack && D(s, 2) == kTen && D(s, 3) != 0 && D(s, 4) == 0 &&
               PartnerSeatRank(s, 1) >= kQueen && PartnerSeatRank(s, 2) == 0 && FindSuitToCash(s) > 0;
    });
}

bool FindSplitKQLongSuit()
{
    return Scan(Skip::None, [](i32 s) {
        if (!RankStillOutIn(s, kAce) || !RankStillOutIn(s, kJack) || OwnRank(s, 1) < kQueen || PartnerSeatRank(s, 1) < kQueen) return false;
        return (OwnRank(s, 2) <= kEight && OwnRank(s, 3) != 0 && PartnerSeatRank(s, 3) >= kNine && PartnerSeatRank(s, 5) != 0) ||
               (PartnerSeatRank(s, 2) <= kEight && PartnerSeatRank(s, 3) != 0 && OwnRank(s, 3) >= kNine && OwnRank(s, 5) != 0);
    });
}

bool FindLongAKSuitPartnerShorter()
{
    return Scan(Skip::Trumps, [](i32 s) {
        return CombinedSuitLenOf(s) >= 7 && SideDealtTopHonours(s, true) && PartnerShorterInSuit();
    });
}

bool FindShortTopSuitPartnerVoid()
{
    return Scan(Skip::None, [](i32 s) {
        const i32 t = TrumpSuitNow();
        const bool afterTrumpWin = PlayedRankOf(s, 4) != 0 && PlayedRankOf(s, 5) == 0 && PlayedRankOf(s, 1) >= kQueen && OwnRank(s, 2) >= kQueen &&
                                   PlayedRankOf(t, 2) == kKing && LastTrick[2].Rank >= kKing &&
                                   LastTrick[3].Suit == t && LastTrick[3].Rank >= kKing &&
                                   LastTrick[3].Seat == CurSeat;
        const bool sevenPlayed = PlayedRankOf(s, 7) != 0 && PlayedRankOf(s, 8) == 0 && PlayedRankOf(s, 2) >= kQueen && OwnRank(s, 1) >= kQueen;
        return (afterTrumpWin || sevenPlayed) && PartnerSeatRank(s, 1) == 0 && CombinedSuitLenOf(s) < 5 &&
               SideDealtTopHonours(s, false);
    });
}

bool FindSuitEightPlayedPartnerEntry()
{
    return Scan(Skip::Trumps, [](i32 s) {
        return PlayedRankOf(s, 8) != 0 && PlayedRankOf(s, 9) == 0 && PartnerSeatRank(s, 2) != 0 && OwnRank(s, 1) != 0 && !OppOutOfSuitOf(s) &&
               FindPartnerEntry(false);
    });
}

bool FindDealtAKFourPartnerDoubleton()
{
    return Scan(Skip::None, [](i32 s) {
        return D(s, 2) == kKing && D(s, 4) != 0 && D(s, 5) == 0 && D(s, 3) <= kTen && PlayedRankOf(s, 1) == 0 && PartnerSeatRank(s, 2) != 0 &&
               PartnerSeatRank(s, 3) == 0 && PartnerSeatRank(s, 1) <= kTen;
    });
}

bool FindHonourSingletonPartnerLong()
{
    return Scan(Skip::Trumps, [](i32 s) {
        return OwnRank(s, 1) >= kQueen && OwnRank(s, 2) == 0 && PartnerSeatRank(s, 2) >= kQueen && PartnerSeatRank(s, 5) != 0;
    });
}

bool FindBareAceLongSuit()
{
    return Scan(Skip::None, [](i32 s) {
        bool found = false;
        return PartnerSeatRank(s, 1) != 0 && PartnerMatchesLength() && IsCurSuitSideLong() && SideHoldsAKQ(false, found) &&
               OwnRank(s, 1) == kAce && OwnRank(s, 2) == 0 && CombinedSuitLenOf(s) >= 8;
    });
}

bool FindKQJTSuitAceOut()
{
    i32 last = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == TrumpSuitNow() || OwnRank(s, 1) == kAce || PartnerSeatRank(s, 1) == kAce || PlayedRankOf(s, 1) == kAce) continue;
        const i32 side = SideSuitLenOf(s);
        if (side != 5 && side != 6) continue;
        i32 tens = 0;
        for (i32 k = 1; k <= 4; ++k) tens += (OwnRank(s, k) >= kTen) + (PartnerSeatRank(s, k) >= kTen);
        if (tens == 4) last = s;
    }
    if (last == 0) return false;
    ChosenSuit = last;
    return true;
}

bool FindSuitRhoOutPartnerVoid()
{
    const i32 entry = ChosenSuit;
    const bool found = Scan(Skip::Trumps, [entry](i32 s) {
        return s != entry && PartnerSeatRank(s, 1) == 0 && RhoOutOfSuit() && PlayedCountOf(s) + SideSuitLenOf(s) == 11 &&
               MasterAfterTopCovered(false);
    });
    if (!found) ChosenSuit = entry;
    return found;
}

bool FindSingletonPartnerAJLong()
{
    if (LongestSideLongSuit(true) != 0 || !FindSideSingleton()) return false;
    const i32 s = ChosenSuit;
    return PlayedRankOf(s, 1) == 0 && PartnerSeatRank(s, 1) == kAce && PartnerSeatRank(s, 5) != 0 && PartnerSeatRank(s, 2) == kJack;
}

bool FindMirrorLongSuits()
{
    bool mirrored = false;
    CursorScope keep(CurSuit);
    for (i32 s1 = 1; s1 <= 4; ++s1) {
        if (s1 == TrumpSuitNow()) continue;
        CurSuit = s1;
        if (PlayedRankOf(s1, 1) != 0 || PartnerSeatRank(s1, 1) == 0 || PartnerSeatRank(s1, 2) != 0 || OwnRank(s1, 5) == 0 || OwnRank(s1, 2) > kTen ||
            SideHasMasterCard())
            continue;
        ChosenSuit = s1;
        for (i32 s2 = 1; s2 <= 4; ++s2) {
            if (s2 == s1 || s2 == TrumpSuitNow()) continue;
            CurSuit = s2;
            if (PlayedRankOf(s2, 1) == 0 && OwnRank(s2, 1) != 0 && OwnRank(s2, 2) == 0 && PartnerSeatRank(s2, 5) != 0 && PartnerSeatRank(s2, 2) <= kTen &&
                !SideHasMasterCard())
                mirrored = true;
        }
        CurSuit = s1;
    }
    return mirrored;
}

bool FindLongSuitToEstablish()
{
    const i32 s = LongestSideLongSuit(true);
    if (s <= 0 || OwnRank(s, 4) == 0 || OwnRank(s, 3) < kEight || PartnerSeatRank(s, 1) != 0) return false;
    CursorScope keep(CurSuit);
    CurSuit = s;
    if (!CanEstablishSuit()) return false;
    ChosenSuit = s;
    return true;
}

bool FindSingletonToPartnerKQ()
{
    // An opening bid that names no suit leaves no holding there: the test
    // of a short holding in it passes.
    const i32 first = OppFirstBidSuit();
    const bool shortInTheirSuit = OwnRank(first, 2) == 0;
    auto toKingQueen = [](i32 s) {
        return PlayedRankOf(s, 1) == 0 && OwnRank(s, 1) <= kJack && PartnerSeatRank(s, 2) == kQueen && PartnerSeatRank(s, 1) == kKing &&
               s == DummyShape.LongSuit;
    };
    const i32 s2 = OtherSingletonSuit(false);
    if (IsSuit(s2) && shortInTheirSuit && toKingQueen(s2)) {
        ChosenSuit = s2;
        return true;
    }
    const i32 s1 = FirstSingletonSuit();
    if (IsSuit(s1) && OwnRank(s1, 2) == 0 && toKingQueen(s1)) {
        ChosenSuit = s1;
        return true;
    }
    return false;
}

bool SecondCardBeatsOpps(bool usePartner, i32 suit)
{
    const i32 h = usePartner ? PartnerSeat() : CurSeat;
    if (!IsSeat(h) || !IsSuit(suit)) return false;
    const i32 second = RankOf(h, suit, 2);
    if (second == 0) return false;
    const i32 o1 = RankOf(LhoOf(h), suit, 2), o2 = RankOf(RhoOf(h), suit, 2);
    return second > o1 && second > o2 && o1 != o2;
}

bool PartnerWinsLowSuit(i32 suit)
{
    if (!IsSuit(suit) || suit == TrumpSuitNow() || OwnRank(suit, 1) == 0 || OwnRank(suit, 1) > kNine) return false;
    CursorScope keep(CurSuit);
    CurSuit = suit;
    if (!PartnerTopIsWinner(false)) return false;
    if (!PartnerTopTwoAreWinners()) return PartnerSeatRank(suit, 2) != 0;
    return PartnerSeatRank(suit, 3) != 0 && !AreRanksEquivalent(PartnerSeatRank(suit, 2), PartnerSeatRank(suit, 3));
}

bool FindSuitPartnerTopWins(i32 exceptSuit)
{
    return Scan(Skip::Trumps, [exceptSuit](i32 s) {
        return s != exceptSuit && OwnRank(s, 1) != 0 && PartnerTopIsWinner(false) && PartnerMatchesLength();
    });
}

bool OppsHoldExactly(i32 n, i32 suit)
{
    return IsSuit(suit) && PlayedCountOf(suit) + SideSuitLenOf(suit) == 13 - n;
}

bool PartnerVoidSuitRhoOut(i32 suitA, i32 suitB)
{
    const i32 t = suitA == TrumpSuitNow() ? suitB : suitA;
    if (!IsSuit(t)) return false;
    {
        CursorScope keep(CurSuit);
        CurSuit = t;
        if (!RhoOutOfSuit()) return false;
    }
    const bool a = IsSuit(suitA) && PartnerSeatRank(suitA, 1) == 0 && OwnRank(suitA, 2) >= kNine && PlayedRankOf(suitA, 7) != 0 &&
                   PlayedRankOf(suitA, 3) >= kNine;
    const bool b = IsSuit(suitB) && PartnerSeatRank(suitB, 1) == 0 && OwnRank(suitB, 2) >= kNine && PlayedRankOf(suitB, 8) != 0 &&
                   PlayedRankOf(suitB, 3) >= kNine;
    if (!a && !b) return false;
    ChosenSuit = t;
    return true;
}

bool ChosenSuitHonoursDivided()
{
    const i32 s = ChosenSuit;
    if (!IsSuit(s)) return false;
    CursorScope keep(CurSuit);
    CurSuit = s;
    if (IsOneTopHonourOut(true, false) && PartnerSeatRank(s, 2) != 0 && OwnRank(s, 2) != 0 &&
        ((OwnRank(s, 1) >= kJack && PartnerSeatRank(s, 1) >= kJack) || OwnRank(s, 2) >= kJack || PartnerSeatRank(s, 2) >= kJack))
        return true;
    return OwnRank(s, 3) == 0 && PartnerSeatRank(s, 2) != 0 && OwnRank(s, 2) != 0 &&
           ((OwnRank(s, 1) >= kQueen && PartnerSeatRank(s, 1) >= kQueen) || OwnRank(s, 2) >= kQueen || PartnerSeatRank(s, 2) >= kQueen) &&
           !SideDealtTopHonours(s, false);
}

bool TwoTopHonourSuitsJTOut()
{
    i32 s1 = 0;
    for (i32 s = 1; s <= 4 && s1 == 0; ++s)
        if (s != TrumpSuitNow() && SideDealtTopHonours(s, false) && RankStillOutIn(s, kJack) && RankStillOutIn(s, kTen)) s1 = s;
    if (s1 == 0) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (s != s1 && SideDealtTopHonours(s, false)) return true;
    return false;
}

bool PartnerVoidInSideSuit()
{
    for (i32 s = 1; s <= 4; ++s)
        if (s != TrumpSuitNow() && PartnerSeatRank(s, 1) == 0) return true;
    return false;
}

bool NoSecondTouchSuit()
{
    CursorScope keep(CurSuit);
    if (!FindSecondTouchSuit()) return true;
    if (OppFirstBidByRHO()) HonourScanSuit = 0;
    return false;
}

bool FindKQJThreeAceOut()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if ((SuitContract && s == DealState.TrumpSuit) || !HoldsAtLeast(CurSeat, s, 1)) continue;
        if (DealtRankOf(s, 3) == 0 || DealtRankOf(s, 4) != 0 || PlayedRankOf(s, 2) != 0) continue;
        CurSuit = s;
        if (RankAccountedFor(kAce) || !RankAccountedFor(kKing) || !RankAccountedFor(kQueen) ||
            !RankAccountedFor(kJack) || CombinedSuitLenOf(s) != 6)
            continue;
        ChosenSuit = s;
        PlanSuits[0] = s;
        PlanActiveF = true;
        PlanHoldF = false;
        return true;
    }
    return false;
}

} // namespace kestrix
