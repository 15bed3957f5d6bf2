// The working values of the round-four decider (the partnership's fifth
// call, mostly opener's third): its flags and strain, the hand and auction
// facts read once at entry, the ways a rule ends, and the rule groups it
// runs in order.
#pragma once

#include "core/calls.h"
#include "core/state.h"
#include "bidding/common/ace_asks.h"
#include "bidding/common/reads.h"

namespace kestrix::late_rounds {

// How a rule ended the turn.
enum class Round4Exit {
    None,    // nothing ended: the next rule or group is tried
    Close,   // the bid is made; the closing step runs
    EndNow,  // the call is made; the decider returns without the closing step
    Pass,    // the seat passes
    HandOver // another decider took the turn; nothing more is done here
};

struct Round4Frame {
    bool Decided = false;
    WideChar Strain = 'b';
    Round4Exit Exit = Round4Exit::None;
    bool ReplyA = false;  // reply cells of the ace-cue service
    bool ReplyB = false;

    // Read once at entry, in this order.
    TCallRec First{};
    TCallRec Last{};  // partner's last call
    i32 PartnerSuit = -1;  // CurSuit as loaded: 0 notrump, -1 a pass
    i32 PartnerSuitLen = 0;
    bool StaymanUsed = false;
    TCallRec Third{};
    TCallRec Second{};
    i32 SecondSuit = -1;
    i32 SecondSuitLen = 0;
    WideChar Agreed = 'b';
    i32 KeyCards = 0;
    i32 LongSuit = 0;  // 0 when the greatest length is shared
    i32 LongLen = 0;
    WideChar LongLetter = 't';
    i32 Losers = 0;  // half losers
    bool SideFlag = false;
    TCallRec OppFirst{};
    bool TwoOverOne = false;
    bool JumpShifted = false;
    bool CallFlag = false;
    bool SideCue = false;

    bool Open() const { return !Decided && Exit == Round4Exit::None; }

    // A bid at a written level ('1' = the cheapest legal level), then the
    // closing step.
    bool BidAt(WideChar level, WideChar strain)
    {
        Auction.NewLevel = level;
        return BidKept(strain);
    }
    // A bid at the level the call under construction holds, then the
    // closing step.
    bool BidKept(WideChar strain)
    {
        Strain = strain;
        Decided = true;
        MakeBid(Strain);
        Exit = Round4Exit::Close;
        return true;
    }
    // A bid after which the decider returns at once.
    bool BidAtAndEnd(WideChar level, WideChar strain)
    {
        BidAt(level, strain);
        Exit = Round4Exit::EndNow;
        return true;
    }
    bool BidKeptAndEnd(WideChar strain)
    {
        BidKept(strain);
        Exit = Round4Exit::EndNow;
        return true;
    }
    bool Pass()
    {
        Exit = Round4Exit::Pass;
        return true;
    }
    bool HandOver()
    {
        Exit = Round4Exit::HandOver;
        return true;
    }

    // Partner's call is the contract (and so undoubled).
    static bool PartnerCallIsContract() { return Auction.Contract.By == PartnerLetter(); }
    bool SuitAgreed() const { return IsSuitStrain(Agreed); }
    bool FirstIsRealBid() const { return First.Level > '0' && NamesABidStrain(First.Strain); }
};

inline bool Round4Open(const Round4Frame& f) { return f.Open(); }

// The rules tried before the sub-decider (a Gerber or key-card reply, a
// grand slam in notrump, a pass of partner's preference).
void Round4OpeningRules(Round4Frame& f);
// The five-level cue bid after partner's jump shift.
void Round4FiveLevelCueRule(Round4Frame& f);
// The side has made a take-out or negative double and partner bid last:
// every path ends the turn.
void Round4TakeoutDoubleRules(Round4Frame& f);
// This seat's take-out double was the side's second call: a pass is chosen.
void Round4OwnTakeoutDoublePass(Round4Frame& f);
// Partner's fourth-suit-forcing call.
void Round4FourthSuitAnswer(Round4Frame& f);
// The later groups: slam sequences, overcalls, two-over-one auctions, cue
// bids, jump shifts and the last penalty double.
void Round4LaterGroups(Round4Frame& f);

} // namespace kestrix::late_rounds
