#include "play/third_hand/defence_after_dummy.h"

#include "play/third_hand/defender_third_rules.h"

namespace kestrix {

// The defender's third card after the dummy's second-hand card. The rule
// groups before the closing fallback come with their own rule set; until
// then every case goes to the defender's last third-hand rules.
void DefThirdCdAfterDummy(bool& Decided) { DefThirdHandRules(Decided); }

} // namespace kestrix
