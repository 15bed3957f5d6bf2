// Tests of the trump-drawing chain's ruffing plans: an A-K suit both hands
// hold beside eight solid trumps, a long solid side suit beside them, and
// dummy's long suit run by ruffs.
#pragma once

#include "core/state.h"

namespace kestrix {

// Eight solid trumps, the leader's top and partner's second card of
// ChosenSuit the queen or higher, and an A-K suit both hands hold besides
// it; writes nothing.
bool ConfirmAceKingSuitBothHold();

// Eight or more solid trumps, four or more played: a side suit of nine or
// more cards with three of A-K-Q dealt to the side, the jack accounted for,
// seven or more of it in one hand; CurSuit restored.
bool SolidNineFitSideSuit();

// Dummy's long suit (ChosenSuit := it, in every case), marked long or solid,
// with three of A-K-Q dealt to the side and partner holding exactly one
// winner outside it: the trumps kept for ruffs (PlanSuits[0] := trumps,
// RuffPlanF, PlanActiveF); CurSuit restored.
bool DummyLongSuitRuffPlan();

} // namespace kestrix
