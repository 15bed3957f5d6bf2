// The plan-continuation block's last group, on the plan suit itself: the
// top card when the side's tops stand and partner's holding follows, a
// queen-jack-ten suit of partner's, a few slam and takeout-double cases,
// and, when nothing else applied, the lowest card of the plan suit.
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/notrump/nt_init2_plan_continuation.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/sure_winners.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

namespace {

using F = TNTInit2Frame;
using namespace plan_terms;

// Partner holds more cards of ChosenSuit than the leader.
bool PartnerHoldsMore()
{
    const i32 own = BidSeatChosenSuitLen();
    return SideSuitLenOf(ChosenSuit) - own > own;
}

// The leader's short master holding beside partner's two top winners.
bool TopBesidePartnersTwoWinners(bool& Done, F&)
{
    const i32 c = ChosenSuit;
    if (!HasMasterIn(c) || OwnHolds(c, 3) || !PartnerTopIsWinner(true) || !PartnerHasTwoTopWinnersInChosenSuit()) return false;
    LeadTop(Done);
    return true;
}

// The leader's master with at most one card out, partner's bare card not a
// winner but above the leader's lowest: the top card first.
bool TopBeforePartnersBareCard(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (!HasMasterIn(c) || PartnerTopIsWinner(true) || PartHolds(f, c, 2)) return false;
    if (SideSuitLenOf(c) + PlayedCount(false) < 12 || Own(c, OwnHeld(c)) >= Part(f, c, 1)) return false;
    LeadTop(Done);
    return true;
}

// The leader's short master without a second winner, partner longer with
// a winner: the top card unblocks.
bool UnblockShortMasterOneWinner(bool& Done, F&)
{
    const i32 c = ChosenSuit;
    if (!HasMasterIn(c) || HasTwoTopWinnersInChosenSuit() || !PartnerTopIsWinner(true) || OwnHolds(c, 3) ||
        !PartnerHoldsMore())
        return false;
    LeadTop(Done);
    return true;
}

// The same with at most one card of the suit out.
bool UnblockShortMasterOneOut(bool& Done, F&)
{
    const i32 c = ChosenSuit;
    if (!HasMasterIn(c) || SideSuitLenOf(c) + PlayedCountChosen() < 12 || !PartnerTopIsWinner(true) || OwnHolds(c, 3) ||
        !PartnerHoldsMore())
        return false;
    LeadTop(Done);
    return true;
}

// Early, the leader's own fresh unmarked short master suit: the top card of
// partner's fresh Q-J-T suit when the sure winners make the contract with
// two more and partner's only master outside is there.
bool TopOfPartnersQueenJackTen(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (f.Played >= 3 || !PlanRecordNamesLeaderIn(c) || LeadPlan.DeclMark || !HasMasterIn(c)) return false;
    if (OwnHolds(c, 3) || Own(c, 2) >= kTen || !PlayedNone(c) || !FindFreshQJTSuit(true)) return false;
    if (!HasWinnersForContract(2) || !PartnerLacksMasterOutside(CurSuit, false)) return false;
    LeadTop(Done);
    return true;
}

// Partner's short holding, the leader's master with two top winners in
// CurSuit and no other suit to cash: the top card.
bool TopOfTwoWinnersNothingElse(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (PartHolds(f, c, 2) || !HasMasterIn(c) || FindSuitToCash(c) != 0 || !HasTwoTopWinners()) return false;
    LeadTop(Done);
    return true;
}

// The leader won the last trick in the suit under partner's higher
// winner: its jack or higher goes first.
bool TopUnderPartnersWinner(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (!WinnerMemoNamesLeaderIn(c) || Part(f, c, 1) <= Own(c, 1) || !PartnerTopIsWinner(true) || Own(c, 1) < kJack)
        return false;
    LeadTop(Done);
    return true;
}

// The leader's short master with two top winners opposite partner's three
// or more headed by a winner: the top card.
bool TopOfShortTwoWinners(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (!HasMasterIn(c) || OwnHolds(c, 3) || !HasTwoTopWinnersInChosenSuit() || !PartHolds(f, c, 3) ||
        !PartnerTopIsWinner(true))
        return false;
    LeadTop(Done);
    return true;
}

// Early, the leader's unmarked record suit with two honours gone: the
// jack under partner's winner and nine, when partner's only master outside
// is in CurSuit.
bool JackUnderPartnersWinnerAndNine(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (f.Played >= 3 || LeadPlan.DeclSuit != c || PlayedCountOf(c) >= 5 || PlayedRankOf(c, 2) < kQueen) return false;
    if (!PartnerTopIsWinner(true) || LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclMark) return false;
    if (Part(f, c, 2) != kNine || Own(c, 1) != kJack || !PartnerLacksMasterOutside(CurSuit, false)) return false;
    LeadTop(Done);
    return true;
}

// Declarer early with the master out of the plan suit, dummy's fresh
// six-card long suit solid at the top opposite its singleton: the plan
// moves to partner's master suit, the old plan suit marked in the record.
bool MoveToPartnersMasterSuit(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (f.Played >= 5 || LeadPlan.DeclSuit != 0 || PlayedCountOf(c) != 4 || HasMasterIn(c)) return false;
    if (PartHolds(f, c, 3) || Part(f, c, 1) < kJack || OwnHolds(c, 3) || !f.IsDecl) return false;
    const i32 dl = DummyShape.LongSuit;
    if (!IsSuit(dl) || !PartHolds(f, dl, 6) || !OwnExactlyOne(dl) || !PlayedNone(dl)) return false;
    if (!IsOneOfTopFiveOut(c) || !SideDealtTopHonours(dl, true) || PartnerLacksMasterOutside(c, true)) return false;
    if (!IsChosenSuitSideLong()) return false;
    SetDeclarerLeadPlan(CurSeat, Plan(), true);
    LeadTop(Done);
    PlanSuits[0] = ChosenSuit;
    PlanRecFlag = true;
    return true;
}

// At trick 2 the leader's fresh unmarked record suit headed by the ace
// from a dealt doubleton, partner's fourth card the nine: the ace, when
// partner's bare master of the suit just led is its only one.
bool AceWhilePartnerKeepsLastSuitMaster(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    const i32 l = f.LastLedSuit;
    if (f.Played != 1 || LeadPlan.DeclSuit != c || LeadPlan.DeclMark || !PlayedNone(c) || PartnerTopIsWinner(true)) return false;
    if (LeadPlan.DeclSeat != CurSeat || Part(f, c, 4) != kNine || Own(c, 1) != kAce || !OwnHolds(c, 2)) return false;
    if (DealtRankOf(c, 3) != 0 || !IsSuit(l) || !PartnerHoldsMasterIn(l) || !PartExactlyOne(f, l)) return false;
    if (!PartnerLacksMasterOutside(l, false)) return false;
    LeadTop(Done);
    return true;
}

// The side's first-bid nine-card fit with the tops split and partner's
// jack second, the queen out, after the opponents' takeout double of
// partner's bid: the top card, and the suit is noted for the finesse.
bool TopAndFinesseAfterTakeoutDouble(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (!PlayedNone(c) || Plan() != c || SideSuitLenOf(c) < 9 || Own(c, 1) < kKing || Part(f, c, 1) < kKing) return false;
    if (Part(f, c, 2) != kJack || RankAccountedForInSuit(Plan(), kQueen) || SideFirstBidSuit() != c) return false;
    if (!OppMadeTakeoutDbl() || PartnerLetter() != DoubledContract.By) return false;
    LeadTop(Done);
    FinesseSuit = c;
    return true;
}

// The leader's short honours below partner's longer holding with the
// queen or better second: the top card unblocks.
bool UnblockBelowPartnersLongerHonours(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (OwnHolds(c, 3) || Own(c, 1) < kQueen || Part(f, c, 2) < kQueen || !PartnerLongerInSuit()) return false;
    LeadTop(Done);
    return true;
}

// In a slam early, a short plan suit of seven gone that an opponent has
// shown out of, with the side's top honours not dealt: the plan is dropped.
bool DropShortSlamPlan(bool&, F& f)
{
    const i32 c = ChosenSuit;
    if (f.Played >= 5 || Level() < '6' || LeadPlan.DeclSuit != 0 || PlayedCountOf(c) < 7 || SideSuitLenOf(c) >= 5) return false;
    if (!OppOutOfSuitOf(c) || SideDealtTopHonours(c, false)) return false;
    DropPlan();
    return true;
}

// Nothing else applied: the lowest card of the plan suit; without one the
// cursor goes back to the suit of the last trick.
bool LowestOfPlanSuit(bool& Done, F& f)
{
    if (!LeadLowest(Done)) CurSuit = f.LastLedSuit;
    return true;
}

using Rule = RuleFn<F>;

constexpr Rule kRules[] = {
    TopBesidePartnersTwoWinners, TopBeforePartnersBareCard, UnblockShortMasterOneWinner, UnblockShortMasterOneOut,
    TopOfPartnersQueenJackTen, TopOfTwoWinnersNothingElse, TopUnderPartnersWinner, TopOfShortTwoWinners,
    JackUnderPartnersWinnerAndNine, MoveToPartnersMasterSuit, AceWhilePartnerKeepsLastSuitMaster,
    TopAndFinesseAfterTakeoutDouble, UnblockBelowPartnersLongerHonours, DropShortSlamPlan, LowestOfPlanSuit,
};

} // namespace

bool NTInit2PlanSuitCardRules(bool& Done, TNTInit2Frame& f)
{
    ChosenSuit = PlanSuits[0];
    for (const Rule rule : kRules)
        if (rule(Done, f)) return true;
    return false;
}

} // namespace kestrix
