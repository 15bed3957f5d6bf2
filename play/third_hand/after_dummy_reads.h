// Short reads the later groups of the defender's third card after the
// dummy's card share: CurSeat's and the dummy's k-th card of the suit led,
// the dummy's counted length there, who is winning, and the card steps.
#pragma once

#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/third_hand/defence_after_dummy_frame.h"

namespace kestrix::after_dummy {

inline i32 My(const DefAfterDummyFacts& f, i32 k) { return RankOf(CurSeat, f.LedSuit, k); }
inline i32 Dum(const DefAfterDummyFacts& f, i32 k) { return RankOf(f.Dummy, f.LedSuit, k); }
inline bool MyAtLeast(const DefAfterDummyFacts& f, i32 n) { return HoldsAtLeast(CurSeat, f.LedSuit, n); }
inline bool DumAtLeast(const DefAfterDummyFacts& f, i32 n) { return HoldsAtLeast(f.Dummy, f.LedSuit, n); }
// The dummy's counted length of the suit led.
inline i32 DumCounted(const DefAfterDummyFacts& f) { return IsSuit(f.LedSuit) ? CountedLenRef(f.LedSuit) : 0; }
inline bool PartnerWins(const DefAfterDummyFacts& f) { return WinningCard.Seat == f.Partner; }
inline bool PartnerWinsWith(const DefAfterDummyFacts& f, i32 rank)
{
    return PartnerWins(f) && WinningCard.Rank == rank;
}
inline bool HoldsTrumps(const DefAfterDummyFacts& f) { return IsSuit(f.Trumps) && OwnHoldsAtLeast(f.Trumps, 1); }
inline bool DummyHoldsTrumps(const DefAfterDummyFacts& f)
{
    return IsSuit(f.Trumps) && HoldsAtLeast(f.Dummy, f.Trumps, 1);
}
inline bool SideSuitLed(const DefAfterDummyFacts& f) { return f.LedSuit != f.Trumps; }
inline void RecordLedSuitPlan(const DefAfterDummyFacts& f, bool mark)
{
    LeadPlan.DefSuit = f.LedSuit;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefMark = mark;
}
// Slot k of the suit led, the trick's winner brought up to date.
inline bool PlaySlot(bool& Done, const DefAfterDummyFacts& f, i32 k)
{
    CurSuit = f.LedSuit;
    ChooseSlotAndUpdateWinner(Done, k);
    return true;
}
// A hand-over: the chooser picks the card in the suit led, and the group
// ends whatever it decided.
inline bool HandTo(bool& Done, const DefAfterDummyFacts& f, void (*chooser)(bool&))
{
    CurSuit = f.LedSuit;
    chooser(Done);
    return true;
}

} // namespace kestrix::after_dummy
