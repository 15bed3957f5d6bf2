// The user's call entry without a window: typed keys, the bidding box's
// cells, and the sufficiency check with the misbid window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/bid_memory.h"
#include "core/seats.h"
#include "core/state.h"
#include "flow/auction_loop.h"
#include "flow/flow_flags.h"
#include "platform/headless/headless_platform.h"
#include "core/prefs.h"
#include "ui/bidding_box.h"
#include "ui/call_entry.h"
#include "core/auction_record.h"
#include "flow/user_call_record.h"
#include "ui/user_call_state.h"
#include "play/predicates/predicates.h"

using namespace kestrix;

namespace {

HeadlessPlatform& FreshTurn(int w = 1024, int h = 768)
{
    HeadlessPlatform& hp = UseHeadlessPlatform(1, w, h);
    StartAuctionRecord(false);
    SetBidSeatS();
    TurnMode = -1;
    HumanBid = TCallRec{' ', ' ', ' '};
    return hp;
}

InputEvent Key(int k)
{
    InputEvent e;
    e.Key = k;
    return e;
}

InputEvent Button(bool down, const Rect& r, int dx = 0, int dy = 0)
{
    InputEvent e;
    e.Type = down ? InputEvent::Kind::ButtonDown : InputEvent::Kind::ButtonUp;
    e.X = (r.Left + r.Right) / 2 + dx;
    e.Y = (r.Top + r.Bottom) / 2 + dy;
    return e;
}

std::string Pending() { return std::string{HumanBid.Level, HumanBid.Strain}; }

} // namespace

TEST(TypedCalls, KeysBuildThePendingCall)
{
    struct Case {
        std::vector<int> keys;
        const char* want;
    };
    const Case cases[] = {
        {{'2', 'H'}, "2h"},
        {{'2', '2'}, "2h"},       // a second digit chooses the strain
        {{'4', '4'}, "4c"},
        {{'1', '1'}, "1s"},
        {{'3', '3'}, "3d"},
        {{'3', vk::Numpad0}, "3t"},
        {{'7', 'T'}, "7t"},
        {{vk::Numpad0 + 6, 'S'}, "6s"},
        {{'2', '9'}, "2 "},       // 8 and 9 after a level are ignored
    };
    for (const Case& c : cases) {
        FreshTurn();
        for (int k : c.keys) TypedBidKey(Key(k));
        EXPECT_EQ(Pending(), c.want) << "keys ending " << c.keys.back();
    }
}

TEST(TypedCalls, WrongDigitIsSignalledAndBlanksTheCall)
{
    HeadlessPlatform& hp = FreshTurn();
    Prefs.WarningF = 1;
    TypedBidKey(Key('5'));
    TypedBidKey(Key('5'));
    EXPECT_EQ(Pending(), "  ");
    ASSERT_FALSE(hp.sounds.empty());
    EXPECT_EQ(hp.sounds.back(), "Dit1.wav");
    EXPECT_GE(hp.sleptMs, 4000);  // the line flashes for four seconds

    FreshTurn();
    Prefs.WarningF = 0;
    HeadlessPlatform& quiet = FreshTurn();
    TypedBidKey(Key('6'));
    TypedBidKey(Key('7'));
    EXPECT_EQ(Pending(), "  ");
    EXPECT_TRUE(quiet.sounds.empty());
    EXPECT_EQ(quiet.beeps, 1);
}

TEST(BiddingBox, CellsFollowTheOrderOfEntry)
{
    HeadlessPlatform& hp = FreshTurn();
    PaintBiddingBox();
    EXPECT_EQ(LevelCell3, (Rect{194, 66, 258, 155}));
    EXPECT_EQ(PassCell, (Rect{357, 189, 506, 271}));
    bool done = false;

    // A suit before a level beeps and changes nothing.
    BidBoxClick(Button(true, HeartCell), 8, done);
    EXPECT_EQ(Pending(), "  ");
    EXPECT_EQ(hp.beeps, 1);

    BidBoxClick(Button(true, LevelCell3), 8, done);
    BidBoxClick(Button(false, LevelCell3), 0, done);
    EXPECT_EQ(Pending(), "3 ");
    BidBoxClick(Button(true, HeartCell), 8, done);
    EXPECT_EQ(Pending(), "3h");
    BidBoxClick(Button(true, SpadeCell), 8, done);  // another strain replaces it
    EXPECT_EQ(Pending(), "3s");
    BidBoxClick(Button(true, LevelCell4), 8, done);  // a level now beeps
    EXPECT_EQ(Pending(), "3s");
    EXPECT_EQ(hp.beeps, 2);
    EXPECT_FALSE(done);

    // The right and bottom edges lie outside a cell.
    HumanBid = TCallRec{' ', ' ', ' '};
    InputEvent edge;
    edge.Type = InputEvent::Kind::ButtonDown;
    edge.X = LevelCell1.Right;
    edge.Y = LevelCell1.Top + 5;
    BidBoxClick(edge, 8, done);
    EXPECT_EQ(Pending(), "  ");
}

