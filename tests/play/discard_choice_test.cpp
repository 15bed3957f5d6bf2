// The discard choice of a seat that cannot follow: the defenders' signals
// by the reverse-signal switch, honour guards kept, one suit left.
#include <gtest/gtest.h>

#include <string>

#include "core/conventions.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares `contract`; the dummy North leads the five of clubs and
// East, void in clubs, is to play. `eastPlayed` cards of East are gone.
void EastDiscards(const char* contract, const char* east, i32 eastPlayed = 0, bool reverseSignals = false)
{
    SetConvs({{"EnemyRevSignF", reverseSignals ? 1 : 0}, {"RevSignF", 0}});
    SetContract(contract, kSouth);
    PutHandInPlay(kNorth, "A8.Q8.AK87654.KJ");
    PutHandInPlay(kEast, east);
    PutHandInPlay(kSouth, "JT965.752.932.84");
    PutHandInPlay(kWest, "Q43.T93.QJT.AT76");
    ClearPlayRuleMemory();
    ShowedOut = {};
    FirstPlays = {};
    PlayedCards = {};
    SuitLedMarks = {};
    ShortWeakSuit = 0;
    PlayCounts = TPlayCountRec{};
    PlayCounts.PlayedE = eastPlayed;
    TrumpsPlayedNS = TrumpsPlayedEW = 0;
    CurSeat = kNorth;
    CountSeatSuits(true);
    SetTrick({{kNorth, "C5"}});
    LeadCard = WinningCard = CurrentTrick[1];
    TrickPos = 2;
    SeatToPlay(kEast);
    CurSuit = kClubs;
}

std::string ChosenCard()
{
    if (!IsSuit(ChosenSuit) || ChosenCardIdx < 1 || ChosenCardIdx > 13) return "none";
    const i32 r = Hands[kEast][ChosenSuit][ChosenCardIdx].Rank;
    return r == 0 ? "none" : std::string(1, "SHCD"[ChosenSuit - 1]) + "23456789TJQKA"[r - 1];
}

} // namespace

TEST(DiscardChoice, DefenderSignalsWithTheUnledAce)
{
    // Normal signals: a high card of the ace suit (not the ace itself).
    EastDiscards("4s", "K72.AKJ64..Q9532");
    ASSERT_TRUE(ChooseDiscard());
    EXPECT_EQ(ChosenSuit, kHearts);
    const i32 rank = Hands[kEast][kHearts][ChosenCardIdx].Rank;
    EXPECT_GE(rank, kSix);
    EXPECT_LE(rank, kJack);
    EXPECT_EQ(DefSuitSlotOf(kEast), kHearts) << "the suit is noted as East's own";
    // Reverse signals: the lowest card of the suit says "this one".
    EastDiscards("4s", "K72.AKJ64..Q9532", 0, true);
    ASSERT_TRUE(ChooseDiscard());
    EXPECT_EQ(ChosenCard(), "H4");
}

TEST(DiscardChoice, GuardedKingIsKeptLongestInASuitContract)
{
    // Late in the hand (no signals): the king doubleton of diamonds stays, a
    // small heart goes.
    EastDiscards("4s", "72.86543..K2", 6);
    const auto marks = SuitLedMarks;
    ASSERT_TRUE(ChooseDiscard());
    EXPECT_EQ(ChosenCard(), "H3");
    EXPECT_EQ(SuitLedMarks, marks) << "the marks of the search are put back";
    EXPECT_EQ(CurSuit, kClubs);
}

TEST(DiscardChoice, GuardedKingInNotrumpLeavesTheChoiceToTheCaller)
{
    EastDiscards("3t", "72.86543..K2", 6);
    EXPECT_FALSE(ChooseDiscard());
    EXPECT_EQ(CurSuit, kClubs) << "back at the suit led";
}

TEST(DiscardChoice, NoDiscardFromTrumpsAlone)
{
    EastDiscards("4s", "K72...", 10);
    EXPECT_FALSE(ChooseDiscard());
    // Against notrump the one suit left gives its lowest card.
    EastDiscards("3t", "K72...", 10);
    ASSERT_TRUE(ChooseDiscard());
    EXPECT_EQ(ChosenCard(), "S2");
}
