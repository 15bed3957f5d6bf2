// Bidding memory shared by the rule sets: who did what in the current
// auction. Cleared by the per-deal reset.
#pragma once

#include "core/state.h"

namespace kestrix {

extern WideChar TargetOpponent;       // 'b' = none
extern WideChar SlamJumpBidder;       // 'b' = none
extern WideChar OvercallerLetter, PreemptBidder, ModernTkOutResponder;  // ' ' = none
extern WideChar WeakJumpOvercaller, AceCueBidder, SplinterAnswerer;     // ' ' = none
extern TCallRec SavedCall;
// The opponents' last call when the user's turn began (the overcall rules
// read it too).
extern TCallRec OppLastCallSaved;
extern WideChar OppLetterB;
extern bool TkOutDblMade;             // a take-out double has been made in this auction
extern bool ExtraCallMade, PenaltyDblFlag, ReverseMade, StaymanClubsF;
extern bool SpecialCallF;               // set after certain calls (a negative double)
extern i32 NTLevel;
extern bool HumanDblEnteredF, HumanDblF, PenaltyPileF, MisBidKeepStrainF;
// The slam sequence of this deal: the convention has been used up (no
// key-card follow-ups), the sequence is over (later rounds only pass), and
// the seat whose key-card answer showed two with the queen or a void.
extern bool SlamConvUsedF, SlamConvDoneF;
extern WideChar KeyQueenShower;       // ' ' = none

// The lead-directing double of this deal: the flag and the doubled call
// (level digit as a number, suit 1..4, 0 notrump). Made by the bidding,
// read by the play's signals and opening lead.
struct TLeadDirDblBid {
    i32 Level = 0;
    i32 Suit = 0;
};
extern bool LeadDirDbl;
extern TLeadDirDblBid LeadDirDblBid;

} // namespace kestrix
