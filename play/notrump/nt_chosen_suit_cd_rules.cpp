// The card the declaring side leads in notrump from a suit already chosen:
// an unblocking switch, the top card, the lowest, or the third card when it
// keeps the lead toward partner's long suit.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/notrump/entries.h"
#include "play/notrump/find_unblock_suit_no_entry.h"
#include "play/predicates/find_queen_third_seven_fit_suit.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_aq_tenace_suit_under_honour.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

i32 Pr(i32 k) { return PartnerTop(CurSuit, k); }

bool Picked(i32 card, bool& Done)
{
    if (card == 0) return false;
    Done = true;
    return true;
}

// CurSeat's top card of CurSuit; 0 when it holds none. The shared top-card
// picker plays for SavedSeat, which here may name another seat, so the
// leader's own card is taken directly.
i32 TopOfCurSuit()
{
    if (!OwnHoldsAtLeast(CurSuit, 1)) return 0;
    ChosenSuit = CurSuit;
    ChosenCardIdx = 1;
    CurCardIdx = 1;
    return 1;
}

// Without an entry to partner: unblock the honour doubleton of the plan.
bool UnblockWithoutEntry(bool& Done)
{
    if (!AdvancedLevel() || !FindUnblockSuitNoEntry()) return false;
    CurSuit = PlanSuits[0];
    if (IsSuit(CurSuit)) Picked(ChooseLowOrTopCd(), Done);
    return true;
}

bool MasterDoubletonBesidePartnerWinner(bool& Done)
{
    return HasMasterIn(CurSuit) && HoldsExactly(CurSeat, CurSuit, 2) && PartnerTopIsWinner(false) &&
           PartnerLongerInSuit() && Picked(TopOfCurSuit(), Done);
}

// The ace first when partner's K-J sits over the opening bidder's queen.
bool AceBeforePartnerKingJack(bool& Done)
{
    if (OwnRankInCurSuit(1) != kAce || OwnRankInCurSuit(2) == 0 || OwnRankInCurSuit(2) >= kQueen || !PartnerHoldsAtLeast(CurSuit, 3) || Pr(1) != kKing ||
        Pr(2) != kJack || PlayedCountOf(CurSuit) != 0 || !OppFirstBidByLHO() || !Picked(TopOfCurSuit(), Done))
        return false;
    FinesseSuit = CurSuit;
    return true;
}

// The opponents' long suit running after their ace: a queen-third suit
// becomes the plan and the plan's rules take the lead.
bool QueenThirdPlanAfterOppsAce(bool& Done)
{
    const i32 s = CurSuit;
    const i32 l = LeadCard.Suit;
    if (!OwnHoldsAtLeast(s, 3) || OwnRankInCurSuit(1) < kKing || !PartnerLacksMasterOutside(s, false) || !PartnerHoldsAtLeast(s, 3) ||
        Pr(1) < kKing || LeadCard.Rank != kAce || !IsSuit(l) || l == s || CombinedSuitLenOf(l) <= 8 ||
        RankAccountedForInSuit(l, kKing) || RankAccountedForInSuit(l, kJack) || PlayedCountOf(l) < 4 ||
        PlayedRankOf(l, 2) >= kTen || !FindQueenThirdSevenFitSuit())
        return false;
    PlanSuits[0] = ChosenSuit;
    LaterLeadRules(Done);
    return true;
}

bool LowUnderTouchingHonours(bool& Done)
{
    return OwnRankInCurSuit(1) >= kQueen && OwnHoldsAtLeast(CurSuit, 2) && PartnerHoldsAtLeast(CurSuit, 2) && OwnRankInCurSuit(1) == Pr(1) + 1 &&
           Picked(ChooseLowestCard(true), Done);
}

bool ShortHonourUnblock(bool& Done)
{
    return !OwnHoldsAtLeast(CurSuit, 3) && OwnRankInCurSuit(1) >= kQueen && Pr(2) >= kQueen && PartnerLongerInSuit() &&
           Picked(TopOfCurSuit(), Done);
}

// Declarer's long suit beside dummy's: the third card (or the top under
// partner's ace) keeps the finesse in dummy's long suit for later.
bool ThirdCardKeepingDummyTenace(bool& Done)
{
    const i32 s = CurSuit;
    const i32 d = DummyShape.LongSuit;
    if (PartnerLetter() != DummyLetter || OwnRankInCurSuit(2) < kQueen || Pr(2) != kJack || !OwnHoldsAtLeast(s, 4) ||
        !PartnerHoldsAtLeast(s, 4) || OwnRankInCurSuit(4) >= Pr(3) || PlayedCountOf(s) != 0 || !IsSuit(d) || PlayedCountOf(d) != 0 ||
        !PartnerHoldsAtLeast(d, 5) || PartnerAQTenaceSuitUnderHonour() != d || PartnerEntryOutsideSuit(false) ||
        CombinedSuitLen() < 8)
        return false;
    if (Pr(1) != kAce) {
        // CurSeat holds four or more here, so the third slot is filled.
        ChosenSuit = s;
        ChosenCardIdx = 3;
        Done = true;
        return true;
    }
    ChosenSuit = s;
    ChooseTopCd(Done);
    FinesseSuit = PartnerAQTenaceSuitUnderHonour();
    LeadPlan.DeclSuit = FinesseSuit;
    LeadPlan.DeclSeat = PartnerOf(CurSeat);
    LdToPartnerF = true;
    PlanSuits[0] = ChosenSuit;
    return true;
}

using Rule = RuleFn<>;

constexpr Rule kRules[] = {
    UnblockWithoutEntry,     MasterDoubletonBesidePartnerWinner, AceBeforePartnerKingJack, QueenThirdPlanAfterOppsAce,
    LowUnderTouchingHonours, ShortHonourUnblock,                 ThirdCardKeepingDummyTenace,
};

} // namespace

void NTChosenSuitCdRules(bool& Done)
{
    CurSuit = ChosenSuit;
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return;
    for (Rule r : kRules)
        if (r(Done)) return;
    Picked(ChooseLowestCard(true), Done);
}

} // namespace kestrix
