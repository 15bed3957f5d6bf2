// The working values of the middle decider of the opener's third call: the
// caller's two flags, the hand and auction facts read once at entry, and the
// rule groups it runs in order. A rule either makes one call (decided set),
// or asks its caller to pass (PassWanted set), or leaves the seat to the
// completion decider.
#pragma once

#include "core/calls.h"
#include "core/state.h"

namespace kestrix::late_rounds {

struct Open3MidFrame {
    Open3MidFrame(bool& decided, bool& passWanted) : Decided(decided), PassWanted(passWanted) {}

    bool& Decided;     // the caller's decided flag; never cleared here
    bool& PassWanted;  // the caller's pass flag
    WideChar BidStrain = 'b';

    i32 LongSuit = 0;  // 0 when the greatest length is shared
    i32 LongSuitLen = 0;
    WideChar AgreedSuit = 'b';
    TCallRec OwnFirstBid{};
    TCallRec OwnLastCall{};
    i32 LastCallSuitLen = -1;  // 0 for notrump, -1 when the call names no strain
    TCallRec OwnThirdBid{};
    TCallRec OwnSecondBid{};
    i32 SecondSuitLen = 0;
    bool SideFlag = false;
    i32 StoppedSuits = 0;
    TCallRec EnemyFirstBid{};
    bool CallFlag = false;
    bool JumpShiftF = false;
    bool TwoOverOneF = false;
    WideChar LongSuitLetter = 't';

    // A bid at a written level ('1' = the cheapest legal level).
    void BidAt(WideChar level, WideChar strain)
    {
        Auction.NewLevel = level;
        BidKept(strain);
    }
    // A bid at the level the call under construction holds.
    void BidKept(WideChar strain)
    {
        BidStrain = strain;
        MakeBid(BidStrain);
        Decided = true;
    }
    // The caller passes for the seat.
    bool WantPass()
    {
        PassWanted = true;
        return true;
    }
};

// The decider's working values, read once at entry in their order; the
// suit cursor is left on the last call's suit.
void LoadOpen3MidValues(Open3MidFrame& f);

// Groups A and B: a long second suit against the agreed strain, and the
// opener with a minor agreed. True when a rule made its call or asked for a
// pass.
bool Open3MidMinorRules(Open3MidFrame& f);
// The groups after them, in order, up to the game-level group's last
// rules; true when one fired or the decider's run ended there.
bool Open3MidLaterRules(Open3MidFrame& f);
// The later groups, in the order the chain tries them; each is true when
// a rule made its call, asked for a pass or ended the decider's run.
// A strong two-bid's continuation, then the hand with a second long suit.
bool Open3MidStrongTwoRules(Open3MidFrame& f);
// The seat that did not open, then the opener in competition and after a
// reverse.
bool Open3MidPartnerAndCompetitionRules(Open3MidFrame& f);
// The side's last call at the three level (notrump at another level), the
// contract below game: the reverse follow-ups and the three-level group run.
bool Open3MidThreeLevelInRange(const Open3MidFrame& f);
bool Open3MidReverseFollowUpRules(Open3MidFrame& f);
// Slam tries and passes at the three level; the second half always decides.
bool Open3MidThreeLevelRules(Open3MidFrame& f);
bool Open3MidThreeLevelLastRules(Open3MidFrame& f);
// A slam sequence under way goes on by the slam rules; the decider's run
// ends either way. False when no slam sequence is under way.
bool Open3MidSlamSequenceGoesOn(Open3MidFrame& f);
// The game-level group's first rules, then its last ones.
bool Open3MidGameLevelRules(Open3MidFrame& f);
// The rest of the game-level group, after its first rules: the four-level
// ace asks and cue bids, then the group's last rules; true when one fired.
bool Open3MidGameLevelLastRules(Open3MidFrame& f);
// The four-level ace asks and cue bids that open it.
bool Open3MidFourLevelAskRules(Open3MidFrame& f);

} // namespace kestrix::late_rounds
