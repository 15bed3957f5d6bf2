// Suit finders and one-suit tests of the declaring side's first notrump
// lead cascade, and its card-and-plan setter. Each reads the hands of
// CurSeat and its partner, CurSeat's dealt hand and the cards played. A
// finder tries spades, hearts, clubs, diamonds in turn (CurSuit on each),
// takes the first suit that qualifies, sets ChosenSuit and answers true; it
// leaves ChosenSuit alone when none qualifies unless it says otherwise.
// CurSuit and CurSeat come back as they were. "Untouched": no card of the
// suit played yet.
#pragma once

#include "core/state.h"
#include "play/predicates/notrump_services.h"

namespace kestrix {

// Six cards together, CurSeat's jack or higher on top of at most three
// dealt, partner's honour with the jack second, the ace out.
bool FindSixFitSuitAceOut();
// The card of ChosenSuit and the lead plan: the low card from A-x (partner
// to win, marked), the second from A-K or A-Q (partner to win), else the
// top card (CurSeat to win with the queen or higher second, partner
// otherwise). LeadPlan.DeclSuit := ChosenSuit.
void ChooseCdWithLeadPlan();
// Partner holds two suits and one of them is dummy's long suit, where
// partner holds the master and a low card under CurSeat's top and CurSeat's
// left-hand opponent still follows: ChosenSuit := dummy's long suit.
bool FindDummyLongSuitToPartner();
// Untouched, the ace out, CurSeat's queen or higher on top of two or more
// dealt, partner's queen or higher on top of two or more, four together.
bool FindFourFitHonoursAceOut();
// A side suit partner is void in whose master CurSeat holds, while partner
// holds two cards of ChosenSuit, or three with the lower two equivalent:
// ChosenSuit := the void suit. On false ChosenSuit comes back.
bool PartnerVoidSuitWithMaster();
// Partner's A-Q-10 or A-Q-9 on top, CurSeat's top card the nine or higher.
// (The lead finders' FindPartnerAQTenSuit asks for CurSeat's top below the
// nine outside trumps.)
bool FindPartnerAQTenOverNineSuit();
// With partner's fourth card of ChosenSuit the eight and a plan suit set,
// `suit` (another suit) becomes the plan suit and LeadPlan.DeclSuit.
bool SwitchPlanSuit(i32 suit);
// Untouched, CurSeat's dealt ten or higher second under a top below the
// king, four or more held (three with `shorter`), partner's ten to queen on
// top with three or more (two with `shorter`).
bool FindMidHonoursSuitBothHands(bool shorter);
// CurSeat's single honour (queen or higher) in the side's long suit where
// partner is longer and its top wins, the side was dealt the top honours,
// the jack out, partner has an entry and no two top winners in ChosenSuit.
bool FindSingleHonourLongSuit();
// CurSeat's four or more with the side's top honours dealt, jack and ten
// out, and another side A-K-Q suit (FindOtherSideAKQSuit) with the nine
// accounted for and the jack out: ChosenSuit as that search left it. The
// scan writes ChosenSuit as it goes, so a false answer leaves it changed.
bool FindAKQSuitJackOut();
// Untouched, CurSeat's A-K-J three over partner's three or more below the
// jack: ChosenSuit, its top card and partner's marked lead plan.
bool FindAKJTripleSuit();
// In the opening lead's suit partner holds K-J alone, CurSeat at most two
// below the jack, fewer than five played and none of jack or higher.
bool PartnerKJInOpeningLdSuit();
// Untouched, partner's A-K-J three over CurSeat's three or more below the
// jack.
bool FindPartnerAKJTripleSuit();
// Untouched, CurSeat's two honours (queen or higher) alone, partner's
// queen or higher on top, jack and ten out, the side's long suit, and one
// more trick does not defeat the contract.
bool FindDoubletonHonoursLongSuit();
// A side long suit other than trumps and ChosenSuit with four or more tens
// and better in the two hands and the side's top honours dealt.
bool FindOtherSolidLongSuit();
// A side long suit other than trumps (and ChosenSuit with `skipChosen`)
// where CurSeat holds two or more and partner's top card wins. (The
// following rules' FindLongSuitPartnerWinner() also asks that partner
// matches the length.)
bool FindLongSuitPartnerWinner(bool skipChosen);
// Some untouched suit with CurSeat's K-x or A-x doubleton (nine or higher
// second, not the queen) opposite partner's king or ace on four or more
// with the nine or higher third, partner's second not the queen. Sets
// nothing.
bool SideTopsWithoutQueenSuit();
// In CurSuit partner holds at least as many cards as CurSeat (dummy counted
// by its counted length) and its lowest card is below CurSeat's top.
bool PartnerAtLeastAsLongBelowTop();
// Untouched, CurSeat's dealt king or ace on top of four or more with the
// ten or higher (not the queen) second, opposite partner's king or ace on
// top of three or more, partner's second not the queen.
bool FindTopTenNoQueenSuit();
// CurSeat's K-10 or A-10 with the six fifth opposite partner's doubleton
// king or ace, eight together: the same search as FindAKTenEightCardSuit.
inline bool FindTenSecondEightFitSuit() { return FindAKTenEightCardSuit(); }

} // namespace kestrix
