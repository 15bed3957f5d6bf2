// The working values of the fourth call after a forcing response, read once
// at the decider's entry and shared by its rule groups, and the groups in
// the order the decider tries them.
#pragma once

#include <cstdint>

#include "bidding/common/reads.h"
#include "core/state.h"

namespace kestrix::force2 {

// How a group ended: the decider goes on, or a rule made the call itself
// (a penalty double) and the decider returns at once.
enum class Force2End { GoOn, Return };

struct Force2Frame {
    bool Done = false;          // starts as the caller's flag; set by the rule that decides
    TCallRec First{};
    i32 LongSuit = 0;           // strictly longest suit, 0 when shared
    i32 LastSuit = -1;          // 1..4, 0 notrump, -1 pass or none
    i32 LastLen = -1;           // held in Last's suit; 0 notrump, -1 pass or none
    TCallRec Last{};
    TCallRec Second{};
    i32 SecondSuit = -1;        // 1..4, 0 notrump, -1 none
    TCallRec Third{};
    WideChar Agreed = 'b';      // as read at entry (only the agreeing step changes it)
    WideChar OppLastSuit = ' ';
    i32 FirstLen = 0;
    WideChar SevenCardStrain = '0';
    bool SideFlag = false;      // as read at entry
    WideChar SlamStage = ' ';
    WideChar Strain = 'b';      // the strain of the call being built
    i32 LongLen = 0;
    WideChar LongStrain = 'b';
    bool TwoOverOne = false;
    bool StrongTwoStop = false;
    TCallRec OppFirst{};
    bool JumpShifted = false;   // as read at entry; HasJumpShifted asks anew
};

// The level a rule leaves as the call under construction holds it.
inline constexpr WideChar kLevelKept = 0;

// A rule's call: the level (or the level kept) and the strain.
inline void Decide(Force2Frame& f, WideChar level, WideChar strain)
{
    if (level != kLevelKept) Auction.NewLevel = level;
    f.Strain = strain;
    f.Done = true;
}

inline i32 FirstSuit(const Force2Frame& f) { return LetterToSuit(f.First.Strain); }
// The opponents' last call named no suit.
inline bool OppsHaveNoLastSuit(const Force2Frame& f) { return f.OppLastSuit == ' '; }

// Two aces, or one with the king of the long suit (not clubs, which the
// Gerber answer would take).
bool AcesWithLongSuitKing(const Force2Frame& f);
// The fourth suit forcing, decided only when a call was found, so that no
// call goes out without a strain.
void FourthSuitForcing(Force2Frame& f);

// Clears the side's call flag and reads the entry values in their order;
// the suit cursor is left on Last's suit.
void LoadForce2Values(Force2Frame& f);

// The step that agrees the chosen strain: records it (the frame's Agreed
// too), then asks for aces or sets the level of the call. Always decides.
void AgreeStrainChooseLevel(Force2Frame& f);

// The groups, in the decider's order.
// The seat whose partner has jump-shifted.
Force2End Force2JumpShiftGroup(Force2Frame& f);
// A passed partner (tried whatever Done holds), the four-level ace asks,
// the passes and notrump after a cue bid.
void Force2PassedPartnerAndAceAsks(Force2Frame& f);
// The side has cue-bid: control cue bids, slam tries, one penalty double.
Force2End Force2CueBidChain(Force2Frame& f);
// After a 2NT second bid, a repeated first suit with support, the game-force
// answers.
Force2End Force2RepeatAndGameForceGroups(Force2Frame& f);
// Ace asks after a 2NT overcall or rebid, a pass at game after a strong two.
void Force2AceAsksAfterNotrump(Force2Frame& f);
// The splinter raise and the ace ask over an overcall at the four level.
void Force2SplintersAndOvercallAceAsk(Force2Frame& f);
// After partner's 2NT in a two-over-one sequence.
void Force2TwoOverOneContinuations(Force2Frame& f);
// Strong hands: fourth suit, a major game with shortness, slams.
void Force2StrongHands(Force2Frame& f);
// The long-major rebid after a two-over-one, the game-force chain and an ace
// ask with a long suit.
void Force2LongSuitAndGameForce(Force2Frame& f);
// The groups after the game-force chain: control cue bids and preferences,
// the Advanced-level strong hands, the hand-offs to the other deciders and
// the last preferences.
void Force2ClosingGroups(Force2Frame& f);

} // namespace kestrix::force2
