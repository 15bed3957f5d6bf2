#include "play/notrump/nt_declarer_suit_finders.h"

#include "core/cursor_scope.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "play/notrump/cash_master_beside_honour_suit.h"
#include "play/notrump/find_ace_five_suit_of_combined_len.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/counting.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

// The first suit (or, with last, the last) for which ok holds with CurSuit on
// it; ChosenSuit := that suit. CurSuit comes back as it was.
template <typename F>
bool ChooseSuitWhere(F ok, bool last = false)
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    i32 found = 0;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!ok(s)) continue;
        found = s;
        if (!last) break;
    }
    if (found == 0) return false;
    ChosenSuit = found;
    return true;
}

} // namespace

bool FindAceDoubletonOppLongJack()
{
    return ChooseSuitWhere([](i32 s) {
        return CombinedSuitLen() >= 6 && NothingPlayedInSuit(s) && PartnerHoldsAtLeast(s, 4) && PartnerTop(s, 2) == kJack &&
               OwnRank(s, 1) == kAce && OwnHoldsAtLeast(s, 2) && DealtCountOf(s) == 2 && OwnRank(s, 2) < kTen &&
               RankStillOut(kQueen);
    });
}

bool FindPartnerHonourDoubletonSuit()
{
    return ChooseSuitWhere([](i32 s) {
        return NothingPlayedInSuit(s) && HoldsExactly(CurPartner(), s, 2) && PartnerTop(s, 2) >= kQueen && OwnHoldsAtLeast(s, 3) &&
               OwnRank(s, 1) >= kQueen;
    });
}

bool FindTopDoubletonOppTenThirdSuit()
{
    return ChooseSuitWhere([](i32 s) {
        return OwnHoldsAtLeast(s, 2) && DealtCountOf(s) == 2 && OwnRank(s, 1) >= kKing && PartnerTop(s, 1) >= kKing &&
               PartnerTop(s, 3) == kTen && CombinedSuitLen() == 6 && !IsCurSuitSideLong() && SideDealtTopHonours(s, true) &&
               !SideDealtTopHonours(s, false);
    });
}

bool FindPartnerAJLongOppNineEight()
{
    return ChooseSuitWhere([](i32 s) {
        return NothingPlayedInSuit(s) && PartnerHoldsAtLeast(s, 5) && PartnerTop(s, 1) == kAce && PartnerTop(s, 2) == kJack &&
               OwnRank(s, 1) == kNine && OwnRank(s, 2) == kEight && OwnRank(s, 4) == kFive;
    });
}

bool FindAKFourOppPartnerJack()
{
    return ChooseSuitWhere([](i32 s) {
        return NothingPlayedInSuit(s) && HoldsExactly(CurSeat, s, 4) && OwnRank(s, 2) == kKing && OwnRank(s, 3) <= kTen &&
               !PartnerHoldsAtLeast(s, 3) && PartnerTop(s, 1) == kJack;
    });
}

bool FindJackThirdOppKingThird()
{
    return ChooseSuitWhere([](i32 s) {
        const i32 p2 = PartnerTop(s, 2);
        return NothingPlayedInSuit(s) && DealtCountOf(s) == 3 && DealtRankOf(s, 1) == kJack &&
               (DealtRankOf(s, 2) == kNine || DealtRankOf(s, 2) == kTen) && HoldsExactly(CurPartner(), s, 3) &&
               PartnerTop(s, 1) == kKing && p2 >= kNine && p2 <= kJack;
    });
}

bool FindKJTNineThreeThreeSuit()
{
    return ChooseSuitWhere([](i32 s) {
        return RankStillOut(kAce) && RankStillOut(kQueen) && RankAccountedFor(kKing) && RankAccountedFor(kJack) &&
               RankAccountedFor(kTen) && (DealtRankOf(s, 2) == kNine || PartnerTop(s, 2) == kNine) &&
               CombinedSuitLen() == 6 && PartnerSameLenInSuit();
    });
}

