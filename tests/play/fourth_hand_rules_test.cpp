// The fourth hand's chain on tricks in progress: a named case per rule, the
// trick set up at a table of four hands and the card the chain chooses.
#include <gtest/gtest.h>

#include <functional>

#include "core/play_state.h"
#include "core/conventions.h"
#include "core/prefs.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/third_hand/third_fourth.h"
#include "tests/support/trick_fixture.h"
#include "play/fourth_hand/entries.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct FourthCase {
    const char* Name;
    Table T;
    const char* Want;  // the card chosen, "-" when the chain leaves it undecided
    i32 Winner = 0;    // the trick's winner afterwards, 0 when not checked
    std::function<void()> Memory = nullptr;  // plan memory set after the table
};

// The table as the following-play dispatch leaves it for the fourth hand:
// the suit led under the cursor and the lowest-winner search made.
void SetFourthHandTable(const FourthCase& c)
{
    SetTable(c.T);
    ShortWeakSuit = 0;
    LeadPlan = TLeadPlanRec{};
    if (c.Memory) c.Memory();
    CurSuit = CurrentTrick[1].Suit;
    FindLowestWinningCd(false);
}

void RunCases(const std::vector<FourthCase>& cases)
{
    for (const FourthCase& c : cases) {
        SetFourthHandTable(c);
        bool done = false;
        FourthHandRules(done);
        if (std::string(c.Want) == "-") {
            EXPECT_FALSE(done) << c.Name << ": " << CursorCardText();
            continue;
        }
        EXPECT_TRUE(done) << c.Name;
        EXPECT_EQ(CursorCardText(), c.Want) << c.Name;
        if (c.Winner != 0) {
            EXPECT_EQ(WinningCard.Seat, c.Winner) << c.Name;
        }
    }
}

} // namespace

TEST(FourthHandRules, RuffOverruffOrDiscardWhenVoid)
{
    // South declares four spades; West leads a diamond, East ruffs it and
    // South, void in diamonds, plays last.
    const char* north = "KQ2.K43.QJ2.KQ3";
    const char* east = "J9.QJ52.K9876.";
    const Trick ruffed{{4, "D5"}, {1, "D9"}, {2, "S5"}};
    RunCases({
        {"over-ruffs with the lowest trump above the ruff",
         {"4s", 3, {north, east, "A764.A987.A543.", "T83.T6.T.AJT8764"}, "", ruffed, 3}, "S6", 3},
        {"keeps back the ace of trumps while trumps are out and discards",
         {"4s", 3, {north, east, "A32.A987.A5432.", "T8764.T6.T.AJT87"}, "", ruffed, 3}, "C2"},
        {"no void rule in notrump",
         {"3t", 3, {north, "J9.QJ52.K9876.5", "A764.A987.A543.", "T83.T6.T.AJT876"}, "",
          {{4, "D5"}, {1, "D9"}, {2, "DK"}}, 3},
         "-"},
    });
}

TEST(FourthHandRules, VoidWhileAnOpponentWins)
{
    // South leads the ace of hearts in four spades; East, void, plays last.
    const Trick heartAce{{3, "HA"}, {4, "H2"}, {1, "H3"}};
    const char* north = "KQ2.K43.QJ2.KQ32";
    const char* south = "AJT98.AQ5.43.A54";
    const char* west = "543.JT9876.T9.J9";
    RunCases({
        {"a defender discards the third card of its ace-king",
         {"4s", 3, {north, "76..AK87.T87654", south, west}, "", heartAce, 2}, "C8"},
        {"the plan record comes back when no discard rule fires",
         {"4s", 3, {north, "76..Q987.T87654", south, west}, "", heartAce, 2}, "-", 0,
         [] { LeadPlan.DefSuit = kClubs, LeadPlan.DefSeat = kWest; }},
    });
    EXPECT_EQ(LeadPlan.DefSuit, kClubs);
    EXPECT_EQ(LeadPlan.DefSeat, kWest);
}

