// The working values of the competitive fourth call, read once at entry and
// shared by its rule groups, and the flags the decider hands back.
#pragma once

#include "bidding/common/reads.h"
#include "core/state.h"

namespace kestrix::responder_rebid {

struct CompetitiveFourthCallFrame {
    // Handed back to the caller.
    bool& BidReady;   // a bid in Strain at Auction.NewLevel is to be entered
    bool& PassWanted; // the pass is chosen
    bool& CallMade;   // the call is made: the caller ends at once
    WideChar& Strain;

    // Read once at entry, in this order.
    TCallRec OppFirst{};
    TCallRec Last{};
    TCallRec Second{};
    bool SideFlag = false;
    i32 LastLen = -1;     // 0 after notrump, -1 after a pass; CurSuit is Last's suit
    i32 SecondSuit = -1;  // 1..4, 0 notrump, -1 none
    i32 LongSuit = 0;     // strictly longest suit, 0 when shared
    i32 LongLen = 0;
    WideChar LongLetter = 't';
    WideChar Agreed = 'b'; // as on entry: later agreements do not change it
    TCallRec OppSecond{};
    WideChar OppLastSuit = ' ';
    TCallRec First{};
    // A pass chosen to stand: the closing step does not replace it.
    bool PassEnds = false;

    // A bid in a strain; with a level, Auction.NewLevel is set first.
    void Bid(WideChar strain)
    {
        Strain = strain;
        BidReady = true;
    }
    void BidAt(WideChar level, WideChar strain)
    {
        Auction.NewLevel = level;
        Bid(strain);
    }
    void AgreeAndBid(WideChar strain)
    {
        SetSideAgreedSuit(strain);
        Bid(strain);
    }
    void Pass() { PassWanted = true; }
    void PassAndEnd()
    {
        PassWanted = true;
        PassEnds = true;
    }
};

// The hand holds n or more cards in the suit of a strain (none for notrump
// or no strain).
inline bool HoldsCards(WideChar strain, i32 n) { return RankAt(LetterToSuit(strain), n) != 0; }
// First was made by this seat (its double included).
inline bool FirstByThisSeat(const CompetitiveFourthCallFrame& f) { return MadeByBidder(f.First); }
// First was this seat's double.
inline bool FirstIsOwnDouble(const CompetitiveFourthCallFrame& f) { return f.First.Strain == ' ' && MadeByBidder(f.First); }
// The card at `slot` of the suit of the side's last call; none after
// notrump or a pass.
inline i32 LastSuitRank(const CompetitiveFourthCallFrame& f, i32 slot)
{
    return IsSuitStrain(f.Last.Strain) ? RankAt(CurSuit, slot) : 0;
}

// Partner's negative double answered as the seat's call: true when the
// answer made a call (recorded as the side's fourth bid, CallMade set).
bool AnswerNegativeDoubleAsTheCall(CompetitiveFourthCallFrame& f);

// The rule groups, tried by the decider in order. Each returns true when it
// decided.
bool CompetitiveBelowGameRules(CompetitiveFourthCallFrame& f);
bool CompetitiveHeadRules(CompetitiveFourthCallFrame& f);
// After the side's second call was a double and partner bid since; it
// always decides and returns true when its pass ends the turn.
bool AfterOwnSecondDoubleRules(CompetitiveFourthCallFrame& f);
// The slam move and the main chain, first part: true when a rule decided
// (PassEnds set when its pass stands as it is).
bool CompetitiveMainChainFirstPart(CompetitiveFourthCallFrame& f);
// The main chain, second part, tried when the first part did not decide.
bool CompetitiveMainChainSecondPart(CompetitiveFourthCallFrame& f);

} // namespace kestrix::responder_rebid
