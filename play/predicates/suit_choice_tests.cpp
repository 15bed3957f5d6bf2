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

namespace kestrix {

namespace {

i32 C(i32 s, i32 n) { return RankOf(CurSeat, s, n); }
i32 P(i32 s, i32 n) { return RankOf(PartnerSeat(), s, n); }
i32 X(i32 s, i32 n) { return PlayedRankOf(s, n); }
i32 D(i32 s, i32 n) { return DealtRankOf(s, n); }
bool Out(i32 s, i32 rank) { return !RankAccountedForInSuit(s, rank); }
i32 Trump() { return DealState.TrumpSuit; }

enum class Skip { None, Trumps };

// Spades, hearts, clubs, diamonds with CurSuit on each (the services read
// it); ChosenSuit := the first that passes. CurSuit restored.
template <typename Pred>
bool Scan(Skip skip, Pred pass)
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (skip == Skip::Trumps && s == Trump()) continue;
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
    return Scan(Skip::Trumps, [](i32 s) { return P(s, 3) == kQueen && C(s, 1) != 0 && PartnerMatchesLength(); });
}

bool FindAceDoubletonPartnerQT()
{
    return Scan(Skip::Trumps, [](i32 s) {
        return C(s, 2) != 0 && C(s, 3) == 0 && C(s, 1) == kAce && C(s, 2) <= kNine && P(s, 2) == kTen &&
               P(s, 1) == kQueen && P(s, 4) != 0;
    });
}

bool FindLongSuitSplitHonours()
{
    return Scan(Skip::Trumps, [](i32 s) {
        return C(s, 2) >= kJack && C(s, 2) != kKing && P(s, 1) >= kJack && P(s, 1) != kKing && SideSuitLenOf(s) >= 7;
    });
}

bool FindPartnerAceSixFitSuit()
{
    return Scan(Skip::Trumps, [](i32 s) {
        return s != ShortWeakSuit && D(s, 3) != 0 && X(s, 3) == 0 && CombinedSuitLenOf(s) == 6 && P(s, 1) == kAce &&
               (P(s, 2) >= kJack || C(s, 2) >= kJack) && Out(s, kKing) && Out(s, kQueen) && FindSuitToCash(s) > 0;
    });
}

bool FindShortHonourSuitAceOut()
{
    return Scan(Skip::Trumps, [](i32 s) {
        const i32 comb = CombinedSuitLenOf(s);
        return (comb == 3 || comb == 4) && C(s, 1) >= kQueen && P(s, 1) >= kQueen && Out(s, kAce) &&
               FindWeakSideSuit();
    });
}

bool FindPartnerAceDoubletonSuit()
{
    return Scan(Skip::Trumps, [](i32 s) {
        return s != ShortWeakSuit && CombinedSuitLenOf(s) < 6 && P(s, 1) == kAce &&
               (P(s, 2) >= kJack || C(s, 2) >= kJack) && P(s, 3) == 0 && Out(s, kKing) &&
               PartnerLacksMasterOutside(s, false);
    });
}

bool FindAKxPartnerThreeSuit()
{
    return Scan(Skip::Trumps, [](i32 s) {
        return X(s, 2) == 0 && C(s, 2) == kKing && C(s, 3) != 0 && C(s, 3) <= kJack && P(s, 1) <= kJack &&
               P(s, 3) != 0 && P(s, 4) == 0;
    });
}

bool FindAceWithPartnerKQ()
{
    return Scan(Skip::Trumps, [](i32 s) {
        return CombinedSuitLenOf(s) == 5 && X(s, 1) == 0 && P(s, 2) == kQueen && C(s, 3) != 0 && C(s, 1) == kAce;
    });
}

bool FindLowToPartnerAKQ()
{
    return Scan(Skip::Trumps, [](i32 s) {
        return CombinedSuitLenOf(s) == 5 && X(s, 1) == 0 && P(s, 3) == kQueen && C(s, 2) != 0 && C(s, 1) <= kNine;
    });
}

bool FindLongSuitAceKingOut()
{
    return Scan(Skip::Trumps, [](i32 s) {
        return C(s, 1) >= kEight && P(s, 4) >= kEight && C(s, 3) != 0 && X(s, 1) == 0 && Out(s, kAce) &&
               Out(s, kKing);
    });
}

bool FindKingSuitAceQueenOut()
{
    return Scan(Skip::Trumps, [](i32 s) {
        return C(s, 1) == kKing && C(s, 2) >= kNine && C(s, 4) != 0 && P(s, 2) >= kNine && X(s, 1) == 0 &&
               P(s, 3) == 0 && Out(s, kAce) && Out(s, kQueen);
    });
}

bool FindDealtJTxPartnerHonour()
{
    return Scan(Skip::Trumps, [](i32 s) {
        return X(s, 1) == 0 && D(s, 1) == kJack && D(s, 2) == kTen && D(s, 3) != 0 && D(s, 4) == 0 &&
               P(s, 1) >= kQueen && P(s, 2) == 0 && FindSuitToCash(s) > 0;
    });
}

bool FindSplitKQLongSuit()
{
    return Scan(Skip::None, [](i32 s) {
        if (!Out(s, kAce) || !Out(s, kJack) || C(s, 1) < kQueen || P(s, 1) < kQueen) return false;
        return (C(s, 2) <= kEight && C(s, 3) != 0 && P(s, 3) >= kNine && P(s, 5) != 0) ||
               (P(s, 2) <= kEight && P(s, 3) != 0 && C(s, 3) >= kNine && C(s, 5) != 0);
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
        const i32 t = Trump();
        const bool afterTrumpWin = X(s, 4) != 0 && X(s, 5) == 0 && X(s, 1) >= kQueen && C(s, 2) >= kQueen &&
                                   PlayedRankOf(t, 2) == kKing && LastTrick[2].Rank >= kKing &&
                                   LastTrick[3].Suit == t && LastTrick[3].Rank >= kKing &&
                                   LastTrick[3].Seat == CurSeat;
        const bool sevenPlayed = X(s, 7) != 0 && X(s, 8) == 0 && X(s, 2) >= kQueen && C(s, 1) >= kQueen;
        return (afterTrumpWin || sevenPlayed) && P(s, 1) == 0 && CombinedSuitLenOf(s) < 5 &&
               SideDealtTopHonours(s, false);
    });
}

bool FindSuitEightPlayedPartnerEntry()
{
    return Scan(Skip::Trumps, [](i32 s) {
        return X(s, 8) != 0 && X(s, 9) == 0 && P(s, 2) != 0 && C(s, 1) != 0 && !OppOutOfSuitOf(s) &&
               FindPartnerEntry(false);
    });
}

bool FindDealtAKFourPartnerDoubleton()
{
    return Scan(Skip::None, [](i32 s) {
        return D(s, 2) == kKing && D(s, 4) != 0 && D(s, 5) == 0 && D(s, 3) <= kTen && X(s, 1) == 0 && P(s, 2) != 0 &&
               P(s, 3) == 0 && P(s, 1) <= kTen;
    });
}

bool FindHonourSingletonPartnerLong()
{
    return Scan(Skip::Trumps, [](i32 s) {
        return C(s, 1) >= kQueen && C(s, 2) == 0 && P(s, 2) >= kQueen && P(s, 5) != 0;
    });
}

bool FindBareAceLongSuit()
{
    return Scan(Skip::None, [](i32 s) {
        bool found = false;
        return P(s, 1) != 0 && PartnerMatchesLength() && IsCurSuitSideLong() && SideHoldsAKQ(false, found) &&
               C(s, 1) == kAce && C(s, 2) == 0 && CombinedSuitLenOf(s) >= 8;
    });
}

bool FindKQJTSuitAceOut()
{
    i32 last = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == Trump() || C(s, 1) == kAce || P(s, 1) == kAce || X(s, 1) == kAce) continue;
        const i32 side = SideSuitLenOf(s);
        if (side != 5 && side != 6) continue;
        i32 tens = 0;
        for (i32 k = 1; k <= 4; ++k) tens += (C(s, k) >= kTen) + (P(s, k) >= kTen);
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
        return s != entry && P(s, 1) == 0 && RhoOutOfSuit() && PlayedCountOf(s) + SideSuitLenOf(s) == 11 &&
               MasterAfterTopCovered(false);
    });
    if (!found) ChosenSuit = entry;
    return found;
}

