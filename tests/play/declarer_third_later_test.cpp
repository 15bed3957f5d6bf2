#include <gtest/gtest.h>

#include <string>

#include "core/evaluation.h"
#include "core/play_state.h"
#include "play/third_hand/declarer_third_later.h"
#include "play/third_hand/declarer_third_stages.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/hands.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"
#include "play/follow_dispatch/follow_dispatch.h"
#include "play/predicates/follow_facts.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Group = bool (*)(bool&, TFollowFacts&);
using Prep = void (*)();

// South declares; the dummy (North) has led and East has played; South,
// third to play, tries one group of the later rules. The hands are N, E, S,
// W; `prep` sets the plan state the case needs after the facts are read.
struct Position {
    const char* Call;
    const char* Hands[4];
    const char* Played;
    const char* Lead;
    const char* EastCard;
};

struct Outcome {
    bool Fired = false;
    std::string Card;
};

// `before` sets what the facts are read from (the auction, the cards each
// seat has played).
Outcome Try(Group group, const Position& p, Prep prep = nullptr, Prep before = nullptr)
{
    SetTable({p.Call, kSouth, {p.Hands[0], p.Hands[1], p.Hands[2], p.Hands[3]}, p.Played,
              {{kNorth, p.Lead}, {kEast, p.EastCard}}, kSouth});
    ClearPlayRuleMemory();
    SetCombinedLengths(kSouth);
    DummyShape = TDummyShapeRec{};
    OpeningLd = TOpeningLdRec{};
    if (before) before();
    TFollowFacts f;
    ComputeFollowFacts(f);
    if (prep) prep();
    bool done = false;
    Outcome o;
    o.Fired = group(done, f);
    o.Card = done ? CursorCardText() : "undecided";
    return o;
}

bool LastGroup(bool& done, TFollowFacts& f)
{
    DeclarerThirdClosingRulesLast(done, f);
    return true;
}

Outcome TryLast(const Position& p, Prep prep) { return Try(LastGroup, p, prep); }

} // namespace

TEST(DeclarerThirdSecondCardFinesses, FinesseOrWinCheaply)
{
    // King-jack with the ace gone and the queen out: the jack.
    Outcome kj = Try(DeclarerThirdSecondCardFinesses,
                     {"3n", {"432.432.432.T9", "QJT9.QJT9.QJT9.", "AK5.AK5.AK5.KJ4", "876.876.876.Q876"}, "...A",
                      "D3", "D5"});
    EXPECT_TRUE(kj.Fired);
    EXPECT_EQ(kj.Card, "DJ");

    // Ace with the ten third and the king out, the dummy's ten winning: the
    // cheapest winner, and the suit becomes the finesse suit.
    Outcome at = Try(DeclarerThirdSecondCardFinesses,
                     {"3n", {"432.432.432.J8", "QJT9.QJT9.QJT9.K", "AK5.AK5.AK5.AQT4", "876.876.876.9765"}, "",
                      "DT", "D2"});
    EXPECT_TRUE(at.Fired);
    EXPECT_EQ(FinesseSuit, kDiamonds);
}

TEST(DeclarerThirdSecondCardFinesses, AceTenOfTrumpsSetsUpTheLongSuit)
{
    // Two spades, the ace-ten dealt doubleton with the king, queen and jack
    // out; South's six hearts headed by the ace-king, the dummy four of
    // them: the ten of trumps, and the hearts become the held plan with
    // trumps as South's lead.
    Outcome o = Try(DeclarerThirdSecondCardFinesses,
                    {"2s", {"987.QJ32.32.432", "KQJ.T98.JT9.KQJ", "AT.AK7654.A5.A65", "432..KQ8764.T987"}, "",
                     "S6", "S5"},
                    [] {
                        TransferDoneF = true;
                        CountSuitLengths();
                    });
    EXPECT_TRUE(o.Fired);
    EXPECT_EQ(o.Card, "ST");
    EXPECT_EQ(PlanSuits[0], kHearts);
    EXPECT_EQ(LeadPlan.DeclSuit, kSpades);
    EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
    EXPECT_TRUE(PlanHoldF);
}

TEST(DeclarerThirdLeadPlans, OverRuffWithTheLowestTrumpThatBeats)
{
    struct Case {
        const char* Name;
        const char* East;
        const char* South;
        const char* Want;
    } cases[] = {
        // The seven is the lowest trump above East's five.
        {"a low trump beats", "T9862..QJT98.QJT", "K73..AK76.AK65", "S7"},
        // No lower trump beats the five: the top one.
        {"only the top beats", "T9876..QJT98.QJT", "K32..AK76.AK65", "SK"},
    };
    for (const Case& c : cases) {
        Outcome o = Try(DeclarerThirdLeadPlans,
                        {"4s", {"AQJ4.K43.32.432", c.East, c.South, ".AQJT98765.54.87"}, "", "H2", "S5"},
                        [] { ShowedOutOf(kWest, kSpades) = true; });
        EXPECT_TRUE(o.Fired) << c.Name;
        EXPECT_EQ(o.Card, c.Want) << c.Name;
    }
}

