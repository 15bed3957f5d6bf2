#include "bidding/notrump/defence_calls.h"

namespace kestrix {

// The natural long-suit call over an opposing 1NT comes later.
void MakeLongSuitOvercall(i32, bool&, WideChar&) {}
// The Astro calls come later.
void MakeAstroOvercall(i32, bool&, bool&, WideChar&) {}
// The Becker calls come later.
void MakeBeckerOvercall(i32, bool&, bool&, WideChar&) {}
// The Brozel calls come later.
void MakeBrozelOvercall(i32, bool&, WideChar&) {}
// The Cappelletti calls come later.
void MakeCappellettiOvercall(i32, bool&, WideChar&) {}
// The DONT calls come later.
void MakeDONTOvercall(i32, bool&, WideChar&) {}
// The Landy calls come later.
void MakeLandyOvercall(i32, bool&, bool&, WideChar&) {}
// The Ripstra calls come later.
void MakeRipstraOvercall(i32, bool&, bool&, WideChar&) {}
// The transfer overcalls come later.
void MakeTransferOvercall(i32, bool&, bool&, WideChar&) {}
// The continuation after a 1NT defence comes later.
void Def1NTContinuation(bool&, WideChar&) {}
// The call after an enemy splinter comes later.
void ActionOverSplinter(bool&, WideChar&) {}

// The rules after an enemy Jacoby 2NT come later; with none applying the
// seat is asked to pass.
void AfterEnemyJacoby2NT(bool&, bool& passF, WideChar&) { passF = true; }

} // namespace kestrix
