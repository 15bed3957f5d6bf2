// Tests of the trump-drawing chain's safety plays: a long suit split A-K
// against J-9, a tenace of the leader's, the side's trumps against the
// left-hand opponent's second trump and a weak suit partner can ruff.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit marked as the side's long suit whose queen is out, where the
// leader's second card is the king with partner's top two the jack and the
// nine, or the other way round: ChosenSuit := it; CurSuit restored.
bool FindAKOppositeJ9Suit();

// With one more trick for the opponents defeating the contract: the leader
// holds a tenace in ChosenSuit (a missing card between its top two that is
// not accounted for), with partner's cards below it or equal to its top and
// shorter; CurSuit restored, nothing else written.
bool LeaderTenaceInChosenSuit();

// The leader's second trump or partner's top trump beats the left-hand
// opponent's second trump; when so and the side has a long suit, the trumps
// are held back for ruffs (PlanHoldF and RuffPlanF set).
bool TrumpsOutrankLhoSecond();

// A weak side suit partner is void in (ChosenSuit := it, and it stays) that
// partner can ruff: partner holds trumps, fewer than nine cards of it played,
// the leader's top there no master, six or fewer held by the side and the
// right-hand opponent not shown out; CurSuit restored.
bool WeakSuitPartnerCanRuff();

// In the side's marked long side suit: the card of `rank` is out, both
// hands are headed by the king or higher and partner matches the length
// counted for the side: ChosenSuit := it; CurSuit restored.
bool LongSuitTopsRankOut(i32 rank);

// A side suit partner holds K-Q-x or Q-J-x-x in with the ace (and for the
// latter the king) out, where the leader is void or below partner's top and
// no opponent has shown out; writes nothing.
bool PartnerHonourSuitAceOut();

} // namespace kestrix
