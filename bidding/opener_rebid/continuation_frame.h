// The continuation of the partnership's third call: the state its rule
// groups share and the small actions they end in.
#pragma once

#include "bidding/opener_rebid/rebid_values.h"

namespace kestrix {

struct ContinuationState : RebidCall {
    ContinuationState(i32 toStop, i32 held, bool& decided, bool& callMade, bool& passNow, WideChar& strain)
        : RebidCall{decided, strain}, SuitsToStop(toStop), StoppersHeld(held), CallMadeF(callMade), PassNowF(passNow)
    {
    }
    i32 SuitsToStop;
    i32 StoppersHeld;
    bool& CallMadeF;
    bool& PassNowF;
    RebidValues V{};
    TCallRec OwnSecond{};
    bool Ended = false;  // a pass asked for at once, or the call made
    bool SkipHighLevelBlock = false;

    bool Open() const { return !Decided && !Ended; }
    void PassNow()
    {
        PassNowF = true;
        Ended = true;
    }
    void Made()
    {
        CallMadeF = true;
        Ended = true;
    }
    // A penalty double made at once.
    void Double();
};

// The groups of the continuation, in their order; each tries its rules
// while nothing is decided and stops when a call is made or a pass asked.
void ContinuationDefencesToNotrump(ContinuationState& c);
void ContinuationOvercallsAtThree(ContinuationState& c);  // may skip the high-level block
void ContinuationHighLevelBlock(ContinuationState& c);
void ContinuationDruryAndJacoby(ContinuationState& c);    // also clears the side call flag
void ContinuationLaterGroups(ContinuationState& c);  // the groups below, in order
void ContinuationSupportDoubles(ContinuationState& c);
void ContinuationForcingNotrumpAndMinors(ContinuationState& c);
void ContinuationAceAsksAndMichaels(ContinuationState& c);
void ContinuationPartnersTwoBids(ContinuationState& c);
void ContinuationAfterPassTheyBidAgain(ContinuationState& c);
void ContinuationResponderBlock(ContinuationState& c);
void ContinuationResponderBlockLater(ContinuationState& c);  // its second half
void ContinuationAdvancerRules(ContinuationState& c);

// An A-Q or A-J doubleton outside the agreed suit.
bool HasAceQueenOrJackDoubleton();
// The suit above the opponents' second bid: d->h, h->s, s->c, t->d, else 'b'.
WideChar SuitAboveOppSecondBid();

// The opener's rebid over interference with support doubles on: always a
// bid, a double made here (callMadeF) or a pass asked for (passNowF).
void Complete5RulesC(bool& decided, bool& passNowF, bool& callMadeF, WideChar& strain);

// The opener's rebid after partner's forcing 1NT over one of a major.
void Complete5RulesA(bool& decided, WideChar& strain);
// The opener's rebid after partner's inverted raise of the opened minor; a
// pass is chosen through PassChosenF.
void OpenRad5RulesB(bool& decided, WideChar& strain);

// The last rule set of the continuation.
void OpenRad5RulesC(i32 stoppersHeld, i32 suitsToStop, bool& decided, bool& callMadeF, bool& passNowF, WideChar& strain);

} // namespace kestrix
