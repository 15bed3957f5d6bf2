// Card placement in the three layouts, the seat labels and the auction
// panel's grid, drawn on the headless platform's recording canvases.
#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "flow/flow_flags.h"
#include "platform/headless/headless_platform.h"
#include "ui/auction_panel.h"
#include "ui/dealt_hand.h"
#include "core/auction_record.h"
#include "ui/seat_labels.h"
#include "ui/table_layout.h"

using namespace kestrix;

namespace {

void FullHand(i32 seat)
{
    for (int i = 1; i <= 13; ++i) {
        DealtHands[seat][i].Suit = 1 + (i - 1) / 4;
        DealtHands[seat][i].Rank = 14 - i;
    }
}

} // namespace

TEST(TableLayout, BandsFollowTheScreenHeight)
{
    struct Case {
        int h;
        bool medium;
        Band want;
    };
    const Case cases[] = {{767, false, Band::Small}, {768, false, Band::Medium}, {864, false, Band::Medium},
                          {865, false, Band::Large}, {900, true, Band::Medium}, {1024, false, Band::Large}};
    for (const Case& c : cases) {
        UseHeadlessPlatform(1, 1280, c.h);
        MediumScreen = c.medium;
        EXPECT_EQ(LayoutBand(), c.want) << c.h;
    }
    MediumScreen = false;
    UseHeadlessPlatform(1, 1280, 1023);
    EXPECT_EQ(CardCorner(), 14);
    UseHeadlessPlatform(1, 1280, 1024);
    EXPECT_EQ(CardCorner(), 18);
}

TEST(TableLayout, DealtCardsTakeTheirSlots)
{
    // Slot 13 of the large bottom row lies at 570 and ends at 722; of the
    // small rows it ends at 348; a face-down card in slot 1 of the small top
    // row keeps its back's pattern rectangle.
    UseHeadlessPlatform(1, 1280, 1024);
    FullHand(3);
    EvalSeat = 3;
    NormalHandView = true;
    DrawDealtHand(1);
    EXPECT_EQ(DealtHands[3][13].Left, 570);
    EXPECT_EQ(DealtHands[3][13].Right, 722);
    EXPECT_EQ(DealCardIdx, 13);

    UseHeadlessPlatform(1, 800, 600);
    FullHand(3);
    DrawDealtHand(1);
    EXPECT_EQ(DealtHands[3][13].Right, 348);
    EXPECT_EQ(GlyphY, 228);  // 230, less the diamond pips' lift of 2 (slot 13 is a diamond)

    FullHand(1);
    EvalSeat = 1;
    DrawDealtHand(0);
    EXPECT_FALSE(DealtHands[1][1].DrawnF);
    EXPECT_EQ(CardRect(DealtHands[1][1]), (Rect{58, 84, 100, 160}));

    // Out of range: nothing moves.
    EvalSeat = 3;
    DealCardIdx = 14;
    GlyphX = GlyphY = 7;
    PlaceDealtCard();
    EXPECT_EQ(GlyphX, 7);
    EXPECT_EQ(GlyphY, 7);
}

TEST(SeatLabels, DealerIsUnderlinedByCode)
{
    HeadlessPlatform& hp = UseHeadlessPlatform(1, 800, 600);
    auto& c = static_cast<RecordingCanvas&>(hp.BackBuffer());
    Auction.Dealer = 2;  // East: nothing underlined, both letters drawn
    DrawDealSeatLabels(1);
    ASSERT_EQ(c.texts.size(), 2u);
    EXPECT_EQ(c.texts[0], "N");
    EXPECT_EQ(c.texts[1], "S");
    c.texts.clear();
    DrawSeatLabels(3);  // only the font
    EXPECT_TRUE(c.texts.empty());
    DrawSeatLabels(5);
    ASSERT_EQ(c.texts.size(), 1u);
    EXPECT_EQ(c.texts[0], "N");
}

TEST(AuctionPanel, CallsStartInTheDealersColumn)
{
    HeadlessPlatform& hp = UseHeadlessPlatform(1, 800, 600);
    auto& c = static_cast<RecordingCanvas&>(hp.BackBuffer());
    StartAuctionRecord(false);
    Auction.Dealer = 4;  // West
    BidLetter = 'W';
    AddCallToReview('1', 'h');
    BidLetter = 'N';
    AddCallToReview('D', 'b');
    BidLetter = 'E';
    AddCallToReview('R', 'D');
    BidLetter = 'S';
    AddCallToReview('P', ' ');
    c.texts.clear();
    DrawTableAuction();
    const std::vector<std::string> want = {"1", "X", "D", "b", "R", "D", "P"};
    EXPECT_EQ(c.texts, want);
}
