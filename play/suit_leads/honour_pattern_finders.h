// Suits found by their honour holdings: a king under dummy's cards, a
// singleton honour, honours in both hands, dummy's long suit with a gap
// under its top, the touching tops to cash, and the small honour counts of a
// suit. Finders try suits 1 to 4, write ChosenSuit only when they find one
// and restore the cursors, unless their comment says otherwise.
#pragma once

#include "core/state.h"

namespace kestrix {

// CurSeat's K-x (x nine or lower) as dealt opposite partner's J-x(-x), the
// second card eight or lower, in an untouched side suit.
bool FindKxOppositeJxx();
// The first side suit where dummy's Q-x(...) sits over CurSeat's cards; 0
// for none. Writes nothing.
i32 FindDummyQxSuit();
// CurSeat's singleton jack or higher in a side suit whose master the side
// lacks.
bool FindSingletonHonourNoMaster();
// A marked long suit of the side with king or ace on top in both hands,
// both second cards ten or better, the queen with the opponents.
bool FindTwoHonoursEachSuit();
// A side suit headed by CurSeat's king, not AvoidSuit nor led, dummy's top
// not the ace and the ace still out.
bool FindKingSuitAceOut();
// Dummy's master-headed long suit (five or more, king or ace on top) whose
// second card is not the next one down, that card still out, and CurSeat
// low there.
bool FindDummyLongSuitBrokenTops();
// A side suit partner is void in with trumps, the ace gone, king and queen
// out, CurSeat's jack on top: ChosenSuit and CurSuit := it.
bool FindJackTopAfterAce();
// The first suit not the trumps, not one of the opponents' bid suits, not
// AvoidSuit and not `exceptSuit`. (The bidding's unbid-suit finder is a
// different test; this is the lead rules' own.)
bool FindUnbidLeadSuitExcept(i32 exceptSuit);
// A side suit, not the strong side suit (found afresh, which writes
// StrongSideSuit), that CurSeat's left-hand opponent showed out of and
// whose master the side lacks.
bool FindLhoVoidSuitNoMaster();
// The left-hand opponent opened their side's bidding and CurSeat's side
// singleton (ChosenSuit, written even when this fails) is an untouched king
// over partner's lower cards: CurSuit := it.
bool FindSingletonKingUnderLho();
// The first suit where one hand holds exactly one card more than the
// other, two honours to the jack in CurSeat's hand, partner ten-high, and
// the longer hand the one with fewer trumps.
bool FindOneLongerHonourSuit();
// The suit to lead for its honours: the side's longest long suit when
// CurSeat's mark is set, else an A-K, K-Q-J or K-Q-x suit dummy can
// follow (or dummy void without trumps). 0 for none; the finders write
// ChosenSuit.
i32 PickHonourSuitToLead();
// The dealt hand's strictly longest side suit, untouched, CurSeat's queen
// or better under dummy's top with its second card over dummy's second:
// ChosenSuit := it and ChosenCardIdx := 2.
bool LeadSecondFromLongSuit();
// In DevSuit, with a ten or better on top in either hand, the ace is the
// only honour to the ten still out and fewer than three of them are gone:
// ChosenSuit := DevSuit.
bool DevSuitOnlyAceOut();
// CurSeat's top card of `suit` is next below the master: the only higher
// card still out lies with an opponent.
bool TopIsNextBelowMaster(i32 suit);
// The K-Q-J-10 of CurSuit lie in the side's top four cards of each hand.
bool SideHasFourTenToKing();
// Partner's ace without the king over CurSeat's second-card jack, CurSeat's
// top not the king, and the king not gone.
bool AceOppositeJackKingOut();

} // namespace kestrix

