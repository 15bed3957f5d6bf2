#include "play/notrump/first_cascade_finders.h"

#include "core/cursor_scope.h"
#include "play/predicates/first_suit_where.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

namespace {


} // namespace

bool FindSixFitSuitAceOut()
{
    return FirstSuitWhere([](i32 s) {
        return CombinedSuitLen() == 6 && OwnRank(s, 1) >= kJack && DealtCountOf(s) <= 3 && PartnerTop(s, 1) >= kJack &&
               PartnerTop(s, 2) == kJack && !RankAccountedFor(kAce);
    });
}

void ChooseCdWithLeadPlan()
{
    if (!IsSeat(CurSeat) || !IsSuit(ChosenSuit)) return;
    const i32 s = ChosenSuit, partner = PartnerOf(CurSeat);
    const i32 c1 = OwnRank(s, 1), c2 = OwnRank(s, 2);
    if (c1 == kAce && c2 < kQueen) {
        ChosenCardIdx = BidSeatChosenSuitLen();
        // The held count names the lowest card; a slot the seat no longer
        // fills falls back to the seat's lowest card.
        if (RankOf(CurSeat, s, ChosenCardIdx) == 0) ChosenCardIdx = LowestSlotOf(CurSeat, s);
        LeadPlan.DeclSeat = partner;
        LeadPlan.DeclMark = true;
    } else if (c1 == kAce) {
        ChosenCardIdx = 2;
        LeadPlan.DeclSeat = partner;
        LeadPlan.DeclMark = false;
    } else {
        ChosenCardIdx = 1;
        LeadPlan.DeclMark = false;
        LeadPlan.DeclSeat = c2 >= kQueen ? CurSeat : partner;
    }
    LeadPlan.DeclSuit = s;
}

bool FindDummyLongSuitToPartner()
{
    if (!IsSeat(CurSeat)) return false;
    i32 a = 0, b = 0;
    if (!PartnerHoldsTwoSuits(a, b)) return false;
    const i32 longSuit = DummyShape.LongSuit;
    // Dummy without a strictly longest suit has no suit to lead here.
    if (!IsSuit(longSuit)) return false;
    CursorScope keep(CurSuit);
    if (longSuit == a || longSuit == b) CurSuit = longSuit;
    if (!IsSuit(CurSuit) || !PartnerHoldsMasterIn(CurSuit)) return false;
    const i32 partnerLow = PartnerTop(CurSuit, PartnerSuitLen(false));
    if (partnerLow == 0 || partnerLow >= OwnRank(CurSuit, 1) || LhoOutOfSuit()) return false;
    ChosenSuit = longSuit;
    return true;
}

bool FindFourFitHonoursAceOut()
{
    return FirstSuitWhere([](i32 s) {
        return NothingPlayedInSuit(s) && !RankAccountedForInSuit(s, kAce) && DealtRankOf(s, 1) >= kQueen && DealtRankOf(s, 2) != 0 &&
               PartnerTop(s, 1) >= kQueen && PartnerHoldsAtLeast(s, 2) && CombinedSuitLenOf(s) == 4;
    });
}

bool PartnerVoidSuitWithMaster()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 c = ChosenSuit;
    const i32 partner = PartnerOf(CurSeat);
    if (FindSideSuitPartnerVoid() && HasMasterIn(ChosenSuit) && IsSuit(c) &&
        (HoldsExactly(partner, c, 2) ||
         (HoldsExactly(partner, c, 3) && AreRanksEquivalentIn(RankOf(partner, c, 2), RankOf(partner, c, 3), c))))
        return true;
    ChosenSuit = c;
    return false;
}

bool FindPartnerAQTenOverNineSuit()
{
    return FirstSuitWhere([](i32 s) {
        const i32 third = PartnerTop(s, 3);
        return PartnerTop(s, 1) == kAce && PartnerTop(s, 2) == kQueen && (third == kTen || third == kNine) &&
               OwnRank(s, 1) >= kNine;
    });
}

bool SwitchPlanSuit(i32 suit)
{
    if (suit < 1 || suit == PlanSuits[0] || PlanSuits[0] < 1) return false;
    if (PartnerTop(ChosenSuit, 4) != kEight) return false;
    PlanSuits[0] = suit;
    LeadPlan.DeclSuit = suit;
    return true;
}

bool FindMidHonoursSuitBothHands(bool shorter)
{
    return FirstSuitWhere([shorter](i32 s) {
        const i32 p1 = PartnerTop(s, 1);
        return NothingPlayedInSuit(s) && DealtRankOf(s, 2) >= kTen && DealtRankOf(s, 1) < kKing &&
               OwnHoldsAtLeast(s, shorter ? 3 : 4) && (p1 == kTen || p1 == kJack || p1 == kQueen) &&
               PartnerHoldsAtLeast(s, shorter ? 2 : 3);
    });
}

