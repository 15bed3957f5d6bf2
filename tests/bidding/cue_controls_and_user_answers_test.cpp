// The reads of the deal's cue-bid record against the hand's controls (the
// suits still without a first-round cue bid, the kings and voids held, the
// second-round controls cue-bid below the agreed major), and what the
// user's answers to slam asks record for the computer partner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/common/keycard_marks.h"
#include "bidding/common/slam_answers.h"
#include "bidding/slam/ace_ask_answers.h"
#include "bidding/slam/entries.h"
#include "bidding/slam/slam_marks.h"
#include "bidding/late_rounds/round6_frame.h"
#include "core/alert_flags.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/seats.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// North holds `hand` after 1S - 3S; `agreed` is the side's strain ('b'
// none); every suit starts without a cue bid of either kind.
void Hold(const char* hand, WideChar agreed = 's', const std::vector<std::string>& calls = {"1S", "P", "3S", "P"})
{
    SetUpTurn(hand, kNorth, calls);
    if (agreed != 'b') SetSideAgreedSuit(agreed);
    for (i32 s = 1; s <= 4; ++s) {
        UncuedSuit(s) = true;
        NoKingCueSuit(s) = true;
    }
}

// Only the suits listed are still without a first-round cue bid.
void OnlyUncued(std::initializer_list<i32> suits)
{
    for (i32 s = 1; s <= 4; ++s) UncuedSuit(s) = false;
    for (i32 s : suits) UncuedSuit(s) = true;
}

TEST(SoleUncuedSuit, NumbersTheSuitSpadesHeartsClubsDiamonds)
{
    Hold("AK32.K32.K32.K32");
    OnlyUncued({kClubs});
    EXPECT_EQ(SoleUncuedSuit(), 3);
    OnlyUncued({kDiamonds});
    EXPECT_EQ(SoleUncuedSuit(), 4);
    OnlyUncued({kSpades});
    EXPECT_EQ(SoleUncuedSuit(), 1);
}

TEST(SoleUncuedSuit, NoneWithTwoOrNoSuitsLeft)
{
    Hold("AK32.K32.K32.K32");
    OnlyUncued({kClubs, kHearts});
    EXPECT_EQ(SoleUncuedSuit(), 0);
    OnlyUncued({});
    EXPECT_EQ(SoleUncuedSuit(), 0);
}

TEST(OneUncuedSuitLeft, TheLastSuitMustNotBeTrumps)
{
    Hold("AK32.K32.K32.K32", 's');
    OnlyUncued({kHearts});
    EXPECT_TRUE(OneUncuedSuitLeft());
    OnlyUncued({kSpades});
    EXPECT_FALSE(OneUncuedSuitLeft());
    OnlyUncued({kHearts, kClubs});
    EXPECT_FALSE(OneUncuedSuitLeft());
}

TEST(ClearControlledUncuedSuits, VoidInTheOnlyRemainingSuitClearsIt)
{
    Hold("AK32.K5432.KQ32.");
    OnlyUncued({kDiamonds});
    EXPECT_TRUE(ClearControlledUncuedSuits());
    EXPECT_FALSE(UncuedSuit(kDiamonds));
}

TEST(ClearControlledUncuedSuits, ClearsTheAceSuitsAndKeepsTheOthers)
{
    Hold("AK32.K32.A32.K32");
    OnlyUncued({kSpades, kHearts, kClubs});
    EXPECT_FALSE(ClearControlledUncuedSuits());
    EXPECT_FALSE(UncuedSuit(kSpades));
    EXPECT_FALSE(UncuedSuit(kClubs));
    EXPECT_TRUE(UncuedSuit(kHearts));
}

TEST(KingOrVoidInEverySuit, KingsFirstOrSecondAndVoidsCount)
{
    Hold("AK32.K32.KQ32.K2");
    EXPECT_TRUE(KingOrVoidInEverySuit());
    Hold("AK32.K5432.KQ32.");
    EXPECT_TRUE(KingOrVoidInEverySuit());
    Hold("AK32.K32.Q432.K2");
    EXPECT_FALSE(KingOrVoidInEverySuit());
}

TEST(KingsInOtherThreeSuits, KingsOutsideACueBidSuit)
{
    Hold("A432.K32.K32.K32");
    EXPECT_FALSE(KingsInOtherThreeSuits());  // nothing cue-bid yet
    UncuedSuit(kSpades) = false;
    EXPECT_TRUE(KingsInOtherThreeSuits());
    Hold("A432.K32.Q32.K32");
    UncuedSuit(kSpades) = false;
    EXPECT_FALSE(KingsInOtherThreeSuits());
}

