// Rule blocks of the mid-play cascade that its groups call, and the short
// reads their files share.
//   - The long-suit block: when the declaring side holds a long side suit
//     with nobody out of trumps and its top trump not beaten, one chain of
//     rules picks a trump, the strong suit or a suit toward partner by the
//     contract, the trumps and the auction; the trump-lead rules close the
//     chain when none acts, and a low card toward partner's winning trump
//     ends the block.
//   - The strong side suit in the first tricks, after the first group.
#pragma once

#include "play/predicates/short_reads.h"
#include "play/suit_leads/mid_lead_frame.h"

namespace kestrix {

// The block's chain up to the strong-suit, slam and partner-entry rules;
// true when one of them acted.
bool LongSuitBlockFirstRules(bool& Done, const TMidLeadFacts& f);
// The rest of the chain: the game and slam lines, with the trump-lead rules
// when none acts.
void LongSuitBlockGameSlamRules(bool& Done, const TMidLeadFacts& f);
// The block's last step: the leader out of trumps leads low toward an entry
// of partner's, whose top trump wins.
void LongSuitBlockLastRule(bool& Done, const TMidLeadFacts& f);

// With trumps still out early and a strong side suit the trumps cannot yet
// clear the way for: an A-K suit, a singleton toward partner's honours, a
// low trump or a card of dummy's long suit; else the strong suit is
// planned with the ruffs and the later lead rules take the lead.
void MidStrongSideSuitEarlyRules(bool& Done, const TMidLeadFacts& f);

namespace mid_block {

inline bool SideSuitSet(i32 s, const TMidLeadFacts& f) { return s > 0 && s != f.Trumps; }
inline i32 PartnerCard(const TMidLeadFacts& f, i32 s, i32 k) { return IsSuit(s) ? RankOf(f.Partner, s, k) : 0; }
inline bool PartnerHoldsAtMost(const TMidLeadFacts& f, i32 s, i32 n) { return PartnerCard(f, s, n + 1) == 0; }
// A suit the leader is void in with partner void there too (ChosenSuit).
inline bool VoidSuitBothHands(const TMidLeadFacts& f) { return FindVoidSideSuit() && PartnerCard(f, ChosenSuit, 1) == 0; }

// The leader's card of s in the slot of its counted length there.
inline bool LeadCountedLowest(i32 s, bool& Done)
{
    ChosenSuit = s;
    return DecideHeldSlot(s, BidSeatChosenSuitLen(), Done);
}

} // namespace mid_block

} // namespace kestrix
