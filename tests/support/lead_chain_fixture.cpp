#include "tests/support/lead_chain_fixture.h"

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/suit_lead_services.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

namespace kestrix::test {

void NorthToLeadAfterAce(const char* contract, i32 tricks, const std::string& north, const std::string& south,
                         const std::string& east, i32 trumpsGone, i32 ledSuit, bool aceCountsPlayed)
{
    SetContract(contract, kNorth);
    PlayedCards = {};
    SeatSuitFlags = {};
    Ruffed = {};
    ShowedOut = {};
    PlanSuits = {};
    PlanActiveF = PlanHoldF = PlanKeepF = RuffPlanF = PlanLeadF = PlanRecFlag = false;
    RuffPlanSuit = 0;
    LeadPlan = TLeadPlanRec{};
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
    StrongSideSuit = ShortWeakSuit = 0;
    SolidTrumps = false;
    LongFitSuit = 0;
    TrickMargin = 0;
    NotedSuit = SuitMemo = KeepSuit = FinesseSuit = 0;
    FollowUpLead = TFollowUpLeadRec{};
    OpeningLd = TOpeningLdRec{};
    Prefs.Advanced = 1;
    Prefs.Basic = 0;
    PutHandInPlay(kNorth, north);
    PutHandInPlay(kSouth, south);
    PutHandInPlay(kEast, east);
    PutHandInPlay(kWest, "...");
    for (i32 seat = 1; seat <= 4; ++seat) CardsPlayedBy(seat) = tricks;
    PlayCounts.TricksNS = tricks;
    TrumpsPlayedNS = 0;
    TrumpsPlayedEW = trumpsGone;
    // The opponents' highest trumps are the ones gone.
    const i32 t = DealState.TrumpSuit;
    for (i32 r = kAce, k = 0; r >= kTwo && k < trumpsGone; --r) {
        bool ours = false;
        for (i32 seat : {kNorth, kSouth})
            for (i32 j = 1; j <= 13; ++j) ours = ours || Hands[seat][t][j].Rank == r;
        if (ours) continue;
        PlayedCards[t][++k] = TCardRec{r, t};
        PlayedCards[t][k].Seat = kEast;
    }
    LastTrick = {};
    LastTrick[1] = TCardRec{kAce, ledSuit};
    LastTrick[1].Seat = kNorth;
    LeadCard = LastTrick[1];
    if (aceCountsPlayed) PlayedCards[ledSuit][1] = LastTrick[1];
    DeriveStartOfPlay();
    SeatToPlay(kNorth);
    SavedSeat = kNorth;
    CurSuit = ledSuit;
    ChosenSuit = ChosenCardIdx = 0;
}

std::string NorthChoice(bool done)
{
    if (!done || !IsSuit(ChosenSuit) || ChosenCardIdx < 1) return "none";
    const i32 r = Hands[kNorth][ChosenSuit][ChosenCardIdx].Rank;
    if (r == 0) return "none";
    return std::string(1, "SHCD"[ChosenSuit - 1]) + "23456789TJQKA"[r - 1];
}

} // namespace kestrix::test
