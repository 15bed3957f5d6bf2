// Short reads the defenders' later notrump lead groups share: the opening
// lead's owner, the dummy's and the leader's holdings, masters and the
// leader's strictly longest dealt suit. None moves a cursor for good.
#pragma once

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/state.h"
#include "play/notrump/nt_lead_frame.h"
#include "play/predicates/dummy_top_choosers.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_shown_out_of_cur_suit.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix::ntdef {

// Dummy's k-th card of s, its length there and whether it holds n cards.
inline i32 Dum(const TNTLeadFrame& f, i32 s, i32 k = 1) { return IsSuit(s) && IsSeat(f.Dummy) ? RankOf(f.Dummy, s, k) : 0; }
inline i32 DummyHeld(const TNTLeadFrame& f, i32 s) { return IsSuit(s) && IsSeat(f.Dummy) ? HeldCount(f.Dummy, s) : 0; }
inline bool DummyHolds(const TNTLeadFrame& f, i32 s, i32 n) { return IsSuit(s) && IsSeat(f.Dummy) && HoldsAtLeast(f.Dummy, s, n); }
inline i32 Played(i32 s) { return PlayedCountChecked(s); }
// CurSeat's top card of s is the master.
inline bool Master(i32 s) { return IsSuit(s) && OwnHoldsAtLeast(s, 1) && HasMasterIn(s); }
// The rank of partner's first card played in s (0 when none is recorded).
inline i32 PartnerFirstCardOf(const TNTLeadFrame& f, i32 s)
{
    return IsSeat(f.Partner) && IsSuit(s) ? FirstPlays[f.Partner][s][1].Rank : 0;
}
inline bool Below(char level) { return ContractLevelChar() < level; }
// Dummy's top card of s is the master.
inline bool DummyMaster(i32 s)
{
    if (!IsSuit(s)) return false;
    CursorScope keep(CurSuit);
    CurSuit = s;
    return DummyHasMasterCard();
}
inline bool PartnerShownOutOf(i32 s)
{
    if (!IsSuit(s)) return false;
    CursorScope keep(CurSuit);
    CurSuit = s;
    return PartnerShownOutOfCurSuit();
}
// Trick 1 went to the defenders (OpeningLd.Seat holds its winner).
inline bool DefendersWonTrickOne(const TNTLeadFrame& f) { return OpeningLd.Seat == f.Partner || OpeningLd.Seat == CurSeat; }
inline bool OppsSecondWasThreeNT(const TNTLeadFrame& f) { return f.OppSecond.Level == '3' && f.OppSecond.Strain == 't'; }
// The aces CurSeat holds.
inline i32 AcesHeld()
{
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (OwnRank(s, 1) == kAce) ++n;
    return n;
}
// A suit none of the auction's four recorded suits names.
inline bool NotAnAuctionSuit(i32 s) { return s != AuctionSuit1 && s != AuctionSuit2 && s != AuctionSuit3 && s != AuctionSuit4; }

} // namespace kestrix::ntdef
