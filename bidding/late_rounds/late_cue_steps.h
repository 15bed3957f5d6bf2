// The control-bidding group of the late-auction decider: its rule runs, in
// the order the group tries them, and the short reads and call steps they
// share. Every path through the group decides the call (or doubles and
// ends the turn).
#pragma once

#include "bidding/common/ace_asks.h"
#include "bidding/common/reads.h"
#include "bidding/late_rounds/late_auction_frame.h"
#include "core/cue_bids.h"

namespace kestrix::late_rounds {

// The runs of the group; each returns true when it has decided (or ended
// the turn with a double).
// The opening rules: notrump and the penalty double, the notrump opener
// with a suit agreed, limit raises and splinters, the agreed suit rebid.
bool LateCueOpeningRules(LateAuctionFrame& f);
// The slam rules of the agreed suit not rebid: two-over-one and jump
// auctions, the grand slam force, reverses.
bool LateCueSlamRules(LateAuctionFrame& f);
// The cue chooser: with an ace and the agreed suit not rebid it always
// decides.
bool LateCueChooser(LateAuctionFrame& f);
// The last rules: always decide, with a pass at worst.
void LateCueLastRules(LateAuctionFrame& f);

// ---- Reads of the group ----
inline bool HasAgreed(const LateAuctionFrame& f) { return !LetterIsNone(f.AgreedSuit); }
inline bool NoEnemySuit(const LateAuctionFrame& f) { return LetterIsNone(f.EnemyLastSuit); }
inline bool AgreedIsLast(const LateAuctionFrame& f) { return HasAgreed(f) && f.AgreedSuit == f.OwnLastCall.Strain; }
inline bool AgreedNotLast(const LateAuctionFrame& f) { return HasAgreed(f) && f.AgreedSuit != f.OwnLastCall.Strain; }
inline bool SameStrain(const TCallRec& a, const TCallRec& b) { return a.Strain == b.Strain; }
inline bool PartnerOpenedSide(const LateAuctionFrame& f) { return MadeByPartner(f.OwnFirstBid); }
inline bool SelfSplintered() { return SplinterBid.Bidder == BidLetter; }
inline bool IsPassCall(const TCallRec& c) { return c.Level == '0'; }
inline bool SlamStageBlank(const LateAuctionFrame& f) { return f.SlamStage == ' ' || f.SlamStage == 0; }
// The hand's card at `slot` of a strain (0 for a strain that is no suit).
inline i32 StrainRank(WideChar strain, i32 slot) { return RankAt(LetterToSuit(strain), slot); }
inline i32 AgreedRank(const LateAuctionFrame& f, i32 slot) { return StrainRank(f.AgreedSuit, slot); }
inline bool HoldsAceOf(WideChar strain) { return StrainRank(strain, 1) == kAce; }
// The top card of the suit under the suit cursor (0 when it is on no suit).
inline i32 CursorTop() { return RankAt(CurSuit, 1); }

// ---- Call steps ----
// A bid at the level the call under construction holds. A strain that
// names no bid (no cue was found) would enter nothing and leave the turn
// without a call, so the seat passes instead.
inline void CueBidKept(LateAuctionFrame& f, WideChar strain)
{
    if (!NamesABidStrain(strain)) {
        f.BidStrain = strain;
        f.ChoosePass();
        return;
    }
    f.BidKept(strain);
}
inline void CueBidAt(LateAuctionFrame& f, WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    CueBidKept(f, strain);
}
inline void SixOfAgreed(LateAuctionFrame& f) { CueBidAt(f, '6', f.AgreedSuit); }
inline void AgreedCheapest(LateAuctionFrame& f) { CueBidKept(f, f.AgreedSuit); }
// The seat's own ace ask: the ask's strain and level, then the bid.
inline void CueGroupAskForAces(LateAuctionFrame& f)
{
    StartAceAsk(f.Decided, f.BidStrain);
    CueBidKept(f, f.BidStrain);
}

} // namespace kestrix::late_rounds
