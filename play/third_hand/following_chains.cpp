// The declarer's third-hand stages after the first, in order: each runs
// only while nothing is decided.
#include "play/third_hand/declarer_third_stages.h"
#include "core/state.h"
#include "play/third_hand/entries.h"

namespace kestrix {

void DeclarerThirdLaterStages(bool& Decided, TFollowFacts& f)
{
    DeclarerThirdSecondStage(Decided, f);
    if (Decided) return;
    CurSuit = f.LedSuit;
    DeclarerThirdStageThreeFirstRule(Decided, f);
    if (!Decided) DeclarerThirdTenacePlays(Decided, f);
    if (!Decided) DeclarerThirdDummyWinsAndTrumpLeads(Decided, f);
    if (!Decided) DeclarerThirdFourthStageRest(Decided, f);
    if (!Decided && !f.DeclarerStopF) DeclarerThirdLastStage(Decided, f);
}

} // namespace kestrix