namespace kestrix {

// ---- Suit tests of the extra lead rules ----

// A side suit, not ChosenSuit nor led before, headed by CurSeat's ace that
// dummy can follow (or is void in, with no trumps); failing that, one headed
// by CurSeat's king with a second card where dummy holds two or more (or is
// void without trumps). 0 for none; writes nothing.
i32 FindAceOrKingLeadSuit();
// The contract's strain and the suit FindAceOrKingLeadSuit finds make one
// of the pairs that fit ChosenSuit.
bool AceKingSuitFitsStrain();
// CurSeat holds the master of CurSuit, ChosenSuit is ShortWeakSuit and the
// third card of CurSuit is not the queen: a side suit, not ChosenSuit, low
// in both hands and not nearly gone, skipping a suit an opponent showed out
// of while trumps are still out: ChosenSuit. CurSuit restored.
bool FindLowSideSuitBesideMaster();
// Partner holds two or fewer of CurSuit: the first suit where CurSeat's top
// card is the master and partner is void: ChosenSuit.
bool FindMasterWherePartnerVoid();
// A seven-card suit of CurSeat's K-9 or better opposite partner's
// singleton, partner holding a trump, the ace and queen out: ChosenSuit.
bool FindKingSuitPartnerSingleton();
// A side suit, not CurSuit, of partner's K-J-x over CurSeat's cards with the
// ace and queen out: ChosenSuit and FinesseSuit.
bool FindKingJackFinesseSuit();
// A master suit or an entry outside ChosenSuit; ChosenSuit is put back when
// true.
bool HasMasterOrEntrySuit();

// ---- Plans for A-K-Q suits, ruff finders and entry tests ----

// The first side suit dealt A-K-Q, seven long with the jack out, becomes
// ChosenSuit (also when this fails); the plan suit only when the side's
// trumps were dealt A-K-Q and their jack is accounted for.
bool PlanAKQSideSuitJackOut();
// Solid A-K-Q-J suit first, while another A-K-Q suit of seven misses the
// jack: ChosenSuit and the plan suit := the solid one.
bool PlanSolidAKQSuitFirst();
// The dealt A-K-Q suit with jack and ten out first, beside another A-K-Q
// suit of seven missing the jack.
bool PlanAKQSuitTenOut();
// The second A-K-Q suit (seven long, jack out) after a solid one:
// ChosenSuit := it; the solid suit becomes the plan suit unless one is set.
bool PlanSecondAKQSuitJackOut();
// Beside the side's marked long side suit, another suit dealt A-K-Q, seven
// long, the jack out and the ten accounted for: ChosenSuit and plan suit.
bool PlanAKQSuitBesideLongSuit();
// Two suits dealt A-K with the queen out and the jack the side's (or the
// jack gone from the side's hands).
bool TwoAKSuitsQueenOutJackOurs();
// The first suit with under two gone where CurSeat's four or more cards
// are ten-high or better over a low second card, seven to the side, ace and
// king out and three of each hand's top four nine or higher: ChosenSuit and
// the declarer's lead plan. CurSuit restored.
bool PlanLongSuitBothTopsOut();
// CurSeat's low trump runs under partner's top trump: a long-fit plan when
// one fits (LeadPlan marked, false), else a side suit CurSeat ruffs while
// the side lacks the long-fit suit's master.
bool RuffReadyUnderPartnerTrumps();
// CurSeat's side singleton in a suit of five or more, ace and king out,
// queen and jack accounted for, under four gone.
bool FindSingletonAKOutQJIn();
// Partner holds the side's A-K-Q long suit and is void in two (three)
// other suits: the side suit of partner's singleton (the first side suit).
bool FindSuitBesidePartnerVoids();
// A side suit CurSeat is void in with two trumps, one card of it left with
// the opponents: the plan suit.
bool PlanVoidSuitOneCardOut();
// A side suit partner is void in, CurSeat holds, the opponents none.
bool FindCashSuitPartnerVoid();
// A side suit, CurSeat's top not the master, partner void with trumps,
// CurSeat two or more, the opponents one card.
bool FindSuitPartnerRuffsLast();
// A side suit dummy is void in where CurSeat's top card is the master (in
// a suit contract only with the trumps drawn, or dummy out of trumps and a
// card of the suit still out).
bool FindMasterSuitDummyVoid();
// A side suit of partner's singleton queen or higher under CurSeat's three
// or more headed by two honours to the queen.
bool FindHonourSuitPartnerSingleton();
// CurSeat's low doubleton toward partner's K-Q: ChosenSuit, the plan suit
// and the declarer's lead plan.
bool PlanDoubletonTowardKQ();
// CurSeat's honour doubleton over partner's honour-9-8, seven long, queen
// and jack out: ChosenSuit and the plan suit (the plan not set active).
bool PlanDoubletonOverNineEight();
// A suit other than ChosenSuit, ace out, where partner's K-x (or Q-x-x with
// the king out too) is an entry: ChosenSuit.
bool FindPartnerKingQueenEntry();
// ChosenSuit is the side's marked long suit, CurSeat's five headed by three
// touching cards, partner holding some and an entry outside.
bool LongSuitSequenceWithEntry();
// The side holds more of the A-Q tenace suit found beside ChosenSuit than
// of ChosenSuit.
bool LongerAQTenaceSuit();
// In the side suit CurSuit dummy's master sits one above CurSeat's top of a
// doubleton.
bool DummyMasterOverDoubleton();
// CurSeat's trump ace with partner's queen (two or more trumps), or A-Q
// with partner holding trumps.
bool TrumpAceQueenHeld();

} // namespace kestrix

namespace kestrix {

// ---- Finders and tests of the later lead rules ----

// The first side suit of the side's marked long suits where the side holds
// A-K-Q-J and partner one or two cards; 0 for none.
i32 FindSolidSideSuitPartnerShort();
// An untouched suit under six cards to the side, the ace out, queen or
// better on top of two or more cards in each hand: ChosenSuit.
bool FindUnplayedShortSuitAceOut();
// CurSeat's bare Q-J of a side suit, partner one card or none, the ace gone
// first and the next card gone the ten or lower, under five gone: ChosenSuit.
bool FindQJDoubletonAcePlayed();
// Partner's trump ace over CurSeat's trumps with the king out, and a
// finesse for it: partner's A-Q-x, both hands jack-high, or CurSeat's queen.
bool TrumpFinesseAgainstKing();
// Each hand holds exactly three cards of a side suit topped by the jack or
// better; ace, king, ten and nine all out: ChosenSuit.
bool FindThreeCardHonourSuit();
// A side suit under seven to the side, CurSeat's fourth card the ten, no
// ace in either hand nor gone: ChosenSuit and the plan suit.
bool FindTenFourthSuitNoAce();
// CashSideLongSuitRules, and the card it chose recorded as the side's lead
// plan (the defenders' plan when CurSeat defends).
void CashLongSuitAndRecord(bool& Done);
// The suit that is none of the trumps, ChosenSuit and the strong side suit
// (found afresh) when those are three different suits; 0 otherwise.
i32 FourthSuit();
// Partner holds ChosenSuit: the first side suit CurSeat is void in
// becomes ChosenSuit.
bool FindVoidSideSuitPartnerHoldsChosen();
// CurSeat's jack (or, the jack of CurSuit gone, its ten) is the top or
// second card of the plan suit.
bool PlanSuitJackOrTenSpot();
// Partner's king tops the plan suit, or the king went first there and
// CurSeat's second card is the queen.
bool PartnerKingOrQueenUnderKing();

} // namespace kestrix