TEST(DeclarerThirdLeadPlans, DummysPlannedFinesseHoldsStartsThePlan)
{
    // The dummy's planned finesse lead in diamonds, the ten, holds: South
    // lets it and the diamonds become the active plan.
    Outcome o = Try(DeclarerThirdLeadPlans,
                    {"3n", {"432.432.432.93", "QJT9.QJT9.QJT9.", "AK5.AK5.AK5.AKJ4", "876.876.87.Q8765"}, "", "DT",
                     "D2"},
                    [] {
                        LeadPlan.DeclSuit = kDiamonds;
                        LeadPlan.DeclSeat = kNorth;
                        FinesseSuit = kDiamonds;
                    });
    EXPECT_TRUE(o.Fired);
    EXPECT_EQ(PlanSuits[0], kDiamonds);
    EXPECT_TRUE(PlanActiveF);
}

TEST(DeclarerThirdRememberedWinners, MastersOverLowCards)
{
    // East's ten over the dummy's two, no honour below South's ace and
    // nothing from the dummy: the cheap card of the suit led.
    Outcome m = Try(DeclarerThirdRememberedWinners,
                    {"3n", {"432.432.432.865", "QJT9.QJT9.QJT9.", "AK5.AK5.AK5.A753", "876.876.87.KQJ94"}, "", "D2",
                     "DT"});
    EXPECT_TRUE(m.Fired);
    EXPECT_EQ(m.Card, "D3");

    // The dummy won the last diamond and its ten wins again: South, with
    // the master, lets it win cheaply.
    Outcome r = Try(DeclarerThirdRememberedWinners,
                    {"3n", {"432.432.432.98", "QJT9.QJT9.QJT9.K", "AK5.AK5.AK5.A753", "876.876.876.Q64"}, "...J",
                     "DT", "D2"},
                    [] { WinnerMemo = TWinnerMemoRec{kNorth, kDiamonds, false}; });
    EXPECT_TRUE(r.Fired);
    EXPECT_EQ(r.Card.substr(0, 1), "D");
}

TEST(DeclarerThirdCashingTests, TrumpsAndKeptSuits)
{
    // East shows out on the dummy's trump; West's last trump, the queen, is
    // higher than South's: South plays low.
    Outcome t = Try(DeclarerThirdCashingTests,
                    {"4s", {"2.K432.K32.A432", ".QJ98.QJT98.QJT", "J4.A765.A765.K65", "Q..4.987"}, "AKT98765", "S3",
                     "HT"});
    EXPECT_TRUE(t.Fired);
    EXPECT_EQ(t.Card, "S4");

    // Ace-nine doubleton opposite the dummy's king-jack: the cheap winner,
    // and diamonds become the planned and the kept suit.
    Outcome k = Try(DeclarerThirdCashingTests,
                    {"3n", {"432.432.432.KJ42", "QJT9.QJT9.QJT9.", "AK5.AK5.AK5.A9", "876.876.87.QT876"}, "", "D5",
                     "D3"});
    EXPECT_TRUE(k.Fired);
    EXPECT_EQ(PlanSuits[0], kDiamonds);
    EXPECT_TRUE(PlanActiveF);
    EXPECT_EQ(KeepSuit, kDiamonds);
}

TEST(DeclarerThirdClosingRulesFirst, DiscardForARuffInTheDummyOnlyWhenLegal)
{
    struct Case {
        const char* Name;
        const char* South;
        bool Fires;
        const char* Want;
    } cases[] = {
        // Void in diamonds: the lowest club goes, the dummy's ace holding.
        {"void in the suit led", "KQJT.A5.7653.", true, "C3"},
        // South still holds a diamond: a club would be a revoke, so the rule
        // stands down.
        {"holding the suit led", "KQJT.A5.765.2", false, "undecided"},
    };
    for (const Case& c : cases) {
        Outcome o = Try(DeclarerThirdClosingRulesFirst,
                        {"4s", {"432.K432..8764", "A5.QJT9.QJT9.QJ", c.South, "987.876.AK842.K9"}, "", "DA", "DT"},
                        [] {
                            PlanSuits[0] = kDiamonds;
                            PlanActiveF = true;
                        });
        EXPECT_EQ(o.Fired, c.Fires) << c.Name;
        EXPECT_EQ(o.Card, c.Want) << c.Name;
    }
}

