// Short reads over the facts a rule chain gathers once per card (the suit
// led, the partner, the trumps), for any chain's facts record that has those
// members, and the contract's slam-level tests.
#pragma once

#include "play/predicates/short_reads.h"

namespace kestrix {

inline bool BelowSlamContract() { return ContractLevelChar() < '6'; }
template <class Facts>
inline bool DeclarerHoldsTrumpIn(const Facts& f) { return f.Trump != 0 && f.Decl(f.Trump, 1) != 0; }
template <class Facts>
inline i32 FactsPartnerRank(const Facts& f, i32 s, i32 k) { return RankOf(f.Partner, s, k); }
template <class Facts>
inline bool HoldsTrumpIn(const Facts& w) { return w.T != 0 && OwnRank(w.T, 1) != 0; }
template <class Facts>
inline i32 LedDealtRank(const Facts& f, i32 k) { return DealtRankOf(f.LedSuit, k); }
template <class Facts>
inline i32 LedPlayedRank(const Facts& f, i32 k) { return PlayedRankOf(f.LedSuit, k); }
template <class Facts>
inline bool NotrumpOrTrumpsCounted(const Facts& f) { return NotrumpPlay() || f.TrumpsCounted; }
template <class Facts>
inline i32 OwnLedRank(const Facts& f, i32 k) { return OwnRankChecked(f.LedSuit, k); }
template <class Facts>
inline i32 PartnerLowestIn(const Facts& v, i32 s) { return IsSeat(v.Pd) && IsSuit(s) ? RankOf(v.Pd, s, IsSeat(v.Pd) && IsSuit(s) ? HeldCount(v.Pd, s) : 0) : 0; }
template <class Facts>
inline i32 PartnerRankIn(const Facts& f, i32 s, i32 k) { return IsSuit(s) ? RankOf(f.Partner, s, k) : 0; }
template <class Facts>
inline bool PartnerWinningIn(const Facts& f) { return WinningCard.Seat == f.Partner; }
inline bool SmallSlamContract() { return ContractLevelChar() == '6'; }
template <class Facts>
inline bool TrumpsLedIn(const Facts& f) { return SuitContract && f.LedSuit == f.Trump; }
template <class Facts>
inline bool WinnerIsTrumpIn(const Facts& f) { return f.Trump != 0 && WinningCard.Suit == f.Trump; }

template <class Facts>
inline bool PartnerHoldsTrumpsIn(const Facts& f) { return SuitContract && PartnerRankIn(f, f.Trump, 1) != 0; }
template <class Facts>
inline i32 PartnerLedRank(const Facts& f, i32 k) { return PartnerRankIn(f, f.LedSuit, k); }
template <class Facts>
inline bool VoidInLedSuit(const Facts& f) { return OwnLedRank(f, 1) == 0; }

} // namespace kestrix
