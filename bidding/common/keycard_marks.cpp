#include "bidding/common/keycard_marks.h"

namespace kestrix {

bool RKCInUse = false;
WideChar KeycardResponder = 'b';

void ClearKeycardMarks()
{
    RKCInUse = false;
    KeycardResponder = 'b';
}

} // namespace kestrix
