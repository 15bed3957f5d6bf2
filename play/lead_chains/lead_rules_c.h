// The third lead chain of the declaring side in a suit contract: the values
// it fixes at entry and its blocks in order. Each rule whose guard holds
// ends the chain, whether or not it chose a card.
#pragma once

#include "core/state.h"

namespace kestrix {

// The values the chain fixes when it starts; its rules do not refresh them.
struct TChainCValues {
    bool TrumpsDrawn = false;  // the opponents hold no trumps
    i32 P = 0;                 // the leader's partner
    i32 N = 0;                 // the leader's cards played: the completed tricks
    i32 T = 0;                 // the trump suit
};

// The rules after the first six, block by block in the chain's order; each
// returns true when one of its rules fired and the chain is to end.
bool ChainCLaterRules(const TChainCValues& v, bool& Done);

// The ace the leader can cash where partner is short. Once entered it ends
// the chain, in the trump-drawing rules when none of its plays fits.
bool ChainCAceBlock(const TChainCValues& v, bool& Done);
// Late leads toward partner's entry, the dummy's slam master suits, and
// the short honour holding in the side's long suit with no entry to
// partner (that block always ends the chain).
bool ChainCPartnerEntriesAndShortHonours(const TChainCValues& v, bool& Done);
// The leads when solid trumps are the side's long suit.
bool ChainCSolidTrumpLeads(const TChainCValues& v, bool& Done);
// The leader's own slam plan (that block ends the chain), the honour
// doubleton beside a queen suit, the trumps-and-one-suit endings, the suit
// just led, the six-level ruffing plan and partner's low ruffs.
bool ChainCPlanBlockAndMasterLeads(const TChainCValues& v, bool& Done);
// The rules from the long top-honour suit with a top trump out on.
bool ChainCLongHonourSuitAndLater(const TChainCValues& v, bool& Done);
// The rules from the leader's second five-card suit on.
bool ChainCSecondFiveCardSuitAndLater(const TChainCValues& v, bool& Done);
// The singleton and void leads, and the gate to the late rules.
bool ChainCSingletonVoidLeadsAndGate(const TChainCValues& v, bool& Done);

} // namespace kestrix
