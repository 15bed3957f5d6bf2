// Whether the card now winning the trick will hold, from the holdings of
// the seat that played it and of its partner.
#include <gtest/gtest.h>

#include "core/state.h"
#include "play/second_hand/winning_side_holding_tests.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// West leads, North plays the winning card (or ruffs), East is to play.
// North and South hold the winner's side; East and West stay empty.
void SetWinnerTrick(const char* north, const char* south, const char* played, const char* northCard)
{
    SetTable({"4h", 3, {north, "", south, ""}, played, {{4, "S4"}, {1, northCard}}, 2});
    CurSuit = kSpades;
}

using Test = bool (*)();

struct Row {
    const char* Name;
    const char* North;  // the winner, after its card
    const char* South;  // the winner's partner
    const char* Played;  // cards of earlier tricks
    const char* Card;    // North's card to this trick
    bool Want;
};

void RunRows(Test test, const Row* begin, const Row* end)
{
    for (const Row* r = begin; r != end; ++r) {
        SetWinnerTrick(r->North, r->South, r->Played, r->Card);
        EXPECT_EQ(test(), r->Want) << r->Name;
        EXPECT_EQ(CurSeat, kEast) << r->Name;
    }
}

} // namespace

TEST(WinningSideHoldings, AceKingOut)
{
    const Row rows[] = {
        {"queen wins, the ace behind it, partner small", "A5.32..", "32.54..", "", "SQ", true},
        {"queen wins, the ace over partner's king", "A5.32..", "K3.54..", "", "SQ", false},
        {"partner holds the ace and the king", "5.32..", "AK3.54..", "", "SQ", false},
        {"the king beside the ace", "AK5.32..", "32.54..", "", "SJ", false},
        {"the king already played", "A5.32..", "32.54..", "K...", "SJ", false},
        {"the jack with ace, king and queen on the side", "A5.32..", "KQ.54..", "", "SJ", false},
        {"no ace on the side", "K5.32..", "32.54..", "", "SJ", false},
        {"a ruff wins the trick", ".3..", "A2.54..", "", "H2", false},
    };
    RunRows(WinnerSideAceKingOut, std::begin(rows), std::end(rows));
}

TEST(WinningSideHoldings, AceKingQueenOut)
{
    const Row rows[] = {
        {"the king second beside the ace", "AK5.32..", "32.54..", "", "SJ", true},
        {"partner holds the queen", "AK5.32..", "Q32.54..", "", "SJ", false},
        {"the ten wins with small cards beside", "AK5.32..", "986.54..", "", "ST", true},
        {"the queen third in partner's hand", "5.32..", "AKQ.54..", "", "SJ", false},
        {"the card winning is above the jack", "AK5.32..", "32.54..", "", "SQ", false},
        {"the queen already played", "AK5.32..", "32.54..", "Q...", "SJ", false},
        {"a ruff wins the trick", ".3..", "AK2.54..", "", "H2", false},
    };
    RunRows(WinnerSideAKQueenOut, std::begin(rows), std::end(rows));
}

TEST(WinningSideHoldings, JackUnderPartnersKing)
{
    const Row rows[] = {
        {"the jack wins, partner's king on top", "5.32..", "K32.54..", "", "SJ", true},
        {"with the ace beside it and the queen out", "A5.32..", "K32.54..", "", "SJ", true},
        {"partner's king with the queen", "5.32..", "KQ2.54..", "", "SJ", false},
        {"the ten wins instead", "5.32..", "K32.54..", "", "ST", false},
        {"the queen already played", "5.32..", "K32.54..", "Q...", "SJ", false},
    };
    RunRows(WinnerJackPartnerKingQueenOut, std::begin(rows), std::end(rows));
}

TEST(WinningSideHoldings, EightUnderAceWithKingPlayed)
{
    const Row rows[] = {
        {"the eight under the ace, partner's jack guarded", "A5.32..", "J3.54..", "K...", "S8", true},
        {"partner's jack bare", "A5.32..", "J.54..", "K...", "S8", false},
        {"the king not played", "A5.32..", "J3.54..", "", "S8", false},
        {"the queen played with the king", "A5.32..", "J3.54..", "KQ...", "S8", false},
        {"the nine wins instead", "A5.32..", "J3.54..", "K...", "S9", false},
    };
    RunRows(WinnerEightUnderAKPlayed, std::begin(rows), std::end(rows));
}

TEST(WinningSideHoldings, KingHeldBack)
{
    const Row rows[] = {
        {"the nine wins, K-8 held back", "K8.32..", "32.54..", "", "S9", true},
        {"the king with a small card only", "K5.32..", "32.54..", "", "S6", false},
        {"the nine with K-10-8 held", "KT8.32..", "32.54..", "", "S9", true},
        {"the nine with K-J-10 held", "KJT.32..", "32.54..", "", "S9", true},
        {"the ten with K-J held", "KJ.32..", "32.54..", "", "ST", true},
        {"partner holds the queen", "K8.32..", "Q3.54..", "", "S9", false},
        {"the ace already played", "K8.32..", "32.54..", "A...", "S9", false},
        {"no king held", "Q8.32..", "32.54..", "", "S9", false},
    };
    RunRows(WinnerKingHeldBack, std::begin(rows), std::end(rows));
}

TEST(WinningSideHoldings, KingHeldBackLooksForTheHonoursInTheCallersSuit)
{
    SetWinnerTrick("K8.AQ..", "32.54..", "", "S9");
    CurSuit = kHearts;
    EXPECT_FALSE(WinnerKingHeldBack());
    CurSuit = kSpades;
    EXPECT_TRUE(WinnerKingHeldBack());
}
