// The suit finders of the declaring side's ruffing and trump-control leads.
// South declares and is on lead after two tricks, North is the dummy, the
// opponents' cards are the ones neither played nor held.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/state.h"
#include "play/notrump/entries.h"
#include "play/notrump/last_resort_honour_finders.h"
#include "play/notrump/trump_and_cash_services.h"
#include "play/predicates/dummy_reversal_finders.h"
#include "play/predicates/late_short_suit_finders.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/lead_finder_rows.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

constexpr i32 D = kDiamonds;

bool HeartPlanActiveNotHeld() { return PlanSuits[0] == kHearts && LeadPlan.DeclSuit == kHearts && PlanActiveF && !PlanHoldF; }
bool NoPlan() { return PlanSuits[0] == 0 && LeadPlan.DeclSuit == 0 && !PlanActiveF; }
void MarkHeartsLong() { MarkSideLong(kHearts); }

} // namespace

TEST(DummyReversalFinders, LongFitsAndShortFreshSuits)
{
    const FinderRow rows[] = {
        // Spades are eight together with the ace too, but they are trumps.
        {"eight hearts headed by the dealt ace", PlanLongFitSuitWithAce, "AKQ32.A432.32.32", "J54.K765.54.5432", "",
         [] { PlanHoldF = true; }, true, kHearts, D, HeartPlanActiveNotHeld},
        {"eight hearts headed by partner's ace", PlanLongFitSuitWithAce, "AKQ32.K432.32.32", "J54.A765.54.5432", "",
         nullptr, true, kHearts, D, HeartPlanActiveNotHeld},
        {"hearts already the side's long suit", PlanLongFitSuitWithAce, "AKQ32.A432.32.32", "J54.K765.54.5432", "",
         MarkHeartsLong, false, 0, D, NoPlan},
        {"seven hearts only", PlanLongFitSuitWithAce, "AKQ32.A43.432.32", "J54.K765.54.5432", "", nullptr, false, 0, D,
         NoPlan},
        {"Q-10 opposite J-x-x-x, six untouched", FindFreshSixCardSuitNoMaster, "AKQ32.QT.5432.32", "J54.J654.A76.876",
         "", nullptr, true, kHearts, D, nullptr},
        {"a heart already played", FindFreshSixCardSuitNoMaster, "AKQ32.QT.5432.32", "J54.J654.A76.876", ".2..",
         nullptr, false, 0, D, nullptr},
        {"partner's ace is the master", FindFreshSixCardSuitNoMaster, "AKQ32.QT.5432.32", "J54.A654.K76.876", "",
         nullptr, false, 0, D, nullptr},
        {"seven hearts together", FindFreshSixCardSuitNoMaster, "AKQ32.QT.5432.32", "J54.J6543.A76.87", "", nullptr,
         false, 0, D, nullptr},
        {"the leader's third heart", FindFreshSixCardSuitNoMaster, "AKQ3.QT2.5432.32", "J54.J65.A76.8765", "", nullptr,
         false, 0, D, nullptr},
    };
    RunFinderRows(std::begin(rows), std::end(rows));
}

