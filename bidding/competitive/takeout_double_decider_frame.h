// The working record of the take-out-double decider: the facts it loads
// once at entry, the call under construction, and the marks that steer its
// rule groups. Its rule files read and write only this record and the
// game state the rules name.
#pragma once

#include "bidding/common/reads.h"
#include "core/auction_record.h"
#include "core/vocabulary.h"

namespace kestrix {

struct TkOutDblFrame {
    // Loaded at entry, in this order.
    i32 Longest = 0;           // strictly longest suit, 0 when shared
    i32 LongLen = 0;           // its length, 0 when shared
    WideChar LongStrain = 't'; // its strain; 't' when shared
    i32 PartnerLen = -1;       // length in the side's last-call strain; -1 when that was no bid
    WideChar PartnerStrain = 'b';
    TCallRec FirstBid;         // the side's first bid
    i32 Losers = 0;            // losing tricks, in half losers
    WideChar Agreed = 'b';     // the side's agreed strain

    // The call under construction.
    bool Decided = false;
    WideChar Strain = 'b';     // stays 'b' for a double
    bool PreemptDone = false;

    bool Ended = false;        // the call is made and the run ends without the epilogue
    bool ToSecondBlock = false; // the modern answer's first block goes on to its second
    bool DoubleRecorded = false; // this run recorded the side's take-out double itself
    i32 CallsAtEntry = 0;      // calls recorded before this run
};

// The run stays open while nothing is decided and the run has not ended.
inline bool TkOutDblOpen(const TkOutDblFrame& f) { return !f.Decided && !f.Ended; }

// The rule groups' shared reads. Strains compare as letters: 'h' and above
// are the majors and notrump; below 'h' the minors, 'b' and a blank cell.
inline bool MajorOrNotrump(WideChar s) { return s >= 'h'; }
inline bool Minor(WideChar s) { return s < 'h'; }
inline bool AcolOff() { return !IsConvOn("ACOLF"); }
// Support for partner's major or notrump: four cards, or three without Acol.
inline bool MajorFit(const TkOutDblFrame& f) { return f.PartnerLen >= 4 || (f.PartnerLen == 3 && AcolOff()); }
// The top card of the suit of the side's last call is the jack or better.
inline bool SideLastCallSuitHeadedByJack()
{
    const i32 suit = SideLastCallSuit();
    return IsSuit(suit) && HandRank(suit, 1) >= kJack;
}
// This run's call already stands (a double made by a rule): no later rule
// may replace it with another call.
inline bool CallAlreadyMade(const TkOutDblFrame& f) { return RecordedCallCount() != f.CallsAtEntry; }

// Decides a bid: the strain, at the level left in Auction.NewLevel.
inline bool Bid(TkOutDblFrame& f, WideChar strain)
{
    f.Strain = strain;
    f.Decided = true;
    return true;
}
// Decides a bid at a level.
inline bool BidAt(TkOutDblFrame& f, WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    return Bid(f, strain);
}
// A raise of partner's strain at a level, agreeing the suit.
inline bool Raise(TkOutDblFrame& f, WideChar level)
{
    BidAt(f, level, f.PartnerStrain);
    SetSideAgreedSuit(f.PartnerStrain);
    return true;
}

// The pass of this decider: marks a passed hand where it applies, passes
// and counts the pass; the run then ends.
void TkOutDblPass(TkOutDblFrame& f);
// The level of a raise of partner's last-bid suit; decides in that strain.
void RaisePartnerSuit(TkOutDblFrame& f);
// Sets the call maker's double or redouble mark as the auction allows;
// false when neither is legal.
bool MarkDoubleOrRedouble();
// A double by a rule of this decider: decides only when the double is made.
bool TkOutDblDouble(TkOutDblFrame& f);
// Doubles and records the side's take-out double of its own first bid
// (Doubler, DbledCall) and completes the call; false when no double or
// redouble can stand.
bool RecordTkOutDblOfFirstBid(TkOutDblFrame& f);

// The 2NT limit raise of partner's suit: a jump shift that agrees the suit,
// alerted where the switch asks.
void BidLimitRaiseTwoNotrump(TkOutDblFrame& f);

// The fit for a jump raise with under six points: five clubs (four with
// Acol), four diamonds, four of a major or notrump, or three of a major
// headed by the jack or better for a middle-level player with six
// high-card points, without Acol.
inline bool WeakJumpRaiseFit(const TkOutDblFrame& f)
{
    const WideChar p = f.PartnerStrain;
    const i32 len = f.PartnerLen;
    return (p == 'c' && (len >= 5 || (len == 4 && !AcolOff()))) || (p == 'd' && len >= 4) ||
           (MajorOrNotrump(p) && len >= 4) ||
           (MajorOrNotrump(p) && len == 3 && !Prefs.Advanced && HCP >= 6 && AcolOff() && SideLastCallSuitHeadedByJack());
}
// Decides a four-card major at the cheapest level: hearts when the hand
// holds four, else spades; a strong six-card major of the hand jumps.
void BidFourCardMajor(TkOutDblFrame& f);
// The jump shift of an advanced player with six cards of a major, none in
// partner's minor, over a one-level contract.
bool JumpShiftInLongMajor(TkOutDblFrame& f);

// Rule groups, in the order the decider tries them.
void TkOutDblOpeningRules(TkOutDblFrame& f);      // groups A and B
void ModernTkOutAnswerFirstBlock(TkOutDblFrame& f); // group C, first block
void ModernTkOutAnswerSecondBlock(TkOutDblFrame& f); // group C, second block
void TraditionalTkOutAnswers(TkOutDblFrame& f);    // group D
void GeneralTkOutAnswers(TkOutDblFrame& f);        // group E

} // namespace kestrix
