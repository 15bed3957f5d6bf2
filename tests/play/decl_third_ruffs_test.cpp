// The declarer's third hand after dummy's lead, its later groups: following
// under dummy's winner, the ruffs toward a plan suit and the choice of the
// ruffing trump; and the small tests those rules ask.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/play_state.h"
#include "play/predicates/partner_kqx_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_section_tests.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/third_hand_positions.h"
#include "play/third_hand/decl_third_hand.h"
#include "play/third_hand/dummy_ruff_tests.h"
#include "play/third_hand/entries.h"
#include "play/third_hand/third_fourth.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct DeclCase {
    const char* Name;
    Table T;
    std::function<void()> Memory;  // plan memory set after the table
    const char* Want;              // "-" when the chain leaves the card undecided
};

void RunCases(const std::vector<DeclCase>& cases)
{
    for (const DeclCase& c : cases) {
        ClearPlayRuleMemory();
        SetTable(c.T);
        PlanSuits = {};
        PlanActiveF = false;
        if (c.Memory) c.Memory();
        CurSuit = CurrentTrick[1].Suit;  // as the dispatch leaves it
        FindLowestWinningCd(false);
        bool done = false;
        DeclThirdHandRules(done);
        if (std::string(c.Want) == "-") {
            EXPECT_FALSE(done) << c.Name << ": " << CursorCardText();
        } else {
            EXPECT_TRUE(done) << c.Name;
            EXPECT_EQ(CursorCardText(), c.Want) << c.Name;
        }
    }
}

// Hearts are the side's plan suit, to be ruffed in the declarer's hand.
void HeartPlanActive()
{
    PlanSuits[0] = kHearts;
    PlanActiveF = true;
}

} // namespace

TEST(DeclThirdHandRules, UnderDummysWinnerAndRuffs)
{
    // Dummy (North) leads the queen of hearts with the ace and king gone;
    // East follows low.
    const Trick queenLed{{1, "HQ"}, {2, "H2"}};
    // Dummy leads a low heart and East wins with the king so far.
    const Trick eastKing{{1, "H4"}, {2, "HK"}};
    RunCases({
        {"notrump: the lowest card under dummy's standing queen",
         {"3t", 3, {"K32.J6.KQ3.5432", "QJ9.T97.J94.KJT", "A54.853.A85.AQ76", "T876.4.T762.98"}, ".AK", queenLed, 3},
         nullptr, "H3"},
        {"void in the plan suit, one trump out: the top trump",
         {"4s", 3, {"K32.J76.KQ3.543", "9.T9.J94.KJT", "AT654..A85.AQ76", ".AQ853.T762.98"}, "QJ87", eastKing, 3},
         HeartPlanActive, "SA"},
        // With one trump out that South's trumps draw, the rule for the
        // cheapest card hands over to the low card of the suit led, which
        // South has not got: the dispatch's later steps choose.
        {"void, one trump out and drawn by the masters: left to the dispatch",
         {"4s", 3, {"K32.J76.KQ3.543", "9.T9.J94.KJT", "AT654..A85.AQ76", ".AQ853.T762.98"}, "QJ87", eastKing, 3},
         nullptr, "-"},
        {"void without a plan, the trumps still out: the lowest trump over East's king",
         {"4s", 3, {"K32.J76.KQ3.543", "QJ9.T9.J94.KJT", "AT654..A85.AQ76", "87.AQ853.T762.98"}, "", eastKing, 3},
         nullptr, "S4"},
        {"void in both the suit led and trumps: left to the later rules",
         {"4s", 3, {"K32.J76.KQ3.543", "QJ9.T9.J94.KJT", "..A8543.AQ7652", "AT87654.AQ853.."}, "", eastKing, 3},
         nullptr, "-"},
    });
}

