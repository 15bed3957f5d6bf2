// Suit finders, plans and tests the lead rules for suit contracts share:
// honour patterns of the two hands against the cards played, singletons and
// suits for partner to ruff or unblock, the declaring side's plan suits and
// the opponents' trumps. A finder tries spades, hearts, clubs, diamonds and
// takes the first suit that passes (FindPartnerHonourSuit and
// FindTwoAKSuitsPlan keep the last); it writes ChosenSuit only when it
// answers yes and puts CurSuit and CurSeat back, unless its comment says
// otherwise. "Side suit" is any suit but the trump suit.
#pragma once

#include "core/state.h"

namespace kestrix {

// ---- Honour patterns ----

// ChosenSuit, when at the Advanced level CurSeat holds exactly the ace and
// a ten or better there and dummy three or more with its top above that
// second card and its second below it; otherwise 0.
i32 AceTenDoubletonUnderDummy();
// In ChosenSuit the side was dealt three of the ace, king and queen, five
// cards together, none played: then the declaring lead plan's seat and suit
// are cleared.
bool ChosenSuitFreshFiveHonours();
// An untouched side suit of CurSeat's bare A-K opposite four or more headed
// by the queen: ChosenSuit, and the declaring lead plan (CurSeat, the suit).
bool FindAKDoubletonOppositeQxxx();
// An untouched side suit of CurSeat's A-x (the second card the queen or
// lower) opposite exactly five headed below the jack: ChosenSuit, the
// declaring lead plan (CurSeat, the suit), the plan lead flag cleared.
bool FindAxDoubletonPartnerFive();
// A side suit headed by CurSeat's king or ace; the long fit suit is passed
// over until CurSeat has played eight cards.
bool FindKingOrAceSuit();
// A side suit CurSeat is void in (with two or more trumps) where partner's
// top card, the jack or better, lies below the highest card played and not
// just below the second highest.
bool FindPartnerHonourOverMyVoid();
// The last side suit where partner holds the ace and CurSeat a card; or
// partner the king under CurSeat's ace of three or more; or, the ace gone
// from both hands, partner's K-x and a card of CurSeat's; or, the ace
// played, CurSeat's top just above partner's queen or better of two or
// more. 0 when none; writes nothing.
i32 FindPartnerHonourSuit();
// A side suit where the two hands hold two or more jacks or better among
// the top four cards of each, nothing above the ten played.
bool FindSideSuitTwoHonours();
// A suit, trumps too, of CurSeat's six headed by A-K-9, nothing above the
// nine played, partner holding two cards below the jack: ChosenSuit and the
// plan suit.
bool FindSixCardAK9Suit();
// Two side suits each dealt A-K to the side with the queen out, the jack
// the side's and six or more together, of different combined lengths with
// the same long hand: the longer of the last such pair becomes the plan
// suit and ChosenSuit.
bool FindTwoAKSuitsPlan();
// The first side suit of CurSeat's bare A-K, under seven together; 0 when
// none.
i32 FindAceKingDoubletonSuit();
// A suit marked long for the side, the side holding its A-K-Q-J, partner
// longer there: ChosenSuit and the plan suit.
bool FindSideLongTopFourSuit();

// ---- Singletons, ruffs and unblocks ----

// A side suit whose ace is gone where CurSeat's singleton is the master;
// or, on the declaring side, where CurSeat's singleton ranks with partner's
// master over two or more cards, partner holding a master in another suit.
bool FindSingletonMasterAfterAce();
// A side suit of CurSeat's singleton (CurSeat holding trumps) opposite
// partner's sure winner over a second card below the ten. The same name
// serves the declaring side's lead chains for another test (a singleton
// toward partner's run of winners), hence the longer name here.
bool FindSingletonToPartnerWinnerWithTrumps();
// A side suit of CurSeat's two or more that partner is void in with trumps
// (its lowest below the ten) where CurSeat's next card is the master once
// its top is covered and no opponent has shown out; once the trumps are
// all accounted for, partner's trump and the show-outs do not matter.
bool FindSuitForPartnerLowRuff();
// A side suit without CurSeat's master where partner's sure winner ranks
// with CurSeat's top card of ten or better, fewer than eight cards gone, no
// opponent shown out in a suit contract; with singletonOnly CurSeat holds
// one card there.
bool FindUnblockSuitToPartner(bool singletonOnly);
// A side suit of CurSeat's singleton opposite partner's two or more, where
// the singleton is the master or touches partner's winning top card, no
// opponent shown out (unless the trumps are all accounted for), and partner
// has no other entry: ChosenSuit (put back when none).
bool FindUnblockSingletonNoEntry();
// The lead in `suit`, which both opponents are known void in: the low or
// top card by the holdings of both hands, Done when a card is chosen.
void LeadInDoubleVoidSuit(i32 suit, bool& Done);
// In a suit contract, with ChosenSuit set and CurSeat holding trumps and a
// card of ChosenSuit: CurSeat's counted lengths show a singleton in another
// side suit (one to lead for a ruff beside ChosenSuit), ChosenSuit itself
// not a singleton.
bool SingletonRuffPairTest();

// ---- Plans ----

// The declaring lead plan's suit is the plan suit, CurSeat holds exactly two
// cards of it and it is the suit of the last trick's winning card:
// ChosenSuit, and the declaring lead plan (CurSeat, the suit).
bool PlanDoubletonLedLast();
// A side suit other than ChosenSuit partner is void in, CurSeat holding two
// or more without the master, the opponents down to one card at most:
// ChosenSuit, the plan suit and the declaring lead plan (CurSeat, marked).
bool PlanPartnerVoidSuit();
// The plan suit, a side suit partner is void in, has one card out, and in
// some side suit with fewer than eight cards gone CurSeat holds one card at
// most and partner one, the side without the master: ChosenSuit := the plan
// suit.
bool PlanSuitOneCardOut();
// CurSeat, else partner, holds one side suit only: the side's long suit,
// the side holding its master, eleven or more of it played or held by the
// side, and winners on top in one hand or the other: the plan suit becomes
// trumps.
bool SingleSideSuitRunsPlan();

// ---- Trumps ----

// The trumps dummy holds (counted), the trumps played and the held trump
// count fall short of thirteen.
bool OppsHoldTrumpsLeft();
// How many trumps of the ten or better the opponents still hold (five less
// those among the top five trumps of each hand and of the trumps played); 0
// in notrump.
i32 OppsTrumpHonoursLeft();
// Exactly two jacks or better among the top four trumps of the two hands.
bool TwoTopTrumpsJackPlus();
// Partner holds two or more cards of `suit` beyond the counted length (the
// held length when CurSeat is declarer, dummy's otherwise), and CurSeat's
// top trump, the king or better, is above partner's king or better.
bool PartnerLongerAceKingTrumps(i32 suit);
// Partner holds trumps and one side suit, CurSeat holds that suit too, and
// the suit can be established, judged from partner's hand: ChosenSuit.
bool PartnerSideSuitEstablishable();
// The side's trump length less the trump length of the loaded hand is
// under three.
bool SideTrumpsLessHandUnderThree();

// The counted hand's first singleton is partner's first void suit, not
// trumps, and CurSeat's card there is not the master: ChosenSuit.
bool SingletonIsPartnerVoidSuit();

// A suit CurSeat's partner ruffs beside a different one the other way, or
// CurSeat's singleton without a master beside it: ChosenSuit and the plan
// suit (the plan held no more). CurSeat restored.
bool FindCrossRuffSuits();

} // namespace kestrix
