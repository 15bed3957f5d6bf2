// The honour-suit finders and the played-run read of the last-resort
// leads. South declares four spades and is on lead, North is the dummy; the
// trumps are drawn.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/state.h"
#include "play/notrump/last_resort_honour_finders.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/played_run_reads.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/last_resort_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// The right-hand opponent's first card of hearts, and the trick before.
void EastFirstHeart(i32 rank) { FirstPlays[kEast][kHearts][1] = TCardRec{rank, kHearts}; }
void QueenSecondToLastTrick(i32 suit, i32 seat)
{
    LastTrick = {};
    LastTrick[2].Rank = kQueen;
    LastTrick[2].Suit = suit;
    LastTrick[2].Seat = seat;
}

} // namespace

TEST(LastResortFinders, HonourSuitsOfBothHands)
{
    struct Case {
        const char* Name;
        bool (*Finder)();
        const char* South;
        const char* North;
        const char* Played;
        void (*Adjust)();
        bool Want;
        i32 Suit;
    } cases[] = {
        {"A-K doubleton opposite Q-J-x", FindAKDoubletonOppositeQJ, "32.AK.5432.543", "54.QJ5.A76.8765",
         "AKQJT9876", nullptr, true, kHearts},
        {"A-K doubleton opposite Q-T-x: no", FindAKDoubletonOppositeQJ, "32.AK.5432.543", "54.QT5.A76.8765",
         "AKQJT9876", nullptr, false, 0},
        {"partner's K-x-x-x, J-T in hand, East's three", FindPartnerKingSuitRhoSignal, "32.JT.5432.5432",
         "54.K876.A76.876", "AKQJT9876.3", [] { EastFirstHeart(kThree); }, true, kHearts},
        {"East's eight discourages", FindPartnerKingSuitRhoSignal, "32.JT.5432.5432", "54.K876.A76.876",
         "AKQJT9876.8", [] { EastFirstHeart(kEight); }, false, 0},
        {"the ace gone: no", FindPartnerKingSuitRhoSignal, "32.JT.5432.5432", "54.K876.A76.876", "AKQJT9876.A",
         [] { EastFirstHeart(kAce); }, false, 0},
        {"A-J-9 dealt, West's queen second to the last trick: partner's club entry", FindRepeatFinesseEntry,
         "54.AJ9.5432.543", "32.54.A76.A765", "AKQJT9876.Q", [] { QueenSecondToLastTrick(kHearts, kWest); }, true,
         kClubs},
        {"the queen of another suit: no", FindRepeatFinesseEntry, "54.AJ9.5432.543", "32.54.A76.A765",
         "AKQJT9876..Q", [] { QueenSecondToLastTrick(kClubs, kWest); }, false, 0},
        {"the queen partner's own: no", FindRepeatFinesseEntry, "54.AJ9.5432.543", "32.54.A76.A765", "AKQJT9876.Q",
         [] { QueenSecondToLastTrick(kHearts, kNorth); }, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FirstPlays = {};
        LastTrick = {};
        LastResortPosition(c.South, c.North, c.Played, 3);
        if (c.Adjust) c.Adjust();
        ChosenSuit = 0;
        EXPECT_EQ(c.Finder(), c.Want);
        if (c.Want) {
            EXPECT_EQ(ChosenSuit, c.Suit);
        }
    }
    FirstPlays = {};
    LastTrick = {};
}

TEST(LastResortFinders, TopCardNextBelowTheHonoursPlayed)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* Played;
        bool Want;
    } cases[] = {
        {"the king, no ace played", "32.K32.5432.543", "AKQJT9876", true},
        {"the king, the ace played", "32.K32.5432.543", "AKQJT9876.A", false},
        {"the queen after the ace, the second played low", "32.Q32.5432.543", "AKQJT9876.A5", true},
        {"the queen after the ace and the king", "32.Q32.5432.543", "AKQJT9876.AK", false},
        {"the jack after the ace and king, the third low", "32.J32.5432.543", "AKQJT9876.AK5", true},
        {"the ten after ace, king and queen, the fourth low", "32.T32.5432.543", "AKQJT9876.AKQ5", true},
        {"the ten after two honours only", "32.T32.5432.543", "AKQJT9876.AK54", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LastResortPosition(c.South, "54.54.A76.A765", c.Played, 3);
        CurSuit = kHearts;
        EXPECT_EQ(TopCardNextBelowPlayedRun(false), c.Want);
        ChosenSuit = kHearts;
        CurSuit = kClubs;
        EXPECT_EQ(TopCardNextBelowPlayedRun(true), c.Want);
    }
}

TEST(LastResortFinders, PartnersTwoSuiterReachedThroughTheLongSuit)
{
    // North holds hearts and a singleton diamond only; the side's hearts
    // are marked long. South leads.
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        bool Marked;
        bool Want;
    } cases[] = {
        {"the long suit held by both, partner longer and higher", "32.32.5432.543", ".AKQJ65..2", true, true},
        {"hearts not marked long", "32.32.5432.543", ".AKQJ65..2", false, false},
        {"South's diamonds headed by the ten", "32.32.5432.T43", ".AKQJ65..2", true, false},
        {"partner in three suits", "32.32.5432.543", ".AKQJ6.5.2", true, false},
        {"partner as short as South in hearts", "32.32.5432.543", ".AK..2", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LastResortPosition(c.South, c.North, "AKQJT98765", 3);
        LongSuitMarksNS.Suits[kHearts].Marked = c.Marked;
        LongSuitMarksNS.Any = c.Marked;
        EXPECT_EQ(PartnerTwoSuiterLongSuitEntry(), c.Want);
    }
}
