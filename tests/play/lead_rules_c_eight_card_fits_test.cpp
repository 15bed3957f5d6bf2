// The declaring side's third lead chain: the top card of an eight-card fit
// with the middle cards once the trumps can be drawn, the low card in an
// eight-card fit toward partner's winner, the low card toward partner's
// entry as the planned void suit runs out, and the second trump against the
// right-hand overcaller. North declares spades and is on lead; South is the
// dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/lead_chains/lead_rules_c_block_v.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/partner_fit_finders.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/trick_one_tests.h"
#include "tests/support/lead_chain_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// North led the ace of clubs to the last trick (not counted); nothing else
// played but the opponents' `trumpsGone` highest trumps.
void NorthToLead(const char* contract, i32 tricks, const std::string& north, const std::string& south,
                 i32 trumpsGone)
{
    NorthToLeadAfterAce(contract, tricks, north, south, "...", trumpsGone, kClubs, false);
    // The dealt shape the trick loop counts for the seat on play.
    CountSuitLengths();
    SeatSuitMemo = TSeatSuitMemoRec{};
}

// The clubs played, highest first, down to `count` of them (the ranks
// South holds are skipped).
void ClubsPlayed(i32 count)
{
    i32 k = 0;
    for (i32 r = kAce; r >= kTwo && k < count; --r)
        if (!SeatHoldsRank(kSouth, kClubs, r)) PlayedCards[kClubs][++k] = TCardRec{r, kClubs};
}

// Runs the group: "-" when none of its rules fired, else the card chosen.
std::string RunGroup()
{
    bool done = false;
    const TChainCValues v{TrumpsAllAccounted(), kSouth, CardsPlayedBy(kNorth), DealState.TrumpSuit};
    if (!ChainCEightCardFitsAndRuffPlans(v, done)) return "-";
    return NorthChoice(done);
}

} // namespace

// Eight trumps with one out, the long hearts marked, North void in clubs,
// and a diamond fit of eight without the master.
TEST(LeadRulesCEightCardFits, TopOfTheFitWithTheMiddleCards)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* Want;
    } cases[] = {
        {"ten to six all ours", "AKQ2.KQ543..T98", "J543.A.Q2.76543", "DT"},
        // The diamond eight is out: the ten does not stand with the six.
        {"the eight out", "AKQ2.KQ543..T97", "J543.A.Q2.65432", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 1, c.North, c.South, 4);
        MarkLongSuit(kSpades);
        MarkLongSuit(kHearts);
        EXPECT_EQ(RunGroup(), c.Want);
        EXPECT_TRUE(SolidTrumps) << "the trumps can be drawn for the long suit";
    }
}

TEST(PartnerFitFinders, EightFitUnderPartnersWinner)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        bool HeartPlayed;
        bool Found;
    } cases[] = {
        {"ten to three opposite the ace to five", "AKQJ.T32.5.6543", "T987.A9854.32.7", false, true},
        {"partner's jack second", "AKQJ.T32.5.6543", "T987.AJ854.32.7", false, false},
        {"the leader's jack on top", "AKQJ.J32.5.6543", "T987.A9854.32.7", false, false},
        {"partner's king, the ace out", "AKQJ.T32.5.6543", "T987.K9854.32.7", false, false},
        {"a heart already played", "AKQJ.T32.5.6543", "T987.A9854.32.7", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 1, c.North, c.South, 0);
        if (c.HeartPlayed) SetPlayed(".2..", kEast);
        ChosenSuit = 0;
        EXPECT_EQ(FindEightFitPartnerTopWins(), c.Found);
        EXPECT_EQ(ChosenSuit, c.Found ? kHearts : 0);
        EXPECT_EQ(CurSuit, kClubs);
    }
}