bool FindPartnerJackDoubletonSuit()
{
    // The king-or-ace test reads the suit in CurSuit at the call, not the
    // suit tried.
    const i32 called = CurSuit;
    if (!IsSuit(called) || PlayedRankOf(called, 1) < kKing) return false;
    return ChooseSuitWhere([called](i32 s) {
        return s != called && HoldsExactly(CurPartner(), s, 2) && PartnerTop(s, 2) == kJack && OwnHoldsAtLeast(s, 1) &&
               PlayedRankOf(s, 2) < kKing && !PlayedAtLeast(s, 8) && !OppOutOfSuitOf(s) && SideSuitLenOf(s) <= 4;
    });
}

bool FindAKJxOppNineEight()
{
    if (!ChooseSuitWhere([](i32 s) {
            return NothingPlayedInSuit(s) && DealtCountOf(s) == 2 && DealtRankOf(s, 1) == kNine && DealtRankOf(s, 2) == kEight &&
                   HoldsExactly(CurPartner(), s, 4) && PartnerTop(s, 2) == kKing && PartnerTop(s, 3) == kJack;
        }))
        return false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return true;
}

bool FindKingDoubletonOppLongSuit()
{
    return ChooseSuitWhere([](i32 s) {
        return NothingPlayedInSuit(s) && DealtCountOf(s) == 2 && DealtRankOf(s, 1) == kKing && DealtRankOf(s, 2) >= kEight &&
               DealtRankOf(s, 2) <= kJack && PartnerHoldsAtLeast(s, 5) && PartnerTop(s, 1) < kQueen && PartnerTop(s, 3) >= kEight;
    });
}

bool FindPartnerAJNineSuit()
{
    return ChooseSuitWhere(
        [](i32 s) {
            const i32 p3 = PartnerTop(s, 3);
            return NothingPlayedInSuit(s) && PartnerHoldsAtLeast(s, 4) && PartnerTop(s, 1) == kAce && PartnerTop(s, 2) == kJack &&
                   (p3 == kNine || p3 == kEight) && OwnHoldsAtLeast(s, 4) && OwnRank(s, 1) < p3;
        },
        true);
}

bool FindLongHonourSuitOppDoubleton()
{
    return ChooseSuitWhere([](i32 s) {
        const i32 p2 = PartnerTop(s, 2);
        return NothingPlayedInSuit(s) && HoldsExactly(CurPartner(), s, 2) && PartnerTop(s, 1) >= kKing && p2 >= kNine && p2 != kQueen &&
               DealtCountOf(s) >= 4 && DealtRankOf(s, 1) >= kKing && DealtRankOf(s, 2) != kQueen && DealtRankOf(s, 3) >= kNine;
    });
}

bool FindKingOppJackEightSuit()
{
    return ChooseSuitWhere([](i32 s) {
        return NotTheTrumpSuit(s) && OwnRank(s, 1) == kKing && PartnerTop(s, 1) == kJack && PartnerTop(s, 3) == kEight &&
               RankStillOut(kAce) && RankStillOut(kQueen) && RankStillOut(kTen) && CombinedSuitLen() == 7;
    });
}

bool FindKingOppJackSevenSuit()
{
    return ChooseSuitWhere([](i32 s) {
        return NotTheTrumpSuit(s) && NothingPlayedInSuit(s) && OwnRank(s, 1) == kKing && PartnerTop(s, 1) == kJack &&
               RankStillOut(kQueen) && RankStillOut(kTen) && CombinedSuitLen() == 7;
    });
}

bool FindPartnerQueenEntrySuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 before = ChosenSuit;
    if (!FindPartnerEntry(true) || !IsSuit(ChosenSuit)) {
        ChosenSuit = before;
        return false;
    }
    const i32 e = ChosenSuit;
    bool ok = NothingPlayedInSuit(e) && !PartnerEntryOutsideSuit(false) && SideDealtTopHonours(e, false) && PartnerHoldsAtLeast(e, 3) &&
              PartnerTop(e, 1) >= kQueen && PartnerTop(e, 2) < kQueen && OwnHoldsAtLeast(e, 4) && OwnRank(e, 3) >= kNine;
    if (ok) {
        CursorScope keep(CurSuit);
        CurSuit = e;
        ok = !RankAccountedFor(kJack);
    }
    if (!ok) ChosenSuit = before;
    return ok;
}