TEST(DummyReversalFinders, PartnersLongSuitAndTheOnlyEntries)
{
    const FinderRow rows[] = {
        {"partner's A-K-Q-x-x runs, the leader's nine-two", FindPartnerRunningLongSuit, "AKQ32.92.5432.32",
         "J54.AKQ76.A6.876", "", MarkHeartsLong, true, kHearts, D, nullptr},
        {"not marked long", FindPartnerRunningLongSuit, "AKQ32.92.5432.32", "J54.AKQ76.A6.876", "", nullptr, false, 0,
         D, nullptr},
        {"the leader's ten on top", FindPartnerRunningLongSuit, "AKQ32.T2.5432.32", "J54.AKQ76.A6.876", "",
         MarkHeartsLong, false, 0, D, nullptr},
        {"partner no longer", FindPartnerRunningLongSuit, "AKQ2.982.543.32", "J54.AKQ.A65.8765", "", MarkHeartsLong,
         false, 0, D, nullptr},
        {"six hearts gone", FindPartnerRunningLongSuit, "AKQ32.92.5432.32", "J54.AKQ76.A6.876", ".JT8543..",
         MarkHeartsLong, false, 0, D, nullptr},
        // Clubs, partner void: the heart ace is the one way across, the
        // diamonds the one suit without the master.
        {"the heart ace the only way to partner", FindOnlyEntryToCurSeatHonours, "AK32.A2.AKJ2.432",
         "QJ54.7654..T9876", "", nullptr, true, kClubs, D, nullptr},
        // The count of ways across is not taken again: a second one ends
        // the search with the candidate named.
        {"the diamond ace a second way", FindOnlyEntryToCurSeatHonours, "AK32.A2.AKJ2.A32", "QJ54.7654..T9876", "",
         nullptr, false, kClubs, D, nullptr},
        {"the dealt third club below the jack", FindOnlyEntryToCurSeatHonours, "AK32.A2.AKT2.432", "QJ54.7654..T9876",
         "", nullptr, false, 0, D, nullptr},
        // The leader is void in clubs where partner's A-K-Q wins: the heart
        // ace is the one entry, diamonds the one suit without a winner.
        {"the heart ace the only entry to the clubs", FindOnlyEntryToPartnerWinners, "AKQ32.432..65432",
         "J54.A5.AKQ2.8765", "", nullptr, true, kHearts, D, nullptr},
        {"the diamond ace a second entry", FindOnlyEntryToPartnerWinners, "AKQ32.432..65432", "J54.A5.AKQ2.A765", "",
         nullptr, false, kDiamonds, D, nullptr},
        {"partner's clubs only two long", FindOnlyEntryToPartnerWinners, "AKQ32.432..65432", "J543.A5.AK.87652", "",
         nullptr, false, 0, D, nullptr},
    };
    RunFinderRows(std::begin(rows), std::end(rows));
}

TEST(DummyReversalFinders, HonourPatterns)
{
    const FinderRow rows[] = {
        {"Q-J-10-x opposite A-x-x", FindQJTSuitPartnerAce, "AK32.QJT2.432.32", "Q54.A43.AK65.765", "", nullptr, true,
         kHearts, D, nullptr},
        {"the heart king gone", FindQJTSuitPartnerAce, "AK32.QJT2.432.32", "Q54.A43.AK65.765", ".K..", nullptr, false,
         0, D, nullptr},
        {"four hearts gone", FindQJTSuitPartnerAce, "AK32.QJT2.432.32", "Q54.A43.AK65.765", ".9876..", nullptr, false, 0,
         D, nullptr},
        {"partner's A-x only", FindQJTSuitPartnerAce, "AK32.QJT2.432.32", "Q54.A4.AK65.7654", "", nullptr, false, 0, D,
         nullptr},
        {"A-K-x opposite J-x", FindAKxSuitPartnerDoubleton, "AK32.AK2.5432.32", "QJ54.J3.AK6.7654", "", nullptr, true,
         kHearts, D, nullptr},
        {"opposite Q-x", FindAKxSuitPartnerDoubleton, "AK32.AK2.5432.32", "QJ54.Q3.AK6.7654", "", nullptr, false, 0, D,
         nullptr},
        {"a heart gone", FindAKxSuitPartnerDoubleton, "AK32.AK2.5432.32", "QJ54.J3.AK6.7654", ".4..", nullptr, false, 0,
         D, nullptr},
        {"A-K-x of trumps opposite J-x", FindAKxSuitPartnerDoubleton, "AK3.5432.5432.32", "J5.7654.AK76.765", "",
         nullptr, false, 0, D, nullptr},
        // Two, then three jacks-or-better counted slot by slot: the club
        // jack and partner's queen come together, past three.
        {"the hearts' K-Q, then J-x under partner's Q-x-x", FindShortHonourSuitNoAce, "AK2.KQ.J3.765432",
         "QJ54.54.Q54.AT98", "", nullptr, false, 0, D, nullptr},
        {"the club jack alone makes three", FindShortHonourSuitNoAce, "AK2.KQ.J3.765432", "QJ54.54.654.AT98", "",
         nullptr, true, kClubs, D, [] { return PlanSuits[0] == kClubs; }},
    };
    RunFinderRows(std::begin(rows), std::end(rows));
}

