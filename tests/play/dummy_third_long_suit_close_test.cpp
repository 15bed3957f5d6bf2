// Dummy's third hand after the declarer's lead, the end of the long-suit
// group and the run-out position's closing rules: each position is tried on
// the group's entry with the chain's working values set by hand.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/third_hand/dummy_third_hand.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Entry = bool (*)(bool&, bool&, const DummyThirdFacts&);

struct CloseCase {
    const char* Name;
    Table T;
    std::function<void(DummyThirdFacts&)> Setup;
    const char* Want;                 // "-" when the chain ends without a card, "*" either way
    std::function<void()> Check = {};  // what else the rule must leave behind
};

void ClearMemory()
{
    PlanSuits = {};
    PlanActiveF = PlanHoldF = PlanLeadF = false;
    FollowUpLead = TFollowUpLeadRec{};
    LeadPlan = TLeadPlanRec{};
    DummyShape = TDummyShapeRec{};
    SafePlayPlan = TSafePlayPlanRec{};
    PrevWinnerMemo = TWinnerMemoRec{};
    SolidTrumps = false;
    LongHonourSuit = 0;
    DummyTopCdPlayed = false;
    LongSuitMarksNS = TLongSuitMarkRec{};
    OvercallerNS = OvercallerEW = ' ';
}

// The cards already in the trick were dealt to the seats that played them.
void DealTheTrickCards()
{
    for (i32 p = 1; p <= 4 && CurrentTrick[p].Rank != 0; ++p) {
        const TCardRec& c = CurrentTrick[p];
        for (i32 k = 1; k <= 13; ++k)
            if (DealtHands[c.Seat][k].Rank == 0) {
                DealtHands[c.Seat][k] = c;
                break;
            }
    }
}

void Run(Entry entry, const std::vector<CloseCase>& cases)
{
    for (const CloseCase& c : cases) {
        SetTable(c.T);
        ClearMemory();
        DealTheTrickCards();
        CurSuit = CurrentTrick[1].Suit;
        FindLowestWinningCd(false);
        DummyThirdFacts f;
        f.LedSuit = CurrentTrick[1].Suit;
        f.Trump = DealState.TrumpSuit;
        f.Partner = kSouth;
        f.TricksDone = 6;
        if (c.Setup) c.Setup(f);
        CurCardIdx = 0;
        bool done = false, skip = false;
        EXPECT_TRUE(entry(done, skip, f)) << c.Name;
        EXPECT_FALSE(skip) << c.Name;
        if (std::string(c.Want) == "*") {
            // The extra third-hand rules had the last word.
        } else if (std::string(c.Want) == "-") {
            EXPECT_FALSE(done) << c.Name << ": " << CursorCardText();
        } else {
            EXPECT_TRUE(done) << c.Name;
            EXPECT_EQ(CursorCardText(), c.Want) << c.Name;
        }
        if (c.Check) c.Check();
    }
    Prefs.Advanced = 1;
    Prefs.Basic = 0;
}

void SecondHalf(const std::vector<CloseCase>& cases) { Run(DummyThirdLongSuitSecondHalf, cases); }
void RunOut(const std::vector<CloseCase>& cases) { Run(DummyThirdRunOutClose, cases); }

// Three notrump by South, dummy (North) to play third.
Table NoTrump(const char* north, const char* east, const char* south, const char* west, const char* played,
              Trick trick)
{
    return Table{"3n", 3, {north, east, south, west}, played, std::move(trick), 1};
}

// Six spades by South, dummy (North) to play third.
Table SixSpades(const char* north, const char* east, const char* south, const char* west, Trick trick)
{
    return Table{"6s", 3, {north, east, south, west}, "", std::move(trick), 1};
}

// Dummy's ace-queen of spades with the king the one card out; the declarer
// led the jack, the second hand followed with the two.
Table AceQueenOverTheLastKing()
{
    return NoTrump("AQ.5432.5432.543", "K.JT9.JT9.JT9", ".AKQ.AKQ.AKQ", ".876.876.876", "T9876543",
                   Trick{{3, "SJ"}, {4, "S2"}});
}

