#include "flow/decision_watch.h"

namespace kestrix {

DecisionWatcher* ActiveDecisionWatcher = nullptr;

} // namespace kestrix
