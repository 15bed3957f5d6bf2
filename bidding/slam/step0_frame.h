// The working values of the asker's call after partner answered the ace or
// key-card ask (the side's slam stage '0'), read once at entry and shared
// by the cascade's rule groups, and the local actions its rules take.
#pragma once

#include "bidding/common/reads.h"
#include "bidding/slam/slam_hand_tests.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/sides.h"
#include "core/state.h"

namespace kestrix::step0 {

struct Step0Frame {
    bool& Done;
    WideChar Strain = 'b';  // the strain handed to the call maker
    // Set when the cascade must return at once, without its closing step (a
    // pass made, or a call made on the spot).
    bool Returned = false;
    TCallRec F{};           // the side's first bid
    TCallRec S2{}, S3{}, S5{};
    TCallRec L{};           // the side's last call: partner's answer
    TCallRec O{};           // the opponents' first bid
    i32 OS = -1;            // its suit number: 1..4, 0 notrump, -1 none
    WideChar T = 'b';       // the agreed strain (a rule may change it for the call only)
    i32 TNum = -1;
    i32 AS = 0;             // aces or key cards partner's answer showed
    i32 R = 0;              // the side's round counter
    i32 M = 0;              // the strictly longest suit, 0 when shared
    WideChar m = 't';       // its letter, 't' when shared
    i32 N = 0;              // its length, 0 when shared

    i32 TA() const { return CountAces() + AS; }  // the partnership's aces

    // The seat passes and the sequence ends; the cascade returns at once.
    void PassAndClose()
    {
        SlamConvUsedF = true;
        PassBid();
        CountPass();
        Done = true;
        ClearSideLevel();
        Returned = true;
    }
    // The call is made at once with Strain and the level cell; the stage
    // is left to the caller's rule. No closing step follows.
    void CallNow()
    {
        MakeBid(Strain);
        Done = true;
        Returned = true;
    }
};

// A strain is agreed; the k-th highest card of the agreed suit (0 none, and
// none with no strain agreed).
inline bool Agreed(const Step0Frame& f) { return f.T != 'b'; }
inline i32 Trump(const Step0Frame& f, i32 k) { return CardOfStrain(f.T, k); }

// The working values as the cascade's entry reads them (Done cleared).
void ReadStep0Values(Step0Frame& f);
// The cascade's shared actions, defined with the frame.
void BidSixInAgreed(Step0Frame& f);
void FiveOrSixFallback(Step0Frame& f);
bool NotrumpOrMichaelsShown(const Step0Frame& f);

// The rule groups after the opening rules, in their order. Each returns
// true when it decided (a strain chosen for the closing step, or the
// cascade ended with Returned set).
// With all four aces in the partnership: always ends in a call.
bool Step0AllAcesRules(Step0Frame& f);
// With an ace missing: false hands over to the level preselection.
bool Step0AceMissingRules(Step0Frame& f);
// The level preselection: writes the level (or bids six, or ends the
// cascade); the strain choice always follows unless Returned is set.
void Step0LevelPreselection(Step0Frame& f);
// The strain choice, the final vetoes and the closing path.
void Step0StrainChoice(Step0Frame& f);

} // namespace kestrix::step0
