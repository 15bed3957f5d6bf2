// The short reads of the trick that the later groups of the defender's
// third card after the dummy's card share: CurSeat's and the dummy's k-th
// card of the suit led, and who wins the trick with what.
#pragma once

#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/third_hand/defence_after_dummy_frame.h"

namespace kestrix::after_dummy {

inline i32 Own(const DefAfterDummyFacts& f, i32 k) { return RankOf(CurSeat, f.LedSuit, k); }
inline i32 Dum(const DefAfterDummyFacts& f, i32 k) { return RankOf(f.Dummy, f.LedSuit, k); }
inline bool PartnerWins(const DefAfterDummyFacts& f) { return WinningCard.Seat == f.Partner; }
inline bool PartnerWinsWith(const DefAfterDummyFacts& f, i32 rank)
{
    return PartnerWins(f) && WinningCard.Rank == rank;
}
// An ace wins the trick, whoever played it.
inline bool AceWins() { return WinningCard.Rank == kAce; }
inline bool PartnersAceWins(const DefAfterDummyFacts& f) { return AceWins() && PartnerWins(f); }

} // namespace kestrix::after_dummy