TEST(DummyReversalFinders, TheTenNineOppositeAceKingInNotrump)
{
    const auto planned = [] { return PlanSuits[0] == kSpades && PlanLeadF && PlanActiveF; };
    const FinderRow notrump[] = {
        {"T-9-x opposite A-K-x-x", FindAKxxOppositeT9xSuit, "T92.AK2.5432.432", "AK43.543.AK6.765", "8..", nullptr,
         true, kSpades, D, planned},
        {"the spade jack gone", FindAKxxOppositeT9xSuit, "T92.AK2.5432.432", "AK43.543.AK6.765", "J..", nullptr, false,
         0, D, nullptr},
        {"partner's third card the eight", FindAKxxOppositeT9xSuit, "T92.AK2.5432.432", "AK83.543.AK6.765", "", nullptr,
         false, 0, D, nullptr},
    };
    RunFinderRows(std::begin(notrump), std::end(notrump), "3n");
    // With spades trumps the suit is passed over.
    const FinderRow trumps[] = {
        {"spades are trumps", FindAKxxOppositeT9xSuit, "T92.AK2.5432.432", "AK43.543.AK6.765", "", nullptr, false, 0, D,
         nullptr},
    };
    RunFinderRows(std::begin(trumps), std::end(trumps));
}

TEST(DummyReversalFinders, TheJackThirdPlan)
{
    const FinderRow rows[] = {
        // The king of trumps is under partner's ace but over partner's
        // lowest trump, which is what counts.
        {"K-Q-J of hearts, partner's A-x-x of trumps", PlanSideSuitJackThird, "KQ32.KQJ.5432.32", "A54.54.AK76.8765", "",
         nullptr, true, kHearts, D, [] { return LeadPlan.DeclSuit == kHearts && LeadPlan.DeclSeat == kSouth; }},
        {"a club jack as well", PlanSideSuitJackThird, "KQ32.KQJ.J432.32", "A54.54.AK76.8765", "", nullptr, false, 0, D,
         nullptr},
        {"partner's third heart", PlanSideSuitJackThird, "KQ32.KQJ.5432.32", "A54.543.AK76.876", "", nullptr, false, 0,
         D, nullptr},
        {"no jack in the other side suits", [] { return NoJackInOtherSideSuits(kHearts); }, "KQ32.KQJ.5432.32",
         "A54.54.AK76.8765", "", nullptr, true, 0, D, nullptr},
        {"the trump suit asked", [] { return NoJackInOtherSideSuits(kSpades); }, "KQ32.KQJ.5432.32", "A54.54.AK76.8765",
         "", nullptr, false, 0, D, nullptr},
    };
    RunFinderRows(std::begin(rows), std::end(rows));
    const FinderRow notrump[] = {
        {"no trump suit", [] { return NoJackInOtherSideSuits(kHearts); }, "KQ32.KQJ.5432.32", "A54.54.AK76.8765", "",
         nullptr, false, 0, D, nullptr},
    };
    RunFinderRows(std::begin(notrump), std::end(notrump), "3n");
}

TEST(DummyReversalFinders, TheSecondCardOfATwoSuiter)
{
    // South keeps trumps and hearts; partner's club ace wins where South is
    // void, and partner's heart jack sits three below South's ace.
    const FinderRow rows[] = {
        {"A-Q-x-x opposite J-x", TwoSuiterSecondCardSuit, "AK.AQ32..", "J.J5.A.", "", nullptr, true, kHearts, kHearts,
         nullptr},
        {"opposite T-x", TwoSuiterSecondCardSuit, "AK.AQ32..", "J.T5.A.", "", nullptr, false, 0, kHearts, nullptr},
    };
    RunFinderRows(std::begin(rows), std::end(rows));
}
