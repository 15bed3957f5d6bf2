#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/second_hand/rule_of_eleven.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"
#include "play/second_hand/entries.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares; West leads and the dummy (North) plays second.
void SetLead(const char* call, const char* north, const char* south, const char* lead)
{
    SetTable({call, 3, {north, "", south, ""}, "", {{4, lead}}, 1});
    ClearPlayRuleMemory();
    SetCombinedLengths(CurSeat);
    CurSuit = CurrentTrick[1].Suit;
}

} // namespace

TEST(RuleOfEleven, SecondCardWhenEveryHigherCardIsSeen)
{
    // The seven led: the four higher cards outside the leader's hand are the
    // dummy's K-J-10 and the declarer's ace, so the jack wins.
    SetLead("3t", "KJT.8765..", "A52.432..", "S7");
    EXPECT_TRUE(RuleOfElevenCardChoice());
    EXPECT_EQ(CursorCardText(), "SJ");
}

TEST(RuleOfEleven, AnAceLedSeesNoHigherCard)
{
    SetLead("3t", "KJT.8765..", "Q52.432..", "SA");
    EXPECT_FALSE(RuleOfElevenCardChoice());
}

TEST(RuleOfEleven, OneHigherCardUnseenLeavesTheSituationsOut)
{
    // The ten is unseen: the seat cannot place every higher card.
    SetLead("3t", "KJ3.8765..", "A52.432..", "S7");
    EXPECT_FALSE(RuleOfElevenCardChoice());
}
