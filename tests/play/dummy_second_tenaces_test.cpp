#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/second_hand/dummy_second_card.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Case {
    const char* Name;
    const char* Call;
    const char* North;  // the dummy
    const char* East;
    const char* South;  // the declarer, fourth to play
    const char* Lead;   // West's
    i32 PlayedByMe;
    i32 LongSuit;  // the dummy's long suit
    const char* Want;
};

// South declares; West leads and the dummy (North) plays second.
std::string DummyCard(const Case& c)
{
    SetTable({c.Call, 3, {c.North, c.East, c.South, ""}, "", {{4, c.Lead}}, 1});
    ClearPlayRuleMemory();
    SetCombinedLengths(1);
    DummyShape = TDummyShapeRec{};
    DummyShape.LongSuit = c.LongSuit;
    OpeningLd = TOpeningLdRec{};
    CurSuit = CurrentTrick[1].Suit;
    FindLowestWinningCd(false);
    TDummySecondFacts f;
    f.Partner = kSouth;
    f.LedSuit = CurrentTrick[1].Suit;
    f.Trump = DealState.TrumpSuit;
    f.PlayedByMe = c.PlayedByMe;
    CurSuit = f.LedSuit;
    bool done = false;
    const bool fired = DummySecondSlamTenaceRules(done, f);
    if (!fired) return "no rule";
    return done ? CursorCardText() : "undecided";
}

} // namespace

TEST(DummySecondSlamTenaceRules, TenacesAndTopHonours)
{
    const Case cases[] = {
        // A-Q over a low lead with the king out: the queen.
        {"ace-queen finesse", "3n", "AQ4.765.8765.987", "K5.KQJ.KQJ.KQJ2", "52.AJ2.AJ2.A6543", "S3", 1, 0, "SQ"},
        // At the first trick of notrump, K-J bare opposite three to the ten:
        // the king; with K-J-x the jack.
        {"bare king-jack at trick one", "3n", "KJ.7654.8765.987", "Q5.KQJ.KQJ.KQJ2", "T52.AJ2.AJ2.A654", "S3", 0, 0,
         "SK"},
        {"king-jack-small at trick one", "3n", "KJ4.765.8765.987", "Q5.KQJ.KQJ.KQJ2", "T52.AJ2.AJ2.A654", "S3", 0, 0,
         "SJ"},
        // In a slam, A-Q-J over the ten in the dummy's long suit: the jack;
        // A-Q without the jack: the queen.
        {"slam ace-queen-jack", "6h", "AQJ84.76.876.98", "K5.KQJ.KQJ2.KQJ", "2.AJ982.AJ2.A65", "ST", 0, kSpades,
         "SJ"},
        {"slam ace-queen", "6h", "AQ984.76.876.98", "K5.KQJ.KQJ2.KQJ", "2.AJ982.AJ2.A65", "ST", 0, kSpades, "SQ"},
        // King-queen over the jack: the king, but not in three notrump with a
        // short fit and few aces.
        {"top over the jack", "1n", "KQ5.765.8765.987", "A4.KQJ.KQJ.KQJ2", "2.AJ2.AJ2.A65432", "SJ", 0, 0, "SK"},
        {"three notrump short fit", "3n", "KQ5.765.8765.987", "A4.KQJ.KQJ.KQJ2", "2.AJ2.AJ2.A65432", "SJ", 0, 0,
         "no rule"},
    };
    for (const Case& c : cases) EXPECT_EQ(DummyCard(c), c.Want) << c.Name;
}
