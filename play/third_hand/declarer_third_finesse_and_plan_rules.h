// The declarer's third hand to the dummy's lead, the later rules of the
// last stage: the groups in the order they are tried, and the short reads
// they share. Each group returns true when one of its rules acted (even
// when the picker it called chose nothing): the stage then ends.
#pragma once

#include "core/state.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/follow_facts.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// Second-card finesses, slam plans and the dummy's winning card.
bool DeclarerThirdSecondCardFinesses(bool& Decided, TFollowFacts& f);
// Lead plans, the over-ruff and the opening-lead suit.
bool DeclarerThirdLeadPlans(bool& Decided, TFollowFacts& f);
// Remembered winners, three-notrump entries and slam holdings.
bool DeclarerThirdRememberedWinners(bool& Decided, TFollowFacts& f);
// Cashing tests, grand slams and the late trump tricks.
bool DeclarerThirdCashingTests(bool& Decided, TFollowFacts& f);
// The ruff-plan discard and the closing rules, the last ending in the
// general following rules; this group always acts.
bool DeclarerThirdClosingRulesFirst(bool& Decided, TFollowFacts& f);
bool DeclarerThirdClosingRulesSecond(bool& Decided, TFollowFacts& f);
void DeclarerThirdClosingRulesLast(bool& Decided, TFollowFacts& f);

namespace decl_later {

using F = TFollowFacts;

inline i32 Own(i32 s, i32 k) { return RankOf(CurSeat, s, k); }
inline i32 Own(const F& f, i32 k) { return RankOf(CurSeat, f.LedSuit, k); }
inline i32 Dum(const F& f, i32 s, i32 k) { return RankOf(f.Partner, s, k); }
inline i32 Dum(const F& f, i32 k) { return RankOf(f.Partner, f.LedSuit, k); }
inline i32 Lho(i32 s, i32 k) { return RankOf(LhoOf(CurSeat), s, k); }
inline i32 Rho(i32 s, i32 k) { return RankOf(RhoOf(CurSeat), s, k); }
inline i32 Played(i32 s, i32 k) { return PlayedRankOf(s, k); }
inline i32 Played(const F& f, i32 k) { return PlayedRankOf(f.LedSuit, k); }
inline i32 Dealt(i32 s, i32 k) { return DealtRankOf(s, k); }
inline i32 Dealt(const F& f, i32 k) { return DealtRankOf(f.LedSuit, k); }
inline bool NTOrCounted(const F& f) { return NotrumpPlay() || f.TrumpsCounted; }
// Notrump, or a side suit led with every trump accounted for.
inline bool NoRuffRisk(const F& f) { return NotrumpPlay() || (f.TrumpsCounted && f.LedSuit != f.Trump); }
inline bool TrumpsLed(const F& f) { return SuitContract && f.LedSuit == f.Trump; }
inline bool DummyWins(const F& f) { return WinningCard.Seat == f.Partner; }
inline i32 W() { return WinningCard.Rank; }
inline bool Defeats() { return OppsDefeatWith(1, false); }
inline bool Out(i32 rank) { return !RankAccountedFor(rank); }
inline bool SixCardsPlayed(const F& f) { return Played(f, 6) != 0 && Played(f, 7) == 0; }

// Slot k of the suit led, recorded as the trick's winner when it beats it.
inline bool Slot(bool& D, i32 k)
{
    CurCardIdx = k;
    D = true;
    UpdateTrickWinner();
    return true;
}

inline bool Cheapest(bool& D)
{
    PlayLowInLedSuit(D);
    return true;
}

// The suit now examined becomes the side's active plan.
inline void ActivatePlan()
{
    PlanSuits[0] = CurSuit;
    PlanActiveF = true;
}

} // namespace decl_later

} // namespace kestrix
