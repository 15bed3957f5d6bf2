#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/side_holds_all_but_king_nine_up.h"
#include "play/predicates/top_is_master_of_suit.h"
#include "play/predicates/winning_card_king_level.h"
#include "play/third_hand/second_card_next_above_winner.h"
#include "play/predicates/trump_fit_six_or_seven.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares 3NT; the dummy (North) led a diamond and East played
// `eastCard`; the tests read South's diamonds with CurSuit diamonds.
void Diamonds(const char* north, const char* south, const char* played, const char* eastCard)
{
    SetTable({"3t", kSouth, {north, "QJT.QJT.QJT.", south, "986.986.986."}, played,
              {{kNorth, "D2"}, {kEast, eastCard}}, kSouth});
    CurSuit = kDiamonds;
}

} // namespace

TEST(DeclarerThirdServices, TopIsMasterByThePlayedCards)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* Played;
        bool Want;
    } cases[] = {
        {"the ace", "AK5.AK5.AK5.A54", "", true},
        {"the king after the ace", "AK5.AK5.AK5.K54", "...A", true},
        {"the queen after the ace and king", "AK5.AK5.AK5.Q54", "...AK", true},
        {"the queen with the king out", "AK5.AK5.AK5.Q54", "...A", false},
        {"void", "AK5.AK5.AK5.", "", false},
    };
    for (const Case& c : cases) {
        Diamonds("432.432.432.76", c.South, c.Played, "D3");
        EXPECT_EQ(TopIsMasterOfSuit(kDiamonds), c.Want) << c.Name;
    }
}

TEST(DeclarerThirdServices, SecondCardNextAboveTheWinner)
{
    struct Case {
        const char* Name;
        const char* South;
        bool Want;
    } cases[] = {
        {"second card just above the nine", "AK5.AK5.AK5.AT5", true},
        {"third card just above, touching the second", "AK5.AK5.AK5.AJT", true},
        {"fourth card just above, the second two higher", "AK5.AK5.AK5.AQJT", true},
        {"nothing just above", "AK5.AK5.AK5.AQ5", false},
    };
    for (const Case& c : cases) {
        Diamonds("432.432.432.76", c.South, "", "D9");
        EXPECT_EQ(SecondCardNextAboveWinner(), c.Want) << c.Name;
    }
}

TEST(DeclarerThirdServices, WinningCardAsGoodAsAKing)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* EastCard;
        bool Want;
    } cases[] = {
        {"the queen with the king in the dummy", "432.432.432.K7", "AK5.AK5.AK5.654", "DQ", true},
        {"the queen with the king out", "432.432.432.87", "AK5.AK5.AK5.654", "DQ", false},
        {"the king with the ace out", "432.432.432.87", "AK5.AK5.AK5.654", "DK", true},
        {"the king with South's ace", "432.432.432.87", "AK5.AK5.AK5.A54", "DK", false},
    };
    for (const Case& c : cases) {
        Diamonds(c.North, c.South, "", c.EastCard);
        EXPECT_EQ(WinningCardKingLevel(), c.Want) << c.Name;
    }
}

TEST(DeclarerThirdServices, SideHoldsAllButTheKingNineUp)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        bool Want;
    } cases[] = {
        // Ace, queen, jack, ten and nine between the hands.
        {"all five", "432.432.432.QT7", "AK5.AK5.AK5.AJ9", true},
        // The nine missing; the dummy led the two, below the nine.
        {"four, low card led", "432.432.432.QT7", "AK5.AK5.AK5.AJ5", false},
    };
    for (const Case& c : cases) {
        Diamonds(c.North, c.South, "", "D3");
        EXPECT_EQ(SideHoldsAllButKingNineUp(), c.Want) << c.Name;
    }
}

namespace {

// South declares 4S with `south` and `north`; the dummy's spade length at
// the start of play is its holding now. South, the declarer, is examined.
bool SixOrSevenTrumps(const char* north, const char* south)
{
    SetTable({"4s", kSouth, {north, "QJT.QJT.QJT.QJ", south, "986.986.986.T9"}, "", {{kWest, "DK"}}, kNorth});
    SeatToPlay(kSouth);
    GoodTrumpHonours = false;
    return TrumpFitSixOrSevenLong();
}

} // namespace

TEST(DeclarerThirdServices, OneHandSixOrSevenTrumpsBehindGoodHonours)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        bool Want;
    } cases[] = {
        {"six-two with the ace-king", "32.5432.5432.32", "AK8765.A.A.A", true},
        {"five-three", "432.5432.543.32", "AK876.A.A2.A", false},
        // Ten trumps between the hands: not an eight- or nine-card fit.
        {"ten trumps", "5432.432.43.32", "AK9876.A.A.A", false},
        // Six-two, but the top honours are not good: no king second, the
        // king not in either hand.
        {"honours not good", "32.5432.5432.32", "AQ8765.A.A.A", false},
    };
    for (const Case& c : cases) EXPECT_EQ(SixOrSevenTrumps(c.North, c.South), c.Want) << c.Name;
}
