// What the last rules of the defender's lead share: the facts fixed once
// on entry and the rule groups in their order.
#pragma once

#include "core/state.h"
#include "core/vocabulary.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

struct ConcludeFacts {
    i32 Played = 0;          // cards the leader has played: the lead is to trick Played + 1
    i32 Dummy = 0;
    i32 Trumps = 0;
    i32 Remembered = 0;      // the suit remembered for the side
    i32 LastWin = 0;         // the suit of the card that won the last trick
    bool TrumpsDone = false; // the opponents' trumps are all accounted for
    i32 OwnLongest = 0;      // the leader's strictly longest suit, 0 on a tie
    i32 Partner = 0;
    TCallRec OppFirst = kEmptyCall;
    i32 PartnerRuff = 0;     // the last trick's suit when partner can ruff it
    TCallRec OwnFirst = kEmptyCall;
    i32 StartLong = 0;       // the leader's long suit marked at the start, still held
    i32 DummyWeak = 0;
    i32 Avoided = 0;         // the suit the caller keeps out

    bool Trick(i32 n) const { return Played == n - 1; }
};

// The leader's marked long suit: continue it, or lead through it.
void ConcludeLongSuitRules(const ConcludeFacts& f, bool& Done);
// The opening-lead suit in the first tricks and the continuation loop.
void ConcludeOpeningLeadRules(const ConcludeFacts& f, bool& Done);
// Switches to the dummy's short suits and partner's opening-lead suit.
void ConcludeDummyShortRules(const ConcludeFacts& f, bool& Done);
// A strong hand's switches and the leads while the dummy can ruff.
void ConcludeStrongHandRules(const ConcludeFacts& f, bool& Done);
// Attacking leads and the lead through the dummy.
void ConcludeAttackingRules(const ConcludeFacts& f, bool& Done);
// The leads while the dummy holds trumps and the closing exits.
void ConcludeClosingRules(const ConcludeFacts& f, bool& Done);
// The facts fixed once on entry, in their order, for the seat on lead;
// CurSuit is then the last trick's suit.
void GatherConcludeFacts(i32 avoidedSuit, ConcludeFacts& f);

// Short reads the later groups share.
namespace conclude {
// Partner made the opening lead; the leader made it.
inline bool PartnerLed(const ConcludeFacts& f) { return OpeningLd.Leader == SeatToLetter(f.Partner); }
inline bool LeaderLed() { return OpeningLd.Leader == BidLetter; }
// No opponent of the leader has shown out of `s`.
inline bool NoOppOutOf(i32 s) { return !OppOutOfSuitOf(s); }
// Partner's k-th card of `s` in the first plays.
inline i32 PartnerCard(const ConcludeFacts& f, i32 s, i32 k) { return IsSuit(s) ? FirstPlays[f.Partner][s][k].Rank : 0; }
// The dummy's strictly longest suit by its counted lengths, 0 on a tie.
inline i32 DummyLongest() { return CountedHandLongestSuit(); }
// The leader's lowest or top card of `s`, when it holds one.
inline bool LeadLowestOf(i32 s, bool& Done) { return IsSuit(s) && DecideHeldSlot(s, OwnLowestSlot(s), Done); }
inline bool LeadTopOf(i32 s, bool& Done) { return DecideHeldSlot(s, 1, Done); }
} // namespace conclude

} // namespace kestrix
