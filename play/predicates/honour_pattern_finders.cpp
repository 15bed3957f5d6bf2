#include "play/predicates/honour_pattern_finders.h"

#include "core/auction_position.h"
#include "core/cursor_scope.h"
#include "core/sides.h"
#include "play/predicates/ace_suit_mark_of_cur_suit.h"
#include "play/predicates/all_honours_ours_or_played.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/first_suit_where.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"

namespace kestrix {

namespace {

bool Between(i32 r, i32 lo, i32 hi) { return r >= lo && r <= hi; }

} // namespace

bool FindAKQSuitShortFit()
{
    return FirstSuitWhere([](i32 s) {
        return NotTheTrumpSuit(s) && OwnRank(s, 3) == kQueen && OwnHoldsAtLeast(s, 4) && CombinedSuitLen() < 6 &&
               !PlayedAtLeast(s, 2) && !OppOutOfCurSuit();
    });
}

bool FindKingNineEightSuit()
{
    return FirstSuitWhere([](i32 s) {
        const i32 o2 = OwnRank(s, 2), p1 = PartnerTop(s, 1);
        return PlayedRankOf(s, 1) == kAce && OwnRank(s, 1) == kKing && OwnHoldsAtLeast(s, 3) &&
               ((o2 == kEight && p1 == kNine) || (o2 == kNine && p1 == kEight));
    });
}

bool SideKingDoubletonUnsupported()
{
    const i32 c = CurSuit;
    if (!IsSeat(CurSeat) || !IsSuit(c)) return false;
    const bool own = HoldsExactly(CurSeat, c, 2) && OwnRank(c, 1) == kKing && OwnRank(c, 2) < kQueen && PartnerTop(c, 1) < kTen;
    const bool partner = HoldsExactly(CurPartner(), c, 2) && PartnerTop(c, 1) == kKing && PartnerTop(c, 2) < kQueen &&
                         OwnRank(c, 1) < kTen;
    return own || partner;
}

bool FindKingDoubletonOverPartnerHonour()
{
    return FirstSuitWhere([](i32 s) {
        return HoldsExactly(CurSeat, s, 2) && OwnRank(s, 1) == kKing && Between(OwnRank(s, 2), kTen, kQueen) &&
               HoldsExactly(CurPartner(), s, 3) && Between(PartnerTop(s, 1), kTen, kQueen);
    });
}

bool FindKQSuitAcePlayed()
{
    return FirstSuitWhere([](i32 s) {
        return OwnRank(s, 1) == kKing && OwnRank(s, 2) == kQueen && PlayedRankOf(s, 1) == kAce;
    });
}

bool FindSingletonAcePartnerWinner()
{
    return FirstSuitWhere([](i32 s) {
        return HoldsExactly(CurSeat, s, 1) && OwnRank(s, 1) == kAce && PartnerHoldsAtLeast(s, 2) && PartnerTopIsWinner(false);
    });
}

bool FindAceOverKingSuit()
{
    if (OppFirstBidByRHO()) return false;
    const i32 skip = OppFirstBidByLHO() ? OppFirstBidSuit() : 0;
    return FirstSuitWhere([skip](i32 s) {
        return s != skip && RankStillOut(kKing) && !IsCurSuitSideLong() && PartnerTop(s, 1) == kAce && OwnRank(s, 2) >= kTen &&
               OwnHoldsAtLeast(s, 3);
    });
}

bool FindQJSplitKingOut()
{
    return FirstSuitWhere([](i32 s) {
        const i32 o2 = OwnRank(s, 2), p1 = PartnerTop(s, 1);
        return RankStillOut(kKing) && !IsCurSuitSideLong() &&
               ((o2 == kJack && p1 == kQueen) || (o2 == kQueen && p1 == kJack)) && HoldsExactly(CurSeat, s, 2) &&
               CombinedSuitLen() < 6;
    });
}

bool ShortHonourSuitNotCashable()
{
    const i32 c = CurSuit;
    if (!IsSeat(CurSeat) || !IsSuit(c)) return false;
    return !PartnerHoldsAtLeast(c, 3) && PartnerTop(c, 2) >= kJack && OwnRank(c, 1) >= kJack && NothingPlayedInSuit(c) &&
           FindSuitToCash(c) == 0;
}

bool FindPartnerKJSuitAQOut()
{
    return FirstSuitWhere([](i32 s) {
        return NotTheTrumpSuit(s) && PartnerTop(s, 1) == kKing && PartnerTop(s, 2) == kJack && PartnerHoldsAtLeast(s, 3) &&
               OwnHoldsAtLeast(s, 2) && RankStillOut(kAce) && RankStillOut(kQueen) && CombinedSuitLen() >= 7;
    });
}

bool PartnerAQxSuitKingOut()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        const i32 p3 = PartnerTop(s, 3), o1 = OwnRank(s, 1);
        if (PartnerTop(s, 2) == kQueen && p3 != 0 && p3 < kTen && o1 != 0 && o1 < kTen && RankStillOut(kKing) &&
            Between(CombinedSuitLen(), 7, 10))
            return true;
    }
    return false;
}

