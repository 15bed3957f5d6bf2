// The declarer's last third-hand stage: its first groups, then, when none
// of them ended it, its later rules.
#include "play/third_hand/declarer_third_last_groups.h"
#include "play/third_hand/declarer_third_stages.h"
#include "play/predicates/follow_facts.h"

namespace kestrix {

void DeclarerThirdLastStage(bool& Decided, TFollowFacts& f)
{
    if (DeclarerThirdLastTrumpLeads(Decided, f)) return;
    if (DeclarerThirdEightCardFits(Decided, f)) return;
    if (DeclarerThirdLongSuitsAndEntries(Decided, f)) return;
    if (DummysHonourWinsWithCardAbove(f)) {
        DeclarerThirdDummysHonourWinning(Decided, f);
        return;
    }
    if (DeclarerThirdTenacesOverRho(Decided, f)) return;
    if (DeclarerThirdSuitsNearlyOut(Decided, f)) return;
    if (DeclarerThirdHonourCombinations(Decided, f)) return;
    DeclarerThirdLastStageLater(Decided, f);
}

} // namespace kestrix