bool PartnerWinnerWhereVoidWithEntry()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit, ChosenSuit, ChosenCardIdx);
    for (i32 s = 1; s <= 4; ++s) {
        if (OwnHoldsAtLeast(s, 1) || !PartnerHoldsAtLeast(s, 1)) continue;
        CurSuit = s;
        if (!PartnerTopIsWinner(false)) continue;
        if (FindPartnerEntry(true) || FindPartnerJackDoubletonSuit()) return true;
    }
    return false;
}

bool LeadTowardPartnerRunningSuit()
{
    return ChooseSuitWhere([](i32 s) {
        if (!PartnerHoldsAtLeast(s, 1)) return false;
        const i32 known = PlayedPlusSideLen();
        const bool running = known == 13 || (PartnerHasMasterIn(s) && known >= 12);
        if (!running || PartnerSuitLenCounted(false) > BidSeatCurSuitLen() || HasMasterCard()) return false;
        // The card pick may move ChosenSuit before it finds nothing: put it back then.
        const i32 suitBefore = ChosenSuit, idxBefore = ChosenCardIdx;
        if (ChooseLowOrTopCd() != 0) return true;
        ChosenSuit = suitBefore;
        ChosenCardIdx = idxBefore;
        return false;
    });
}

bool TwoSuitsMasterAndPartnerEntry()
{
    i32 a = 0, b = 0;
    if (!IsSeat(CurSeat) || !FindTwoSuitsHeld(a, b)) return false;
    CursorScope keep(ChosenSuit, CurSuit);
    const auto fits = [](i32 x, i32 y) {
        return PartnerVoidIn(x) && HasMasterIn(x) && !HasMasterIn(y) && !PartnerLacksMasterOutside(y, false);
    };
    return fits(a, b) || fits(b, a);
}

bool OtherSuitPartnerQueenSecond(i32 excludedSuit)
{
    if (!IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == excludedSuit || PlayedRankOf(s, 1) == kAce) continue;
        if (PartnerTop(s, 2) == kQueen && PartnerTop(s, 3) != 0 && OwnHoldsAtLeast(s, 1) && OwnRank(s, 1) < kAce) return true;
    }
    return false;
}

bool SuitLostMasterShortHonours()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit, ChosenSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (HoldsExactly(CurSeat, s, 2) && OwnRank(s, 2) >= kJack && OwnRank(s, 1) < PlayedRankOf(s, 1) &&
            !PartnerHoldsAtLeast(s, 2) && PlayedAtLeast(s, 4) && !PlayedAtLeast(s, 8) && !SideHasMasterCard())
            return true;
    }
    return false;
}

i32 FindSevenCardSuitWithJack()
{
    if (!IsSeat(CurSeat)) return 0;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (s == ChosenSuit || !NothingPlayedInSuit(s) || !OwnHoldsAtLeast(s, 1) || OwnHoldsAtLeast(s, 5)) continue;
        if (CombinedSuitLen() != 7 || PartnerSuitLenCounted(false) >= 5 || IsCurSuitSideLong()) continue;
        if (SideDealtTopHonours(s, true) && !SideDealtTopHonours(s, false) && RankAccountedFor(kJack)) return s;
    }
    return 0;
}

} // namespace kestrix

namespace kestrix {

bool PartnerLongSuitKingSecondNoEntry()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    const i32 l = LongestMarkedSuit();
    if (!IsSuit(l) || RankOf(p, l, 2) != kKing || !HoldsAtLeast(p, l, 6)) return false;
    if (!PartnerLacksMasterOutside(l, false) || DealtCountOf(l) > 1) return false;
    return FindAceFiveSuitOfCombinedLen(7);
}

} // namespace kestrix

