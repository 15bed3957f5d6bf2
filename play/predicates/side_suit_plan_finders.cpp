#include "play/predicates/side_suit_plan_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_scan.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"

namespace kestrix {

namespace {

// The side's long-suit mark on a suit.
bool SideMarksSuitLong(i32 s)
{
    CursorScope keep(ChosenSuit);
    ChosenSuit = s;
    return IsChosenSuitSideLong();
}

// Partner has an entry somewhere; the entry finder's own note of the suit is
// not kept, since the caller only asks whether one exists.
bool PartnerHasAnEntry()
{
    CursorScope keep(ChosenSuit);
    return FindPartnerEntry(false);
}

} // namespace

bool FindAKFourCardSuitNoEntry()
{
    return ChooseFirstSuit(
        [](i32 s) {
            return OwnHoldsAtLeast(s, 4) && OwnRank(s, 2) == kKing && HoldsExactly(CurPartner(), s, 3) && !HasThreeTopWinners() &&
                   !PartnerHasAnEntry() && CombinedSuitLenOf(s) == 7;
        },
        ScanSuits::SideOnly);
}

bool FindDealtAceDoubletonSuit()
{
    return ChooseFirstSuit([](i32 s) {
        return DealtCountOf(s) == 2 && DealtRankOf(s, 1) == kAce && PartnerRankChecked(s, 2) == kJack && PartnerHoldsAtLeast(s, 4) &&
               !RankAccountedFor(kKing) && CombinedSuitLenOf(s) < 7;
    });
}

bool FindLongSuitPartnerHonourSingleton()
{
    return ChooseFirstSuit(
        [](i32 s) {
            return CombinedSuitLenOf(s) >= 8 && OwnRank(s, 1) >= kQueen && HoldsExactly(CurPartner(), s, 1) && PartnerRankChecked(s, 1) >= kQueen &&
                   PlayedRankOf(s, 2) == 0 && SideDealtTopHonours(s, false) && !OppOutOfSuitOf(s);
        },
        ScanSuits::SideOnly);
}

bool FindPartnerBareAceSuit(bool notCurSuit)
{
    const i32 cur = CurSuit;
    return ChooseFirstSuit(
        [notCurSuit, cur](i32 s) { return (!notCurSuit || s != cur) && HoldsExactly(CurPartner(), s, 1) && PartnerRankChecked(s, 1) == kAce; },
        ScanSuits::SideOnly);
}

bool FindSolidMidFitSuitHeld()
{
    const i32 cur = CurSuit;
    return ChooseFirstSuit([cur](i32 s) { return s != cur && OwnRank(s, 1) != 0 && IsSolidMidFitSuit(); });
}

bool PlanLongSuitAndTenace()
{
    const i32 plan = FirstSuitPassing(
        [](i32 s) { return CombinedSuitLenOf(s) >= 8 && !SideMarksSuitLong(s) && SideDealtTopHonours(s, true); }, ScanSuits::SideOnly);
    if (plan == 0) return false;
    ChosenSuit = plan;
    PlanSuits[0] = plan;
    PlanActiveF = true;
    const i32 tenace = FirstSuitPassing(
        [](i32 s) {
            const i32 top = OwnRank(s, 1);
            return HasMasterIn(s) && HoldsExactly(CurPartner(), s, 2) && top != 0 && OwnRank(s, 2) == top - 2 && !RankAccountedForInSuit(s, top - 1);
        },
        ScanSuits::SideOnly);
    if (tenace == 0) return false;
    CursorScope keep(CurSuit);
    CurSuit = tenace;
    MarkSuitForLastLeader();
    return true;
}

bool PlanLongSuitAceOut()
{
    const i32 s = FirstSuitPassing(
        [](i32 c) {
            const i32 p = CurPartner();
            return CombinedSuitLenOf(c) >= 8 && !SideMarksSuitLong(c) && !RankAccountedFor(kAce) &&
                   (OwnRank(c, 2) >= kQueen || RankOf(p, c, 2) >= kQueen || (OwnRank(c, 1) >= kQueen && RankOf(p, c, 1) >= kQueen));
        },
        ScanSuits::SideOnly);
    if (s == 0) return false;
    ChosenSuit = s;
    PlanSuits[0] = s;
    return true;
}

bool FindDoubletonToPartnerWinner()
{
    if (ContractLevelChar() >= '6') return false;
    const i32 cur = CurSuit;
    return ChooseFirstSuit(
        [cur](i32 s) {
            const i32 p = CurPartner();
            return s != cur && HoldsAtLeast(p, s, 3) && RankOf(p, s, 2) <= kTen && HoldsExactly(CurSeat, s, 2) && OwnRank(s, 2) <= kTen &&
                   PartnerTopIsWinner(false) && CombinedSuitLenOf(s) <= 8 && PlayedRankOf(s, 8) == 0 && PlayedRankOf(s, 3) < kTen &&
                   !OppOutOfSuitOf(s);
        },
        ScanSuits::SideOnly);
}

bool FindKingLongSuitAceOut()
{
    if (!ChooseFirstSuit(
            [](i32 s) {
                const i32 p = CurPartner();
                return !RankAccountedFor(kAce) && OwnRank(s, 1) == kKing && OwnRank(s, 4) >= kEight && CombinedSuitLen() >= 6 &&
                       HoldsExactly(p, s, 2) && RankOf(p, s, 2) >= kEight && PlayedRankOf(s, 1) == 0;
            },
            ScanSuits::SideOnly))
        return false;
    LongGoodSuit = ChosenSuit;
    return true;
}

i32 HonoursOutCount()
{
    i32 out = 0;
    for (i32 s = 1; s <= 4; ++s) {
        out = 0;
        for (i32 r = kJack; r <= kAce; ++r)
            if (!RankAccountedForInSuit(s, r)) ++out;
        if (out >= 3) return out;
    }
    return out;
}

bool PartnerWinsOnlyInCurSuit()
{
    if (!IsSuit(CurSuit) || !PartnerMatchesLength()) return false;
    const i32 own = CurSuit;
    return !AnySuitPasses([own](i32 s) { return s != own && PartnerTopIsWinner(false); }, ScanSuits::SideOnly);
}

bool PartnerWinsOnlyInStrongSuit()
{
    CursorScope keep(CurSuit);
    CurSuit = FindStrongSideSuit();
    return PartnerWinsOnlyInCurSuit();
}

} // namespace kestrix
