#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void Side(const char* call, const char* south, const char* north, i32 seat = 3)
{
    SetContract(call, 3);
    PutHandInPlay(3, south);
    PutHandInPlay(1, north);
    PutHandInPlay(2, "");
    PutHandInPlay(4, "");
    PlayedCards = {};
    PlayCounts = TPlayCountRec{};
    TrumpsPlayedNS = TrumpsPlayedEW = 0;
    ShowedOut = {};
    AQTenaces = {};
    WinningCard = TCardRec{};
    OpeningLd = TOpeningLdRec{};
    SetTrick({});
    SeatToPlay(seat);
    SetCombinedLengths(3);
    TrickPos = 1;
    PlanKeepF = false;
}

} // namespace

TEST(Entries, PartnersEntryByTheHonourLadder)
{
    struct Case {
        const char* Name;
        const char* Call;
        const char* South;
        const char* North;
        const char* Played;
        bool Want;
        i32 Suit;
    } cases[] = {
        {"partner's A-x opposite x-x", "3t", ".32..", ".A4..", "", true, 2},
        {"partner's K-x, the ace played", "3t", ".32..", ".K4..", ".A..", true, 2},
        {"partner's K-x under CurSeat's bare ace", "3t", ".A..", ".K4..", "", false, 0},
        {"partner's K-x, the ace out", "3t", ".32..", ".K4..", "", false, 0},
        {"partner's queen under CurSeat's A-K-x", "3t", ".AK3..", ".Q4..", "", true, 2},
    };
    for (const Case& c : cases) {
        Side(c.Call, c.South, c.North);
        SetPlayed(c.Played);
        ChosenSuit = 0;
        CurSuit = 1;
        EXPECT_EQ(FindPartnerEntry(false), c.Want) << c.Name;
        EXPECT_EQ(ChosenSuit, c.Suit) << c.Name;
        EXPECT_EQ(CurSuit, 1) << c.Name;
    }
    // A suit contract with trumps out and both opponents void: no entry.
    Side("4s", "2.32..", "3.A4..");
    ShowedOutOf(2, 2) = true;
    ShowedOutOf(4, 2) = true;
    ChosenSuit = 0;
    EXPECT_FALSE(FindPartnerEntry(false));
    ShowedOutOf(4, 2) = false;
    EXPECT_TRUE(FindPartnerEntry(false));
    // Excluding the suit in ChosenSuit.
    Side("3t", "2.32.2.", "A.A4.3.");
    ChosenSuit = 1;
    EXPECT_TRUE(FindPartnerEntry(true));
    EXPECT_EQ(ChosenSuit, 2);
    EXPECT_TRUE(PartnerHasSecondEntry());
    Side("3t", "2.32.2.", "4.A4.3.");
    EXPECT_FALSE(PartnerHasSecondEntry());
}

TEST(Entries, CashingTheSidesWinnersPutsEveryCardBack)
{
    // 4NT by South: South A-K-Q-2 of spades and the ace of hearts, North
    // low; nothing played. Cashing: the ace, king and queen run, the two
    // does not, and the heart ace: 4 tricks.
    Side("4t", "AKQ2.A..", "543.32..");
    const SeatTable hands = Hands;
    const SuitHand played = PlayedCards;
    ChosenSuit = 0;
    EXPECT_FALSE(CashWinnersForContract(false, 5));  // 4 + 5 < 10
    EXPECT_TRUE(CashWinnersForContract(false, 6));
    EXPECT_EQ(ChosenSuit, 1);
    for (i32 seat = 1; seat <= 4; ++seat)
        for (i32 s = 1; s <= 4; ++s)
            for (i32 k = 1; k <= 13; ++k) {
                EXPECT_EQ(Hands[seat][s][k].Rank, hands[seat][s][k].Rank);
                EXPECT_EQ(Hands[seat][s][k].Suit, hands[seat][s][k].Suit);
            }
    EXPECT_EQ(PlayedCards, played);
    EXPECT_EQ(CurSeat, 3);
    EXPECT_EQ(BidSeat, 3);
    // A negative count looks at nothing; no master: ChosenSuit unchanged.
    ChosenSuit = 3;
    EXPECT_FALSE(CashWinnersForContract(false, -1));
    Side("4t", "KQJ2.K..", "543.32..");
    ChosenSuit = 3;
    EXPECT_FALSE(CashWinnersForContract(false, 13));
    EXPECT_EQ(ChosenSuit, 3);
}

TEST(Entries, TrumpsAreCashedOnlyWithAZeroCount)
{
    // 4H by South: the ace-king-queen of trumps and the ace of spades.
    Side("4h", "A2.AKQ2..", "43.543..");
    ChosenSuit = 0;
    EXPECT_TRUE(CashWinnersForContract(false, 0) == false);  // 1 + 4 tricks, not ten
    // With a count the trump suit is passed over (and counted as trumps).
    EXPECT_TRUE(CashWinnersForContract(false, 5));  // spade ace 1 + 4 trumps + 5 = 10
    EXPECT_EQ(ChosenSuit, 1);
    EXPECT_EQ(SideTrumpsForCash(), 4);
}

TEST(Entries, ALeadToPartnersWinner)
{
    Side("3t", "2.32.2.", "A.K4.3.");
    SetPlayed(".A..");
    ChosenSuit = 0;
    EXPECT_TRUE(FindLeadToPartnerWinner());
    EXPECT_EQ(ChosenSuit, 1);
    EXPECT_EQ(CurSuit, 1);
    Side("3t", "2.32.2.", "4.K4.3.");
    EXPECT_FALSE(FindLeadToPartnerWinner());
    EXPECT_EQ(CurSuit, 4);
    // A low trump toward partner's master trump.
    Side("4s", "32.32.2.", "A4.K4.3.");
    PutHandInPlay(3, "32.32.2.");
    CurSuit = 2;
    EXPECT_TRUE(FindLeadToPartnerWinner());
    EXPECT_EQ(ChosenSuit, 1);
    EXPECT_TRUE(PartnerSideSuitEntry() == false);  // no entry outside trumps
    EXPECT_EQ(ChosenSuit, 1);
}
