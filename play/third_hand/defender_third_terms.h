// The short reads the defender's third-hand rules share: CurSeat's k-th
// card of a suit (or of the suit led), dummy's k-th card of the suit led, the k-th card played, the k-th card of the dealt hand,
// the contract level and whether partner's card is winning.
#pragma once

#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/following_play_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/short_reads.h"
#include "play/third_hand/defender_third_rules.h"

namespace kestrix::def_third {

inline i32 My(i32 s, i32 k) { return MyRank(s, k); }
// CurSeat's and dummy's k-th card of the suit led.
inline i32 My(const TDefThirdFacts& f, i32 k) { return MyRank(f.LedSuit, k); }
inline i32 Dum(const TDefThirdFacts& f, i32 k) { return DumRank(f, f.LedSuit, k); }
inline i32 Played(i32 s, i32 k) { return PlayedRankOf(s, k); }
inline i32 Dealt(i32 s, i32 k) { return DealtRankOf(s, k); }
inline bool PartnerWins(const TDefThirdFacts& f) { return WinningCard.Seat == f.Partner; }
// CurSeat's second card of the suit led, played as the trick's winner; no
// card is named from an empty slot (false then, nothing chosen).
inline bool SecondCard(bool& Done, const TDefThirdFacts& f)
{
    if (MyRank(f.LedSuit, 2) == 0) return false;
    PlaySecondCardDone(Done);
    return true;
}

} // namespace kestrix::def_third
