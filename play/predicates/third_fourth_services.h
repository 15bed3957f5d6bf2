// Suit finders and small tests the third- and fourth-hand rules ask, and
// the first rule chain of the fourth hand. The finders set ChosenSuit and
// put CurSuit back unless they say otherwise.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit where CurSeat's top card is the master, not the side's
// marked long suit, with no second card of the jack or higher.
bool FindShortMasterSuit();
// The first non-trump suit marked long for the side where partner's third
// card is not the queen and CurSeat holds three or more below the ten.
bool FindSideLongLowSuit();
// False without a trump; else true when CurSeat (partner with the flag)
// holds exactly one suit besides trumps. ChosenSuit ends at the last suit
// counted.
bool TrumpsAndOneSuitOf(bool ofPartner);
// CurSeat's top card of `suit` is the master and it holds no second card
// there, or two top winners.
bool CashableMasterIn(i32 suit);
// Dummy's counted length, the other hand's length and the cards played of
// CurSuit make 13 or more: both opponents are then marked out of it.
bool OppsOutOfCurSuitMark();
// The first suit (not trumps, not the suit led) where CurSeat's single card
// is not the ace, not a winner, and the side has no sure winner.
bool FindNonAceSingletonSuit();
// The first suit (not trumps) where CurSeat and partner each hold one or
// two cards topped below the jack: ChosenSuit, ChosenCardIdx := CurSeat's
// lowest there.
bool FindShortLowSharedSuit();
// With fewer than five of CurSuit together: the first non-trump suit where
// CurSeat's only card is the ace and partner's third card the jack.
bool FindBareAceOverPartnerJack();
// The first non-trump suit, none of it played, that partner holds and in
// which CurSeat holds the king second and the jack third with the queen
// out: recorded in LeadPlan as the declaring side's plan for partner.
bool PlanAKJFinesseFromPartner();
// The first side-long suit other than CurSuit and trumps where CurSeat holds
// a single honour (the jack or higher) and partner a fourth card of the
// eight or higher, while partner has no sure winner outside it and the suit
// led: the plan suit, noted for partner in SeatSuitMemo.
bool PlanSingletonHonourUnblock();
// With the side's longest long suit solid once its jack and ten are gone,
// every other four-card suit of a six-card fit with five cards of the nine
// or higher, or with three dealt honours and a long or solid mark, becomes
// the plan suit (the last one stays).
bool PlanSecondLongSuit();
// The opponents hold no card of CurSuit, or the side's lower low card is
// above the lowest played card (false with fewer than eight seen).
bool SideCurSuitAllWinners();
// Partner holds two of the suit led topped by the ten or higher, CurSeat
// three with the ten or higher second, an opponent wins with the queen or
// higher below slam, and partner holds the ace of a suit CurSeat is void in.
bool PartnerAceOppositeVoid();
// DevSuit is led early with no honour of the jack or higher second in
// either hand nor played, and the seat's holding is not a short low one.
bool DevSuitLedLowCardsTest();
// Every card above the led card outside the leader's hand is seen: in
// CurSeat's hand, partner's, or played.
bool RuleOfElevenAccounts();
// The led spot card leaves exactly one higher card unseen by CurSeat (its
// own, the dummy's and the second card counted), with the holdings where
// that card cannot matter.
bool RuleOfElevenOneUnseen();
// The winning card of the suit led beats CurSeat's second card, so only its
// top card can win (with the holdings that keep a second chance excepted).
bool OnlyTopCardWins();
// CurSuit := trumps (left there): eight or more trumps together and a short
// weak suit where CurSeat's top is below the nine and partner is void with
// trumps topped below the nine.
bool PartnerCanRuffWeakSuitLow();
// CurSeat's top trump is the queen of four, the king of three or the ace of two.
bool TopTrumpWithExactGuard();
// With CurSeat's top card of CurSuit counted as played, the run of played
// cards from the ace reaches just above its second card (or reaches the top
// card itself with twelve or more of the suit seen).
bool TopPlayedSecondIsMaster();
// In the suit led CurSeat holds three or more headed by ace-jack, partner
// exactly two, and an opponent wins with the king.
bool AceJackOverKingTest();
// CurSuit is the side's marked long suit and partner's top card reaches the
// queen in no other suit CurSeat holds.
bool LedLongSuitNoPartnerEntry();
// Partner is shorter in CurSuit, the suit runs to the contract and
// partner's top card there is below the ten.
bool LongSuitRunsToContract();

// CurSeat holds a master somewhere (without the flag not in trumps nor in a
// suit the left-hand opponent is out of); CurSuit counts only when its top
// card beats the winner.
bool HasMasterLhoNotOut(bool includeTrumps);
// In some suit (trumps included) CurSeat's top card is the master and
// partner holds cards of it; CurSuit put back.
bool MasterWherePartnerHolds();

} // namespace kestrix
