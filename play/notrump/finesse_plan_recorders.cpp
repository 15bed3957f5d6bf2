#include "play/notrump/finesse_plan_recorders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/first_suit_where.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_holdings.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/trick_state.h"
#include "play/notrump/side_nines_in_top_four.h"

namespace kestrix {

namespace {

bool Out(i32 s, i32 rank) { return RankStillOutIn(s, rank); }

// CurSeat's top card is the master in some suit other than `except`.
bool OwnMasterElsewhere(i32 except)
{
    CursorScope keep(CurSuit);
    for (i32 t = 1; t <= 4; ++t) {
        if (t == except) continue;
        CurSuit = t;
        if (HasMasterCard()) return true;
    }
    return false;
}

} // namespace

bool PartnerTenaceFinesseOnside(i32 suit)
{
    if (!IsSeat(CurSeat) || !IsSuit(suit)) return false;
    CursorScope keep(CurSuit);
    CurSuit = suit;
    const i32 p1 = PartnerTop(suit, 1), p2 = PartnerTop(suit, 2), own = OwnRank(suit, 1);
    if (!PartnerTopIsWinner(false) || p2 == 0 || p2 != p1 - 2 || !Out(suit, p1 - 1)) return false;
    if (own == 0 || own >= kTen || !RhoOutOfSuit()) return false;
    FinesseSuit = suit;
    return true;
}

bool DealtAceTenSuitKingQueenOut()
{
    return FirstSuitWhere([](i32 s) {
        if (DealtRankOf(s, 1) != kAce || DealtRankOf(s, 2) < kTen || DealtCountOf(s) < 4) return false;
        if (PartnerTop(s, 1) < kTen || !Out(s, kKing) || !Out(s, kQueen) || !PartnerSameLenInSuit()) return false;
        SetDeclarerLeadPlan(CurSeat, s, true);
        return true;
    });
}

bool FreshAceSuitSevenFitPlan()
{
    return FirstSuitWhere([](i32 s) {
        if (!NothingPlayedInSuit(s) || OwnRank(s, 1) != kAce || OwnRank(s, 2) < kNine || PartnerTop(s, 2) < kNine) return false;
        if (!Out(s, kKing) || !Out(s, kQueen) || CombinedSuitLenOf(s) < 7) return false;
        PlanSuits[0] = s;
        MarkSuitForSide();
        LeadPlan.DeclSuit = s;
        LeadPlan.DeclSeat = CurSeat;
        PlanActiveF = true;
        return true;
    });
}

bool StrandedDummySuitSecondCard()
{
    const i32 l = DummyShape.LongSuit;
    if (!IsSeat(CurSeat) || !IsSuit(l)) return false;
    if (OwnHoldsAtLeast(l, 1) || !DummyHoldsSuit(l) || FindDummyMasterSuit(l) != 0) return false;
    {
        CursorScope keep(CurSuit);
        CurSuit = l;
        if (CountedSuitLen(true) + PlayedCountOf(l) != 13) return false;
    }
    const i32 d = DummySeat();
    const bool found = FirstSuitWhere([d](i32 s) {
        return NothingPlayedInSuit(s) && DealtCountOf(s) == 3 && DealtRankOf(s, 2) >= kNine && HoldsExactly(d, s, 3) &&
               RankOf(d, s, 2) >= kNine && !SideHasMasterCard();
    });
    if (!found) return false;
    // The second card is led only while CurSeat still holds it.
    if (OwnRank(ChosenSuit, 2) == 0) return false;
    ChosenCardIdx = 2;
    PlanLeadF = true;
    return true;
}

bool TenHighFourCardSuitAceKingOut()
{
    return FirstSuitWhere([](i32 s) {
        if (PlayedAtLeast(s, 2) || !OwnHoldsAtLeast(s, 4) || OwnRank(s, 1) < kTen || OwnRank(s, 2) > kNine) return false;
        if (CombinedSuitLenOf(s) < 7 || !Out(s, kAce) || !Out(s, kKing) || !SideNinesInTopFour(s, true)) return false;
        LeadPlan.DeclSuit = s;
        LeadPlan.DeclSeat = CurSeat;
        return true;
    });
}

bool PartnerKingJackFinesseSuit()
{
    return FirstSuitWhere([](i32 s) {
        if (CombinedSuitLenOf(s) < 7 || !OwnHoldsAtLeast(s, 1) || DealtCountOf(s) > 2) return false;
        if (PartnerTop(s, 1) != kKing || PartnerTop(s, 2) != kJack || !Out(s, kAce) || !Out(s, kQueen)) return false;
        FinesseSuit = s;
        LdToPartnerF = true;
        return true;
    });
}

bool AceHonourSuitOverPartnerJack()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 seat = LeadPlan.DeclSeat, suit = LeadPlan.DeclSuit;
    if (PlanPartnerMasterSuit() && FindAKOrAQSuit() && PartnerTop(ChosenSuit, 1) == kJack) return true;
    LeadPlan.DeclSeat = seat;
    LeadPlan.DeclSuit = suit;
    return false;
}

