// The values the notrump lead routine computes once on entry and shares
// with all its rules, and the rule groups it runs in order: the defenders'
// groups inline, the declaring side through NTLeadRules.
#pragma once

#include "core/state.h"

namespace kestrix {

struct TNTLeadFrame {
    i32 PrevSuit = 0;        // the suit of the previous trick
    i32 CardsPlayed = 0;     // the leader's cards played: 1 at trick 2 ... 11 at trick 12
    i32 Dummy = 0;           // the dummy's seat
    i32 Partner = 0;         // the leader's partner
    bool IsDefender = false; // neither the leader nor its partner is the dummy
    WideChar DeclLetter = ' ';
    TCallRec OppSecond;      // the opponents' second bid
    TCallRec SideFirst;      // the first bid of the leader's side (defenders only)
    i32 OppsOutSuit = 0;     // the first suit the leader holds that both opponents are out of
    i32 PartnerSuit = 0;     // the defence suit noted for partner
    i32 DummyShortSuit = 0;  // dummy's strictly shortest counted suit
    i32 JackUpSuit = 0;      // the leader's jack-up holding over dummy's short suit
    i32 LongSuit = 0;        // the leader's strictly longest suit by its counted lengths
};

// Trick n is being led (n - 1 tricks played by the seat on lead).
inline bool AtTrick(const TNTLeadFrame& f, i32 n) { return f.CardsPlayed == n - 1; }
// A call record filled by one of the auction reads that fill one.
inline TCallRec OppBid(void (*read)(TCallRec&))
{
    TCallRec c;
    read(c);
    return c;
}

// The trick-2 note of a suit to avoid after a jack lead won by the ace; both
// sides run it, it never decides.
void NTAvoidSuitNote(const TNTLeadFrame& f);

// The defenders' first rules: lead-directing doubles, trick 2 and partner's
// opening lead. A few run even after an earlier rule decided and then
// replace its choice.
void NTDefenceEarlyRules(bool& Done, TNTLeadFrame& f);
// The defenders' later rules (the defence plan, switches and signals, the
// side's long suit, top tricks, the opening suit and the closing rules).
void NTDefenceLaterRules(bool& Done, TNTLeadFrame& f);
// Its groups in their order; each rule tests Done first unless it revises
// an earlier choice.
// The defenders' the defence plan and partner's opening suit.
void NTDefencePlanRules(bool& Done, TNTLeadFrame& f);
// The defenders' switches, signals and the early tricks.
void NTDefenceSwitchSignalRules(bool& Done, TNTLeadFrame& f);
// The defenders' the side's long suit.
void NTDefenceLongSuitRules(bool& Done, TNTLeadFrame& f);
// The defenders' Stayman majors, top tricks and partner's signals.
void NTDefenceTopTrickRules(bool& Done, TNTLeadFrame& f);
// The defenders' continuing or leaving the opening suit.
void NTDefenceOpeningSuitRules(bool& Done, TNTLeadFrame& f);
// The defenders' aces, dummy's weaknesses and the closing rules.
void NTDefenceClosingRules(bool& Done, TNTLeadFrame& f);

// The declaring side's notrump lead rules.
void NTLeadRules(bool& Done);
// A small rule routine of the declaring side's: cash the master of the
// last trick's suit, or finesse in CurSuit through the hand whose opponent
// has shown out of it. CurSuit restored.
void PrevSuitFinesseRules(bool& Done);
// The defenders' last notrump lead rules, run when nothing earlier decided:
// ChosenSuit, ChosenCardIdx and Done when one fires (and the defenders'
// plan after the opening king's switch or behind dummy's ace); otherwise
// CurSuit := the last trick's suit.
void DefNTLeadExtraRules(bool& Done);

} // namespace kestrix
