// A held suit without the side's master that one opponent has left.
#pragma once

namespace kestrix {

// Some suit CurSeat holds lacks the side's master and exactly one opponent
// has shown out of it. Sets nothing; CurSuit restored.
bool SuitOneOppOutNoMaster();

} // namespace kestrix
