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

// Reads of the loaded auction that several rule groups share.
// No group has ended the turn yet (a decided flag alone does not end it).
inline bool NoCallYet(const Round4Frame& f) { return f.Exit == Round4Exit::None; }
// The opponents have not bid.
inline bool OppsHaveNotBid(const Round4Frame& f) { return CallIsBlank(f.OppFirst); }
// Partner's last call is in notrump.
inline bool PartnerLastInNotrump(const Round4Frame& f) { return f.Last.Strain == 't'; }
// Partner's last call repeats the side's second-bid strain.
inline bool PartnerRebidSecondSuit(const Round4Frame& f) { return f.Last.Strain == f.Second.Strain; }
// The side's second bid was in the opponents' first strain.
inline bool SecondBidInTheirStrain(const Round4Frame& f) { return f.Second.Strain == f.OppFirst.Strain; }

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
// bids, jump shifts and the last penalty double, tried in this order while
// nothing is decided and no pass is chosen.
void Round4LaterGroups(Round4Frame& f);
// The slam-convention sequence is over: the pass is chosen.
void Round4SlamSequenceDone(Round4Frame& f);
// This seat overcalled: its penalty double of a notrump opening, a very long
// suit with no suit agreed, and the overcaller's own rules.
void Round4OvercallerRules(Round4Frame& f);
// Partner's negative or last double, the side's cue bid answered in
// notrump, strong twos, splinters and slam steps, their Michaels cue bid.
void Round4DoubleSplinterAndSlamStepRules(Round4Frame& f);
// The side has made a two-over-one response: slam tries and minor raises
// after partner rebid the first suit.
void Round4TwoOverOneSlamTryRules(Round4Frame& f);
// The same: major-suit games and control bids.
void Round4TwoOverOneMajorGameRules(Round4Frame& f);
// The same: notrump games, ace asks and the stoppers after an agreed minor.
void Round4TwoOverOneNotrumpRules(Round4Frame& f);
// The same: an agreed minor, or no suit agreed.
void Round4TwoOverOneMinorRules(Round4Frame& f);
// The same: a long major and no agreed suit.
void Round4TwoOverOneLongMajorRules(Round4Frame& f);
// Preferences, jump shifts and slam tries (mostly two-over-one auctions).
void Round4TwoOverOnePreferenceRules(Round4Frame& f);
// Cue-bid continuations, notrump slam jumps, strong twos and splinters.
void Round4CueBidAndSplinterRules(Round4Frame& f);
// Partner has jump-shifted and the side has not cue-bid.
void Round4PartnerJumpShiftRules(Round4Frame& f);
// This seat has jump-shifted with a strong hand.
void Round4StrongJumpShifterRules(Round4Frame& f);
// Answers to ace asks, jump-shift auctions and the last penalty double.
void Round4AceAnswerAndLastDoubleRules(Round4Frame& f);

} // namespace kestrix::late_rounds
