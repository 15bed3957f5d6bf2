// A defender's spot card read as an attitude signal: six to jack asks for
// the suit and five or lower asks to stop; the side's reverse signals
// ("RevSignF") swap the two bands. The rank of a card already seen, or a
// seat's first card of a suit.
#pragma once

#include "core/conventions.h"
#include "core/state.h"
#include "play/predicates/played_cards.h"

namespace kestrix {

inline bool AttitudeCardEncourages(i32 rank)
{
    if (rank == 0) return false;
    return IsConvOn("RevSignF") ? rank <= kFive : rank >= kSix && rank <= kJack;
}

inline bool AttitudeCardDiscourages(i32 rank)
{
    if (rank == 0) return false;
    return IsConvOn("RevSignF") ? rank >= kSix && rank <= kJack : rank <= kFive;
}

inline i32 FirstCardRankOf(i32 seat, i32 suit) { return IsSeat(seat) && IsSuit(suit) ? FirstPlays[seat][suit][1].Rank : 0; }
inline bool FirstCardEncouraged(i32 seat, i32 suit) { return AttitudeCardEncourages(FirstCardRankOf(seat, suit)); }
inline bool FirstCardDiscouraged(i32 seat, i32 suit) { return AttitudeCardDiscourages(FirstCardRankOf(seat, suit)); }

} // namespace kestrix
