// The short reads and pickers the blocks of the declaring side's inline lead
// cascade share: partner's cards, the played count of a suit, and the ways
// a block leads a card. Every picker here decides only when the leader
// holds a card in the suit it names, so that no rule plays from an empty
// slot of the leader's hand.
#pragma once

#include "core/state.h"
#include "play/lead_chains/declarer_lead_cascade.h"
#include "play/lead_chains/lead_chain_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/two_suiter.h"

namespace kestrix::inline_terms {

using namespace lead_terms;

// Partner's k-th card of s, and how many partner holds.
inline i32 PTop(const TLeadFacts& f, i32 s, i32 k) { return Top(f.Partner, s, k); }
inline i32 PHeld(const TLeadFacts& f, i32 s) { return Held(f.Partner, s); }
// The cards of s played this deal.
inline i32 PlayedOf(i32 s) { return PlayedCountChecked(s); }
// The leader's lowest card of s, 0 when void.
inline i32 OwnLowest(i32 s) { return OwnTop(s, OwnHeld(s)); }

// The top card of s, decided when the leader holds one.
inline bool LeadTopHeld(i32 s, bool& Done)
{
    if (OwnHeld(s) == 0) return false;
    ChosenSuit = s;
    ChosenCardIdx = 1;
    Done = true;
    return true;
}

// ChooseLowOrTopCd in CurSuit; decided when it picks a card.
inline bool LowOrTopInCurSuit(bool& Done)
{
    if (!IsSuit(CurSuit) || ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

// The top card of CurSuit (ChooseTopCard); decided when the leader holds one.
inline bool TopOfCurSuit(bool& Done)
{
    if (!IsSuit(CurSuit) || ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

// The lowest card of CurSuit (ChooseLowestCard); decided when there is one.
inline bool LowestOfCurSuit(bool& Done)
{
    if (!IsSuit(CurSuit) || ChooseLowestCard(true) == 0) return false;
    Done = true;
    return true;
}

// The leader's lowest trump by its own count of trumps (also when the
// leader is dummy); nothing when it holds none.
inline bool LowestTrumpBySlot(const TLeadFacts& f, bool& Done)
{
    const i32 n = OwnHeld(f.Trumps);
    if (n == 0) return false;
    ChosenSuit = f.Trumps;
    ChosenCardIdx = n;
    Done = true;
    return true;
}

} // namespace kestrix::inline_terms
