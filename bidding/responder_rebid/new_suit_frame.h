// The working values of the responder's new-suit rebid (game values or
// more, no strain agreed yet): the caller's flag and strain, the side's
// calls and the hand facts read once at entry, the fourth-suit call its
// rules share, and its three rule groups.
#pragma once

#include <array>
#include <cstddef>

#include "bidding/common/rule_module.h"

namespace kestrix::responder_rebid {

struct NewSuitFrame {
    bool& Done;        // the caller's flag: every change is seen at once
    WideChar& Strain;  // the caller's strain of the call being built

    // Read once at entry, in this order; Agreed, OppLastSuit, SideFlag and
    // JumpShifted keep their entry values while the rules change the marks.
    i32 LongSuit = 0;              // the strictly longest suit, 0 when shared
    TCallRec Second = kEmptyCall;  // the side's second bid
    TCallRec Last = kEmptyCall;    // the side's last call, passes and doubles included
    TCallRec First = kEmptyCall;   // the side's first bid
    WideChar Agreed = 'b';         // the side's agreed strain; 'b' none
    TCallRec Third = kEmptyCall;   // the side's third bid
    WideChar OppLastSuit = ' ';    // the opponents' last suit; ' ' none
    i32 LastLen = -1;              // cards in Last's suit: 0 notrump, -1 no strain
    i32 LastSuit = -1;             // 1..4, 0 notrump, -1 none
    WideChar SevenCardStrain = '0';  // the first seven-card suit (S, H, D, C); '0' none
    i32 LongLen = 0;               // the length of LongSuit, 0 when LongSuit is 0
    WideChar LongStrain = 't';     // the letter of LongSuit, 't' when LongSuit is 0
    i32 FirstLen = 0;              // cards in First's suit, 0 notrump or none
    bool JumpShifted = false;      // the seat to act's jump-shift mark
    bool SideFlag = false;         // the side's flag byte
    bool TwoOverOne = false;       // the side's two-over-one mark

    // The side's unbid fourth suit ('b' none), read anew each time: in the
    // club-diamond-heart sequence with fewer than four spades it also sets
    // the two level and a spade jump-shift mark.
    WideChar FourthSuit() const;
    // A call at `level` in `strain`, decided.
    void Bid(WideChar level, WideChar strain)
    {
        Auction.NewLevel = level;
        Strain = strain;
        Done = true;
    }
};

using NewSuitRule = RuleOf<NewSuitFrame>;

// Tries the rules in order until one applies; true when one has.
template <std::size_t N>
bool FirstNewSuitRuleThatApplies(const std::array<NewSuitRule, N>& rules, NewSuitFrame& f)
{
    for (const NewSuitRule rule : rules)
        if (rule(f)) return true;
    return false;
}

// The player level's Basic byte (several rules hold back there).
inline bool BasicPlayerLevel() { return Prefs.Basic != 0; }
// The opponents have made no second bid.
inline bool NoOppSecondBid() { return CallIsBlank(OppSecondBidNow()); }

// Reads the entry values into `f`.
void LoadNewSuitValues(NewSuitFrame& f);

// The fourth suit forcing: decides the fourth suit with the side's
// fourth-suit marks (over partner's one-heart rebid with fewer than four
// spades a two-spade jump shift; after a club opening and a heart rebid
// with four spades a natural spade bid). Returns false and changes nothing
// else when the side has no fourth suit, so that no call goes out without
// a strain: the decision stands as it was.
bool ForceWithFourthSuit(NewSuitFrame& f);

// The two early calls: the cheapest notrump (partner overcalled and our
// side bid minors and notrump, or a strain agreed other than partner's
// last), then a pass over partner's preempt repeated at game. Either sets
// Done.
void NewSuitEarlyCalls(NewSuitFrame& f);
// An unbid suit of four cards or more to show: on success Strain holds it,
// the level is '1' and Done is set.
bool PickNewSuit(NewSuitFrame& f);

enum class NewSuitGroup { Uncontested, PickedSuit, NoUsableSuit };
// The group that decides after the pick (`picked`: the pick succeeded).
NewSuitGroup ChooseNewSuitGroup(const NewSuitFrame& f, bool picked);

// The groups, in the decider's order. The uncontested rules decide every
// time and end the decider; the other two end in the decider's exit.
void NewSuitUncontestedRules(NewSuitFrame& f);
// The picked suit stands: the rules that keep it or replace it.
void NewSuitPickedSuitRules(NewSuitFrame& f);
// No usable new suit: support, three-card and weak-hand rules.
void NewSuitNoUsableSuitRules(NewSuitFrame& f);

} // namespace kestrix::responder_rebid
