// The facts about the auction and the hand that every rule set of the
// partnership's third call reads once when it starts, and the small shared
// tests over them.
#pragma once

#include "bidding/first_call/entries.h"  // ContractDoubled
#include "core/state.h"
#include "bidding/common/reads.h"

namespace kestrix {

struct RebidValues {
    TCallRec OwnLast{};    // the side's last call ("0b " a pass)
    TCallRec OwnFirst{};   // the side's first bid
    TCallRec OppFirst{};   // the opponents' first bid, By ' ' when none
    TCallRec OppSecond{};  // their second bid, By ' ' none, 'D' a double
    WideChar SecondBidder = ' ';   // who made the side's second bid
    WideChar AgreedStrain = 'b';   // 'b' when none
    WideChar OppLastStrain = ' ';  // ' ' while they have bid no suit
    WideChar TopLongLetter = '0';  // the higher of two equal long suits of five or more
    WideChar LongLetter = 't';     // 't' when two suits share the greatest length
    i32 LongSuit = 0;              // the strictly longest suit, 0 when shared
    i32 LongLen = 0;
    i32 LastSuitLen = -1;          // -1 when the last call names no suit
    i32 FirstSuitLen = 0;
    i32 LastSuitNum = -1;          // suit of OwnLast: 1..4, 0 notrump, -1 none
    i32 LosersX2 = 0;              // losing tricks in half losers
    bool SideMark = false;         // the side's flag
};

// Fills the values in the order the rule sets read them; the length in the
// last-call suit leaves CurSuit on that suit, as the rules expect.
void LoadRebidValues(RebidValues& v);

// The long suit's quality plus its length.
i32 LongScore(const RebidValues& v);

// The rank of card `slot` of a suit named by number or letter; 0 when the
// hand holds fewer cards, and for anything that is no suit (notrump, 'b',
// a number outside 1..4): such a suit holds no cards.
i32 RankIn(WideChar strain, i32 slot);
inline bool HoldsCard(i32 suit, i32 slot) { return RankAt(suit, slot) != 0; }
// The hand's length in a suit given by its letter; 0 for no suit.
i32 LenIn(WideChar strain);

// Who did what: the letters of the contract's bidder and of the side.

inline bool BidderMadeFirstBid(const RebidValues& v) { return v.OwnFirst.By == BidLetter; }
inline bool PartnerMadeFirstBid(const RebidValues& v) { return v.OwnFirst.By == PartnerLetter(); }

// The two ways a rebid rule names its call: a strain at a level, or a strain
// alone (the level already set). Either decides the call.
inline void NameCallAt(bool& decided, WideChar& callStrain, WideChar strain, WideChar level)
{
    Auction.NewLevel = level;
    callStrain = strain;
    decided = true;
}
inline void NameCallStrain(bool& decided, WideChar& callStrain, WideChar strain)
{
    callStrain = strain;
    decided = true;
}

// The caller's decided flag and call strain a rule set writes, with the two
// ways of naming the call as its own steps; a rule set's state starts with it.
struct RebidCall {
    bool& Decided;
    WideChar& CallStrain;

    void Bid(WideChar strain, WideChar level) { NameCallAt(Decided, CallStrain, strain, level); }
    void BidNoLevel(WideChar strain) { NameCallStrain(Decided, CallStrain, strain); }
};

} // namespace kestrix
