#include <gtest/gtest.h>

#include "play/predicates/predicates.h"
#include "tests/support/play_checks.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void Name(i32 seat, i32 suit, i32 slot)
{
    CurSeat = seat;
    CurSuit = suit;
    CurCardIdx = slot;
}

} // namespace

TEST(CardGuard, KeepsALegalChoiceAndReplacesEveryIllegalOne)
{
    DealState.TrumpSuit = 2;
    SuitContract = true;
    // East: spades K 7 3, hearts Q 5, clubs J 9 8 4, diamonds none.
    PutHandInPlay(2, "K73.Q5.J984.");
    struct Case {
        const char* Name;
        std::vector<std::pair<i32, const char*>> Trick;
        bool Chosen;
        i32 Suit, Slot;
        i32 WantSuit, WantSlot;
        long Activations;
    } cases[] = {
        {"legal follow kept", {{1, "S2"}}, true, 1, 2, 1, 2, 0},
        {"nothing chosen: lowest of the suit led", {{1, "S2"}}, false, 0, 0, 1, 3, 1},
        {"an empty slot", {{1, "S2"}}, true, 1, 4, 1, 3, 1},
        {"a revoke", {{1, "S2"}}, true, 3, 1, 1, 3, 1},
        {"no suit chosen", {{1, "S2"}}, true, 0, 1, 1, 3, 1},
        {"void in the suit led: a discard is legal", {{1, "D2"}}, true, 3, 1, 3, 1, 0},
        {"void and nothing chosen: the longest side suit", {{1, "D2"}}, false, 0, 0, 3, 4, 1},
        {"on lead and nothing chosen", {}, false, 0, 0, 3, 4, 1},
    };
    for (const Case& c : cases) {
        SetTrick(c.Trick);
        TrickPos = static_cast<i32>(c.Trick.size()) + 1;
        Name(2, c.Suit, c.Slot);
        const long before = CardGuardActivations;
        ASSERT_TRUE(GuardSeatCard(2, c.Chosen)) << c.Name;
        EXPECT_EQ(CurSeat, 2) << c.Name;
        EXPECT_EQ(CurSuit, c.WantSuit) << c.Name;
        EXPECT_EQ(CurCardIdx, c.WantSlot) << c.Name;
        EXPECT_EQ(CardGuardActivations - before, c.Activations) << c.Name;
    }
}

TEST(CardGuard, ATrumpWhenNothingElseIsLeftAndNothingWithAnEmptyHand)
{
    DealState.TrumpSuit = 2;
    SuitContract = true;
    PutHandInPlay(4, ".J2..");
    SetTrick({{3, "C5"}});
    TrickPos = 2;
    Name(4, 0, 0);
    ASSERT_TRUE(GuardSeatCard(4, false));
    EXPECT_EQ(CurSuit, 2);
    EXPECT_EQ(CurCardIdx, 2);
    PutHandInPlay(4, "...");
    EXPECT_FALSE(GuardSeatCard(4, false));
}

TEST(CardGuard, AChosenCardOfAnotherSeatIsNotPlayed)
{
    DealState.TrumpSuit = 0;
    SuitContract = false;
    PutHandInPlay(1, "A2...");
    PutHandInPlay(3, "K3...");
    SetTrick({});
    TrickPos = 1;
    Name(3, 1, 1);  // the rules left the cursor on partner's king
    ASSERT_TRUE(GuardSeatCard(1, true));
    EXPECT_EQ(CurSeat, 1);
    EXPECT_EQ(CurSuit, 1);
    EXPECT_EQ(CurCardIdx, 2);
}
