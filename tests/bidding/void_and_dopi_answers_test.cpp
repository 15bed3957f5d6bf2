// The asker's call after partner showed a void in answer to 4NT, and after
// partner answered 4NT in DOPI over the opponents' bid: the grand slam by
// the aces and kings held, the king ask, the small slam, a long suit of the
// asker's own, the sign-off and the pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/slam/slam_hand_tests.h"
#include "bidding/slam/slam_marks.h"
#include "core/alert_flags.h"
#include "core/bid_memory.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Calls = std::vector<std::string>;

struct Outcome {
    bool Done = false;
    bool PassNow = false;
    WideChar Level = ' ';
    WideChar Strain = ' ';
    WideChar Stage = ' ';
};

using Decider = void (*)(bool&, bool&, WideChar&);

// North, the 4NT asker, holds `hand` after `calls` (North dealt); the side
// stands at stage '0' with `agreed` ('b' none).
Outcome Decide(Decider decider, const char* hand, const Calls& calls, WideChar agreed,
               const std::vector<ConvSetting>& convs = {})
{
    SetConvs(convs);
    SetUpTurn(hand, kNorth, calls);
    if (agreed != 'b') SetSideAgreedSuit(agreed);
    BlackwoodAsker = 'N';
    SetSideSlamStage('0');
    SlamConvUsedF = false;
    Auction.NewLevel = ' ';
    Outcome o;
    WideChar strain = 'b';
    decider(o.Done, o.PassNow, strain);
    o.Level = Auction.NewLevel;
    o.Strain = strain;
    o.Stage = SideSlamStage();
    return o;
}

struct Row {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    Calls Auction;
    WideChar Agreed;
    std::vector<ConvSetting> Convs;
    // The expected outcome: "7S" (level and strain, done), "pass", or
    // "none" (neither flag), and the stage left.
    const char* Expected;
    WideChar Stage;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.Name; }

std::string Describe(const Outcome& o)
{
    if (o.PassNow) return o.Done ? "pass+done" : "pass";
    if (!o.Done) return "none";
    const char strain = o.Strain == 't' ? 'N' : static_cast<char>(o.Strain - 'a' + 'A');
    return std::string(1, static_cast<char>(o.Level)) + strain;
}

// Partner's void answers to North's 4NT after 1S - 3S.
Calls VoidAnswer(const char* answer) { return {"1S", "P", "3S", "P", "4N", "P", answer, "P"}; }
// South opened 1H after North's pass; North asked at once.
Calls DirectAsk(const char* answer) { return {"P", "P", "1H", "P", "4N", "P", answer, "P"}; }

class VoidAnswerDecision : public ::testing::TestWithParam<Row> {};

TEST_P(VoidAnswerDecision, ChoosesTheCall)
{
    PrefsRestore keep;
    const Row& r = GetParam();
    const Outcome o = Decide(DecideAfterVoidAnswer, r.Hand, r.Auction, r.Agreed, r.Convs);
    EXPECT_EQ(Describe(o), r.Expected);
    EXPECT_EQ(o.Stage, r.Stage);
}

INSTANTIATE_TEST_SUITE_P(
    OneAce, VoidAnswerDecision,
    ::testing::Values(
        Row{"KingsSingletonAndTrumpKingQueenOverFiveNotrump", "AKQ65.K432.K32.2", VoidAnswer("5N"), 's', {}, "7S",
            ' '},
        Row{"NoTrumpQueenSignsOffOverFiveNotrump", "AK765.K432.K32.2", VoidAnswer("5N"), 's', {}, "1S", ' '},
        Row{"EightTrumpsKingsAndSingletonOverSixTrumps", "AK765432.K2.K2.2", VoidAnswer("6S"), 's', {}, "7S", ' '},
        Row{"SevenTrumpsInTheOpenedMajorPassesSixTrumps", "AK76543.K32.K2.2", VoidAnswer("6S"), 's', {}, "pass",
            '0'},
        Row{"AceAndFourKingsStillUsesTheOneAceRules", "K7654.AK32.K2.K2", VoidAnswer("6H"), 's', {}, "1S", ' '},
        Row{"LongClubsOfOwnWithoutAgreement", "K2.K32.AQJT654.K", DirectAsk("6D"), 'b', {}, "1C", '0'},
        Row{"LongSuitAsPartnerAnsweredWithoutAgreementPasses", "K2.K2.AQJ7654.K2", DirectAsk("6C"), 'b', {},
            "pass", '0'}),
    RowNameOf<Row>);