TEST(FourthHandRules, WinOrDuckTheFirstTricks)
{
    RunCases({
        // West leads a club against four hearts; East's queen wins and
        // South's king is its only card that can beat it.
        {"plays the top card when the second cannot beat the winner",
         {"4h", 3, {"AK2.KQ32.32.5432", "QJ9.54.QJ4.KJT9", "543.AJT98.K7.A76", "T876.76.AT9865."},
          "", {{4, "C5"}, {1, "C2"}, {2, "CQ"}}, 3},
         "CK"},
        // Six notrump: South holds A-Q-8 of diamonds over East's jack, the
        // dummy's king beside. The queen is South's lowest card above the
        // jack: it wins as well as the ace and keeps the ace back.
        {"in a slam the lowest winner over the jack keeps the ace",
         {"6t", 3, {"AK2.KQ32.5432.K2", "QJ9.54.KJT9.J94", "543.AJT9.AK7.AQ8", "T876.876.Q6.T765"}, "",
          {{4, "D5"}, {1, "D3"}, {2, "DJ"}}, 3},
         "DQ", 3},
        // Six spades: East wins the trump lead with its queen.
        {"a slam defender wins the trump lead with a high trump",
         {"6s", 3, {"K32.KQ32.K2.5432", "Q54.54.J94.KJT9", "AT98.AJT9.AQ8.A", "76.876.T765.Q876"}, "",
          {{3, "SJ"}, {4, "S6"}, {1, "S2"}}, 2},
         "SQ"},
        // Three notrump: West leads a spade, East's queen wins and South,
        // declarer, holds the king over it with dummy's jack beside.
        {"the declaring side wins with its lowest winner over the opponents' card",
         {"3t", 3, {"J65.AK2.5432.K32", "QT9.54.KJT9.J974", "K432.QJT9.AK7.AQ", "A87.8763.Q86.T65"}, "",
          {{4, "S7"}, {1, "S5"}, {2, "SQ"}}, 3},
         "SK", 3},
        // Below slam the slam rule leaves the trump to the chain's later
        // rules: a defender beats the opponents' card with its lowest winner.
        {"below slam the same defender wins only by the later rules",
         {"4s", 3, {"K32.KQ32.K2.5432", "Q54.54.J94.KJT9", "AT98.AJT9.AQ8.A", "76.876.T765.Q876"}, "",
          {{3, "SJ"}, {4, "S6"}, {1, "S2"}}, 2},
         "SQ", 2},
    });
}

TEST(FourthHandRules, DeclaringSideHoldsTheMaster)
{
    // Three notrump by South, trick two: West's king of `lead` won trick
    // one and West is on lead again.
    const auto secondTrick = [](i32 lead) {
        return [lead] {
            PlayCounts.PlayedN = PlayCounts.PlayedS = PlayCounts.PlayedE = PlayCounts.PlayedW = 1;
            OpeningLd.Seat = kWest;
            OpeningLd.Suit = lead;
            OpeningLd.Rank = kKing;
            OpeningLd.Leader = 'W';
        };
    };
    // Spades again (North's ten fell under the king): East's jack wins and
    // South holds A-9-8. With the suit short between the two hands and no
    // second winner, South ducks once more.
    const Table spades{"3t",
                       3,
                       {"6.AK2.543.K543", ".QJT.QJT.QJT92", "A98.876.AK8.A76", "Q4.9543.9762.8"},
                       "KT72...",
                       {{4, "S3"}, {1, "S5"}, {2, "SJ"}},
                       3};
    // A club after the heart lead: dummy is void, East's nine wins and
    // South, with A-x-x of a short suit, keeps the ace back.
    const Table clubs{"3t",
                      3,
                      {"AK32.A65..KQJT", "QJT.T98.8765.9", "654.Q7.A43.A876", "987.J.KQJT.543"},
                      ".K432..",
                      {{4, "C2"}, {1, "D2"}, {2, "C9"}},
                      3};
    // The later rules would take the ace in both.
    RunCases({
        {"ducks the opening-lead suit once more", spades, "S8", 2, secondTrick(kSpades)},
        {"keeps the ace of a short suit back", clubs, "C3", 2, secondTrick(kHearts)},
    });
}

TEST(FourthHandRules, WinWhenItIsSafe)
{
    // Trick four of four spades, the declaring side has taken the first three.
    const auto laterTrickIntermediate = [] {
        PlayCounts.PlayedN = PlayCounts.PlayedS = PlayCounts.PlayedE = PlayCounts.PlayedW = 3;
        PlayCounts.TricksNS = 3;
        Prefs.Advanced = 0;
    };
    RunCases({
        {"the declaring side wins with its singleton ace",
         {"4s", 3, {"KQ2.K43.QJ2.K43", "J9.QJ52.K9876.Q", "A7643.A987.A5.A", "T85.T6.T43.JT98"}, "",
          {{4, "D8"}, {1, "D3"}, {2, "DQ"}}, 3},
         "DA", 3, laterTrickIntermediate},
        // The safe win is the declaring side's; the defender's lowest
        // winner comes from the chain's later rules.
        {"a defender does not win by the safe-win rule",
         {"4s", 3, {"KQ2.K43.QJ2.K43", "J9.QJ52.K9876.9", "A7643.A987.A5.Q", "T85.T6.T43.A"}, "",
          {{1, "D3"}, {2, "D9"}, {3, "DQ"}}, 4},
         "DA", 4, laterTrickIntermediate},
    });
    Prefs.Advanced = 1;
}

