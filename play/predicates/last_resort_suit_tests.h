// The suit-choice tests of the declaring side's last-resort leads, which the
// lead chains, the inline cascade and the trump-drawing chain read. The
// leader is CurSeat; a test that finds a suit writes ChosenSuit only when it
// says yes unless it says otherwise, and puts back a cursor it moves unless
// it says otherwise. Each lives in its own file, named for it.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit where CurSeat (or its partner, with `usePartner`) holds
// exactly the ace and the queen: ChosenSuit.
bool FindAQDoubleton(bool usePartner);

// The first side suit where CurSeat holds ace-king and a card below the
// queen, partner's top below the queen, the side holding `minLen` or more:
// ChosenSuit. CurSuit restored.
bool FindAKxSuitNoQueen(i32 minLen);

// The first suit the side was not dealt both ace and king of, both hands
// three or more headed by the jack or higher, under three played and none
// above the ten: ChosenSuit.
bool FindSuitBothJackHighNoAK();

// The first fresh side suit of six between the hands, CurSeat three or
// more, both headed by king or ace with the nine or higher second, jack and
// queen out: ChosenSuit. CurSuit restored.
bool FindSplitAKSixCardSuit();

// A side suit, under six played, dealt ace and king without the queen,
// CurSeat three cards opposite five or more, both second cards below the
// ten. Writes nothing.
bool HasAKSuitThreeOppositeFive();

// The first suit of a doubleton opposite three, both headed by the queen
// or higher, under two played and the ace out: ChosenSuit.
bool FindKQSuitAceOut();

// The first side suit of CurSeat's doubleton below the ten opposite
// partner's queen-ten-small: ChosenSuit.
bool FindSuitPartnerQTx();

// The first fresh side suit where partner holds exactly queen-jack-small
// and CurSeat exactly two cards headed by the ten or lower: ChosenSuit.
bool FindSuitPartnerQJx();

// The first fresh side suit dealt king-ten or better to the leader,
// partner three to the ten or higher with the second below it, ace and queen
// out: ChosenSuit.
bool FindKTenSuitAceQueenOut();

// The first side suit of CurSeat's singleton below partner's second card,
// partner three or more with the ten or higher second, one of the five top
// honours out: ChosenSuit.
bool FindSingletonUnderPartnerHonours();

// The first fresh side suit dealt king third to the leader opposite
// partner's jack doubleton: ChosenSuit.
bool FindKxxSuitPartnerJx();

// CurSeat holds two suits; in the side one (the first unless it is trumps)
// it holds the king with two cards, the ace not yet played, and three
// trumps; or the queen with three, the king not played second, and four
// trumps. Writes nothing; CurSuit restored.
bool TwoSuiterHonourNotMaster();

// The first suit where both hands hold three or more headed by king or
// ace, partner's second the jack, the queen out. Writes no ChosenSuit: the
// suit found is left in CurSuit (restored on no).
bool FindAKJSuitQueenOut();

// CurSeat holds two side suits, one found by FindAKJSuitQueenOut; the
// other, four gone and seven between the hands, CurSeat's master but not two
// top winners, three or more opposite two or fewer and partner's trumps:
// ChosenSuit and the plan for CurSeat. CurSuit restored.
bool TwoSuiterPlanOtherSuit();

// The first fresh side suit, ace and king out, of CurSeat's queen-ten
// fourth or longer opposite partner's ten-eight doubleton or better:
// ChosenSuit.
bool FindQTenSuitAKOut();

// The first side suit of ace-king in one hand opposite a singleton, the
// queen out, under six between the hands: ChosenSuit.
bool FindAKSuitOppositeSingleton();

// CurSeat holds trumps and one side suit, partner no entry; the side suit
// without two top winners or partner's jack, the trumps all but one
// accounted, and enough of it gone for CurSeat's length to run. Writes
// nothing; CurSuit and ChosenSuit restored.
bool TrumpTwoSuiterSideSuitLong();

// The first side suit but ChosenSuit, under four gone, of partner's king
// with the seven or higher second, ace and queen out, seven or more between
// the hands and CurSeat's lowest the seven or higher: ChosenSuit,
// FinesseSuit and PlanSuits[0]. CurSuit restored.
bool FindLeadTowardPartnerKing();

// The first suit other than trumps where CurSeat holds two or more cards
// and either, on lead, the cards played and the side's make twelve with
// CurSeat's top card not the master, or, following, in a suit other than
// CurSuit, they make thirteen: ChosenSuit, planned for CurSeat to cash
// (LeadPlan, PlanSuits[0], PlanActiveF set, PlanHoldF cleared). CurSuit
// restored.
bool FindSuitOppsNearlyOut();

// True when the side holds nine or more trumps, the ace, king and queen of
// trumps are still with the opponents and the jack and ten are not. CurSuit
// is put back.
bool TrumpTopThreeOutNineFit();

