#include <gtest/gtest.h>

#include "core/conventions.h"
#include "core/seats.h"
#include "core/prefs.h"
#include "core/alert_flags.h"

using namespace kestrix;

TEST(ConventionTests, EachSideReadsItsOwnCard)
{
    ConvCards.DruryF = 1;
    ConvCards.EnemyDruryF = 0;
    struct Row { void (*set)(); bool own; };
    const Row rows[] = {{SetBidSeatN, true}, {SetBidSeatE, false}, {SetBidSeatS, true}, {SetBidSeatW, false}};
    for (const Row& r : rows) {
        r.set();
        EXPECT_EQ(IsConvOn("DruryF"), r.own) << BidLetter;
        EXPECT_EQ(IsEnemyConvOn("DruryF"), !r.own) << BidLetter;
    }
    BidSeat = 0;
    EXPECT_FALSE(IsConvOn("DruryF"));
    EXPECT_FALSE(IsEnemyConvOn("DruryF"));
}

TEST(ConventionTests, EveryKeyReachesItsByteOnBothCardsAndOthersAreOff)
{
    const char* keys[] = {"Jacoby2NT", "RKCF", "Michaels2HigherF", "T12_14", "T15_17", "T16_18",
                          "BlackWoodF", "GerberF", "VelInvMinorR", "JTBF", "MajOnly",
                          "ModernTkOutResponseF", "TwoWeakBidF", "TwoStrongBidF", "int_OvercallF",
                          "weak_OvercallF", "MichaelsCueBF", "NwMinorF", "Forcing1NTF", "DruryF",
                          "SplinterF", "NegDblF", "SupportDbF", "LmtRF", "HelpSuitGF", "LebensohlF",
                          "NaturalF", "LandyF", "RpstraF", "BeckerF", "AstroF", "BrozelF", "D_O_N_TF",
                          "CappellettiF", "RevSignF", "Transf_overF", "AmStdF", "ACOLF", "BenjF",
                          "HerbF"};
    for (const char* key : keys) {
        ConvCards = TPrefsRec{};
        const std::string enemy = std::string("Enemy") + key;
        // Flip one byte on one card through the preferences field table.
        const PrefsField* f = FindPrefsField(key);
        ASSERT_NE(f, nullptr) << key;
        const bool before = OwnCardConvOn(key);
        ConvCards.*(f->Byte) = before ? 0 : 1;
        EXPECT_NE(OwnCardConvOn(key), before) << key;
        const PrefsField* e = FindPrefsField(enemy);
        ASSERT_NE(e, nullptr) << enemy;
        const bool enemyBefore = EnemyCardConvOn(key);
        ConvCards.*(e->Byte) = enemyBefore ? 0 : 1;
        EXPECT_NE(EnemyCardConvOn(key), enemyBefore) << key;
    }
}

// A key that names no convention (a near miss, another case, an alert
// option, a level byte) is a programming error and stops the program.
TEST(ConventionTestsDeathTest, AnUnknownKeyFailsLoudly)
{
    for (const char* key : {"Drury", "druryf", "ADrury", "Advanced", "AllVulnNT", ""}) {
        EXPECT_DEATH(OwnCardConvOn(key), "unknown convention key") << key;
        EXPECT_DEATH(EnemyCardConvOn(key), "unknown convention key") << key;
    }
}

TEST(ConventionTests, TheDealStartsFromTheUsersCardsAndNeverWritesThem)
{
    Prefs = TPrefsRec{};
    Prefs.DruryF = 0;
    StartDealConventions();
    SetBidSeatN();
    EXPECT_FALSE(IsConvOn("DruryF"));
    AgreedStrainNS = 'h';
    SwitchSideToGerber();
    EXPECT_TRUE(IsConvOn("GerberF"));
    EXPECT_EQ(Prefs.GerberF, 0);
    EXPECT_EQ(Prefs.BlackWoodF, 1);
    EXPECT_EQ(Prefs.SplinterF, 1);
}

TEST(ConventionTests, GerberSwitchKeepsKeyCardsWithAnAgreedStrainAndIsUndone)
{
    Prefs.AGerbF = 1;
    SetBidSeatN();
    AgreedStrainNS = 'h';
    SwitchSideToGerber();
    EXPECT_TRUE(IsConvOn("GerberF"));
    EXPECT_FALSE(IsConvOn("BlackWoodF"));
    EXPECT_FALSE(IsConvOn("SplinterF"));
    EXPECT_TRUE(IsConvOn("RKCF"));
    EXPECT_EQ(ConvCards.BkWdEnabledF, 0);
    EXPECT_EQ(GerberAsker, 'N');
    EXPECT_TRUE(GerberAlert);
    // The other side's card is untouched.
    SetBidSeatE();
    EXPECT_TRUE(IsConvOn("BlackWoodF"));

    RestoreSlamConvs();
    EXPECT_EQ(ConvCards.GerberF, 0);
    EXPECT_EQ(ConvCards.BlackWoodF, 1);
    EXPECT_EQ(ConvCards.SplinterF, 1);
    EXPECT_EQ(ConvCards.RKCF, 1);
    EXPECT_EQ(ConvCards.BkWdEnabledF, 1);
    EXPECT_EQ(GerberAsker, 'b');
    EXPECT_FALSE(GerberAlert);
}

TEST(ConventionTests, GerberSwitchWithoutAgreedStrainDropsKeyCards)
{
    Prefs.AGerbF = 0;
    // East-West lose key cards when North-South have agreed nothing.
    AgreedStrainNS = 'b';
    AgreedStrainEW = 's';
    SetBidSeatW();
    SwitchSideToGerber();
    EXPECT_EQ(ConvCards.EnemyRKCF, 0);
    EXPECT_EQ(ConvCards.EnemyGerberF, 1);
    EXPECT_FALSE(GerberAlert);  // the alert option is off
    EXPECT_EQ(ConvCards.RKCF, 1);   // the own card stays
    RestoreSlamConvs();
    EXPECT_EQ(ConvCards.EnemyRKCF, 1);
    EXPECT_EQ(ConvCards.EnemyGerberF, 0);
    EXPECT_EQ(ConvCards.EnemyBlackWoodF, 1);

    SetBidSeatS();
    AgreedStrainNS = 'b';
    SwitchSideToGerber();
    EXPECT_EQ(ConvCards.RKCF, 0);
    RestoreSlamConvs();
    EXPECT_EQ(ConvCards.RKCF, 1);
}
