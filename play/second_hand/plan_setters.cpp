#include "play/second_hand/plan_setters.h"

#include "core/auction_position.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lowest_pickers.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/following_predicates.h"
#include "play/predicates/own_side_holdings.h"
#include "play/second_hand/trick_tests.h"
#include "play/second_hand/entries.h"

namespace kestrix {


namespace {

i32 Partner() { return IsSeat(CurSeat) ? PartnerOf(CurSeat) : 0; }
i32 C(i32 s, i32 k) { return RankOf(CurSeat, s, k); }
i32 P(i32 s, i32 k) { return RankOf(Partner(), s, k); }
i32 D(i32 s, i32 k) { return RankOf(DummySeat(), s, k); }
bool SideSuit(i32 s) { return !SuitContract || s != DealState.TrumpSuit; }
bool Out(i32 s, i32 rank) { return !RankAccountedForInSuit(s, rank); }

void DefPlan(i32 suit, bool mark)
{
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefSuit = suit;
    if (mark) LeadPlan.DefMark = true;
}

template <typename Test>
i32 FirstSideSuit(Test test)
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (!SideSuit(s)) continue;
        CurSuit = s;
        if (test(s)) return s;
    }
    return 0;
}

} // namespace

bool PlanPartnerSuitVsDummyMaster()
{
    const i32 s = PartnerSuitSlot();
    if (!IsSuit(s)) return false;
    CursorScope keep(CurSuit);
    CurSuit = s;
    if (!DummyHasMasterCard() || !HoldsAtLeast(CurSeat, s, 1)) return false;
    DefPlan(s, true);
    return true;
}

bool PlanSuitPartnerShortWeak()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == CurrentTrick[1].Suit) continue;
        CurSuit = s;
        if (PartnerShortWeakInSuit()) {
            DefPlan(s, false);
            return true;
        }
    }
    return false;
}

bool PlanSwitchAwayFromDummyStrength()
{
    const i32 b = SideFirstBidSuit();
    bool found = false;
    for (i32 s = 1; s <= 4; ++s) {
        if (!SideSuit(s) || s == b || !HoldsAtLeast(DummySeat(), s, 4) || D(s, 4) < kTen) continue;
        for (i32 t = 1; t <= 4; ++t) {
            if (!SideSuit(t) || t == b || t == s || D(t, 1) >= kTen || IsAuctionSuit(t)) continue;
            DefPlan(t, true);
            found = true;
            break;
        }
    }
    return found;
}

bool PlanAceOverDummyQueenLong()
{
    i32 count = 0, v = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (!SideSuit(s) || !HoldsAtLeast(DummySeat(), s, 5) || D(s, 4) < kNine) continue;
        ++count;
        if (D(s, 1) == kQueen && C(s, 1) == kAce && C(s, 2) != kKing) v = s;
    }
    if (count < 2 || v == 0) return false;
    DefPlan(v, true);
    return true;
}

bool PlanHonourSuitVsDummySmall()
{
    const i32 s = FirstSideSuit([](i32 s) {
        return C(s, 1) >= kJack && C(s, 1) <= kKing && C(s, 2) <= kTen && HoldsAtLeast(DummySeat(), s, 3) &&
               D(s, 1) <= kNine && PlayedCountOf(s) <= 3;
    });
    if (s == 0) return false;
    DefPlan(s, false);
    return true;
}

bool PlanSuitAgainstDummyDoubleton()
{
    bool dummyAce = false;
    for (i32 s = 1; s <= 4; ++s) dummyAce = dummyAce || D(s, 1) == kAce;
    bool found = false;
    for (i32 s = 1; s <= 4; ++s) {
        if (!SideSuit(s) || !HoldsExactly(DummySeat(), s, 2) || D(s, 1) > kEight || !HoldsAtLeast(CurSeat, s, 3) ||
            C(s, 1) < kQueen || C(s, 2) >= kTen)
            continue;
        if (s != ChosenSuit && dummyAce) {
            DefPlan(s, true);
            found = true;
        }
    }
    return found;
}

