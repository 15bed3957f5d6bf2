// The suit finders and tests the closing rules of the declaring side's
// first notrump lead cascade read. South declares three notrump and is on
// lead after two tricks, North is the dummy; the opponents' cards are the
// ones neither played nor held.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/state.h"
#include "play/predicates/find_ace_ten_opposite_king_suit.h"
#include "play/predicates/find_all_ours_or_touching_master_suit.h"
#include "play/predicates/find_fit_suit_ace_out.h"
#include "play/predicates/find_king_or_ace_suit_with_second.h"
#include "play/predicates/find_king_ten_seconds_suit.h"
#include "play/predicates/find_other_fit_suit_with_entry.h"
#include "play/predicates/find_partner_ak_doubleton_suit.h"
#include "play/predicates/late_trick_no_master.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/top_tricks_just_make_contract.h"
#include "tests/support/lead_finder_rows.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

constexpr i32 D = kDiamonds;

void WestOpened() { Auction.FirstBidEW = TCallRec{'1', 'c', 'W'}; }
void NoOpposingBid() { Auction.FirstBidEW = TCallRec{}; }
void SpadesLongFit() { LongFitSuit = kSpades; }
void NoLongFit() { LongFitSuit = 0; }
void SixTricksWon() { PlayCounts.TricksNS = 6; }
void FiveTricksWon() { PlayCounts.TricksNS = 5; }
void NineCardsPlayed() { CardsPlayedBy(kSouth) = 9; }
void EightCardsPlayed() { CardsPlayedBy(kSouth) = 8; }
bool SpadesEightFit() { return EightFitSuit == kSpades; }
bool SpadeSafetyPlanForPartner() { return SafePlayPlan.Suit == kSpades && SafePlayPlan.Seat == kNorth && SafePlayPlan.Rounds == 1; }
bool SpadePlan() { return PlanSuits[0] == kSpades; }
void ClearPlans()
{
    SafePlayPlan = TSafePlayPlanRec{};
    PlanSuits[0] = 0;
    EightFitSuit = 0;
}

} // namespace

TEST(NTInit2ClosingFinders, AllOursAndTouchingMasters)
{
    const FinderRow rows[] = {
        {"all the spades still out are the side's", FindAllOursOrTouchingMasterSuit, "Q2.432.432.432", "J3.765.765.765",
         "AKT98765...", nullptr, true, kSpades, D, nullptr},
        {"the leader's A-K on top", FindAllOursOrTouchingMasterSuit, "AK2.432.432.432", "53.765.765.765", "", nullptr,
         true, kSpades, D, nullptr},
        {"the leader's ace beside partner's king, both with a second card", FindAllOursOrTouchingMasterSuit,
         "A3.432.432.432", "K4.765.765.765", "", nullptr, true, kSpades, D, nullptr},
        {"partner's singleton king", FindAllOursOrTouchingMasterSuit, "A3.432.432.432", "K.765.765.765", "", nullptr,
         false, 0, D, nullptr},
        {"ace and queen apart", FindAllOursOrTouchingMasterSuit, "A32.432.432.432", "Q54.765.765.765", "", nullptr,
         false, 0, D, nullptr},
    };
    RunFinderRows(std::begin(rows), std::end(rows), "3t");
}

