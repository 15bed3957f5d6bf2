// The card led in the suit a notrump lead routine has chosen (spades in
// every row), for the declaring side (South declares, North the dummy) and
// for the defenders (West on lead after winning the last trick).
#include <gtest/gtest.h>

#include <string>

#include "core/conventions.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/notrump/nt_cur_suit_lead_rules.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/nt_defence_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

std::string RunLeadCard(i32 seat)
{
    CurSuit = kSpades;
    ChosenSuit = 0;
    ChosenCardIdx = 0;
    bool done = false;
    NTCurSuitLeadRules(done);
    return ChosenLeadOf(seat, done);
}

} // namespace

TEST(NTCurSuitLeadCard, DeclaringSide)
{
    struct Case {
        const char* Name;
        const char* Call;
        const char* South;
        const char* North;
        i32 TricksLost;  // tricks the defenders have taken (South played as many)
        const char* Want;
        bool LoserSuit = false;  // spades noted as a suit to lose a trick in, no ace held
    } cases[] = {
        {"the master leads the top card", "3t", "AK2.432.432.432", "543.765.765.765", 0, "SA"},
        {"the master with the king, partner's shorter queen: low", "3t", "AK32.432.432.43", "Q4.765.765.7654", 0, "S2"},
        {"a doubleton partner cannot beat: the top", "3t", "K2.5432.5432.32", "543.876.876.7654", 0, "SK"},
        {"at the six level partner void: the top", "6t", "K2.A432.5432.32", ".8765.8765.7654", 0, "SK"},
        {"at the seven level partner void, hearts to cash: no top card", "7t", "K2.A432.5432.32", ".8765.8765.7654", 0, "none"},
        {"touching tops, the longer hand on lead, one trick from defeat", "3t", "Q432.432.432.32", "K54.765.765.765", 4, "S2"},
        {"one trick from defeat, nothing else fits: no card", "3t", "Q432.432.432.32", "954.765.765.765", 4, "none"},
        {"the noted loser suit, one trick from defeat: low", "3t", "Q432.432.432.32", "954.765.765.765", 4, "S2", true},
        {"level spades, a middle-honour heart suit both hold: low heart", "3t", "432.QT32.432.32", "765.J54.765.7654", 0, "H2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthLeadsAsDeclarer(c.Call, c.South, c.North);
        PlayCounts.PlayedS = c.TricksLost;
        PlayCounts.PlayedN = c.TricksLost;
        DefLdDoneF = false;
        NoAceLoserSuits = {};
        NoAceLoserSuit(kSpades) = c.LoserSuit;
        EXPECT_EQ(RunLeadCard(kSouth), c.Want);
    }
}

namespace {

// Spades change by row between West and the dummy; South and East hold
// none of the cards the rows use.
constexpr const char* kSouthHand = "98.A9.T98.QJ8";
constexpr const char* kEastHand = ".6.J765.AK9";

// West won the first trick with the heart king from its opening lead.
void WestLeadsAtTrickTwo(const char* west, const char* north, i32 hcp, bool defLdDone)
{
    SetNTDefence({{north, kEastHand, kSouthHand, west}, ".K543..", {{4, "HK"}, {1, "H3"}, {2, "H4"}, {3, "H5"}}, 4, 2});
    HCP = hcp;
    DefLdDoneF = defLdDone;
    ShowedOut = {};
}

} // namespace

TEST(NTCurSuitLeadCard, DefendersAtTrickTwo)
{
    struct Case {
        const char* Name;
        const char* West;
        const char* North;
        i32 Hcp;
        bool DefLdDone;
        const char* Want;
    } cases[] = {
        {"A-Q-7-3 under dummy's K-6-4, 13 points: the fourth card", "AQ73.QJ2.432.432", "K64.T87.AKQ.T765", 13, true, "S3"},
        {"with 11 points the ace, the master", "AQ73.QJ2.432.432", "K64.T87.AKQ.T765", 11, true, "SA"},
        {"A-J five under dummy's Q-6-4: low", "AJ532.QJ2.43.432", "Q64.T87.AKQ.T765", 11, true, "S2"},
        {"A-Q-J five in a suit bid, dummy's K-6-4, 23 points between: low", "AQJ32.QJ2.43.432", "K64.T87.AKQ.T765", 12, true,
         "S2"},
        {"the top of Q-J-T", "QJT2.QJ2.432.432", "A64.T87.AKQ.T765", 9, false, "SQ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WestLeadsAtTrickTwo(c.West, c.North, c.Hcp, c.DefLdDone);
        DummyShape.HCP = 11;
        AuctionSuit1 = kSpades;
        EXPECT_EQ(RunLeadCard(kWest), c.Want);
    }
}

TEST(NTCurSuitLeadCard, PartnerOutOfTheSuitEndsTheRules)
{
    // East has shown out of spades: spades are avoided, and the dummy's
    // club doubleton under West's king is led into instead.
    WestLeadsAtTrickTwo("Q73.QJ2.K32.432", "K64.T87.54.AK76", 9, false);
    ShowedOutOf(kEast, kSpades) = true;
    EXPECT_EQ(RunLeadCard(kWest), "C2");
    EXPECT_EQ(AvoidSuit, kSpades);
    // No short dummy suit to lead into: no card, though the closing rule
    // would have led a low spade.
    WestLeadsAtTrickTwo("Q73.QJ2.K32.432", "K64.T87.654.AK76", 9, false);
    ShowedOutOf(kEast, kSpades) = true;
    EXPECT_EQ(RunLeadCard(kWest), "none");
    EXPECT_EQ(AvoidSuit, kSpades);
}

TEST(NTCurSuitLeadCard, DefenderLaterTricks)
{
    // Trick 3: West, dealt K-Q-J, leads the king; the sequence rule of
    // trick 2 no longer applies.
    SetNTDefence({{"654.T3.AKQ.T765", ".2.J765.AK9", "A75..T98.QJ8", "KQJ2.QJ.432.432"}, ".AK987654..",
                  {{4, "HA"}, {1, "H4"}, {2, "H5"}, {3, "H6"}}, 4, 3});
    DefLdDoneF = false;
    ShowedOut = {};
    EXPECT_EQ(RunLeadCard(kWest), "SK");

    // Dummy's ace masters spades and its long clubs after West's low opening
    // lead: no card is decided.
    SetNTDefence({{"A54.T8.AK5432.76", kEastHand, kSouthHand, "Q73.QJ2.J6.5432"}, ".7432..",
                  {{4, "H7"}, {1, "H2"}, {2, "H3"}, {3, "H4"}}, 4, 2});
    DefLdDoneF = false;
    ShowedOut = {};
    EXPECT_EQ(RunLeadCard(kWest), "none");
}
