#include "play/suit_leads/entries.h"

#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"

namespace kestrix {

// The first side suit CurSeat holds that is not ChosenSuit (with
// skipChosen) or not CurSuit (without): ChosenSuit. The cursor stays.
bool FindOtherHeldSideSuit(bool skipChosen)
{
    if (!IsSeat(CurSeat)) return false;
    const i32 except = skipChosen ? ChosenSuit : CurSuit;
    return ChooseFirstSuit([except](i32 s) { return s != except && OwnTop(s, 1) != 0; }, ScanSuits::SideOnly,
                           ScanCursor::Stays);
}

} // namespace kestrix
