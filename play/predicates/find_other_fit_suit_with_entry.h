#pragma once

namespace kestrix {

// ChosenSuit := dummy's long suit first. True when another suit, not
// marked long for the side, of seven or more between the hands, headed by
// the queen or better in both and missing its ace, stands beside an entry
// to partner outside dummy's long suit (FindPartnerEntry may move
// ChosenSuit to that entry). CurSuit restored.
bool FindOtherFitSuitWithEntry();

} // namespace kestrix
