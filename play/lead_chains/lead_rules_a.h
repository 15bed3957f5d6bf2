// The first lead chain of the declaring side in a suit contract: the
// values it fixes at entry and the suit led to the last trick.
#pragma once

#include "core/state.h"

namespace kestrix {

// The suit led to the last completed trick, as the first lead chain saw it
// when it last started.
extern i32 LastLedSuit;

// The values the chain fixes when it starts; its rules do not refresh them.
struct TChainAValues {
    bool TrumpsDrawn = false;  // the opponents hold no trumps
    i32 NPlayed = 0;           // completed tricks: the leader's cards played
    i32 Trump = 0;
    i32 Partner = 0;           // the leader's partner
};

// Slam control, the last tricks and one trump out: the rules after the
// first four, run in order while nothing is decided.
void ChainASlamAndLastTricks(const TChainAValues& v, bool& Done);
// The opponents hold one trump.
void ChainAOneTrumpOut(const TChainAValues& v, bool& Done);
// The opponents hold no trumps and the leader's masters reach the contract.
void ChainATrumpsDrawnMasters(const TChainAValues& v, bool& Done);
// With the trumps drawn: cashing masters, unblocking, leads to partner's
// tenace or ruffs, and the side suits after a trump lead.
void ChainACashingAndRuffs(const TChainAValues& v, bool& Done);
// With the trumps drawn: partner's last side suit by honour holdings, then
// the late cashing rules.
void ChainAPartnersSuitAndLateCashing(const TChainAValues& v, bool& Done);
// Trumps still out and the side's solid enough: a few slam and plan
// positions, else the trump plan is held and the trump-drawing chain runs.
// CurSuit goes back to the suit last led when it does not apply.
void ChainATrumpControl(const TChainAValues& v, bool& Done);
// Trumps drawn and the sure winners reach the contract: cash, unblock,
// reach partner, then play the suit that is all ours to cash.
void ChainATrumpsDrawnBlock(const TChainAValues& v, bool& Done);
// The cash suit's slam plans, finesses and last rules, with the cash suit
// `c`; true when one was taken and the block ends.
bool ChainACashSuitLaterRules(const TChainAValues& v, i32 c, bool& Done);
// The rules after the trumps-drawn block, to the chain's end.
void ChainAAfterTrumpsDrawnBlock(const TChainAValues& v, bool& Done);
// The first lead after a trump trick with the trumps drawn.
void ChainAAfterATrumpTrick(const TChainAValues& v, bool& Done);
// A low lead for a recorded trump safety play, reached from every path.
void ChainATrumpSafetyLowLead(const TChainAValues& v, bool& Done);
// The plan follow-up, the long-trump leads and the chain's two last
// branches.
void ChainALastBranches(const TChainAValues& v, bool& Done);
// The long-trump branch after its honour-suit and planned-suit rules.
void ChainALongTrumpBranchLater(const TChainAValues& v, bool& Done);
// The long-trump branch from its plans for partner's ruffs to its end.
void ChainALongTrumpBranchRuffs(const TChainAValues& v, bool& Done);
// The long-trump branch from its masters and game plans to its end.
void ChainALongTrumpBranchMasters(const TChainAValues& v, bool& Done);
// The branch without the long trumps.
void ChainAOtherBranch(const TChainAValues& v, bool& Done);

} // namespace kestrix