bool PlanSolidSixCardSuit()
{
    if (!IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (DealtCountOf(s) < 6 || DealtRankOf(s, 1) != kAce || DealtRankOf(s, 2) != kKing || DealtRankOf(s, 3) != kQueen) continue;
        if (DealtRankOf(s, 4) < kNine || !OwnHoldsAtLeast(s, 1)) continue;
        PlanSuits[0] = s;
        PlanActiveF = true;
        SetDeclarerLeadPlan(CurSeat, s, false);
        return true;
    }
    return false;
}

bool AceQueenSevenFitPlan()
{
    return FirstSuitWhere([](i32 s) {
        if (!NothingPlayedInSuit(s) || CombinedSuitLenOf(s) != 7 || DealtRankOf(s, 2) > kSeven || PartnerTop(s, 2) > kSeven) return false;
        const bool aceHere = DealtRankOf(s, 1) == kAce && DealtCountOf(s) <= 3 && PartnerTop(s, 1) == kQueen;
        const bool aceThere = DealtRankOf(s, 1) == kQueen && PartnerTop(s, 1) == kAce && PartnerHeldCount(s) <= 3;
        if (!aceHere && !aceThere) return false;
        PlanLeadF = true;
        SetDeclarerLeadPlan(aceHere ? CurPartner() : CurSeat, s, true);
        return true;
    });
}

bool PartnerKingSuitAfterRhoSignal()
{
    return FirstSuitWhere([](i32 s) {
        if (PartnerTop(s, 1) != kKing || !PartnerHoldsAtLeast(s, 4) || !OwnHoldsExactly(s, 2) || OwnRank(s, 2) != kTen) return false;
        if (PlayedAtLeast(s, 2) || !Out(s, kAce) || !Out(s, kQueen)) return false;
        const i32 r = FirstPlays[RhoOf(CurSeat)][s][1].Rank;
        if (r == 0) return false;
        const bool discourages = ReverseSignalsOn() ? (r >= kSeven && r <= kJack) : (r >= kTwo && r <= kSix);
        if (!discourages) return false;
        PlanLeadF = true;
        return true;
    });
}

bool PartnerAceKingJackFinesse()
{
    return FirstSuitWhere([](i32 s) {
        if (!NothingPlayedInSuit(s) || PartnerHeldCount(s) != 4 || PartnerTop(s, 1) != kAce || PartnerTop(s, 2) != kKing) return false;
        if (PartnerTop(s, 3) != kJack || PartnerTop(s, 4) < kEight || !OwnHoldsExactly(s, 2) || OwnRank(s, 1) < kEight) return false;
        if (!Out(s, kQueen) || !Out(s, kTen)) return false;
        PlanLeadF = true;
        LeadPlan.DeclSuit = s;
        LeadPlan.DeclSeat = CurSeat;
        return true;
    });
}

bool TwoHonourFiveCardSuitPlan()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    bool any = false;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!NothingPlayedInSuit(s) || OwnRank(s, 1) < kQueen || !OwnHoldsAtLeast(s, 3) || OwnRank(s, 2) < kNine) continue;
        if (PartnerTop(s, 2) < kQueen || !PartnerHoldsAtLeast(s, 5) || PartnerTop(s, 3) < kNine || !Out(s, kJack)) continue;
        if (!OwnMasterElsewhere(s)) continue;
        ChosenSuit = s;
        PlanSuits[0] = s;
        PlanActiveF = true;
        any = true;
    }
    return any;
}

bool LeadFifthFromSixCardSuit()
{
    return FirstSuitWhere([](i32 s) {
        if (!NothingPlayedInSuit(s) || SideSuitLenOf(s) != 9 || !Out(s, kJack) || Out(s, kTen) || Out(s, kNine)) return false;
        if (PartnerHeldCount(s) != 3 || PartnerTop(s, 2) < kQueen || OwnRank(s, 1) < kQueen || OwnRank(s, 5) != kSeven) return false;
        if (!HasEntrySuitOutside(false)) return false;
        ChosenCardIdx = 5;
        PlanActiveF = true;
        PlanSuits[0] = s;
        PlanLeadF = true;
        return true;
    });
}

bool PartnerAceKingQueenLongUnblock()
{
    const i32 s = CurSuit;
    if (!IsSeat(CurSeat) || !IsSuit(s)) return false;
    if (PartnerTop(s, 1) != kAce || PartnerTop(s, 2) != kKing || PartnerTop(s, 3) != kQueen || !PartnerHoldsAtLeast(s, 5)) return false;
    const i32 p4 = PartnerTop(s, 4);
    if (p4 >= OwnRank(s, 1) || p4 <= OwnRank(s, 4) || !Out(s, kJack)) return false;
    SeatSuitMemo.Seat = CurSeat;
    SeatSuitMemo.Suit = s;
    return true;
}

bool PartnerAceSuitKingQueenOutPlan()
{
    return FirstSuitWhere([](i32 s) {
        if (PartnerTop(s, 1) != kAce || !PartnerHoldsAtLeast(s, 3) || PartnerTop(s, 3) < kNine || OwnRank(s, 1) < kNine) return false;
        if (!Out(s, kKing) || !Out(s, kQueen) || CombinedSuitLenOf(s) < 7 || !PartnerMatchesLength()) return false;
        PlanSuits[0] = s;
        PlanActiveF = true;
        LeadPlan.DeclSuit = s;
        return true;
    });
}

} // namespace kestrix
