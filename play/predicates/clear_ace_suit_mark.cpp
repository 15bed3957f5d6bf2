#include "play/predicates/clear_ace_suit_mark.h"

#include "play/predicates/predicates.h"

namespace kestrix {

void ClearAceSuitMark()
{
    if (IsSuit(CurSuit)) AceSuitMark(CurSuit) = false;
}

} // namespace kestrix