void DeclarersLastWinnerInSpades(bool flag) { WinnerMemo = TWinnerMemoRec{kSouth, kSpades, flag}; }

} // namespace

TEST(DummyThirdLongSuitClose, DummysOwnCardChoices)
{
    SecondHalf({
        {"ace-jack while the finesse suit is planned: the jack, the ace recorded",
         NoTrump("AJ654.65432.32.4", "T98.98.7654.6532", "Q32.AK7.AKQJ.AK", ".QJT.T98.QJT987", "",
                 Trick{{3, "SK"}, {4, "S7"}}),
         [](DummyThirdFacts&) {
             FinesseSuit = kHearts;
             PlanSuits[0] = kSpades;
             LeadPlan.DeclSuit = kHearts;
             LeadPlan.DeclSeat = kNorth;
             DummyShape.LongSuit = kHearts;
         },
         "SJ",
         [] {
             EXPECT_EQ(WinningCard.Seat, kNorth);
             EXPECT_EQ(WinningCard.Rank, kAce);
         }},
        {"the declarer's masters in the suit led and in the suit of the last winner: dummy's top card",
         NoTrump("Q32.54.5432.5432", "JT987.QJT.QJT.T9", "K54.AK3.AK.AKQJ", ".98762.9876.876", "",
                 Trick{{3, "SA"}, {4, "S6"}}),
         [](DummyThirdFacts&) { WinnerMemo = TWinnerMemoRec{kSouth, kHearts, false}; }, "SQ"},
        {"the declarer's masters in two suits with dummy void in the suit led: no empty card, the discard left over",
         NoTrump(".Q32.5432.765432", "QJT983.JT9.QJT.9", "K54.AK4.AK.AKQJ", "72.8765.9876.T8", "",
                 Trick{{3, "SA"}, {4, "S6"}}),
         [](DummyThirdFacts&) { WinnerMemo = TWinnerMemoRec{kSouth, kHearts, false}; }, "-"},
        {"second hand discards under dummy's ace-jack-ten: the ten",
         NoTrump("AJT3.542.5432.54", "Q98765..876.8763", "K4.AKQ.AKQ.AKQJ", ".JT9876.JT9.T92", "",
                 Trick{{3, "S2"}, {4, "H3"}}),
         nullptr, "ST"},
        {"second hand discards under dummy's king-jack: the jack",
         NoTrump("AKJ3.542.5432.54", "QT9876..876.8763", "54.AKQ.AKQ.AKQJ", ".JT9876.JT9.T92", "",
                 Trick{{3, "S2"}, {4, "H3"}}),
         nullptr, "SJ"},
        {"one card out, the declarer's last winner unmarked: dummy's second card",
         AceQueenOverTheLastKing(), [](DummyThirdFacts&) { DeclarersLastWinnerInSpades(false); }, "SQ"},
        {"one card out, no winner of the declarer's noted: the chain still ends here", AceQueenOverTheLastKing(),
         nullptr, "*"},
        {"one card out at the Basic level, the last winner marked: dummy's second card",
         AceQueenOverTheLastKing(),
         [](DummyThirdFacts&) {
             Prefs.Basic = 1;
             DeclarersLastWinnerInSpades(true);
         },
         "SQ"},
    });
}

TEST(DummyThirdLongSuitClose, DummysMasterCashed)
{
    SecondHalf({
        {"trumps nearly out, dummy without trumps: cash the heart ace and plan the clubs declarer is void in",
         Table{"4s", 3, {".AJ5.AK2.8765432", "76.KQT9.QJT9.T9", "AKQJT98.2..AKQJ", ".876.876543."}, "5432",
               Trick{{3, "H3"}, {4, "H4"}}, 1},
         nullptr, "HA",
         [] {
             EXPECT_EQ(PlanSuits[0], kClubs);
             EXPECT_TRUE(PlanActiveF);
         }},
        {"two more tricks make the contract: dummy's top card, noted as cashed",
         NoTrump("A87.A32.5432.543", "JT962.QJT9.JT.J", "KQ5.K54.AKQ.AKQ", ".876.9876.T98762", "",
                 Trick{{3, "S3"}, {4, "S4"}}),
         [](DummyThirdFacts&) { PlayCounts.TricksNS = 7; }, "SA", [] { EXPECT_TRUE(DummyTopCdPlayed); }},
        {"dummy's long notrump suit with the king out: the ace over the declarer's jack",
         NoTrump("AQ876.432.432.54", "K54.JT9.JT9.T987", "T9.AKQ.AKQ.AKQJ", ".8765.8765.632", "3",
                 Trick{{3, "SJ"}, {4, "S2"}}),
         [](DummyThirdFacts&) { DummyShape.LongSuit = kSpades; }, "SA"},
    });
}

