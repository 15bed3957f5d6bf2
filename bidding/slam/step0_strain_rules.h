// The strain choice that closes the asker's call after the answer to its
// ace ask: the rule groups spread over several files, and the short reads
// they share. Only the strain-choice files include this header.
#pragma once

#include "bidding/common/reads.h"
#include "bidding/slam/keycard_decider_frame.h"
#include "bidding/slam/step0_frame.h"

namespace kestrix::step0 {

// ---- Reads of the strain rules ----
inline bool NoAgreedStrain(const Step0Frame& f) { return f.T == 'b'; }
inline bool PartnerMadeFirstBid(const Step0Frame& f) { return MadeByPartner(f.F); }
inline bool SeatMadeFirstBid(const Step0Frame& f) { return MadeByBidder(f.F); }
inline bool NoJumpShifts() { return !PartnerJumpShifted() && !HasJumpShifted(); }
inline bool OppsSilent(const Step0Frame& f) { return CallIsBlank(f.O); }
inline bool SeatBidFourthSuit() { return FourthSuitBidder == BidLetter; }
inline bool LongSuitIsMajor(const Step0Frame& f) { return IsMajorSuit(f.M); }
inline bool LongSuitIsMinor(const Step0Frame& f) { return IsMinorSuit(f.M); }
// The k-th card of the strictly longest suit (0 when none is longest).
inline i32 LongCard(const Step0Frame& f, i32 k) { return RankAt(f.M, k); }
// No singleton, or one of the jack, queen or king held with at most `cap`
// points of the measure given.
inline bool NoSingletonOrHonourOne(i32 points, i32 cap)
{
    return !HasSingleton() || (HasSingletonKQJ() && points <= cap);
}
// The first void, the first singleton in a strain's suit: the key-card
// decider's reads.
using keycard::SingletonIn;
using keycard::VoidIn;

// ---- Results ----
// The level cell and the strain, nothing else.
inline void Choose(Step0Frame& f, WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    f.Strain = strain;
}
// The call at once, with the side's next turn answering the ask.
inline void CallNowAskingOn(Step0Frame& f, WideChar level, WideChar strain)
{
    Choose(f, level, strain);
    SetSideLevel1();
    f.CallNow();
}
// The call at once, the convention used and the sequence over.
inline void CallNowClosing(Step0Frame& f, WideChar level, WideChar strain)
{
    Choose(f, level, strain);
    SlamConvUsedF = true;
    ClearSideLevel();
    f.CallNow();
}

// ---- The groups ----
// Each returns true when it decided: a strain chosen (the vetoes follow
// unless Returned is set), or the cascade ended with Returned set.
// The rule with a jump shift or a club jump at a low total: always decides
// once its conditions hold.
bool StrainAfterJumpShift(Step0Frame& f);
// Partner's first-bid strain kept, with its level and pass checks.
void StrainOfFirstBid(Step0Frame& f);
// The last resort: the long suit or the agreed strain.
void StrainWhenNothingElse(Step0Frame& f);
// The vetoes and the closing path; nothing when Returned is set.
void Step0Vetoes(Step0Frame& f);

} // namespace kestrix::step0
