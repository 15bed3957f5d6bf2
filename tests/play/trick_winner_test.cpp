#include <gtest/gtest.h>

#include "flow/trick_loop.h"
#include "play/predicates/predicates.h"
#include "tests/support/play_checks.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// Candidate card: CurSeat's slot `slot` of `suit`, at TrickPos `pos`.
void Candidate(i32 seat, i32 suit, i32 slot, i32 pos)
{
    CurSeat = seat;
    CurSuit = suit;
    CurCardIdx = slot;
    TrickPos = pos;
}

} // namespace

TEST(TrickWinner, FollowsTheRulesOfBridgeAndMarksVoidsInSuitContracts)
{
    struct Case {
        const char* Name;
        i32 Trump;
        std::vector<std::pair<i32, const char*>> Trick;  // cards before the candidate
        i32 Seat;
        const char* Hand;
        i32 Suit, Slot;
        i32 WinnerSeat;
        bool VoidMarked;
    } cases[] = {
        {"notrump discard", 0, {{1, "HK"}}, 2, "A...", 1, 1, 1, false},
        {"second hand ruffs", 2, {{1, "SK"}}, 2, ".2..", 2, 1, 2, true},
        {"third follows above the lead after a ruff", 2, {{1, "SK"}, {2, "H2"}}, 3, "A...", 1, 1, 2, false},
        {"higher trump on a trump lead", 2, {{1, "H9"}, {2, "H3"}}, 3, ".Q..", 2, 1, 3, false},
        {"discard on a trump lead", 2, {{1, "H9"}, {2, "H3"}}, 3, "2...", 1, 1, 1, true},
        {"over-ruff", 1, {{1, "HA"}, {2, "S5"}, {3, "H2"}}, 4, "9...", 1, 1, 4, true},
        {"under-ruff", 1, {{1, "HA"}, {2, "S5"}, {3, "H2"}}, 4, "3...", 1, 1, 2, true},
    };
    for (const Case& c : cases) {
        DealState.TrumpSuit = c.Trump;
        SuitContract = c.Trump != 0;
        KnownVoidsN = KnownVoidsE = KnownVoidsS = KnownVoidsW = {};
        SetTrick(c.Trick);
        PutHandInPlay(c.Seat, c.Hand);
        Candidate(c.Seat, c.Suit, c.Slot, static_cast<i32>(c.Trick.size()) + 1);
        WinningCard = TCardRec{};
        UpdateTrickWinner();
        EXPECT_EQ(WinningCard.Seat, c.WinnerSeat) << c.Name;
        const TCardRec first = WinningCard;
        UpdateTrickWinner();  // the same answer on a second call
        EXPECT_EQ(WinningCard, first) << c.Name;
        const Arr<bool, 1, 4>& voids = c.Seat == 1 ? KnownVoidsN : c.Seat == 2 ? KnownVoidsE : c.Seat == 3 ? KnownVoidsS : KnownVoidsW;
        EXPECT_EQ(voids[CurrentTrick[1].Suit], c.VoidMarked) << c.Name;
    }
}

TEST(TrickWinner, AnUnsetCursorChangesNothing)
{
    SetTrick({{1, "SK"}});
    WinningCard = CurrentTrick[1];
    const TCardRec before = WinningCard;
    Candidate(2, 1, 0, 2);
    UpdateTrickWinner();
    EXPECT_EQ(WinningCard, before);
    Candidate(2, 0, 1, 2);
    UpdateTrickWinner();
    EXPECT_EQ(WinningCard, before);
}

TEST(WinnerLeadsNextTrick, TheWinnerComesFromTheFourCardsNotFromAStaleRecord)
{
    DealState.TrumpSuit = 2;
    SuitContract = true;
    TurnMode = -1;  // nothing gathered on the screen
    SetTrick({{2, "SA"}, {3, "H2"}, {4, "S3"}, {1, "SK"}});
    WinningCard = CurrentTrick[1];  // left stale by a commit: the ace
    WinnerLeadsNextTrick();
    EXPECT_EQ(LeadCard.Seat, 3);  // the ruff wins and South leads next
    EXPECT_EQ(WinningCard.Rank, 0);
    DealState.TrumpSuit = 0;
    SuitContract = false;
    SetTrick({{4, "C5"}, {1, "CQ"}, {2, "D2"}, {3, "C9"}});
    WinningCard = CurrentTrick[4];
    WinnerLeadsNextTrick();
    EXPECT_EQ(LeadCard.Seat, 1);
}
