// The small steps the continuation's later runs share: naming a call (at a
// level or at the level the call under construction holds), asking for
// aces, and the contract's holder as the rules read it.
#pragma once

#include <cstddef>

#include "bidding/common/ace_asks.h"
#include "bidding/common/reads.h"
#include "bidding/fourth_call/fourth_call_continuation_frame.h"
#include "bidding/fourth_call/fourth_call_frame.h"
#include "core/bid_memory.h"

namespace kestrix::fourth_call::continuation {

using Frame = FourthCallContinuationFrame;
// A rule of a run: true when it fired and ends its chain.
using Rule = bool (*)(Frame&);

// A rule's call: the level (0 keeps the level under construction) and the strain.
inline bool Choose(Frame& f, WideChar level, WideChar strain)
{
    if (level != 0) Auction.NewLevel = level;
    f.Strain = strain;
    f.Decided = true;
    return true;
}
inline bool ChooseFixed(Frame& f, WideChar level, WideChar strain)
{
    Choose(f, level, strain);
    LevelFixedF = true;
    return true;
}
inline bool AskForAces(Frame& f)
{
    StartAceAsk(f.Decided, f.Strain);
    return true;
}
inline bool WantPass(Frame& f)
{
    f.PassWanted = true;
    return true;
}

// The first rule of the table that fires ends the chain.
template <std::size_t N>
inline bool TryInOrder(Frame& f, const Rule (&rules)[N])
{
    for (Rule rule : rules)
        if (rule(f)) return true;
    return false;
}

// Run B's last member once game is reached: passes, penalty doubles and the
// last competitive raises; true when it ended the run.
bool ContinuationGameBlock(Frame& f);

// The hand's k-th card in the suit of the side's last call (the suit cursor
// holds it through runs B and C).
inline i32 LastSuitCard(i32 k) { return RankAt(CurSuit, k); }

// Run D's first chain (competition after partner's raise or rebid); true
// when a rule fired.
bool RunDFirstChain(Frame& f);
// Run D's second chain; true when a rule fired.
bool RunDSecondChain(Frame& f);
// Run D's last rules when the second chain did not fire: the six-card
// chain for six cards in the suit of the side's second bid, else the
// closing rules.
void RunDSixCardChain(Frame& f);
void RunDClosingRules(Frame& f);

// The first suit (S, H, C, D), neither the strictly longest nor the side's
// first-bid suit, of three or more cards with two of the top three honours;
// 'b' none.
WideChar TwoTopHonourSuit();
// A suit other than the side's last-call and first-bid suits with four or
// more cards headed below the jack.
bool HonourlessFourCardSuit(const Frame& f);

// Fourth suit forcing: the call flag, the bidder and its alert, the fourth
// suit at the cheapest level; shared by run D's chains.
bool FourthSuitForcing(Frame& f);

inline bool ContractNotByPartnerOrSelf() { return !PartnerHoldsContract() && !BidderHoldsContract(); }
inline bool LevelAtMostOrAboveIn(WideChar level, WideChar strain)
{
    const TCallRec& c = CurrentContract();
    return c.Level < level || (c.Level == level && strain > c.Strain);
}

} // namespace kestrix::fourth_call::continuation
