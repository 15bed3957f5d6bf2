// The words the partner-not-bid lead rules share: the leader's holding,
// bid and unbid suits, and the two ways a rule settles the lead (decide a
// suit and slot; play at once and stop the cascade). The leader is CurSeat.
#pragma once

#include "core/cursor_scope.h"
#include "core/state.h"
#include "play/opening_lead/partner_not_bid_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"

namespace kestrix::notbid {

// The leader's k-th card of a suit now (0 for none or no suit) and its length.
inline i32 X(i32 suit, i32 k) { return IsSuit(suit) ? RankOf(CurSeat, suit, k) : 0; }
inline i32 Held(i32 suit) { return IsSuit(suit) ? HeldCount(CurSeat, suit) : 0; }
inline bool Unbid(i32 suit) { return !IsAuctionSuit(suit); }
inline bool Touch2(i32 suit) { return IsSuit(suit) && TopTwoTouch(CurSeat, suit); }
inline bool Touch3(i32 suit) { return IsSuit(suit) && TopThreeTouch(CurSeat, suit); }

inline i32 SuitOfStrain(WideChar strain)
{
    const i32 s = LetterToSuit(strain);
    return IsSuit(s) ? s : 0;
}

inline WideChar LevelChar() { return Auction.Contract.Level; }
inline bool SideSilent(const TNotBidValues& v) { return IsBlankCallLetter(v.F.By); }

inline void Decide(bool& Done, i32 suit, i32 slot)
{
    Done = true;
    ChosenSuit = suit;
    CurCardIdx = slot;
}

// The card is played at once: the later rules are not tried.
inline void PlayAndStop(TNotBidValues& v, bool& Done, i32 suit, i32 slot)
{
    Done = true;
    v.Stopped = true;
    CurSuit = suit;
    CurCardIdx = slot;
}

// The lead-card table records the card chosen (ChosenSuit, CurCardIdx), not
// whatever the suit cursor held before: that card is the one partner sees.
inline void RecordChosenLead()
{
    CursorScope keep(CurSuit);
    CurSuit = ChosenSuit;
    RecordLeadCdRank();
}

} // namespace kestrix::notbid
