// Dummy's third hand after the declarer's lead: the later finders of the
// Advanced finesse group, tried on their own with the chain's working values
// set by hand, and the group's choice through the whole chain.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/conventions.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/third_hand_positions.h"
#include "play/predicates/trick_one_tests.h"
#include "play/third_hand/dummy_third_hand.h"
#include "play/third_hand/third_fourth.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"
#include "play/third_hand/entries.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct FinderCase {
    const char* Name;
    Table T;
    std::function<void(DummyThirdFacts&)> Setup;
    const char* Want;  // "-" when no finder chooses
};

void ClearMemory()
{
    PlanSuits = {};
    PlanActiveF = false;
    PlanLeadF = false;
    FollowUpLead = TFollowUpLeadRec{};
    LeadPlan = TLeadPlanRec{};
    DummyShape = TDummyShapeRec{};
}

void RunFinders(const std::vector<FinderCase>& cases)
{
    for (const FinderCase& c : cases) {
        SetTable(c.T);
        ClearMemory();
        CurSuit = CurrentTrick[1].Suit;
        FindLowestWinningCd(false);
        DummyThirdFacts f;
        f.LedSuit = CurrentTrick[1].Suit;
        f.Trump = DealState.TrumpSuit;
        f.Partner = kSouth;
        if (c.Setup) c.Setup(f);
        CurCardIdx = 0;
        const bool chose = DummyThirdFinesseSecondHalf(f);
        if (std::string(c.Want) == "-") {
            EXPECT_FALSE(chose) << c.Name << ": " << CursorCardText();
        } else {
            EXPECT_TRUE(chose) << c.Name;
            EXPECT_EQ(CursorCardText(), c.Want) << c.Name;
        }
    }
}

// Three notrump by South: South leads the three of spades, West plays the
// nine, dummy (North) to play.
const Trick kSpadeThreeNine{{3, "S3"}, {4, "S9"}};

Table NoTrumpSpades(const char* north, const char* east, const char* south, const char* west, const char* played)
{
    return Table{"3t", 3, {north, east, south, west}, played, kSpadeThreeNine, 1};
}

} // namespace

TEST(DummyThirdFinesseLater, DummysDealtHoldingAndKingJackOverDeclarersAce)
{
    RunFinders({
        {"dealt ace-king: the top card",
         NoTrumpSpades("AK4.AK2.K32.543", "J8.QJ4.QJ94.KJT", "T76.8765.A8.A2", "52.T93.T76.Q9876", "Q..."), nullptr,
         "SA"},
        {"dealt ace-jack: nothing",
         NoTrumpSpades("AJ4.AK2.K32.543", "K8.QJ4.QJ94.KJT", "T76.8765.A8.A2", "52.T93.T76.Q9876", "Q..."), nullptr,
         "-"},
        {"king-jack over declarer's ace, the queen out: the king",
         NoTrumpSpades("KJ4.AK2.K32.543", "Q8.QJ4.QJ94.KJT", "A86.8765.A8.A2", "52.T93.T76.Q9876", ""), nullptr,
         "SK"},
        {"king-jack over declarer's ace, the queen gone: nothing",
         NoTrumpSpades("KJ4.AK2.K32.543", "T8.QJ4.QJ94.KJT", "A86.8765.A8.A2", "52.T93.T76.Q9876", "Q..."), nullptr,
         "-"},
        {"king-jack over declarer's ace-jack, led low: the king",
         NoTrumpSpades("KJ4.AK2.K32.543", "T8.QJ4.QJ94.KJ7", "AJ6.8765.A8.A2", "52.T93.T76.Q9876", "Q..."), nullptr,
         "SK"},
    });
}

TEST(DummyThirdFinesseLater, BareAceQueenForTheFollowUpLead)
{
    // Four hearts by South: South leads the three of spades, West the jack.
    const Table t{"4h", 3, {"AQ.AK2.K32.65432", "K8.QJ4.QJ94.KJT", "T96.8765.A8.A2", "7542.T93.T765.Q"}, "",
                  {{3, "S3"}, {4, "SJ"}}, 1};
    auto followUp = [](DummyThirdFacts&) { FollowUpLead = TFollowUpLeadRec{kSpades, kNorth}; };
    RunFinders({
        {"dummy's follow-up lead planned: the ace", t, followUp, "SA"},
        {"no follow-up lead: nothing", t, nullptr, "-"},
    });
    // The ace wins and the declaring side's lead plan now starts from dummy in
    // the suit.
    SetTable(t);
    ClearMemory();
    CurSuit = kSpades;
    FindLowestWinningCd(false);
    DummyThirdFacts f;
    f.LedSuit = kSpades;
    f.Trump = kHearts;
    f.Partner = kSouth;
    followUp(f);
    ASSERT_TRUE(DummyThirdFinesseSecondHalf(f));
    EXPECT_EQ(LeadPlan.DeclSuit, kSpades);
    EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
}

