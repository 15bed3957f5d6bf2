// The working values of the asker's call after the answers to the side's
// asks (the side's slam stage '2'), read once at entry and shared by the
// rules that choose the final slam, and the local actions those rules take.
#pragma once

#include "bidding/common/reads.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/sides.h"
#include "core/state.h"

namespace kestrix::step2 {

struct Step2Frame {
    bool& Done;
    bool PassWanted = false;  // the second slam decider asked for a pass
    // Set when a rule made its call itself: no closing step follows.
    bool CallMade = false;
    WideChar X = 'b';    // the strain of the call to make
    WideChar AG = 'b';   // the side's agreed strain, 'b' none (a rule may change the copy)
    TCallRec F{};        // the side's first bid
    TCallRec S2{};       // its second bid
    TCallRec T3{};       // its third bid
    TCallRec B4{}, B5{}, B6{};
    i32 KP = 0;          // the kings partner's answer showed
    i32 KT = 0;          // the partnership's kings
    i32 LS = 0;          // the strictly longest suit, 0 when shared
    i32 LL = 0;          // its length, 0 when shared
    WideChar LSL = 't';  // its letter, 't' when shared
    i32 LTC2 = 0;        // the losing tricks, in half losers

    bool Agreed() const { return AG != 'b'; }
    // The seat passes; a call has been made although Done stays clear.
    void SlamPass()
    {
        PassBid();
        CountPass();
        Done = false;
    }
    // The sequence ends: no convention is restarted in this auction.
    static void CloseConvention()
    {
        SlamConvUsedF = true;
        ClearSideLevel();
    }
    // The strain of the slam by the side's bids.
    void ChooseSlamStrain();
    // The tail of the six-level rules: stage '3', a pass when the contract
    // already stands at six in X, and the sequence closed.
    void Tail()
    {
        SetSideLevel3();
        if (ContractAt('6') && ContractStrain() == X) SlamPass();
        CloseConvention();
    }
};

// Reads the rules share.
// Card k of the longest suit (0 when it is shared or shorter than k).
inline i32 LongCard(const Step2Frame& f, i32 k) { return RankAt(f.LS, k); }
inline i32 LongScore(const Step2Frame& f) { return LongSuitQuality() + f.LL; }
// Card k of the suit of the side's first bid (0 for notrump).
inline i32 FirstBidCard(const Step2Frame& f, i32 k) { return CardOfStrain(f.F.Strain, k); }

// The six-level rules, tried when none of the earlier rules decided; they
// always decide (a strain for the closing step, a pass, or a call made).
void Step2SixLevelRules(Step2Frame& f);

} // namespace kestrix::step2