namespace kestrix {

bool FindSplitHonoursSuitNT()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat), skip = CurSuit;
    auto untouchedOther = [skip](i32 s) { return s != skip && !PlayedAtLeast(s, 1); };
    const bool first = ChooseSuitWhere([&](i32 s) {
        return untouchedOther(s) && HoldsAtLeast(CurSeat, s, 3) && OwnRank(s, 1) >= kKing && OwnRank(s, 2) < kTen &&
               HoldsAtLeast(p, s, 1) && !HoldsAtLeast(p, s, 5) && RankOf(p, s, 1) >= kQueen && RankOf(p, s, 2) < kTen &&
               (CombinedSuitLen() == 6 || CombinedSuitLen() == 7);
    });
    if (first) return true;
    return ChooseSuitWhere([&](i32 s) {
        const i32 o1 = OwnRank(s, 1), p1 = RankOf(p, s, 1);
        return untouchedOther(s) && (o1 == kQueen || o1 == kKing) && (p1 == kQueen || p1 == kKing) && OwnRank(s, 2) < kTen &&
               RankOf(p, s, 2) < kTen && HoldsAtLeast(CurSeat, s, 3) && !(HoldsAtLeast(CurSeat, s, 4) && HoldsAtLeast(p, s, 4)) &&
               CombinedSuitLen() == 7;
    });
}

bool FindSolidLongSuitNT()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    return ChooseSuitWhere([p](i32 s) {
        return CombinedSuitLen() >= 7 && (OwnRank(s, 5) == kTen || (OwnRank(s, 4) >= kTen && RankOf(p, s, 1) >= kTen));
    });
}

bool FindKingDoubletonSuitNT()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    return ChooseSuitWhere([p](i32 s) {
        const bool own = HoldsExactly(CurSeat, s, 2) && OwnRank(s, 1) == kKing && OwnRank(s, 2) < kJack;
        const bool his = HoldsExactly(p, s, 2) && RankOf(p, s, 1) == kKing && OwnRank(s, 1) <= kTen;
        return own || his;
    });
}

} // namespace kestrix

namespace kestrix {

bool MemoSuitReadyToCash()
{
    bool ownDone = false;  // the cash rule's decision is dropped: this is a test
    if (!CashMasterBesideHonourSuit(ownDone)) return false;
    return FindSuitToCash(ChosenSuit) != 0 && SuitMemo == ChosenSuit;
}

} // namespace kestrix

namespace kestrix {

namespace {

// Of two suits of partner's with two or more of the ace and king dealt to
// the side: the one the side holds more of (with the cards played), or on
// equal counts the one alone dealt three of the ace, king and queen; 0 for
// neither.
i32 PickPartnerLongSuitNested(i32 p, i32 q)
{
    if (!SideDealtTopHonours(p, true) || !SideDealtTopHonours(q, true)) return 0;
    const i32 np = SideSuitLenOf(p) + PlayedCountOf(p), nq = SideSuitLenOf(q) + PlayedCountOf(q);
    const bool topsP = SideDealtTopHonours(p, false), topsQ = SideDealtTopHonours(q, false);
    if (topsP && np > nq) return p;
    if (topsP && np < nq) return q;
    if (np == nq && topsP != topsQ) return topsP ? p : q;
    return 0;
}

// Loads `seat`'s dealt hand for the bidding reads (BidHand and its lengths).
void LoadDealtHandOf(i32 seat)
{
    BidSeat = seat;
    EvalSeat = seat;
    LoadHandBySuit();
    CountSuitLengths();
}

} // namespace

bool PickPartnerLongerHonourSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 me = CurSeat;
    LoadDealtHandOf(PartnerOf(me));
    const i32 p = LetterToSuit(TopOfEqualLongSuits());
    const i32 q = LetterToSuit(SecondFiveCardSuit());
    LoadDealtHandOf(me);
    CurSeat = me;
    if (!IsSuit(p) || !IsSuit(q)) return false;
    const i32 pick = PickPartnerLongSuitNested(p, q);
    if (pick == 0) return false;
    CurSuit = pick;
    return true;
}

} // namespace kestrix
