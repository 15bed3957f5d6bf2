#include "flow/undo.h"
#include "ui/back_buffer.h"
#include "ui/trick_review.h"

#include <vector>

#include "core/block_copy.h"
#include "core/dialogs.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "flow/flow_flags.h"
#include "flow/start_play.h"
#include "platform/platform.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/suit_marks.h"
#include "play/second_hand/cashing_plans.h"
#include "ui/play_drawing.h"
#include "ui/play_markers.h"
#include "ui/prompts.h"

namespace kestrix {

namespace {

StateBlocks& Registry()
{
    static StateBlocks blocks;
    return blocks;
}

template <typename T>
void Reg(T& v)
{
    RegisterPlayUndoState(&v, sizeof(T));
}

void RegisterOwnState()
{
    static bool done = false;
    if (done) return;
    done = true;
    // The cards, the trick and its history, the counts.
    Reg(Hands);
    Reg(PlayedCards);
    Reg(CurrentTrick);
    Reg(LastTrick);
    Reg(AllTricks);
    Reg(LeadCard);
    Reg(WinningCard);
    Reg(PlayCounts);
    Reg(TrumpsPlayedNS);
    Reg(TrumpsPlayedEW);
    Reg(PointsShown);
    Reg(FirstPlays);
    Reg(PenaltyCard);
    Reg(TableCards);
    Reg(PlayMemory);
    // What the cards have shown.
    Reg(ShowedOut);
    Reg(Ruffed);
    Reg(LeadCdRanks);
    Reg(SignalMemo);
    Reg(DefSuitSlots);
    Reg(SuitToNote);
    Reg(LedCdCopy);
    Reg(NotedCd);
    Reg(KnownVoidsN);
    Reg(KnownVoidsE);
    Reg(KnownVoidsS);
    Reg(KnownVoidsW);
    Reg(AceSuitMarks);
    Reg(SeatSuitFlags);
    Reg(SeatSuitMarks);
    Reg(ChosenSuitMarks);
    Reg(SuitLedMarks);
    Reg(LongSuitMarksNS);
    Reg(LongSuitMarksEW);
    Reg(LongSuitMarked);
    Reg(LongSuitMarkedN);
    Reg(LongSuitMarkedE);
    Reg(LongSuitMarkedS);
    Reg(LongSuitMarkedW);
    Reg(SideSuitMemo);
    Reg(SideSuitNote);
    // The plan state of the play rules.
    Reg(FiveCdSuit);
    Reg(RuffPlanF);
    Reg(WinnerMemo);
    Reg(PrevWinnerMemo);
    Reg(PlanSuits);
    Reg(LeadPlan);
    Reg(PlanActiveF);
    Reg(PlanKeepF);
    Reg(AvoidSuit);
    Reg(PlanHoldF);
    Reg(LeadRuleLatch);
    Reg(FinesseSuit);
    Reg(DiscardSuit);
    Reg(KingSuitNote);
    Reg(LongFitSuit);
    Reg(LdToPartnerF);
    Reg(DefLdDoneF);
    Reg(OpeningLd);
    Reg(HonourCountdown);
    Reg(StartLongSuits);
    Reg(AQTenaces);
    Reg(ShortSuitHeldLen);
    Reg(ShortSuitMarks);
    Reg(RuffPlanSuit);
    Reg(SafePlayPlan);
    Reg(AltPlanSeatSuit);
    Reg(LastDiscard);
    Reg(SolidTrumps);
    Reg(NineFitTopTrumpsF);
    Reg(PlanLeadF);
    Reg(SecondCdLdF);
    Reg(ThreeHighTrumpsF);
    Reg(SkipLongFitF);
    Reg(TrumpLedF);
    Reg(NotedSuit);
    Reg(NTSlamLdMadeF);
    Reg(EightFitSuit);
    Reg(TopCardScore);
    Reg(SuitMemo);
    Reg(KeepSuit);
    Reg(LongGoodSuit);
    Reg(LongHonourSuit);
    Reg(HonourScanSuit);
    Reg(NoMasterSuit);
    Reg(FollowUpLead);
    Reg(SuitPlanSet);
    Reg(DummyTopCdPlayed);
    // The seats' weak-suit and cashing plans run from trick to trick too:
    // without them a trick taken back left a plan made on it behind.
    Reg(CashPlans);
    Reg(CashingPlans);
}

// A trick's saved state. The buffer is kept from deal to deal and only
// `Used` says whether it holds a snapshot, so taking one is a plain copy:
// no allocation, and no clearing of the buffer before it is written.
struct Snapshot {
    std::vector<unsigned char> Bytes;
    std::size_t Used = 0;  // 0: no snapshot of this trick
};

// [trick number] = the state at the start of that trick; index 0 unused.
std::vector<Snapshot> Snapshots(14);
int CurrentTrickNo = 0;

void Save(Snapshot& s)
{
    const std::size_t total = Registry().TotalSize();
    if (s.Bytes.size() < total) s.Bytes.resize(total);
    s.Used = total;
    Registry().SaveTo(s.Bytes.data());
}

bool Restore(const Snapshot& s)
{
    if (s.Used != Registry().TotalSize()) return false;
    Registry().RestoreFrom(s.Bytes.data(), s.Used);
    return true;
}

} // namespace

void RegisterPlayUndoState(void* data, std::size_t size)
{
    if (!Registry().Has(data)) Registry().Add(data, size);
}

void ClearTrickSnapshots()
{
    for (Snapshot& s : Snapshots) s.Used = 0;
    CurrentTrickNo = 0;
}

void TakeTrickSnapshot()
{
    RegisterOwnState();
    int n = PlayCounts.PlayedN + 1;
    if (n < 1 || n > 13) return;
    Save(Snapshots[n]);
    CurrentTrickNo = n;
}

void RestoreTrickStart()
{
    if (CurrentTrickNo >= 1 && CurrentTrickNo <= 13) Restore(Snapshots[CurrentTrickNo]);
}

bool UndoLastTrick()
{
    RegisterOwnState();
    if (CurrentTrickNo < 1) return false;
    int target = CurrentTrick[1].Rank != 0 ? CurrentTrickNo : CurrentTrickNo - 1;
    if (target < 1 || Snapshots[target].Used == 0) return false;
    EraseTrickArea();
    RepaintFromBackBuffer();
    if (!Restore(Snapshots[target])) return false;
    CurrentTrickNo = target;
    if (Prefs.ShowTricksF) DrawTricksPanel();
    if (TrickReviewShown()) ShowTrickReview();
    RedrawPlayHands();
    // The dummy too: a card of its taken back shows at once, not only once
    // its empty place is clicked.
    EraseDummyArea();
    RedrawDummyHand(1);
    CardDrawCount = 1;
    RepaintFromBackBuffer();
    CurSeat = LeadCard.Seat;
    Rect r;
    ClearMidPrompt(false, r);
    return true;
}

void UndoLastTrickCommand()
{
    if (UndoLastTrick()) RestartPlay = true;
}

} // namespace kestrix
