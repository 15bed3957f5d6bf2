// The working values of the completion decider of the opener's third call:
// the caller's decided flag, the hand and auction facts read once at entry,
// its pass step and the rule groups it runs in order. A rule that fires
// makes one call (a bid, a double or a pass) and the decider returns; the
// decided flag is set only where a rule says so.
#pragma once

#include "core/calls.h"
#include "core/state.h"

namespace kestrix::late_rounds {

struct CompleteOpen3Frame {
    explicit CompleteOpen3Frame(bool& decided) : Decided(decided) {}

    bool& Decided;  // the caller's decided flag
    WideChar BidStrain = 'b';
    bool AskScratch = false;  // the ace ask's own flag, never read

    TCallRec OwnFirstBid{};
    bool StaymanUsedF = false;
    TCallRec OwnSecondBid{};
    TCallRec OwnThirdBid{};
    WideChar AgreedSuit = 'b';
    TCallRec OwnLastCall{};
    i32 LongSuitLen = 0;  // 0 when two suits share the greatest length
    i32 LongSuit = 0;
    i32 LastCallSuitLen = -1;  // 0 for notrump, -1 when the call names no strain
    i32 SecondSuitLen = 0;
    bool SideFlag = false;
    TCallRec EnemyFirstBid{};
    bool TwoOverOneF = false;
    bool CallFlag = false;
    i32 LosersX2 = 0;
    bool JumpShiftF = false;
    i32 StoppedSuits = 0;
    WideChar EnemyLastSuit = ' ';
    WideChar LongSuitLetter = 't';

