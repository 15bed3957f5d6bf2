// Finders of the declaring side's honour combinations in notrump.
//
// Most of these holdings were asked for first by the declaring side's lead
// chains and are found where those chains put them; this group's names
// for them:
//   FindHonourDoubletonToUnblock       -> FindAceGoneHonourDoubletonSuit
//   FindPartnerAceJackFourth           -> FindPartnerAceTJFourSuit
//   FindSingletonAceUnblock            -> FindSingletonAceToUnblock
//   FindPartnerKingSuitNoAces          (dev_suit_block_services.h)
//   PartnerSingletonAceSuit            -> FindPartnerBareAceOverQueen
//   FindAceQueenOppositeSmallThree     -> FindAQOverPartnerThreeSmall
//   FindAceQueenOverPartnerTen         -> FindAQxOppTenFourSuit
//   FindAceQueenDoubletonToPartnerKing -> FindAQOverPartnerKingFive
//   FindPartnerAQJSuit                 -> PartnerAQJSuit
//   FindAceTenJackCombination          -> FindAceSuitOppositeTenThree
//   FindTenNineOppositeAceJack         -> FindPartnerAJxOppTenNine
//   FindSuitSideHoldsAKQ               -> FindSideAKQSuit
//   FindQueenSecondAceOut              -> FindQueenSecondAceOutSuit
//   FindQueenNineFourthSuit            -> FindQueenNineFourSuit
//   FindDoubletonHonoursToCash         -> FindDealtHonourPairShortSuit
//   FindWeakHeldSuitPartnerVoid        -> FindShortSuitPartnerVoid
//   KingJackAfterAceQueenTenOut        -> KingJackAfterAcePlayed
//   KingQueenWithPartnerNineFive       -> KQxOppositeNineFive
//   FindPartnerAKOrAQ                  -> FindPartnerAKOrAQSuit
//   FindShortHonourOppositeLength      -> FindSixFitQueenDoubletonSuit
#pragma once

#include "core/vocabulary.h"
#include "play/notrump/dev_suit_block_services.h"
#include "play/notrump/entries.h"
#include "play/notrump/find_aq_over_partner_three_small.h"
#include "play/notrump/find_dealt_honour_pair_short_suit.h"
#include "play/notrump/find_partner_ak_or_aq_suit.h"
#include "play/notrump/find_partner_bare_ace_over_queen.h"
#include "play/notrump/find_partner_king_jack_four_suit.h"
#include "play/notrump/find_short_suit_partner_void.h"
#include "play/notrump/kqx_opposite_nine_five.h"
#include "play/notrump/partner_plan_services.h"
#include "play/notrump/short_honour_unblock_finders.h"
#include "play/predicates/find_aq_over_partner_king_five.h"
#include "play/predicates/find_aqx_opp_ten_four_suit.h"
#include "play/predicates/find_partner_ajx_opp_ten_nine.h"
#include "play/predicates/find_queen_nine_four_suit.h"
#include "play/predicates/find_queen_second_ace_out_suit.h"
#include "play/predicates/find_side_akq_suit.h"
#include "play/predicates/find_six_fit_queen_doubleton_suit.h"
#include "play/predicates/king_jack_after_ace_played.h"
#include "play/predicates/partner_aqj_suit.h"

namespace kestrix {

// The first suit of seven cards together where the queen and the ace are out,
// partner holds four or more headed by K-J and CurSeat's third card is the
// eight: the lead plan goes through partner's K-J (partner's seat, the suit,
// marked), the plan suit := it and the plan is active. ChosenSuit is left
// alone. CurSuit restored.
bool PlanPartnerKingJackSuit();

// CurSeat void in a side suit where partner's three cards or fewer are
// topped by a sure winner, and partner's first A-K or A-Q suit a doubleton
// where CurSeat holds three or more: ChosenSuit := that suit (its top card
// named), true. Otherwise ChosenSuit as it was.
bool FindVoidAndPartnerAKDoubleton();

} // namespace kestrix