bool FindSuitOneCardOut()
{
    return FirstSuitWhere([](i32 s) { return OwnHoldsAtLeast(s, 2) && PlayedPlusSideLen() == 12; });
}

i32 PartnerOtherSingleton()
{
    if (!LastPartnerSideSingleton(CurSeat)) return 0;
    i32 found = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (s != ChosenSuit && HoldsExactly(CurPartner(), s, 1)) found = s;
    return found;
}

bool FindOwnAKFiveSuit(i32 minCombined)
{
    return FirstSuitWhere([minCombined](i32 s) {
        return OwnRank(s, 2) == kKing && OwnHoldsAtLeast(s, 5) && OwnRank(s, 3) < kQueen && PartnerTop(s, 2) < kJack &&
               CombinedSuitLen() >= minCombined;
    });
}

i32 AKDoubletonShortFitSuit()
{
    if (!IsSeat(CurSeat)) return 0;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (NotTheTrumpSuit(s) && HoldsExactly(CurSeat, s, 2) && OwnRank(s, 2) == kKing && CombinedSuitLen() < 7) return s;
    }
    return 0;
}

} // namespace kestrix

namespace kestrix {

i32 OpeningLdAceMarkedSuit()
{
    if (!IsSeat(CurSeat) || !IsSuit(OpeningLd.Suit)) return 0;
    CursorScope keep(CurSuit);
    CurSuit = OpeningLd.Suit;
    if (AceSuitMarkOfCurSuit() == 0 || !PartnerLongerInSuit() || OwnRank(CurSuit, 1) < kQueen) return 0;
    return CurSuit;
}

bool FindSuitOneOppOut()
{
    return FirstSuitWhere([](i32) {
        return !LhoOutOfSuit() && !BothOppsOutOfSuit() && OppOutOfCurSuit() && !AllHonoursOursOrPlayed() &&
               PartnerTopIsWinner(false);
    });
}

bool FindAllHonoursSuitBesideVoid()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 single = FirstSingletonSuit();
    if (!FindVoidSideSuit()) return false;
    const i32 v = ChosenSuit;
    i32 c = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (s != single && s != v) c = s;
    if (!IsSuit(c)) return false;
    CursorScope keep(CurSuit);
    CurSuit = c;
    if (!AllHonoursOursOrPlayed()) return false;
    ChosenSuit = c;
    NotedSuit = single;
    return true;
}

bool FindSuitTopOverDummyNotMaster()
{
    return ChooseFirstSuit([](i32 s) {
        const i32 d1 = DummyRank(s, 1);
        if (d1 == 0 || OwnTop(s, 1) <= d1) return false;
        if (OwnTop(s, 2) == 0 && !(SuitContract && DummyRank(s, 2) == 0 && DummyHasTrumps())) return false;
        return !HasMasterCard();
    });
}

} // namespace kestrix
