// Ruff and entry finders, signals and void marks on fixed hands and
// tricks in progress.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// East (CurSeat) defends against `contract` declared by South with North
// as the dummy; West is East's partner.
void EastDefends(const char* contract, const char* east, const char* west, const char* north, const char* played = "")
{
    SetContract(contract, kSouth);
    PutHandInPlay(kEast, east);
    PutHandInPlay(kWest, west);
    PutHandInPlay(kNorth, north);
    PutHandInPlay(kSouth, "");
    SetPlayed(played);
    ClearPlayRuleMemory();
    ShowedOut = {};
    FirstPlays = {};
    PlayCounts = TPlayCountRec{};
    TrumpsPlayedNS = TrumpsPlayedEW = 0;
    LeadCard = WinningCard = TCardRec{};
    SetTrick({});
    TrickPos = 1;
    SeatToPlay(kEast);
    CurSuit = 1;
}

} // namespace

TEST(RuffEntryFinders, DummysWeakSuitFromDiamondsUp)
{
    // Dummy 10-x of diamonds and J-x of clubs: diamonds, the first suit tried.
    EastDefends("3t", "A32.K32.Q32.5432", "", "KQ5.A987.J4.T9");
    EXPECT_EQ(FindDummyWeakSuit(), kDiamonds);
    // Without the diamonds only a suit headed by the ten or lower will do.
    EastDefends("3t", "A32.K32.Q32.", "", "KQ5.A987.J4.T9");
    EXPECT_EQ(FindDummyWeakSuit(), 0);
}

TEST(RuffEntryFinders, LeadForPartnersRuff)
{
    // West is void in hearts and holds trumps; East's singleton ace of
    // hearts may not be led while trumps are out.
    EastDefends("4s", "K32.A.Q5432.5432", "54..AKJT9876.QJ", "AQJT.K5432..AK76");
    CurSuit = kSpades;
    EXPECT_FALSE(LdForPartnerRuff());
    EXPECT_EQ(ChosenSuit, kSpades) << "back to CurSuit";
    // With a small heart instead the lowest card is chosen.
    EastDefends("4s", "K32.7.Q5432.5432", "54..AKJT9876.QJ", "AQJT.K5432..AK76");
    EXPECT_TRUE(LdForPartnerRuff());
    EXPECT_EQ(ChosenSuit, kHearts);
    EXPECT_EQ(ChosenCardIdx, 1);
}

TEST(RuffEntryFinders, SeatJustBeforeTheDummy)
{
    SetContract("4s", kSouth);  // North is the dummy
    BidLetter = 'W';
    EXPECT_TRUE(SeatIsDummyRho());
    BidLetter = 'E';
    EXPECT_FALSE(SeatIsDummyRho());
}

TEST(RuffEntryFinders, OpponentsHighLowSignal)
{
    EastDefends("4s", "K32.A32.Q5432.54", "54.K54.AKJ.QJT98", "AQJT.QJT9.T9.AK6");
    // South, East's left-hand opponent, played the eight then the three of
    // hearts; North the seven alone.
    FirstPlays[kSouth][kHearts][1] = TCardRec{kEight, kHearts};
    FirstPlays[kSouth][kHearts][2] = TCardRec{kThree, kHearts};
    FirstPlays[kNorth][kHearts][1] = TCardRec{kSeven, kHearts};
    EXPECT_TRUE(OppSignalledHigh(2, kHearts));
    EXPECT_FALSE(OppSignalledHigh(1, kHearts)) << "a seven alone is no high card";
    EXPECT_EQ(CurSeat, kEast);
    EXPECT_EQ(CurSuit, 1);
}

TEST(RuffEntryFinders, KnownVoidsOnlyInSuitsStillHeld)
{
    EastDefends("4s", "K32..Q5432.5432", "54.K54.AKJ.QJT9", "AQJT.QJT98.T9.AK");
    ShowedOutOf(kSouth, kHearts) = true;
    ShowedOutOf(kNorth, kClubs) = true;
    MarkOppsKnownVoids();
    EXPECT_FALSE(KnownVoidsS[kHearts]) << "East holds no heart";
    EXPECT_TRUE(KnownVoidsN[kClubs]);
    EXPECT_EQ(CurSeat, kEast);
    EXPECT_EQ(CurSuit, 4);
}

TEST(RuffEntryFinders, PlansToSetUpALongAceSuit)
{
    // East A-K-x-x-x opposite West's doubleton below the queen.
    EastDefends("3t", "AK432.32.432.32", "J5.J54.KJ9.QJT98", "QT9.AKQ.AQT.AK76");
    EXPECT_TRUE(PlanEstablishLongAceSuit());
    EXPECT_EQ(ChosenSuit, kSpades);
    EXPECT_EQ(PlanSuits[0], kSpades);
    EXPECT_TRUE(PlanActiveF);
}

TEST(RuffEntryFinders, PromotedTopCardAndKingPlaced)
{
    EastDefends("3t", "Q32.K2.5432.5432", "54.J54.AKJ.QJT98", "JT9.AQT.QT9.AK76", "AK..");
    EXPECT_TRUE(FindPromotedTopCdSuit());
    EXPECT_EQ(ChosenSuit, kSpades) << "the queen is the master once the ace and the king fell";
    CurSuit = kSpades;
    EXPECT_FALSE(KingPlacedInCurSuit()) << "the highest spade played is the ace";
    CurSuit = kHearts;
    EXPECT_TRUE(KingPlacedInCurSuit());
}
