// Short reads shared by the declarer's later third-hand rule groups: the
// ranks of the four hands and the played cards, the trick, the counts and
// the two ways a chosen card is recorded.
#pragma once

#include <iterator>

#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/declaring_side_follow_tests.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/following_choices.h"
#include "play/predicates/following_play_tests.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/sure_winners.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/third_hand/declarer_third_stages.h"
#include "play/third_hand/third_fourth.h"

namespace kestrix::declthird {

using F = TFollowFacts;

// CurSeat's, the dummy's, the played and the dealt k-th card of a suit.
inline i32 Own(i32 s, i32 k) { return RankOf(CurSeat, s, k); }
inline i32 Own(i32 k) { return RankOf(CurSeat, CurSuit, k); }
inline i32 Dum(const F& f, i32 s, i32 k) { return RankOf(f.Partner, s, k); }
inline i32 Dum(const F& f, i32 k) { return RankOf(f.Partner, CurSuit, k); }
inline i32 Played(i32 s, i32 k) { return PlayedRankOf(s, k); }
inline i32 Played(i32 k) { return PlayedRankOf(CurSuit, k); }
inline i32 Dealt(i32 s, i32 k) { return DealtRankOf(s, k); }
// CurSeat's lowest card of CurSuit, by its counted length.
inline i32 Lowest() { return BidSeatCurSuitLen(); }

inline bool Defeats() { return OppsDefeatWith(1, false); }
inline bool DummyWins(const F& f) { return WinningCard.Seat == f.Partner; }
inline i32 W() { return WinningCard.Rank; }
inline bool IsTrumpCard(const TCardRec& c, const F& f) { return SuitContract && c.Suit == f.Trump; }
// The cards of CurSuit played plus those the two hands hold; with the
// trumps played in place of CurSuit's, the trump count.
inline i32 Count() { return PlayedCount(false) + SideSuitLen(); }
inline i32 TrumpCount() { return PlayedCount(true) + SideSuitLen(); }

// The card in slot k of CurSuit, recorded as winning only if it beats the
// trick, or set as the winning card outright.
inline void SlotRecorded(bool& D, i32 k)
{
    CurCardIdx = k;
    D = true;
    UpdateTrickWinner();
}
inline void SlotSet(bool& D, i32 k)
{
    CurCardIdx = k;
    D = true;
    SetWinningCard();
}

// The winner memory names this seat and suit with this flag.
inline bool Memo(i32 seat, i32 suit, bool flag)
{
    return WinnerMemo.Seat == seat && WinnerMemo.Suit == suit && WinnerMemo.Flag == flag;
}

// The rules of a group in order: true when the rule ended the stage.
using Rule = RuleFn<F>;
inline bool RunRules(const Rule* first, const Rule* last, bool& D, F& f)
{
    for (; first != last; ++first)
        if ((*first)(D, f)) return true;
    return false;
}

} // namespace kestrix::declthird
