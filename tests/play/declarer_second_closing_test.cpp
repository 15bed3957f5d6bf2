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

// South declares, East leads, South plays second and the dummy fourth; the
// earlier stages have decided nothing, so the closing cascade chooses.
struct Case {
    const char* Name;
    const char* Call;
    const char* Hands[4];  // N, E, S, W
    const char* Played;
    const char* Lead;
    i32 PlayedByMe;
    const char* Want;  // the card, "discard" or "undecided"
};

std::string Play(const Case& c)
{
    SetTable({c.Call, kSouth, {c.Hands[0], c.Hands[1], c.Hands[2], c.Hands[3]}, c.Played, {{kEast, c.Lead}}, kSouth});
    ClearPlayRuleMemory();
    LeadPlan = TLeadPlanRec{};
    CardsPlayedBy(kSouth) = c.PlayedByMe;
    SetCombinedLengths(kSouth);
    DummyShape = TDummyShapeRec{};
    OpeningLd = TOpeningLdRec{};
    ChosenSuit = 0;
    const i32 led = CurrentTrick[1].Suit;
    CurSuit = led;
    FindLowestWinningCd(false);
    TSecondFacts f;
    f.Partner = kNorth;
    f.Dummy = kNorth;
    f.LedSuit = led;
    f.Trump = DealState.TrumpSuit;
    f.PlayedByMe = c.PlayedByMe;
    f.TrumpsCounted = TrumpsAllAccounted();
    f.LongSuit = 0;
    bool done = false;
    DeclarerSecondClosingRules(done, f);
    if (!done) return "undecided";
    if (CurSuit != led && CurSuit != f.Trump) return "discard";
    return CursorCardText();
}

} // namespace

TEST(DeclarerSecondClosing, VoidAndUnblockingBranches)
{
    const Case cases[] = {
        // K-x under the dummy's A-Q: the king unblocks.
        {"unblock king doubleton", "3n", {"AQ4.K2.AK2.5432", "JT98.J9.QJT9.QJ", "K5.AQ5.543.AK76", "7632.T876.876.T"},
         "", "S3", 3, "SK"},
        // A-K-x opposite two small in notrump, the queen out: the king is
        // the second card, so declarer ducks with the low one.
        {"duck with A-K-x", "3n", {"54.K2.AK2.65432", "QJT9.J9.QJT9.QJ", "AK3.AQ5.543.AK7", "8762.T8764.876.T"}, "",
         "S6", 3, "S3"},
        // The same with eight cards together: up with the ace.
        {"top with eight together", "3n", {"7654.K2.AK2.654", "QJT9.J9.QJT9.QJ", "AK32.AQ5.543.AK", "8.T8764.876.T732"},
         "", "S6", 3, "SA"},
        // Q-J-x under the dummy's A-x-x: the jack.
        {"jack under dummy's ace", "3n", {"A54.K2.AK2.65432", "KT98.J9.QJT9.QJ", "QJ3.AQ5.543.AK7", "762.T8764.876.T"},
         "", "S6", 3, "SJ"},
        // Void in the suit led, the dummy's ace over it with trumps drawn:
        // a discard, not a ruff.
        {"discard under dummy's ace", "4h", {"A54.K2.AK2.65432", "KT98.J9.QJT9.QJ", ".AQ5.5432.AKQ87", "QJ7632..876.JT9"},
         "", "S6", 3, "discard"},
        // Void in clubs with A-K doubleton spades opposite the dummy's
        // Q-J-10: the unblocking row would play a top club, so it passes
        // and the cascade leaves the discard to the closing fallbacks.
        {"void beside the ace-king doubleton", "3n", {"QJT632.J..", "94.Q93.A.", "AK.6..KQ32", "875.2.Q.JT"},
         ".AKT8754.KT98765432.A987654", "CJ", 6, "undecided"},
    };
    for (const Case& c : cases) EXPECT_EQ(Play(c), c.Want) << c.Name;
}

TEST(DeclarerSecondClosing, TopCardChoices)
{
    const Case cases[] = {
        // A-J-10-9-x opposite K-x-x-x, the queen out and nine cards together:
        // the nine, the fourth card, finesses.
        {"finesse with the nine", "3n", {"K654.K2.AK2.654", "Q8.J9.QJT9.QJT9", "AJT93.AQ5.543.A", "7.T876.876.K832"},
         "", "S2", 3, "S9"},
        // K-Q-x over the dummy's short holding early in the play: up with
        // the king.
        {"king-queen over short dummy", "3n", {"65.K2.AK2.65432", "AJT9.J9.QJT9.QJ", "KQ4.AQ5.543.AK7", "8732.T876.876.T"},
         "", "S3", 3, "SK"},
    };
    for (const Case& c : cases) EXPECT_EQ(Play(c), c.Want) << c.Name;
}

TEST(DeclarerSecondClosing, VoidWithTrumpsOutShedsALowSingleton)
{
    // Void in clubs at trick 3 with the trumps still out and eight clubs
    // gone in two rounds: the low singleton heart is shed rather than a
    // trump spent.
    const Case c{"shed the singleton",
                 "4s",
                 {"5432.K76.54.JT9", "", "AKQJ.5..AK98765", ""},
                 "..AKQJT987",
                 "C6",
                 2,
                 "discard"};
    EXPECT_EQ(Play(c), "discard");
    EXPECT_EQ(CursorCardText(), "H5");
}
