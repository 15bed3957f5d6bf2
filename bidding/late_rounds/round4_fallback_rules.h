// The shared reads and call makers of the fifth-call fallback's later runs:
// each rule sets the strain (and the level when it names one) and marks the
// turn decided; the decider's exit makes the call.
#pragma once

#include <cstddef>

#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/round4_fallback_frame.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"

namespace kestrix::late_rounds {

inline bool PJS() { return PartnerJumpShifted(); }
inline bool OwnJS() { return HasJumpShifted(); }
inline bool SideJB() { return SideJumpBid(); }
inline bool NoSideJumps() { return !SideJB() && !PJS() && !OwnJS(); }

// A call at the level it names: the exit settles a level that cannot stand.
inline bool BidAt(Round4FallbackFrame& f, WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    f.Strain = strain;
    f.Decided = true;
    return true;
}

// A strain at the level the call under construction already holds.
inline bool BidStrain(Round4FallbackFrame& f, WideChar strain)
{
    f.Strain = strain;
    f.Decided = true;
    return true;
}

inline bool ChoosePass(Round4FallbackFrame& f)
{
    f.ChooseExitPass();
    return true;
}

// The hand's cards in a suit given by its number; none for a suit that
// does not exist (their notrump bid, a blank cell).
inline i32 CardsInSuit(i32 suit) { return LengthOf(suit); }

inline bool OppsSilent(const Round4FallbackFrame& f) { return CallIsBlank(f.OppFirst); }
inline bool Unagreed(const Round4FallbackFrame& f) { return f.Agreed == 'b'; }
inline bool FirstRebid(const Round4FallbackFrame& f) { return f.First.Strain == f.Third.Strain; }
inline bool LastRepeatsSecond(const Round4FallbackFrame& f) { return f.Last.Strain == f.Second.Strain; }
// The k-th card of partner's last-call suit; none when it is no suit.
inline i32 PartnerCard(const Round4FallbackFrame& f, i32 k) { return RankAt(f.PSuit, k); }
inline i32 LongScore(const Round4FallbackFrame& f) { return LongSuitScore(f.LongLen); }
inline bool ContractUpTo(WideChar level) { return ContractLevelChar() <= level; }

using FallbackRow = RuleOf<Round4FallbackFrame>;

// Tries a run's rows in order; the first that applies ends the run.
template <std::size_t N>
bool TryFallbackRows(Round4FallbackFrame& f, const FallbackRow (&rows)[N])
{
    for (const FallbackRow row : rows)
        if (row(f)) return true;
    return false;
}

// A long suit worth ten (quality plus length), or nine with the given
// third card.
inline bool LongSuitScoresTen(const Round4FallbackFrame& f, bool nineWithThirdCard)
{
    return LongScore(f) >= 10 || (LongScore(f) == 9 && nineWithThirdCard);
}

// The runs after the first two, in the order the decider tries them.
void Round4FallbackNotrumpRuns(Round4FallbackFrame& f);            // partner's notrump
void Round4FallbackFirstSuitRun(Round4FallbackFrame& f);           // a long first suit
void Round4FallbackRepeatedSecondSuitRun(Round4FallbackFrame& f);  // partner repeats our second strain
void Round4FallbackPartnerSuitRuns(Round4FallbackFrame& f);        // partner's suit, jump shifts
void Round4FallbackShortRuns(Round4FallbackFrame& f);              // our strains repeated, four suits
void Round4FallbackNewStrainRun(Round4FallbackFrame& f);           // partner's new strain
void Round4FallbackClosingRun(Round4FallbackFrame& f);             // what is left, the competitive double

} // namespace kestrix::late_rounds
