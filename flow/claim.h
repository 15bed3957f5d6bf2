// The Claim command: the user states North-South's total tricks and the
// hand is scored at once as if played.
#pragma once

#include <string>

#include "core/state.h"

namespace kestrix {

extern std::string ClaimEntry;  // the claim window's text as last read

// The command.
void HandleClaim();
// The number a claim entry stands for ("0".."9", "10".."13"); -1 when the
// entry is not valid.
i32 ClaimValue(const std::string& entry);
// The totals of North-South's tricks a claim may state now: the tricks they
// have won, up to those plus the tricks still to play.
void ClaimRange(i32& lowest, i32& highest);

} // namespace kestrix
