#include "core/double_state.h"

#include "core/state.h"

namespace kestrix {

void SettleDoubleState()
{
    const bool requested = CallFlags[1] || CallFlags[2];
    if (!CallFlags[0]) {
        if (requested || CallFlags[3]) {
            LastDoubler = '0';
            CallFlags[1] = CallFlags[2] = CallFlags[3] = false;
        }
    } else if (requested) {
        LastDoubler = BidLetter;
    }
}

} // namespace kestrix
