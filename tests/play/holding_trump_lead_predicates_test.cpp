#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/second_trump_beats_opps.h"
#include "play/suit_leads/entries.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares four hearts and leads; North is the dummy, East and West
// hold `east` and `west`.
void Deal(const char* south, const char* north, const char* east = "", const char* west = "", const char* played = "")
{
    SouthLeadsAsDeclarer("4h", south, north, played);
    PutHandInPlay(kEast, east);
    PutHandInPlay(kWest, west);
}

} // namespace

TEST(HoldingTrumpLeadPredicates, TrumpTests)
{
    struct Case {
        const char* Name;
        bool (*Test)();
        const char* South;
        const char* North;
        const char* East;
        const char* West;
        const char* Played;
        bool Want;
    } cases[] = {
        {"K-J over A-10 and a singleton", SecondTrumpBeatsOpps, "2.KJ.32.32", "5.54.54.54", ".AT..", ".9..", "", true},
        {"a single trump", SecondTrumpBeatsOpps, "2.K.32.32", "5.54.54.54", ".AT..", ".9..", "", false},
        {"A-x with three out elsewhere", MasterTrumpFewOthers, "2.A2.32.32", "5.543.54.54", "", "", ".KQJT9876.", true},
        {"A-x with four out elsewhere", MasterTrumpFewOthers, "2.A2.32.32", "5.543.54.54", "", "", ".KQJT987.", false},
        {"two out, the side with the master", OppsTwoTrumpsSideMaster, "2.A2.32.32", "5.543.54.54", "", "",
         ".KQJT98.", true},
        {"two out including the master", OppsTwoTrumpsSideMaster, "2.K2.32.32", "5.543.54.54", "", "", ".QJT987.",
         false},
        {"partner's single queen over the jack", PartnerSingleTrumpTouches, "2.J2.32.32", "5.Q.54.54", "", "", "", true},
        {"partner's queen and another", PartnerSingleTrumpTouches, "2.J2.32.32", "5.Q5.54.54", "", "", "", false},
    };
    for (const Case& c : cases) {
        Deal(c.South, c.North, c.East, c.West, c.Played);
        CurSuit = kSpades;
        EXPECT_EQ(c.Test(), c.Want) << c.Name;
        EXPECT_EQ(CurSuit, kSpades) << c.Name;
    }
}

TEST(HoldingTrumpLeadPredicates, HoldingTestsOnCurSuit)
{
    struct Case {
        const char* Name;
        bool (*Test)();
        const char* South;
        const char* North;
        bool Want;
    } cases[] = {
        {"partner's K-10 beside my J-9", PartnerKingBothTopsOut, "J92.A2.32.32", "KT5.54.54.54", true},
        {"my second card the eight", PartnerKingBothTopsOut, "J82.A2.32.32", "KT5.54.54.54", false},
        {"the queen ours", PartnerKingBothTopsOut, "Q92.A2.32.32", "KT5.54.54.54", false},
    };
    for (const Case& c : cases) {
        Deal(c.South, c.North);
        CurSuit = kSpades;
        EXPECT_EQ(c.Test(), c.Want) << c.Name;
    }

    // The suit noted for the right-hand opponent: for North that is West.
    Deal("2.A2.32.32", "5.54.54.54");
    CurSeat = kNorth;
    DefSuitSlotOf(kWest) = kClubs;
    CurSuit = kClubs;
    EXPECT_TRUE(CurSuitIsRhoNotedSuit());
    DefSuitSlotOf(kWest) = 0;
    DefSuitSlotOf(kEast) = kClubs;
    EXPECT_FALSE(CurSuitIsRhoNotedSuit());
    ClearDefenceSuitSlots();
}

TEST(HoldingTrumpLeadPredicates, CardPickers)
{
    Deal("2.AKQ2.32.32", "5.54.54.54");
    ChosenSuit = 0;
    EXPECT_TRUE(ChooseLowTrumpTenPlus());
    EXPECT_EQ(ChosenLeadOf(kSouth, true), "HQ");
    Deal("2.A2.32.32", "5.54.54.54");
    EXPECT_FALSE(ChooseLowTrumpTenPlus());

    Deal("AQ83.A2.32.32", "K5.54.54.54");
    CurSuit = ChosenSuit = kSpades;
    EXPECT_TRUE(ChooseLowCardUnderPartner());
    EXPECT_EQ(ChosenLeadOf(kSouth, true), "S8");
    Deal("AQ.A2.32.32", "K5.54.54.54");
    CurSuit = ChosenSuit = kSpades;
    EXPECT_FALSE(ChooseLowCardUnderPartner());
}
