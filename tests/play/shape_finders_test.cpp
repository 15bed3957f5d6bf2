#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/suit_marks.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South (declarer) to lead, North the dummy, nothing remembered.
void Side(const char* call, const char* south, const char* north, const char* played = "")
{
    SetContract(call, 3);
    PutHandInPlay(3, south);
    PutHandInPlay(1, north);
    PutHandInPlay(2, "");
    PutHandInPlay(4, "");
    SetPlayed(played);
    PlayCounts = TPlayCountRec{};
    ShowedOut = {};
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
    ChosenSuitMarks = {};
    WinningCard = TCardRec{};
    LastTrick = {};
    LeadCard = TCardRec{};
    LeadPlan = TLeadPlanRec{};
    SafePlayPlan = TSafePlayPlanRec{};
    PlanSuits = {};
    PlanActiveF = false;
    ShortWeakSuit = 0;
    LongFitSuit = 0;
    LongSuitNT = 0;
    SolidTrumps = false;
    DummyShape = TDummyShapeRec{};
    SetTrick({});
    SeatToPlay(3);
    DeriveStartOfPlay();
    TrickPos = 1;
}

struct Case {
    const char* Name;
    bool (*Find)();
    const char* Call;
    const char* South;
    const char* North;
    const char* Played;
    i32 Want;  // the suit chosen, 0 when the finder fails
};

void RunCases(const Case* begin, const Case* end)
{
    for (const Case* c = begin; c != end; ++c) {
        Side(c->Call, c->South, c->North, c->Played);
        ChosenSuit = 0;
        CurSuit = 4;
        EXPECT_EQ(c->Find() ? ChosenSuit : 0, c->Want) << c->Name;
        EXPECT_EQ(CurSuit, 4) << c->Name;
    }
}

bool SingletonAce() { return FindSingletonAce(false); }
bool SingletonAceNotCurSuit() { return FindSingletonAce(true); }
bool PartnerSingletonAce() { return FindPartnerSingletonAce(false); }

} // namespace

TEST(ShapeFinders, SingletonsAndVoids)
{
    const Case cases[] = {
        {"singletons in spades and clubs: the last", LastSingletonPartnerVoid, "4h", "5.A2.7.98", ".K3..AK2", "", 3},
        {"partner holds the singleton suits", LastSingletonPartnerVoid, "4h", "5.A2.7.98", "2.K3.2.AK2", "", 0},
        {"a small singleton opposite small cards", FindSmallSingletonSuit, "4h", "5.A2.QJ.98", "9.K3.2.A2", "", 1},
        {"partner's top is the queen", FindSmallSingletonSuit, "4h", "5.A2.QJ.98", "Q.K3.2.A2", "", 0},
        {"a singleton jack is not small", FindSmallSingletonSuit, "4h", "J.A2.QJ.98", "9.K3.2.A2", "", 0},
        {"the bare ace", SingletonAce, "4h", "A.K2.A.98", "2.32.2.A2", "", 1},
        {"a bare trump ace does not count", SingletonAce, "4h", "32.A.32.98", "2.32.2.A2", "", 0},
        {"partner's bare ace", PartnerSingletonAce, "4h", "32.K2.32.98", "5.32.A.A2", "", 3},
        {"void with a trump, partner holds it", FindRuffingSuit, "4h", "Q2.K2..98", "5.3.AK.2", "", 3},
        {"void without a trump", FindRuffingSuit, "4h", "Q2...98", "5.3.AK.2", "", 0},
        {"a singleton the dummy holds", FindSingletonDummyHolds, "4h", "5.K2.Q2.98", "A.3.2.2", "", 1},
        {"the dummy is void in the singleton", FindSingletonDummyHolds, "4h", "5.K2.Q2.98", ".3.2.2", "", 0},
        {"partner's singleton ace over my small cards", FindPartnerSingletonWinner, "4h", "832.K2.Q2.98", "A.32.54.32", "",
         1},
        {"my ten is too high", FindPartnerSingletonWinner, "4h", "T32.K2.Q2.98", "A.32.54.32", "", 0},
        {"partner's singleton is not the master", FindPartnerSingletonWinner, "4h", "832.K2.Q2.98", "K.32.54.32", "",
         0},
        {"the trump suit answers", FindPartnerSingletonAceOut, "4h", "32.KQ32.2.98", "AK.5.32.32", "", 2},
        {"partner's singleton is the ace", FindPartnerSingletonAceOut, "4h", "32.KQ32.32.98", "AK.A5.A.32", "", 0},
        {"the ace has been played", FindPartnerSingletonAceOut, "4h", "32.KQ32.32.98", "AK.65.5.32", "..A.", 0},
        {"Q-second in five, partner void with trumps", FindQueenSecondLongPartnerVoid, "4h", "KQ432.2.2.98",
         ".32.5432.32", "", 1},
        {"partner holds one trump", FindQueenSecondLongPartnerVoid, "4h", "KQ432.2.2.98", ".3.5432.32", "", 0},
    };
    RunCases(std::begin(cases), std::end(cases));

    // Skipping the suit of the cursor.
    Side("4h", "A.K2.A.98", "2.32.2.A2");
    CurSuit = 1;
    EXPECT_TRUE(SingletonAceNotCurSuit());
    EXPECT_EQ(ChosenSuit, 3);
    EXPECT_EQ(CurSuit, 1);
}

