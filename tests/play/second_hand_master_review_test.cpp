#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/second_hand/second_hand_rules.h"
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
    const char* Hands[4];  // N, E, S, W
    const char* Played;
    const char* Lead;
    i32 Leader;
    i32 Seat;  // second to play
    i32 PlayedByMe;
    const char* Want;
};

std::string Review(const Case& c)
{
    SetTable({c.Call, 3, {c.Hands[0], c.Hands[1], c.Hands[2], c.Hands[3]}, c.Played, {{c.Leader, c.Lead}}, c.Seat});
    ClearPlayRuleMemory();
    // The tricks North-South have won: with the earlier tricks theirs, the
    // winners left make the contract.
    PlayCounts.TricksNS = c.PlayedByMe;
    CardsPlayedBy(c.Seat) = c.PlayedByMe;
    SetCombinedLengths(c.Seat);
    DummyShape = TDummyShapeRec{};
    OpeningLd = TOpeningLdRec{};
    CurSuit = CurrentTrick[1].Suit;
    FindLowestWinningCd(false);
    TSecondFacts f;
    f.Partner = PartnerOf(c.Seat);
    f.Dummy = kNorth;
    f.LedSuit = CurrentTrick[1].Suit;
    f.Trump = DealState.TrumpSuit;
    f.PlayedByMe = c.PlayedByMe;
    f.TrumpsCounted = TrumpsAllAccounted();
    CurSuit = f.LedSuit;
    bool done = false;
    SecondHandMasterReview(done, f);
    return done ? CursorCardText() : "undecided";
}

} // namespace

TEST(SecondHandMasterReview, RunsOnlyForAMasterWithTheTricksInSight)
{
    const Case cases[] = {
        // The dummy's king is the master of spades and the side's winners
        // make the contract: the review chooses a spade.
        {"notrump master with winners enough", "1n",
         {"KQ2.AK2.AK32.AK2", "JT9.QJT.QJT9.QJT", "J3.8765.87654.65", "7654.93.9.AK987"}, "A...", "S5", 4, 1, 3, "S"},
        // West's ace of clubs is the master, but the trumps are still out:
        // the review leaves the card to the later rules.
        {"trumps still out", "4s", {"KQ2.AK2.32.5432", "765.QJ3.KQ4.876", "JT98.876.765.AKQ", "43.T954.AJT98.JT"}, "",
         "C5", 3, 4, 0, "undecided"},
        // A defender without the tricks to beat the contract in sight: no
        // review in notrump either.
        {"defender short of tricks", "3n",
         {"KQ2.AK2.32.5432", "765.QJ3.KQ4.876", "JT98.876.765.AKQ", "43.T954.AJT98.JT"}, "", "C5", 3, 4, 0,
         "undecided"},
    };
    for (const Case& c : cases) {
        const std::string got = Review(c);
        if (std::string(c.Want) == "S") EXPECT_EQ(got[0], 'S') << c.Name << ": " << got;
        else EXPECT_EQ(got, c.Want) << c.Name;
    }
}
