// Two whole-hand tests of the declaring side's later leads: a shared side
// suit with tens where one top card is still out, and dummy's long suit
// ready to run after partner's ruff.
#pragma once

#include "core/state.h"

namespace kestrix {

// Some side suit both hands hold two or more deep, not with both second
// cards below the ten and either top below the ten, where exactly one of
// the five top cards is still out and the side lacks the master. CurSuit
// restored.
bool SharedSuitWithTensNoMaster();

// Partner is void in a side suit CurSeat holds other than dummy's long suit
// (ChosenSuit := it); four or more of the long suit are played, CurSeat is
// void there, partner holds five or more and its two top cards win. CurSuit
// restored.
bool DummyLongSuitAfterPartnerRuff();

} // namespace kestrix
