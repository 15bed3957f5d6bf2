// The questions the opening lead asks about the leader's hand and the
// auction when the leader's partner has not bid: short and long unbid
// suits, honour holdings, what the dummy and the declarer showed, and the
// card to lead in a chosen suit. The leader is CurSeat (its dealt hand is
// BidHand); bid and unbid refer to the auction suits.
//
// Tests that take a `TNotBidValues` read the values the cascade fixed when
// it started; tests that take `Done` may decide the lead by setting it.
// Finders set ChosenSuit (and the slot in CurCardIdx where they say so)
// only when they find a suit.
#pragma once

#include "core/state.h"

namespace kestrix {

// The values the partner-not-bid cascade fixes when it starts and does not
// refresh when its rules move the cursors.
struct TNotBidValues {
    i32 Trump = 0;         // the trump suit
    i32 Longest = 0;       // the leader's strictly longest suit, 0 when shared
    i32 LongestLen = 0;    // its length
    WideChar Agreed = 'b'; // the opponents' agreed strain, 'b' for none
    WideChar B0 = ' ';     // the strain of the opponents' second bid
    TCallRec A, B, C;      // the opponents' first three bids
    TCallRec F;            // the leader's side's first bid
    i32 TopRank = 0;       // the top card of the suit the sequence rule chose
    bool Switched = false; // a switch rule chose the suit
    bool Stopped = false;  // a rule played at once: CurSuit and CurCardIdx hold the card
};
void FixNotBidValues(TNotBidValues& v);
// The honour sequences and the switches after them, when the first rules
// left the lead undecided.
void PartnerNotBidSequenceLeads(TNotBidValues& v, bool& Done);
// The later blocks, run in this order whatever decided before; each stops
// at a rule that plays at once (v.Stopped). The adjustments of a chosen
// lead and the short suits; the leads around the strictly longest suit;
// two-suiters, unbid suits and the cue-bid switch; the four-card suits and
// the last fallbacks.
void PartnerNotBidAdjustments(TNotBidValues& v, bool& Done);
void PartnerNotBidLongSuitLeads(TNotBidValues& v, bool& Done);
void PartnerNotBidUnbidSuitLeads(TNotBidValues& v, bool& Done);
void PartnerNotBidFallbackLeads(TNotBidValues& v, bool& Done);

bool FindUnbidKingDoubleton();
// The leader holds three or more cards of `suit` and another unbid suit is
// topped by three touching cards from the queen up.
bool SolidTopElsewhere(i32 suit);
// Another unbid suit than ChosenSuit is held as three cards topped by the
// jack or lower.
bool HasUnbidThreeToJack();
// Of two equally long suits, the weaker one (topped below the jack, unbid)
// in place of ChosenSuit; true when it switched.
bool SwitchToWeakerEqualSuit();
// A side suit the opponents bid (not by the dummy) held as exactly J-10.
bool FindOppSuitJackTen();
bool DummyNeverBidTrumps();
// Four or more cards of the opponents' second-bid suit (hearts, clubs or
// diamonds): CurSuit := it, the card in CurCardIdx, and the ace of another
// suit noted as the leader's own.
bool LeadOppSecondBidSuit();
bool FindUnbidFourToTen();
// Another suit than CurSuit is held as exactly four cards.
bool HasOtherFourCardSuit();
// The strictly longest suit when the left-hand opponent bid it; else 0.
i32 LongestSuitBidByLho();
bool AllSuitsBid();
// A-K-10 or A-Q-10 and a fourth card in the dummy's first suit, the
// opponents having agreed no suit.
bool TopHonoursInDummySuit();
// The opponents agreed the suit of the one who bid second.
bool AgreedOnSecondBiddersSuit();
// The dummy bid a side suit of its own.
bool DummyShowedSideSuit();
// CurSuit := ChosenSuit and CurCardIdx := the card to lead from it.
void LeadCardInChosenSuit();
// The declarer bid `strain` (by the opponents' first four bids).
bool IsDeclarerSuit(WideChar strain);
// The last uncued suit the declarer did not bid; else the dummy's suit.
void LeadUncuedOrDummySuit(bool& Done);
// The first unbid side suit topped by two touching cards from the ten up.
void LeadUnbidTopSequence(bool& Done);
// With a void, the suit partner should return for a ruff; 0 for none.
i32 PreferredVoidSuit();
bool UnagreedOppSuitBelowKing(const TNotBidValues& v, i32 suit);
void LeadTrumpSecondOrFourth(const TNotBidValues& v, bool& Done);
bool FindUnbidKingThird(const TNotBidValues& v);
bool FindUnbidThreeToTen(const TNotBidValues& v, bool& Done);
// An unbid side suit of one card (mode 1: the jack or lower) or two (mode
// 2: topped by the ten or lower, or the queen with `allowQueen`).
bool FindUnbidShortSuit(const TNotBidValues& v, bool allowQueen, i32 mode, bool& Done);
void LeadSingletonInDummySuit(const TNotBidValues& v, bool& Done);
bool FindUnbidShortAce();
void SwitchToKingQueenOrDoubleton(const TNotBidValues& v);
bool LeadFourCardSuitAfterTwoBidSuits(const TNotBidValues& v);
bool PickUnbidFourSmall(const TNotBidValues& v);
bool PickUnbidThreeSmall(const TNotBidValues& v);
void LeadTrumpTopOrLow(const TNotBidValues& v, bool& Done);

} // namespace kestrix
