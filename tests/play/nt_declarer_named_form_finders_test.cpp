// The declarer's notrump forms of the split-honour, solid long-suit and
// king-doubleton finders, and the ace-headed five-card suit of a given
// length: South declares three notrump and is on lead, North the dummy;
// spades decide each row, the other suits are small cards that qualify for
// nothing.
#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "play/notrump/find_ace_five_suit_of_combined_len.h"
#include "play/notrump/nt_declarer_suit_finders.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void SpadesDeal(const char* south, const char* north, const char* played = "")
{
    const std::string s = std::string(south) + ".432.432.32";
    const std::string n = std::string(north) + ".765.765.54";
    SouthLeadsAsDeclarer("3t", s.c_str(), n.c_str(), played, 2);
}

bool AceFiveOfSeven() { return FindAceFiveSuitOfCombinedLen(7); }

} // namespace

TEST(NTDeclarerNamedFormFinders, SpadeFinders)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool (*Finder)();
        bool Want;
    } cases[] = {
        {"K-x-x opposite Q-x-x, six together", "K32", "Q54", "", FindSplitHonoursSuitNT, true},
        {"partner five cards", "K32", "Q5432", "", FindSplitHonoursSuitNT, false},
        {"Q-x-x opposite K-x-x-x: the second form", "Q32", "K542", "", FindSplitHonoursSuitNT, true},
        {"a card played", "K32", "Q54", "6...", FindSplitHonoursSuitNT, false},
        {"A-K-Q-J-T: the fifth card the ten", "AKQJT", "54", "", FindSolidLongSuitNT, true},
        {"fourth card the ten, partner's queen", "AKJT", "Q54", "", FindSolidLongSuitNT, true},
        {"fourth card the nine", "AKJ9", "Q54", "", FindSolidLongSuitNT, false},
        {"South's king doubleton", "K5", "Q54", "", FindKingDoubletonSuitNT, true},
        {"South's K-J", "KJ", "Q54", "", FindKingDoubletonSuitNT, false},
        {"partner's king doubleton, South ten-high", "T32", "K5", "", FindKingDoubletonSuitNT, true},
        {"partner's king doubleton, South jack-high", "J32", "K5", "", FindKingDoubletonSuitNT, false},
        {"A-T-x-x-x opposite a doubleton", "AT432", "54", "", AceFiveOfSeven, true},
        {"the second card the jack", "AJ432", "54", "", AceFiveOfSeven, false},
        {"partner's jack", "AT432", "J4", "", AceFiveOfSeven, false},
        {"eight together", "AT432", "654", "", AceFiveOfSeven, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SpadesDeal(c.South, c.North, c.Played);
        ChosenSuit = 0;
        CurSuit = kDiamonds;
        EXPECT_EQ(c.Finder(), c.Want);
        EXPECT_EQ(ChosenSuit, c.Want ? kSpades : 0);
        EXPECT_EQ(CurSuit, kDiamonds);
    }
}

// Partner's long marked heart suit with the king second beside South's own
// ace-headed five-card spade suit of seven together.
TEST(NTDeclarerNamedFormFinders, PartnerLongSuitKingSecond)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        bool Want;
    } cases[] = {
        {"partner's A-K six, South's singleton and A-T five", "AT432.7.432.432", "54.AK5432.65.65", true},
        {"partner's second card the queen", "AT432.7.432.432", "54.AQ5432.65.65", false},
        {"South void in the marked suit", "AT432..5432.432", "54.AK5432.65.65", false},
        {"spades eight together", "AT432.7.432.432", "654.AK5432.5.65", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthLeadsAsDeclarer("3t", c.South, c.North, "", 2);
        AceSuitMarks = {};
        AceSuitMark(kHearts) = true;
        ChosenSuit = 0;
        EXPECT_EQ(PartnerLongSuitKingSecondNoEntry(), c.Want);
        EXPECT_EQ(ChosenSuit, c.Want ? kSpades : 0);
    }
}

// South's and partner's K-x-x and Q-x-x of spades beside South's heart ace,
// the diamond ace to cash as well.
TEST(NTDeclarerNamedFormFinders, MemoSuitReadyToCash)
{
    struct Case {
        const char* Name;
        i32 Memo;
        bool Want;
    } cases[] = {
        {"hearts remembered", kHearts, true},
        {"another suit remembered", kClubs, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthLeadsAsDeclarer("3t", "K32.A32.432.A2", "Q54.654.765.54", "", 2);
        SuitMemo = c.Memo;
        ChosenSuit = 0;
        CurSuit = kDiamonds;
        EXPECT_EQ(MemoSuitReadyToCash(), c.Want);
        EXPECT_EQ(ChosenSuit, kHearts);
        EXPECT_EQ(CurSuit, kDiamonds);
    }
}

// Partner's two five-card suits, spades with A-K-Q and hearts with A-K:
// the one the side holds more of, or on equal counts the one with three of
// the top honours; South's dealt hand is read again after.
TEST(NTDeclarerNamedFormFinders, PartnerLongerHonourSuit)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        bool Want;
        i32 WantSuit;
    } cases[] = {
        {"seven of each: spades, alone with A-K-Q", "54.65.5432.5432", "AKQ32.AK432.6.6", true, kSpades},
        {"more hearts: hearts", "5.765.5432.5432", "AKQ32.AK432.6.6", true, kHearts},
        {"partner one long suit only", "54.65.5432.5432", "AKQ432.AK4.76.6", false, kDiamonds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthLeadsAsDeclarer("3t", c.South, c.North, "", 2);
        CurSuit = kDiamonds;
        EXPECT_EQ(PickPartnerLongerHonourSuit(), c.Want);
        EXPECT_EQ(CurSuit, c.WantSuit);
        EXPECT_EQ(CurSeat, kSouth);
        EXPECT_EQ(EvalSeat, kSouth);
        EXPECT_EQ(BidHand[kClubs][1].Rank, kFive);  // South's dealt clubs again
    }
}
