// The reads and outcomes the asker's rules share when the partnership holds
// all four aces: the hand's honours, who made the side's first bid, and the
// calls the rules make (six or seven in the agreed strain, a named call,
// the stage the sequence goes on in).
#pragma once

#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/slam/call_tools.h"
#include "bidding/slam/slam_hand_tests.h"
#include "bidding/slam/step0_frame.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"
#include "core/state.h"

namespace kestrix::step0::all_aces {

// Kings held first or second in a suit; aces held.
inline i32 Kings() { return CountKings(); }
inline i32 Aces() { return CountAces(); }
inline bool MinorAgreed(const Step0Frame& f) { return f.T == 'c' || f.T == 'd'; }
inline bool MajorAgreed(const Step0Frame& f) { return f.T == 'h' || f.T == 's'; }
// The k-th highest card of the long suit (0 none).
inline i32 Long(const Step0Frame& f, i32 k) { return CardOfStrain(f.m, k); }
inline bool SeatMadeFirst(const Step0Frame& f) { return f.F.By == BidLetter; }
inline bool PartnerMadeFirst(const Step0Frame& f) { return f.F.By == PartnerLetter(); }
inline bool BlackwoodOn() { return IsConvOn("BlackWoodF"); }
inline bool GerberOn() { return IsConvOn("GerberF"); }
inline bool NotrumpCall(const TCallRec& c, WideChar level) { return CallIs(c, level, 't'); }
// The top card of the first singleton (0 with none).
inline i32 FirstSingletonTop() { return TopRankOfStrain(FirstSingletonStrain()); }
inline bool DoubletonHeadedBy(i32 rank) { return FirstDoubletonSuit() != '0' && TopRankOfStrain(FirstDoubletonSuit()) >= rank; }
// Short suits without a singleton king: two voids, or a void and a
// singleton or two singletons where the first two short suits hold no
// singleton king.
inline bool ShortSuitsWithoutSingletonKing()
{
    if (HasTwoVoids()) return true;
    if (!((HasVoid() && HasSingleton()) || HasTwoSingletons())) return false;
    i32 singletonKings = 0;
    return TwoShortSuits(singletonKings) && singletonKings == 0;
}

// The calls. Every call below is decided (Done) unless a rule says not.
inline bool Six(Step0Frame& f)
{
    BidSixInAgreed(f);
    return true;
}
inline bool Seven(Step0Frame& f)
{
    BidSixInAgreed(f);
    Auction.NewLevel = '7';
    return true;
}
inline void Call(Step0Frame& f, WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    f.Strain = strain;
    f.Done = true;
}
// The call, and the side's next turn answers an ask (stage '1').
inline bool CallAndGoOn(Step0Frame& f, WideChar level, WideChar strain)
{
    Call(f, level, strain);
    SetSideLevel1();
    return true;
}
// The call, the convention used up and the sequence over (stage ' ').
inline bool CallAndClose(Step0Frame& f, WideChar level, WideChar strain)
{
    Call(f, level, strain);
    SlamConvUsedF = true;
    ClearSideLevel();
    return true;
}
inline bool PassAndClose(Step0Frame& f)
{
    f.PassAndClose();
    return true;
}

// The rule groups, tried in this order; each returns true when it decided.
bool GeneralRules(Step0Frame& f);       // the first half of the general rules
bool LaterGeneralRules(Step0Frame& f);  // the second half
// After a notrump opening and partner's four-level answer: always decides.
void NotrumpFourLevelAnswerRules(Step0Frame& f);
// The Gerber chain: always decides.
void GerberChain(Step0Frame& f);

} // namespace kestrix::step0::all_aces
