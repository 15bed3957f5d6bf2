#include "tests/support/further_cd_fixture.h"

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/state.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"

namespace kestrix::test {

void ClearFurtherCdPlans()
{
    SafePlayPlan = TSafePlayPlanRec{};
    PlanSuits = {};
    FinesseSuit = 0;
    LeadPlan = TLeadPlanRec{};
    WinnerMemo = TWinnerMemoRec{};
    OpeningLd = TOpeningLdRec{};
    TrickMargin = 0;
    FiveCdSuit = -1;
    AQTenaces = {};
    PlanLeadF = LdToPartnerF = PlanActiveF = false;
    SavedSeat = 3;
    Prefs.Advanced = 1;
    Prefs.Basic = 0;
}

} // namespace kestrix::test