TEST(DummyThirdLongSuitClose, SlamFinesses)
{
    auto trickToSpare = [](DummyThirdFacts&) {
        TrickMargin = 1;
        PlayCounts.PlayedN = 1;  // the opponents have won a trick
    };
    SecondHalf({
        {"small trump led to dummy's ace-queen: the queen",
         SixSpades("AQ5.AK32.5432.54", "K2.QJT.QJT.QJT9", "JT9876.54.AKQ.AK", "4.9876.976.8762",
                   Trick{{3, "S3"}, {4, "S4"}}),
         trickToSpare, "SQ"},
        {"the declarer's jack of trumps just below dummy's queen: the cheapest card",
         SixSpades("AQ5.AK32.5432.54", "K2.QJT.QJT.QJT9", "T9876.54.AKQ.AK", "4.9876.976.8762",
                   Trick{{3, "SJ"}, {4, "S4"}}),
         trickToSpare, "S5"},
        {"the right-hand opponent out of the suit, dummy's ace-ten with the jack out: the ten",
         Table{"6n", 3, {"432.AT3.5432.543", "JT9.J98764.6.T9", "AKQ.5.AKQ.AKQJ6", "8765..JT98.872"}, ".KQ",
               Trick{{3, "H2"}, {4, "C7"}}, 1},
         [](DummyThirdFacts&) {
             TrickMargin = 1;
             ShowedOutOf(kWest, kHearts) = true;
         },
         "HT"},
        {"the finesse suit led toward dummy's ace-queen: the queen",
         Table{"6n", 3, {"432.AQ3.5432.543", "JT9.KJT9.JT9.T9", "AKQ.5.AKQ.AKQJ6", "8765.876.876.872"}, "",
               Trick{{3, "H2"}, {4, "H4"}}, 1},
         [](DummyThirdFacts&) {
             TrickMargin = 1;
             FinesseSuit = kHearts;
             LdToPartnerF = true;
         },
         "HQ"},
        {"trumps led, the left-hand opponent overcalled at the two level, a king finesse ready: the low trump",
         SixSpades("AT9.542.5432.543", "Q87.KJT9.QJT.QJT", "K5432.AQ3.AK.AK", ".876.9876.98762",
                   Trick{{3, "SJ"}, {4, "S6"}}),
         [](DummyThirdFacts& f) {
             f.TricksDone = 2;
             f.OppsFirstBid = TCallRec{'2', 'h', 'E'};
             OvercallerEW = 'E';
             TrickMargin = 1;
             SideTrumpLen = 9;
             LongSuitMarksNS.Suits[kSpades].Marked = true;
         },
         "S9"},
        {"solid trumps, the declarer void: finesse the ten and plan the suit",
         SixSpades("AK2.KQT4.5432.54", "43.9876.876.8763", "QJT9876..AKQ.AK", "5.AJ5.JT9.QJT92",
                   Trick{{3, "H2"}, {4, "H3"}}),
         [](DummyThirdFacts&) {
             SolidTrumps = true;
             SideTrumpLen = 9;
             FinesseSuit = kHearts;
             TrickMargin = 1;
         },
         "HT",
         [] {
             EXPECT_EQ(PlanSuits[0], kHearts);
             EXPECT_TRUE(PlanActiveF);
             EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
             EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
             EXPECT_FALSE(LeadPlan.DeclMark);
         }},
    });
}

