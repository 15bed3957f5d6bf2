// Short reads and card steps the later groups of the defender's third card
// after the dummy's card share: CurSeat's and the dummy's k-th card of the
// suit led, who is winning, the cards of the suit out, and the hand-overs
// that end a rule (second card, cheapest winner, the following rules).
#pragma once

#include "core/play_state.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/following_play_tests.h"
#include "play/predicates/predicates.h"
#include "play/predicates/top_sequences.h"
#include "play/third_hand/defence_after_dummy_frame.h"

namespace kestrix::after_dummy {

using Facts = DefAfterDummyFacts;

// CurSeat's and the dummy's k-th card of the suit led (0 for an empty slot).
inline i32 Mine(const Facts& f, i32 k) { return RankOf(CurSeat, f.LedSuit, k); }
inline i32 Dum(const Facts& f, i32 k) { return RankOf(f.Dummy, f.LedSuit, k); }
inline bool PartnerWinning(const Facts& f) { return WinningCard.Seat == f.Partner; }
// The dummy's card wins the trick in the suit led.
inline bool DummyWinsInLedSuit(const Facts& f)
{
    return WinningCard.Seat != f.Partner && WinningCard.Suit == f.LedSuit;
}
// Cards of the suit led played, plus CurSeat's and the dummy's.
inline i32 CardsOutOfLedSuit() { return PlayedCount(false) + BidSeatCurSuitLen() + CountedSuitLen(true); }
// In a suit contract with trumps led, CurSeat's top trump is the ace.
inline bool HoldsTrumpAceOnTrumpLead(const Facts& f)
{
    return SuitContract && f.LedSuit == f.Trumps && RankOf(CurSeat, f.Trumps, 1) == kAce;
}
// Notrump, or every trump placed for this defender's count.
inline bool NotrumpOrCounted(const Facts& f) { return !SuitContract || f.TrumpsCounted; }
// High and low of the suit led are as good as each other: every rank
// between them is CurSeat's, played or the dummy's.
inline bool Equiv(i32 high, i32 low) { return AreRanksEquivalentWithDummy(high, low); }

// CurSeat's lowest card of the suit led.
inline i32 LowestSlot() { return BidSeatCurSuitLen(); }

// The card at slot k of the suit led, the trick's winner brought up to
// date. A slot CurSeat no longer fills falls back to its lowest card:
// guards against naming a card from an empty slot.
inline void PlaySlot(bool& Done, const Facts& f, i32 k)
{
    CurSuit = f.LedSuit;
    if (RankOf(CurSeat, CurSuit, k) == 0) k = LowestSlotOf(CurSeat, CurSuit);
    CurCardIdx = k;
    Done = true;
    UpdateTrickWinner();
}

// CurSeat's second card of the suit led as the trick's winner; a holding
// of one card plays that card (guards against an empty second slot).
inline void SecondCard(bool& Done, const Facts& f)
{
    CurSuit = f.LedSuit;
    if (RankOf(CurSeat, CurSuit, 2) == 0) {
        PlaySlot(Done, f, 1);
        return;
    }
    PlaySecondCardDone(Done);
}

// After the second card went in as the winner, the card finally played
// is slot k (the trick loop settles the winner when it is played); a slot
// without a card keeps the lowest card held.
inline void MoveDownTo(const Facts& f, i32 k)
{
    if (RankOf(CurSeat, f.LedSuit, k) == 0) k = LowestSlotOf(CurSeat, f.LedSuit);
    CurCardIdx = k;
}

// Hand-overs that end the cascade whether or not the routine chose.
inline bool Cheapest(bool& Done, const Facts& f)
{
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(Done);
    return true;
}
inline bool Follow(bool& Done, const Facts& f)
{
    CurSuit = f.LedSuit;
    FollowCardRules(Done);
    return true;
}

// The holding counts, who wins with what, and the steps the groups from
// the ace-headed holdings to partner's low card share.
inline bool MineAtLeast(const Facts& f, i32 n) { return HoldsAtLeast(CurSeat, f.LedSuit, n); }
inline bool DumAtLeast(const Facts& f, i32 n) { return HoldsAtLeast(f.Dummy, f.LedSuit, n); }
// The dummy's counted length of the suit led.
inline i32 DumCounted(const Facts& f) { return IsSuit(f.LedSuit) ? CountedLenRef(f.LedSuit) : 0; }
inline bool PartnerWinsWith(const Facts& f, i32 rank) { return PartnerWinning(f) && WinningCard.Rank == rank; }
// An ace wins the trick, whoever played it.
inline bool AceWins() { return WinningCard.Rank == kAce; }
inline bool PartnersAceWins(const Facts& f) { return AceWins() && PartnerWinning(f); }
inline bool HoldsTrumps(const Facts& f) { return IsSuit(f.Trumps) && HoldsAtLeast(CurSeat, f.Trumps, 1); }
inline bool DummyHoldsTrumps(const Facts& f) { return IsSuit(f.Trumps) && HoldsAtLeast(f.Dummy, f.Trumps, 1); }
inline bool SideSuitLed(const Facts& f) { return f.LedSuit != f.Trumps; }
inline void RecordLedSuitPlan(const Facts& f, bool mark)
{
    LeadPlan.DefSuit = f.LedSuit;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefMark = mark;
}
// The rank of the card now winning, and CurSeat's k-th dealt card of the
// suit led.
inline i32 WinRank() { return WinningCard.Rank; }
inline i32 DealtLed(const Facts& f, i32 k)
{
    return IsSuit(f.LedSuit) && k >= 1 && k <= 13 ? BidHand[f.LedSuit][k].Rank : 0;
}
// The top card of the suit led as the trick's winner, as a rule that fires.
inline bool TopFires(bool& Done, const Facts& f)
{
    CurSuit = f.LedSuit;
    PlayTopCardDone(Done);
    return true;
}
// Slot k of the suit led as a rule that fires.
inline bool SlotFires(bool& Done, const Facts& f, i32 k)
{
    PlaySlot(Done, f, k);
    return true;
}
// A hand-over to a chooser in the suit led; the group ends whatever it
// decided.
inline bool HandTo(bool& Done, const Facts& f, void (*chooser)(bool&))
{
    CurSuit = f.LedSuit;
    chooser(Done);
    return true;
}

} // namespace kestrix::after_dummy
