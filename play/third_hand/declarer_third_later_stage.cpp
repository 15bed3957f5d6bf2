// The later rules of the declarer's last third-hand stage, group by group;
// the first rule that acts ends the stage, and the closing group always
// acts.
#include "play/third_hand/declarer_third_later.h"
#include "play/third_hand/declarer_third_stages.h"
#include "play/predicates/follow_facts.h"

namespace kestrix {

void DeclarerThirdLastStageLater(bool& Decided, TFollowFacts& f)
{
    if (Decided) return;
    CurSuit = f.LedSuit;
    if (DeclarerThirdSecondCardFinesses(Decided, f)) return;
    if (DeclarerThirdLeadPlans(Decided, f)) return;
    if (DeclarerThirdRememberedWinners(Decided, f)) return;
    if (DeclarerThirdCashingTests(Decided, f)) return;
    if (DeclarerThirdClosingRulesFirst(Decided, f)) return;
    if (DeclarerThirdClosingRulesSecond(Decided, f)) return;
    DeclarerThirdClosingRulesLast(Decided, f);
}

} // namespace kestrix