TEST(DummyThirdLongSuitClose, TrumpFinessePlanDroppedAtTrickTwo)
{
    SecondHalf({
        {"a side ace-king suit: the plan is dropped and the card left to the fallbacks",
         SixSpades("QJ93.AK3.5432.54", "K54.876.876.7632", "AT87.542.AKQ.AK", ".QJT9.JT9.QJT98",
                   Trick{{3, "S6"}, {4, "S2"}}),
         [](DummyThirdFacts& f) {
             f.TricksDone = 1;
             LdToPartnerF = true;
             FinesseSuit = kSpades;
             SolidTrumps = true;
             SideTrumpLen = 9;
         },
         "-",
         [] {
             EXPECT_EQ(CurCardIdx, 2);
             EXPECT_FALSE(LdToPartnerF);
             EXPECT_EQ(FinesseSuit, 0);
         }},
    });
}

TEST(DummyThirdLongSuitClose, DiscardWhenTheOpponentsAreOut)
{
    const Table t = NoTrump(".65432.5432.5432", ".QJ987.QJT.QJT9", "AKQ43.AKT.AK6.AK", ".9.9876.876",
                            "JT9876", Trick{{3, "S5"}, {4, "S2"}});
    SetTable(t);
    ClearMemory();
    CurSuit = kSpades;
    FindLowestWinningCd(false);
    DummyThirdFacts f;
    f.LedSuit = kSpades;
    f.Partner = kSouth;
    bool done = false, skip = false;
    EXPECT_TRUE(DummyThirdLongSuitSecondHalf(done, skip, f));
    EXPECT_TRUE(done);
    EXPECT_NE(CurSuit, kSpades);
    EXPECT_NE(CursorCardText(), "empty");
}

TEST(DummyThirdLongSuitClose, RunOutPositionClose)
{
    auto early = [](DummyThirdFacts& f) {
        f.TricksDone = 1;
        CombinedLens[kSpades] = 8;
    };
    RunOut({
        {"twelve cards of the suit accounted for: dummy's master",
         NoTrump("AQ5.5432.5432.54", "K.JT9.JT9.JT9", ".AKQ.AKQ.AKQJ", ".876.876.876", "T987643",
                 Trick{{3, "SJ"}, {4, "S2"}}),
         nullptr, "SA"},
        {"trumps led with the right-hand opponent out of them: dummy's master",
         Table{"4s", 3, {"AQ5.5432.5432.54", "K.JT9.JT9.JT98", ".AKQ.AKQ.AKQ7", ".876.876.6"}, "T9876432",
               Trick{{3, "SJ"}, {4, "D2"}}, 1},
         [](DummyThirdFacts&) { ShowedOutOf(kWest, kSpades) = true; }, "SA"},
        {"the same trumps with the right-hand opponent not known out: the second card",
         Table{"4s", 3, {"AQ5.5432.5432.54", "K.JT9.JT9.JT98", ".AKQ.AKQ.AKQ7", ".876.876.6"}, "T9876432",
               Trick{{3, "SJ"}, {4, "D2"}}, 1},
         nullptr, "SQ"},
        {"the master with more cards out: the second card",
         NoTrump("AQ5.5432.5432.54", "K8764.JT9.JT9.T9", ".AKQ.AKQ.AKQJ", "3.876.876.876", "T9",
                 Trick{{3, "SJ"}, {4, "S2"}}),
         nullptr, "SQ"},
        {"early, with the side's top honours and a way back: the cheapest card",
         NoTrump("AKQ765.A43.543.5", "T98.JT9.QJT.QJT9", ".KQ2.AK2.AK876", "43.8765.9876.432", "",
                 Trick{{3, "SJ"}, {4, "S2"}}),
         early, "S5"},
        {"the same late in the play: the second card",
         NoTrump("AKQ765.A43.543.5", "T98.JT9.QJT.QJT9", ".KQ2.AK2.AK876", "43.8765.9876.432", "",
                 Trick{{3, "SJ"}, {4, "S2"}}),
         nullptr, "SK"},
    });
}
