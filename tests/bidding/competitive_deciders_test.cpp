// The competitive deciders the first-call and response rules hand a
// contested auction to, each from a fixed hand and auction: the entry over
// the opponents' bidding, the negative double, the call after their
// overcall, the competitive rebid, the call over their two-bid and over
// their notrump transfer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/competitive/entries.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/sides.h"
#include "tests/bidding/competitive_support.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// ---- The negative double ----

TEST(NegativeDouble, FourSpadesOverAHeartOvercallOfPartnersMinor)
{
    SeatWith("KJ84.73.Q52.J862", 1, {"1C", "1H"});
    const i32 before = RecordedCallCount();
    bool made = false;
    ConsiderNegativeDouble(made);
    EXPECT_TRUE(made);
    EXPECT_EQ(CallFromOutcome(made, 'b', before), "X");
    ActAs(3);
    EXPECT_EQ(NegDoubler, 'S');
    EXPECT_TRUE(SideDblF);
}

TEST(NegativeDouble, SupportForPartnersMajorLeavesTheCallToTheResponses)
{
    SeatWith("84.KJ73.Q852.J62", 1, {"1H", "1S"});
    const i32 saved = CurSuit = 3;
    bool made = false;
    ConsiderNegativeDouble(made);
    EXPECT_FALSE(made);
    EXPECT_EQ(CurSuit, saved);
}

TEST(NegativeDouble, LengthInTheirMinorPassesForPenalty)
{
    SeatWith("7.Q852.KQJ94.A62", 1, {"1S", "2C"});
    bool made = false;
    ConsiderNegativeDouble(made);
    EXPECT_TRUE(made);
    EXPECT_TRUE(PassChosenF);
}

// ---- The call after their overcall ----

TEST(AfterOvercall, SimpleRaiseOfPartnersMajor)
{
    SeatWith("84.KJ73.Q852.J62", 1, {"1H", "1S"});
    const i32 before = RecordedCallCount();
    CallAfterOppOvercall();
    ASSERT_EQ(RecordedCallCount(), before + 1);
    EXPECT_EQ(LastCallText(), "2H");
    ActAs(3);
    EXPECT_EQ(SideAgreedSuit(), 'h');
}

TEST(AfterOvercall, NothingToSayPasses)
{
    SeatWith("Q842.7.98532.J62", 1, {"1H", "1S"});
    const i32 before = RecordedCallCount();
    CallAfterOppOvercall();
    ASSERT_EQ(RecordedCallCount(), before + 1);
    EXPECT_EQ(LastCallText(), "P");
}

// ---- The entry over the opponents' bidding ----

TEST(OvercallOrDouble, DoublesTheirNotrumpWithSixteen)
{
    SeatWith("AKJ4.KQ3.Q94.Q85", 2, {"1N"});
    const i32 before = RecordedCallCount();
    bool decided = false;
    WideChar strain = 'b';
    ChooseOvercallOrDouble(decided, strain);
    EXPECT_TRUE(decided);
    EXPECT_EQ(CallFromOutcome(decided, strain, before), "X");
}

// ---- The competitive rebid ----

TEST(CompetitiveRebid, TheDoublerRaisesPartnersHeartAnswer)
{
    SeatWith("AQ74.KJ83.5.AJ62", 4, {"1C", "X", "P", "1H", "P"});
    bool made = false, doubled = false;
    WideChar strain = 'b';
    CompetitiveRebidDecision(made, doubled, strain);
    EXPECT_TRUE(made);
    EXPECT_FALSE(doubled);
    EXPECT_EQ(strain, 'h');
    EXPECT_EQ(SideAgreedSuit(), 'h');
}

// ---- The call over their two-bid ----

TEST(OverTwoBid, BalancedEighteenWithAStopperBidsTwoNotrump)
{
    SeatWith("KQ4.AJ3.K942.KQ5", 2, {"2S"});
    const i32 before = RecordedCallCount();
    bool done = false;
    WideChar strain = 'b';
    CallOverOppTwoBid(done, strain);
    EXPECT_TRUE(done);
    EXPECT_EQ(CallFromOutcome(done, strain, before), "2N");
    ActAs(3);
    EXPECT_EQ(SideOvercaller(), 'S');
}

// ---- The call over their transfer ----

TEST(OverTransfer, LeadDirectingDoubleOfTheTransferSuit)
{
    SeatWith("Q84.73.942.AKT85", 2, {"1N", "P", "2D"});
    TransferPendingF = true;
    const i32 before = RecordedCallCount();
    bool decided = false, made = false;
    WideChar strain = 'b';
    CallOverOppTransfer(decided, made, strain);
    EXPECT_TRUE(decided);
    EXPECT_EQ(RecordedCallCount(), before + 1);
    EXPECT_EQ(LastCallText(), "X");
    EXPECT_TRUE(LeadDirDbl);
    EXPECT_EQ(LeadDirDblBid.Suit, kDiamonds);
}

} // namespace