TEST(BiddingBox, PassIsTakenBackWhenReleasedOutsideItsCell)
{
    HeadlessPlatform& hp = FreshTurn(800, 600);
    PaintBiddingBox();
    bool done = false;
    BidBoxClick(Button(true, PassCell), 8, done);
    EXPECT_EQ(Pending(), " p");
    InputEvent away = Button(false, LevelCell1);
    BidBoxClick(away, 0, done);
    InputEvent posted;
    ASSERT_TRUE(hp.TakeInput(posted));
    EXPECT_EQ(posted.Type, InputEvent::Kind::KeyUp);
    EXPECT_EQ(posted.Key, vk::Clear);

    // Released inside, the pass stays pending.
    HumanBid = TCallRec{' ', ' ', ' '};
    BidBoxClick(Button(true, PassCell), 8, done);
    BidBoxClick(Button(false, PassCell), 0, done);
    EXPECT_EQ(Pending(), " p");
    EXPECT_FALSE(hp.InputWaiting());
}

TEST(BiddingBox, DoubleIsRefusedBeforeTheOpponentsHaveBid)
{
    HeadlessPlatform& hp = FreshTurn();
    PaintBiddingBox();
    Prefs.QuickBidF = 0;
    Prefs.CursorAlertF = 1;
    bool done = false;
    HumanBid.Level = '2';
    BidBoxClick(Button(true, DbCell), 8, done);
    EXPECT_FALSE(done);
    EXPECT_EQ(Pending(), "  ");
    EXPECT_TRUE(BadBidEntryF);
    EXPECT_EQ(hp.CountShown("choice", "VisBdMemErr"), 1);  // the incomplete-bid notice
    EXPECT_TRUE(IgnoreNextInput);
}

TEST(CallCheck, InsufficientBidsAreRefusedForTheWholeTurn)
{
    HeadlessPlatform& hp = FreshTurn();
    Auction.Contract = TCallRec{'2', 'h', 'W'};
    MisBidCount = 0;
    MisBidCall = TCallRec{'0', '0', '0'};

    HumanBid = TCallRec{'2', 'c', 'S'};
    CheckUserCall();
    EXPECT_TRUE(MisbidF);
    EXPECT_TRUE(MisbidShownF);
    EXPECT_EQ(Auction.Contract, (TCallRec{'2', 'h', 'W'}));
    ASSERT_EQ(hp.CountShown("choice", "MisBid"), 1);
    const std::string text = hp.shown.back().Text;
    EXPECT_NE(text.find(kMisbidText), std::string::npos);
    EXPECT_NE(text.find("[Clubs] at the proper level.  Please make your choice now."), std::string::npos);

    // Later in the same turn clubs must go to the three level, so 2 spades
    // is refused as well; 3 clubs stands.
    ++MisBidCount;
    HumanBid = TCallRec{'2', 's', 'S'};
    CheckUserCall();
    EXPECT_TRUE(MisbidF);
    HumanBid = TCallRec{'3', 'c', 'S'};
    CheckUserCall();
    EXPECT_FALSE(MisbidF);
    EXPECT_EQ(Auction.Contract, (TCallRec{'3', 'c', 'S'}));

    // Over 7 notrump every bid is too low.
    FreshTurn();
    MisBidCall = TCallRec{'0', '0', '0'};
    Auction.Contract = TCallRec{'7', 't', 'E'};
    HumanBid = TCallRec{'7', 't', 'S'};
    CheckUserCall();
    EXPECT_TRUE(MisbidF);
}

TEST(CallNote, TypedStrainDuringATrickNotesTheNeighbouringSuit)
{
    struct Case {
        char strain;
        i32 trumps;
        i32 noted;
    };
    const Case cases[] = {{'s', 2, 3}, {'s', 4, 2}, {'h', 3, 4}, {'h', 0, 3},
                          {'c', 4, 1}, {'c', 1, 4}, {'d', 1, 2}, {'d', 3, 1}};
    for (const Case& c : cases) {
        FreshTurn();
        DealState.TrumpSuit = c.trumps;
        SuitToNote = 0;
        HumanBid = TCallRec{'2', c.strain, ' '};
        NoteUserStrainSuit();
        EXPECT_EQ(SuitToNote, c.noted) << c.strain << " with trumps " << c.trumps;
    }
    // A trump strain or a seven-level call notes nothing.
    FreshTurn();
    DealState.TrumpSuit = 1;
    SuitToNote = 0;
    HumanBid = TCallRec{'2', 's', ' '};
    NoteUserStrainSuit();
    HumanBid = TCallRec{'7', 'h', ' '};
    NoteUserStrainSuit();
    EXPECT_EQ(SuitToNote, 0);
}