TEST(DeclThirdHandServices, DrawingTheLastTrumps)
{
    // Spades are trumps; South (to play) holds the ace-king-queen.
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool Want;
    } cases[] = {
        // Three trumps out (five played, five held): dummy's low trumps do
        // not help South's three top ones.
        {"three out, dummy's trumps low", "AKQ.A2.A2.A2", "32..K432.K", "98765", false},
        // Two out: the ace-king and dummy's queen draw them.
        {"two out, two top winners and dummy's queen", "AK2.A2.A2.A2", "Q3..K432.K", "T98765", true},
        // One out, South's top two enough.
        {"one out", "AK2.A2.A2.A2", "Q3..K432.", "JT98765", true},
        {"without the master", "KQ2.A2.A2.A2", "J3..K432.", "T98765", false},
    };
    for (const Case& c : cases) {
        SetTable({"4s", 3, {c.North, "..QJ.QJ", c.South, "..T9.T9"}, c.Played, {{1, "C3"}}, 3});
        CurSuit = kClubs;
        EXPECT_EQ(CanDrawLastTrumps(), c.Want) << c.Name;
        EXPECT_EQ(CurSuit, kClubs) << c.Name;
    }
}

TEST(DeclThirdHandServices, SuitFindersForRuffsAndDiscards)
{
    // Four spades by South; dummy (North) holds the king-queen of hearts.
    SetTable({"4s", 3, {"32.KQ4.J.T9876", "Q4.JT98.Q98.KQ5", "AKJT.A53.AK7.432", "98765.762.T6543."}, "",
              {{1, "D2"}}, 3});
    ChosenSuit = 0;
    EXPECT_TRUE(FindPartnerKQxSuit());
    EXPECT_EQ(ChosenSuit, kHearts);

    // South holds the master of hearts in a six-card fit with the king out;
    // diamonds are led, clubs hold no master.
    SetTable({"4s", 3, {"32.Q74.J.T9876", "Q4.KJT98.Q98.KQ5", "AKJT.A53.AK7.432", "98765.62.T6543."}, "",
              {{1, "D2"}}, 3});
    CurSuit = kDiamonds;
    ChosenSuit = 0;
    EXPECT_FALSE(FindPartnerKQxSuit());
    ChosenSuit = 0;
    EXPECT_TRUE(FindFreshMasterShortFitSuit());
    EXPECT_EQ(ChosenSuit, kHearts);
    EXPECT_EQ(CurSuit, kDiamonds);
    // The suit in ChosenSuit on entry is passed over.
    EXPECT_FALSE(FindFreshMasterShortFitSuit());
    // Once a heart has been played the suit is no longer fresh.
    SetTable({"4s", 3, {"32.Q7.J.T9876", "Q4.KJT9.Q98.KQ5", "AKJT.A53.AK7.432", "98765.62.T6543."}, ".84",
              {{1, "D2"}}, 3});
    ChosenSuit = 0;
    EXPECT_FALSE(FindFreshMasterShortFitSuit());
}

TEST(DummyThirdHandServices, RuffingTests)
{
    // Dummy (North) to play in four spades, the side's long suit; South,
    // the declarer, has the queen of trumps third.
    struct Case {
        const char* Name;
        const char* South;
        const char* West;
        bool Want;
    } cases[] = {
        {"one side suit without its master", "AKQ98..QJ654.", "765.AQ7652.A32.J", true},
        {"the side suit's master with a loser beside it", "AKQ98..AJ654.", "765.AQ7652.Q32.J", true},
        {"the side suit's master alone", "AKQ98..A.", "65.AQ7652.QJ32.J", false},
        {"queen not third", "AKJ98..QJ654.", "765.AQ7652.A32.J", false},
        {"two side suits", "AKQ98.3.QJ654.", "765.AQ7652.A32.J", false},
    };
    for (const Case& c : cases) {
        SetTable({"4s", 3, {"T32.K4.K9.A9876", "J4.JT98.T87.KQ5", c.South, c.West}, "", {{3, "H3"}}, 1});
        LongSuitMarksNS.Suits[kSpades].Marked = true;
        EXPECT_EQ(PartnerTrumpQueenSideLoser(), c.Want) << c.Name;
        EXPECT_EQ(CurSeat, kNorth) << c.Name;
    }
    LongSuitMarksNS.Suits[kSpades].Marked = false;
    SetTable({"4s", 3, {"T32.K4.K9.A9876", "J4.JT98.T87.KQ5", "AKQ98..QJ654.", "765.AQ7652.A32.J"}, "", {{3, "H3"}},
              1});
    EXPECT_FALSE(PartnerTrumpQueenSideLoser()) << "trumps not the side's long suit";

    // Dummy holds two hearts, South one, both hold trumps and neither has a
    // heart winner.
    SetTable({"4s", 3, {"A32.J4.K9.A9876", "T4.AK98.T87.KQ5", "KQJ98.5.QJ654.", "765.Q7632.A32.J"}, "", {{3, "D4"}},
              1});
    ChosenSuit = 0;
    EXPECT_TRUE(FindShortSuitNoWinnerBothTrumps());
    EXPECT_EQ(ChosenSuit, kHearts);
    // Once South is out of trumps nothing qualifies.
    SetTable({"4s", 3, {"A32.J4.K9.A9876", "T4.AK98.T87.KQ5", "..QJ654.432", "765.Q7632.A32.J"}, "", {{3, "D4"}}, 1});
    EXPECT_FALSE(FindShortSuitNoWinnerBothTrumps());
}

