// Finders of the side's long suits and of the stoppers still out in notrump.
//
// Several of these questions were asked first by the declaring side's lead
// chains and live where those chains put them; they are gathered here under
// the names of this group:
//   FindNineCardSuitWithTopHonours -> FindNineCardSuitWithTops
//   LeadLongestSideLongSuit        -> RunSideLongSuitRules
//   DummyLongSuitBesideOurs        -> DummyLongSuitBesideSideLong
//   DummyLongSuitKingToDrive       -> DummyLongSuitAceOutEntry
//     (all four in dev_suit_block_services.h)
//   IsSideLongSuitWithTopHonours   -> IsStrongSideLongSuit
//   FindAceFiveSuitWithCombinedLen -> FindAceFiveSuitOfCombinedLen
//   FindAceLongSuitNoSecondHonour  -> FindAceFiveSuitToDuck
//   PreferLongerAceMarkedSuit      -> MoveToLongerAceMarkedSuit
//   FindSecondLongSuit             -> FindTwoMarkedFitSuits
//   FindSecondLongSuitMidOut       -> PlanSevenCardFitSuit (notrump_services.h)
//   FindMarkedSuitKingQueenOut     -> MarkedSuitHonourPairOut (entries.h)
//   SideHoldsTwoTensPlus           -> SevenFitSuitTenHeldLate
//   ChosenSuitTenCardQueenOut      -> TenCardFitJackSecondQueenOut
//   ChosenSuitTenCardQueenOutLong  -> TenCardFitShortSuitWinner
//   FindAceOutSuitWithTwoHonoursEach -> FindAceOutNineSecondsSuit
#pragma once

#include "core/vocabulary.h"
#include "play/notrump/dev_suit_block_services.h"
#include "play/notrump/entries.h"
#include "play/notrump/find_ace_five_suit_of_combined_len.h"
#include "play/notrump/find_ace_five_suit_to_duck.h"
#include "play/notrump/find_two_marked_fit_suits.h"
#include "play/notrump/is_strong_side_long_suit.h"
#include "play/notrump/move_to_longer_ace_marked_suit.h"
#include "play/notrump/seven_fit_suit_ten_held_late.h"
#include "play/predicates/find_ace_out_nine_seconds_suit.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/ten_card_fit_jack_second_queen_out.h"
#include "play/predicates/ten_card_fit_short_suit_winner.h"

namespace kestrix {

// The first suit with one hand topped by the jack (the other hand's top
// lower) and the jack as good as the seven, the side seven or more and the
// suit not the opponents' first bid suit; or, in any suit, one hand topped
// by the queen (the other's lower) and the queen as good as the eight.
// ChosenSuit := it. CurSuit restored.
bool FindJackOrQueenHighSolidSuit();

// The first suit where CurSeat holds three or more headed by the king or
// ace with the second below the jack, partner at most two, fewer than four
// played and exactly one of the ace, king, queen and jack out.
// ChosenSuit := it. CurSuit restored.
bool FindLongKingSuitOneHonourOut();

// In CurSuit: six cards together, CurSeat five or more headed by the king
// with the nine fourth, partner's top card the ten or higher.
bool KingFiveWithNineFacingTen();

// In the development suit, where CurSeat holds two or more: its top card is
// next below the played run from the ace, or the king, or the queen with the
// king the highest played; and its top two cards touch. CurSuit restored.
bool DevSuitOneStopperOut();

// With exactly two side suits held by both hands and lacking the side's
// master: beside CurSeat's first side suit of three or more headed by the
// king (no opponent out of it), the first other side suit CurSeat holds that
// its left-hand opponent still follows becomes ChosenSuit. CurSuit restored.
bool FindSuitBesideKingSuit();

} // namespace kestrix