bool FindSingletonPartnerAJLong()
{
    if (LongestSideLongSuit(true) != 0 || !FindSideSingleton()) return false;
    const i32 s = ChosenSuit;
    return X(s, 1) == 0 && P(s, 1) == kAce && P(s, 5) != 0 && P(s, 2) == kJack;
}

bool FindMirrorLongSuits()
{
    bool mirrored = false;
    CursorScope keep(CurSuit);
    for (i32 s1 = 1; s1 <= 4; ++s1) {
        if (s1 == Trump()) continue;
        CurSuit = s1;
        if (X(s1, 1) != 0 || P(s1, 1) == 0 || P(s1, 2) != 0 || C(s1, 5) == 0 || C(s1, 2) > kTen ||
            SideHasMasterCard())
            continue;
        ChosenSuit = s1;
        for (i32 s2 = 1; s2 <= 4; ++s2) {
            if (s2 == s1 || s2 == Trump()) continue;
            CurSuit = s2;
            if (X(s2, 1) == 0 && C(s2, 1) != 0 && C(s2, 2) == 0 && P(s2, 5) != 0 && P(s2, 2) <= kTen &&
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
    if (s <= 0 || C(s, 4) == 0 || C(s, 3) < kEight || P(s, 1) != 0) return false;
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
    const bool shortInTheirSuit = C(first, 2) == 0;
    auto toKingQueen = [](i32 s) {
        return X(s, 1) == 0 && C(s, 1) <= kJack && P(s, 2) == kQueen && P(s, 1) == kKing &&
               s == DummyShape.LongSuit;
    };
    const i32 s2 = OtherSingletonSuit(false);
    if (IsSuit(s2) && shortInTheirSuit && toKingQueen(s2)) {
        ChosenSuit = s2;
        return true;
    }
    const i32 s1 = FirstSingletonSuit();
    if (IsSuit(s1) && C(s1, 2) == 0 && toKingQueen(s1)) {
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
    if (!IsSuit(suit) || suit == Trump() || C(suit, 1) == 0 || C(suit, 1) > kNine) return false;
    CursorScope keep(CurSuit);
    CurSuit = suit;
    if (!PartnerTopIsWinner(false)) return false;
    if (!PartnerTopTwoAreWinners()) return P(suit, 2) != 0;
    return P(suit, 3) != 0 && !AreRanksEquivalent(P(suit, 2), P(suit, 3));
}

bool FindSuitPartnerTopWins(i32 exceptSuit)
{
    return Scan(Skip::Trumps, [exceptSuit](i32 s) {
        return s != exceptSuit && C(s, 1) != 0 && PartnerTopIsWinner(false) && PartnerMatchesLength();
    });
}

bool OppsHoldExactly(i32 n, i32 suit)
{
    return IsSuit(suit) && PlayedCountOf(suit) + SideSuitLenOf(suit) == 13 - n;
}

bool PartnerVoidSuitRhoOut(i32 suitA, i32 suitB)
{
    const i32 t = suitA == Trump() ? suitB : suitA;
    if (!IsSuit(t)) return false;
    {
        CursorScope keep(CurSuit);
        CurSuit = t;
        if (!RhoOutOfSuit()) return false;
    }
    const bool a = IsSuit(suitA) && P(suitA, 1) == 0 && C(suitA, 2) >= kNine && X(suitA, 7) != 0 &&
                   X(suitA, 3) >= kNine;
    const bool b = IsSuit(suitB) && P(suitB, 1) == 0 && C(suitB, 2) >= kNine && X(suitB, 8) != 0 &&
                   X(suitB, 3) >= kNine;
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
    if (IsOneTopHonourOut(true, false) && P(s, 2) != 0 && C(s, 2) != 0 &&
        ((C(s, 1) >= kJack && P(s, 1) >= kJack) || C(s, 2) >= kJack || P(s, 2) >= kJack))
        return true;
    return C(s, 3) == 0 && P(s, 2) != 0 && C(s, 2) != 0 &&
           ((C(s, 1) >= kQueen && P(s, 1) >= kQueen) || C(s, 2) >= kQueen || P(s, 2) >= kQueen) &&
           !SideDealtTopHonours(s, false);
}

bool TwoTopHonourSuitsJTOut()
{
    i32 s1 = 0;
    for (i32 s = 1; s <= 4 && s1 == 0; ++s)
        if (s != Trump() && SideDealtTopHonours(s, false) && Out(s, kJack) && Out(s, kTen)) s1 = s;
    if (s1 == 0) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (s != s1 && SideDealtTopHonours(s, false)) return true;
    return false;
}

bool PartnerVoidInSideSuit()
{
    for (i32 s = 1; s <= 4; ++s)
        if (s != Trump() && P(s, 1) == 0) return true;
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