TEST(DummyThirdHandServices, SplitHonoursOverTheNine)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* Played;
        bool Want;
    } cases[] = {
        // The king fell on the first round; dummy holds A-Q-9 over it.
        {"queen and nine after the king", "A2.AQ96.K93.432", ".K3", true},
        {"second and third touching", "A2.AQJ6.K93.432", ".K3", false},
        {"no honour played yet", "A2.AQ96.K93.432", ".3", false},
    };
    for (const Case& c : cases) {
        SetTable({"6t", 3, {c.North, "KQJ..QJ2.QJT9", "54.T875.AT8.AK", "T9876..654.8765"}, c.Played,
                  {{3, "H2"}, {4, "H4"}}, 1});
        EXPECT_EQ(SplitHonoursOverNinePosition(), c.Want) << c.Name;
    }
}

TEST(DummyThirdHandRules, AceWinningAndTheSlamBlock)
{
    // South's ace of hearts wins and dummy (North) has no heart: the card is
    // left to the closing step, which discards.
    SetTable({"4s", 3, {"AK2..K32.965432", "QJ9.J654.J94.KJ", "543.98.AQ8.AQT8", "T876.KQT3.T765."}, "",
              {{3, "HA"}, {4, "H3"}}, 1});
    CurSuit = kHearts;
    FindLowestWinningCd(false);
    bool done = false, skip = false;
    DummyThirdHandRules(done, skip);
    EXPECT_TRUE(skip);
    EXPECT_FALSE(done);

    // Six notrump: West's nine wins South's lead and dummy holds the
    // ace-queen: the slam block always chooses a heart, and enters it.
    SetTable({"6t", 3, {"AK2.AQ4.K32.5432", "QJ9.J65.J94.KJT", "543.K72.AQ8.AQ7", "T876.T83.T765.98"}, "",
              {{3, "H2"}, {4, "H9"}}, 1});
    CurSuit = kHearts;
    FindLowestWinningCd(false);
    done = false;
    DummyThirdHandRules(done, skip);
    EXPECT_TRUE(done);
    EXPECT_EQ(CursorCardText()[0], 'H');
    EXPECT_EQ(WinningCard.Seat, kNorth);

    // The same trick at the five level is not the slam block's: the tenace
    // and later rules decide instead, or leave it.
    SetTable({"5t", 3, {"AK2.AQ4.K32.5432", "QJ9.J65.J94.KJT", "543.K72.AQ8.AQ7", "T876.T83.T765.98"}, "",
              {{3, "H2"}, {4, "H9"}}, 1});
    CurSuit = kHearts;
    FindLowestWinningCd(false);
    done = false;
    DummyThirdHandRules(done, skip);
    if (done) {
        EXPECT_EQ(CursorCardText()[0], 'H');
    }
}