INSTANTIATE_TEST_SUITE_P(
    ThreeOrFourAces, VoidAnswerDecision,
    ::testing::Values(
        Row{"FourKings", "AK765.AK32.AK2.K", VoidAnswer("6H"), 's', {}, "7S", ' '},
        Row{"PartnersOpeningBecomesTrumpsForTheGrandSlam", "AK432.KQ5.AK32.A", DirectAsk("6C"), 'b', {}, "7H",
            ' '},
        Row{"PartnersOpeningWithoutTrumpQueenSignsOff", "AK432.K75.AK32.A", DirectAsk("6C"), 'b', {}, "1H", ' '},
        Row{"ThreeKingsWithoutFitSignsOff", "AK765.AK32.AK2.2", VoidAnswer("6H"), 's', {}, "1S", ' '}),
    RowNameOf<Row>);

INSTANTIATE_TEST_SUITE_P(
    TwoAces, VoidAnswerDecision,
    ::testing::Values(
        Row{"TrumpQueenThreeKingsAndSingletonOverFiveNotrump", "KQ7654.AK32.K2.A", VoidAnswer("5N"), 's', {}, "7S",
            ' '},
        Row{"TwoKingsSignOffOverFiveNotrump", "KQ7654.AK32.32.A", VoidAnswer("5N"), 's', {}, "1S", ' '},
        Row{"ThreeKingsWithoutFitOrKeyQueenSignsOff", "K76543.AK32.K2.A", VoidAnswer("5N"), 's', {{"RKCF", 1}},
            "1S", ' '}),
    RowNameOf<Row>);

INSTANTIATE_TEST_SUITE_P(NoAce, VoidAnswerDecision,
                         ::testing::Values(Row{"NoAceSignsOff", "QJ7654.QJ32.Q2.Q", VoidAnswer("6H"), 's', {}, "1S",
                                               ' '}),
                         RowNameOf<Row>);

TEST(VoidAnswerDecision, KeyQueenShowerDecidesTheGrandSlamWithoutFit)
{
    PrefsRestore keep;
    KeyQueenShower = ' ';
    SetConvs({{"RKCF", 1}});
    SetUpTurn("K76543.AK32.K2.A", kNorth, VoidAnswer("5N"));
    SetSideAgreedSuit('s');
    BlackwoodAsker = 'N';
    KeyQueenShower = 'S';
    bool done = false, passNow = false;
    WideChar strain = 'b';
    DecideAfterVoidAnswer(done, passNow, strain);
    EXPECT_TRUE(done);
    EXPECT_EQ(Auction.NewLevel, '7');
    KeyQueenShower = ' ';
    const Outcome o = Decide(DecideAfterVoidAnswer, "K76543.AK32.K2.A", VoidAnswer("5N"), 's', {{"RKCF", 1}});
    EXPECT_EQ(Describe(o), "1S");
}

TEST(VoidAnswerFallback, OwnLongSuitBecomesTheAgreedStrain)
{
    PrefsRestore keep;
    const Outcome o = Decide(VoidAnswerFallback, "Q2.KQJT9876.K2.2", VoidAnswer("6D"), 's');
    EXPECT_TRUE(o.Done);
    EXPECT_FALSE(o.PassNow);
    EXPECT_EQ(o.Strain, 'h');
    EXPECT_EQ(SideAgreedSuit(), 'h');
    EXPECT_EQ(o.Stage, '0');
}

TEST(VoidAnswerFallback, SignOffInTheAgreedStrainEndsTheSequence)
{
    PrefsRestore keep;
    const Outcome o = Decide(VoidAnswerFallback, "AK765.K432.K32.2", VoidAnswer("6D"), 's');
    EXPECT_EQ(Describe(o), "1S");
    EXPECT_TRUE(SlamConvUsedF);
    EXPECT_EQ(o.Stage, ' ');
}

TEST(VoidAnswerFallback, WithoutAgreementOrLongSuitDecidesNothing)
{
    PrefsRestore keep;
    const Outcome o = Decide(VoidAnswerFallback, "AK76.K432.K32.32", DirectAsk("6D"), 'b');
    EXPECT_EQ(Describe(o), "none");
}

