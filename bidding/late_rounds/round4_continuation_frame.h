// The working values of the round-four continuation (the rest of the
// partnership's fifth call once the round-four decider's own rules have
// decided nothing): the caller's decided flag, the hand and auction facts
// read once at entry, the ways a rule ends, its pass and honour tests, and
// the rule groups it runs in order.
#pragma once

#include "core/calls.h"
#include "core/sides.h"
#include "core/state.h"
#include "bidding/common/reads.h"

namespace kestrix::late_rounds {

struct Round4ContinuationFrame {
    explicit Round4ContinuationFrame(bool& decided) : Decided(decided) {}

    bool& Decided;            // the caller's flag; a rule sets it where it decides
    bool PassWanted = false;  // set only by the middle rule set
    bool AskDone = false;     // scratch flag of the ace asks that do not decide
    WideChar Strain = 'b';    // the strain handed to MakeBid
    bool Ended = false;       // a rule made its call or passed: nothing more runs

    // Read once at entry, in this order.
    i32 LongSuit = 0;  // 0 when the greatest length is shared
    WideChar LongLetter = 't';
    i32 LongLen = 0;
    WideChar Agreed = 'b';
    TCallRec First{};
    bool StaymanUsed = false;
    TCallRec Last{};    // partner's last call
    i32 LastLen = -1;   // 0 when it is in notrump, -1 a pass
    TCallRec Third{};
    TCallRec Second{};
    i32 SecondLen = 0;  // 0 when the second bid is in notrump or blank
    bool GameForce = false;
    i32 StoppedSuits = 0;  // partner's last suit not counted
    TCallRec OppFirst{};
    bool JumpShifted = false;
    bool TwoOverOne = false;
    bool SideCue = false;

    bool Open() const { return !Ended; }

    // A bid at a written level ('1' = the cheapest legal level) that leaves
    // the caller's flag alone; BidKept makes it at the level the call under
    // construction holds. The Decide forms also set the flag.
    bool BidAt(WideChar level, WideChar strain)
    {
        Auction.NewLevel = level;
        return BidKept(strain);
    }
    bool BidKept(WideChar strain);
    bool DecideAt(WideChar level, WideChar strain)
    {
        Decided = true;
        return BidAt(level, strain);
    }
    bool DecideKept(WideChar strain)
    {
        Decided = true;
        return BidKept(strain);
    }
    // The same, the strain then agreed for the side.
    bool DecideAndAgreeAt(WideChar level, WideChar strain)
    {
        DecideAt(level, strain);
        SetSideAgreedSuit(strain);
        return true;
    }
    bool DecideAndAgreeKept(WideChar strain)
    {
        DecideKept(strain);
        SetSideAgreedSuit(strain);
        return true;
    }
    // The seat's ace ask at the level the ask writes: with the caller's flag
    // (decided) or with the scratch flag.
    bool AskForAces(bool& flag);
    bool DecidingAceAsk() { return AskForAces(Decided); }
    bool ScratchAceAsk() { return AskForAces(AskDone); }
    // The continuation's pass procedure, and the end of the routine.
    bool Pass();
    // A routine that was handed the call has made it (or none): the routine
    // ends, and a turn left without a call passes, so it still ends in one.
    bool EndAfterHandOver(i32 callsBefore);
};

inline bool ContinuationOpen(const Round4ContinuationFrame& f) { return f.Open(); }
// No strain agreed by the side.
inline bool NothingAgreed(const Round4ContinuationFrame& f) { return LetterIsNone(f.Agreed); }
// The opponents have bid (their first bid has a level).
inline bool OppsHaveBid(const Round4ContinuationFrame& f) { return !IsBlankLetter(f.OppFirst.Level); }
// The opponents have made no call.
inline bool OppsSilent(const Round4ContinuationFrame& f) { return IsBlankLetter(f.OppFirst.By); }
// The strictly longest suit is a minor of at least len cards.
inline bool LongMinor(const Round4ContinuationFrame& f, i32 len) { return IsMinorSuit(f.LongSuit) && f.LongLen >= len; }
// No jump by the side: no jump bid, no jump shift by either of the pair.
inline bool NoJumps(const Round4ContinuationFrame& f) { return NoJumpBySide() && !f.JumpShifted; }
// This seat made the side's first bid.
inline bool ThisSeatOpened(const Round4ContinuationFrame& f) { return f.First.By == BidLetter; }
// The strictly longest suit is a minor (any length).
inline bool LongSuitIsMinor(const Round4ContinuationFrame& f) { return IsMinorSuit(f.LongSuit); }
// The agreed strain is a major.
inline bool AgreedMajor(const Round4ContinuationFrame& f) { return IsMajorStrain(f.Agreed); }
// The agreed strain is partner's last.
inline bool AgreedIsPartners(const Round4ContinuationFrame& f)
{
    return !NothingAgreed(f) && f.Agreed == f.Last.Strain;
}

// The continuation's pass: made, counted and remembered.
void Round4ContinuationPass();
// The first suit (by the order of the tests) holding a king, queen or jack
// not backed by a third honour, else one headed by the ace without one:
// its letter; '0' none.
WideChar UnbackedHonourSuit();
// Some suit the side has not shown is headed by K-Q without the ace and has
// a third card.
bool HasKQxUnshownSuit();

// The rule groups, in the order the continuation tries them; each runs
// only while the frame is open.
// This seat has jump-shifted: the first half of its rules.
void Round4ContinuationJumpShiftRules(Round4ContinuationFrame& f);
// This seat has jump-shifted: the second half, then the 3NT contract and
// partner's new suit without a jump shift.
void Round4ContinuationJumpShiftLaterRules(Round4ContinuationFrame& f);
// After a reverse, and after the side's weak and strong two-bids.
void Round4ContinuationReverseAndTwoBidRules(Round4ContinuationFrame& f);
// After a two-over-one response, and the fits below game.
void Round4ContinuationTwoOverOneRules(Round4ContinuationFrame& f);
// The side has cue-bid in a suit contract: the slam rules, in two halves.
void Round4ContinuationCueSlamRules(Round4ContinuationFrame& f);
void Round4ContinuationCueSlamLaterRules(Round4ContinuationFrame& f);
// Ace-ask replies, the notrump rebids and the last suit-contract rules.
void Round4ContinuationAceReplyAndNotrumpRules(Round4ContinuationFrame& f);
// The side's notrump auction: after Stayman, then transfers and defences.
void Round4ContinuationStaymanRules(Round4ContinuationFrame& f);
void Round4ContinuationNotrumpRules(Round4ContinuationFrame& f);

} // namespace kestrix::late_rounds
