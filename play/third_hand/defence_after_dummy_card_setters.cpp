// The cards the later groups of the defender's third card after the
// dummy's card hand over to the follow rules and card setters.
#include "play/following/entries.h"
#include "play/predicates/following_play_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/third_hand/defence_after_dummy_frame.h"

namespace kestrix {

bool AfterDummySecondCard(bool& Done, const DefAfterDummyFacts& f)
{
    CurSuit = f.LedSuit;
    PlaySecondCardDone(Done);
    return true;
}

bool AfterDummyCardAsWinner(bool& Done, const DefAfterDummyFacts& f, i32 k)
{
    CurSuit = f.LedSuit;
    ChooseSlotAndUpdateWinner(Done, k);
    return true;
}

bool AfterDummyCardQuietly(bool& Done, const DefAfterDummyFacts& f, i32 k)
{
    CurSuit = f.LedSuit;
    CurCardIdx = k;
    Done = true;
    return true;
}

bool OvertakeForSingletonRuff(bool& Done, const DefAfterDummyFacts& f)
{
    const i32 slot = OwnSuitSlot();
    if (slot != 0 && OwnHoldsAtLeast(slot, 1)) return false;
    CurSuit = f.LedSuit;
    CurCardIdx = 1;
    SuitToNote = ChosenSuit;
    NoteOwnSuitSlot();
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefSuit = ChosenSuit;
    UpdateTrickWinner();
    Done = true;
    return true;
}

} // namespace kestrix
