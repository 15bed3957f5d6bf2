// The card of a defender third to its partner's lead: the facts its rules
// share and the stretches of its rule chain, tried in order while nothing
// is decided. A stretch returns true when one of its rules fired (the
// chain then ends, whether or not a card was chosen).
#pragma once

#include "core/state.h"

namespace kestrix {

struct TDefThirdFacts {
    i32 PlayedByMe = 0;
    bool TrumpsCounted = false;
    i32 LedSuit = 0;
    i32 Trump = 0;
    i32 Dummy = 0;
    i32 Partner = 0;
    TCallRec OwnFirstBid{' ', ' ', ' '};
    TCallRec OppFirst{' ', ' ', ' '};
    // Set by the one rule that ends the routine without its closing
    // adjustments.
    bool EndAtOnce = false;
};

// The rank of CurSeat's and the dummy's k-th card of a suit, of the k-th
// card played and of CurSeat's k-th dealt card; 0 when there is none.
i32 MyRank(i32 suit, i32 k);
i32 DumRank(const TDefThirdFacts& f, i32 suit, i32 k);

// A suit CurSeat can switch to, unbid and low, for a discard: ChosenSuit.
bool FindUnbidSmallSuit(const TDefThirdFacts& f);
// The dummy's king guarded in its long suit after partner's ten was led.
bool DummyGuardedKingSuitAfterTenLead(const TDefThirdFacts& f);

// The facts fixed on entry; CurSuit is set to the suit led.
void ComputeDefThirdFacts(TDefThirdFacts& f);

// The defender's last third-hand rules after the dummy's card: the first
// rule that fires decides; Done is left as it was when none does.
void DefThirdHandRules(bool& Done);
// Their second half: the master, partner winning and the opening trick.
bool DefThirdHandRulesLater(bool& Done, const TDefThirdFacts& f);

bool DefThirdFirstRules(bool& Decided, TDefThirdFacts& f);
bool DefThirdHonourRules(bool& Decided, TDefThirdFacts& f);
bool DefThirdOvertakeRules(bool& Decided, TDefThirdFacts& f);
bool DefThirdClosingTree(bool& Decided, TDefThirdFacts& f);
// The second half of the closing rules; every path acts, so it always
// reports that a rule fired.
bool DefThirdClosingTreeRest(bool& Decided, TDefThirdFacts& f);
// In CurSuit: the dummy's top card is the master above the winning card
// and sits just over CurSeat's top card, with partner's card (the winner)
// just under one of CurSeat's cards or three below its top with the card
// between already played.
bool DummyMasterCoversOwnTop(const TDefThirdFacts& f);

} // namespace kestrix
