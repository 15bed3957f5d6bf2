// Suit finders and suit plans of the declaring side's later leads: suits
// the side can cash or develop (dealt A-K without the queen, A-K-Q-x, top
// honours with the jack and nine), suits where a short hand holds the top
// honours, and suits partner can ruff. A finder writes ChosenSuit only
// when it answers yes and puts CurSuit back, unless its comment says
// otherwise; the plan recorders also write the plan records they name.
#pragma once

#include "core/state.h"

namespace kestrix {

// ---- Suits dealt A-K without the queen ----

// The first suit the side was dealt A-K without the queen, of which no card
// has gone, seven or more together, three or more in the dealt hand and
// four or more held by partner now; with trumps not yet all accounted for a
// suit marked as the side's long suit is passed over, afterwards the trump
// suit is.
bool FindSevenCardAKNoQSuit();
// Two or more side suits dealt A-K without the queen, five to seven
// together, partner not as long as CurSeat in them: PlanSuits[0] := the
// first, the plan not held. ChosenSuit untouched.
bool FindTwoMidAKNoQSuits();
// The first untouched suit dealt A-K-Q-x to CurSeat (exactly four cards),
// six together, the jack with the opponents: ChosenSuit, the plan suit and
// the declaring lead plan (CurSeat to lead it); the plan active, not held.
bool PlanAKQxSixCardSuit();

// ---- Honour patterns ----

// The first untouched suit dealt to CurSeat as K-J-9 or A-J-9 and more,
// partner holding three or more headed by the ace or king with an eight or
// lower second.
bool FindHonourJackNineSuit();
// The first side suit where CurSeat holds A-K and two more (the third an
// eight or better), partner three or more headed by the ten, the queen and
// jack both out, seven together.
bool FindAKxxTenxxSuit();
// A short suit of touching tops beside an A-K-x-x / 10-x-x suit: the
// latter becomes the plan suit, the plan active, and CurSeat is to lead
// trumps (the declaring lead plan, marked). On yes CurSuit is left on the
// touching-tops suit; on no it is put back.
bool PlanTouchingTopsShortSuit();

// Another side suit than CurSuit (as the caller leaves it) dealt A-K-Q
// between the hands, exactly three cards in the dealt hand, partner's
// second card the queen or better, six together. Writes nothing.
bool OtherAKQTripletonSix();

// ---- Ruffs ----

// The first suit where partner is void with trumps left and CurSeat holds
// five or more headed by the master.
bool FindMasterLongSuitPartnerRuffs();
// The first side suit CurSeat is void in and partner holds two or more
// without a sure winner on top, the opponents down to one card at most,
// partner with an entry and a trump or with two trumps. Looking for the
// entry writes ChosenSuit even when the suit is then refused.
bool FindPartnerSuitOneCardOut();

// ---- Touching honours, partner's voids and honour leads toward partner ----

// CurSeat's top card of CurSuit lies one rank above or below the lowest card
// of partner's top sequence there (0 when partner is void).
bool TopTouchesPartnerSequence();
// The first suit, trumps included, partner is void in and CurSeat holds; 0
// when none.
i32 FirstSuitPartnerVoidHeld();
// The side's top trumps are strong enough for its trump length: with eight
// or nine, exactly four jacks or better among each hand's top four trumps;
// with ten, exactly three queens or better; with eleven, exactly two kings
// or better; with twelve or thirteen, either hand's top trump the ace.
bool SideTrumpHonoursEnough();
// The first suit partner holds A-Q over CurSeat's ten and more, seven or
// more together, in notrump, in trumps or once trumps are all accounted
// for.
bool FindPartnerAQOverTenSuit();
// The first suit partner is void in and CurSeat holds the ace. CurSuit
// untouched.
bool FindAceSuitPartnerVoid();
// The card of an honour lead toward partner in ChosenSuit: the king to
// partner's queen, a low card or the top to partner's ace, the second card
// to partner's jack, queen or king (the plan then leads the second card
// next). Refused for a short honour opposite equal length in a long-marked
// or top-four suit. Writes ChosenCardIdx (and the declaring lead plan).
bool ChooseHonourLeadToPartner();
// The first suit where partner holds the ace and CurSeat a card, or both
// partner's top and CurSeat's second card are the jack or better, whose
// honour lead the card choice accepts: ChosenSuit and ChosenCardIdx.
bool FindHonourLeadToPartner();
// The same, when CurSeat holds no card of a suit headed by partner's ace.
bool HonourLeadPartnerAceVoid();
// The side's top winners in CurSuit when CurSeat holds its master: the
// ace, each of CurSeat's cards touching its next card, two for the card
// touching partner's top (Touching set), two more when the cards between
// CurSeat's top and partner's top have gone (Touching set). The caller
// clears Touching.
i32 CountTopWinners(bool& Touching);
// The side's top trumps, with one touching partner's top trump, are as
// many as the opponents' trumps still out. CurSuit restored.
bool TrumpWinnersCoverOpps();
// The last side singleton partner is void in, not a master, once the
// trumps are safe (all accounted for, or covered by the side's top
// trumps): ChosenSuit. CurSuit restored.
bool SingletonRuffLeadReady();

// ---- The card in the lead suit and the leader's own long suit ----

// The card CurSeat leads in CurSuit: the top card or a low-or-top card by
// the holdings of both hands, or, in a few positions, a lead toward
// partner's entry (CurSuit left there) or a singleton for a ruff; with the
// master trump and a jack to finesse it decides nothing.
void ChooseCardInLeadSuit(bool& Done);
// The suit in which CurSeat runs its own long suit, when every suit it
// holds carries its side's long-suit mark with CurSeat as the long hand and
// the held suits form one of the sets that have an order; 0 otherwise.
// CurSuit restored.
i32 ChooseOwnLongSuit();

// ---- Holding and trump predicates ----

// CurSeat holds the master trump and the trumps neither played nor its own
// are one more than its own, three at most. CurSuit restored.
bool MasterTrumpFewOthers();
// Partner's single trump lies one rank above CurSeat's top trump or one
// below the low end of CurSeat's top sequence in CurSuit.
bool PartnerSingleTrumpTouches();
// In the suit of the last lead the side's tops (or CurSeat's top) win and
// partner is longer. CurSuit restored.
bool LedSuitTopsWinWithLength();
// In CurSuit partner's top is the king with the ace and queen both with
// the opponents, and both hands' second cards are the nine or better.
bool PartnerKingBothTopsOut();
// A side suit (top below the jack) for partner to ruff while CurSeat holds
// only it and trumps, and partner has a sure winner in another side suit to
// come back; ChosenSuit and ChosenCardIdx as the ruff lead names them.
// CurSuit restored.
bool PartnerRuffThenWinnerBack();
// The second-card touching test passes for two or more side suits.
// CurSuit restored.
bool TwoSecondTouchSuits();
// CurSuit is the suit noted for CurSeat's right-hand opponent.
bool CurSuitIsRhoNotedSuit();
// CurSeat's lowest trump of the ten or better among slots 2 to 5:
// ChosenSuit := trumps, ChosenCardIdx := its slot.
bool ChooseLowTrumpTenPlus();
// CurSeat's first card of CurSuit from the top (slots 1 to 10) below the
// ten and below partner's top: ChosenCardIdx.
bool ChooseLowCardUnderPartner();

} // namespace kestrix
