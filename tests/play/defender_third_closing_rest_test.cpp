#include <gtest/gtest.h>

#include <string>

#include "core/conventions.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/third_hand/defender_third_rules.h"
#include "play/follow_dispatch/follow_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares with North as dummy; East leads, South plays second and
// West, third, plays by the last rules of its closing tree (North fourth).
struct Case {
    const char* Name;
    const char* Call;
    const char* North;
    const char* South;
    const char* West;
    const char* Played;
    const char* Lead;
    const char* SouthCard;
    bool ReverseSignals;
    const char* Want;
};

void SetUpWest(const Case& c, TDefThirdFacts& f)
{
    SetTable({c.Call, kSouth, {c.North, "J7.QJ5.Q98.Q765", c.South, c.West}, c.Played,
              {{kEast, c.Lead}, {kSouth, c.SouthCard}}, kWest});
    ClearPlayRuleMemory();
    LeadPlan = TLeadPlanRec{};
    PlanSuits = {};
    OpeningLd = TOpeningLdRec{};
    CardsPlayedBy(kWest) = 3;
    OvercallerNS = OvercallerEW = ' ';
    DummyShape = TDummyShapeRec{};
    AvoidSuit = 0;
    ConvCards.RevSignF = ConvCards.EnemyRevSignF = c.ReverseSignals ? 1 : 0;
    // South opened the bidding: for West the first bid came from the right.
    Auction.FirstBidNS = TCallRec{'1', 'c', 'S'};
    TFollowFacts ff;
    ComputeFollowFacts(ff);
    f.PlayedByMe = 3;
    f.TrumpsCounted = TrumpsAllAccounted();
    f.LedSuit = CurrentTrick[1].Suit;
    f.Trump = DealState.TrumpSuit;
    f.Dummy = kNorth;
    f.Partner = kEast;
    SideFirstBid(f.OwnFirstBid);
    CurSuit = f.LedSuit;
}

std::string WestCard(const Case& c)
{
    TDefThirdFacts f;
    SetUpWest(c, f);
    bool done = false;
    if (!DefThirdClosingTreeRest(done, f)) return "passed over";
    return done ? CursorCardText() : "undecided";
}

} // namespace

TEST(DefenderThirdClosingRest, WinningOverBothOrHolding)
{
    const Case cases[] = {
        // West beats partner's card and the dummy's queen only with the
        // king: the cheapest card over both.
        {"cheapest over both", "3n", "Q4.976.KJ4.JT98", "A8.A83.A32.AK7", "K93.KT4.T765.32", "", "S5", "S2", false,
         "SK"},
        // Ace and a second card over the dummy's low singleton: the second
        // card, not the nine that would also beat both.
        {"ace and second over singleton", "3n", "8.9763.KJ4.JT98", "K7.A82.A32.AK7", "AQ93.KT4.T76.32", "", "S4",
         "S2", false, "SQ"},
        // Ace third under partner's winning jack, the opening bid on the
        // right: standard signals play the second card.
        {"ace third, standard signals", "4h", "Q5.9763.KJ4.JT98", "K86.AK8.A32.AK", "A73.T54.T765.32", "", "SJ",
         "S2", false, "S7"},
        {"ace third, reverse signals", "4h", "Q5.9763.KJ4.JT98", "K86.AK8.A32.AK", "A73.T54.T765.32", "", "SJ", "S2",
         true, "S3"},
        // Declarer's queen wins, the dummy's ace covers all: the king wins
        // over declarer and the dummy's low card.
        {"win over declarer", "3n", "A3.9763.KJ4.JT98", "82.AK8.A32.AK7", "K5.KT4.T7653.32", "", "S4", "SQ", false,
         "SK"},
        // Partner's ten holds below the dummy's king with the ace out: the
        // queen is kept and the low card played.
        {"queen under dummy's king", "3n", "K5.9763.KJ4.JT98", "A8.AK8.A32.AK7", "Q4.KT4.T7653.32", "", "ST", "S2",
         false, "S4"},
        // The dummy's A-Q equal with West's jack, the king gone, but West
        // holds the jack alone: no second card to win with.
        {"singleton beside dummy's equal master", "2h", "AQT87.J975..", ".AQT6.4.AQT", "J.3.KQJ97.KJ", "K652", "S3",
         "S9", false, "SJ"},
    };
    for (const Case& c : cases) EXPECT_EQ(WestCard(c), c.Want) << c.Name;
}

