// The minor-suit key-card scheme: the answer to partner's ask in the agreed
// minor by the steps above it, the answer to the king ask that follows, and
// the asker's decision after the answer.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/keycard_marks.h"
#include "bidding/common/slam_answers.h"
#include "bidding/slam/entries.h"
#include "bidding/slam/slam_dispatch.h"
#include "core/alert_flags.h"
#include "core/bid_memory.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Calls = std::vector<std::string>;

void SetUpSide(const char* hand, const Calls& calls, WideChar agreed, const std::vector<ConvSetting>& convs = {})
{
    std::vector<ConvSetting> all = {{"RKCF", 1}};
    all.insert(all.end(), convs.begin(), convs.end());
    SetConvs(all);
    SetUpTurn(hand, kNorth, calls);
    SetSideAgreedSuit('b');
    SetSideAgreedSuit(agreed);
    SlamConvUsedF = false;
}

// ---- The answer to the ask ----

// North opened 1C, South raised to 2C, North asked with 4C; the same in
// diamonds.
const Calls kClubAsk = {"1C", "P", "2C", "P", "4C", "P"};
const Calls kDiamondAsk = {"1D", "P", "2D", "P", "4D", "P"};

struct ReplyRow {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    WideChar Agreed;
    WideChar Strain;   // '?' the strain passed in, left as it was
    i32 Step;          // 9: the step left as it was
    bool QueenShown;   // the key-card reading marked in use
};
void PrintTo(const ReplyRow& r, std::ostream* os) { *os << r.Name; }

class MinorKeyCardAnswer : public ::testing::TestWithParam<ReplyRow> {};

TEST_P(MinorKeyCardAnswer, StepsAboveTheAgreedMinor)
{
    PrefsRestore keep;
    const ReplyRow& r = GetParam();
    SetUpSide(r.Hand, r.Agreed == 'c' ? kClubAsk : kDiamondAsk, r.Agreed);
    KeycardStep = 9;
    Auction.NewLevel = '-';
    WideChar strain = '?';
    MinorKeyCardReply(strain);
    EXPECT_EQ(strain, r.Strain);
    EXPECT_EQ(KeycardStep, r.Step);
    EXPECT_EQ(RKCInUse, r.QueenShown);
    EXPECT_EQ(Auction.NewLevel, '1');
    EXPECT_EQ(SideSlamStage(), '0');
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MinorKeyCardAnswer,
    ::testing::Values(
        ReplyRow{"ClubsNoKeyCardBidsDiamonds", "K52.Q43.J8765.K2", 'c', 'd', 0, false},
        ReplyRow{"ClubsOneKeyCardBidsHearts", "A52.Q43.J8765.K2", 'c', 'h', 1, false},
        ReplyRow{"ClubsTwoWithoutQueenBidSpades", "A52.A43.J8765.K2", 'c', 's', 2, false},
        ReplyRow{"ClubsTwoWithQueenBidNotrump", "A52.K43.AQ765.32", 'c', 't', 2, true},
        // Three key cards share the spade answer with two, at step 0.
        ReplyRow{"ClubsThreeKeyCardsBidSpadesAtFirstStep", "A52.A43.A8765.32", 'c', 's', 0, false},
        ReplyRow{"ClubsFourKeyCardsLeaveTheStrain", "A52.A43.AK765.32", 'c', '?', 9, false},
        ReplyRow{"ClubsFiveKeyCardsLeaveTheStrain", "A52.A4.AK765.A32", 'c', '?', 9, false},
        ReplyRow{"DiamondsNoKeyCardBidsHearts", "K52.Q43.K2.J8765", 'd', 'h', 0, false},
        ReplyRow{"DiamondsOneKeyCardBidsSpades", "A52.Q43.K2.J8765", 'd', 's', 1, false},
        ReplyRow{"DiamondsTwoWithoutQueenBidNotrump", "A52.A43.K2.J8765", 'd', 't', 2, false},
        // Two with the queen and three key cards share the club answer.
        ReplyRow{"DiamondsTwoWithQueenBidClubs", "A52.K43.32.AQ765", 'd', 'c', 2, true},
        ReplyRow{"DiamondsThreeKeyCardsBidClubs", "A52.A43.32.A8765", 'd', 'c', 0, false}),
    [](const ::testing::TestParamInfo<ReplyRow>& info) { return std::string(info.param.Name); });

