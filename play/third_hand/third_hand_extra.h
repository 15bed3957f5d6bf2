// Dummy's extra third-hand rules: the last step of one of dummy's third-hand
// rule groups after the declarer's lead. Whatever they choose, or leave
// undecided, ends dummy's third-hand rules for this card.
#pragma once

#include "core/play_state.h"
#include "core/seats.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/short_reads.h"
#include "play/third_hand/dummy_third_hand.h"

namespace kestrix {

// The working values, taken once on entry and not changed by the rules.
struct ThirdHandExtraFacts {
    i32 Trump = 0;    // 0 in notrump
    i32 LedSuit = 0;
    i32 Partner = 0;  // the declarer, who led
    bool TrumpsCounted = false;
    i32 TricksDone = 0;  // the cards dummy has played
};

inline ThirdHandExtraFacts TakeThirdHandExtraFacts()
{
    ThirdHandExtraFacts f;
    f.Trump = DealState.TrumpSuit;
    f.LedSuit = CurrentTrick[1].Suit;
    f.Partner = PartnerSeat();
    f.TrumpsCounted = TrumpsAllAccounted();
    f.TricksDone = CardsPlayedByCurSeat();
    return f;
}

// Chooses dummy's card (CurSuit, CurCardIdx, Done) or leaves Done false.
void ThirdHandExtraRules(bool& Done);
// The chain from its third group on (after the second group's last rule).
bool ThirdHandExtraLaterRules(bool& Done, const ThirdHandExtraFacts& f);

// One more trick makes the contract, and it lies in the one suit where
// dummy holds the king and the side lacks a top honour.
bool ContractTrickInKingSuit();

// Short reads the extra rules share: dummy's and the declarer's k-th card
// of a suit, dummy's dealt k-th card, the k-th highest card played, and
// whether the declarer's card is winning. Out-of-range slots read 0. The
// rules commit their card through DecideAndUpdate, DecideAsWinner and
// DecideCard.
namespace third_extra {
inline i32 D(i32 suit, i32 k) { return RankOf(CurSeat, suit, k); }
inline i32 P(const ThirdHandExtraFacts& f, i32 suit, i32 k) { return RankOf(f.Partner, suit, k); }
inline i32 Dealt(i32 suit, i32 k) { return DummyThirdFacts::Dealt(suit, k); }
inline i32 Pl(i32 suit, i32 k) { return PlayedRankOf(suit, k); }
inline i32 W() { return WinningCard.Rank; }
inline bool DeclWinning(const ThirdHandExtraFacts& f) { return WinningCard.Seat == f.Partner; }
inline bool WinIsTrump(const ThirdHandExtraFacts& f) { return f.Trump != 0 && WinningCard.Suit == f.Trump; }
// Notrump, or the trumps all accounted for.
inline bool NtOrCounted(const ThirdHandExtraFacts& f) { return !SuitContract || f.TrumpsCounted; }
inline bool CurIsTrump(const ThirdHandExtraFacts& f) { return f.Trump != 0 && CurSuit == f.Trump; }
inline bool LedIsTrump(const ThirdHandExtraFacts& f) { return f.Trump != 0 && f.LedSuit == f.Trump; }
inline bool HoldsTrump(const ThirdHandExtraFacts& f) { return f.Trump != 0 && D(f.Trump, 1) != 0; }
inline bool DeclHoldsTrump(const ThirdHandExtraFacts& f) { return f.Trump != 0 && P(f, f.Trump, 1) != 0; }
} // namespace third_extra

} // namespace kestrix
