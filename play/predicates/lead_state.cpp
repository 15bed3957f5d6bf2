#include "play/predicates/lead_state.h"

namespace kestrix {

TOpeningLdRec OpeningLd;
bool PlanRecFlag = false;
bool LdToPartnerF = false;
bool DefLdDoneF = false;
bool DrawTrumpsChosenF = false;
i32 DrawTrumpCalls = 0;
i32 ShortWeakSuit = 0;

} // namespace kestrix
