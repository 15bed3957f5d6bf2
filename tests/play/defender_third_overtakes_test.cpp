#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/sides.h"
#include "play/third_hand/defender_third_rules.h"
#include "play/follow_dispatch/follow_dispatch.h"
#include "play/predicates/predicates.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares; East leads, South plays low and West, third, decides
// whether to overtake partner's winning card.
struct Case {
    const char* Name;
    const char* Call;
    const char* North;
    const char* South;
    const char* West;
    const char* Played;  // before this trick
    const char* Lead;
    const char* SouthCard;
    i32 PlayedByWest;
    TCardRec Lead1;      // the lead noted for the defence (trick one)
    i32 PartnersSuit;    // the suit partner's play has asked for, 0 none
    const char* Want;
    i32 WantPlanSuit;    // LeadPlan.DefSuit after the choice
};

constexpr const char* kEastHand = "J7.QJ5.Q98.Q765";

// `tricksEW`: the tricks the defenders have won so far; a first bid by
// East-West set before the call is kept.
std::string WestCard(const Case& c, i32 tricksEW = 0)
{
    const TCallRec firstBidEW = Auction.FirstBidEW;
    SetTable({c.Call, kSouth, {c.North, kEastHand, c.South, c.West}, c.Played, {{2, c.Lead}, {3, c.SouthCard}}, kWest});
    ClearPlayRuleMemory();
    LeadPlan = TLeadPlanRec{};
    PlanSuits[0] = PlanSuits[1] = 0;
    LeadCard = c.Lead1;
    DefSuitSlotOf(2) = c.PartnersSuit;
    CardsPlayedBy(kWest) = c.PlayedByWest;
    PlayCounts.TricksNS = c.PlayedByWest - tricksEW;
    Auction.FirstBidEW = firstBidEW;
    OvercallerNS = OvercallerEW = ' ';
    DummyShape = TDummyShapeRec{};
    TFollowFacts ff;
    ComputeFollowFacts(ff);
    TDefThirdFacts f;
    f.PlayedByMe = c.PlayedByWest;
    f.TrumpsCounted = TrumpsAllAccounted();
    f.LedSuit = CurrentTrick[1].Suit;
    f.Trump = DealState.TrumpSuit;
    f.Dummy = kNorth;
    f.Partner = 2;
    SideFirstBid(f.OwnFirstBid);
    CurSuit = f.LedSuit;
    bool done = false;
    const bool fired = DefThirdOvertakeRules(done, f);
    if (!fired) return "passed over";
    return done ? CursorCardText() : "undecided";
}

constexpr TCardRec kNoLead{};
constexpr TCardRec kDiamondKing{kKing, kDiamonds};
constexpr TCardRec kDiamondFive{kFive, kDiamonds};

} // namespace