TEST(NTInit2ClosingFinders, FitsAndHonourPairs)
{
    const FinderRow rows[] = {
        {"K-J-x-x-x-x opposite Q-x, the ace out: the fit", FindFitSuitAceOut, "KJ5432.32.32.32", "Q6.765.765.765",
         "", [] { ClearPlans(); NoOpposingBid(); }, true, kSpades, D, SpadesEightFit},
        {"partner's Q-x-x-x: only after the left-hand opponent's bid", FindFitSuitAceOut, "KJ32.432.32.432",
         "Q654.765.765.76", "", [] { ClearPlans(); NoOpposingBid(); }, false, 0, D, nullptr},
        {"partner's Q-x-x-x after West's opening", FindFitSuitAceOut, "KJ32.432.32.432", "Q654.765.765.76", "",
         [] { ClearPlans(); WestOpened(); }, true, kSpades, D, SpadesEightFit},
        {"the ace with partner", FindFitSuitAceOut, "KJ5432.32.32.32", "A6.765.765.765", "",
         [] { ClearPlans(); NoOpposingBid(); }, false, 0, D, nullptr},
        {"K-x in the current suit", FindKingOrAceSuitWithSecond, "32.32.32.K2", "54.765.765.765", "", NoLongFit, true,
         D, D, nullptr},
        {"a singleton king in it: the first ace with a second card", FindKingOrAceSuitWithSecond, "A2.A32.32.K",
         "54.765.765.765", "", NoLongFit, true, kSpades, D, nullptr},
        {"spades the long fit: hearts", FindKingOrAceSuitWithSecond, "A2.A32.32.K", "54.765.765.765", "",
         SpadesLongFit, true, kHearts, D, nullptr},
        {"A-K-x-x opposite J-T-x-x, the queen out", FindKingTenSecondsSuit, "AK32.432.32.432", "JT54.765.765.76", "",
         nullptr, true, kSpades, D, nullptr},
        {"the queen with partner", FindKingTenSecondsSuit, "AK32.432.32.432", "QT54.765.765.76", "", nullptr, false, 0,
         D, nullptr},
        {"A-T-x-x opposite K-x-x-x: the safety plan for partner", FindAceTenOppositeKingSuit, "AT32.432.32.432",
         "K543.765.765.76", "", ClearPlans, true, kSpades, D, SpadeSafetyPlanForPartner},
        {"partner's K-J", FindAceTenOppositeKingSuit, "AT32.432.32.432", "KJ43.765.765.76", "", ClearPlans, false, 0,
         D, nullptr},
        {"partner's A-K doubleton, its only entry: the plan suit", FindPartnerAKDoubletonSuit, "QJ32.432.32.432",
         "AK.765.7654.7654", "", ClearPlans, true, kSpades, D, SpadePlan},
        {"partner's heart ace as well", FindPartnerAKDoubletonSuit, "QJ32.432.32.432", "AK.A65.7654.7654", "",
         ClearPlans, false, 0, D, nullptr},
    };
    RunFinderRows(std::begin(rows), std::end(rows), "3t");
}

TEST(NTInit2ClosingFinders, TopTricksAndLateMasters)
{
    const FinderRow rows[] = {
        {"six tricks won and three on top make nine", TopTricksJustMakeContract, "AK2.A32.32.32", "54.765.765.765", "",
         SixTricksWon, true, 0, D, nullptr},
        {"five won", TopTricksJustMakeContract, "AK2.A32.32.32", "54.765.765.765", "", FiveTricksWon, false, 0, D,
         nullptr},
        {"the king counts once the ace is played", TopTricksJustMakeContract, "K2.AK2.32.32", "54.765.765.765", "A...",
         SixTricksWon, true, 0, D, nullptr},
        {"nine cards played and the diamond master out", LateTrickNoMaster, "2...2", "5...", "", NineCardsPlayed, true,
         0, D, nullptr},
        {"eight cards played", LateTrickNoMaster, "2...2", "5...", "", EightCardsPlayed, false, 0, D, nullptr},
        {"the leader holds the master", LateTrickNoMaster, "2...A", "5...", "", NineCardsPlayed, false, 0, D, nullptr},
    };
    RunFinderRows(std::begin(rows), std::end(rows), "3t");
}

TEST(NTInit2ClosingFinders, AnotherFitBesideAnEntry)
{
    // Dummy's long suit is clubs; hearts K-x-x opposite Q-x-x-x miss the
    // ace, and partner's spade ace is the entry the finder leaves chosen.
    const FinderRow rows[] = {
        {"hearts beside partner's spade ace", FindOtherFitSuitWithEntry, "32.K32.32.5432", "A.Q654.76543.7", "",
         nullptr, true, kSpades, D, nullptr},
        {"no entry: dummy's long suit stays chosen", FindOtherFitSuitWithEntry, "32.K32.32.5432", "4.Q654.76543.7", "",
         nullptr, false, kClubs, D, nullptr},
    };
    RunFinderRows(std::begin(rows), std::end(rows), "3t");
}
