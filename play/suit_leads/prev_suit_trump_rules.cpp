// The leads from the previous trick's suit, first rules: the trump suit
// held back toward partner's entry, left alone under the opponents' last
// trump, a short top suit beside long trumps, and the finesses toward
// partner.
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/lead_chains/entries.h"
#include "play/predicates/finesse.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/suit_lead_primitives.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/lead_rule_terms.h"
#include "play/suit_leads/prev_suit_lead_frame.h"

namespace kestrix {

namespace {

using namespace lead_terms;
using F = const TPrevSuitFacts;


bool HoldBackTowardPartnerEntry(bool& Done, F& f)
{
    if (!f.TrumpsLed() || !TrumpFitHoldBackTest() || !FindPartnerEntry(false)) return false;
    ChosenSuitHonourLeadRules(Done);
    return true;
}

// The opponents' last trump beats the side's: the trumps are left alone.
bool LastTrumpOutAboveOurs(bool&, F& f)
{
    if (!OppsHoldTrumpCount(1) || !f.TrumpsLed() || SideHasMasterCard()) return false;
    CurSuit = f.PrevWinSuit;
    return true;
}

bool ShortTopSuitBesideLongTrumps(bool& Done, F&)
{
    if (Prefs.Basic || OneMoreTrickDefeats() || !FindShortTopSuitTrumpsLong()) return false;
    return DecideHeldTop(Done);
}

bool MasterTrumpBeforeFinesse(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (!f.TrumpsLed() || !SolidTrumps || f.TrumpsKnown || OneMoreTrickDefeats() || OppOutOfSuitOf(t)) return false;
    if (PlayedCountOf(t) >= 5 || OwnHeld(t) > 1 || !HasMasterCard() || !FindFinesseTowardPartner(false)) return false;
    Done = true;
    ChosenSuit = t;
    ChosenCardIdx = 1;
    return true;
}

bool FinesseTowardPartner(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (!f.TrumpsLed() || f.TrumpsKnown || OneMoreTrickDefeats() || !FindFinesseTowardPartner(false)) return false;
    if (OppOutOfSuitOf(t) || PlayedCountOf(t) >= 6) return false;
    MoreExtraLdRules(Done);
    return true;
}

} // namespace

void PrevSuitTrumpRules(bool& Done, const TPrevSuitFacts& f)
{
    if (Done) return;
    static constexpr RuleFn<F> kRules[] = {HoldBackTowardPartnerEntry, LastTrumpOutAboveOurs,
                                           ShortTopSuitBesideLongTrumps, MasterTrumpBeforeFinesse,
                                           FinesseTowardPartner};
    FirstThatFires(kRules, Done, f);
}

} // namespace kestrix
