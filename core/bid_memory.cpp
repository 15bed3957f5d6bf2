#include "core/bid_memory.h"
#include "core/turn_state.h"

namespace kestrix {

WideChar TargetOpponent = 'b';
bool LeadDirDbl = false;
TLeadDirDblBid LeadDirDblBid;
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
bool SlamConvUsedF = false, SlamConvDoneF = false;
WideChar KeyQueenShower = ' ';

const TurnStateEntries kBidMemoryTurnState{TargetOpponent, LeadDirDbl, LeadDirDblBid, SlamJumpBidder, OvercallerLetter, PreemptBidder,
                                           ModernTkOutResponder, WeakJumpOvercaller, AceCueBidder, SplinterAnswerer,
                                           SavedCall, OppLetterB, TkOutDblMade, ExtraCallMade, PenaltyDblFlag,
                                           ReverseMade, StaymanClubsF, NTLevel, HumanDblEnteredF, HumanDblF,
                                           PenaltyPileF, MisBidKeepStrainF, SlamConvUsedF, SlamConvDoneF,
                                           KeyQueenShower};

} // namespace kestrix
