#include "play/second_hand/plan_setters.h"

#include "core/auction_position.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/following_predicates.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lowest_pickers.h"
#include "play/predicates/own_side_holdings.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/suit_scan.h"
#include "play/second_hand/entries.h"
#include "play/second_hand/trick_tests.h"

namespace kestrix {

bool PlanPartnerSuitVsDummyMaster()
{
    const i32 s = PartnerSuitSlot();
    if (!IsSuit(s)) return false;
    CursorScope keep(CurSuit);
    CurSuit = s;
    if (!DummyHasMasterCard() || !HoldsAtLeast(CurSeat, s, 1)) return false;
    RecordDefenderPlan(s, true);
    return true;
}

bool PlanSuitPartnerShortWeak()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == CurrentTrick[1].Suit) continue;
        CurSuit = s;
        if (PartnerShortWeakInSuit()) {
            RecordDefenderPlan(s, false);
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
        if (!NotTheTrumpSuit(s) || s == b || !HoldsAtLeast(DummySeat(), s, 4) || DummyRank(s, 4) < kTen) continue;
        for (i32 t = 1; t <= 4; ++t) {
            if (!NotTheTrumpSuit(t) || t == b || t == s || DummyRank(t, 1) >= kTen || IsAuctionSuit(t)) continue;
            RecordDefenderPlan(t, true);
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
        if (!NotTheTrumpSuit(s) || !HoldsAtLeast(DummySeat(), s, 5) || DummyRank(s, 4) < kNine) continue;
        ++count;
        if (DummyRank(s, 1) == kQueen && OwnRank(s, 1) == kAce && OwnRank(s, 2) != kKing) v = s;
    }
    if (count < 2 || v == 0) return false;
    RecordDefenderPlan(v, true);
    return true;
}

bool PlanHonourSuitVsDummySmall()
{
    const i32 s = FirstSuitPassing([](i32 s) {
        return OwnRank(s, 1) >= kJack && OwnRank(s, 1) <= kKing && OwnRank(s, 2) <= kTen && HoldsAtLeast(DummySeat(), s, 3) &&
               DummyRank(s, 1) <= kNine && PlayedCountOf(s) <= 3;
    }, ScanSuits::SideOnly);
    if (s == 0) return false;
    RecordDefenderPlan(s, false);
    return true;
}

bool PlanSuitAgainstDummyDoubleton()
{
    bool dummyAce = false;
    for (i32 s = 1; s <= 4; ++s) dummyAce = dummyAce || DummyRank(s, 1) == kAce;
    bool found = false;
    for (i32 s = 1; s <= 4; ++s) {
        if (!NotTheTrumpSuit(s) || !HoldsExactly(DummySeat(), s, 2) || DummyRank(s, 1) > kEight || !HoldsAtLeast(CurSeat, s, 3) ||
            OwnRank(s, 1) < kQueen || OwnRank(s, 2) >= kTen)
            continue;
        if (s != ChosenSuit && dummyAce) {
            RecordDefenderPlan(s, true);
            found = true;
        }
    }
    return found;
}

bool PlanShortSuitVsDummyWeak()
{
    const i32 entry = CurSuit;
    const i32 s = FirstSuitPassing([entry](i32 s) {
        return s != entry && DummyRank(s, 1) <= kJack && HeldCount(CurSeat, s) <= 2 && PlayedCountOf(s) <= 1;
    }, ScanSuits::SideOnly);
    if (s == 0) return false;
    ChosenSuit = s;
    RecordDefenderPlan(s, false);
    return true;
}

bool PlanSuitAgainstDummyShort(i32 slot)
{
    const i32 s = FirstSuitPassing([slot](i32 s) {
        return DummyRank(s, 1) <= kEight && HoldsAtLeast(DummySeat(), s, slot) && HeldCount(DummySeat(), s) <= 4 &&
               HoldsAtLeast(CurSeat, s, 4) && OwnRank(s, 2) >= kTen;
    }, ScanSuits::SideOnly);
    if (s == 0) return false;
    RecordDefenderPlan(s, false);
    return true;
}

bool PlanHonourSuitOverDummyShort()
{
    const i32 s = FirstSuitPassing([](i32 s) {
        return HoldsAtLeast(CurSeat, s, 2) && !HoldsAtLeast(CurSeat, s, 4) && OwnRank(s, 1) >= kKing &&
               !HoldsAtLeast(DummySeat(), s, 3) && DummyRank(s, 1) < kQueen;
    }, ScanSuits::SideOnly);
    if (s == 0) return false;
    RecordDefenderPlan(s, true);
    return true;
}

