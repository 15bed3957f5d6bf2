#include "play/third_hand/defender_third_rules.h"

namespace kestrix {

// Stand-in until the second half of the defender's last third-hand rules is built: no rule fires.
bool DefThirdHandRulesLater(bool&, const TDefThirdFacts&) { return false; }

} // namespace kestrix
