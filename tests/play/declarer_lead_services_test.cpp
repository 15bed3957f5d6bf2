#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/suit_leads/declarer_lead_services.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// Spades are trumps; South declares and is on lead, North is the dummy; the
// opponents' hands are empty. `heartsLong`: hearts are the side's marked
// long suit.
void Side(const char* south, const char* north, const char* played = "", bool heartsLong = false)
{
    SouthLeadsAsDeclarer("4s", south, north, played, 2);
    LongSuitMarksNS.Suits[2].Marked = heartsLong;
    LeadPlan = TLeadPlanRec{};
}

} // namespace

TEST(DeclarerLeadServices, EachFinderAndTheConditionThatStopsIt)
{
    struct Case {
        const char* Name;
        bool (*Find)();
        const char* South;
        const char* North;
        const char* Played;
        bool HeartsLong;
        i32 Want;
    } cases[] = {
        {"10-x opposite A-Q-x-x-x in trumps", FindAQOppositeTenSuit, "T2.5.432.32", "AQ543.4.65.3", "", false, 1},
        {"a bare ten", FindAQOppositeTenSuit, "T.5.432.32", "AQ543.4.65.3", "", false, 0},
        {"K-J-9-x opposite A-x-x", FindKJ9SuitOppositePartnerHonour, "32.KJ95.43.2", "54.A43.65.3", "", false, 2},
        {"partner's A-9-x", FindKJ9SuitOppositePartnerHonour, "32.KJ95.43.2", "54.A93.65.3", "", false, 0},
        {"A-K to run, eleven cards gone or ours", FindMasterSuitToRun, "32.AK5.43.2", "54.8764.65.3", ".QJT9..", false, 2},
        {"only ten", FindMasterSuitToRun, "32.AK5.43.2", "54.8764.65.3", ".QJT..", false, 0},
        {"the long suit, partner void in trumps and diamonds", PartnerShortBesideLongSuit, "32.AKQ54.43.2", ".J2.3.", "", true, 2},
        {"partner holds two clubs", PartnerShortBesideLongSuit, "32.AKQ54.43.2", ".J2.32.", "", true, 0},
        {"no marked long suit", PartnerShortBesideLongSuit, "32.AKQ54.43.2", ".J2.3.", "", false, 0},
    };
    for (const Case& c : cases) {
        Side(c.South, c.North, c.Played, c.HeartsLong);
        ChosenSuit = 0;
        CurSuit = 4;
        EXPECT_EQ(c.Find() ? ChosenSuit : 0, c.Want) << c.Name;
        EXPECT_EQ(CurSuit, 4) << c.Name;
    }
}

TEST(DeclarerLeadServices, MasterTrumpWithOneMoreOut)
{
    Side("A2.5.432.32", "543.4.65.3", "KQJT9876");
    EXPECT_TRUE(MasterTrumpOneShort());  // three out against the leader's two
    Side("A2.5.432.32", "543.4.65.3", "KQJT987");
    EXPECT_FALSE(MasterTrumpOneShort());
}

TEST(DeclarerLeadServices, PartnersOnlyOtherWinnerIsTheChosenSuit)
{
    Side("32.AKQ.43.2", "54.J765.A5.3", "", true);
    ChosenSuit = 3;
    EXPECT_TRUE(ChosenSuitPartnersOnlyOtherWinner());
    ChosenSuit = 4;
    EXPECT_FALSE(ChosenSuitPartnersOnlyOtherWinner());
    Side("32.AKQ.43.2", "54.J765.A5.3", "", false);
    ChosenSuit = 3;
    EXPECT_FALSE(ChosenSuitPartnersOnlyOtherWinner());  // hearts not the long suit
}

TEST(DeclarerLeadServices, SingletonToPartnersTouchingTops)
{
    Side("32.5.432.32", "5432.AK..");
    bool done = false;
    LeadSingletonToPartnerSuit(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(ChosenSuit, 2);

    Side("32.5.432.32", "543.AQ..");
    LeadCard.Suit = 3;
    done = false;
    LeadSingletonToPartnerSuit(done);
    EXPECT_FALSE(done);
    EXPECT_EQ(CurSuit, 3);  // back on the suit of the last lead
}

TEST(DeclarerLeadServices, TrumpLeadWhenPartnerIsTheLongTrumpHand)
{
    Side("32.5.432.32", "5432.AK..");
    LongSuitMarksNS.Suits[1].LongSeat = 1;
    bool decided = false;
    ChosenCardIdx = 0;
    LongTrumpHandLeadRules(decided);
    EXPECT_TRUE(decided);
    EXPECT_EQ(ChosenSuit, 1);
    EXPECT_EQ(ChosenCardIdx, 1);

    Side("32.5.432.32", "5432.AK..");
    LongSuitMarksNS.Suits[1].LongSeat = 3;
    decided = false;
    LongTrumpHandLeadRules(decided);
    EXPECT_FALSE(decided);
    EXPECT_EQ(CurSuit, 1);
}
