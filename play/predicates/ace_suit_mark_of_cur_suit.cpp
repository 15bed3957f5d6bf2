#include "play/predicates/ace_suit_mark_of_cur_suit.h"

#include "play/predicates/predicates.h"

namespace kestrix {

i32 AceSuitMarkOfCurSuit() { return IsSuit(CurSuit) && AceSuitMark(CurSuit) ? CurSuit : 0; }

} // namespace kestrix
