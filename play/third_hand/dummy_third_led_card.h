// Short reads and commits shared by dummy's master-and-finesse rules and its
// ace-queen rules: every card they choose is of the suit led.
#pragma once

#include "play/predicates/short_reads.h"
#include "play/third_hand/dummy_third_hand.h"

namespace kestrix::dummy_third {

inline i32 WinRank() { return WinningCard.Rank; }
// Fewer than n cards of the suit led have been played.
inline bool FewerPlayedThan(const DummyThirdFacts& f, i32 n) { return Pl(f, n) == 0; }

// Dummy's card in the suit led at this slot, the trick's winner brought up
// to date. The finders the rules ask may have left the cursor elsewhere.
inline bool PlayLedAndUpdate(bool& Done, const DummyThirdFacts& f, i32 slot)
{
    CurSuit = f.LedSuit;
    return DecideAndUpdate(Done, slot);
}

} // namespace kestrix::dummy_third