// Partner's DOPI answers to North's 4NT over East's 5H, after 1S - 3S.
Calls DopiOverHearts(const char* answer) { return {"1S", "P", "3S", "P", "4N", "5H", answer, "P"}; }

struct DopiRow {
    const char* Name;
    const char* Hand;
    const char* Answer;
    const char* Expected;
    WideChar Stage;
    i32 Record;  // the aces recorded for the side, -1 unchanged
};

void PrintTo(const DopiRow& r, std::ostream* os) { *os << r.Name; }

class DopiAnswerDecision : public ::testing::TestWithParam<DopiRow> {};

TEST_P(DopiAnswerDecision, ChoosesTheCall)
{
    PrefsRestore keep;
    const DopiRow& r = GetParam();
    SetSideAcesShown(-1);
    const Outcome o = [&] {
        SetConvs({});
        SetUpTurn(r.Hand, kNorth, DopiOverHearts(r.Answer));
        SetSideAgreedSuit('s');
        BlackwoodAsker = 'N';
        DOPIBidder = 'S';
        SetSideAcesShown(-1);
        SetSideSlamStage('0');
        Auction.NewLevel = ' ';
        Outcome out;
        WideChar strain = 'b';
        DecideAfterDOPIAnswer(out.Done, out.PassNow, strain);
        out.Level = Auction.NewLevel;
        out.Strain = strain;
        out.Stage = SideSlamStage();
        return out;
    }();
    EXPECT_EQ(Describe(o), r.Expected);
    EXPECT_EQ(o.Stage, r.Stage);
    i32 recorded = 0;
    SideAcesShown(recorded);
    EXPECT_EQ(recorded, r.Record);
    EXPECT_EQ(DOPIBidder, ' ');
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DopiAnswerDecision,
    ::testing::Values(
        DopiRow{"OneAceThreeShownAndSingletonAsksKings", "AKQ652.K.KJ32.32", "6C", "5N", '1', 3},
        DopiRow{"OneAceTwoShownTrumpKingShortInTheirSuit", "AKQ652.K.KJ32.32", "5S", "6S", '0', -1},
        DopiRow{"OneAceOneShownSignsOff", "AKQ652.K.KJ32.32", "P", "1S", '1', -1},
        DopiRow{"TwoAcesTwoShownAsksKings", "AKQ652.A2.KJ3.32", "5S", "5N", '1', 4},
        DopiRow{"TwoAcesOneShownBidsSixAtOnce", "AKQ652.A2.KJ3.32", "P", "6S", ' ', 3},
        DopiRow{"TwoAcesNoneShownWithShortness", "AKQ652.A.KJ32.32", "X", "6S", ' ', 3},
        DopiRow{"TwoAcesNoneShownLowSingletonInTheirSuit", "AKQ652.2.AJ32.32", "X", "1S", '1', 2},
        DopiRow{"ThreeAcesOneShownAsksKings", "AKQ65.A32.AJ3.32", "P", "5N", '1', 4},
        DopiRow{"ThreeAcesNoneShownWithShortnessAsksKings", "AKQ652.A.AJ32.32", "X", "5N", '1', 3},
        DopiRow{"ThreeAcesNoneShownFlatSignsOff", "AKQ65.A32.AJ3.32", "X", "1S", '1', -1},
        DopiRow{"FourAcesAskKings", "AKQ65.A32.AJ3.A2", "X", "5N", '1', 4}),
    RowNameOf<DopiRow>);

TEST(DopiAnswerDecision, PartnersDoubleStandsWhenTrumpsRankBelowTheirSuit)
{
    PrefsRestore keep;
    SetUpTurn("AKQ652.32.KJ3.32", kNorth, {"1H", "P", "3H", "P", "4N", "5S", "X", "P"});
    SetSideAgreedSuit('h');
    BlackwoodAsker = 'N';
    DOPIBidder = 'S';
    SetSideSlamStage('0');
    bool done = false, passNow = false;
    WideChar strain = 'b';
    DecideAfterDOPIAnswer(done, passNow, strain);
    EXPECT_TRUE(passNow);
    EXPECT_FALSE(done);
    EXPECT_EQ(DOPIBidder, ' ');
}

} // namespace
