// The analyses of the start of play and of each computer card: long-suit,
// honour, tenace and ruffing marks that the play rules read.
#pragma once

#include "core/state.h"

namespace kestrix {

extern i32 ShortSuitHeldLen;
extern Arr<Arr<bool, 1, 4>, 0, 3> ShortSuitMarks;  // rows N, S, E, W; [suit]
inline bool& ShortSuitMarkOf(i32 seat, i32 suit) { return ShortSuitMarks[RowNSEW(seat)][suit]; }
extern i32 RuffPlanSuit;
extern i32 LongSuitNT;
extern Arr<Arr<bool, 0, 3>, 0, 3> SideSuitMarks;     // rows N, S, W, E; [suit - 1]
extern Arr<Arr<bool, 0, 3>, 0, 3> StartHonourSuits;  // rows N, S, E, W; [suit - 1]
extern Arr<bool, 0, 3> NTSlamSuitMarks;              // spades, hearts, diamonds, clubs
extern Arr<Arr<WideChar, 0, 3>, 0, 3> BidSuits;      // rows N, S, E, W; [suit - 1]: the seat's letter
inline bool& SideSuitMarkOf(i32 seat, i32 suit) { return SideSuitMarks[RowNSWE(seat)][suit - 1]; }
inline bool& StartHonourSuitOf(i32 seat, i32 suit) { return StartHonourSuits[RowNSEW(seat)][suit - 1]; }
inline bool& NTSlamSuitMark(i32 suit) { return NTSlamSuitMarks[RowSHDC(suit)]; }
inline WideChar& BidSuitOf(i32 seat, i32 suit) { return BidSuits[RowNSEW(seat)][suit - 1]; }

// Any suit carries the mark the start of a notrump slam sets.
bool AnyNTSlamSuitMarked();
// The first suit (spades to diamonds) CurSeat holds, marked at the start of
// a notrump slam, topped below the queen and not the master: CurSuit,
// ChosenSuit there and ChosenCardIdx := CurSeat's lowest card. When none:
// false, with CurSuit and ChosenSuit left at the last suit tried.
bool FindMarkedSuitLowDiscard();

void NoteShortSuitHeldLen();
void MarkHonourSequenceSuits();
void NoteShortSuitsForRuff();
void MarkDummyVoids();
// The start-of-play marks of the declaring side and of the seat to play.
void MarkEstablishableSuits();
void MarkFourHonourSuits();
void MarkTenaceSuits();
void MarkHonourPatterns();
void MarkGuardedHonours();
// CurSeat or its partner holds the ten (the nine) of CurSuit among its five
// highest cards; with an honour: that hand's top card is the jack or higher.
bool SideHoldsTenInTopFive();
bool SideHoldsNineInTopFive();
bool SideHoldsTenUnderHonour();
// ChosenSuit := the first suit where CurSeat's top card is the ten while
// the ace, king, queen and jack are gone.
bool FindMasterTenSuit();
// Cards ranked ten or higher among the top five cards of CurSeat and of its
// partner in a suit (CurSuit when the suit is 0 or less).
i32 CountSideTensUp(i32 suit);
// CurSeat and its partner hold the ace, king and queen of CurSuit (of
// ChosenSuit with the flag).
bool SideHoldsAKQ(bool useChosenSuit, bool& found);

} // namespace kestrix