TEST(KingCuesBelowTrumps, BothMinorsBelowHeartsAndHeartsTooBelowSpades)
{
    Hold("AK32.K32.K32.K32", 'h');
    NoKingCueSuit(kClubs) = false;
    EXPECT_FALSE(KingCuesBelowTrumps());
    NoKingCueSuit(kDiamonds) = false;
    EXPECT_TRUE(KingCuesBelowTrumps());
    Hold("AK32.K32.K32.K32", 's');
    NoKingCueSuit(kClubs) = false;
    NoKingCueSuit(kDiamonds) = false;
    EXPECT_FALSE(KingCuesBelowTrumps());
    NoKingCueSuit(kHearts) = false;
    EXPECT_TRUE(KingCuesBelowTrumps());
    EXPECT_TRUE(KingCueBidInSuit(kHearts));
    EXPECT_FALSE(KingCueBidInSuit(kSpades));
}

TEST(PartnerKingCuedSuitWithoutAce, PartnersCueSuitWithoutTheAce)
{
    const std::vector<std::string> calls = {"1S", "P", "3S", "P", "4C", "P", "4H", "P"};
    Hold("AK32.Q32.A32.K32", 's', calls);
    EXPECT_FALSE(PartnerKingCuedSuitWithoutAce());  // no king cue in hearts yet
    NoKingCueSuit(kHearts) = false;
    EXPECT_TRUE(PartnerKingCuedSuitWithoutAce());
    Hold("AK32.A32.A32.K32", 's', calls);
    NoKingCueSuit(kHearts) = false;
    EXPECT_FALSE(PartnerKingCuedSuitWithoutAce());
}

TEST(HasSideAceKing, AceKingOutsideTrumps)
{
    Hold("AK32.AK2.Q32.432", 's');
    EXPECT_TRUE(HasSideAceKing());
    Hold("AK32.AQ2.Q32.K32", 's');
    EXPECT_FALSE(HasSideAceKing());
}

TEST(FirstSuitWithoutAce, SpadesHeartsClubsDiamondsNoneWithAVoidOrFourAces)
{
    Hold("A32.A32.K432.A32");
    EXPECT_EQ(FirstSuitWithoutAce(), kClubs);
    Hold("K32.A32.A432.A32");
    EXPECT_EQ(FirstSuitWithoutAce(), kSpades);
    Hold("A32.A32.A432.A32");
    EXPECT_EQ(FirstSuitWithoutAce(), 0);
    Hold("A432.K5432.KQ32.");
    EXPECT_EQ(FirstSuitWithoutAce(), 0);
}

// South, the user, answers partner's ask: the side's cells after `calls`
// (North dealt) with South to act and `answer` as the user's call.
void UserAnswers(const std::vector<std::string>& calls, TCallRec answer, const std::vector<ConvSetting>& convs = {})
{
    FreshDeal(kNorth);
    SetConvs(convs);
    ScriptAuction(calls);
    SetBidSeatS();
    HumanBid = answer;
    KeycardStep = -1;
    RKCInUse = false;
}

TEST(RecordUserKeycardStep, TheStepOfTheAnswerToFourNotrump)
{
    PrefsRestore keep;
    UserAnswers({"1S", "P", "3S", "P", "4N", "P", "5D"}, TCallRec{'5', 'd', 'S'}, {{"RKCF", 1}});
    RecordUserKeycardStep();
    EXPECT_EQ(KeycardStep, 1);
    EXPECT_FALSE(RKCInUse);
    UserAnswers({"1S", "P", "3S", "P", "4N", "P", "5S"}, TCallRec{'5', 's', 'S'}, {{"RKCF", 1}});
    RecordUserKeycardStep();
    EXPECT_EQ(KeycardStep, 2);
    EXPECT_TRUE(RKCInUse);
}