TEST(DummyThirdHandServices, SecondRunMeetsTheDeclarersWinner)
{
    // South leads the nine of hearts and wins so far; dummy (North) plays.
    struct Case {
        const char* Name;
        const char* North;
        const Trick Cards;
        bool Want;
    } cases[] = {
        {"queen-jack-ten down to the nine", "A2.AQJT.K32.432", {{3, "H9"}, {4, "H2"}}, true},
        {"the run stops at the jack", "A2.AQJ3.K32.432", {{3, "H9"}, {4, "H2"}}, false},
        {"second and third apart", "A2.AQ43.K32.432", {{3, "H9"}, {4, "H2"}}, false},
        {"an opponent winning", "A2.AQJT.K32.432", {{3, "H9"}, {4, "HK"}}, false},
    };
    for (const Case& c : cases) {
        SetTable({"3t", 3, {c.North, "KQJ.765.QJ4.QJT9", "543.8.AT87.AK", "T9876.K.965.8765"}, "", c.Cards, 1});
        CurSuit = kHearts;
        EXPECT_EQ(SecondRunMeetsPartnerWinner(), c.Want) << c.Name;
    }
}

TEST(DummyThirdHandRules, QueenOverTheDeclarersTen)
{
    // Three notrump: South leads a low heart from the ten, West's jack wins
    // so far, and dummy holds the ace-queen: the queen takes it.
    SetTable({"3t", 3, {"A2.AQ4.K32.5432", "QJ9.K65.J94.KJT", "543.T72.AQ8.AQ7", "KT876.J83.T765.9"}, "",
              {{3, "H2"}, {4, "HJ"}}, 1});
    TrickMargin = 1;
    CurSuit = kHearts;
    FindLowestWinningCd(false);
    bool done = false, skip = false;
    DummyThirdHandRules(done, skip);
    EXPECT_TRUE(done);
    EXPECT_EQ(CursorCardText(), "HQ");
}

TEST(DeclThirdHandRules, TopTrumpOverThePlanSuitOnlyAsARuff)
{
    // Three clubs by South, three cards each to go. Diamonds are the plan
    // suit, dummy's seven to be ruffed in South's hand; dummy (North) leads
    // the nine of hearts and East plays the ten. Eight hearts are out.
    const auto planDiamonds = [] {
        PlanSuits[0] = kDiamonds;
        PlanActiveF = true;
    };
    const char* played = "AKQJ98765432.A76532.AKQJT97654.AKQJT9865432";
    const Trick heartLed{{1, "H9"}, {2, "HT"}};
    const Table heartLeft{"3c", 3, {"..8.7", ".Q8..", ".4.32.", "T.KJ.."}, played, heartLed, 3};
    // South was dealt no heart here: the rule waits for the ninth heart.
    const Table outOfHearts{"3c", 3, {"..8.7", ".Q8..", "T..32.", ".KJ.."},
                            "AKQJ98765432.A765432.AKQJT97654.AKQJT9865432", heartLed, 3};
    // The group that tops a trump over the plan suit, asked directly.
    const auto group = [&](const Table& t) -> std::string {
        ClearPlayRuleMemory();
        SetTable(t);
        PlanSuits = {};
        planDiamonds();
        CurSuit = kHearts;
        DeclThirdFacts f;
        f.LedSuit = kHearts;
        f.Trump = kClubs;
        f.TrumpsCounted = TrumpsAllAccounted();
        f.Partner = kNorth;
        f.Dummy = kNorth;
        f.TricksDone = CardsPlayedBy(kSouth);
        bool done = false;
        const bool fired = DeclThirdThirdGroup(done, f);
        return fired && done ? CursorCardText() : "-";
    };
    // South still holds a heart: it must follow, not ruff high.
    EXPECT_EQ(group(heartLeft), "-");
    EXPECT_EQ(group(outOfHearts), "C3");
    // Nor does the whole chain name a trump there: it leaves the card to
    // the later rules.
    RunCases({{"a heart left: no trump while South can follow", heartLeft, planDiamonds, "-"}});
}
