// The bidder's rebid after partner's negative double: a penalty pass, a new
// major, notrump with their suit stopped, a cue bid with a strong hand, the
// long suit, a new minor, or a pass. The first rule that fires ends it.
#pragma once

#include "core/state.h"
#include "bidding/common/reads.h"

namespace kestrix {

// Decided with `strain` (and a level in Auction.NewLevel, or the one
// standing): the caller makes the call. passNowF: the caller passes,
// whatever else was decided. callMadeF: the call is made and stored here.
void Complete5RulesB(bool& decided, bool& passNowF, bool& doubleMadeF, bool& callMadeF, WideChar& strain);

// What the rebid's rules share for one call.
struct NegDoubleRebid {
    NegDoubleRebid(bool& decided, bool& passNowF, bool& doubleMadeF, bool& callMadeF, WideChar& strain)
        : Decided(decided), PassNowF(passNowF), DoubleMadeF(doubleMadeF), CallMadeF(callMadeF), Strain(strain)
    {
    }
    bool& Decided;
    bool& PassNowF;
    bool& DoubleMadeF;
    bool& CallMadeF;
    WideChar& Strain;
    TCallRec OwnFirst{};
    TCallRec OppFirst{};
    TCallRec OppSecond{};
    i32 LongSuit = 0;
    WideChar LongLetter = 't';
    i32 LongLen = 0;
    WideChar OppLastStrain = ' ';
    i32 LosersX2 = 0;
    WideChar TopLongLetter = '0';
    i32 Cursor = 0;      // where the penalty pass and the major search left the suit cursor
    bool Done = false;   // a rule fired: the rule set returns
};

// ---- Shared by the rule set's two files.
namespace neg_double_rebid {

void DecideAt(NegDoubleRebid& r, WideChar strain, WideChar level);
void Decide(NegDoubleRebid& r, WideChar strain);
void AskPass(NegDoubleRebid& r);
// A cue bid of their suit: the side's flags and the "consult" alert.
void CueBid(NegDoubleRebid& r, WideChar strain, bool sideFlag);
void PenaltyDouble(NegDoubleRebid& r);
// The call made here at the level standing, and stored.
void BidNow(NegDoubleRebid& r);
// The chosen strain's rebid, and the call stored when it doubled.
void RunRebidRules(NegDoubleRebid& r);

} // namespace neg_double_rebid

// The later rules of the long-suit section, and the section for a major
// opened over their major or notrump.
void NegDoubleLaterRules(NegDoubleRebid& r);
void NegDoubleMajorOverMajor(NegDoubleRebid& r);

} // namespace kestrix