// Every top trump with eight between the hands; North was dealt a
// singleton club.
TEST(LeadRulesCEightCardFits, EarlyLowTowardPartnersWinnerInTheFit)
{
    struct Case {
        const char* Name;
        i32 Tricks;
        const char* South;
        const char* Want;
    } cases[] = {
        {"trick 2", 1, "T987.A9854.32.7", "H2"},
        {"trick 3", 2, "T987.A9854.32.7", "H2"},
        {"trick 4", 3, "T987.A9854.32.7", "-"},
        {"partner's jack second", 1, "T987.AJ854.32.7", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", c.Tricks, "AKQJ.T32.5.6543", c.South, 0);
        EXPECT_EQ(RunGroup(), c.Want);
        if (std::string(c.Want) != "-") {
            EXPECT_EQ(PlanSuits[0], kHearts);
            EXPECT_TRUE(PlanActiveF);
            EXPECT_FALSE(PlanHoldF);
        }
    }
}

// The trumps are drawn; North is void in clubs, the plan suit, and South
// keeps one low club with the heart ace as its entry.
TEST(LeadRulesCRuffPlans, LowToPartnersEntryAsThePlannedVoidRunsOut)
{
    struct Case {
        const char* Name;
        const char* South;
        i32 ClubsGone;
        const char* Want;
    } cases[] = {
        {"ten clubs gone: low to the heart ace", "432.A54.8.32", 10, "H2"},
        {"nine clubs gone", "432.A54.8.32", 9, "-"},
        {"partner's club the ten", "432.A54.T.32", 10, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 4, "AKQJT.32..76", c.South, 5);
        ClubsPlayed(c.ClubsGone);
        PlanSuits[0] = kClubs;
        const bool fired = std::string(c.Want) != "-";
        EXPECT_EQ(RunGroup(), c.Want);
        EXPECT_EQ(SeatSuitMemo.Seat, fired ? kSouth : 0);
        EXPECT_EQ(SeatSuitMemo.Suit, fired ? kHearts : 0);
        EXPECT_EQ(PlanRecFlag, fired);
    }
}

// A small slam at trick 4 with nine trumps missing the queen; North is
// void in clubs and partner in hearts.
TEST(LeadRulesCRuffPlans, SecondTrumpAgainstTheRightHandOvercaller)
{
    struct Case {
        const char* Name;
        WideChar Overcaller;
        WideChar OpeningLevel;
        const char* Want;
    } cases[] = {
        {"West overcalled over a two-level bid", 'W', '2', "ST"},
        {"East overcalled", 'E', '2', "-"},
        {"the opening bid at the one level", 'W', '1', "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("6s", 3, "AT8765.43..54", "KJ9..Q5432.76", 0);
        MarkLongSuit(kSpades);
        TrickMargin = 1;
        OvercallerEW = c.Overcaller;
        Auction.FirstBidEW = TCallRec{c.OpeningLevel, 'h', 'E'};
        EXPECT_EQ(RunGroup(), c.Want);
    }
}

// Trick 6 of a game with one trump out under partner's jack; North's bare
// diamond is a suit partner is void in, and the earlier tests left North's
// heart ace as the suit in view.
TEST(LeadRulesCRuffPlans, LowInTheSingletonPartnerCanRuff)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* Want;
    } cases[] = {
        {"partner holds three suits", "J4.6.AKQ54.", "D5"},
        // Partner's trumps and running clubs make the contract: the lead is
        // left to the later rules.
        {"partner's trumps and A-K-Q clubs", "J4..AKQ543.", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 5, "KQ.A5432..5", c.South, 8);
        ChosenSuit = kHearts;
        EXPECT_EQ(RunGroup(), c.Want);
    }
}

// A small slam with partner out of trumps and West shown out of them; the
// opponents keep the king and one small trump. North's Q-x-x of hearts
// faces partner's A-x-x.
TEST(LeadRulesCRuffPlans, SlamFinesseTowardPartnersAce)
{
    struct Case {
        const char* Name;
        const char* South;
        bool WestOut;
        const char* Want;
    } cases[] = {
        // Partner's A-K of clubs, where North is void, can be cashed once
        // partner wins the heart: the low heart.
        {"partner's clubs to cash: the low heart", ".A54.AK32.98765", true, "H2"},
        {"partner's club ace alone: the queen", ".A54.AQ32.98765", true, "HQ"},
        {"West not shown out of trumps", ".A54.AK32.98765", false, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("6s", 1, "AQ6543.Q32..432", c.South, 0);
        SetPlayed("JT987...", kEast);
        ShowedOutOf(kWest, kSpades) = c.WestOut;
        EXPECT_EQ(RunGroup(), c.Want);
    }
}