bool PlanShortSuitVsDummyWeak()
{
    const i32 entry = CurSuit;
    const i32 s = FirstSideSuit([entry](i32 s) {
        return s != entry && D(s, 1) <= kJack && HeldCount(CurSeat, s) <= 2 && PlayedCountOf(s) <= 1;
    });
    if (s == 0) return false;
    ChosenSuit = s;
    DefPlan(s, false);
    return true;
}

bool PlanSuitAgainstDummyShort(i32 slot)
{
    const i32 s = FirstSideSuit([slot](i32 s) {
        return D(s, 1) <= kEight && HoldsAtLeast(DummySeat(), s, slot) && HeldCount(DummySeat(), s) <= 4 &&
               HoldsAtLeast(CurSeat, s, 4) && C(s, 2) >= kTen;
    });
    if (s == 0) return false;
    DefPlan(s, false);
    return true;
}

bool PlanHonourSuitOverDummyShort()
{
    const i32 s = FirstSideSuit([](i32 s) {
        return HoldsAtLeast(CurSeat, s, 2) && !HoldsAtLeast(CurSeat, s, 4) && C(s, 1) >= kKing &&
               !HoldsAtLeast(DummySeat(), s, 3) && D(s, 1) < kQueen;
    });
    if (s == 0) return false;
    DefPlan(s, true);
    return true;
}

bool PlanTrumpFinesseForPartner()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSuit(t)) return false;
    const i32 entry = CurSuit;
    if (!Out(t, kQueen) || !Out(t, kJack) || PlayedRankOf(t, 1) < kKing || PlayedCountOf(t) > 7 ||
        !HoldsAtLeast(CurSeat, t, 1) || P(t, 1) < kKing || P(t, 2) != kTen || P(t, 3) != kNine)
        return false;
    CurSuit = entry;
    if (!HasMasterCard()) return false;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = t;
    return true;
}

bool PlanShortSuitTowardJack()
{
    auto secondSuit = [](i32 s) {
        CursorScope keep(CurSuit);
        for (i32 t = 1; t <= 4; ++t) {
            if (!SideSuit(t) || t == s || !HoldsAtLeast(CurSeat, t, 1)) continue;
            CurSuit = t;
            if (CombinedSuitLen() <= 6 && !Out(t, kAce) && !Out(t, kKing) && HoldsAtLeast(CurSeat, t, 3) &&
                HoldsAtLeast(Partner(), t, 3) && C(t, 3) <= kTen && P(t, 3) <= kTen)
                return true;
        }
        return false;
    };
    const i32 s = FirstSideSuit([&](i32 s) {
        return HoldsAtLeast(CurSeat, s, 1) && CombinedSuitLen() <= 5 && Out(s, kAce) && P(s, 3) == kJack &&
               HeldCount(CurSeat, s) <= 2 && secondSuit(s);
    });
    if (s == 0) return false;
    ChosenSuit = s;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = s;
    LeadPlan.DeclMark = true;
    return true;
}

bool PlanAKSuitShortHand()
{
    const i32 s = FirstSideSuit([](i32 s) {
        return CombinedSuitLen() >= 7 && !SideDealtTopHonours(s, false) && SideDealtTopHonours(s, true) &&
               HeldCount(CurSeat, s) <= 2 && !Out(s, kJack);
    });
    if (s == 0) return false;
    PlanSuits[0] = s;
    PlanActiveF = true;
    return true;
}

bool PlanPartnerKQLongSuit()
{
    const i32 s = FirstSideSuit([](i32 s) {
        const i32 n = HeldCount(CurSeat, s);
        return P(s, 1) == kKing && P(s, 2) == kQueen && HoldsAtLeast(Partner(), s, 5) && n >= 1 && n <= 2 &&
               C(s, 1) != kAce && CombinedSuitLen() >= 7;
    });
    if (s == 0) return false;
    PlanSuits[0] = s;
    PlanActiveF = true;
    return true;
}