TEST(ShapeFinders, SuitsWithoutMasters)
{
    // Both void in clubs, nothing of it played.
    Side("4h", "K2.K2..98", "Q3.32..32");
    PlanSuits[0] = 0;
    ChosenSuit = 4;
    EXPECT_TRUE(BothVoidSuitNoMaster());
    EXPECT_EQ(ChosenSuit, 4);  // writes nothing
    PlanSuits[0] = 3;
    EXPECT_FALSE(BothVoidSuitNoMaster());

    // Two shared side suits without masters (spades, clubs), South void in
    // diamonds: the first suit both hold exactly one card of.
    Side("4h", "K.K32.5.", "Q.A4.6.32");
    ChosenSuit = 0;
    EXPECT_TRUE(FindSingletonPairNoMaster());
    EXPECT_EQ(ChosenSuit, 1);
    // Three shared side suits: the count is not two.
    Side("4h", "K.K32.5.5", "Q.A4.6.32");
    EXPECT_FALSE(FindSingletonPairNoMaster());

    // A side singleton for ruffs: nine trumps, a short dummy, partner long;
    // with eight trumps, not.
    Side("4s", "KQJ654.5.K32.3", "A32.Q32.Q654.54");
    EXPECT_TRUE(SingletonSuitForRuffs());
    EXPECT_EQ(ChosenSuit, 2);
    Side("4s", "KQJ54.5.K32.32", "A32.Q32.Q654.54");
    EXPECT_FALSE(SingletonSuitForRuffs());
}

TEST(ShapeFinders, HonourSuits)
{
    // A long suit missing its ace, partner short.
    Side("3t", "KQJ32.32.32.32", "5.5432.54.54");
    MarkLongSuit(1);
    ChosenSuit = 0;
    EXPECT_TRUE(FindLongSuitAceOut());
    EXPECT_EQ(ChosenSuit, 1);
    Side("3t", "KQJ32.32.32.32", "A.5432.54.54");
    MarkLongSuit(1);
    EXPECT_FALSE(FindLongSuitAceOut());

    // The cursor's suit when it is headed by an honour, else the first ace
    // suit outside the long fit.
    Side("4h", "A2.K2.K3.2", "5.5.5.5");
    CurSuit = 3;
    EXPECT_TRUE(FindHighHonourSuit());
    EXPECT_EQ(ChosenSuit, 3);
    CurSuit = 4;
    LongFitSuit = 1;
    EXPECT_FALSE(FindHighHonourSuit());
    LongFitSuit = 0;
    EXPECT_TRUE(FindHighHonourSuit());
    EXPECT_EQ(ChosenSuit, 1);
    EXPECT_EQ(CurSuit, 4);

    // The long fit is passed over until CurSeat has played eight cards.
    Side("4h", "K2.Q2.32.2", "5.5.5.5");
    LongFitSuit = 1;
    EXPECT_FALSE(FindTopHonourSuitLate());
    CardsPlayedBy(3) = 8;
    EXPECT_TRUE(FindTopHonourSuitLate());
    EXPECT_EQ(ChosenSuit, 1);
}

