// The notrump play's counts and look-ahead tests that other play rules
// share.
#pragma once

#include "core/state.h"

namespace kestrix {

// Cards nine or higher among the top six of CurSeat and of partner in Suit
// (CurSuit when Suit is 0 or less).
i32 CountSideNinesUp(i32 suit);
// With CurSeat's top card of CurSuit counted as played, the run of played
// cards from the ace (or the highest played card, when the ace is out) ends
// one rank above CurSeat's second card. False without a second card, when an
// ace wins the trick, or when a card above the second card, not partner's,
// wins the trick.
bool SecondBecomesMasterAfterTop();
// With CurSeat's top two cards of CurSuit and the dummy's top card counted
// as played, CurSeat's top remaining card is the master.
bool MasterAfterTwoTopsAndDummy();
// In notrump or with every trump accounted for, some suit other than the
// suit led (other than ChosenSuit on lead) leads from CurSeat to partner's
// hand: every card of it seen and partner's top above CurSeat's, partner's
// Q-x-x under CurSeat's K second, or partner's ace to the ten standing
// once the honours above it have gone or unblock from CurSeat's hand.
// ChosenSuit := it when `setChosen`. CurSuit restored.
bool PartnerEntryOutsideSuit(bool setChosen);
// CurSuit becomes the suit remembered for CurSeat's side.
void RememberSuitForSide();
// The first major with no card played where the dummy holds exactly three
// cards headed by the king and CurSeat was dealt exactly three headed by
// the queen, the second card of each the nine or lower: ChosenSuit.
bool FindQxxMajorVsDummyKxx();
// The first suit where CurSeat (partner with `usePartner`) holds the queen,
// jack and ten on top and no card of ten or higher has been played:
// ChosenSuit. CurSeat restored.
bool FindFreshQJTSuit(bool usePartner);
// A suit where CurSeat and partner both hold the king or better on top,
// partner exactly two (the second the nine or lower), CurSeat the ten
// second and the six fifth, eight cards together: ChosenSuit. CurSuit
// restored.
bool FindAKTenEightCardSuit();
// The first suit (not trumps in a suit contract) marked a solid middle fit
// at the start of play: ChosenSuit. CurSuit restored.
bool FindSolidMidFitSuit();
// A long suit the side can set up by losing one trick: seven or more
// together, not the side's remembered suit, fewer than four cards played
// and one of the top three out (OneOfTopThreeOut). The first such suit, then
// a longer one (or one as long with the ten accounted for) looked for from
// diamonds down; when none, the first that is not an honour suit with the
// ace out elsewhere; last, a six-card fit whose ace is out with the ten
// fourth in the dealt hand or partner's, which becomes the active plan suit
// when the side remembers another. ChosenSuit. CurSuit restored.
bool ChooseLongSuitToSetUp();
// The first suit CurSeat was dealt at most two cards of, the second the
// jack or higher, still holds, with three honours of queen or higher in the
// two dealt hands and seven or more together, while another suit marked
// long or solid has partner's top card as a sure winner: ChosenSuit.
// CurSuit restored.
bool FindDoubletonHonourFitSuit();
// `firstSuit` := the first suit of exactly seven together, dealt exactly
// three to CurSeat with the third below the jack, not marked long, with
// the ace and king in the two dealt hands; that suit is marked for the
// side. True when one was found and another suit, dealt exactly two with
// the second the nine or lower, eight or more together, marked long, with
// three honours of queen or higher dealt to the side and its jack, ten and
// nine all out, is ChosenSuit. CurSuit restored.
bool PlanSevenCardFitSuit(i32& firstSuit);
// The last non-trump suit of eight or more together where CurSeat and
// partner hold the ace, king and queen: ChosenSuit. CurSuit restored.
bool FindLongSideAKQSuit();
// The first non-trump suit of five or more for CurSeat, partner void, with
// at most one card out: ChosenSuit.
bool FindLongSuitPartnerVoidOneOut();
// The first non-trump suit where CurSeat's single card, not the ace, is the
// master: ChosenSuit. CurSuit restored.
bool FindMasterSingletonSideSuit();
// The last non-trump suit of fewer than `maxLen` together where CurSeat and
// partner hold the ace, king and queen: ChosenSuit, and in a suit contract
// SideAKQSuitF. CurSuit restored.
bool FindSideAKQSuitUnder(i32 maxLen);
// The first non-trump suit where partner's top is the king, CurSeat's
// cards are below it and the ace is still out: ChosenSuit.
bool FindSuitTowardPartnerKing();
// CurSeat's top card of CurSuit (ChosenSuit with the flag) covered by an
// opponent's higher card (for North-South East's before West's, for
// East-West North's before South's) leaves its next card the master. False
// when CurSeat has no card there or no opponent covers. The covering card's
// Seat field is written with its seat; nothing else changes.
bool MasterAfterTopCovered(bool useChosen);
// Partner holds cards of exactly two suits, neither of them trumps.
bool PartnerHasTwoSuitsNoTrump();
// Partner holds cards of exactly two suits: `a` and `b` (both 0 otherwise).
bool PartnerHoldsTwoSuits(i32& a, i32& b);
// The one suit partner still holds, 0 when it holds more or none.
i32 PartnerOnlySuit();
// Partner's masters (one each) and two-top-winner suits (one more each) in
// the suits other than ChosenSuit reach `n`.
bool PartnerWinnersOutsideAtLeast(i32 n);
// A finesse plan after the ace-queen: the suit becomes the declaring
// side's plan and finesse suit.
bool PlanAceQueenPlayedFinesse();
// CurSeat's top card of CurSuit, the ten to the king, has exactly one
// higher card still out.
bool TopIsSecondBest();
// Drawing trumps leaves three side suits to cash or set up. Its count is
// built with the notrump play's own tests; until then it never answers
// yes, and it leaves CurSuit at the trump suit.
bool TrumpDrawCountReachesThree();

// The first suit (not trumps in a suit contract) marked at the start of
// play as a solid five- or six-card fit: ChosenSuit. CurSuit restored.
bool FindSolidMidFitSuit();

// Follows the safety-play plan: with the suit led and winning the plan's
// suit and CurSeat's card at the plan's slot above the winner, the top card
// (partner winning, unless the card before followed suit) or the slot's
// card (an opponent winning) goes in CurCardIdx.
bool SafePlayPlanCard();

// CurSuit becomes the remembered suit of CurSeat's side.
void RememberSuitForSide();

// The first major, not CurSuit and not an opponents' suit (unless the suit
// avoided is the other major), where CurSeat's top card is the jack or
// queen and the dealt hand held at most two headed by the jack or higher,
// without the jack second: ChosenSuit and the defenders' plan suit.
bool FindMajorSwitchForDefence();

// Partner has an entry suit CurSeat is void in, and each of the three other
// suits is void for CurSeat or held by both hands with no blocking tops,
// no sure winner of partner's and (suit contract) partner without trumps.
bool OtherSuitsClearForEntry();

} // namespace kestrix
