// The working values of the notrump-range rules and their continuation,
// the strength tests keyed on the side's two-bid style, and the endings
// every bid of these rules goes through.
#pragma once

#include "bidding/common/reads.h"
#include "core/state.h"

namespace kestrix {

struct NTRangeValues {
    TCallRec P, F;  // the side's last call and its first bid
    i32 L = 0;      // length in P's suit (0 notrump, -1 neither)
    i32 LS = 0, LLen = 0;
    WideChar LL = 't';
    i32 A = 0, Kg = 0;
    bool T12 = false, T15 = false, T16 = false;
    i32 PSuit() const { return LetterToSuit(P.Strain); }
    i32 Top() const { return IsSuit(PSuit()) ? HandRank(PSuit(), 1) : 0; }
    bool PMajor() const { return P.Strain == 'h' || P.Strain == 's'; }
};

// Strength by the side's two-bid style: strong twos, or weak twos with the
// notrump range (or Benjamin twos) choosing the bound.
inline bool TwoStyleAtLeast(i32 x, i32 a, i32 b, i32 c)
{
    if (IsConvOn("TwoStrongBidF") && x >= a) return true;
    if (!IsConvOn("TwoWeakBidF")) return false;
    const bool benj = IsConvOn("BenjF");
    return ((IsConvOn("T12_14") || IsConvOn("T15_17")) && !benj && x >= b) ||
           ((IsConvOn("T16_18") || benj) && x >= c);
}
inline bool TwoStyleBelow(i32 x, i32 a, i32 b, i32 c)
{
    if (IsConvOn("TwoStrongBidF") && x < a) return true;
    if (!IsConvOn("TwoWeakBidF")) return false;
    const bool benj = IsConvOn("BenjF");
    return ((IsConvOn("T12_14") || IsConvOn("T15_17")) && !benj && x < b) ||
           ((IsConvOn("T16_18") || benj) && x < c);
}

// A bid of these rules: partner's suit named again becomes the agreed
// suit; the contract is booked as the side's fourth bid.
inline void NTRangeBidEnding(const NTRangeValues& r, WideChar strain)
{
    if (strain == r.P.Strain && strain != 't') SetSideAgreedSuit(strain);
    MakeBid(strain);
    StoreSideFourthBid();
}

inline void NTRangeBidAt(const NTRangeValues& r, WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    NTRangeBidEnding(r, strain);
}

// The same as steps of a rule chain: true, the call is made.
inline bool NTRangeBids(const NTRangeValues& r, WideChar strain)
{
    NTRangeBidEnding(r, strain);
    return true;
}
inline bool NTRangeBidsAt(const NTRangeValues& r, WideChar level, WideChar strain)
{
    NTRangeBidAt(r, level, strain);
    return true;
}

// The ace ask: the named suit agreed ('b' names none), with the notrump
// marks when the side leaves its notrump auction for the slam rules.
void NTRangeAceAskEnding(const NTRangeValues& r, WideChar named, bool notrumpMarks);

// The opponents have made no call but passes (their first bid is blank).
inline bool NTRangeOppsSilent()
{
    TCallRec o = kEmptyCall;
    OppFirstBid(o);
    return IsBlankLetter(o.By);
}

// The rules' continuation for the hands the notrump-range rules leave open;
// it always ends the call (a bid, a pass, or passWanted set).
void NTRangeContinuation(const NTRangeValues& r, bool& passWanted);
// The continuation's rules for a hand at or above its range's floor; they
// always end the call.
void NTRangeFloorRules(const NTRangeValues& r, bool& passWanted);

} // namespace kestrix
