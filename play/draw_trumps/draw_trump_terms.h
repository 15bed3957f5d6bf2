// Short reads the trump-drawing chain's blocks share.
#pragma once

#include <cstddef>

#include "play/draw_trumps/draw_trump_frame.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/ruff_entry_finders.h"

namespace kestrix::draw_terms {

inline bool NoSafetyPlan() { return SafePlayPlan.Suit == 0; }

// The opponents hold exactly k cards of CurSuit as the trumps are counted:
// the trumps played and the side's cards of CurSuit make 13 - k.
inline bool OppsHoldInCurSuit(i32 k) { return PlayedCount(true) + SideSuitLen() == 13 - k; }

// A pick's result as the rule's: decided when the pick chose a card.
inline bool DecideIfChosen(bool& Done, bool chosen)
{
    if (chosen) Done = true;
    return chosen;
}

// The tricks completed so far, from the cards each seat has played.
inline i32 TricksCompleted() { return (PlayCounts.PlayedN + PlayCounts.PlayedS + PlayCounts.PlayedE + PlayCounts.PlayedW) / 4; }

// The leader's top trump (ChosenSuit := trumps), only when it holds one.
inline void CashTopTrump(bool& Done, const TDrawTrumpFacts& f)
{
    ChosenSuit = f.Trumps;
    DecideHeldTop(Done);
}

// The trump suit is the side's long fit.
inline bool TrumpsAreLongFit(const TDrawTrumpFacts& f) { return f.Trumps == LongFitSuit; }
inline bool AtSixLevel() { return ContractLevelChar() == '6'; }
// Partner's k-th card of suit s.
inline i32 Partners(const TDrawTrumpFacts& f, i32 s, i32 k) { return RankOf(f.Partner, s, k); }
inline bool PartnerAtMostOne(const TDrawTrumpFacts& f, i32 s) { return RankOf(f.Partner, s, 2) == 0; }
// A picker's answer: the decided flag goes up when it chose a card.
inline bool Decide(bool& Done, bool chosen)
{
    if (chosen) Done = true;
    return Done;
}
// The tops of CurSuit are equals, partner holds at most one card there and
// the leader two or more.
inline bool PartnerShortBesideEqualTops(const TDrawTrumpFacts& f)
{
    const i32 c = CurSuit;
    return IsSuit(c) && PartnerAtMostOne(f, c) && OwnHoldsAtLeast(c, 2)
           && AreRanksEquivalentIn(OwnTop(c, 1), RankOf(f.Partner, c, 1), c);
}
// Partner's cards add nothing to the leader's sequence in CurSuit.
inline bool NoSequenceHelpFromPartner() { return !PartnerCardJustBelowChosen() && !PartnerTopExtendsSequence(); }

// Tries a block's rules in order; the first that fires (decides, or ends
// the group as its text says) ends them. True when one did, or when a card
// was already decided.
template <std::size_t N>
bool FirstRuleThatFires(const RuleFn<TDrawTrumpFacts> (&rules)[N], bool& Done, TDrawTrumpFacts& f)
{
    for (RuleFn<TDrawTrumpFacts> rule : rules)
        if (Done || rule(Done, f)) return true;
    return false;
}

} // namespace kestrix::draw_terms