TEST(DummyThirdFinesseLater, DuckTheTenUnderDeclarersSingleton)
{
    // Three notrump by South; South leads a singleton spade into dummy's
    // six-card suit and West plays the ten (or the nine).
    auto longSpades = [](DummyThirdFacts&) {
        DummyShape.LongSuit = kSpades;
        TrickMargin = 1;
    };
    auto tableWith = [](const char* westCard) {
        return Table{"3t", 3, {"KQ8654.AK2.K3.54", "A9.QJ4.QJ94.KJT", "5.8765.A87.A832", "J.T93.T652.Q976"}, "",
                     {{3, "S2"}, {4, westCard}}, 1};
    };
    RunFinders({
        {"the ten wins: dummy ducks", tableWith("ST"), longSpades, "S4"},
        {"the nine wins: nothing", tableWith("S9"), longSpades, "-"},
        {"no trick to spare: nothing", tableWith("ST"), [](DummyThirdFacts&) { DummyShape.LongSuit = kSpades; },
         "-"},
    });
}

TEST(DummyThirdFinesseLater, GroupChoosesThroughTheChain)
{
    // Dummy's ace-king dealt: the finesse group opens and, with none of the
    // earlier finders choosing, takes the top card.
    SetTable(NoTrumpSpades("AK4.AK2.K32.543", "J8.QJ4.QJ94.KJT", "T76.8765.A8.A2", "52.T93.T76.Q9876", "Q..."));
    ClearMemory();
    SeatSuitMemo = TSeatSuitMemoRec{};
    SafePlayPlan = TSafePlayPlanRec{};
    WkTwoOpenedNS = WkTwoOpenedEW = false;
    CurSuit = kSpades;
    FindLowestWinningCd(false);
    bool done = false, skip = true;
    DummyThirdHandRules(done, skip);
    EXPECT_TRUE(done);
    EXPECT_EQ(CursorCardText(), "SA");
}

TEST(DummyThirdFinesseLater, FourthHandsFirstCardAsASignal)
{
    // Four spades by South, dummy's spades its long suit; eight tricks gone,
    // the defenders one trick short of beating it. South leads the three of
    // hearts from ace-jack, West plays the eight; East's first heart earlier
    // in the play is read as attitude.
    const Table t{"4s", 3, {"853.KT..", "J6.764..", "AK.AJ..", "Q7.Q9.."}, "", {{3, "H3"}, {4, "H8"}}, 1};
    struct SignalCase {
        const char* Name;
        i32 EastsFirstHeart;
        bool Reverse;
        const char* Want;
    } cases[] = {
        {"a five under reverse signals: the king", kFive, true, "HK"},
        {"a five under standard signals: nothing", kFive, false, "-"},
        {"a nine under standard signals: the king", kNine, false, "HK"},
        {"a nine under reverse signals: nothing", kNine, true, "-"},
        {"a queen: nothing", kQueen, false, "-"},
    };
    for (const SignalCase& c : cases) {
        RunFinders({{c.Name, t,
                     [&c](DummyThirdFacts& f) {
                         f.TrumpsCounted = true;
                         f.TricksDone = 8;
                         DummyShape.LongSuit = kSpades;
                         PlayCounts.TricksNS = 5;
                         PlayCounts.PlayedN = 8;
                         FirstPlays = {};
                         TCardRec& first = FirstPlays[kEast][kHearts][1];
                         first.Rank = c.EastsFirstHeart;
                         first.Suit = kHearts;
                         first.Seat = kEast;
                         ConvCards.RevSignF = ConvCards.EnemyRevSignF = c.Reverse ? 1 : 0;
                     },
                     c.Want}});
        EXPECT_EQ(FinesseSuit, std::string(c.Want) == "-" ? 0 : kHearts) << c.Name;
    }
    FirstPlays = {};
    ConvCards.RevSignF = ConvCards.EnemyRevSignF = 0;
}

TEST(DummyThirdFinesseLater, OneNotrumpOpenersShownRange)
{
    // Three notrump by South after East's 1NT. South leads the two of spades
    // from ace doubleton into dummy's king-jack sixth, West plays the nine;
    // the queen is out and spades are the suit to set up.
    const Table t{"3t", 3, {"KJ6543.AK.K3.54", "Q87.QJ4.QJ9.KJT", "A.8765.A87.A832", "T.T93.T652.Q976"}, "",
                  {{3, "S2"}, {4, "S9"}}, 1};
    struct RangeCase {
        const char* Name;
        int T12_14, T15_17;
        i32 Shown;
        const char* Want;
    } cases[] = {
        {"15-17 with 16 shown: the king", 0, 1, 16, "SK"},
        {"15-17 with 15 shown: nothing", 0, 1, 15, "-"},
        {"12-14 with 13 shown: the king", 1, 0, 13, "SK"},
        {"12-14 with 12 shown: nothing", 1, 0, 12, "-"},
    };
    const auto convs = ConvCards;
    for (const RangeCase& c : cases) {
        RunFinders({{c.Name, t,
                     [&c](DummyThirdFacts& f) {
                         f.OppsFirstBid = TCallRec{'1', 't', 'E'};
                         ConvCards.EnemyT12_14 = c.T12_14;
                         ConvCards.EnemyT15_17 = c.T15_17;
                         ConvCards.EnemyT16_18 = 0;
                         PointsShown = {};
                         PointsShownOf(kEast) = c.Shown;
                     },
                     c.Want}});
        EXPECT_EQ(FinesseSuit, std::string(c.Want) == "-" ? 0 : kSpades) << c.Name;
    }
    PointsShown = {};
    ConvCards = convs;
}
