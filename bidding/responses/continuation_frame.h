// The working values of one run of the second-call continuation, shared by
// its rule groups.
#pragma once

#include "core/state.h"

namespace kestrix {

struct ContinuationFrame {
    i32 StopperCount = 0;
    bool& Done;
    bool& ContF9;
    bool& OwnLevel;
    bool& RaiseMade;
    bool& PassWanted;
    bool& CallMade;
    bool& NTOvercallAnswer;
    WideChar& Strain;
    WideChar OppLastSuitCh = ' ';
    i32 OppLastSuitNo = -1;
    i32 LongSuitLen = 0, LongSuitNo = 0;
    WideChar LongSuitCh = 't';
    TCallRec SideFirst{}, SideLast{}, OppFirst{};
    i32 Len = -1;  // the bidder's length in the suit of the side's last call
    bool Settled = false;
    bool Ended = false;  // the continuation returns at once
};
// Nothing decided yet and the continuation not ended.
inline bool ContinuationOpen(const ContinuationFrame& f) { return !f.Done && !f.Ended; }

// ---- The continuation's later groups, in their order.
// Passed hands with a good hand and the opponents' three- and four-level
// bids; may make the call itself (CallMade, Ended).
void PassedHandsAndHighInterference(ContinuationFrame& f);
// Limit raises, the passed hand's Drury raise, and raises, cue bids and long
// suits over a three- or four-level bid or a weak jump overcall; most make
// the call themselves (CallMade, Ended).
void LimitRaisesAndRaisesOverPreempts(ContinuationFrame& f);
// Answers to partner's opening over a low overcall: notrump, negative and
// penalty doubles, long suits, the trap pass and the pre-empt.
void AnswersOverAnOvercall(ContinuationFrame& f);
// The competitive block of an unpassed hand with ten or more whose right-hand
// opponent has just bid or doubled: its gate and first rules, then its
// long-suit rules (which set CurSuit to the long suit) and its unbid-suit
// rules.
void CompetitiveBlock(ContinuationFrame& f);
void CompetitiveLongSuitRules(ContinuationFrame& f);
void CompetitiveUnbidSuitRules(ContinuationFrame& f);
// Answers to partner's minor opening with a balanced hand: notrump, cue bids,
// minor raises and new minors.
void BalancedAnswersToPartnersMinor(ContinuationFrame& f);
// Hands without a long suit (4-4-3-2, 4-4-4-1): the first rules, then the
// general responder chooser with its corrections, or the rules for the
// bidder's own first bid.
void FourCardHands(ContinuationFrame& f);
// The corrections of the chooser's call; fromTheFirst false skips the first
// (after the quiet limit raise, which asks no chooser).
void CorrectTheChoice(ContinuationFrame& f, bool fromTheFirst);
void BiddersOwnFirstBidRules(ContinuationFrame& f);
// Notrump over their weak two, the lead-directing double of their notrump,
// the new suit over partner's minor, and the pass after a lead-directing
// double of their strong two.
void NotrumpLeadDoubleAndNewSuits(ContinuationFrame& f);
// Hands of ten or more HCP that nothing decided: the bidder's own second
// call after partner passed, the answers after doubles, weak twos and
// passed hands, raises over high interference and the balanced notrump
// answers, then the corrections of the call chosen.
void HandsWithTenOrMore(ContinuationFrame& f);
void CorrectionsOfTheChosenCall(ContinuationFrame& f);
// The closing rules: the responder's own hand when nothing else decided.
void ClosingRules(ContinuationFrame& f);
// The nested answer to partner's take-out double over their bid: chooses a
// call or asks for a pass.
void AdvanceTkOutDblOverBid(ContinuationFrame& f);

inline bool DecideContinuation(ContinuationFrame& f, WideChar strain)
{
    f.Strain = strain;
    f.Done = true;
    return true;
}

} // namespace kestrix
