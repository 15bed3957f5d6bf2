// The working values of the responder's rebid after partner's major opening
// and this seat's forcing 1NT, read once at entry and shared by the rule
// groups, and the calls those rules build. The decider never makes the call:
// it leaves the strain and Auction.NewLevel (with `Done`) or the pass wish to
// its caller.
#pragma once

#include "bidding/common/flat_points.h"
#include "bidding/common/reads.h"
#include "core/bid_memory.h"
#include "core/state.h"

namespace kestrix::responder_rebid {

struct Forcing1NTFrame {
    bool& Done;           // set by every rule that builds a call
    bool& PassWanted;     // set by the rules whose call is the pass
    WideChar& Strain;     // the caller's strain of the call being built
    WideChar StrainIn;    // Strain as it came in
    TCallRec First{};     // the side's first bid: partner's opening
    TCallRec Last{};      // partner's rebid
    i32 LastLen = 0;      // held in Last's suit (CurSuit stays on it)
    i32 LongLen = 0;      // 0 when two suits share the greatest length
    i32 LongSuit = 0;     // strictly longest suit, 0 when shared
    i32 FirstLen = 0;     // held in partner's opening suit
    WideChar LongStrain = 'b';

    // A rule's call: the level (0 keeps the one the call under construction
    // holds) and the strain. Always decides.
    bool Call(WideChar level, WideChar strain)
    {
        if (level != 0) Auction.NewLevel = level;
        Strain = strain;
        Done = true;
        return true;
    }
    // The same, the strain recorded as the side's agreed one.
    bool Agree(WideChar level, WideChar strain)
    {
        SetSideAgreedSuit(strain);
        return Call(level, strain);
    }
    bool Pass()
    {
        PassWanted = true;
        return true;
    }

    i32 FirstSuit() const { return SideFirstBidSuit(); }
    // The slot-th card of partner's opening suit in this hand (0 none).
    i32 FirstCard(i32 slot) const { return RankAt(FirstSuit(), slot); }
    i32 LongCard(i32 slot) const { return RankAt(LongSuit, slot); }
    i32 LongScore() const { return LongSuitScore(LongLen); }
    bool LastIs(WideChar level, WideChar strain) const { return CallIs(Last, level, strain); }
    bool LastInFirstStrain() const { return Last.Strain == First.Strain; }
    bool LastInMinor() const { return IsMinorStrain(Last.Strain); }
};

// The rule groups in the decider's order: each answers whether it ended the
// decider (a rule applied, or a group that decides nothing by design).
bool Forcing1NTEarlyRules(Forcing1NTFrame& f);
// Partner's rebid in a strain not below the opening's: the transfer over
// 2NT or the notrump raise; nothing else decides here.
void Forcing1NTHigherRebidRules(Forcing1NTFrame& f);
// Partner's rebid below the opening's strain, a hand short of ten points.
void Forcing1NTWeakHandRules(Forcing1NTFrame& f);
// The same rebid with a hand of ten points or more.
void Forcing1NTValueRules(Forcing1NTFrame& f);

} // namespace kestrix::responder_rebid