TEST(ShapeFinders, HonourCombinations)
{
    const Case cases[] = {
        {"partner's ten on top, no master", FindSharedSuitNoMaster, "4h", "K2.K2.32.2", "T3.5.5.5", "", 1},
        {"partner's Q-x: the small card decides", FindSharedSuitNoMaster, "4h", "K2.K2.32.", "Q3.5.5.", "", 1},
        {"the side's master", FindSharedSuitNoMaster, "4h", "A2.K2..", "T3.5..", "", 0},
        {"A-K in five cards, trumps both sides", FindAceKingFiveCardSuit, "4h", "A32.K2.2.2", "K2.5.5.5", "", 1},
        {"A-K-Q is three top honours", FindAceKingFiveCardSuit, "4h", "A32.K2.2.2", "KQ.5.5.5", "", 0},
        {"A-K-10 with the queen out", FindAKTenSuitQueenOut, "4h", "AK32.K2.2.2", "JT54.5.5.5", "", 1},
        {"the queen is partner's", FindAKTenSuitQueenOut, "4h", "AK32.K2.2.2", "QT54.5.5.5", "", 0},
        {"partner's A-Q after the king fell", FindPartnerAQOverKing, "4h", "32.2.2.2", "AQ5.5.5.5", "K...", 1},
        {"the king is still out", FindPartnerAQOverKing, "4h", "32.2.2.2", "AQ5.5.5.5", "", 0},
        {"A-Q opposite the king", FindAQKSplitSuit, "4h", "AQ2.2.2.2", "K5.5.5.5", "", 1},
        {"partner's A-Q over my king", FindAQKSplitSuit, "4h", "K2.2.2.2", "AQ5.5.5.5", "", 1},
        {"K-x opposite the ace", FindKingDoubletonPartnerAce, "4h", "K2.2.2.2", "A5.5.5.5", "", 1},
        {"K-x-x is not a doubleton", FindKingDoubletonPartnerAce, "4h", "K32.2.2.2", "A5.5.5.5", "", 0},
        {"A-K-x opposite partner's doubleton", FindAKxOppositeDoubleton, "4h", "AK2.2.2.2", "54.5.5.5", "", 1},
        {"partner's Q-x", FindAKxOppositeDoubleton, "4h", "AK2.2.2.2", "Q4.5.5.5", "", 0},
    };
    RunCases(std::begin(cases), std::end(cases));

    Side("4h", "AK2.2.2.2", "54.5.5.5");
    EXPECT_TRUE(FindAKxOppositeDoubleton());
    EXPECT_TRUE(ChosenSuitMarkOf(3, 1));

    // A-K in a side suit both hold beside solid trumps: the chosen suit's
    // tops decide.
    Side("4h", "Q2.AK32.AK2.2", "KQ.QJ54.54.5");
    SolidTrumps = true;
    EXPECT_EQ(FindAceKingSuitBothHold(0), 3);
    EXPECT_EQ(FindAceKingSuitBothHold(3), 0);
    ChosenSuit = 1;
    EXPECT_TRUE(AceKingSuitBesideSolidTrumps());
    ChosenSuit = 3;  // the A-K suit itself
    EXPECT_FALSE(AceKingSuitBesideSolidTrumps());
    ChosenSuit = 1;
    SideTrumpLen = 9;
    EXPECT_FALSE(AceKingSuitBesideSolidTrumps());

    // A long suit with three top honours.
    Side("3t", "AK32.2.2.2", "Q54.5.5.5");
    MarkLongSuit(1);
    ChosenSuit = 0;
    EXPECT_TRUE(FindLongSuitWithTopHonours());
    EXPECT_EQ(ChosenSuit, 1);
}

