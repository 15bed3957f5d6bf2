// The suit-choice tests of the declaring side's last-resort leads, which the
// lead chains, the inline cascade and the trump-drawing chain read. The
// leader is CurSeat; a test that finds a suit writes ChosenSuit only when it
// says yes unless it says otherwise, and puts back a cursor it moves unless
// it says otherwise. Each lives in its own file, named for it; one not yet
// built says no.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit where CurSeat (or its partner, with `usePartner`) holds
// exactly the ace and the queen: ChosenSuit.
bool FindAQDoubleton(bool usePartner);

// Not built yet: says no.
bool FindAKxSuitNoQueen(i32 minLen);

// Not built yet: says no.
bool FindSuitBothJackHighNoAK();

// Not built yet: says no.
bool FindSplitAKSixCardSuit();

// Not built yet: says no.
bool HasAKSuitThreeOppositeFive();

// Not built yet: says no.
bool FindKQSuitAceOut();

// Not built yet: says no.
bool FindSuitPartnerQTx();

// The first fresh side suit where partner holds exactly queen-jack-small
// and CurSeat exactly two cards headed by the ten or lower: ChosenSuit.
bool FindSuitPartnerQJx();

// Not built yet: says no.
bool FindKTenSuitAceQueenOut();

// Not built yet: says no.
bool FindSingletonUnderPartnerHonours();

// Not built yet: says no.
bool FindKxxSuitPartnerJx();

// Not built yet: says no.
bool TwoSuiterHonourNotMaster();

// Not built yet: says no.
bool FindAKJSuitQueenOut();

// Not built yet: says no.
bool TwoSuiterPlanOtherSuit();

// Not built yet: says no.
bool FindQTenSuitAKOut();

// Not built yet: says no.
bool FindAKSuitOppositeSingleton();

// Not built yet: says no.
bool TrumpTwoSuiterSideSuitLong();

// Not built yet: says no.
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

// Not built yet: says no.
bool FindAceSuitPartnerQueenDoubleton();

// Not built yet: says no.
bool ChosenSuitLastOutPartnerVoid();

// Not built yet: says no.
bool FindAceHonourDoubletonQueenOut();

// Not built yet: says no.
bool PlanTrumpLeadToPartner();

// Not built yet: says no.
bool FindSuitBesidePartnerKing();

// CurSeat holds two suits: the second of them (the first when the second is
// trumps), of which CurSeat holds two or more and the opponents one card:
// ChosenSuit. CurSuit restored.
bool TwoSuiterSideSuitOneOut();

// The jack and ten of trumps are both accounted for, or every trump is;
// and the side holds six or more cards of ChosenSuit, four or more of them
// dealt to the leader. CurSuit comes back.
bool ChosenSuitLongTrumpsSafe();

// Not built yet: says no.
bool DummyNineDoubletonTrumpJackOut();

// Not built yet: says no.
bool FindSuitSideDealtAKQ();

// Not built yet: says no.
bool FindRunningSuitOneHandVoid();

// A side suit whose outstanding cards are all the side's, one hand holding
// five or more and the other none, becomes ChosenSuit; true when its length
// and the masters of the other side suits make the contract. CurSuit is
// restored.
bool RunningSuitMakesContract();

// AllAcesKingsPlanTest on the trump suit. CurSuit is restored.
bool AllAcesKingsPlanTestTrumps(i32 mode);

// On CurSuit, with a plan suit other than it: CurSeat holds every ace and
// king, nine trumps between the hands, CurSuit dealt six or more to the
// king second; mode 1: three of it gone with the queen still out; mode 2:
// six gone, CurSeat's king second and the queen the highest played.
bool AllAcesKingsPlanTest(i32 mode);

// Not built yet: says no.
bool FindAKDoubletonPartnerQxx();

// Not built yet: says no.
bool AKSixUnblockLead();

// Not built yet: says no.
bool HasLowSideSuitBothHold();

// Not built yet: says no.
bool LastLedSuitNearlyOut();

} // namespace kestrix
