#include "tests/support/last_resort_fixture.h"

#include "core/play_state.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/trick_one_tests.h"
#include "tests/support/play_fixture.h"

namespace kestrix::test {

void LastResortPosition(const char* south, const char* north, const char* played, i32 tricks, const char* call, i32 ledSuit)
{
    SouthLeadsAsDeclarer(call, south, north, played, kEast);
    for (i32 seat = 1; seat <= 4; ++seat) CardsPlayedBy(seat) = tricks;
    PlayCounts.TricksNS = tricks;
    TrumpsPlayedEW = PlayedCountOf(DealState.TrumpSuit);  // the trumps gone, as the trick loop counts them
    SavedSeat = kSouth;
    PlanSuits = {};
    PlanActiveF = PlanHoldF = PlanKeepF = PlanLeadF = RuffPlanF = PlanRecFlag = false;
    RuffPlanSuit = SuitMemo = FinesseSuit = 0;
    SeatSuitMemo = TSeatSuitMemoRec{};
    WinnerMemo = TWinnerMemoRec{};
    SolidTrumps = false;
    AgreedStrainNS = AgreedStrainEW = 'b';  // no suit agreed, as each deal starts
    TrickMargin = 0;
    LeadPlan = TLeadPlanRec{};
    OpeningLd = TOpeningLdRec{};
    LeadCard.Suit = ledSuit;
    LongFitSuit = LongestCountedFitSuit();
    ChosenSuit = ChosenCardIdx = 0;
}

TLastLeadFacts LastResortEntryFacts()
{
    TLastLeadFacts f;
    f.TrumpsGone = TrumpsAllAccounted();
    f.CardsPlayed = CardsPlayedByCurSeat();
    f.Partner = PartnerSeat();
    f.IsDecl = IsDeclarer();
    f.Trumps = DealState.TrumpSuit;
    f.MoreTrumps = SideHasMoreTrumps();
    f.LedSuit = LastLeadSuit();
    CurSuit = f.LedSuit;
    return f;
}

} // namespace kestrix::test