TEST(RecordUserMinorKeycardStep, StepsAboveTheAgreedMinorAndTheStageStarts)
{
    PrefsRestore keep;
    UserAnswers({"1D", "P", "2D", "P", "4D", "P"}, TCallRec{'4', 's', 'S'}, {{"RKCF", 1}});
    SetSideAgreedSuit('d');
    SetSideSlamStage(' ');
    RecordUserMinorKeycardStep();
    EXPECT_EQ(KeycardStep, 1);
    EXPECT_EQ(SideSlamStage(), '0');
    UserAnswers({"1C", "P", "2C", "P", "4C", "P"}, TCallRec{'4', 't', 'S'}, {{"RKCF", 1}});
    SetSideAgreedSuit('c');
    RecordUserMinorKeycardStep();
    EXPECT_EQ(KeycardStep, 2);
    EXPECT_TRUE(RKCInUse);
}

TEST(UserAnswerStep, StepsAboveTheAskAndTheValuePassedOtherwise)
{
    PrefsRestore keep;
    const std::vector<std::string> queenAsk = {"1S", "P", "3S", "P", "4N", "P", "5C", "P", "5D", "P"};
    UserAnswers(queenAsk, TCallRec{'5', 'h', 'S'});
    EXPECT_EQ(UserAnswerStep(-1), 0);
    UserAnswers(queenAsk, TCallRec{'5', 't', 'S'});
    EXPECT_EQ(UserAnswerStep(-1), 2);
    UserAnswers(queenAsk, TCallRec{'6', 'c', 'S'});
    EXPECT_EQ(UserAnswerStep(7), 7);
    UserAnswers({"1S", "P", "3S", "P", "4N", "P", "5C", "P", "5H", "P"}, TCallRec{'6', 'c', 'S'});
    EXPECT_EQ(UserAnswerStep(-1), 2);
}

TEST(RecordUserAceAnswer, DopiStepsCountFromTheirSuit)
{
    PrefsRestore keep;
    UserAnswers({"1S", "P", "3S", "P", "4N", "5H"}, TCallRec{'5', 's', 'S'});
    RecordUserAceAnswer();
    EXPECT_EQ(DOPIBidder, 'S');
    EXPECT_EQ(Auction.AcesShownNS, 2);
    UserAnswers({"1S", "P", "3S", "P", "4N", "5H"}, TCallRec{'6', 'c', 'S'});
    RecordUserDOPIAnswer();
    EXPECT_EQ(Auction.AcesShownNS, 3);
}

TEST(PartnerBid4NT, SecondToSixthBidsOnly)
{
    PrefsRestore keep;
    UserAnswers({"1S", "P", "3S", "P", "4N", "P"}, TCallRec{'5', 'd', 'S'});
    EXPECT_TRUE(PartnerBid4NT());
    UserAnswers({"4N", "P"}, TCallRec{'5', 'd', 'S'});
    EXPECT_FALSE(PartnerBid4NT());
}

// The round-six decider's own reads: partner's club call as a Gerber ask,
// and the pass that decides the turn.
TEST(PartnerAskedGerber, FourOrFiveClubsOverTheSidesFourOfTheAgreedSuit)
{
    PrefsRestore keep;
    SetUpTurn("AK32.K32.K32.K32", kNorth, {"1S", "P", "3S", "P"});
    SetConvs({{"GerberF", 1}});
    GerberAsker = 'S';
    late_rounds::Round6Frame f;
    f.Agreed = 's';
    f.Fifth = TCallRec{'4', 's', 'N'};
    f.Last = TCallRec{'5', 'c', 'S'};
    EXPECT_TRUE(late_rounds::PartnerAskedGerber(f));
    f.Agreed = 'c';
    f.Fifth.Strain = 'c';
    EXPECT_FALSE(late_rounds::PartnerAskedGerber(f));
    // 4C after the side's fifth bid in notrump below the four level.
    f.Fifth = TCallRec{'3', 't', 'N'};
    f.Last = TCallRec{'4', 'c', 'S'};
    EXPECT_TRUE(late_rounds::PartnerAskedGerber(f));
    f.Last = TCallRec{'5', 'c', 'S'};
    EXPECT_FALSE(late_rounds::PartnerAskedGerber(f));
    GerberAsker = 'b';
}

TEST(PassAndSetDecided, PassesAndDecidesTheTurn)
{
    PrefsRestore keep;
    SetUpTurn("AK32.K32.K32.K32", kNorth, {"1S", "P", "3S", "P"});
    late_rounds::Round6Frame f;
    const i32 before = RecordedCallCount();
    f.PassAndSetDecided();
    EXPECT_TRUE(f.Decided);
    EXPECT_EQ(RecordedCallCount(), before + 1);
    EXPECT_EQ(LastCallText(), "P");
}

} // namespace