TEST(DefenderThirdOvertakes, OvertakeOrPlayLow)
{
    const Case cases[] = {
        // A-Q over partner's king with the dummy out of trumps: the ace,
        // and the suit becomes this defender's plan.
        {"touching masters overtake", "4h", "9843..KJ4.JT98", "T6.AK9876.A3.A", "AQ5.T4.T765.K32", "", "SK", "S2", 0,
         kNoLead, 0, "SA", kSpades},
        // Every other spade has gone: the ace takes the queen.
        {"nobody else holds the suit", "3n", "..KJ4.JT98", ".A83.A32.A87", "AJ.T4.T765.K32", "KT9876543", "SQ",
         "S2", 3, kNoLead, 0, "SA", 0},
        // K-J-x around partner's queen in notrump: the king.
        {"partner's queen between king and jack", "3n", "9843.976.KJ4.JT9", "T62.A83.A32.A87", "AQ5.KJ4.T765.K32",
         "", "HQ", "H2", 0, kNoLead, 0, "HK", 0},
        // K-x over partner's queen, the dummy lower: unblock the king.
        {"unblock a doubleton king", "4h", "9843.9.KJ4.JT98", "AT6.AK8765.A3.A", "K5.T4.T765.K32", "", "SQ", "S2", 0,
         kNoLead, 0, "SK", kSpades},
        // A-Q with four cards in notrump, five spades gone, the dummy
        // below partner's jack: hold the split master, play low.
        {"hold a split master in notrump", "3n", "T97.976.KJ4.JT9", "K.A83.A32.A87", "AQ64.KJ4.T765.K3", "853",
         "SJ", "S2", 3, kNoLead, 0, "S4", 0},
        // The same in a suit contract: the queen overtakes.
        {"split master overtakes in a suit contract", "4h", "T97.976.KJ4.JT9", "K.A83.A32.A87", "AQ64.KJ4.T765.K3",
         "853", "SJ", "S2", 3, kNoLead, 0, "SQ", 0},
        // The dummy's jack above partner's nine and below West's queen.
        {"second card over the dummy", "3n", "J4.976.KJ4.JT9", "KT.A83.A32.A87", "AQ3.KJ4.T765.K32", "", "S9", "S2",
         3, kNoLead, 0, "SQ", 0},
        // Trick two, partner switched to the jack, A-Q-10 with no other ace
        // dealt: the queen, and the spades become the defence's plan.
        {"A-Q-10 over partner's jack", "4h", "984.976.KJ4.JT9", "K6.A83.A32.A87", "AQT5.74.T765.K32", "", "SJ", "S2",
         1, kDiamondFive, 0, "SQ", kSpades},
        // The same with the club ace dealt: duck the master, the lowest.
        {"duck the master at trick two", "4h", "984.976.KJ4.JT9", "K6.A83.K32.A87", "AQT5.74.A765.K32", "", "SJ",
         "S2", 1, kDiamondFive, 0, "S5", 0},
        // Partner led the diamond king, West holds a doubleton diamond and a
        // trump: win with the ace to return partner's suit.
        {"overtake to return partner's king lead", "4h", "T43.976.KJ4.J98", "KQ.A83.A32.AT", "A6.7.T765.74", "",
         "S8", "S2", 1, kDiamondKing, 0, "SA", 0},
        // Partner has asked for diamonds: the ace, to lead them.
        {"top card to play partner's suit", "4h", "T43.976.KJ4.J98", "KQ.A83.A32.AT", "A6.7.T765.K32", "", "S8",
         "S2", 3, kNoLead, kDiamonds, "SA", 0},
        // Without that request no rule here fires.
        {"no request: passed over", "4h", "T43.976.KJ4.J98", "KQ.A83.A32.AT", "A6.7.T765.K32", "", "S8", "S2", 3,
         kNoLead, 0, "passed over", 0},
        // Nothing above partner's king: the whole stretch passes over.
        {"no card above partner's", "3n", "9843.976.KJ4.JT9", "AT6.A83.A32.A87", "52.KJ4.T765.K32", "", "SK", "S2",
         0, kNoLead, 0, "passed over", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WestCard(c), c.Want) << c.Name;
        EXPECT_EQ(LeadPlan.DefSuit, c.WantPlanSuit) << c.Name;
    }
}

// Partner opened one spade; West's A-Q splits the king. With the dummy's
// three spades, West's four and three played the side can count ten: with
// five-card majors partner has the rest, so the closing rules decide; with
// four-card majors the queen still overtakes. One trick short of beating
// the contract, the queen overtakes only when declarer's left is out.
TEST(DefenderThirdOvertakes, SplitMasterInPartnersOpeningSuit)
{
    struct Row {
        const char* Name;
        int Acol;
        const char* Played;
        i32 TricksEW;
        const char* Want;
    };
    const Row rows[] = {
        {"five-card majors: ten counted", 0, "8", 0, "passed over"},
        {"four-card majors: ten counted", 1, "8", 0, "SQ"},
        {"four-card majors: eleven counted", 1, "87", 0, "passed over"},
        {"a trick from beating the contract", 1, "8", 3, "passed over"},
    };
    for (const Row& r : rows) {
        SetConvs({{"EnemyACOLF", r.Acol}});
        Case c{r.Name, "4h", "T97.976.KJ4.JT9", "K.A83.A32.A87", "AQ64.KJ4.T765.K3", r.Played, "SJ", "S2", 3,
               kNoLead, 0, r.Want, 0};
        Auction.FirstBidEW = TCallRec{'1', 's', 'E'};
        EXPECT_EQ(WestCard(c, r.TricksEW), r.Want) << r.Name;
    }
}
