#include "play/third_fourth/third_fourth.h"

namespace kestrix {

// The third- and fourth-hand rules come later; until then they decide nothing.
void DummyThirdHandRules(bool&, bool&) {}

} // namespace kestrix
