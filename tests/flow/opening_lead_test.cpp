#include <gtest/gtest.h>

#include "bidding/common/lead_directing_doubles.h"
#include "core/seats.h"
#include "flow/opening_lead_turn.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/play_hands.h"

using namespace kestrix;

namespace {

// West leads against 4S after partner's lead-directing double asked for the
// suit in LeadDirSuit.
void SetUpLead(const std::string& westHand, i32 askedSuit, u8 kind)
{
    UseHeadlessPlatform();
    test::SetHeldHand(4, westHand);
    test::SetHeldHand(1, "AKQJ.A32.K32.432");
    test::SetHeldHand(2, "5.JT9876.A54.876");
    test::SetHeldHand(3, "T9876.5.QJ9.KQJT");
    Auction.Contract = TCallRec{'4', 's', 'N'};
    Auction.DeclarerSeat = 1;
    DealState.TrumpSuit = 1;
    SuitContract = true;
    PenaltyDblMade[1] = true;  // East doubled for the lead
    LeadDirDbl = true;
    LeadDirSuit = TLeadDirSuit{askedSuit, kind};
    SetBidSeatW();
    CurSeat = 4;
}

} // namespace

TEST(OpeningLead, PartnersLeadDirectingDoubleChoosesTheSuitAndTheCard)
{
    struct Case {
        const char* west;
        i32 rank;  // expected card of the asked suit (hearts)
    } cases[] = {
        {"432.K4.T8765.A95", 12},   // two cards: the top
        {"432.QJ52.T876.A9", 11},   // touching honours from the ten up: the top
        {"432.K852.T876.A9", 1},    // otherwise the lowest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.west);
        SetUpLead(c.west, 2, 0);
        CurrentTrick = {};
        OpeningLeadTurn();
        EXPECT_EQ(CurrentTrick[1].Seat, 4);
        EXPECT_EQ(CurrentTrick[1].Suit, 2);
        EXPECT_EQ(CurrentTrick[1].Rank, c.rank);
    }
}

TEST(OpeningLead, ADoubleOfTheSecondKindNeedsTheOpponentsSlamTry)
{
    // Without a slam sequence or a cue bid by the opponents, the second kind
    // of lead-directing double does not choose the lead.
    SetUpLead("432.K4.T8765.A95", 2, 1);
    OpeningLeadTurn();
    ASSERT_NE(CurrentTrick[1].Rank, 0);
    EXPECT_FALSE(CurrentTrick[1].Suit == 2 && CurrentTrick[1].Rank == 12);
}
