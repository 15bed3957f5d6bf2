// The small competitive services the notrump and competitive rules call:
// the transfer and long-minor answers, the penalty doubles, the splinter,
// the fourth suit and a few hand tests, each from fixed hands.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/auction_predicates.h"
#include "bidding/common/bidding_markers.h"
#include "bidding/common/hand_tests.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/michaels_tests.h"
#include "bidding/competitive/penalty_doubles.h"
#include "bidding/notrump/defence_routines.h"
#include "bidding/notrump/entries.h"
#include "bidding/notrump/nt_helpers.h"
#include "core/alert_flags.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/sides.h"
#include "tests/bidding/competitive_support.h"
#include "bidding/common/response_choices.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// ---- Transfer and long-minor answers after partner's 1NT ----

struct TransferRow {
    const char* Name;
    const char* Hand;
    std::vector<ConvSetting> Convs;
    WideChar Strain;
    WideChar Level;  // 0: no level set (the caller's level stands)
    bool Pending;    // the transfer marks
};

void PrintTo(const TransferRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<TransferRow>;

class TransferResponse : public ::testing::TestWithParam<TransferRow> {};

TEST_P(TransferResponse, ChoosesTheCall)
{
    const TransferRow& row = GetParam();
    SetConvs(row.Convs);
    SeatWith(row.Hand, 1, {"1N", "P"});
    Auction.NewLevel = 0;
    WideChar strain = 'b';
    NTTransferResponse(strain);
    EXPECT_EQ(strain, row.Strain) << row.Name;
    EXPECT_EQ(Auction.NewLevel, row.Level) << row.Name;
    EXPECT_EQ(TransferPendingF, row.Pending) << row.Name;
}

const std::vector<ConvSetting> kAllTransfers = {{"MajOnly", 0}};

const TransferRow kTransferRows[] = {
    {"five hearts transfer through diamonds", "84.KJ853.Q72.J62", {}, 'd', '1', true},
    {"five spades transfer through hearts", "KJ853.84.Q72.J62", {}, 'h', '1', true},
    {"equal majors transfer to spades", "KJ853.Q8652.7.J6", {}, 'h', '1', true},
    {"six spades and five hearts transfer to hearts", "KJ8532.Q8652.7.J", {}, 'd', '1', true},
    {"six good clubs through 2S with every transfer", "8.72.KQJ9863.742", kAllTransfers, 's', 0, true},
    {"six clubs over the majors-only card through 2S", "8.72.KQ98632.742", {}, 's', '2', true},
    {"no long suit: no call", "K84.Q73.J952.J62", {}, 'b', 0, false},
};

INSTANTIATE_TEST_SUITE_P(Rows, TransferResponse, ::testing::ValuesIn(kTransferRows), RowName);

TEST(LongMinorResponse, SevenDiamondsWithShortnessJumpToGame)
{
    SeatWith("7.J62.84.AKQ9753", 1, {"1N", "P"});
    bool decided = false;
    WideChar strain = 'b';
    EXPECT_TRUE(NTLongMinorResponse(decided, strain));
    EXPECT_TRUE(decided);
    EXPECT_EQ(strain, 'd');
    EXPECT_EQ(Auction.NewLevel, '5');
}

TEST(LongMinorResponse, WeakSixClubsWithShortnessUseStayman)
{
    SeatWith("7.J62.J98753.842", 1, {"1N", "P"});
    bool decided = false;
    WideChar strain = 'b';
    EXPECT_TRUE(NTLongMinorResponse(decided, strain));
    EXPECT_EQ(strain, 'c');
    EXPECT_EQ(Auction.NewLevel, '2');
    EXPECT_TRUE(StaymanClubsF);
    ActAs(3);
    EXPECT_TRUE(SideUsedStayman());
}

TEST(LongMinorResponse, PoorDiamondsAreLeftUndecidedWithTheStrainSet)
{
    SeatWith("7.J62.842.J98753", 1, {"1N", "P"});
    bool decided = false;
    WideChar strain = 'b';
    EXPECT_FALSE(NTLongMinorResponse(decided, strain));
    EXPECT_FALSE(decided);
    EXPECT_EQ(strain, 'd');
}

// ---- Penalty doubles ----

TEST(PenaltyDoubleDecision, QuickTricksAgainstAFourLevelContractDouble)
{
    SeatWith("A72.84.KQ853.A62", 1, {"1S", "4H"});
    CallFlags[1] = true;
    const i32 before = RecordedCallCount();
    i32 caseNum = -1;
    bool done = false;
    PenaltyDoubleDecision(caseNum, done);
    EXPECT_EQ(caseNum, 3);
    EXPECT_TRUE(done);
    EXPECT_EQ(RecordedCallCount(), before + 1);
    EXPECT_EQ(LastCallText(), "X");
}

TEST(PenaltyDoubleDecision, TheRedoubleByteLeavesEverything)
{
    SeatWith("A72.84.KQ853.A62", 1, {"1S", "4H"});
    CallFlags[2] = true;
    i32 caseNum = 7;
    bool done = true;
    PenaltyDoubleDecision(caseNum, done);
    EXPECT_FALSE(done);
    EXPECT_EQ(caseNum, 7);
}

TEST(PenaltyTricks, OneLevelNeedsSixHalfTricksForCaseThree)
{
    SeatWith("AK2.84.AK853.A62", 1, {"1S", "1N"});
    EXPECT_TRUE(PenaltyTricksEnough(3));
    EXPECT_FALSE(PenaltyTricksEnough(0));
}

TEST(ConsiderPenaltyDouble, LengthAndHonoursInTheirSuitDouble)
{
    SeatWith("72.KQJ9.Q853.J62", 1, {"1S", "2H"});
    const i32 before = RecordedCallCount();
    bool made = false;
    ConsiderPenaltyDouble(made);
    EXPECT_TRUE(made);
    EXPECT_EQ(RecordedCallCount(), before + 1);
    EXPECT_EQ(LastCallText(), "X");
}

TEST(ConsiderPenaltyDouble, PartnersOwnContractIsNeverDoubled)
{
    SeatWith("72.KQJ9.Q853.J62", 1, {"1S", "P"});
    bool made = false;
    ConsiderPenaltyDouble(made);
    EXPECT_FALSE(made);
}

// ---- The splinter ----

TEST(Splinter, SingletonClubJumpsToFourAndAgreesPartnersMajor)
{
    SeatWith("K72.KQ94.7.AJ862", 1, {"1H", "P"});
    bool done = false;
    WideChar strain = 'b';
    TrySplinterBid(done, strain);
    EXPECT_TRUE(done);
    EXPECT_EQ(strain, 'c');
    EXPECT_EQ(Auction.NewLevel, '4');
    EXPECT_EQ(SplinterBid.Bidder, 'S');
    EXPECT_EQ(SplinterBid.Strain, 'c');
    ActAs(3);
    EXPECT_EQ(SideAgreedSuit(), 'h');
}

TEST(Splinter, RefusedWhenTheSideHasBidAtTheThreeLevel)
{
    SeatWith("K72.KQ94.7.AJ862", 1, {"3H", "P"});
    bool done = true;
    WideChar strain = 'x';
    TrySplinterBid(done, strain);
    EXPECT_FALSE(done);
    EXPECT_EQ(strain, 'b');
    EXPECT_EQ(Auction.NewLevel, '1');
}

// ---- Hand tests and suit finders ----

TEST(HandTests, ChooseBetterMajorCountsTenOrBetter)
{
    SeatWith("AK532.QJT94.72.6", 1, {});
    EXPECT_EQ(ChooseBetterMajor(), 'h');
}

TEST(HandTests, PrefersNotrumpWithWeakMajorAndShortHonours)
{
    // 15 HCP for 15-17, a weak four-card spade suit, a queen doubleton and
    // Q-J-x-x of clubs: three points for notrump.
    SeatWith("K742.Q5.QJ52.AKJ", 1, {});
    EXPECT_TRUE(PrefersNotrumpToStayman());
}

TEST(HandTests, FlatHandWeakSuitsNeedsAFlatShape)
{
    SeatWith("8742.9652.A3.AKQ", 1, {});
    EXPECT_TRUE(FlatHandWeakSuits());
    SeatWith("87432.962.A3.AKQ", 1, {});
    EXPECT_FALSE(FlatHandWeakSuits());
}

// The suits the side has named naturally, after auctions from North: the
// marks as spades, hearts, diamonds, clubs ('-' for a suit not marked).
std::string ShownSuitMarks()
{
    std::string marks;
    for (i32 s : {kSpades, kHearts, kDiamonds, kClubs}) marks += SideShownSuit(s) ? "shdc"[RowSHDC(s)] : '-';
    return marks;
}

TEST(SuitFinders, SuitsShownBySideSkipTheArtificialCalls)
{
    struct Case {
        const char* Name;
        std::vector<std::string> Calls;
        bool Stayman;  // the side's 2C was Stayman
        const char* Marks;
    } cases[] = {
        {"2D after 1C-1H-1NT is new minor forcing", {"1C", "P", "1H", "P", "1N", "P", "2D", "P"}, false, "-h-c"},
        {"new minor forcing's 2D beside the opponents' diamonds", {"1C", "1D", "1H", "P", "1N", "P", "2D", "P"}, false,
         "-h-c"},
        {"2C after 1D-1H-1NT is new minor forcing", {"1D", "P", "1H", "P", "1N", "P", "2C", "P"}, false, "-hd-"},
        {"Stayman's 2C over 1NT names no clubs", {"1N", "P", "2C", "P"}, true, "----"},
        {"a natural 2C over 1NT names clubs", {"1N", "P", "2C", "P"}, false, "---c"},
        {"the waiting 2D over a strong 2C names neither minor", {"2C", "P", "2D", "P"}, false, "----"},
        {"the answer in diamonds to a strong 2C names no diamonds at any level", {"2C", "P", "3D", "P"}, false, "----"},
        {"the opponents' suits are marked too", {"1C", "1S", "1H", "2D"}, false, "shdc"},
    };
    for (const Case& c : cases) {
        SeatWith("Q2.K842.AJ5.KQ63", 1, c.Calls);
        Auction.StaymanNS = c.Stayman;
        MarkSuitsShownBySide();
        EXPECT_EQ(ShownSuitMarks(), c.Marks) << c.Name;
    }
}

TEST(SuitFinders, TheFourthSuit)
{
    struct Case {
        const char* Name;
        const char* Hand;
        std::vector<std::string> Calls;
        bool TwoOverOne;  // the side's 2C answer was a two-over-one
        WideChar Fourth;
        bool Jump;  // the fourth suit is bid with a jump: level 2, jump-shift mark
    } cases[] = {
        {"after 1C-1D-1H spades, with a jump from a short spade holding", "Q2.K842.AJ5.KQ63",
         {"1C", "P", "1D", "P", "1H", "P"}, false, 's', true},
        {"after 1C-1D-1H with four spades: spades without the jump", "Q742.K84.AJ5.KQ6",
         {"1C", "P", "1D", "P", "1H", "P"}, false, 's', false},
        {"none once the opponents have bid, though three suits are named", "Q2.K842.AJ5.KQ63",
         {"1D", "2C", "2H", "P"}, false, 'b', false},
        {"none above the two level after a two-over-one, in hearts", "Q2.K842.AJ5.KQ63",
         {"1H", "P", "2C", "P", "2D", "P", "3H", "P"}, true, 'b', false},
    };
    for (const Case& c : cases) {
        SeatWith(c.Hand, 1, c.Calls);
        if (c.TwoOverOne) MarkSideTwoOverOne();
        HumanBid = TCallRec{' ', ' ', ' '};
        const WideChar level = Auction.NewLevel;
        EXPECT_EQ(FourthSuitStrain(false), c.Fourth) << c.Name;
        EXPECT_EQ(Auction.NewLevel, c.Jump ? '2' : level) << c.Name;
        EXPECT_EQ(HasJumpShifted(), c.Jump) << c.Name;
    }
}

TEST(DefenceRoutines, LongMajorPreemptLevelByVulnerability)
{
    SeatWith("AKQJ742.A4.72.62", 1, {}, false, false);
    EXPECT_TRUE(LongMajorPreemptLevel());
    EXPECT_EQ(Auction.NewLevel, '4');
    // Not vulnerable against vulnerable opponents: no case, no preempt.
    SeatWith("AKQJ742.A4.72.62", 1, {}, false, true);
    EXPECT_FALSE(LongMajorPreemptLevel());
}

TEST(DefenceRoutines, MajorAnswerOverPartnersHeartsPassesWithFourWeakSpades)
{
    SeatWith("Q842.73.J952.862", 1, {});
    TDefContinuation c;
    c.PartnerStrain = 'h';
    EXPECT_EQ(MajorAnswerToPartner(c), 's');
    EXPECT_TRUE(c.PassNow);
}

TEST(Markers, WeakStaymanShapeWithASingletonClub)
{
    SeatWith("J842.Q852.7.J862", 1, {});
    EXPECT_TRUE(WeakStaymanShape());
    EXPECT_TRUE(HasSingletonAce() == false);
}

TEST(Markers, SixCardMajorWithTheOtherMajor)
{
    SeatWith("KQ84.AJ9853.7.62", 1, {});
    EXPECT_TRUE(SixCardMajorWithOtherMajor());
    SeatWith("KQ8.AJ9853.74.62", 1, {});  // three spades only
    EXPECT_FALSE(SixCardMajorWithOtherMajor());
    SeatWith("KQ84.AJ98532.7.6", 1, {});  // seven hearts
    EXPECT_FALSE(SixCardMajorWithOtherMajor());
}

// The second card the long suit needs depends on the side's vulnerability;
// two suits of the greatest length have no long suit to judge.
TEST(Markers, GoodLongSuitTopBySecondCardAndVulnerability)
{
    SeatWith("7.KT8532.Q72.A62", 1, {}, false, false);
    EXPECT_TRUE(GoodLongSuitTop());
    SeatWith("7.KT8532.Q72.A62", 1, {}, true, false);
    EXPECT_FALSE(GoodLongSuitTop());
    SeatWith("7.KJ8532.Q72.A62", 1, {}, true, false);
    EXPECT_TRUE(GoodLongSuitTop());
    SeatWith("7.J98532.Q72.A62", 1, {}, false, false);
    EXPECT_FALSE(GoodLongSuitTop());
    SeatWith("AK9532.KT8532..6", 1, {}, false, false);
    EXPECT_FALSE(GoodLongSuitTop());
}

} // namespace
