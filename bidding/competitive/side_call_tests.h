// A small reading of the side's calls used by the opener's rebid.
#pragma once

#include "core/state.h"

namespace kestrix {

// 'h' when the side's last call was in spades, else 's'.
WideChar OtherMajorOfSideLastCall();

// The first suit (S, H, C, D) named neither by the side's first bid nor by
// the opponents' first bid or last suit that holds five cards, or four
// headed by the jack or better, or four in a major; 'b' when none.
WideChar UnbidSuitOverMichaels();

// The Michaels bidder's rebid, and the answer of the Michaels bidder's
// partner: each builds a call or asks for a pass.
void MichaelsBidderRebid(bool& decided, bool& passNowF, WideChar& strain);
void MichaelsAdvance(bool& decided, bool& passNowF, WideChar& strain);

// 'h' when the opponents' first bid is in spades, else 's'.
WideChar MajorOtherThanOppFirst();

// A four-card suit over the opponents' minor; ' ' with found clear when
// none.
WideChar FourCardSuitOverOppMinor(bool& found);

// The answer to partner's double of their 1NT after their second bid; makes
// the call itself.
void AnswerDoubleOfOneNT();

} // namespace kestrix
