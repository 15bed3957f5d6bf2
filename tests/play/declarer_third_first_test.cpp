#include <gtest/gtest.h>

#include <string>

#include "play/follow_dispatch/follow_dispatch.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/predicates/trick_one_tests.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"
#include "play/third_hand/entries.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares four spades; the dummy (North) has led a heart and East
// has played; South is third to play.
void Prepare(const char* east, const char* south, const char* eastCard, const char* lead = "H2",
             const char* north = "A43.KQ3.AK32.432", const char* played = "")
{
    SetTable({"4s", 3, {north, east, south, "T98.T84.JT98.987"}, played, {{1, lead}, {2, eastCard}}, 3});
    ClearPlayRuleMemory();
    SetCombinedLengths(3);
    DummyShape = TDummyShapeRec{};
    OpeningLd = TOpeningLdRec{};
}

std::string Chain()
{
    TFollowFacts f;
    ComputeFollowFacts(f);
    bool done = false;
    DeclarerThirdHandChain(done, f);
    return done ? CursorCardText() : "undecided";
}

} // namespace

TEST(DeclarerThirdFirstStage, NotedSeatAndSuit)
{
    // The dummy's king wins, the ace gone: a suit noted for South gives its second-lowest
    // card while South holds more than one.
    Prepare("J762.95.Q54.KQJ", "KQ5.J76.76.AT65", "H5", "HK", "A43.Q32.AK32.432", ".A..");
    SeatSuitMemo = {3, kHearts};
    EXPECT_EQ(Chain(), "H7");
    EXPECT_EQ(SeatSuitMemo.Seat, 3) << "the note stays while two or more cards are left";

    // East's nine wins and the suit is noted for South: its lowest card.
    Prepare("J762.A95.Q54.KQJ", "KQ5.QJ6.76.AT65", "H9");
    SuitSeatNote = {kHearts, 3};
    EXPECT_EQ(Chain(), "H6");
}

TEST(DeclarerThirdFirstStage, HigherCardOfTheSuitLedDoesNotBeatARuff)
{
    // East ruffs the dummy's heart lead. With a plan record set South's
    // queen of hearts outranks the five of spades by number only: the ruff
    // stays the winning card whatever the later rules choose.
    Prepare("J762.A95.Q54.KQJ", "KQ5.QJ6.76.AT65", "S5");
    PlanRecFlag = true;
    Chain();
    EXPECT_EQ(WinningCard.Suit, kSpades);
    EXPECT_EQ(WinningCard.Rank, kFive);
}
