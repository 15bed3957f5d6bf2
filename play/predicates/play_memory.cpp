// The play-memory tables and the defence suit slots.
#include "core/play_state.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/trick_one_tests.h"

namespace kestrix {

TSignalMemoRec SignalMemo;
Arr<i32, 0, 3> DefSuitSlots{};
i32 SuitToNote = 0;
TCardRec LedCdCopy;
Arr<bool, 1, 4> KnownVoidsN{}, KnownVoidsE{}, KnownVoidsS{}, KnownVoidsW{};
Arr<bool, 0, 3> AceSuitMarks{};
Arr<bool, 0, 15> SeatSuitFlags{};
Arr<i32, 1, 4> CombinedLens{};
i32 SideTrumpLen = 0;
i32 FiveCdSuit = -1;
bool RuffPlanF = false;
TCardRec NotedCd;

TWinnerMemoRec WinnerMemo, PrevWinnerMemo;
TLeadPlanRec LeadPlan;
bool PlanActiveF = false, PlanKeepF = false;
i32 AvoidSuit = 0;
bool PlanHoldF = false;
bool LeadRuleLatch = false;
i32 SavedSeat = 0;
i32 FinesseSuit = 0;
i32 DiscardSuit = 0;
bool LowWinnerFoundF = false, BeatsWinnerF = false;
i32 ChosenCardRank = 0;
i32 KingSuitNote = 0;
TSuitSeatNoteRec SuitSeatNote;

void ClearSecondHandMemo() { SuitSeatNote = TSuitSeatNoteRec{}; }
bool DefPlanRecFlag = false;
i32 LongFitSuit = 0;
Arr<i32, 0, 1> SideSuitNote{};

// DefSuitSlots keeps its entries in the order North, East, West, South.


i32 OwnSuitSlot() { return IsSeat(CurSeat) ? DefSuitSlotOf(CurSeat) : 0; }
i32 PartnerSuitSlot() { return IsSeat(CurSeat) ? DefSuitSlotOf(PartnerOf(CurSeat)) : 0; }

void NoteOwnSuitSlot()
{
    if (!IsSeat(CurSeat)) return;
    i32& e = DefSuitSlotOf(CurSeat);
    if (e == 0 || CardsPlayedByCurSeat() == 1)
        if (SuitToNote != DealState.TrumpSuit) e = SuitToNote;
}

void NotePartnerSuitSlot()
{
    if (!IsSeat(CurSeat)) return;
    if (DefSuitSlotOf(CurSeat) == 0) DefSuitSlotOf(PartnerOf(CurSeat)) = SuitToNote;
}

bool OppSuitSlotIs(i32 suit)
{
    if (!IsSeat(CurSeat)) return false;
    return DefSuitSlotOf(LhoOf(CurSeat)) == suit || DefSuitSlotOf(RhoOf(CurSeat)) == suit;
}

i32 FirstLeadRankInSuit()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return 0;
    return LeadRanksOf(CurSeat, CurSuit)[0];
}

i32 SecondLeadRankInSuit()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return 0;
    return LeadRanksOf(CurSeat, CurSuit)[1];
}

void ClearDefenceSuitSlots()
{
    DefSuitSlots = {};
    SuitToNote = 0;
}

void ClearSignalMemo() { SignalMemo = TSignalMemoRec{}; }

void ClearPlayRuleMemory()
{
    ClearSignalMemo();
    ClearDefenceSuitSlots();
    LedCdCopy = TCardRec{};
    NotedCd = TCardRec{};
    KnownVoidsN = {};
    KnownVoidsE = {};
    KnownVoidsS = {};
    KnownVoidsW = {};
    AceSuitMarks = {};
    SeatSuitFlags = {};
    ClearSuitMarkTables();
    ClearRuleMemory();
    CombinedLens = {};
    SideTrumpLen = 0;
    FiveCdSuit = -1;
    RuffPlanF = false;
    WinnerMemo = PrevWinnerMemo = TWinnerMemoRec{};
    PlanSuits = {};
    LeadPlan = TLeadPlanRec{};
    PlanActiveF = PlanKeepF = false;
    AvoidSuit = 0;
    PlanHoldF = false;
    LeadRuleLatch = false;
    FinesseSuit = 0;
    DiscardSuit = 0;
    LowWinnerFoundF = BeatsWinnerF = false;
    KingSuitNote = 0;
    LongFitSuit = 0;
    SideSuitNote = {};
    ClearStartOfPlayMarks();
    ClearCashPlans();
    ClearCashingPlans();
    SeatSuitMemo = TSeatSuitMemoRec{};
    // The lead rules' recorded plan belongs to one deal: left raised, it
    // steered the next deal's leads and plays.
    PlanRecFlag = false;
    SuitSeatNote = TSuitSeatNoteRec{};
    DefPlanRecFlag = false;
    LastRuleSuit = PlanLeaderSeat = 0;
    SideAKQSuitF = false;
    GoodTrumpHonours = false;
}

} // namespace kestrix
