#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/following_predicates.h"
#include "tests/support/trick_fixture.h"
#include "play/following/entries.h"
#include "play/predicates/following_reads.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// Four spades by South, who is void in diamonds: West leads the diamond
// ace, the dummy plays low, and East plays the card given.
std::string Ruff(const char* east, i32 trumpsPlayedEW)
{
    SetTable({"4s", 3, {"432.5432.432.432", "KJ.AKQJ.KQJ.KQJT", "AQ876.T9876.AT9.", "JT5..8765.98765"}, "",
              {{4, "DA"}, {1, "D2"}, {2, east}}, 3});
    TrumpsPlayedEW = trumpsPlayedEW;
    CurSuit = 4;
    bool done = false;
    ChooseRuffRules(done);
    if (!done) return "undecided";
    EXPECT_EQ(CurSuit, 1);
    EXPECT_EQ(ChosenSuit, 4);
    EXPECT_EQ(WinningCard.Seat, 3);
    return CursorCardText();
}

} // namespace

TEST(RuffRules, TrumpChosenByTheTrick)
{
    struct Case {
        const char* Name;
        const char* East;
        i32 TrumpsPlayedEW;
        const char* Want;
    } cases[] = {
        {"an over-ruff with every trump accounted for: the top trump", "S9", 5, "SA"},
        {"an over-ruff with trumps still out: the cheapest trump over it", "S9", 1, "SQ"},
        {"no rule for the trick: the lowest trump", "DK", 0, "S6"},
    };
    for (const Case& c : cases) EXPECT_EQ(Ruff(c.East, c.TrumpsPlayedEW), c.Want) << c.Name;
}

TEST(FollowingPredicates, EdgesOfTheSmallTests)
{
    SetTable({"3t", 3, {"2.T43.KQJ7.6543", "", "QT9875.2.A4.A8", ""}, "", {{4, "HQ"}}, 1});
    CurSuit = 2;
    CurSeat = 0;
    EXPECT_FALSE(EitherOppShowedOut());
    CurSeat = 1;
    WinnerMemo = TWinnerMemoRec{};
    EXPECT_EQ(PartnerOfMemoWinner(), 0);
    WinnerMemo.Seat = 2;
    EXPECT_EQ(PartnerOfMemoWinner(), 4);
    // Two losing singletons, hearts and diamonds: the later one is kept.
    SetTable({"4s", 3, {"AK2.4.KQJ7.6", "", "QT9875.J2.A4.A8", ""}, "", {{4, "C5"}}, 1});
    ChosenSuit = 0;
    EXPECT_TRUE(FindLosingSingletonSuit());
    EXPECT_EQ(ChosenSuit, 4);
}