namespace {

// A later trick (four played by each seat), with the side's long-suit mark
// on a suit when one is given.
std::function<void()> LaterTrick(i32 longSuit = 0, std::function<void()> more = nullptr)
{
    return [longSuit, more] {
        PlayCounts.PlayedN = PlayCounts.PlayedS = PlayCounts.PlayedE = PlayCounts.PlayedW = 4;
        LongSuitMarksNS = TLongSuitMarkRec{};
        if (longSuit != 0) {
            LongSuitMarksNS.Any = true;
            LongSuitMarksNS.Suits[longSuit].Marked = true;
        }
        if (more) more();
    };
}

} // namespace

TEST(FourthHandRules, OvertakeOrUnblockPartnersTrick)
{
    // Three notrump by South; West leads, dummy's card wins and South, with
    // the ace, plays last.
    const char* east = "QT9.K2.QT9.J98";
    const char* north = "K32.7654.K32.K3";
    const char* south = "A54.A8.A654.AQ54";
    const Trick nineLed{{4, "H9"}, {1, "HQ"}, {2, "H3"}};
    const Trick tenLed{{4, "HT"}, {1, "HQ"}, {2, "H3"}};
    // Dummy's nine wins a spade and South holds the ace.
    const char* northK4 = "K4.J876.K32.K3";
    const char* eastQT5 = "QT5.K54.QT9.J98";
    const char* southA6 = "A6.A.A654.AQ54";
    const char* westJ87 = "J87.T92.J87.T76";
    const Trick spadeToDummy{{4, "S2"}, {1, "S9"}, {2, "S3"}};
    RunCases({
        {"overtakes a low lead in the side's long suit to run it",
         {"3t", 3, {north, east, south, "J87.JT.J87.T76"}, "", nineLed, 3}, "HA", 3, LaterTrick(kHearts)},
        {"over a lead of the ten it only follows low under partner's winner",
         {"3t", 3, {north, east, south, "J87.J9.J87.T76"}, "", tenLed, 3}, "H8", 1, LaterTrick(kHearts)},
        {"plays the planned suit's master whoever wins",
         {"3t", 3, {northK4, eastQT5, southA6, westJ87}, "", spadeToDummy, 3}, "SA", 3,
         LaterTrick(0, [] { LeadPlan.DeclSuit = kSpades, LeadPlan.DeclSeat = kSouth, LeadPlan.DeclMark = true; })},
        {"without the plan's mark the master waits",
         {"3t", 3, {northK4, eastQT5, southA6, westJ87}, "", spadeToDummy, 3}, "S6", 1,
         LaterTrick(0, [] { LeadPlan.DeclSuit = kSpades, LeadPlan.DeclSeat = kSouth; })},
    });
}

TEST(FourthHandRules, MasterTowardPartnersVoid)
{
    // Four spades by South, trumps drawn but East's ten. Dummy holds trumps
    // and one heart; its king wins the heart lead and South, out of trumps,
    // takes over with the ace to lead the clubs dummy is void in.
    const Table t{"4s",
                  3,
                  {"QJ9.5..", "T..9.JT", ".A4.AK.3", "..QJ.KQ"},
                  "AK8765432",
                  {{4, "H2"}, {1, "HK"}, {2, "H3"}},
                  3};
    RunCases({{"takes over and plans the master suit", t, "HA", 3, LaterTrick()}});
    EXPECT_EQ(LeadPlan.DeclSuit, kClubs);
    EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
    EXPECT_FALSE(LeadPlan.DeclMark);
}

