#include "play/notrump/nt_further_suit_finders.h"

#include "core/cursor_scope.h"
#include "play/predicates/contract_trick_tests.h"
#include "play/predicates/extra_lead_tests.h"
#include "play/predicates/first_suit_where.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"

namespace kestrix {

namespace {

// Of the two suits CurSeat holds, the one that is not `other`.
i32 OtherOfTwo(i32 a, i32 b, i32 other) { return a != other ? a : b; }

} // namespace

bool ChosenSuitLateMaster()
{
    const i32 s = ChosenSuit;
    return IsSeat(CurSeat) && IsSuit(s) && PlayedAtLeast(s, 8) && HasMasterIn(s) && CombinedChosenSuitLen() >= 7 &&
           OwnHoldsAtLeast(s, 2);
}

bool FindKingTenAfterAcePlayed()
{
    return FirstSuitWhere([](i32 s) {
        const i32 second = PlayedRankOf(s, 2);
        return PlayedRankOf(s, 1) == kAce && (second == kQueen || second == kJack) &&
               second != PlayedRankOf(s, 3) + 1 && PartnerTop(s, 1) == kTen && PartnerHoldsAtLeast(s, 2) &&
               OwnRank(s, 1) == kKing;
    });
}

bool PartnerSingleWinnerInCurSuit()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    return !PartnerHoldsAtLeast(CurSuit, 2) && OwnRank(CurSuit, 2) < kTen && PartnerTopIsWinner(false);
}

bool PickOtherHeldLongSuit()
{
    if (!IsSeat(CurSeat)) return false;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b)) return false;
    const i32 s = OtherOfTwo(a, b, ChosenSuit);
    CursorScope keep(CurSuit);
    CurSuit = s;
    if (!IsCurSuitSideLong() || PartnerTop(s, 2) >= kJack) return false;
    if (PartnerHoldsAtLeast(s, 2) && PartnerTop(s, 1) <= OwnRank(s, 1)) return false;
    ChosenSuit = s;
    return true;
}

bool SwitchToOtherHeldMasterSuit()
{
    if (!IsSeat(CurSeat)) return false;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b)) return false;
    const i32 s = OtherOfTwo(a, b, ChosenSuit);
    const i32 t = s == a ? b : a;
    CursorScope keep(CurSuit);
    CurSuit = s;
    if (HasMasterCard() || OwnHoldsAtLeast(s, 2) || PartnerHoldsAtLeast(s, 1)) return false;
    CurSuit = t;
    if (!HasMasterCard()) return false;
    if (OwnRank(t, BidSeatCurSuitLen()) < kTen && !IsCurSuitSideLong() && !IsSolidMidFitSuit()) return false;
    ChosenSuit = t;
    PlanSuits[0] = t;
    return true;
}

bool PartnerSeqWithTopInLongHonourSuit()
{
    if (!IsSeat(CurSeat) || !IsSuit(LongHonourSuit)) return false;
    CursorScope keep(CurSuit, CurSeat);
    CurSuit = LongHonourSuit;
    const i32 s = CurSuit;
    const i32 n = PartnerSuitLenCounted(false);
    const i32 top = OwnRank(s, 1);
    i32 count = 0;
    for (i32 k = 1; k <= n; ++k) {
        const i32 card = PartnerTop(s, k);
        if (card == 0) break;
        if (PartnerTop(s, k + 1) != 0 && PartnerTop(s, k + 1) == card - 1) count += 1;
        if (top != 0 && card == top + 1) count += 2;
    }
    return count == n - 1;
}

namespace {

// Partner's top card is the master of a suit other than `examined` that
// CurSeat holds. CurSeat and CurSuit restored.
bool PartnerMasterInOtherHeldSuit(i32 examined)
{
    const i32 me = CurSeat;
    CursorScope keep(CurSeat, CurSuit);
    CurSeat = PartnerOf(me);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == examined) continue;
        CurSuit = s;
        if (HasMasterCard() && HoldsAtLeast(me, s, 1)) return true;
    }
    return false;
}

// A suit other than `examined` with CurSeat's ace over partner's ten second
// (and a third card), the king and queen both out, seven or more together,
// and partner without a master in another suit CurSeat holds. The master
// test skips the suit this search is looking at. CurSuit restored.
bool FindAceOverPartnerTenSuit(i32 examined)
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == examined) continue;
        CurSuit = s;
        if (PartnerTop(s, 2) != kTen || !PartnerHoldsAtLeast(s, 3) || OwnRank(s, 1) != kAce) continue;
        if (RankAccountedFor(kQueen) || RankAccountedFor(kKing) || CombinedSuitLen() < 7) continue;
        if (!PartnerMasterInOtherHeldSuit(s)) return true;
    }
    return false;
}

} // namespace

