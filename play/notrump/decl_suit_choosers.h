// The declaring side's suit choosers of notrump play.
//
// Most of these choosers were asked for first by the declaring side's lead
// chains and are found where those chains put them; this group's names for
// them:
//   MasterSuitSevenFitMiddleCards     -> FindMasterSevenFitMidSuit
//   SixCardFitSuitWithoutMaster       -> FindSixFitSuitNoMaster
//   WinnerMemoSuitPartnerOneWinner    -> WinnerMemoSuitToPartner
//   DealtHonourDoubletonFitSuit       -> FindDealtHonourDoubletonSuit
//   PartnerHonourDoubletonFitSuit     -> FindPartnerHonourPairSevenFit
//   KingOppositeJackSevenFit          -> FindKingOverPartnerJackSuit
//   PartnerSingletonHonourUnderThree  -> FindPartnerSingleHonourUnderThreeCards
//   SideNinePlusCountIs               -> SideNinesInTopFour
//   PartnerAceSuitTenThirdSixFit      -> FindPartnerAceTenThirdSuit
//   AceThreeOppositePartnerQueenThree -> FindAceThirdOppQueenThird
//     (both in dev_suit_block_services.h)
//   QueenJackSuitAceKingOut           -> FindQJHeldAKOutSuit
//   LongFitMasterWithPartnerEntry     -> LongFitSuitReadyToRun
//   HonoursBothAfterTopOpeningLead    -> CurSuitSplitHonoursNoMaster
//   PartnerKingFreshSuitNotLhoBid     -> FindPartnerKxxLowOppSuit
//   DriveOutLastOppCardSuit           -> FindSuitToConcedeLastCard
#pragma once

#include "core/vocabulary.h"
#include "play/notrump/cur_suit_split_honours_no_master.h"
#include "play/notrump/dev_suit_block_services.h"
#include "play/notrump/find_master_seven_fit_mid_suit.h"
#include "play/notrump/find_partner_kxx_low_opp_suit.h"
#include "play/notrump/find_qj_held_ak_out_suit.h"
#include "play/notrump/find_suit_to_concede_last_card.h"
#include "play/notrump/long_fit_suit_ready_to_run.h"
#include "play/notrump/side_nines_in_top_four.h"
#include "play/predicates/find_dealt_honour_doubleton_suit.h"
#include "play/predicates/find_king_over_partner_jack_suit.h"
#include "play/predicates/find_partner_honour_pair_seven_fit.h"
#include "play/predicates/find_partner_single_honour_under_three_cards.h"
#include "play/predicates/find_six_fit_suit_no_master.h"
#include "play/predicates/winner_memo_suit_to_partner.h"

namespace kestrix {

// Of two suits, the long fit suit when CurSeat holds the master of the other:
// the dealt hand's strictly longest suit of six or more, partner with at most
// one card there, a winner one rank from CurSeat's top card, and the suit
// nearly all accounted for (eleven with the cards played) or three of its
// top honours dealt to the side. ChosenSuit := it. CurSuit restored.
bool LongFitSuitWithTouchingPartnerWinner(i32 SuitA, i32 SuitB);

// Some side suit where partner's only card is the ace, CurSeat holds three
// or more with the second below the jack, six or fewer together, and the
// side was not dealt two of its ace and king. Sets no suit; CurSuit
// restored.
bool PartnerSingletonAceShortFit();

// The first side suit where partner's only card is the king or ace, CurSeat
// holds three or more topped by the king or ace with the second below the
// jack, six or fewer together, and the side was not dealt three of its ace,
// king and queen. ChosenSuit := it. CurSuit restored.
bool PartnerSingletonHonourShortFit();

// The first suit where the side holds three cards, the opponents two, the
// side the master, and no opponent has shown out while CurSeat holds the
// suit. ChosenSuit := it. CurSuit restored.
bool ThreeCardSuitOppsTwoWithMaster();

} // namespace kestrix
