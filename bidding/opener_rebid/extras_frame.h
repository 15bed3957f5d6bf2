// The extras of the opener's rebid after a response that is not
// two-over-one: the state its sections share and the calls they build.
#pragma once

#include "bidding/opener_rebid/not_two_over_one.h"
#include "bidding/common/reads.h"

namespace kestrix {

struct ExtrasState {
    ExtrasState(i32 toStop, i32 held, bool& cuePass, bool& callFlag, bool& decided, bool& callMade, bool& passF,
                WideChar& strain)
        : SuitsToStop(toStop), StoppersHeld(held), CuePassF(cuePass), CallFlagWanted(callFlag), Decided(decided),
          CallMadeF(callMade), ExtrasPassF(passF), CallStrain(strain)
    {
    }
    i32 SuitsToStop;
    i32 StoppersHeld;
    bool& CuePassF;
    bool& CallFlagWanted;
    bool& Decided;
    bool& CallMadeF;
    bool& ExtrasPassF;
    WideChar& CallStrain;
    RebidValues V{};
    i32 OppLastSuitNum = -1;
    bool Returned = false;  // the call is made, or the rules end here

    // Free for a rule that tests the decided flag only.
    bool Open() const { return !Decided && !Returned; }
    // Free for a rule that also stops once a pass is wanted.
    bool OpenNoPass() const { return Open() && !ExtrasPassF; }

    void Bid(WideChar strain, WideChar level);
    void BidLevelUnchanged(WideChar strain);
    void Ask();
    void AskAndMake();
    // A control cue bid; `level` 0 leaves the level unchanged.
    void CueBid(WideChar level);
    void DoubleAndMake();
    void Make();
    void Pass() { ExtrasPassF = true; }
};

// The contract's level character raised by `n`.

// Each returns true when the rules go on at the checkpoint.
bool ExtrasSectionsOneToFour(ExtrasState& x);
bool ExtrasLongSuitAfterOvercall(ExtrasState& x);  // section 5; false when its entry fails
bool ExtrasPreemptsAndWeakTwos(ExtrasState& x);    // section 6; true when a rule acted
void ExtrasGameReached(ExtrasState& x);             // sections 7, 8 and 10
void ExtrasGameReachedOwnStrain(ExtrasState& x);    // section 8
void ExtrasOwnStrainLaterRules(ExtrasState& x);     // the rest of its second stage
void ExtrasCueBidsAndOvercalls(ExtrasState& x);     // section 10
void ExtrasCheckpoint(ExtrasState& x);              // the checkpoint and strong balanced hands
void ExtrasPartnersNotrump(ExtrasState& x);         // sections 12 and 13

// Every suit that the agreed strain and the control cue bid leave open is
// headed by the ace or holds at most one card.
bool OtherSuitsControlled();

// The rebid after partner's jump shift.
void NonTwoOverOneExtras2(i32 stoppersHeld, i32 suitsToStop, bool& decided, bool& extrasPassF, WideChar& strain);

} // namespace kestrix