bool FindSingleHonourLongSuit()
{
    return FirstSuitWhere([](i32 s) {
        return HoldsExactly(CurSeat, s, 1) && OwnRank(s, 1) >= kQueen && PartnerLongerInSuit() && IsCurSuitSideLong() &&
               PartnerTopIsWinner(false) && SideDealtTopHonours(s, false) && !RankAccountedFor(kJack) &&
               FindPartnerEntry(false) && !PartnerHasTwoTopWinnersInChosenSuit();
    });
}

bool FindAKQSuitJackOut()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        ChosenSuit = s;
        if (!OwnHoldsAtLeast(s, 4) || !SideDealtTopHonours(s, false)) continue;
        if (RankAccountedForInChosen(kJack) || RankAccountedForInChosen(kTen)) continue;
        CurSuit = s;
        if (FindOtherSideAKQSuit() && RankAccountedFor(kNine) && !RankAccountedFor(kJack)) return true;
    }
    return false;
}

bool FindAKJTripleSuit()
{
    const bool found = FirstSuitWhere([](i32 s) {
        return NothingPlayedInSuit(s) && HoldsExactly(CurSeat, s, 3) && OwnRank(s, 1) == kAce && OwnRank(s, 2) == kKing &&
               OwnRank(s, 3) == kJack && PartnerHoldsAtLeast(s, 3) && PartnerTop(s, 1) < kJack;
    });
    if (!found) return false;
    ChosenCardIdx = 1;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = PartnerOf(CurSeat);
    LeadPlan.DeclMark = true;
    return true;
}

bool PartnerKJInOpeningLdSuit()
{
    const i32 s = OpeningLd.Suit;
    if (!IsSeat(CurSeat) || !IsSuit(s)) return false;
    const i32 partner = PartnerOf(CurSeat);
    return HoldsExactly(partner, s, 2) && RankOf(partner, s, 1) == kKing && RankOf(partner, s, 2) == kJack &&
           !OwnHoldsAtLeast(s, 3) && OwnRank(s, 1) < kJack && !PlayedAtLeast(s, 5) && PlayedRankOf(s, 1) < kJack;
}

bool FindPartnerAKJTripleSuit()
{
    return FirstSuitWhere([](i32 s) {
        const i32 partner = CurPartner();
        return NothingPlayedInSuit(s) && HoldsExactly(partner, s, 3) && PartnerTop(s, 1) == kAce && PartnerTop(s, 2) == kKing &&
               PartnerTop(s, 3) == kJack && OwnHoldsAtLeast(s, 3) && OwnRank(s, 1) < kJack;
    });
}

bool FindDoubletonHonoursLongSuit()
{
    return FirstSuitWhere([](i32 s) {
        return NothingPlayedInSuit(s) && HoldsExactly(CurSeat, s, 2) && OwnRank(s, 2) >= kQueen && PartnerTop(s, 1) >= kQueen &&
               !RankAccountedFor(kJack) && !RankAccountedFor(kTen) && IsCurSuitSideLong() && !OppsDefeatWith(1, false);
    });
}

bool FindOtherSolidLongSuit()
{
    const i32 skip = ChosenSuit;
    return FirstSuitWhere([skip](i32 s) {
        return s != DealState.TrumpSuit && s != skip && CountSideTensUp(s) >= 4 && SideDealtTopHonours(s, false) &&
               IsCurSuitSideLong();
    });
}

bool FindLongSuitPartnerWinner(bool skipChosen)
{
    const i32 skip = skipChosen ? ChosenSuit : 0;
    return FirstSuitWhere([skip](i32 s) {
        return s != DealState.TrumpSuit && s != skip && OwnHoldsAtLeast(s, 2) && IsCurSuitSideLong() &&
               PartnerTopIsWinner(false);
    });
}

bool SideTopsWithoutQueenSuit()
{
    if (!IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (!NothingPlayedInSuit(s) || OwnRank(s, 1) < kKing || !HoldsExactly(CurSeat, s, 2)) continue;
        if (OwnRank(s, 2) < kNine || OwnRank(s, 2) == kQueen) continue;
        if (PartnerTop(s, 1) < kKing || PartnerTop(s, 2) == kQueen || !PartnerHoldsAtLeast(s, 4) || PartnerTop(s, 3) < kNine)
            continue;
        return true;
    }
    return false;
}

bool PartnerAtLeastAsLongBelowTop()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 n = CurSeat == DummySeat() ? CountedSuitLen(true) : BidSeatCurSuitLen();
    if (n < 1 || !PartnerHoldsAtLeast(CurSuit, n)) return false;
    const i32 partnerLow = PartnerTop(CurSuit, PartnerSuitLenCounted(false));
    return partnerLow != 0 && partnerLow < OwnRank(CurSuit, 1);
}

bool FindTopTenNoQueenSuit()
{
    return FirstSuitWhere([](i32 s) {
        const i32 d2 = DealtRankOf(s, 2);
        return NothingPlayedInSuit(s) && DealtRankOf(s, 1) >= kKing && DealtCountOf(s) >= 4 && d2 >= kTen && d2 != kQueen &&
               PartnerTop(s, 1) >= kKing && PartnerTop(s, 2) != kQueen && PartnerHoldsAtLeast(s, 3);
    });
}

} // namespace kestrix
