// The cascade's closing rules for a plan suit the leader is out of while
// partner still holds it: whether the plan stays, how partner is reached
// and which card goes meanwhile; and a finesse plan revived in the suit the
// leader's own record names. Each rule is tried while nothing is decided.
#include "core/play_state.h"
#include "play/notrump/nt_init2_plan_continuation.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_pair_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/winner_memo.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using F = TNTInit2Frame;
using namespace plan_terms;

// The live plan's suit is partner's alone.
bool PlanSuitPartnersAlone(const F& f, i32 partnerCards)
{
    const i32 p = Plan();
    if (!AdvancedLevel() || !PlanActiveF || !IsSuit(p) || OwnHolds(p)) return false;
    return partnerCards == 1 ? PartExactlyOne(f, p) : PartHolds(f, p);
}

// Partner's last card of the plan suit: the plan stays while the side
// holds its master, else it is dropped. Nothing is chosen.
void KeepOrDropPartnersLastCardPlan(bool& Done, F& f)
{
    if (Done || !PlanSuitPartnersAlone(f, 1)) return;
    CurSuit = Plan();
    if (SideHasMasterCard()) {
        CurSuit = f.LastLedSuit;
        return;
    }
    PlanActiveF = false;
    PlanSuits[0] = 0;
}

// Steps b to g of the rule below, from CurSuit = partner's entry suit.
// Returns true when the cascade ends.
bool ReachPartnerForPlanSuit(bool& Done, F& f)
{
    const i32 p = Plan();
    // b. A suit an opponent is out of where the leader holds the master
    // and the right-hand opponent is out: low or top there, the plan
    // moving to it.
    bool toD = false;
    CurSuit = ChosenSuit;
    if (HasMasterCard() && LeadPlan.DeclSuit == p && !OppsDefeatWith(1, false)) {
        const i32 s = OppOutOfSideSuit();
        if (IsSuit(s)) {
            CurSuit = s;
            if (HasMasterCard() && RhoOutOfSuit() && !LhoOutOfSuit() && !HasTwoTopWinners() &&
                !PartnerTopIsWinner(false) && LowOrTopInCurSuit(Done)) {
                PlanActiveF = false;
                PlanSuits[0] = CurSuit;
                return true;
            }
            if (FindPartnerEntry(false)) CurSuit = ChosenSuit;
            toD = true;
        }
    }
    // c. Partner's long plan suit headed by two honours with at most two
    // cards out and no entry outside it: low toward it.
    if (!toD && Part(f, p, 2) >= kQueen && PlayedRankOf(p, 1) >= kQueen && SideSuitLenOf(p) + PlayedCountOf(p) >= 11 &&
        PartHolds(f, p, 3) && !PartnerEntryOutsideSuit(false) && ChooseLowestCd()) {
        Done = true;
        PlanRecFlag = true;
        return true;
    }
    // d. Dummy's long plan suit solid but for the jack, and partner's
    // K/A-J over the missing queen in the entry suit: the finesse toward
    // partner, who is to lead the plan suit.
    const i32 dl = DummyShape.LongSuit;
    const i32 c = CurSuit;
    if (p == dl && DealtRankOf(dl, 3) == 0 && SideDealtTopHonours(dl, false) && !RankAccountedForInSuit(dl, kJack) &&
        CombinedSuitLen() >= 8 && SideDealtTopHonours(c, true) && !RankAccountedFor(kQueen) && Part(f, c, 1) >= kKing &&
        Part(f, c, 2) == kJack && FindVoidSideSuit() && !PartHolds(f, ChosenSuit) && LhoOutOfSuitOf(p) &&
        LowOrTopInCurSuit(Done)) {
        FinesseSuit = CurSuit;
        LdToPartnerF = true;
        PlanSuits[0] = CurSuit;
        return true;
    }
    // e. The leader's top card neither touching partner's nor its own
    // second: low or top to partner's equal winner.
    // Partner's doubleton queen under the leader's three honours passes
    // on to step f.
    const i32 cs = CurSuit;
    if (!(Own(cs, 1) == Part(f, cs, 1) - 1 || Own(cs, 1) == Own(cs, 2) + 1)) {
        const bool waitForF = PartHolds(f, cs, 2) && !PartHolds(f, cs, 3) && Part(f, cs, 2) >= kQueen &&
                              OwnHolds(cs, 3) && Own(cs, 1) >= kQueen;
        if (!waitForF && OwnHolds(cs, 2) && PartHolds(f, cs, 2) && HasMasterCard() && PartnerTopIsWinner(false) &&
                   AreRanksEquivalent(Part(f, cs, 1), Own(cs, 2)) && LowOrTopInCurSuit(Done)) {
            PlanRecFlag = true;
            return true;
        }
    }
    // f. A short fresh entry suit beside partner's long plan suit whose
    // master partner holds: low toward partner's other entry.
    if (CombinedSuitLen() < 6 && PartHolds(f, p, 3) && PartnerHasMasterIn(p) && PlayedCountOf(p) >= 8 &&
        PlayedNone(CurSuit) && !SideDealtTopHonours(CurSuit, true) && PartnerEntryOutsideSuit(true) && ChooseLowestCd()) {
        Done = true;
        return true;
    }
    // g. The lowest card of the entry suit, and partner's plan suit is
    // recorded for partner to lead.
    if (ChooseLowestCard(true) != 0) Done = true;
    const bool decl = f.IsDecl && p == dl && p != ChosenSuit;
    if (decl && Part(f, p, 1) >= kJack && Part(f, p, 2) == Part(f, p, 1) - 1) return false;
    SetDeclarerLeadPlan(f.Partner, p, false);
    if (decl && PartnerHasMasterIn(p)) return false;
    PlanSuits[0] = ChosenSuit;
    return false;
}