// The answer raises the consult-the-manual alert when the user asked for it.
TEST(MinorKeyCardAnswerAlert, RaisedWhenAsked)
{
    PrefsRestore keep;
    SetUpSide("A52.Q43.J8765.K2", kClubAsk, 'c');
    Prefs.AConsultMF = true;
    ConsultManualAlert = false;
    WideChar strain = 'b';
    MinorKeyCardReply(strain);
    EXPECT_TRUE(ConsultManualAlert);
}

// With a major agreed and the opponents' bid over 4NT the answer is by
// the DOPI steps: two aces name the next suit above theirs.
TEST(MinorKeyCardAnswerAlert, OtherStrainAnswersByDopiSteps)
{
    PrefsRestore keep;
    SetUpSide("A52.K8743.A8.432", {"1H", "P", "3H", "P", "4N", "5C"}, 'h');
    WideChar strain = 'b';
    MinorKeyCardReply(strain);
    EXPECT_EQ(strain, 'd');
    EXPECT_EQ(DOPIBidder, 'S');
}

// ---- The answer to the king ask ----

// Diamonds agreed: North's 5H asks for kings. Clubs agreed: North's 5D.
const Calls kDiamondsKingAsk = {"1D", "P", "2D", "P", "4D", "P", "4S", "P", "5H", "P"};
const Calls kClubsKingAsk = {"1C", "P", "2C", "P", "4C", "P", "4H", "P", "5D", "P"};
// Diamonds agreed, North's 5S is no king ask in this scheme.
const Calls kDiamondsFiveSpades = {"1D", "P", "2D", "P", "4D", "P", "4H", "P", "5S", "P"};

struct KingRow {
    const char* Name;
    const char* Hand;
    Calls Auction;
    WideChar Agreed;
    WideChar Strain;
};
void PrintTo(const KingRow& r, std::ostream* os) { *os << r.Name; }

class MinorKingAnswer : public ::testing::TestWithParam<KingRow> {};

TEST_P(MinorKingAnswer, NamesTheKing)
{
    PrefsRestore keep;
    const KingRow& r = GetParam();
    SetUpSide(r.Hand, r.Auction, r.Agreed);
    SetSideSlamStage('1');
    WideChar strain = 'b';
    MinorKingReply(strain);
    EXPECT_EQ(strain, r.Strain);
    EXPECT_EQ(SideSlamStage(), '2');
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MinorKingAnswer,
    ::testing::Values(
        KingRow{"DiamondsClubKingBidsClubs", "K52.K43.K8.Q7432", kDiamondsKingAsk, 'd', 'c'},
        KingRow{"DiamondsSpadeKingBidsSpades", "K52.K43.Q8.A7432", kDiamondsKingAsk, 'd', 's'},
        KingRow{"DiamondsHeartKingBidsNotrump", "Q52.K43.Q8.A7432", kDiamondsKingAsk, 'd', 't'},
        KingRow{"DiamondsNoKingBidsDiamonds", "Q52.Q43.Q8.A7432", kDiamondsKingAsk, 'd', 'd'},
        KingRow{"ClubsHeartKingBidsHearts", "K52.K43.A7432.Q8", kClubsKingAsk, 'c', 'h'},
        KingRow{"ClubsSpadeKingBidsSpades", "K52.Q43.A7432.K8", kClubsKingAsk, 'c', 's'},
        KingRow{"ClubsDiamondKingBidsNotrump", "Q52.Q43.A7432.K8", kClubsKingAsk, 'c', 't'},
        KingRow{"ClubsNoKingBidsClubs", "Q52.Q43.A7432.Q8", kClubsKingAsk, 'c', 'c'},
        KingRow{"OtherAskReturnsToTheMinor", "K52.K43.K8.Q7432", kDiamondsFiveSpades, 'd', 'd'}),
    [](const ::testing::TestParamInfo<KingRow>& info) { return std::string(info.param.Name); });

