// Honour-pattern suit finders of the lead rules for suit contracts.
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_contract_lead_services.h"
#include "play/predicates/suit_scan.h"

namespace kestrix {

namespace {

bool SideHoldsRankIn(i32 s, i32 rank) { return SeatHoldsRank(CurSeat, s, rank) || SeatHoldsRank(CurPartner(), s, rank); }

// Cards of `floor` or better among the top four of each hand in suit s.
i32 SideTopFourAtLeast(i32 s, i32 floor)
{
    i32 n = 0;
    for (i32 k = 1; k <= 4; ++k) n += (OwnRank(s, k) >= floor) + (CurPartnerRank(s, k) >= floor);
    return n;
}

} // namespace

i32 AceTenDoubletonUnderDummy()
{
    const i32 s = ChosenSuit;
    if (!AdvancedLevel() || !IsSeat(CurSeat) || !IsSuit(s) || !HoldsExactly(CurSeat, s, 2) || OwnRank(s, 1) != kAce)
        return 0;
    const i32 second = OwnRank(s, 2);
    if (second < kTen || !HoldsAtLeast(DummySeat(), s, 3)) return 0;
    return DummyRank(s, 1) > second && DummyRank(s, 2) < second ? s : 0;
}

bool ChosenSuitFreshFiveHonours()
{
    const i32 s = ChosenSuit;
    if (!IsSeat(CurSeat) || !IsSuit(s) || !SideDealtTopHonours(s, false) || CombinedSuitLenOf(s) != 5 ||
        !NothingPlayedInSuit(s))
        return false;
    LeadPlan.DeclSeat = LeadPlan.DeclSuit = 0;
    return true;
}

bool FindAKDoubletonOppositeQxxx()
{
    if (!IsSeat(CurSeat)) return false;
    const bool found = ChooseFirstSuit(
        [](i32 s) {
            return NothingPlayedInSuit(s) && HoldsExactly(CurSeat, s, 2) && OwnRank(s, 1) == kAce &&
                   OwnRank(s, 2) == kKing && PartnerHoldsAtLeast(s, 4) && CurPartnerRank(s, 1) == kQueen;
        },
        ScanSuits::SideOnly);
    if (!found) return false;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

bool FindAxDoubletonPartnerFive()
{
    if (!IsSeat(CurSeat)) return false;
    const bool found = ChooseFirstSuit(
        [](i32 s) {
            return HoldsExactly(CurSeat, s, 2) && OwnRank(s, 1) == kAce && OwnRank(s, 2) <= kQueen &&
                   HoldsExactly(CurPartner(), s, 5) && CurPartnerRank(s, 1) < kJack && NothingPlayedInSuit(s);
        },
        ScanSuits::SideOnly);
    if (!found) return false;
    PlanLeadF = false;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

bool FindKingOrAceSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const bool early = CardsPlayedByCurSeat() < 8;
    return ChooseFirstSuit([early](i32 s) { return !(early && s == LongFitSuit) && OwnRank(s, 1) >= kKing; },
                           ScanSuits::SideOnly);
}

bool FindPartnerHonourOverMyVoid()
{
    if (!IsSeat(CurSeat) || !SuitContract || !OwnHoldsAtLeast(DealState.TrumpSuit, 2)) return false;
    return ChooseFirstSuit(
        [](i32 s) {
            const i32 top = CurPartnerRank(s, 1);
            return !OwnHoldsAtLeast(s, 1) && top >= kJack && top < PlayedRankOf(s, 1) &&
                   top != PlayedRankOf(s, 2) - 1;
        },
        ScanSuits::SideOnly);
}

i32 FindPartnerHonourSuit()
{
    if (!IsSeat(CurSeat)) return 0;
    i32 last = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (TrumpSuitIs(s)) continue;
        const i32 own = OwnRank(s, 1), top = CurPartnerRank(s, 1);
        const bool acePlayed = RankPlayedIn(s, kAce);
        const bool pass = (top == kAce && own != 0) || (top == kKing && own == kAce && OwnHoldsAtLeast(s, 3)) ||
                          (acePlayed && top == kKing && PartnerHoldsAtLeast(s, 2) && own != 0) ||
                          (acePlayed && top >= kQueen && own == top + 1 && PartnerHoldsAtLeast(s, 2));
        if (pass) last = s;
    }
    return last;
}

bool FindSideSuitTwoHonours()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit([](i32 s) { return SideTopFourAtLeast(s, kJack) >= 2 && PlayedRankOf(s, 1) < kJack; },
                           ScanSuits::SideOnly);
}

bool FindSixCardAK9Suit()
{
    if (!IsSeat(CurSeat)) return false;
    const bool found = ChooseFirstSuit([](i32 s) {
        return HoldsExactly(CurSeat, s, 6) && OwnRank(s, 1) == kAce && OwnRank(s, 2) == kKing &&
               OwnRank(s, 3) == kNine && PlayedRankOf(s, 1) < kTen && HoldsExactly(CurPartner(), s, 2) &&
               CurPartnerRank(s, 1) < kJack;
    });
    if (found) PlanSuits[0] = ChosenSuit;
    return found;
}

bool FindTwoAKSuitsPlan()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    // The honour test beyond A-K with the queen out is left open by the
    // rules that call this; the jack in the side's hands is taken, so that
    // only the queen has to be caught.
    auto qualifies = [](i32 s) {
        return !TrumpSuitIs(s) && SideDealtTopHonours(s, true) && RankStillOutIn(s, kQueen) &&
               SideHoldsRankIn(s, kJack) && CombinedSuitLenOf(s) >= 6;
    };
    auto shorterPartner = [](i32 s) {
        CurSuit = s;
        return PartnerShorterInSuit();
    };
    auto longerPartner = [](i32 s) {
        CurSuit = s;
        return PartnerMatchesLength();
    };
    i32 found = 0;
    for (i32 a = 1; a <= 3; ++a) {
        if (!qualifies(a)) continue;
        for (i32 b = a + 1; b <= 4; ++b) {
            if (!qualifies(b) || CombinedSuitLenOf(a) == CombinedSuitLenOf(b)) continue;
            if (shorterPartner(a) != shorterPartner(b) || longerPartner(a) != longerPartner(b)) continue;
            found = CombinedSuitLenOf(a) > CombinedSuitLenOf(b) ? a : b;
        }
    }
    if (found == 0) return false;
    PlanSuits[0] = ChosenSuit = found;
    return true;
}

i32 FindAceKingDoubletonSuit()
{
    if (!IsSeat(CurSeat)) return 0;
    return FirstSuitPassing(
        [](i32 s) {
            return HoldsExactly(CurSeat, s, 2) && OwnRank(s, 1) == kAce && OwnRank(s, 2) == kKing &&
                   CombinedSuitLen() < 7;
        },
        ScanSuits::SideOnly);
}

bool FindSideLongTopFourSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const bool found =
        ChooseFirstSuit([](i32) { return IsCurSuitSideLong() && SideHoldsTopFour() && PartnerMatchesLength(); });
    if (found) PlanSuits[0] = ChosenSuit;
    return found;
}

} // namespace kestrix