    // The seat passes.
    bool DoPassBid()
    {
        PassBid();
        CountPass();
        PassChosenF = true;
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
        return true;
    }
    // A bid at a written level, then the agreement on its strain.
    bool BidAndAgree(WideChar level, WideChar strain);
    // A bid in a strain a picker chose, at the level the call under
    // construction holds; a picker that found no strain leaves a pass.
    bool BidPicked(WideChar strain);
    // The ace ask: the ask's own call, with the decided flag given to it.
    bool AceAsk();
    // The preference between the side's suits or notrump, then its call.
    bool PreferenceOrNotrump();
    // A penalty double of the opponents' contract, then the call's
    // bookkeeping; the decided flag is set. A contract that cannot be
    // doubled (the side's own, or one already doubled) is passed.
    bool PenaltyDouble();
};

// The rule groups, in order; each returns true when a rule made its call.
// Strong-two auctions: once entered the group always calls.
bool CompleteOpen3StrongTwoRules(CompleteOpen3Frame& f);
// Reverse, notrump and Gerber follow-ups.
bool CompleteOpen3NotrumpRules(CompleteOpen3Frame& f);
// The rules that need the side's call flag clear.
bool CompleteOpen3CallFlagClearRules(CompleteOpen3Frame& f);
// Reverse auctions in which partner raised the second suit; raises and
// passes after partner's preference.
bool CompleteOpen3PreferenceRules(CompleteOpen3Frame& f);
// The opener rebid the first suit and the side's call flag is set.
bool CompleteOpen3RebidSuitRules(CompleteOpen3Frame& f);
// The groups after them: two-over-one, reverse, three-suit, notrump-rebid,
// five-four, Michaels, jump-shift and slam-try groups, up to the cue bid in
// the opponents' first suit; it runs the seven groups below in order.
bool CompleteOpen3LaterRules(CompleteOpen3Frame& f);
// Two-over-one auctions with a jump, fits found, long suits and jumps.
bool CompleteOpen3TwoOverOneAndFitRules(CompleteOpen3Frame& f);
// Partner's notrump, three suits bid around the table, preference after
// partner's major and partner's jump shift into notrump.
bool CompleteOpen3ThreeSuitRules(CompleteOpen3Frame& f);
// Strong hands and slam tries, then doubles and passes in competition.
bool CompleteOpen3StrongHandRules(CompleteOpen3Frame& f);
// Strong-two and notrump rebids in quiet auctions.
bool CompleteOpen3NotrumpRebidRules(CompleteOpen3Frame& f);
// Five-four and six-four hands, strong rebids and the penalty double of
// the opponents' runout from 3NT.
bool CompleteOpen3FiveFourRules(CompleteOpen3Frame& f);
// The opponents' Michaels cue bid, notrump after their bid, partner's jump
// shift and notrump, and the preferences with the call flag up.
bool CompleteOpen3MichaelsAndJumpShiftRules(CompleteOpen3Frame& f);
// Three-level auctions with the call flag up, second suits, and the slam
// tries and cue bid after partner's notrump.
bool CompleteOpen3SecondSuitAndSlamTryRules(CompleteOpen3Frame& f);
// Then preferences, notrump rebids, reverse sequences, contested auctions,
// jump raises, passed partners, long suits, quantitative notrump and slam
// moves (the three groups declared at the end).
bool CompleteOpen3RebidRules(CompleteOpen3Frame& f);
// The last rules: game-level decisions, advanced slam rules and the
// slam-convention fallback. They come with the later late-round rules.
bool CompleteOpen3LastRules(CompleteOpen3Frame& f);

// Reads the rules of several groups share.
// The strains of the side's first three bids and of its last call.
inline WideChar FirstStrain(const CompleteOpen3Frame& f) { return f.OwnFirstBid.Strain; }
inline WideChar SecondStrain(const CompleteOpen3Frame& f) { return f.OwnSecondBid.Strain; }
inline WideChar ThirdStrain(const CompleteOpen3Frame& f) { return f.OwnThirdBid.Strain; }
inline WideChar LastStrain(const CompleteOpen3Frame& f) { return f.OwnLastCall.Strain; }
// The side's last call is 3NT.
bool LastIsThreeNotrump(const CompleteOpen3Frame& f);
// The last rule of a group's table: the seat passes and the group ends.
inline bool PassToEndTheGroup(CompleteOpen3Frame& f) { return f.DoPassBid(); }
// No agreed suit, no jump by the side, no jump shift by either hand, no
// suit of the opponents' and no game reached.
bool QuietAuction(const CompleteOpen3Frame& f);
// The last call's strain is not the first bid's but is the second bid's.
bool BackToSecondSuit(const CompleteOpen3Frame& f);
// The third bid named a strain other than the first bid's.
bool ThirdBidNewStrain(const CompleteOpen3Frame& f);
// At most one card in the last-call suit, or two when it is a minor.
bool ShortInLastCallSuit(const CompleteOpen3Frame& f);
// The bidder's card in the last-call suit, from the highest down (0 none).
i32 LastSuitCard(const CompleteOpen3Frame& f, i32 slot);
bool NoEnemyLastSuit(const CompleteOpen3Frame& f);
bool NothingAgreed(const CompleteOpen3Frame& f);
// The opponents' first call names no strain: they have bid nothing.
bool OppsBidNothing(const CompleteOpen3Frame& f);
// The opponents have not called at all.
bool OppsSilent(const CompleteOpen3Frame& f);
// Partner asked for aces with 4NT and the contract is at the four level.
bool PartnerAskedAtFourLevel();
// The first unbid suit the hand stops ('0' none); the suit cursor is put
// back on the last-call suit.
WideChar UnbidStoppedSuit(const CompleteOpen3Frame& f);

// The groups the preference-to-slam rules run, in order.
// Preferences, notrump rebids and reverse sequences.
bool CompleteOpen3PreferenceNotrumpRules(CompleteOpen3Frame& f);
// Contested auctions, jump raises and passed partners.
bool CompleteOpen3ContestedRules(CompleteOpen3Frame& f);
// Long suits, quantitative notrump and slam moves.
bool CompleteOpen3LongSuitAndSlamRules(CompleteOpen3Frame& f);

} // namespace kestrix::late_rounds
