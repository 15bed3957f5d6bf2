#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "tests/support/trick_fixture.h"
#include "play/discards/entries.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

std::string TrumpOrDiscard(const Table& t, i32 trumpsPlayedEW = 0)
{
    SetTable(t);
    TrumpsPlayedEW = trumpsPlayedEW;
    CurSuit = CurrentTrick[1].Suit;
    bool done = false;
    TrumpOrDiscardRules(done);
    return done ? CursorCardText() : "undecided";
}

} // namespace

TEST(TrumpOrDiscardRules, RuffOverRuffOrDiscard)
{
    // Four spades by South. West leads the diamond ace, North (the dummy)
    // plays low and East plays the card given; South is to play fourth.
    const char* north = "432.5432.432.432";
    const char* west = "JT5..8765.98765";
    struct Case {
        const char* Name;
        const char* South;
        const char* East;
        i32 TrumpsPlayedEW;
        const char* Want;
    } cases[] = {
        {"a seat that can follow plays its lowest card", "AQ876.T987.AT9.6", "DK", 0, "D6"},
        {"East's ruff beats every trump: a discard, no trump", "76.T9876.AT98.", "SK", 1, "a discard"},
        {"East's ruff: the cheapest trump over it", "AQ876.T9876.AT9.", "S9", 1, "SQ"},
    };
    for (const Case& c : cases) {
        const Table t{"4s", 3, {north, "KJ.AKQJ.KQJ.KQJT", c.South, west}, "", {{4, "DA"}, {1, "D2"}, {2, c.East}}, 3};
        const std::string card = TrumpOrDiscard(t, c.TrumpsPlayedEW);
        if (std::string(c.Want) == "a discard") {
            EXPECT_NE(card, "undecided") << c.Name;
            EXPECT_NE(card.substr(0, 1), "S") << c.Name;
        } else {
            EXPECT_EQ(card, c.Want) << c.Name;
        }
    }
}
