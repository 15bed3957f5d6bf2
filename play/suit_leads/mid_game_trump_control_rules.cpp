// The mid-play leads once game is reached and for trump control: the strong
// side suit at game, a low card toward partner's A-K-J, the ace suit marked
// at a slam, and else the trump-control steps.
#include "core/auction_tests.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/long_trump_plan_tests.h"
#include "play/predicates/partner_akj_suit.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/suit_lead_primitives.h"
#include "play/suit_leads/finesse_and_cashing_finders.h"
#include "play/suit_leads/lead_rule_terms.h"
#include "play/suit_leads/mid_trump_control.h"

namespace kestrix {

namespace {

using Fact = const TMidLeadFacts;
using lead_terms::His;
using lead_terms::Mine;

// Game reached without the trumps to draw the opponents': the strong side
// suit low when neither hand holds its master, the ace over partner's
// singleton by the chosen-suit card rules, or a low card toward partner's
// A-K-Q planned with an entry. CurSuit goes back to the suit of the last
// trick when none leads.
bool StrongSuitAtGame(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (f.TrumpsKnown || !AdvancedLevel() || !IsGameReached() || SideTrumpLen >= 9 || f.StrongSuit == 0) return false;
    if (CanDrawOppTrumpsByTops()) return false;
    CurSuit = f.StrongSuit;
    if (!SideHasMasterCard() && LowOrTopInCurSuit(Done)) return true;
    if (AceOppPartnerSingleton() && ChosenSuit == CurSuit && HoldsAtLeast(f.Partner, t, 1) && !OwnHoldsAtLeast(t, 1) &&
        ChooseCashingSuit(false) && FindPartnerEntry(true)) {
        ChosenSuitHonourLeadRules(Done);
        return Done;
    }
    if (PlanPartnerAKQSuit() && LowestOfCurSuit(Done)) return true;
    CurSuit = f.PrevWinSuit;
    return false;
}

// The three-of-A-K-Q holding with partner's five and the leader's short
// top honour: the suit runs from the top and no low card goes toward it.
bool PartnerRunsTheSuitAnyway(Fact& f)
{
    const i32 s = ChosenSuit, t = f.Trumps;
    if (HoldsAtLeast(f.Partner, t, 1) || !PartnerLacksMasterOutside(s, false) || !f.TrumpsKnown) return false;
    if (!SideDealtTopHonours(s, false) || His(s, 5) == 0 || His(s, 4) < kTen) return false;
    return Mine(s, 1) >= kQueen && !OwnHoldsAtLeast(s, 3);
}

// A low card toward partner's A-K-J, the suit planned; or, at a slam, the
// mark on that suit's ace. True when either rule took the lead over (the
// low-card rule whether or not the leader holds a card there, the mark
// always undecided): the trump-control steps are then passed over for this
// lead.
bool LowTowardPartnersAKJ(bool& Done, Fact& f)
{
    if (!AdvancedLevel() || f.CardsPlayed < 4 || !ShortSuitOverTrumpsPartnerVoid() || !FindPartnerAKJShortFit())
        return false;
    if (OppsDefeatWith(1, false) || PartnerRunsTheSuitAnyway(f)) return false;
    if (ChooseLowestCd()) {
        Done = true;
        PlanSuits[0] = ChosenSuit;
    }
    return true;
}

bool MarkAceSuitAtSlam(Fact&)
{
    if (!SlamContract() || !AdvancedLevel() || !SuitNearTrumpLenPartnerVoid() || !FindPartnerAKJShortFit())
        return false;
    CursorScope keep(CurSuit);
    CurSuit = ChosenSuit;
    MarkAceSuit();
    return true;
}

} // namespace

MidStep MidGameTrumpControlRules(bool& Done, Fact& f)
{
    if (Done || StrongSuitAtGame(Done, f)) return MidStep::Next;
    if (Done || LowTowardPartnersAKJ(Done, f) || MarkAceSuitAtSlam(f)) return MidStep::Next;
    MidTrumpControlSteps(Done, f);
    return MidStep::Next;
}

} // namespace kestrix