// Partner holds the plan suit and has an entry: cash a master first, else
// plan the side's long fit, or reach partner and record the plan for it.
void ReachPartnersPlanSuit(bool& Done, F& f)
{
    if (Done || !PlanSuitPartnersAlone(f, 2) || !FindPartnerEntry(false)) return;
    if (ChooseCashingSuit(false)) {
        LeadTop(Done);
        return;
    }
    // a. The side's long fit with one top honour out, both hands in it,
    // and a short entry suit without three top honours: the long fit is
    // planned.
    const i32 l = LongFitSuit;
    if (IsSuit(l) && IsOneOfTopFiveOut(l) && OwnHolds(l, 2) && PartHolds(f, l, 2) && CombinedSuitLenOf(ChosenSuit) < 6 &&
        !SideDealtTopHonours(ChosenSuit, false)) {
        PlanSuits[0] = l;
        LaterLeadRules(Done);
        return;
    }
    if (ReachPartnerForPlanSuit(Done, f)) f.Ended = true;
}

// No plan: the finesse suit of the leader's own record, fresh, becomes
// the plan again when the side's marked suit the opponents hold the ace of
// is the one remembered.
void ReviveFinessePlan(bool& Done, F&)
{
    if (Done || Plan() != 0 || !FindMarkedSuitOppsHoldRank(kAce) || RememberedSuitForSide() != ChosenSuit) return;
    const i32 fs = FinesseSuit;
    if (!IsSuit(fs) || fs == ChosenSuit || !PlayedNone(fs) || !PlanRecordNamesLeaderIn(fs) || !OwnHolds(fs)) return;
    ClearWinnerMemo();
    PlanSuits[0] = fs;
    PlanActiveF = true;
    LaterLeadRules(Done);
}

} // namespace

void NTInit2PartnerPlanSuitRules(bool& Done, TNTInit2Frame& f)
{
    KeepOrDropPartnersLastCardPlan(Done, f);
    ReachPartnersPlanSuit(Done, f);
    if (f.Ended) return;
    ReviveFinessePlan(Done, f);
}

} // namespace kestrix
