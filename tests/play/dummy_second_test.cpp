#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/second_hand/dummy_second.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares; West leads and the dummy (North) plays second.
void SetDummySecond(const char* call, const char* north, const char* south, const char* lead)
{
    ClearPlayRuleMemory();
    SetTable({call, 3, {north, "", south, ""}, "", {{4, lead}}, 1});
    OpeningLd = TOpeningLdRec{};
    SavedSeat = kNorth;
    CurSuit = CurrentTrick[1].Suit;
    FindLowestWinningCd(false);
    CurSuit = CurrentTrick[1].Suit;
}

} // namespace

TEST(DummySecondHand, ChoosesTheDummysCardOverTheDefendersLead)
{
    struct Case {
        const char* Name;
        const char* Call;
        const char* North;  // the dummy
        const char* South;  // the declarer, to play last
        const char* Lead;
        const char* Want;
    } cases[] = {
        {"the ace over a six-card fit with the king out", "3t", "AJ2.8765..", "Q54.432..", "S3", "SA"},
        {"the ace ducked in notrump", "3t", "A72.8765..", "953.432..", "S4", "S2"},
        {"low beside the declarer's touching ace", "3t", "K5.8765..", "A.432..", "SQ", "S5"},
        {"the dummy ruffs low when the declarer is out", "4h", ".J32.9876.", "..5432.5432", "SK", "H2"},
    };
    for (const Case& c : cases) {
        SetDummySecond(c.Call, c.North, c.South, c.Lead);
        bool done = false;
        CompleteSecondCdRules(done);
        EXPECT_TRUE(done) << c.Name;
        EXPECT_EQ(CursorCardText(), c.Want) << c.Name;
    }
}

TEST(DummySecondHand, NotesTheSuitAfterAOneNotrumpOpening)
{
    SetDummySecond("3t", "AJ432.876..", "Q5.432..", "S6");
    Auction.FirstBidNS = TCallRec{'1', 't', 'N'};
    bool done = false;
    CompleteSecondCdRules(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(CursorCardText(), "SJ");
    EXPECT_EQ(SuitSeatNote.Suit, kSpades);
    EXPECT_EQ(SuitSeatNote.Seat, kNorth);
}
