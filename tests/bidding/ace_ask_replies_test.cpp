// The answers to partner's 4NT and 4C: the plain ace steps, the key-card
// steps with the trump queen, the voids shown at the six level, the DOPI
// steps over the opponents' bid, and the plain and key-card Gerber steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/common/keycard_marks.h"
#include "bidding/common/slam_answers.h"
#include "bidding/slam/entries.h"
#include "core/alert_flags.h"
#include "core/bid_memory.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Calls = std::vector<std::string>;

// North opened 1S, South raised to 3S, North asked with 4NT: South answers.
const Calls kMajorAsk = {"1S", "P", "3S", "P", "4N", "P"};
// The same ask, and East's 5H over it.
const Calls kAskOvercalled = {"1S", "P", "3S", "P", "4N", "5H"};
// North opened 1NT, South asked with 4C: North answers.
const Calls kGerberAsk = {"1N", "P", "4C", "P"};

struct AnswerRow {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    const char* Expected;
};

void PrintTo(const AnswerRow& r, std::ostream* os) { *os << r.Name; }

// The answer of the seat to act to partner's ask, spades agreed.
std::string Answer(const char* hand, const Calls& calls, const std::vector<ConvSetting>& convs, WideChar agreed = 's')
{
    SetConvs(convs);
    SetUpTurn(hand, kNorth, calls);
    if (agreed != 'b') SetSideAgreedSuit(agreed);
    // The ask is the call before the last one (the last is an opponent's).
    if (calls[calls.size() - 2] == "4C") GerberAsker = PartnerLetter();
    else BlackwoodAsker = PartnerLetter();
    AnswerAceAsk();
    return LastCallText();
}

// ---- Plain Blackwood ----

class PlainBlackwood : public ::testing::TestWithParam<AnswerRow> {};

TEST_P(PlainBlackwood, StepsByAces)
{
    PrefsRestore keep;
    EXPECT_EQ(Answer(GetParam().Hand, kMajorAsk, {{"RKCF", 0}}), GetParam().Expected);
    EXPECT_EQ(SideSlamStage(), '0');
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PlainBlackwood,
    ::testing::Values(AnswerRow{"NoAce", "KQJ84.KQ7.KQ3.Q2", "5C"}, AnswerRow{"OneAce", "AQJ84.KQ7.KQ3.Q2", "5D"},
                      AnswerRow{"TwoAces", "AQJ84.AQ7.KQ3.Q2", "5H"}, AnswerRow{"ThreeAces", "AQJ84.AQ7.AQ3.Q2", "5S"},
                      AnswerRow{"FourAcesLikeNone", "AQJ84.AQ7.AQ3.A2", "5C"}));

TEST(PlainBlackwood, RecordsTheAcesShownForTheSide)
{
    PrefsRestore keep;
    Answer("AQJ84.AQ7.KQ3.Q2", kMajorAsk, {{"RKCF", 0}});
    EXPECT_EQ(Auction.AcesShownNS, 2);
    EXPECT_EQ(Auction.AcesShownEW, 0);
}

// ---- Voids ----

TEST(BlackwoodVoids, TwoAcesAndAVoidBelowTheTrumpsAnswerFiveNotrump)
{
    PrefsRestore keep;
    EXPECT_EQ(Answer("AQJ842.AK73.KQ5.", kMajorAsk, {{"RKCF", 0}}), "5N");
    EXPECT_TRUE(ConsultManualAlert);
}

TEST(BlackwoodVoids, OneAceShowsTheVoidAtTheSixLevel)
{
    PrefsRestore keep;
    EXPECT_EQ(Answer("AQJ842.K973.KQ5.", kMajorAsk, {{"RKCF", 0}}), "6D");
}

TEST(BlackwoodVoids, AVoidInPartnersSuitIsNotShown)
{
    // North opened 1H, South bid 1S and asked after North's raise: the
    // spade void is partner's suit, so the plain step stands.
    PrefsRestore keep;
    const Calls calls = {"1H", "P", "1S", "P", "3S", "P", "4N", "P"};
    SetConvs({{"RKCF", 0}});
    SetUpTurn(".AQJ842.KQ73.K52", kNorth, calls);
    SetSideAgreedSuit('h');
    BlackwoodAsker = 'S';
    AnswerAceAsk();
    EXPECT_EQ(LastCallText(), "5D");
}

// ---- DOPI over the opponents' bid ----

class DopiAnswer : public ::testing::TestWithParam<AnswerRow> {};

TEST_P(DopiAnswer, StepsOverTheirBid)
{
    PrefsRestore keep;
    EXPECT_EQ(Answer(GetParam().Hand, kAskOvercalled, {{"RKCF", 0}}), GetParam().Expected);
    EXPECT_EQ(DOPIBidder, 'S');
}

INSTANTIATE_TEST_SUITE_P(Rows, DopiAnswer,
                         ::testing::Values(AnswerRow{"NoAceDoubles", "KQJ84.KQ7.KQ3.Q2", "X"},
                                           AnswerRow{"OneAcePasses", "AQJ84.KQ7.KQ3.Q2", "P"},
                                           AnswerRow{"TwoAcesNextSuit", "AQJ84.AQ7.KQ3.Q2", "5S"},
                                           AnswerRow{"ThreeAcesTwoSuitsUp", "AQJ84.AQ7.AQ3.Q2", "6C"}));