bool PlanTrumpFinesseForPartner()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSuit(t)) return false;
    const i32 entry = CurSuit;
    if (!RankStillOutIn(t, kQueen) || !RankStillOutIn(t, kJack) || PlayedRankOf(t, 1) < kKing || PlayedCountOf(t) > 7 ||
        !HoldsAtLeast(CurSeat, t, 1) || CurPartnerRank(t, 1) < kKing || CurPartnerRank(t, 2) != kTen || CurPartnerRank(t, 3) != kNine)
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
            if (!NotTheTrumpSuit(t) || t == s || !HoldsAtLeast(CurSeat, t, 1)) continue;
            CurSuit = t;
            if (CombinedSuitLen() <= 6 && !RankStillOutIn(t, kAce) && !RankStillOutIn(t, kKing) && HoldsAtLeast(CurSeat, t, 3) &&
                HoldsAtLeast(CurPartner(), t, 3) && OwnRank(t, 3) <= kTen && CurPartnerRank(t, 3) <= kTen)
                return true;
        }
        return false;
    };
    const i32 s = FirstSuitPassing([&](i32 s) {
        return HoldsAtLeast(CurSeat, s, 1) && CombinedSuitLen() <= 5 && RankStillOutIn(s, kAce) && CurPartnerRank(s, 3) == kJack &&
               HeldCount(CurSeat, s) <= 2 && secondSuit(s);
    }, ScanSuits::SideOnly);
    if (s == 0) return false;
    ChosenSuit = s;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = s;
    LeadPlan.DeclMark = true;
    return true;
}

bool PlanAKSuitShortHand()
{
    const i32 s = FirstSuitPassing([](i32 s) {
        return CombinedSuitLen() >= 7 && !SideDealtTopHonours(s, false) && SideDealtTopHonours(s, true) &&
               HeldCount(CurSeat, s) <= 2 && !RankStillOutIn(s, kJack);
    }, ScanSuits::SideOnly);
    if (s == 0) return false;
    PlanSuits[0] = s;
    PlanActiveF = true;
    return true;
}

bool PlanPartnerKQLongSuit()
{
    const i32 s = FirstSuitPassing([](i32 s) {
        const i32 n = HeldCount(CurSeat, s);
        return CurPartnerRank(s, 1) == kKing && CurPartnerRank(s, 2) == kQueen && HoldsAtLeast(CurPartner(), s, 5) && n >= 1 && n <= 2 &&
               OwnRank(s, 1) != kAce && CombinedSuitLen() >= 7;
    }, ScanSuits::SideOnly);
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
        if (OwnRank(s, k) != 0 && OwnRank(s, k) == CurPartnerRank(s, 1) + 1) {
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
    if (!IsSuit(l) || !HoldsAtLeast(CurPartner(), CurSuit, 2)) return false;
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
            if (!NotTheTrumpSuit(t) || t == s) continue;
            CurSuit = t;
            if (!HoldsAtLeast(CurSeat, t, 1) || HasMasterCard() || PartnerTopIsWinner(false)) ++n;
        }
        return n == 2;
    };
    const i32 s = FirstSuitPassing([&](i32 s) {
        return !IsCurSuitSideLong() && OwnRank(s, 2) == kKing && OwnRank(s, 3) >= kTen && HoldsAtLeast(CurSeat, s, 4) &&
               !HoldsAtLeast(CurPartner(), s, 1) && PlayedCountOf(s) >= 6 && !EitherOppShowedOut() && covered(s);
    }, ScanSuits::SideOnly);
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
            if (!NotTheTrumpSuit(s) || HoldsAtLeast(CurSeat, s, 1)) continue;
            CurSuit = s;
            if (PartnerTopNextMasterWithTrumps()) v = s;
        }
        if (v == 0) return false;
        for (i32 s = 1; s <= 4; ++s) {
            if (!NotTheTrumpSuit(s) || s == v) continue;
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
    if (CombinedSuitLen() < 8 || OwnRank(s, 1) != kAce || OwnRank(s, 2) != kQueen || !RankStillOutIn(s, kKing) || !RankStillOutIn(s, kJack) ||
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
    if (OwnRank(shortest, 1) >= next || CurPartnerRank(shortest, 1) >= next) return false;
    DevSuit = shortest;
    return true;
}

} // namespace kestrix
