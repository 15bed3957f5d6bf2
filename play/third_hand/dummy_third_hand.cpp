// Dummy's card at third hand after the declarer's lead: the working values
// and the order of the rule groups.
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/predicates.h"
#include "play/third_hand/dummy_third_hand.h"
#include "play/third_hand/third_fourth.h"
#include "play/third_hand/entries.h"

namespace kestrix {

static DummyThirdFacts TakeDummyThirdFacts()
{
    DummyThirdFacts f;
    f.RuffedSuit = OppRuffedSuit();
    f.LedSuit = CurrentTrick[1].Suit;
    f.TricksDone = CardsPlayedByCurSeat();
    f.Trump = DealState.TrumpSuit;
    f.Partner = PartnerSeat();
    f.TrumpsCounted = TrumpsAllAccounted();
    {
        const i32 keep = CurSuit;
        CurSuit = f.LedSuit;
        f.LedSuitSideLong = IsCurSuitSideLong();
        CurSuit = keep;
    }
    OppFirstBid(f.OppsFirstBid);
    return f;
}

void DummyThirdHandRules(bool& Done, bool& SkipToFallback)
{
    SkipToFallback = false;
    const DummyThirdFacts f = TakeDummyThirdFacts();
    // The named tests read the suit led.
    CurSuit = f.LedSuit;
    if (DummyThirdFirstRules(Done, f)) return;
    if (DummyThirdPlanRules(Done, f)) return;
    if (DummyThirdMasterRules(Done, SkipToFallback, f)) return;
    if (DummyThirdRunningRules(Done, f)) return;
    if (DummyThirdSlamBlock(Done, f)) return;
    if (DummyThirdTenaceRules(Done, f)) return;
    if (DummyThirdLongSuitRules(Done, f)) return;
    CurSuit = f.LedSuit;
    if (!AceQueenOverMissingKing(f)) {
        DummyThirdMainBlock(Done, SkipToFallback, f);
        return;
    }
    DummyThirdAfterMainBlock(Done, f);
}

} // namespace kestrix
