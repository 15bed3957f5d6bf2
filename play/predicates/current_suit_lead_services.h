// Finders and pickers the declaring side's late leads use around the
// current suit: short suits the side commands, partner's honour suit as a
// plan, the side suit of a two-suiter and the dummy's trumps.
#pragma once

#include "core/state.h"

namespace kestrix {

// CurSeat := SavedSeat; when CurSuit is a suit other than trumps, the slot
// of CurSeat's lowest card there into ChosenCardIdx (and CurCardIdx), which
// it returns; 0 when void or CurSuit is trumps. ChosenSuit is not written.
i32 ChooseLowestSideCdInCurSuit();
// The dummy's counted trump length is not zero.
bool DummyHoldsTrumps();
// The first side suit where both hands are headed by the jack or better and
// the side holds its ace, king and queen, either five together with two or
// more each and the jack in one hand, or three together with both holding
// it: ChosenSuit.
bool FindShortSideAKQSuit();
// The first side suit but CurSuit, five or fewer together, where CurSeat
// holds the master with the next rank below it and partner one card at
// most: ChosenSuit.
bool FindShortMasterSequenceSuit();
// The first side suit, its ace not played, where CurSeat holds A-10+ and a
// third card below the ten opposite partner's two or more headed by the ten
// or better, or the king opposite partner's holding without the ace: the
// declaring side's plan names it for partner (DeclMark set). True when found.
bool NotePartnerHonourSuitPlan();
// The side suit of CurSeat's two suits (a, b): its top card, a low or top
// card, or its master, by partner's holding there and in trumps; CurSuit
// stays on that suit. True when a card is chosen.
bool PlaySideSuitOfTwoSuiter(i32 a, i32 b);

} // namespace kestrix