bool FindHonourBothHandsSuit()
{
    const bool found = FirstSuitWhere([](i32 s) {
        return OwnRank(s, 1) >= kKing && PartnerTop(s, 1) >= kKing && OwnRank(s, 2) >= kTen && !IsCurSuitSideLong() &&
               !RankAccountedFor(kQueen) && OwnHoldsAtLeast(s, 3) && PartnerHoldsAtLeast(s, 3) &&
               FindAceOverPartnerTenSuit(s);
    });
    if (found) ChosenCardIdx = 2;
    return found;
}

bool FindHonourSuitToKnockOutAce()
{
    const i32 skip = ChosenSuit;
    return FirstSuitWhere([skip](i32 s) {
        if (s == skip || !OwnHoldsAtLeast(s, 1)) return false;
        if (OwnRank(s, 1) == kAce || PartnerTop(s, 1) == kAce || PlayedRankOf(s, 1) == kAce) return false;
        const bool highTop = OwnRank(s, 1) >= kQueen || PartnerTop(s, 1) >= kQueen;
        const bool tenSecond = OwnRank(s, 2) >= kTen || PartnerTop(s, 2) >= kTen;
        return highTop && tenSecond && CombinedSuitLen() >= 7;
    });
}

bool FindLongSuitQueenSecond(i32 minLen)
{
    return FirstSuitWhere([minLen](i32 s) {
        const i32 len = CombinedSuitLen();
        return OwnRank(s, 2) == kQueen && OwnRank(s, 3) < kTen && PartnerTop(s, 1) < kTen && !RankAccountedFor(kKing) &&
               len >= minLen && len < 11 && !OppsDefeatWith(1, false) && !MakesContractWith(0);
    });
}

bool ChosenSuitTopPromoted()
{
    if (!IsSeat(CurSeat) || !IsSuit(ChosenSuit)) return false;
    CursorScope keep(CurSuit);
    CurSuit = ChosenSuit;
    const i32 top = OwnRank(CurSuit, 1);
    return top != 0 && LowestOfPlayedTopRun() == top + 1 && HasMasterCard() && PlayedPlusSideLen() < 12;
}

bool DevSuitHonourCombination()
{
    if (!IsSeat(CurSeat) || !IsSuit(DevSuit)) return false;
    CursorScope keep(CurSuit);
    CurSuit = DevSuit;
    const i32 s = DevSuit;
    const i32 c1 = OwnRank(s, 1), c2 = OwnRank(s, 2), p1 = PartnerTop(s, 1);
    const bool kingOrQueen = c1 == kKing || c1 == kQueen;
    if (kingOrQueen && c2 != 0 && c2 == c1 - 2) return true;
    if (kingOrQueen && c2 != 0 && c2 == c1 - 3 && c2 == p1 - 1 && OwnHoldsAtLeast(s, 3)) return true;
    return (p1 == kKing || p1 == kQueen) && PartnerTop(s, 2) >= kTen && c1 != 0 && c1 < kTen &&
           PlayedRankOf(s, 1) >= kJack && !RankAccountedFor(kAce);
}

bool ChosenSuitLongEvenFit()
{
    if (!IsSuit(ChosenSuit)) return false;
    CursorScope keep(CurSuit);
    CurSuit = ChosenSuit;
    return PartnerLongerInSuit() && IsCurSuitSideLong();
}

bool DummyOtherShortSuitOfLead()
{
    // Dummy's lengths in the order spades, hearts, diamonds, clubs.
    const i32 order[4] = {1, 2, 4, 3};
    const i32 lens[5] = {0, DummyShape.SpadeLen, DummyShape.HeartLen, DummyShape.ClubLen, DummyShape.DiamondLen};
    i32 first = 0, last = 0;
    for (i32 s : order) {
        if (lens[s] >= 3) continue;
        if (first == 0)
            first = s;
        else
            last = s;
    }
    if (last == 0) return false;
    if (first == OpeningLd.Suit) {
        ChosenSuit = last;
        return true;
    }
    if (last == OpeningLd.Suit) {
        ChosenSuit = first;
        return true;
    }
    return false;
}

bool OtherHeldSuitPartnerEntry(i32 partner)
{
    if (!IsSeat(CurSeat) || !IsSeat(partner)) return false;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b)) return false;
    const i32 entrySuit = CurSuit;
    CurSuit = CurSuit == a ? b : a;
    // The other suit must run: two top winners and a low card that reaches
    // partner's top. When it does not, CurSuit stays on it.
    const auto CheckOtherHeldSuitWinners = [&]() {
        return HasTwoTopWinners() && OwnRank(CurSuit, BidSeatCurSuitLen()) < RankOf(partner, CurSuit, 1);
    };
    if (!CheckOtherHeldSuitWinners()) return false;
    const i32 recorded = CurSuit;
    const i32 me = CurSeat;
    bool found = false;
    CurSeat = partner;
    for (i32 s = 1; s <= 4 && !found; ++s) {
        if (s == entrySuit || s == recorded) continue;
        CurSuit = s;
        found = HasMasterCard();
    }
    CurSeat = me;
    CurSuit = entrySuit;
    if (found) ChosenSuit = recorded;
    return found;
}

} // namespace kestrix
