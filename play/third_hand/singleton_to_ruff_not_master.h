// A side singleton of CurSeat's, the partner void, worth ruffing once the
// trumps are safe.
#pragma once

namespace kestrix {

// True when the trumps are all accounted for (or the side's unbroken top
// trumps, running through both hands, cover every trump the opponents
// hold) and LastSingletonPartnerVoid finds a side suit (ChosenSuit) in
// which CurSeat holds one card, not the master, and the partner none.
// CurSuit restored.
bool SingletonToRuffNotMaster();

} // namespace kestrix
