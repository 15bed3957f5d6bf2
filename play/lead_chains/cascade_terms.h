// The short reads and card picks the rules of the declaring side's lead
// cascade share: a hand's k-th card, the suit's state in play, the plan
// and the contract, and the ways a rule names its card. A pick never names
// a card from a slot the leader no longer fills: it decides nothing then,
// so the rule fails and the cascade goes on.
#pragma once

#include <cstddef>

// The vocabulary's reads and the neighbouring families' entries the
// cascade's rules ask.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "play/draw_trumps/entries.h"
#include "play/lead_chains/declarer_lead_cascade.h"
#include "play/lead_chains/lead_chain_terms.h"
#include "play/lead_chains/lead_dispatcher_finders.h"
#include "play/lead_chains/plan_ruff_entry_tests.h"
#include "play/notrump/entries.h"
#include "play/second_hand/entries.h"
#include "play/predicates/cascade_lead_services.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_trick_tests.h"
#include "play/predicates/counting.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/last_resort_suit_tests.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/short_suit_lead_finders.h"
#include "play/predicates/side_fit_tests.h"
#include "play/predicates/side_holdings.h"
#include "play/predicates/side_honour_suit_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"

namespace kestrix::cascade_terms {

using Facts = TLeadFacts;

// ---- Cards held and played ----

// The leader's (CurSeat's) and partner's k-th card of s now, 0 when fewer.
inline i32 Mine(i32 s, i32 k) { return lead_terms::Top(CurSeat, s, k); }
inline i32 Pard(const Facts& f, i32 s, i32 k) { return lead_terms::Top(f.Partner, s, k); }
inline i32 PHeld(const Facts& f, i32 s) { return lead_terms::Held(f.Partner, s); }
// The leader or partner holds n or more cards of s; partner holds none.
inline bool IHold(i32 s, i32 n) { return Mine(s, n) != 0; }
inline bool PardHolds(const Facts& f, i32 s, i32 n) { return Pard(f, s, n) != 0; }
inline bool PardVoid(const Facts& f, i32 s) { return Pard(f, s, 1) == 0; }
// The leader's and partner's lowest card of s, 0 when void.
inline i32 MyLowest(i32 s) { return IsSuit(s) ? Mine(s, lead_terms::Held(CurSeat, s)) : 0; }
inline i32 PardLowest(const Facts& f, i32 s) { return IsSuit(s) ? Pard(f, s, lead_terms::Held(f.Partner, s)) : 0; }

// The cards of s played this deal; none of them.
inline i32 PlayedOf(i32 s) { return PlayedCountChecked(s); }
inline bool NoTrumpPlayed(const Facts& f) { return !PlayedAtLeast(f.Trumps, 1); }
// The opponents may hold rank r of s.
inline bool Out(i32 s, i32 r) { return IsSuit(s) && !RankAccountedForInSuit(s, r); }

// ---- The plan and the contract ----

inline i32 Plan() { return PlanSuits[0]; }
// The plan suit names a side suit.
inline bool PlanOnSideSuit(const Facts& f) { return IsSuit(Plan()) && Plan() != f.Trumps; }
inline bool SmallSlam() { return ContractLevelLetter() == '6'; }

// ---- Leading a card ----
// Each pick decides only when the leader holds the card it names.

// The top card of s.
inline bool LeadTopIn(i32 s, bool& Done)
{
    if (!IsSuit(s) || !IHold(s, 1)) return false;
    lead_terms::LeadTop(s, Done);
    return true;
}

// The top card of s, with ChosenSuit := s also when the leader is void
// there (a later rule reads the suit).
inline bool LeadTopOf(i32 s, bool& Done)
{
    ChosenSuit = s;
    if (!IHold(s, 1)) return false;
    ChooseTopCd(Done);
    return true;
}

// Slot `slot` of s.
inline bool LeadSlotIn(i32 s, i32 slot, bool& Done)
{
    if (!IsSuit(s) || slot < 1 || Mine(s, slot) == 0) return false;
    ChosenSuit = s;
    ChosenCardIdx = slot;
    Done = true;
    return true;
}

// The leader's lowest card of s (ChosenSuit := s).
inline bool LeadLowestOf(i32 s, bool& Done)
{
    const i32 lowest = OwnLowestSlot(s);
    if (!IsSuit(s) || lowest < 1) return false;
    ChosenSuit = s;
    ChosenCardIdx = lowest;
    Done = true;
    return true;
}

// The leader's lowest card of ChosenSuit.
inline bool LeadLowInChosen(bool& Done) { return DecideLowestCard(Done); }

// The leader's lowest card of s by the counted length (BidSeatChosenSuitLen
// with ChosenSuit := s).
inline bool LeadCountedLowIn(i32 s, bool& Done)
{
    ChosenSuit = s;
    return LeadSlotIn(s, BidSeatChosenSuitLen(), Done);
}

// The leader's lowest trump by its own count of trumps (also when the
// leader is dummy).
inline bool LowestTrumpBySlot(const Facts& f, bool& Done)
{
    const i32 n = OwnHeld(f.Trumps);
    if (n == 0) return false;
    ChosenSuit = f.Trumps;
    ChosenCardIdx = n;
    Done = true;
    return true;
}

// The top card of CurSuit (ChooseTopCard).
inline bool TopOfCurSuit(bool& Done)
{
    if (!IsSuit(CurSuit) || ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

// A card index chosen for another suit kept on ChosenSuit only while the
// leader fills that slot there; otherwise the leader's lowest card.
inline void KeepSlotHeld()
{
    if (!IsSuit(ChosenSuit) || !IHold(ChosenSuit, 1)) return;
    if (ChosenCardIdx < 1 || Mine(ChosenSuit, ChosenCardIdx) == 0) ChosenCardIdx = lead_terms::Held(CurSeat, ChosenSuit);
}

} // namespace kestrix::cascade_terms