// Partner's singleton in a side suit of two or more of CurSeat's, the side
// without its master, partner keeping trumps to ruff all but one of
// CurSeat's cards there: ChosenSuit.
bool FindRuffSuitPartnerSingleton();

// A side suit partner is void in, headed by CurSeat's ace, beside a shared
// suit without the master: ChosenSuit. On no the plan's lead flag drops.
bool AceSuitPartnerVoid();

// The first side suit but the short weak suit where CurSeat was dealt three
// to the jack without the ace, the ace still out and not partner's, partner
// holding a singleton below the jack and three trumps, CurSeat at most
// three cards; and the weak suit is K-x-x or A-x opposite three or two
// small: ChosenSuit.
bool FindPartnerRuffSuitWeakSuitAce();

// The first fresh side suit CurSeat holds without the ace where partner
// holds five or more, not headed by the ace, the queen second and the ten or
// higher third: ChosenSuit.
bool FindPartnerKQTenFiveSuit();

// Beside the first ace doubleton opposite partner's length below the
// queen, the first side suit of CurSeat's ace third or longer (the second
// below the queen) opposite partner's queen doubleton or singleton:
// ChosenSuit.
bool FindAceSuitPartnerQueenDoubleton();

// In ChosenSuit: trumps marked as the side's long suit, no suit to cash,
// one card out, CurSeat two or more and partner void. CurSuit and
// ChosenSuit restored.
bool ChosenSuitLastOutPartnerVoid();

// The first side suit of CurSeat's ace-jack doubleton or better opposite
// partner's three to the jack or higher, the queen out: ChosenSuit and the
// plan for CurSeat. CurSuit restored.
bool FindAceHonourDoubletonQueenOut();

// Partner's shorter trumps, its lowest the eight or higher, the trump jack
// to eight accounted, CurSeat holding trumps and one side suit, a weak side
// suit and a ruffing suit, partner's top trump a winner: ChosenSuit :=
// trumps, with the plan to lead them. CurSuit restored.
bool PlanTrumpLeadToPartner();

// Two shared side suits without the side's master; beside the first suit
// of partner's king third or longer, no opponent out: the first other side
// suit CurSeat holds that LHO has not shown out of (ChosenSuit). CurSuit
// restored.
bool FindSuitBesidePartnerKing();

// CurSeat holds two suits: the second of them (the first when the second is
// trumps), of which CurSeat holds two or more and the opponents one card:
// ChosenSuit. CurSuit restored.
bool TwoSuiterSideSuitOneOut();

// The jack and ten of trumps are both accounted for, or every trump is;
// and the side holds six or more cards of ChosenSuit, four or more of them
// dealt to the leader. CurSuit comes back.
bool ChosenSuitLongTrumpsSafe();

// The trump jack out, dummy's trumps exactly the nine second, CurSeat's
// fifth trump below the nine or none. CurSuit restored.
bool DummyNineDoubletonTrumpJackOut();

// The first side suit dealt three of ace, king, queen to the side, none of
// them played: PlanSuits[0] (ChosenSuit untouched).
bool FindSuitSideDealtAKQ();

// The first side suit the opponents hold none of, one hand five or more
// and the other void: ChosenSuit.
bool FindRunningSuitOneHandVoid();

// A side suit whose outstanding cards are all the side's, one hand holding
// five or more and the other none (FindRunningSuitOneHandVoid); true when its
// length, with a trick for each other suit (trumps included) in which a hand
// holds the master and another master elsewhere (FindOtherMasterSuit) while
// its partner holds cards of the suit, makes the contract. ChosenSuit ends
// on the last suit that finder found, else the running suit; CurSuit and
// CurSeat are restored.
bool RunningSuitMakesContract();

// AllAcesKingsPlanTest on the trump suit. CurSuit is restored.
bool AllAcesKingsPlanTestTrumps(i32 mode);

// On CurSuit, with a plan suit other than it: CurSeat holds every ace and
// king, nine trumps between the hands, CurSuit dealt six or more to the
// king second; mode 1: three of it gone with the queen still out; mode 2:
// six gone, CurSeat's king second and the queen the highest played.
bool AllAcesKingsPlanTest(i32 mode);

// The first side suit of CurSeat's ace-king doubleton opposite partner's
// queen third or longer, under six between the hands: the plan for CurSeat
// (ChosenSuit untouched).
bool FindAKDoubletonPartnerQxx();

// In CurSuit: CurSeat's ace-king sixth, the queen out, every ace and king
// dealt to it, partner's three with no entry and an ace-king doubleton
// beside it: the fifth card is chosen and the plan kept.
bool AKSixUnblockLead();

// A side suit but the short weak suit, under seven between the hands,
// fresh with three or more each below the queen second, or without the
// side's master with two or more each below the ten. Writes nothing.
bool HasLowSideSuitBothHold();

// ChosenSuit := the suit of the last trick's lead, always; true when at
// most one card of it is out.
bool LastLedSuitNearlyOut();

} // namespace kestrix
