// Short readings of the contract, the conventions and the auction that the
// continuation's rule groups share (the working values are in the frame).
#pragma once

#include "bidding/responses/continuation_frame.h"
#include "bidding/responses/response_helpers.h"
#include "core/conventions.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "bidding/common/auction_readings.h"

namespace kestrix::continuation {

inline bool PartnersContract() { return IsPartnerLetter(Auction.Contract.By); }
inline bool NotBiddersContract() { return Auction.Contract.By != BidLetter; }
// The opponents have bid a suit (their last suit is known).
inline bool TheyBidASuit(const ContinuationFrame& f) { return f.OppLastSuitCh != ' '; }
// The opponents have made no bid at all.
inline bool TheyMadeNoBid(const ContinuationFrame& f) { return f.OppFirst.By == ' '; }
// The seat did not make its side's first bid.
inline bool SeatAnswers(const ContinuationFrame& f) { return f.SideFirst.By != BidLetter; }
// The seat made its side's first bid and partner has passed since.
inline bool OwnBidPartnerPassed(const ContinuationFrame& f) { return f.SideLast.Strain == 'b' && f.SideFirst.By == BidLetter; }
// Strong two-bids are played and the side's last bid was at the two level.
inline bool TwoStrongAtTwo(const ContinuationFrame& f) { return IsConvOn("TwoStrongBidF") && f.SideLast.Level == '2'; }

} // namespace kestrix::continuation
