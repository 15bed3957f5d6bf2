#include "bidding/competitive/later_deciders.h"

namespace kestrix {

// The overcall, cue bid or double over the opponents' bidding comes later.
void ChooseOvercallOrDouble(bool&, WideChar&) {}
// The competitive rebid decision comes later.
void CompetitiveRebidDecision(bool&, bool&, WideChar&) {}
// The call over an opposing two-bid comes later.
void CallOverOppTwoBid(bool&, WideChar&) {}
// The calls over the opponents' notrump transfer come later.
void CallOverOppTransfer(bool&, bool&, WideChar&) {}
// The reply to the grand slam force comes later.
void GrandSlamForceReply(WideChar&, bool&) {}
// The major-or-notrump choice comes later.
void PickMajorOrNTCall(bool&, WideChar&) {}
// The Benjamin 2C opener's rebid by playing tricks comes later.
void RebidByPlayingTricks(bool&, WideChar&) {}
// The answer to the Benjamin 2C opener's rebid comes later.
void AnswerBenjaminRebid(bool&) {}

} // namespace kestrix
