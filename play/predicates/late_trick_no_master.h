// Late in the play without the master: CurSeat has played nine cards or
// more and its side lacks the master of CurSuit.
#pragma once

namespace kestrix {

bool LateTrickNoMaster();

} // namespace kestrix