TEST(ShapeFinders, NotesAndLongSuits)
{
    // A-x over partner's jack after the king fell, the queen not played.
    Side("3t", "A2.2.2.2", "J5.5.5.5", "K...");
    ChosenSuit = 4;
    NoteAceJackOverKing();
    EXPECT_EQ(ChosenSuit, 1);
    Side("3t", "A2.2.2.2", "J5.5.5.5", "KQ...");
    ChosenSuit = 4;
    NoteAceJackOverKing();
    EXPECT_EQ(ChosenSuit, 0);

    // Partner's queen second in the dummy's long suit, led last trick.
    Side("3t", "2.J2.2.2", "5.KQ543.5.5");
    LastTrick[2] = TCardRec{.Rank = 7, .Suit = 2};
    CurSuit = 4;
    EXPECT_TRUE(PartnerQueenInDummyLongSuit());
    EXPECT_EQ(ChosenSuit, 2);
    EXPECT_EQ(CurSuit, 4);
    DummyShape.LongSuit = 3;
    EXPECT_FALSE(PartnerQueenInDummyLongSuit());

    // Queen and jack among the side's top four cards.
    Side("3t", "2.K2.Q432.2", "5.A3.J5.5");
    EXPECT_FALSE(LongSuitNTHasQJOrLong());  // no long suit
    LongSuitNT = 3;
    EXPECT_TRUE(LongSuitNTHasQJOrLong());
    Side("3t", "2.K2.A5432.2", "5.A3.J5.5");
    LongSuitNT = 3;
    EXPECT_FALSE(LongSuitNTHasQJOrLong());
    MarkLongSuit(3);
    EXPECT_TRUE(LongSuitNTHasQJOrLong());
}

TEST(ShapeFinders, TopHonoursInTheThirdSuit)
{
    // Diamonds short and weak (Q-x opposite A-x); clubs seven long with the
    // queen and jack ours and the ace and king out; spades A-K-Q: spades.
    Side("4h", "AK2.K2.QJ32.Q3", "Q3.32.T98.A5");
    ShortWeakSuit = 4;
    CurSuit = 2;
    EXPECT_TRUE(FindTopHonourThirdSuit());
    EXPECT_EQ(ChosenSuit, 1);
    EXPECT_EQ(PlanSuits[0], 1);
    EXPECT_TRUE(PlanActiveF);
    EXPECT_EQ(CurSuit, 2);

    // The club jack out: the long suit does not qualify.
    Side("4h", "AK2.K2.Q432.Q3", "Q3.32.T98.A5");
    ShortWeakSuit = 4;
    EXPECT_FALSE(FindTopHonourThirdSuit());
    // The club king ours: neither.
    Side("4h", "AK2.K2.KQJ3.Q3", "Q3.32.T98.A5");
    ShortWeakSuit = 4;
    EXPECT_FALSE(FindTopHonourThirdSuit());
    // Partner's ace with two more diamonds.
    Side("4h", "AK2.K2.QJ32.Q3", "Q3.32.T98.A54");
    ShortWeakSuit = 4;
    EXPECT_FALSE(FindTopHonourThirdSuit());
}

