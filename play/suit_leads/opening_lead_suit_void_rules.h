// The leads in the suit of the opening lead when one of the declaring
// side's hands is void there.
#pragma once

namespace kestrix {

// True exactly when it chose the card (Done set).
bool OpeningLeadSuitVoidRules(bool& Done);

} // namespace kestrix