bool PlanRunUnblockedSuit()
{
    const i32 entry = CurSuit;
    const bool declarer = IsDeclarer();
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == entry) continue;
        CurSuit = s;
        if (!IsCurSuitSideLong() || !PartnerMatchesLength() || !HasMasterCard()) continue;
        const i32 k = declarer ? HeldLenRef(s) : CountedLenRef(s);
        if (C(s, k) != 0 && C(s, k) == P(s, 1) + 1) {
            PlanSuits[0] = s;
            LastRuleSuit = entry;
            return true;
        }
    }
    return false;
}

bool PlanDummyLongSuitSingleton()
{
    const i32 l = DummyShape.LongSuit;
    if (!IsSuit(l) || !HoldsAtLeast(Partner(), CurSuit, 2)) return false;
    CursorScope keep(CurSuit);
    CurSuit = l;
    if (!IsCurSuitSideLong() || !HoldsExactly(CurSeat, l, 1)) return false;
    PlanSuits[0] = l;
    return true;
}

bool PlanKingLongSuitOppsFollow()
{
    auto covered = [](i32 s) {
        CursorScope keep(CurSuit);
        i32 n = 0;
        for (i32 t = 1; t <= 4; ++t) {
            if (!SideSuit(t) || t == s) continue;
            CurSuit = t;
            if (!HoldsAtLeast(CurSeat, t, 1) || HasMasterCard() || PartnerTopIsWinner(false)) ++n;
        }
        return n == 2;
    };
    const i32 s = FirstSideSuit([&](i32 s) {
        return !IsCurSuitSideLong() && C(s, 2) == kKing && C(s, 3) >= kTen && HoldsAtLeast(CurSeat, s, 4) &&
               !HoldsAtLeast(Partner(), s, 1) && PlayedCountOf(s) >= 6 && !EitherOppShowedOut() && covered(s);
    });
    if (s == 0) return false;
    PlanSuits[0] = s;
    return true;
}

bool PlanRuffWithTenPlusTrump()
{
    i32 v = 0;
    {
        CursorScope keep(CurSuit);
        for (i32 s = 1; s <= 4; ++s) {
            if (!SideSuit(s) || HoldsAtLeast(CurSeat, s, 1)) continue;
            CurSuit = s;
            if (PartnerTopNextMasterWithTrumps()) v = s;
        }
        if (v == 0) return false;
        for (i32 s = 1; s <= 4; ++s) {
            if (!SideSuit(s) || s == v) continue;
            CurSuit = s;
            if (PartnerTopIsUnruffedMaster()) return false;
        }
    }
    CurCardIdx = CountTenPlusTrumps();
    if (CurCardIdx <= 0) return false;
    PlanLeaderSeat = CurSeat;
    return true;
}

bool NoteAQEightFitSuit()
{
    const i32 s = CurSuit;
    if (!IsSuit(s)) return false;
    const WideChar over = OppOvercaller();
    if (CombinedSuitLen() < 8 || C(s, 1) != kAce || C(s, 2) != kQueen || !Out(s, kKing) || !Out(s, kJack) ||
        !OppFirstBidByLHO() || !(over == ' ' || over == 0) || IsCurSuitSideLong())
        return false;
    EightFitSuit = s;
    return true;
}

bool NoteShortSuitAsDevSuit()
{
    const bool dummy = BidLetter == DummyLetter;
    auto len = [dummy](i32 s) {
        const i32 n = dummy ? CountedLenRef(s) : HeldLenRef(s);
        return n == 0 ? 14 : n;
    };
    i32 shortest = 0;
    for (i32 s = 1; s <= 4 && shortest == 0; ++s) {
        bool below = true;
        for (i32 o = 1; o <= 4; ++o)
            if (o != s && len(o) <= len(s)) below = false;
        if (below) shortest = s;
    }
    if (shortest == 0) return false;
    CursorScope keep(CurSuit);
    CurSuit = shortest;
    if (!RankPlayedIn(shortest, kAce)) return false;
    const i32 next = PlayedRunFromAceEnd() - 1;
    if (C(shortest, 1) >= next || P(shortest, 1) >= next) return false;
    DevSuit = shortest;
    return true;
}

} // namespace kestrix
