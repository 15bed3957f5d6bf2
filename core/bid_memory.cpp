#include "core/bid_memory.h"

namespace kestrix {

WideChar TargetOpponent = 'b';
WideChar SlamJumpBidder = 'b';
WideChar OvercallerLetter = ' ', PreemptBidder = ' ', ModernTkOutResponder = ' ';
WideChar WeakJumpOvercaller = ' ', AceCueBidder = ' ', SplinterAnswerer = ' ';
TCallRec SavedCall;
TCallRec OppLastCallSaved;
WideChar OppLetterB = '0';
bool TkOutDblMade = false;
bool ExtraCallMade = false, PenaltyDblFlag = false, ReverseMade = false, StaymanClubsF = false;
bool SpecialCallF = false;
i32 NTLevel = 0;
bool HumanDblEnteredF = false, HumanDblF = false, PenaltyPileF = false, MisBidKeepStrainF = false;

} // namespace kestrix