TEST(FourthHandRules, DefenderSignalsForItsSuitUnderPartnersWinner)
{
    // Four spades by South, the fifth trick: South leads, West's queen wins
    // and East, with ace-king-queen of a side suit, plays last. The card it
    // plays to partner's trick asks for that suit: high for a higher suit,
    // low for a lower one.
    RunCases({
        {"a high club asks for hearts",
         {"4s", 3, {"KQJ.J5.T.AKQ", "83.AKQ.97.87", "AT9.T6.J.T932", "7654.9.8.J654"}, "..AK43.",
          {{3, "C5"}, {4, "CQ"}, {1, "C6"}}, 2},
         "C9", 4, LaterTrick()},
        {"a low heart asks for clubs",
         {"4s", 3, {"KQJ.T.J5.AKQ", "83.97.AKQ.87", "AT9.J.T6.T932", "7654.8.9.J654"}, ".AK43..",
          {{3, "H5"}, {4, "HQ"}, {1, "H6"}}, 2},
         "H7", 4, LaterTrick()},
    });
    EXPECT_EQ(SuitToNote, kClubs);
}

TEST(FourthHandRules, DiscardWhilePartnerWins)
{
    // Four spades by South; West's ace wins South's heart lead and East,
    // out of hearts with trumps left, throws its lowest diamond, a suit
    // dummy (out of trumps too) is void in.
    RunCases({{"a defender throws low from dummy's void suit",
               {"4s", 3, {".K4.AQJT9.", "54..K82.98763", "AKQJT9876.Q..", "32.JT9.7654.AKQJ"}, "",
                {{3, "H2"}, {4, "HA"}, {1, "H3"}}, 2},
               "D3", 4, LaterTrick()}});
}

TEST(FourthHandRules, CountSignalFromALowDoubleton)
{
    // Four spades by South; dummy's king wins South's heart lead and East,
    // with the eight and three, plays last.
    const Table t{"4s",
                  3,
                  {"KQJ.A764.AQJ54.", "54.83.K82.98763", "AT9876.Q.T9.AKQ", "32.JT9.763.JT54"},
                  "",
                  {{3, "H2"}, {4, "H5"}, {1, "HK"}},
                  2};
    const auto signals = [](bool reverse) {
        return LaterTrick(0, [reverse] { ConvCards.RevSignF = ConvCards.EnemyRevSignF = reverse ? 1 : 0; });
    };
    // Below a slam the defenders' count rule comes first: an even count is
    // shown high-low whichever attitude signals the side plays.
    RunCases({
        {"reverse signals: the count rule shows the doubleton high", t, "H8", 1, signals(true)},
        {"standard signals: the high card first", t, "H8", 1, signals(false)},
    });
    // In a slam the count rule stands aside and the fourth hand's own
    // signal follows the side's signals.
    Table slam = t;
    slam.Call = "6s";
    RunCases({
        {"slam, reverse signals: the low card first", slam, "H3", 1, signals(true)},
        {"slam, standard signals: the high card first", slam, "H8", 1, signals(false)},
    });
    ConvCards.RevSignF = ConvCards.EnemyRevSignF = 0;
}

TEST(FourthHandRules, DeclaringSideKeepsItsJackBehindTheAce)
{
    // Four spades by South; East's ace wins a low club and South, with the
    // jack fourth and the king and queen still out, keeps the jack.
    RunCases({{"plays its second card and leaves East winning",
               {"4s", 3, {"KQJ.K43.T5.AQJ5", "654.QJT9.KQ6.K98", "AT987.A2.J987.76", "32.8765.4.T432"}, "",
                {{4, "C3"}, {1, "C2"}, {2, "CA"}}, 3},
               "C9", 2, LaterTrick()}});
}

TEST(FourthHandRules, DefenderOverAQueenOrHigher)
{
    // Four spades by South; dummy's queen wins South's low heart and East,
    // with ace-king, wins with the king.
    RunCases({{"wins with the lower of two cards above the queen",
               {"4s", 3, {"KQJ.J4.AQJ54.Q2", "54.AK5.K82.9876", "AT9876.T9.T9.AK", "32.876.763.JT543"}, "",
                {{3, "H2"}, {4, "H3"}, {1, "HQ"}}, 2},
               "HK", 2, LaterTrick()}});
}

TEST(FourthHandRules, TheChainEndsWithTheCheapestCard)
{
    // Four spades by South; East's ace wins a low club and South, whose
    // clubs are no sequence, has no rule for the trick: it plays low.
    RunCases({{"the lowest club when no rule fires",
               {"4s", 3, {"KQJ.K43.T5.AQJ5", "654.QJT9.KJ6.K98", "AT987.A2.Q987.76", "32.8765.4.T432"}, "",
                {{4, "C3"}, {1, "C2"}, {2, "CA"}}, 3},
               "C7", 2, LaterTrick()}});
}
