// Yes/no tests of the declaring side's suit-contract leads about trumps,
// partner's long suit and stranded winners. South declares spades and is on
// lead after two tricks, North is the dummy, the opponents' cards are the
// ones neither played nor held.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/state.h"
#include "play/notrump/entries.h"
#include "play/predicates/dummy_reversal_tests.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/predicates.h"
#include "tests/support/lead_finder_rows.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

constexpr i32 D = kDiamonds;

void MarkHeartsLong() { MarkSideLong(kHearts); }

// West, South's left-hand opponent, holds K-J of trumps.
void WestHoldsKJ()
{
    Hands[kWest][kSpades][1].Rank = kKing;
    Hands[kWest][kSpades][2].Rank = kJack;
}

void WestHoldsKJMarkHearts()
{
    WestHoldsKJ();
    MarkHeartsLong();
}

void SolidTrumpsNoted() { SolidTrumps = true; }

// North, the dummy (not the declarer), plays in hearts.
void NorthInHearts()
{
    CurSeat = kNorth;
    ChosenSuit = kHearts;
}

bool ChoosesHeartTop()
{
    bool done = false;
    ChooseCardInChosenSuit(done);
    return done && ChosenCardIdx == 1 && PlanSuits[0] == kHearts;
}

bool PlanHeldAndRuffing() { return PlanHoldF && RuffPlanF; }
bool NoPlanFlags() { return !PlanHoldF && !RuffPlanF; }

} // namespace

TEST(DummyReversalTests, PartnersLongSuitAndStrandedWinners)
{
    const FinderRow rows[] = {
        // Partner's hearts run; in clubs and diamonds partner's top is low.
        {"partner's hearts run, two suits without winners", PartnerLongSuitFewOtherWinners, "AKQ32.92.5432.32",
         "J54.AKQ76.76.876", "", MarkHeartsLong, true, kHearts, D, nullptr},
        {"the club ace one of the two", PartnerLongSuitFewOtherWinners, "AKQ32.92.5432.32", "J54.AKQ76.A6.876", "",
         MarkHeartsLong, false, kHearts, D, nullptr},
        {"no long suit of partner's", PartnerLongSuitFewOtherWinners, "AKQ32.92.5432.32", "J54.AKQ76.76.876", "",
         nullptr, false, 0, D, nullptr},
        {"partner's heart ace alone, the leader void", PartnerStrandedSingletonWinner, "AKQ32..J5432.432",
         "J54.A.A876.98765", "", nullptr, true, kHearts, D, nullptr},
        {"the leader can lead to it", PartnerStrandedSingletonWinner, "AKQ32.2.J543.432", "J54.A.A876.98765", "",
         nullptr, false, kHearts, D, nullptr},
        {"partner's singleton no winner", PartnerStrandedSingletonWinner, "AKQ32..J5432.432", "J54.Q.A876.98765", "",
         nullptr, false, kHearts, D, nullptr},
    };
    RunFinderRows(std::begin(rows), std::end(rows));
}

TEST(DummyReversalTests, TrumpsAgainstTheOpponents)
{
    const FinderRow rows[] = {
        {"the queen second over West's jack", SideTrumpsBeatLhoSecond, "AQ32.932.5432.32", "7654.AK76.76.876", "",
         WestHoldsKJ, true, 0, D, NoPlanFlags},
        {"with a long suit the plan is held for ruffs", SideTrumpsBeatLhoSecond, "AQ32.932.5432.32",
         "7654.AK76.76.876", "", WestHoldsKJMarkHearts, true, 0, D, PlanHeldAndRuffing},
        {"the ten second below the jack", SideTrumpsBeatLhoSecond, "AT32.932.5432.32", "7654.AK76.76.876", "",
         WestHoldsKJ, false, 0, D, NoPlanFlags},
        {"a singleton trump: partner's queen counts", SideTrumpsBeatLhoSecond, "A.9432.65432.432", "Q7654.AK6.87.876",
         "", WestHoldsKJ, true, 0, D, nullptr},
        // Partner's fourth trump the eight, A-K-10 with the opponents.
        {"Q-J-9-8 opposite five small", OppsHoldTopTrumpsPartnerEight, "76543.A2.A32.432", "QJ98.876.Q54.765", "",
         nullptr, true, 0, D, nullptr},
        {"partner's fourth the seven", OppsHoldTopTrumpsPartnerEight, "86543.A2.A32.432", "QJ97.876.Q54.765", "",
         nullptr, false, 0, D, nullptr},
        {"the side holds the ten", OppsHoldTopTrumpsPartnerEight, "T6543.A2.A32.432", "QJ98.876.Q54.765", "", nullptr,
         false, 0, D, nullptr},
        {"eight trumps only", OppsHoldTopTrumpsPartnerEight, "7654.A32.A32.432", "QJ98.876.Q54.765", "", nullptr,
         false, 0, D, nullptr},
    };
    RunFinderRows(std::begin(rows), std::end(rows));
}

TEST(DummyReversalTests, SolidLongSuitAndChosenSuitCard)
{
    const FinderRow rows[] = {
        {"A-K-Q-J seven times over partner's two", HasSolidLongSideSuit, "AKQ2.AKQJ432.2.3", "7654.65.A65.8765",
         "JT98...", SolidTrumpsNoted, true, 0, D, nullptr},
        {"the heart jack with the opponents", HasSolidLongSideSuit, "AKQ2.AKQT432.2.3", "7654.65.A65.8765", "JT98...",
         SolidTrumpsNoted, false, 0, D, nullptr},
        {"only three trumps drawn", HasSolidLongSideSuit, "AKQ2.AKQJ432.2.3", "7654.65.A65.8765", "JT9...",
         SolidTrumpsNoted, false, 0, D, nullptr},
        {"trumps not solid", HasSolidLongSideSuit, "AKQ2.AKQJ432.2.3", "7654.65.A65.8765", "JT98...", nullptr, false,
         0, D, nullptr},
        // A singleton honour is led like a doubleton one.
        {"the dummy's singleton heart king", ChoosesHeartTop, "AKQ32.AQ2.J54.43", "J54.K.A876.98765", "", NorthInHearts,
         true, kHearts, D, nullptr},
    };
    RunFinderRows(std::begin(rows), std::end(rows));
}
