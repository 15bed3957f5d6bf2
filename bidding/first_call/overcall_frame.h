// The working values of the overcall decider and the routines its rule
// groups share. The values are computed once when the decider starts and
// live only for one decision; every rule group reads and writes them.
#pragma once

#include "core/state.h"
#include "bidding/common/reads.h"

namespace kestrix {

struct TOvercallFrame {
    i32 StopCount = 0;
    TCallRec SB1;              // the side's first bid; a blank bidder: none yet
    bool DoneF = false;        // a pass was made through PassAndMark
    bool LevelCallF = false;   // the level rule qualified or made a call
    bool Made = false;         // the decided flag handed to the deciders it calls
    bool JumpShifted = false;
    TCallRec OB1, OB2, OB3;    // the opponents' first three bids
    bool SideVul = false;
    i32 LongSuit = 0;          // strictly longest suit, 0 on a tie
    WideChar LongLetter = 't'; // its letter, 't' for none
    i32 LongLen = 0;
    WideChar Strain = 'b';     // the strain of the call under construction
    i32 Quality = 0;           // long-suit quality plus length (two-suiters rated)
    WideChar EqTop = '0';      // the higher of two equal long suits
    WideChar TwoSuitTop = '0'; // the suit to show first of a 6-5 or longer two-suiter
    i32 LTCadj = 0;            // half losers, less the J-10-9 suits
    TCallRec SideLast;
    i32 OB1Suit = -1;
    i32 CallsAtStart = 0;
};

extern TOvercallFrame OV;

// ---- Readings ----
bool OvCallMade();                 // this decision has recorded a call
bool NoSecondBid();                // the opponents have made one bid
bool OB2IsStrain();
bool HasThirdBid();
bool IsOppStrain(WideChar s);      // OB1's or OB2's strain
i32 OppSuitLen();                  // cards in the opponents' (first-bid) suit
bool ContractByOpponentUndoubled();
bool IsSideFirstBidder();          // the bidder made the side's first bid
bool SideHasBid();
bool SingletonNotBareHonour();     // a singleton other than a bare K, Q or J
bool EnemyStrongTwo();             // the opponents opened a strong two
bool EnemyWeakTwo();

// ---- Shared endings ----
void OvercallNow(WideChar level);  // NewLevel (when not 0), record, bid Strain, first bid
void ClearPreemptMarks();
void WeakJumpMarks();
void PassAndMarkHandNow();         // the responses' pass of the seat

// ---- Helpers (call makers and tests) ----
void MakeTakeoutDouble();
void TakeoutDoubleOvercall();
void MakeOvercallBid(bool cheapest);
void MakeNTOvercall();
void PassAndMark();
bool BothSuitsSecondTen();
bool NTOvercallContextOK();
WideChar FourCardHonourSuit();
bool OppsBidThreeSuits();
void ChooseTwoSuiterStrain();
bool MajorOverOppSuit();

// ---- The level rule and the unusual notrump ----
void OvercallByLevel(bool& qualified);
WideChar OvercallLevelNeeded();
bool HasShortHonour();
bool SolidFourCardSuit();
bool LongSuitHasTopHonours();
void ChooseUnusualNT();
// The sandwich notrump of a two-suiter between two bidding opponents; true
// when it was bid.
bool TrySandwichNotrump();

// ---- The sections, in the decider's order; each returns true when the
// routine is over ----
bool HighOpeningSection();        // A
bool PreemptBlockSection();       // B
bool StrongHandSection();         // C
bool JumpOvercallSection();       // D
bool StrongOneLevelSection();     // E
bool EnemyNotrumpSection();       // F
bool RouteSplitSection();         // G and H
void ClosingRules();              // K

// The medium-hand rules; true when the routine is over.
bool MediumHandRules();

inline i32 LongSuitRankAt(i32 slot) { return RankAt(OV.LongSuit, slot); }

} // namespace kestrix
