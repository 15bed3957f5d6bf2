// The opener's rebid after a response that is not two-over-one: the rule
// set, its completion that makes the call, the minimum-hand rebid, and the
// state the rules share.
#pragma once

#include "bidding/common/ace_asks.h"
#include "bidding/opener_rebid/rebid_values.h"
#include "core/sides.h"

namespace kestrix {

// Decides the third call and makes it at the end of its completion. With
// callMadeF set on return the call is made and recorded already.
void OpenerRebidNotTwoOverOne(i32 suitsToStop, i32 stoppersHeld, bool& decided, bool& callMadeF, WideChar& strain);

// What the rules of the rebid share for one call.
struct RebidState {
    RebidState(i32 toStop, i32 held, bool& decided, bool& callMade, WideChar& strain)
        : SuitsToStop(toStop), StoppersHeld(held), Decided(decided), CallMadeF(callMade), Strain(strain)
    {
    }
    i32 SuitsToStop;
    i32 StoppersHeld;
    bool& Decided;
    bool& CallMadeF;
    WideChar& Strain;
    bool CallFlagWanted = false;  // the call must also set the side's call flag
    bool CuePassF = false;
    bool ExtrasPassF = false;
    bool Ended = false;           // the call is made: the rule set returns now
    bool MinPassF = false;        // the completion's minimum hand wants to stop
    bool NewSuitFoundF = false;   // a new suit was chosen for the rebid
    RebidValues V{};

    // Bid `strain` at `level` ('1' the cheapest), or with no level written.
    void Bid(WideChar strain, WideChar level);
    void BidNoLevel(WideChar strain);
    // The seat passes now, the pass is counted, and the call is made.
    void PassAtOnce();
    // The completion's pass: chosen here, made by its closing step.
    void ChoosePass();
};

// ---- The rebid's sections, in their order.
void AfterTakeoutDoubleAndSlamTries(RebidState& r);  // redouble, ace asks, inverted minors, jump raises
void NotrumpRebidsAndStrongHands(RebidState& r);
void LongSuitOfSevenOrMore(RebidState& r);
void NewSuitsReversesAndJumps(RebidState& r);
void StrongHandCall(RebidState& r);  // runs its later refinements itself
void StrongHandLaterRefinements(RebidState& r);
void GameTriesAndCompetitiveRebids(RebidState& r);
void SupportWithSixteenToEighteen(RebidState& r);
void SixteenToEighteenRebids(RebidState& r);
void GameMovesAndMinimumNewSuit(RebidState& r);
void LastSectionsOfRebid(RebidState& r);

// The extras tried before the rebid's own rules; built with their own round.
void NonTwoOverOneExtras(i32 suitsToStop, i32 stoppersHeld, bool& cuePassF, bool& callFlagWanted, bool& decided,
                         bool& callMadeF, bool& extrasPassF, WideChar& strain);

// The last rule set of the rebid; makes the call decided here or before.
void NonTwoOverOneCompletion(i32 suitsToStop, i32 stoppersHeld, bool& callFlagWanted, bool& decided, WideChar& strain);

// The rebid of an opener with at most 15 total points. minPassF asks the
// completion to stop; callMadeF tells that the call was made here.
void MinimumHandRebid(bool& decided, bool& minPassF, bool& callMadeF, WideChar& strain);

// ---- Small tests and suit pickers of the rebid rules.
WideChar AKxSuitLetter();            // 'b' none
WideChar LowestJackUpFourCardSuit();  // 'b' none
void StopperBidAfterMinorRaise(bool& decided, WideChar& strain);
bool CueBidNotInOppSuit();
WideChar NextSuitAfterFirstBid();
WideChar ThirdSuitForRebid();  // 'b' none
bool HasHonourQueenDoubleton();

// ---- Rule set A after a take-out double, and two small tests.
void OpenRad5RulesA(bool& decided, bool& passNowF, WideChar& strain);
bool InvertedMinorRaiseAgreed();
bool HasSideSuitWithoutTwoHonours();

// Small steps of the rule sets: the strain chosen, the strain chosen and
// agreed, the ace ask started.
inline void DecideStrain(RebidState& c, WideChar strain)
{
    c.Strain = strain;
    c.Decided = true;
}
inline void DecideAgreedStrain(RebidState& c, WideChar strain)
{
    DecideStrain(c, strain);
    SetSideAgreedSuit(strain);
}
inline void AskForAcesHere(RebidState& r) { StartAceAsk(r.Decided, r.Strain); }
inline bool StillUndecided(const RebidState& c) { return !c.Decided && !c.Ended; }

} // namespace kestrix