TEST(ShapeFinders, PlansForTheNextLead)
{
    // A-10 under partner's K-x, eight cards: a safety plan for partner.
    Side("3t", "AT32.2.2.2", "K543.5.5.5");
    EXPECT_TRUE(PlanAceTenUnderKing());
    EXPECT_EQ(ChosenSuit, 1);
    EXPECT_EQ(SafePlayPlan.Suit, 1);
    EXPECT_EQ(SafePlayPlan.Seat, 1);
    EXPECT_EQ(SafePlayPlan.Rounds, 1);
    Side("3t", "AT32.2.2.2", "K5432.5.5.5");
    EXPECT_FALSE(PlanAceTenUnderKing());

    // A-K-x opposite partner's jack in the long suit: the plan suit at the
    // five level, the lead plan too at the six level.
    Side("5t", "2.2.AK32.2", "5.5.J54.5");
    LongSuitNT = 3;
    EXPECT_TRUE(PlanKxxOppJackSuit());
    EXPECT_EQ(PlanSuits[0], 3);
    EXPECT_EQ(LeadPlan.DeclSuit, 0);
    Side("6t", "2.2.AK32.2", "5.5.J54.5");
    LongSuitNT = 3;
    EXPECT_TRUE(PlanKxxOppJackSuit());
    EXPECT_EQ(PlanSuits[0], 3);
    EXPECT_EQ(LeadPlan.DeclSuit, 3);
    EXPECT_EQ(LeadPlan.DeclSeat, 3);
    EXPECT_TRUE(LeadPlan.DeclMark);
    // Not the long suit; and with the queen as the third card.
    Side("6t", "2.2.AK32.2", "5.5.J54.5");
    LongSuitNT = 1;
    EXPECT_FALSE(PlanKxxOppJackSuit());
    Side("6t", "2.2.AKQ2.2", "5.5.J54.5");
    LongSuitNT = 3;
    EXPECT_FALSE(PlanKxxOppJackSuit());

    // A-K opposite partner's ten fourth, queen and jack out.
    Side("3t", "AK2.2.2.2", "T543.5.5.5");
    EXPECT_TRUE(PlanAKLongSuitTenFourth());
    EXPECT_EQ(ChosenSuit, 1);
    EXPECT_EQ(PlanSuits[0], 1);
    EXPECT_TRUE(PlanActiveF);

    // Partner's honour suit: the king opposite partner's small cards.
    Side("4h", "K2.2.2.2", "54.5.5.5");
    ChosenSuit = 4;
    EXPECT_TRUE(PlanPartnerHonourSuit());
    EXPECT_EQ(LeadPlan.DeclSeat, 1);
    EXPECT_EQ(LeadPlan.DeclSuit, 1);
    EXPECT_EQ(ChosenSuit, 4);
    Side("4h", "K2.2.2.2", "A4.5.5.5");
    EXPECT_FALSE(PlanPartnerHonourSuit());

    // The plan suit led, CurSeat holding a doubleton of it.
    Side("3t", "K2.2.2.2", "54.5.5.5");
    LeadPlan.DeclSuit = 1;
    PlanSuits[0] = 1;
    LeadCard = TCardRec{.Rank = 5, .Suit = 1};
    EXPECT_TRUE(PlanSuitDoubletonHeld());
    EXPECT_EQ(ChosenSuit, 1);
    EXPECT_EQ(LeadPlan.DeclSeat, 3);
    LeadCard = TCardRec{.Rank = 5, .Suit = 2};
    EXPECT_FALSE(PlanSuitDoubletonHeld());
}

TEST(ShapeFinders, PartnersSingletonSuitPlan)
{
    // The dummy's singletons in spades and clubs: the longer combined suit.
    Side("4h", "5432.K2.32.32", "5.AQ543.5.5432");
    CurSuit = 4;
    EXPECT_TRUE(PlanPartnerSingletonSuit());
    EXPECT_EQ(ChosenSuit, 1);
    EXPECT_EQ(PlanSuits[0], 1);
    EXPECT_EQ(LeadPlan.DeclSuit, 1);
    EXPECT_EQ(LeadPlan.DeclSeat, 3);
    EXPECT_EQ(CurSuit, 4);
    Side("4h", "5.K2.5432.32", "5.AQ543.5.5432");
    EXPECT_TRUE(PlanPartnerSingletonSuit());
    EXPECT_EQ(ChosenSuit, 3);
    // A single singleton: no second suit to weigh.
    Side("4h", "5.K2.5432.32", "5.AQ543.54.5432");
    EXPECT_FALSE(PlanPartnerSingletonSuit());
}
