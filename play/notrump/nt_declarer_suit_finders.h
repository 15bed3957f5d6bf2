// Small suit finders and tests the declaring side's notrump lead rules ask:
// each looks at the seat on lead, its partner, the cards played and the
// seat's dealt hand, and answers one question about one suit pattern.
// A finder tries the suits in order and takes the first that qualifies
// (FindPartnerAJNineSuit the last), sets ChosenSuit and answers true; when
// none qualifies it answers false and leaves ChosenSuit as it was. CurSuit
// comes back as it was unless a routine says otherwise.
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindAceDoubletonOppLongJack();
bool FindPartnerHonourDoubletonSuit();
bool FindTopDoubletonOppTenThirdSuit();
bool FindPartnerAJLongOppNineEight();
bool FindAKFourOppPartnerJack();
bool FindJackThirdOppKingThird();
bool FindKJTNineThreeThreeSuit();
bool FindPartnerJackDoubletonSuit();
// Also makes the suit the side's plan (PlanSuits[0], PlanActiveF).
bool FindAKJxOppNineEight();
bool FindKingDoubletonOppLongSuit();
bool FindPartnerAJNineSuit();
bool FindLongHonourSuitOppDoubleton();
bool FindKingOppJackEightSuit();
bool FindKingOppJackSevenSuit();
// Partner's entry suit (FindPartnerEntry, other than ChosenSuit) when it
// holds the queen or higher over our four cards with the jack out; ChosenSuit
// is left at that suit, or restored when it does not qualify.
bool FindPartnerQueenEntrySuit();
// A suit partner runs (the opponents hold none of it, or one under partner's
// master) that partner is not longer in and we hold no master of: the low
// or top card toward partner (ChosenSuit, ChosenCardIdx).
bool LeadTowardPartnerRunningSuit();

// Tests: they set neither ChosenSuit nor CurSuit.
bool TwoSuitsMasterAndPartnerEntry();
bool OtherSuitPartnerQueenSecond(i32 excludedSuit);
bool SuitLostMasterShortHonours();
// Some suit we are void in where partner's top card wins, with partner's
// entry or partner's jack doubleton beside it (read with CurSuit on it).
bool PartnerWinnerWhereVoidWithEntry();

// The first untouched suit other than ChosenSuit with seven cards between
// the hands, the jack accounted for and two but not three of the top
// honours dealt to the side; 0 for none. ChosenSuit is not set.
i32 FindSevenCardSuitWithJack();

// Partner's long marked suit with the king second (six or more) and no
// master outside it, CurSeat dealt at most one card there, and CurSeat's
// own ace-headed five-card suit of seven together (ChosenSuit).
bool PartnerLongSuitKingSecondNoEntry();

// The master cashed beside a split-honour suit (the card it chose stays,
// the caller's Done is not touched) is in a suit the side can cash and the
// suit the lead rules remembered.
bool MemoSuitReadyToCash();

// Between partner's top long suit of equal length and its second five-card
// suit (partner's dealt hand read for both), the one the side is longer in
// or alone holds three of the ace, king and queen of: true with the pick in
// CurSuit, else false with CurSuit as it was. CurSeat's dealt hand is read
// again after; BidSeat and EvalSeat are left at CurSeat.
bool PickPartnerLongerHonourSuit();

// The declarer's notrump forms of three finders whose names other families
// use for other tests.
// An untouched suit other than CurSuit with split honours: CurSeat's three
// or more topped by the king or ace opposite partner's queen or better (at
// most four), both second cards below the ten, six or seven together; else
// both tops the queen or king, seven together, not both hands four or more.
bool FindSplitHonoursSuitNT();
// Seven or more together with CurSeat's fifth card the ten, or its fourth
// card and partner's top card both the ten or higher. Named apart from the
// discard rules' FindSolidLongSuit, which asks another question.
bool FindSolidLongSuitNT();
// CurSeat's king doubleton (the second below the jack), or partner's king
// doubleton while CurSeat's top card is the ten or lower.
bool FindKingDoubletonSuitNT();

} // namespace kestrix