TEST(DopiAnswer, BelowTheAdvancedLevelThePlainStepsStand)
{
    PrefsRestore keep;
    EXPECT_EQ(Answer("AQJ84.KQ7.KQ3.Q2", kAskOvercalled, {{"RKCF", 0}, {"Advanced", 0}}), "6D");
    EXPECT_NE(DOPIBidder, 'S');
}

// ---- Key cards ----

class KeyCardAnswer : public ::testing::TestWithParam<AnswerRow> {};

TEST_P(KeyCardAnswer, StepsByKeyCards)
{
    PrefsRestore keep;
    EXPECT_EQ(Answer(GetParam().Hand, kMajorAsk, {{"RKCF", 1}}), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, KeyCardAnswer,
    ::testing::Values(AnswerRow{"ThreeAcesNoKing", "AQJ84.A73.A53.Q2", "5C"},
                      AnswerRow{"OneAce", "QJ984.A73.K53.Q2", "5D"},
                      AnswerRow{"FourKeyCards", "KQ984.A73.A53.A2", "5D"},
                      AnswerRow{"TwoWithoutTheQueen", "K984.A73.K53.Q32", "5H"},
                      AnswerRow{"TenCardFitCountsAsTheQueen", "K9842.A73.K53.Q2", "5S"},
                      AnswerRow{"TwoWithTheQueen", "KQ842.A73.K53.Q2", "5S"}));

TEST(KeyCardAnswer, RecordsTheStepAndTheQueen)
{
    PrefsRestore keep;
    Answer("KQ842.A73.K53.Q2", kMajorAsk, {{"RKCF", 1}});
    EXPECT_EQ(KeycardStep, 2);
    EXPECT_EQ(KeyQueenShower, 'S');
    Answer("QJ984.A73.K53.Q2", kMajorAsk, {{"RKCF", 1}});
    EXPECT_EQ(KeycardStep, 1);
}

TEST(KeyCardAnswer, HeartsAgreedWithKingAndQueenShowsTheQueenStep)
{
    PrefsRestore keep;
    const Calls calls = {"1H", "P", "3H", "P", "4N", "P"};
    SetConvs({{"RKCF", 1}});
    SetUpTurn("Q73.KQ842.K53.A2", kNorth, calls);
    SetSideAgreedSuit('h');
    BlackwoodAsker = 'N';
    AnswerAceAsk();
    EXPECT_EQ(LastCallText(), "5S");
    EXPECT_TRUE(RKCInUse);
}

TEST(KeyCardAnswer, OpponentsBidTurnsTheAnswerToDopi)
{
    PrefsRestore keep;
    // Over a five-level overcall the key-card steps give way to DOPI: one
    // ace passes.
    EXPECT_EQ(Answer("KQ842.A73.K53.Q2", kAskOvercalled, {{"RKCF", 1}}), "P");
}

// ---- Gerber ----

class PlainGerber : public ::testing::TestWithParam<AnswerRow> {};

TEST_P(PlainGerber, StepsByAces)
{
    PrefsRestore keep;
    EXPECT_EQ(Answer(GetParam().Hand, kGerberAsk, {{"BlackWoodF", 0}, {"GerberF", 1}, {"RKCF", 0}}, 'b'),
              GetParam().Expected);
    EXPECT_EQ(SideSlamStage(), '0');
}

INSTANTIATE_TEST_SUITE_P(Rows, PlainGerber,
                         ::testing::Values(AnswerRow{"NoAce", "KQ84.KQ7.KQ3.Q82", "4D"},
                                           AnswerRow{"OneAce", "AQ84.KQ7.KQ3.Q82", "4H"},
                                           AnswerRow{"TwoAces", "AQ84.AQ7.KQ3.Q82", "4S"},
                                           AnswerRow{"ThreeAces", "AQ84.AQ7.AQ3.Q82", "4N"},
                                           AnswerRow{"FourAcesLikeNone", "AQ84.AQ7.AQ3.A82", "4D"}));

TEST(KeyCardGerber, WithoutAgreementTwoAcesAndAGoodLongSuitBidNotrump)
{
    // North opened 1D, South's 1S, North's 1NT and South's 4C: the side's
    // third round, nothing agreed.
    PrefsRestore keep;
    const Calls calls = {"1D", "P", "1S", "P", "1N", "P", "4C", "P"};
    const std::vector<ConvSetting> convs = {{"BlackWoodF", 0}, {"GerberF", 1}, {"RKCF", 1}};
    EXPECT_EQ(Answer("K84.A76.Q3.AKQ82", calls, convs, 'b'), "4N");
    EXPECT_EQ(Answer("K84.A76.Q3.AJ982", calls, convs, 'b'), "4S");
    EXPECT_EQ(Answer("A84.A76.A3.QJ982", calls, convs, 'b'), "4D");
}

TEST(AceAskAnswer, WithoutAnAskTheAnswerIsAPass)
{
    PrefsRestore keep;
    SetUpTurn("AQJ84.KQ7.KQ3.Q2", kNorth, {"1S", "P", "3S", "P"});
    AnswerAceAsk();
    EXPECT_EQ(LastCallText(), "P");
}

// ---- Through the opener's round-two dispatch ----

TEST(AceAskAnswer, OpenerAnswersPartnersDirectAsk)
{
    PrefsRestore keep;
    EXPECT_EQ(CallAfter("AQJ84.KQ7.KQ3.Q2", kNorth, {"1S", "P", "4N", "P"}), "5D");
    EXPECT_EQ(CallAfter("AQJ84.AQ7.AQ3.Q2", kNorth, {"1S", "P", "4N", "P"}), "5S");
}

} // namespace
