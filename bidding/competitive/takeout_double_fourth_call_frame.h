// The working values of the fourth call after a takeout-double auction: the
// facts read once at entry, the call under construction and the rule
// groups tried in order. A group runs only while the turn is open.
#pragma once

#include "core/state.h"
#include "core/vocabulary.h"

namespace kestrix::competitive {

struct TkOutDblFourthFrame {
    // Read once at entry, in this order.
    TCallRec PartnerLast{};     // partner's last call, passes and doubles included
    i32 PartnerSuitLen = -1;    // cards in partner's last strain; 0 notrump, -1 a pass
    i32 LosersX2 = 0;           // half losers
    i32 Longest = 0;            // strictly longest suit, 0 when shared
    TCallRec OppFirst{};
    TCallRec OppSecond{};
    TCallRec SideSecond{};      // blank when there is none; By 'D' when it stood doubled
    i32 SecondBidSuit = -1;     // 1..4, 0 notrump, -1 none
    TCallRec SideFirst{};       // strain ' ' when the side's first call was a double
    WideChar AgreedSuit = 'b';
    i32 LongestLen = 0;
    WideChar LongestLetter = 't';
    bool SideFlag = false;

    // The call under construction: a chosen bid sets Decided and Strain
    // (and NewLevel where the rule writes one), and the closing step makes it.
    bool Decided = false;
    WideChar Strain = 'b';
    bool Ended = false;       // a pass or double is made, or the turn is left without a call
    bool DoubleMade = false;  // the penalty double stands: no bid after it

    bool Open() const { return !Decided && !Ended; }

    bool BidAt(WideChar level, WideChar strain)
    {
        Auction.NewLevel = level;
        return BidKept(strain);
    }
    bool BidKept(WideChar strain)
    {
        Strain = strain;
        Decided = true;
        return true;
    }
    bool Pass();
};

// The rule groups, in the order they are tried.
void FourthCallFirstRules(TkOutDblFourthFrame& f);         // ace replies and the first rules
void FourthCallFirstRulesLevelFixed(TkOutDblFourthFrame& f);  // the last first rules, level fixed
void FourthCallNotrumpBlock(TkOutDblFourthFrame& f);       // partner's notrump; always decides
void FourthCallAfterNotrumpRules(TkOutDblFourthFrame& f);  // partner's suit
void FourthCallCueBidBlock(TkOutDblFourthFrame& f);        // the side's cue bid; always decides
void FourthCallJumpRules(TkOutDblFourthFrame& f);          // no cue bid: the jump auctions
void FourthCallCallFlagBlock(TkOutDblFourthFrame& f);      // the call flag and the answer suit
void FourthCallLastRules(TkOutDblFourthFrame& f);          // the last rules

} // namespace kestrix::competitive
