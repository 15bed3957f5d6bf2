// The reads of the deal's cue-bid record against the hand's controls: the
// suits still without a first-round cue bid, the kings and voids held, the
// second-round controls cue-bid below the agreed major.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/slam/entries.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// North holds `hand` after 1S - 3S; `agreed` is the side's strain ('b'
// none); every suit starts without a cue bid of either kind.
void Hold(const char* hand, WideChar agreed = 's', const std::vector<std::string>& calls = {"1S", "P", "3S", "P"})
{
    SetUpTurn(hand, kNorth, calls);
    if (agreed != 'b') SetSideAgreedSuit(agreed);
    for (i32 s = 1; s <= 4; ++s) {
        UncuedSuit(s) = true;
        NoKingCueSuit(s) = true;
    }
}

// Only the suits listed are still without a first-round cue bid.
void OnlyUncued(std::initializer_list<i32> suits)
{
    for (i32 s = 1; s <= 4; ++s) UncuedSuit(s) = false;
    for (i32 s : suits) UncuedSuit(s) = true;
}

TEST(SoleUncuedSuit, NumbersTheSuitSpadesHeartsClubsDiamonds)
{
    Hold("AK32.K32.K32.K32");
    OnlyUncued({kClubs});
    EXPECT_EQ(SoleUncuedSuit(), 3);
    OnlyUncued({kDiamonds});
    EXPECT_EQ(SoleUncuedSuit(), 4);
    OnlyUncued({kSpades});
    EXPECT_EQ(SoleUncuedSuit(), 1);
}

TEST(SoleUncuedSuit, NoneWithTwoOrNoSuitsLeft)
{
    Hold("AK32.K32.K32.K32");
    OnlyUncued({kClubs, kHearts});
    EXPECT_EQ(SoleUncuedSuit(), 0);
    OnlyUncued({});
    EXPECT_EQ(SoleUncuedSuit(), 0);
}

TEST(OneUncuedSuitLeft, TheLastSuitMustNotBeTrumps)
{
    Hold("AK32.K32.K32.K32", 's');
    OnlyUncued({kHearts});
    EXPECT_TRUE(OneUncuedSuitLeft());
    OnlyUncued({kSpades});
    EXPECT_FALSE(OneUncuedSuitLeft());
    OnlyUncued({kHearts, kClubs});
    EXPECT_FALSE(OneUncuedSuitLeft());
}

TEST(ClearControlledUncuedSuits, VoidInTheOnlyRemainingSuitClearsIt)
{
    Hold("AK32.K5432.KQ32.");
    OnlyUncued({kDiamonds});
    EXPECT_TRUE(ClearControlledUncuedSuits());
    EXPECT_FALSE(UncuedSuit(kDiamonds));
}

TEST(ClearControlledUncuedSuits, ClearsTheAceSuitsAndKeepsTheOthers)
{
    Hold("AK32.K32.A32.K32");
    OnlyUncued({kSpades, kHearts, kClubs});
    EXPECT_FALSE(ClearControlledUncuedSuits());
    EXPECT_FALSE(UncuedSuit(kSpades));
    EXPECT_FALSE(UncuedSuit(kClubs));
    EXPECT_TRUE(UncuedSuit(kHearts));
}

TEST(KingOrVoidInEverySuit, KingsFirstOrSecondAndVoidsCount)
{
    Hold("AK32.K32.KQ32.K2");
    EXPECT_TRUE(KingOrVoidInEverySuit());
    Hold("AK32.K5432.KQ32.");
    EXPECT_TRUE(KingOrVoidInEverySuit());
    Hold("AK32.K32.Q432.K2");
    EXPECT_FALSE(KingOrVoidInEverySuit());
}

TEST(KingsInOtherThreeSuits, KingsOutsideACueBidSuit)
{
    Hold("A432.K32.K32.K32");
    EXPECT_FALSE(KingsInOtherThreeSuits());  // nothing cue-bid yet
    UncuedSuit(kSpades) = false;
    EXPECT_TRUE(KingsInOtherThreeSuits());
    Hold("A432.K32.Q32.K32");
    UncuedSuit(kSpades) = false;
    EXPECT_FALSE(KingsInOtherThreeSuits());
}

TEST(KingCuesBelowTrumps, BothMinorsBelowHeartsAndHeartsTooBelowSpades)
{
    Hold("AK32.K32.K32.K32", 'h');
    NoKingCueSuit(kClubs) = false;
    EXPECT_FALSE(KingCuesBelowTrumps());
    NoKingCueSuit(kDiamonds) = false;
    EXPECT_TRUE(KingCuesBelowTrumps());
    Hold("AK32.K32.K32.K32", 's');
    NoKingCueSuit(kClubs) = false;
    NoKingCueSuit(kDiamonds) = false;
    EXPECT_FALSE(KingCuesBelowTrumps());
    NoKingCueSuit(kHearts) = false;
    EXPECT_TRUE(KingCuesBelowTrumps());
    EXPECT_TRUE(KingCueBidInSuit(kHearts));
    EXPECT_FALSE(KingCueBidInSuit(kSpades));
}

TEST(PartnerKingCuedSuitWithoutAce, PartnersCueSuitWithoutTheAce)
{
    const std::vector<std::string> calls = {"1S", "P", "3S", "P", "4C", "P", "4H", "P"};
    Hold("AK32.Q32.A32.K32", 's', calls);
    EXPECT_FALSE(PartnerKingCuedSuitWithoutAce());  // no king cue in hearts yet
    NoKingCueSuit(kHearts) = false;
    EXPECT_TRUE(PartnerKingCuedSuitWithoutAce());
    Hold("AK32.A32.A32.K32", 's', calls);
    NoKingCueSuit(kHearts) = false;
    EXPECT_FALSE(PartnerKingCuedSuitWithoutAce());
}

TEST(HasSideAceKing, AceKingOutsideTrumps)
{
    Hold("AK32.AK2.Q32.432", 's');
    EXPECT_TRUE(HasSideAceKing());
    Hold("AK32.AQ2.Q32.K32", 's');
    EXPECT_FALSE(HasSideAceKing());
}

TEST(FirstSuitWithoutAce, SpadesHeartsClubsDiamondsNoneWithAVoidOrFourAces)
{
    Hold("A32.A32.K432.A32");
    EXPECT_EQ(FirstSuitWithoutAce(), kClubs);
    Hold("K32.A32.A432.A32");
    EXPECT_EQ(FirstSuitWithoutAce(), kSpades);
    Hold("A32.A32.A432.A32");
    EXPECT_EQ(FirstSuitWithoutAce(), 0);
    Hold("A432.K5432.KQ32.");
    EXPECT_EQ(FirstSuitWithoutAce(), 0);
}

} // namespace
