// The working values of the late-auction decider (the partnership's sixth
// call, and the fallback of rounds six to eight): its flags and strain, the
// hand and auction facts it reads once at entry, and the rule groups it runs
// in order. Each group runs only while nothing is decided.
#pragma once

#include "core/calls.h"
#include "core/state.h"

namespace kestrix::late_rounds {

struct LateAuctionFrame {
    explicit LateAuctionFrame(bool& decided) : Decided(decided) {}

    bool& Decided;            // the caller's decided flag
    bool PassWanted = false;  // a sub-decider asked for a pass
    bool ReturnNow = false;   // a double was made, or a group ended the turn
                              // without a call: no closing steps, no exit
    WideChar BidStrain = 'b';

    bool TwoOverOneF = false;
    i32 KeyCardAnswer = 0;
    WideChar EnemyLastSuit = ' ';
    TCallRec OwnThirdBid{};
    TCallRec OwnLastCall{};
    TCallRec OwnFirstBid{};
    bool StaymanUsedF = false;
    TCallRec OwnSecondBid{};
    i32 LastCallSuitLen = -1;  // -1 when the last call names no strain
    WideChar AgreedSuit = 'b';
    i32 AgreedSuitNum = -1;
    TCallRec OwnFourthBid{};
    i32 LongSuit = 0;     // 0 when the greatest length is shared
    i32 LongSuitLen = 0;
    i32 AceAnswer = 0;
    i32 Round = 0;
    bool PartnerJumpShiftF = false;
    bool JumpBidF = false;
    bool SideFlag = false;
    WideChar SlamStage = ' ';
    WideChar LongSuitLetter = 't';
    i32 FirstSuitLen = 0;
    TCallRec EnemyFirstBid{};

    // Pass is chosen: the common exit passes for the seat.
    void ChoosePass()
    {
        Decided = true;
        PassChosenF = true;
    }
    // A bid at a written level ('1' = the cheapest legal level).
    void BidAt(WideChar level, WideChar strain)
    {
        Auction.NewLevel = level;
        BidKept(strain);
    }
    // A bid at the level the call under construction holds (the cheapest
    // legal level in the strain).
    void BidKept(WideChar strain)
    {
        BidStrain = strain;
        MakeBid(BidStrain);
        Decided = true;
    }
};

// What the decider reads at entry, in its order: the side's calls, its
// flags cleared, the hand and its points loaded, then the rest of the values.
void LoadLateAuctionFrame(LateAuctionFrame& f);

// The rule groups, in the order the decider runs them. Each returns at once
// when the frame is already decided.
// The opening chain: Lebensohl and notrump ace asks, the inverted-minor
// key-card and cue-bid rules, defences after a double of 1NT, reverse
// rebids, support doubles and redoubles, the penalty double.
void LateOpeningChain(LateAuctionFrame& f);
// Over partner's 5NT with nothing agreed: the side's fourth-bid suit when
// the hand is short in the first and third, the first suit with three or
// more cards of it (more than of the third), else the third suit; the
// strain is agreed and bid at the cheapest level.
void BidSuitAfter5NT(bool& decided, WideChar& strain);
// The second chain: Stayman and Lebensohl continuations, agreed-major and
// game rules, help-suit tries, Drury, new minor and forcing-1NT sequences,
// Michaels, the grand slam force, the takeout doubler, Blackwood and Gerber.
void LateSecondChain(LateAuctionFrame& f);
// While the side's cue-bid flag is set: the control-bidding sequence. Once
// entered it always ends the decider: the caller runs no later group and no
// closing step, only the common exit.
void LateCueBidGroup(LateAuctionFrame& f);
// The seat that made the side's fourth-suit-forcing call.
void FourthSuitBidderGroup(LateAuctionFrame& f);
// The remaining groups: strong twos and Stayman, splinters, two-over-one
// and jump shifts, partner's 3NT, reverses, slam tries and long suits, up
// to the reply to partner's grand slam force.
void LateCallRules(LateAuctionFrame& f);

} // namespace kestrix::late_rounds