// Through the slam dispatcher: the answering hand at stage '1' after the
// inverted minor raise answers the king ask with its club king.
TEST(MinorKingAnswerThroughDispatch, ClubKingOverHeartAsk)
{
    PrefsRestore keep;
    SetUpSide("A52.K43.K8.Q7432", kDiamondsKingAsk, 'd', {{"VelInvMinorR", 1}, {"BlackWoodF", 1}});
    MarkSideJumpBid();
    BlackwoodAsker = 'N';
    SetSideLevel1();
    bool done = false;
    ContinueSlamConv(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(LastCallText(), "6C");
    EXPECT_EQ(SideSlamStage(), '2');
}

// ---- The asker's decision ----

struct AskerRow {
    const char* Name;
    const char* Hand;
    Calls Auction;     // ends with partner's answer; North to act
    WideChar Agreed;
    i32 Step;          // the step of partner's answer
    const char* Expected;  // "6D"; "1H" the cheapest; "-D" at the level left; "P" a pass wanted
    WideChar Stage;
    bool Used;
    bool QueenShown = false;  // partner's answer marked the key-card reading in use
    std::vector<ConvSetting> Convs = {};
};
void PrintTo(const AskerRow& r, std::ostream* os) { *os << r.Name; }

std::string CallText(bool done, bool passWanted, WideChar strain)
{
    if (passWanted) return "P";
    if (!done) return "";
    const char s = strain == 't' ? 'N' : static_cast<char>(strain - 'a' + 'A');
    return std::string(1, static_cast<char>(Auction.NewLevel)) + s;
}

Calls DiamondsAnswered(const char* answer) { return {"1D", "P", "2D", "P", "4D", "P", answer, "P"}; }
Calls ClubsAnswered(const char* answer) { return {"1C", "P", "2C", "P", "4C", "P", answer, "P"}; }

class MinorKeyCardAsker : public ::testing::TestWithParam<AskerRow> {};

TEST_P(MinorKeyCardAsker, DecidesAfterTheAnswer)
{
    PrefsRestore keep;
    const AskerRow& r = GetParam();
    SetUpSide(r.Hand, r.Auction, r.Agreed, r.Convs);
    KeycardStep = r.Step;
    RKCInUse = r.QueenShown;
    BlackwoodAsker = 'N';
    SetSideSlamStage('0');
    Auction.NewLevel = '-';
    bool done = false;
    bool passWanted = true;
    WideChar strain = 'b';
    MinorKeyCardAskerDecision(done, passWanted, strain);
    EXPECT_EQ(CallText(done, passWanted, strain), r.Expected);
    EXPECT_EQ(SideSlamStage(), r.Stage);
    EXPECT_EQ(SlamConvUsedF, r.Used);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MinorKeyCardAsker,
    ::testing::Values(
        // All key cards, the trump queen third, a singleton ace: seven with
        // three kings, six with two.
        AskerRow{"QueenThirdAndSingletonAceWithThreeKingsBidSeven", "K5.AK43.A.AKQ432", DiamondsAnswered("4S"), 'd',
                 1, "7D", ' ', true},
        AskerRow{"QueenThirdAndSingletonAceWithTwoKingsBidSix", "Q5.AK43.A.AKQ432", DiamondsAnswered("4S"), 'd', 1,
                 "6D", ' ', true},
        // Two side kings, a singleton ace and the trump queen: seven, with
        // the sequence left open.
        AskerRow{"TwoSideKingsSingletonAndQueenBidSeven", "AK52.AK4.A.Q8432", DiamondsAnswered("4N"), 'd', 2, "7D",
                 '1', false},
        // Two side kings and partner's queen: the step above the answer.
        AskerRow{"TwoSideKingsAndPartnersQueenAskOn", "AK52.AK4.A3.8432", DiamondsAnswered("5C"), 'd', 2, "1H", '1',
                 false, true},
        // All key cards but too little for more: six.
        AskerRow{"AllKeyCardsMinimumBidSix", "A852.A43.A3.8432", DiamondsAnswered("4N"), 'd', 2, "6D", ' ', true},
        // The kings add up: seven with the trump queen shown, else the next
        // step at the five level asks for it.
        AskerRow{"KingsAddUpWithPartnersQueenBidSeven", "AK52.AK4.AK3.432", DiamondsAnswered("5C"), 'd', 2, "7D", ' ',
                 true, true},
        AskerRow{"KingsAddUpWithoutQueenAskForIt", "AK52.AK4.AK3.432", DiamondsAnswered("4N"), 'd', 2, "5C", '1',
                 false},
        // Four key cards opposite one and a very strong hand: six.
        AskerRow{"FourKeyCardsOppositeOneStrongHandBidsSix", "AQ5.AQ4.AJ32.AQ3", ClubsAnswered("4H"), 'c', 1, "6C",
                 '1', false},
        // Long trumps and values: six, the sequence left open.
        AskerRow{"LongDiamondsAndValuesBidSix", "AQ5.AQ4.A.QJ8432", DiamondsAnswered("4N"), 'd', 2, "6D", '1', false},
        // Without the long trumps, a useful singleton still reaches six,
        // and the sequence ends.
        AskerRow{"UsefulSingletonWithoutLongTrumpsBidsSix", "AQ54.AKQ3.A.QJ83", DiamondsAnswered("4N"), 'd', 2,
                 "6D", ' ', true},
        // Five clubs count as long with Acol.
        AskerRow{"FiveClubsWithAcolBidSix", "AQ54.AQ4.QJ832.A", ClubsAnswered("4N"), 'c', 2, "6C", '1', false, false,
                 {{"ACOLF", 1}}},
        AskerRow{"FiveClubsWithoutAcolBidSixAndEnd", "AQ54.AQ4.QJ832.A", ClubsAnswered("4N"), 'c', 2, "6C", ' ',
                 true},
        // The step and the key cards here make four: a weak hand signs off
        // at the level left; the trump queen bids six; otherwise the next
        // step asks for it.
        AskerRow{"StepAndKeyCardsMakeFourWeakHandSignsOff", "A852.A43.A3.8432", DiamondsAnswered("4S"), 'd', 1, "-D",
                 '1', true},
        AskerRow{"StepAndKeyCardsMakeFourWithQueenBidSix", "AK52.AQJ.A3.Q432", DiamondsAnswered("4S"), 'd', 1, "6D",
                 ' ', true},
        AskerRow{"StepAndKeyCardsMakeFourWithoutQueenAskForIt", "AKQ2.AQJ.A3.8432", DiamondsAnswered("4S"), 'd', 1,
                 "1N", '1', false},
        // Short of key cards with game bid in the minor: pass.
        AskerRow{"ShortOfKeyCardsAtGamePass", "A852.K43.K3.8432", DiamondsAnswered("5D"), 'd', 0, "P", '0', false},
        // Otherwise the cheapest bid in the minor, the convention used up.
        AskerRow{"ShortOfKeyCardsBelowGameSignOff", "A852.K43.K3.8432", DiamondsAnswered("4H"), 'd', 0, "1D", '1',
                 true}),
    [](const ::testing::TestParamInfo<AskerRow>& info) { return std::string(info.param.Name); });

} // namespace
