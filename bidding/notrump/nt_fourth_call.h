// The fourth call of a partnership that opened in notrump: the decider's
// working values, its rule groups and the small routines beside it. The
// decider loads the hand and the auction into one record, tries its rule
// groups in order and, when none has decided, hands the call to the
// responder's later rules; it then books the side's fourth bid.
#pragma once

#include "core/state.h"

namespace kestrix {

struct TNTFourth {
    TCallRec LastCall;    // the side's last call, passes and doubles included
    TCallRec OppFirst;    // the opponents' first bid ('D' a double; blank none)
    TCallRec OpenBid;     // the side's notrump opening
    TCallRec RespBid;     // the responder's first bid
    TCallRec FourthBid;   // the side's fourth-bid record as it stood at entry
    WideChar Agreed = 'b';
    i32 LongSuit = 0;     // strictly longest suit, 0 when shared
    i32 LongLen = 0;
    WideChar LongLetter = 't';
    i32 LenInLast = 0;    // -1 when the last call is a pass
    bool StaymanUsed = false;
    bool Decided = false;
    // A pass that leaves the side's fourth-bid record as it was, or a
    // double after Stayman: the decider returns at once.
    bool ReturnAtOnce = false;
    WideChar Strain = 'b';
};
// Nothing decided yet and no return asked.
inline bool NTFourthOpen(const TNTFourth& v) { return !v.Decided && !v.ReturnAtOnce; }

// The rule groups, in the decider's order: the chain of interference
// situations, the game and slam rules, the rules after Stayman and the
// rules of the transfer, competitive and natural sequences.
void NTFourthGroupA(TNTFourth& v);
void NTFourthGroupB(TNTFourth& v);
void NTFourthGroupC(TNTFourth& v);
void NTFourthGroupD(TNTFourth& v);
// The second half of group B's game and slam rules.
void NTFourthGroupBLater(TNTFourth& v);
// Group A's chain when the opponents' first bid and responder's first bid
// share a strain (responder doubled their bid, or bid their strain).
void NTFourthAfterResponderDouble(TNTFourth& v);

// PassBid, CountPass and the decision made.
void PassAndDecide(TNTFourth& v);
// The call makers of the rules: a bid in the strain (at the level left in
// NewLevel, or at the level given), a bid or a pass when the strain is
// blank (the call maker takes no blank), a pass that keeps the fourth-bid
// record as it was, and the ace asks: with the notrump flag cleared, as
// Gerber, or keeping the notrump flag.
void FourthBid(TNTFourth& v, WideChar strain);
void FourthBidAt(TNTFourth& v, WideChar level, WideChar strain);
void FourthBidOrPass(TNTFourth& v, WideChar strain);
void FourthPassRecordKept(TNTFourth& v);
void FourthAsk(TNTFourth& v);
void FourthGerberAsk(TNTFourth& v);
void FourthPlainAsk(TNTFourth& v);
// A long suit of seven, else Gerber with two equal five-card suits over a
// weak notrump's 3NT, else a new biddable suit; clubs at the five level,
// six with 22 or more and a void (or a long suit over a weak notrump).
void BidLongSuitOrAskAces(TNTFourth& v);

// A second suit of five headed by the queen second or better, and a third
// of three likewise, outside the main long suit.
bool HasTwoStrongSideSuits();
// The major to cue against the opponents' defence when the hand does not
// stop it; 'b' none.
WideChar OppDefenceMajorCue();
// The side's second, fourth and sixth bids name three different suits.
bool ThreeDifferentSuitsBid();

} // namespace kestrix