TEST(DeclarerThirdClosingRulesSecond, DummysMiddleCardHandsTheLeadPlanToTheDummy)
{
    // The dummy's ten wins under a pending lead plan, the ace and queen
    // out: South lets it win and the dummy is to lead the suit.
    Outcome o = Try(DeclarerThirdClosingRulesSecond,
                    {"3n", {"432.432.432.J54", "QJT9.QJT9.QJT9.A", "AK5.AK5.AK5.KJ4", "876.876.87.Q9876"}, "", "DT",
                     "D2"},
                    [] { PlanLeadF = true; });
    EXPECT_TRUE(o.Fired);
    EXPECT_FALSE(PlanLeadF);
    EXPECT_EQ(LeadPlan.DeclSuit, kDiamonds);
    EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
    EXPECT_FALSE(LeadPlan.DeclMark);
}

TEST(DeclarerThirdClosingRulesLast, OvertakeTheEqualCardOrFallBackOnTheGeneralRules)
{
    // The dummy's queen and South's king are of equal value, the ace gone:
    // the rule acts and the pending lead plan stays.
    Outcome eq = TryLast(
                     {"3n", {"432.432.432.J4", "QJT9.QJT9.QJT9.", "AK5.AK5.AK5.K75", "876.876.87.T9832"}, "...A",
                      "DQ", "D6"},
                     [] { PlanLeadF = true; });
    EXPECT_TRUE(PlanLeadF);
    EXPECT_EQ(eq.Card.substr(0, 1), "D");

    // Nothing fits: the plan is dropped and the general rules choose a
    // diamond.
    Outcome all = TryLast(
                      {"3n", {"432.432.432.J4", "QJT9.QJT9.QJT9.", "AK5.AK5.AK5.975", "876.876.876.KT83"}, "...A",
                       "DQ", "D6"},
                      [] { PlanLeadF = true; });
    EXPECT_FALSE(PlanLeadF);
    EXPECT_EQ(all.Card.substr(0, 1), "D");
}

TEST(DeclarerThirdSecondCardFinesses, UnblockingDiscardLeavesTheTrickAsItStands)
{
    // The dummy runs its long diamonds, South void: the singleton ace of
    // spades goes under the dummy's king (a long heart suit and the club
    // queen third make it worth it), and East's card still wins the trick.
    Outcome o = Try(DeclarerThirdSecondCardFinesses,
                    {"3n", {"K.432.J98.AKQJ", "QJT98.T.T765.T9", "A.AKQJ98.AKQ2.", "765432.765.43.8"}, "", "D5",
                     "D6"},
                    [] {
                        PlanSuits[0] = kDiamonds;
                        DummyShape.LongSuit = kDiamonds;
                    });
    EXPECT_TRUE(o.Fired);
    EXPECT_EQ(o.Card, "SA");
    EXPECT_EQ(WinningCard.Seat, kEast);
}

TEST(DeclarerThirdLastStageLater, TheFirstRuleThatActsEndsTheStage)
{
    // The king-jack finesse of the first group decides; the catch-all,
    // which would drop the pending lead plan, is not reached.
    SetTable({"3n", kSouth, {"432.432.432.T9", "QJT9.QJT9.QJT9.", "AK5.AK5.AK5.KJ4", "876.876.876.Q876"}, "...A",
              {{kNorth, "D3"}, {kEast, "D5"}}, kSouth});
    ClearPlayRuleMemory();
    SetCombinedLengths(kSouth);
    DummyShape = TDummyShapeRec{};
    OpeningLd = TOpeningLdRec{};
    TFollowFacts f;
    ComputeFollowFacts(f);
    PlanLeadF = true;
    bool done = false;
    DeclarerThirdLastStageLater(done, f);
    EXPECT_TRUE(done);
    EXPECT_EQ(CursorCardText(), "DJ");
    EXPECT_TRUE(PlanLeadF);

    // A card already decided by an earlier stage is left alone.
    CurCardIdx = 3;
    DeclarerThirdLastStageLater(done, f);
    EXPECT_EQ(CursorCardText(), "D4");
}

TEST(DeclarerThirdRememberedWinners, TrumpsAtTrickTwoAfterLhosHighOpening)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* East;
        const char* Want;
    } cases[] = {
        // The ten of trumps is out: the nine, South's fourth trump.
        {"ten out, the nine", "843.5432.432.43", "QT.QJT9.QJT9.QJ", "S9"},
        // The dummy holds the ten: the jack, South's third.
        {"ten with the dummy, the jack", "T84.5432.432.43", "Q3.QJT9.QJT9.QJ", "SJ"},
    };
    for (const Case& c : cases) {
        Outcome o = Try(DeclarerThirdRememberedWinners,
                        {"4s", {c.North, c.East, "AKJ965.AK.AK5.A", ".876.876.KT98765"}, "", "S2", "S7"}, nullptr,
                        [] {
                            Auction.FirstBidEW = TCallRec{'4', 'h', 'W'};
                            CardsPlayedBy(kSouth) = 1;
                        });
        EXPECT_TRUE(o.Fired) << c.Name;
        EXPECT_EQ(o.Card, c.Want) << c.Name;
    }
}