TEST(DefenderThirdClosingRest, DummysMasterOverOwnTop)
{
    struct Row {
        const char* Name;
        const char* North;
        const char* South;
        const char* West;
        const char* Played;
        const char* Lead;
        bool Want;
    };
    const Row rows[] = {
        // Dummy A over West's K, partner's queen just under the king.
        {"touching the winner", "A5.976.KJ4.JT98", "J8.AK8.A32.AK7", "K4.KT4.T7653.32", "", "SQ", true},
        // West K-x, partner's ten three below with the queen gone.
        {"three below, queen played", "A5.976.KJ4.JT98", "J8.AK8.A32.AK7", "K4.KT4.T7653.32", "Q", "ST", true},
        {"three below, queen out", "A5.976.KJ4.JT98", "QJ8.AK8.A32.AK7", "K4.KT4.T7653.32", "", "ST", false},
        // The dummy's king is no master while the ace is out.
        {"dummy's top not the master", "K5.976.KJ4.JT98", "A8.AK8.A32.AK7", "Q4.KT4.T7653.32", "", "SJ", false},
    };
    for (const Row& r : rows) {
        const Case c{r.Name, "3n", r.North, r.South, r.West, r.Played, r.Lead, "S2", false, ""};
        TDefThirdFacts f;
        SetUpWest(c, f);
        EXPECT_EQ(DummyMasterCoversOwnTop(f), r.Want) << r.Name;
    }
}

TEST(DefenderThirdClosingRest, DucksLongAceAndPlansTheSuitForPartner)
{
    // West led its low spade at trick 1 against 3NT; at trick 2 partner's
    // jack is beaten by declarer's queen. West, A-T-x-x-x, ducks and notes
    // the suit for partner to lead back.
    const Case c{"duck long ace", "3n", "8.9763.KJ4.JT986", "82.AK8.A32.AK7", "AT53.KT4.T76.32", "K764", "SJ",
                 "SQ",   false,     "S3"};
    TDefThirdFacts f;
    SetUpWest(c, f);
    f.PlayedByMe = 1;
    OpeningLd.Leader = 'W';
    OpeningLd.Suit = kSpades;
    OpeningLd.Rank = kSix;
    // West's dealt spades: A-T-6-5-3 (the six went at trick 1).
    BidHand[kSpades] = {};
    const i32 dealt[] = {kAce, kTen, kSix, kFive, kThree};
    for (i32 k = 1; k <= 5; ++k) BidHand[kSpades][k].Rank = dealt[k - 1];
    bool done = false;
    ASSERT_TRUE(DefThirdClosingTreeRest(done, f));
    ASSERT_TRUE(done);
    EXPECT_EQ(CursorCardText(), "S3");
    EXPECT_EQ(PlanSuits[1], kSpades);
    EXPECT_EQ(LeadPlan.DefSuit, kSpades);
    EXPECT_EQ(LeadPlan.DefSeat, kEast);
}

TEST(DefenderThirdClosingRest, VoidDefenderGetsNoCardFromTheLedSuit)
{
    const Case c{"void", "3n", "Q4.976.KJ4.JT98", "A8.A83.A32.AK7", ".KT43.T765.9832", "", "S5", "S2", false, ""};
    TDefThirdFacts f;
    SetUpWest(c, f);
    bool done = false;
    EXPECT_TRUE(DefThirdClosingTreeRest(done, f));
    EXPECT_FALSE(done);
}
