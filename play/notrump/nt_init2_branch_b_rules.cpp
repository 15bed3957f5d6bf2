// The main block's other branch of the declaring side's first notrump lead
// cascade: partner's long suit holds a single winner (ChosenSuit). The
// leader unblocks its honours there, cashes a master, or leads low to
// partner. Every rule here ends the main block, also when its picker finds
// no card; the closing rules then decide.
#include "core/play_state.h"
#include "play/notrump/nt_init2_frame.h"
#include "play/notrump/nt_init2_terms.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

using F = TNTInit2Frame;
using namespace init2;


// The top card of ChosenSuit; the main block ends.
bool Top(bool& Done, F& f)
{
    DecideHeldTop(Done);
    f.MainEnded = true;
    return true;
}

// The dealt jack fourth: unblock from the top.
bool TopWithJackDealtFourth(bool& Done, F& f)
{
    if (DealtRankOf(ChosenSuit, 4) != kJack) return false;
    return Top(Done, f);
}

// The dealt jack or better third, the leader's third card over partner's
// top and an honour already gone: unblock from the top.
bool TopOverPartnersTop(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (DealtRankOf(c, 3) < kJack || OwnRankChecked(c, 3) <= Part(f, c, 1) || PlayedRankOf(c, 1) < kJack) return false;
    return Top(Done, f);
}

// The leader's master in a suit nearly out while partner's top card does
// not win: cash it.
bool CashMasterNearlyOut(bool& Done, F& f)
{
    if (!HasMasterIn(ChosenSuit) || !ChosenSuitNearlyExhausted() || PartnerTopIsWinner(true)) return false;
    return Top(Done, f);
}

// Late in notrump, the leader's cards all above partner's and partner's
// plan elsewhere: low to partner's entry.
bool LowToPartnersEntry(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (f.Played <= 5 || SuitContract || !OwnHolds(c)) return false;
    if (OwnRankChecked(c, BidSeatChosenSuitLen()) <= Part(f, c, 1)) return false;
    if (LeadPlan.DeclSeat != f.Partner || LeadPlan.DeclSuit == c || !FindPartnerEntry(true)) return false;
    // The entry suit the finder chose is the one read from here on.
    if (PartHolds(f, ChosenSuit, 2) || !OwnHolds(ChosenSuit, 2) || !DecideLowestCard(Done)) return false;
    f.MainEnded = true;
    return true;
}

// The leader's own unmarked plan in this suit: its top card.
bool TopOfOwnPlanSuit(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (f.Played <= 4 || PlanSuits[0] != c || LeadPlan.DeclSuit != c || LeadPlan.DeclSeat != CurSeat ||
        LeadPlan.DeclMark)
        return false;
    return Top(Done, f);
}

// The leader's master, no other suit to cash and partner short: cash it.
bool CashLastMaster(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (!HasMasterIn(c) || FindSuitToCash(c) != 0 || PartHolds(f, c, 2)) return false;
    return Top(Done, f);
}

// Otherwise low to partner's winner.
bool LowToPartner(bool& Done, F& f)
{
    DecideLowestCard(Done);
    f.MainEnded = true;
    return true;
}

using Rule = RuleFn<F>;

constexpr Rule kRules[] = {
    TopWithJackDealtFourth, TopOverPartnersTop, CashMasterNearlyOut, LowToPartnersEntry,
    TopOfOwnPlanSuit,       CashLastMaster,     LowToPartner,
};

} // namespace

void NTInit2BranchBRules(bool& Done, TNTInit2Frame& f)
{
    if (!IsSeat(CurSeat) || !IsSuit(ChosenSuit)) {
        f.MainEnded = true;
        return;
    }
    for (const Rule rule : kRules)
        if (rule(Done, f)) return;
}

} // namespace kestrix
