// The second lead chain of the declaring side in a suit contract: the
// values it fixes at entry and its sections after the first rules.
#pragma once

#include "core/state.h"

namespace kestrix {

// The values the chain fixes when it starts; its rules do not refresh them.
struct TChainBValues {
    bool IsDecl = false;       // the leader is declarer (partner is the dummy)
    bool TrumpsDrawn = false;  // the opponents hold no trumps
    i32 Pd = 0;                // the leader's partner
    i32 Tr = 0;                // the trump suit
    i32 NPlayed = 0;           // the leader's cards played: the completed tricks
    i32 LhoSeat = 0;           // the leader's left-hand opponent
    TCallRec SideFirst{' ', ' ', ' '};
};

// The slam group around a cashable master suit and a suit partner can run
// (entered with that suit in ChosenSuit). True when the whole chain is to
// stop at once without deciding.
bool ChainBSlamMasterSuitGroup(const TChainBValues& v, bool& Done);
// The section for ten or more trumps early in the play, then the closing
// rules (these alone when the section's entry test fails).
void ChainBLongTrumpSection(const TChainBValues& v, bool& Done);
// The section's rules after its opening rules.
void ChainBLongTrumpSectionLater(const TChainBValues& v, bool& Done);
// Low in a suit for partner's ruff or a singleton (with its refinements),
// low toward partner's honours in the planned suit, or the slam lead in the
// long suit the opponents guard; true when one of them was taken.
bool ChainBRuffAndSingletonLeads(const TChainBValues& v, bool& Done);
// The section's rules when none of those was taken.
void ChainBVoidPlanAndSignalRules(const TChainBValues& v, bool& Done);
// Those rules from the leader's void on.
void ChainBLeaderVoidPlanAndSignalLeads(const TChainBValues& v, bool& Done);
// The leads around a side suit the leader is void in and partner holds;
// true when that suit's test held (the rules after it are passed over).
bool ChainBLeaderVoidLeads(const TChainBValues& v, bool& Done);
// The section's rules from its finesse rules to its close.
void ChainBLongTrumpSectionFromFinesses(const TChainBValues& v, bool& Done);
// Its finesse, singleton and slam-plan rules.
void ChainBFinesseAndSlamPlanRules(const TChainBValues& v, bool& Done);
// Its rules for the planned suit, the short weak suit, an exact trick count
// and the slam singletons; true when the section is to be left at once.
bool ChainBShortWeakSuitAndSingletonRules(const TChainBValues& v, bool& Done);
// Its last rules, around dummy's long suit in slams, and its close.
void ChainBDummysLongSuitInSlams(const TChainBValues& v, bool& Done);
void ChainBClosingRules(const TChainBValues& v, bool& Done);

} // namespace kestrix
