// The working values of the round-four extra decider (the first rules of
// the opener's third call): the caller's four cells, the auction and hand
// facts read once at entry, the steps its rules share and the rule groups
// it runs in order. A group runs only while nothing is decided, no pass is
// wanted and the turn has not ended.
#pragma once

#include "core/auction_record.h"
#include "core/calls.h"
#include "core/state.h"
#include "bidding/common/ace_asks.h"
#include "bidding/common/reads.h"

namespace kestrix::late_rounds {

struct Round4ExtraFrame {
    Round4ExtraFrame(bool& decided, bool& passWanted, bool& turnDone, WideChar& bidStrain)
        : Decided(decided), PassWanted(passWanted), TurnDone(turnDone), BidStrain(bidStrain)
    {
    }

    // The caller's cells.
    bool& Decided;
    bool& PassWanted;  // the caller passes for the seat
    bool& TurnDone;    // the call is complete: the caller makes none
    WideChar& BidStrain;
    // A rule returned at once with nothing set: no later rule runs.
    bool ReturnNow = false;

    // Read once at entry, in this order.
    WideChar AgreedSuit = 'b';
    TCallRec OwnLastCall{};
    TCallRec OwnFirstBid{};
    TCallRec OwnThirdBid{};
    i32 LosersX2 = 0;  // half losers
    TCallRec OwnSecondBid{};
    TCallRec EnemyFirstBid{};
    i32 SecondSuitLen = 0;
    i32 LastCallSuitLen = -1;  // 0 notrump, -1 when the last call names no strain
    bool SideFlag = false;
    bool CallFlag = false;
    WideChar SlamStage = ' ';
    WideChar EnemyLastSuit = ' ';
    i32 LongSuitLen = 0;  // 0 when the greatest length is shared
    i32 LongSuit = 0;
    WideChar LongSuitLetter = 't';

    bool Open() const { return !Decided && !PassWanted && !TurnDone && !ReturnNow; }

    // The seat is to pass: the caller makes the pass.
    bool Pass()
    {
        PassWanted = true;
        return true;
    }
    // A bid at a written level ('1' = the cheapest legal level).
    bool BidAt(WideChar level, WideChar strain)
    {
        Auction.NewLevel = level;
        return BidKept(strain);
    }
    // A bid at the level the call under construction holds.
    bool BidKept(WideChar strain)
    {
        BidStrain = strain;
        MakeBid(BidStrain);
        Decided = true;
        return true;
    }
    // The bid a sub-decider chose, unless it asked for a pass. One that
    // chose no strain leaves the turn to the later rules: a bid with no
    // strain would be no call at all.
    bool BidChosen()
    {
        if (PassWanted || !NamesABidStrain(BidStrain)) return true;
        return BidKept(BidStrain);
    }
    // Partner made the side's splinter bid.
    static bool PartnerIsSplinterBidder() { return SplinterBid.Bidder == PartnerLetter(); }
    // The opponents have made no call.
    bool TheyHaveNotCalled() const { return CallIsBlank(EnemyFirstBid); }
    // A call in the agreed suit: a suit is agreed and the call names it.
    bool InAgreedSuit(const TCallRec& c) const { return IsSuitStrain(AgreedSuit) && c.Strain == AgreedSuit; }
    // The suit of partner's last call (0 when it names none).
    i32 LastCallSuit() const { return LetterToSuit(OwnLastCall.Strain); }
    // The strain recorded as the side's agreed suit, then bid at the level
    // the call under construction holds.
    bool AgreeAndBid(WideChar strain)
    {
        SetSideAgreedSuit(strain);
        return BidKept(strain);
    }
    // A sub-decider that took the turn (decided) but made no call leaves
    // the seat with no call at all: the seat passes instead.
    void PassWhenNoCallMade(i32 callsBefore)
    {
        if (!Decided || RecordedCallCount() != callsBefore) return;
        Decided = false;
        PassWanted = true;
    }
    // The seat's own ace ask.
    bool AskForAces()
    {
        StartAceAsk(Decided, BidStrain);
        MakeBid(BidStrain);
        return true;
    }
};

// The rule groups, in the order the decider runs them; each returns at
// once when the frame is no longer open.
// The first rules and the side's notrump met by interference over 2C.
void Round4ExtraFirstRules(Round4ExtraFrame& f);
// Transfers and cue bids after the side's notrump; the partner's take-out
// double.
void Round4ExtraTransferAndCueRules(Round4ExtraFrame& f);
// Lebensohl after the side's 1NT, and the quantitative 4NT after Stayman.
void Round4ExtraLebensohlRules(Round4ExtraFrame& f);
// The defences to their 1NT, new minor forcing and the inverted minor
// raises: the first rule that holds decides.
void Round4ExtraDefenceAndMinorRules(Round4ExtraFrame& f);

// The groups that continue the chain; they come with the later late-round
// rules.
// Forcing notrump, Jacoby 2NT, Stayman and the replies to ace asks.
void Round4ExtraForcingNotrumpRules(Round4ExtraFrame& f);
// Slam tries after splinters, strong twos and raises.
void Round4ExtraSlamTryRules(Round4ExtraFrame& f);
// Game tries, notrump rebids and minor-suit continuations.
void Round4ExtraGameTryRules(Round4ExtraFrame& f);
// Support doubles and contested rebids.
void Round4ExtraContestedRules(Round4ExtraFrame& f);
// Rebids after a reverse, the overcaller's continuations and new minor
// forcing.
void Round4ExtraReverseRules(Round4ExtraFrame& f);

} // namespace kestrix::late_rounds
