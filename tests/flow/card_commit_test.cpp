#include <gtest/gtest.h>

#include "core/play_state.h"
#include "flow/card_commit.h"
#include "play/predicates/played_cards.h"
#include "platform/headless/headless_platform.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "tests/support/play_checks.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void EastOnLead(const char* hand)
{
    UseHeadlessPlatform(1);
    DealState.TrumpSuit = 0;
    SuitContract = false;
    DummyLetter = 'N';
    Auction.Contract = TCallRec{'3', 't', 'S'};
    PutHandInPlay(2, hand);
    SetTrick({});
    TrickPos = 1;
    CurSeat = SavedSeat = BidSeat = 2;
    BidLetter = 'E';
    WinningCard = TCardRec{};
}

} // namespace

TEST(CardCommit, OneSuitLeftLeadsItsMasterOrItsLowestCard)
{
    EastOnLead("AK2...");
    PlayedCards = {};
    bool done = false;
    const long guard = CardGuardActivations;
    EXPECT_TRUE(FinishLead(done));
    EXPECT_TRUE(done);
    EXPECT_EQ(CurrentTrick[1].Rank, 0);  // the rules only choose
    EXPECT_TRUE(CommitComputerCard(2, true, true));
    EXPECT_EQ(CurrentTrick[1].Rank, 13);
    EXPECT_EQ(CurrentTrick[1].Seat, 2);
    EXPECT_EQ(CardGuardActivations, guard);
    EXPECT_EQ(WinningCard.Seat, 2);

    EastOnLead("KQ2...");
    PlayedCards = {};
    done = false;
    CommitComputerCard(2, FinishLead(done), true);
    EXPECT_EQ(CurrentTrick[1].Rank, 1);  // the king is not the master: the two
}

TEST(CardCommit, ARuleThatNamedAnEmptySlotStillLeadsACardOfTheLeader)
{
    EastOnLead("AK2.3..");
    ChosenSuit = 3;  // a suit the leader does not hold
    ChosenCardIdx = 1;
    bool done = true;
    const long guard = CardGuardActivations;
    const bool chosen = FinishLead(done);
    EXPECT_TRUE(CommitComputerCard(2, chosen, true));
    EXPECT_EQ(CurrentTrick[1].Seat, 2);
    EXPECT_NE(CurrentTrick[1].Rank, 0);
    EXPECT_EQ(CardGuardActivations, guard + 1);
    EXPECT_EQ(HeldCount(2, 1) + HeldCount(2, 2), 3);  // one card left the hand
}
