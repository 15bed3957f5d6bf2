#include "play/suit_leads/side_suit_lead_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

// Dealt to the side with the ace and king but not the queen.
bool DealtAKNoQ(i32 suit) { return SideDealtTopHonours(suit, true) && !SideDealtTopHonours(suit, false); }

// While trumps are still out the side's long-marked suits are kept for later
// and the trump suit may be cashed; once every trump is accounted for the
// trump suit is the one passed over. CurSuit is on `suit`.
bool PassedOverAsLong(i32 suit, bool allTrumpsOut)
{
    return allTrumpsOut ? IsTheTrumpSuit(suit) : IsCurSuitSideLong();
}


} // namespace

bool FindSevenCardAKNoQSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const bool allTrumpsOut = TrumpsAllAccounted();
    return ChooseFirstSuit([&](i32 s) {
        return DealtCountOf(s) >= 3 && HoldsAtLeast(CurPartner(), s, 4) && CombinedSuitLen() >= 7 &&
               NothingPlayedInSuit(s) && !PassedOverAsLong(s, allTrumpsOut) && DealtAKNoQ(s);
    });
}

bool FindTwoMidAKNoQSuits()
{
    if (!IsSeat(CurSeat)) return false;
    i32 first = 0, count = 0;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s)) continue;
        CurSuit = s;
        const i32 together = CombinedSuitLen();
        if (!DealtAKNoQ(s) || together < 5 || together > 7 || PartnerSameLenInSuit()) continue;
        if (first == 0) first = s;
        ++count;
    }
    if (count < 2) return false;
    PlanSuits[0] = first;
    PlanHoldF = false;
    return true;
}

bool PlanAKQxSixCardSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const bool found = ChooseFirstSuit([](i32 s) {
        return DealtCountOf(s) == 4 && DealtRankOf(s, 3) == kQueen && NothingPlayedInSuit(s) &&
               CombinedSuitLen() == 6 && !RankAccountedFor(kJack);
    });
    if (!found) return false;
    PlanHoldF = false;
    PlanSuits[0] = ChosenSuit;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = CurSeat;
    PlanActiveF = true;
    return true;
}

bool FindHonourJackNineSuit()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit([](i32 s) {
        const i32 p = CurPartner();
        return NothingPlayedInSuit(s) && DealtCountOf(s) >= 4 && DealtRankOf(s, 1) >= kKing &&
               DealtRankOf(s, 2) == kJack && DealtRankOf(s, 3) == kNine && HoldsAtLeast(p, s, 3) &&
               RankOf(p, s, 1) >= kKing && RankOf(p, s, 2) <= kEight;
    });
}

bool FindAKxxTenxxSuit()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit(
        [](i32 s) {
            const i32 p = CurPartner();
            return OwnRank(s, 2) == kKing && OwnRank(s, 3) >= kEight && OwnHoldsAtLeast(s, 4) &&
                   HoldsAtLeast(p, s, 3) && RankOf(p, s, 1) == kTen && !RankAccountedFor(kJack) &&
                   !RankAccountedFor(kQueen) && CombinedSuitLen() == 7;
        },
        ScanSuits::SideOnly);
}

bool PlanTouchingTopsShortSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 entrySuit = CurSuit;
    if (!FindTouchingTopsSuit() || CombinedSuitLen() >= 5 || !FindAKxxTenxxSuit()) {
        CurSuit = entrySuit;
        return false;
    }
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    SetDeclarerLeadPlan(CurSeat, TrumpSuitNow(), true);
    return true;
}

bool OtherAKQTripletonSix()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 skip = CurSuit;
    return AnySuitPasses(
        [skip](i32 s) {
            return s != skip && SideDealtTopHonours(s, false) && DealtCountOf(s) == 3 &&
                   RankOf(CurPartner(), s, 2) >= kQueen && CombinedSuitLen() == 6;
        },
        ScanSuits::SideOnly);
}

bool FindMasterLongSuitPartnerRuffs()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit([](i32 s) {
        const i32 p = CurPartner();
        return !HoldsAtLeast(p, s, 1) && HoldsAtLeast(p, TrumpSuitNow(), 1) && OwnHoldsAtLeast(s, 5) &&
               HasMasterCard();
    });
}

bool FindPartnerSuitOneCardOut()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit(
        [](i32 s) {
            const i32 p = CurPartner(), t = TrumpSuitNow();
            if (OwnHoldsAtLeast(s, 1) || !HoldsAtLeast(p, s, 2) || PlayedCount(false) + SideSuitLen() < 12 ||
                PartnerTopIsWinner(false))
                return false;
            return (FindPartnerEntry(false) && HoldsAtLeast(p, t, 1)) || HoldsAtLeast(p, t, 2);
        },
        ScanSuits::SideOnly);
}

} // namespace kestrix