TEST(DeclarerThirdClosingRulesSecond, TrickTwoAfterTakeoutDoubleMakesTheSuitThePlan)
{
    // West opened and East doubled; at trick 2 the dummy leads its last
    // club, the ace out, South holding K-Q-J fourth: the suit becomes the
    // active plan whatever card the cheap play finds.
    Outcome o = Try(DeclarerThirdClosingRulesSecond,
                    {"4s", {"AK3.AK32..98765", "2.QJT9.A9876.QJ", "QJT98.54.KQJ5.32", ".876.T4.KT4"}, "7654", "C2",
                     "C3"},
                    [] { SolidTrumps = true; },
                    [] {
                        Auction.FirstBidEW = TCallRec{'1', 'h', 'W'};
                        Auction.DblFlagEW = true;
                        CardsPlayedBy(kSouth) = 1;
                        TrickMargin = 1;
                        SideTrumpLen = 10;  // as dealt
                    });
    EXPECT_TRUE(o.Fired);
    EXPECT_EQ(PlanSuits[0], kClubs);
    EXPECT_TRUE(PlanActiveF);
}

TEST(DeclarerThirdCashingTests, DiscardTowardTheFollowUpLead)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* Want;
    } cases[] = {
        // Both hands out of diamonds: South throws its lowest heart, the
        // suit it means to lead next.
        {"a heart to throw", "76543.32.KQJ54.", "H2"},
        // No heart left: the rule still ends the stage, undecided.
        {"no heart left", "76543..KQJ543.", "undecided"},
    };
    for (const Case& c : cases) {
        Outcome o = Try(DeclarerThirdCashingTests,
                        {"4s", {"JT98.AK4.A32.", "AKQ.QJT9.T98.JT", c.South, "2.8765.76.9876"}, "...AKQ", "D2", "D5"},
                        [] {
                            FollowUpLead = TFollowUpLeadRec{kHearts, kSouth};
                            PlanActiveF = true;
                            LeadPlan.DeclSuit = kDiamonds;
                            LeadPlan.DeclSeat = kNorth;
                            LeadPlan.DeclMark = false;
                        },
                        [] {
                            SetDealtHandSHCD(kNorth, "JT98.AK4.A3.AKQ2");  // the side's diamond honours
                            CombinedLens[kDiamonds] = 6;                    // as dealt
                        });
        EXPECT_TRUE(o.Fired) << c.Name;
        EXPECT_EQ(o.Card, c.Want) << c.Name;
    }
}

TEST(DeclarerThirdClosingRulesLast, LongKingJackAtTrickTwoRecordsTheLeadPlan)
{
    // Trick 2: the dummy leads its last club, East follows, South holds
    // K-J fifth with strong trumps in both hands and the trump queen out:
    // the jack, and South is to lead clubs again.
    Outcome o = Try(LastGroup,
                    {"4s", {"A32.Q54..J76543", "Q54.KJT9.Q87.AKQ", "KJT987.A2.KJ543.", "6.8763.AT9.T98"}, "", "C2",
                     "C6"},
                    [] { PlanHoldF = true; },
                    [] {
                        CardsPlayedBy(kSouth) = 1;
                        LeadCard = TCardRec{};
                        LeadCard.Suit = kClubs;
                    });
    EXPECT_EQ(o.Card, "CJ");
    EXPECT_FALSE(PlanHoldF);
    EXPECT_EQ(PlanSuits[0], kClubs);
    EXPECT_EQ(LeadPlan.DeclSuit, kClubs);
    EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
    EXPECT_TRUE(LeadPlan.DeclMark);
}

TEST(DeclarerThirdClosingRulesFirst, KingJackDoubletonInTheOpeningSuitRecordsTheWinningCard)
{
    // Three notrump, hearts led at trick 1, South's K-J doubleton there:
    // on the dummy's last diamond South wins with its lowest card above
    // East's nine below the ace, and the trick shows South winning.
    Outcome o = Try(DeclarerThirdClosingRulesFirst,
                    {"3n", {"QJ3.43.J98765.", "K52.AQT9.KQ.JT8", "A76.KJ.A432.AKQ7", "T984.87652.T.65"}, "", "D2",
                     "D9"},
                    [] {
                        OpeningLd.Suit = kHearts;
                        TopCardScore = 0;
                    },
                    [] { CombinedLens[kDiamonds] = 7; });  // as dealt
    EXPECT_TRUE(o.Fired);
    EXPECT_EQ(o.Card, "DQ");
    EXPECT_EQ(WinningCard.Seat, kSouth);
}
