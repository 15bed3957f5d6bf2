// Dummy's extra third-hand rules from the third group on, reached after the
// declarer's lead: the ace finesse of the declarer's plan, dummy's second card
// just below the played run, the follow-up singleton, the cheap card when
// dummy cannot beat the second hand, and nothing at all. Then the small tests
// those rules ask of the hands and of the auction.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/second_card_below_played_run.h"
#include "play/predicates/start_of_play.h"
#include "play/third_hand/small_suit_and_trump_tests.h"
#include "play/third_hand/third_hand_extra.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct ExtraCase {
    const char* Name;
    Table T;
    std::function<void()> Memory;  // plans and marks the position needs
    bool Ends;                     // a rule of these groups acted
    const char* Want;              // "-" when no card is chosen
};

void ClearPlans()
{
    PlanSuits = {};
    PlanActiveF = PlanLeadF = PlanHoldF = PlanKeepF = false;
    LeadPlan = TLeadPlanRec{};
    FollowUpLead = TFollowUpLeadRec{};
    OpeningLd = TOpeningLdRec{};
    SolidTrumps = TwoTopTrumpsF = false;
    LongSuitMarksNS = TLongSuitMarkRec{};
    LongSuitMarksEW = TLongSuitMarkRec{};
}

void RunCases(const std::vector<ExtraCase>& cases)
{
    for (const ExtraCase& c : cases) {
        SetTable(c.T);
        ClearPlans();
        if (c.Memory) c.Memory();
        CurSuit = CurrentTrick[1].Suit;
        FindLowestWinningCd(false);
        const ThirdHandExtraFacts f = TakeThirdHandExtraFacts();
        CurSuit = f.LedSuit;
        bool done = false;
        const bool ends = ThirdHandExtraLaterRules(done, f);
        EXPECT_EQ(ends, c.Ends) << c.Name;
        if (std::string(c.Want) == "-") {
            EXPECT_FALSE(done) << c.Name << ": " << CursorCardText();
        } else {
            EXPECT_TRUE(done) << c.Name;
            EXPECT_EQ(CursorCardText(), c.Want) << c.Name;
        }
    }
}

// Three notrump by South. The declarer holds the heart ace-king, so the side
// has a winner outside spades; the spade king is out.
const char* const kAceJackNorth = "AJ5.Q32.5432.432";
const char* const kAceJackSouth = "762.AK4.AK76.AK5";
const char* const kAceJackEast = "KQT.JT9.QJT9.QJT";
const char* const kAceJackWest = "9843.8765.8.9876";
const Trick kSpadeToNine{{3, "S2"}, {4, "S9"}};

void DeclarersSpadeFinessePlan()
{
    LeadPlan.DeclSeat = kSouth;
    LeadPlan.DeclSuit = kSpades;
    FinesseSuit = kSpades;
    LongSuitMarksNS.Suits[kSpades].Marked = true;
}

} // namespace

TEST(ThirdHandExtraLater, DeclarersFinessePlan)
{
    RunCases({
        {"dealt ace-jack under the second hand's nine: the jack finesses",
         {"3n", 3, {kAceJackNorth, kAceJackEast, kAceJackSouth, kAceJackWest}, "", kSpadeToNine, 1},
         DeclarersSpadeFinessePlan, true, "SJ"},
        {"without the declarer's plan dummy follows by the later rules: its low card",
         {"3n", 3, {kAceJackNorth, kAceJackEast, kAceJackSouth, kAceJackWest}, "", kSpadeToNine, 1},
         nullptr, true, "S5"},
        // Dummy played its jack and five earlier: the finesse card is gone and
        // the ace is all it has left.
        {"the dealt jack already played: no empty slot, the ace",
         {"3n", 3, {"A.Q32.5432.432", kAceJackEast, kAceJackSouth, kAceJackWest}, "", kSpadeToNine, 1},
         [] {
             DeclarersSpadeFinessePlan();
             BidHand[kSpades][2] = TCardRec{kJack, kSpades};
             BidHand[kSpades][3] = TCardRec{kFive, kSpades};
         },
         true, "SA"},
    });
}

// Three notrump by South; the diamond king, queen and jack went earlier, the
// declarer leads its last diamond and the second hand plays the nine. Neither
// hand has an entry outside diamonds.
const char* const kRunNorth = "543.432.2.AT7";
const char* const kRunEast = "AKQJ.AKQ.AK.6";
const char* const kRunWest = "T9.JT98.QJT.";
const Trick kDiamondToNine{{3, "D2"}, {4, "D9"}};

TEST(ThirdHandExtraLater, SecondCardBelowThePlayedRun)
{
    RunCases({
        {"ten just below the run down to the jack: the second card",
         {"3n", 3, {kRunNorth, kRunEast, "876.765.543.", kRunWest}, "...KQJ", kDiamondToNine, 1}, nullptr, true,
         "DT"},
        {"the jack still out: the run stops at the queen, dummy follows low",
         {"3n", 3, {kRunNorth, kRunEast, "876.765.543.", kRunWest}, "...KQ", kDiamondToNine, 1}, nullptr, true,
         "D7"},
        {"the declarer keeps a diamond: the long branch, dummy follows low",
         {"3n", 3, {kRunNorth, kRunEast, "876.765.54.3", kRunWest}, "...KQJ", kDiamondToNine, 1}, nullptr, true,
         "D7"},
    });
}

// Four spades by South; South leads a low heart and West's queen wins.
const Trick kHeartToQueen{{3, "H4"}, {4, "HQ"}};
const char* const kQueenEast = "A4.AK32.765.QJ4";
const char* const kQueenSouth = "KJT9876.5.AK.32";

TEST(ThirdHandExtraLater, SecondHandWinning)
{
    RunCases({
        {"dummy's hearts all below the queen: its lowest",
         {"4s", 3, {"Q32.987.2.AK9876", kQueenEast, kQueenSouth, "5.JT6.QJT98.T5"}, "", kHeartToQueen, 1},
         nullptr, true, "H7"},
        {"void dummy with its follow-up singleton: that card",
         {"4s", 3, {"Q32..2.AK98765", kQueenEast, kQueenSouth, "5.JT9876.QJT98.T"}, "", kHeartToQueen, 1},
         [] { FollowUpLead = TFollowUpLeadRec{kClubs, kNorth}; }, true, "C2"},
        {"void dummy, follow-up suit held seven times: nothing chosen",
         {"4s", 3, {"Q32..2.AK98765", kQueenEast, kQueenSouth, "5.JT9876.QJT98.T"}, "", kHeartToQueen, 1},
         [] { FollowUpLead = TFollowUpLeadRec{kDiamonds, kNorth}; }, false, "-"},
    });
}

// Four spades by South with long solid trumps; eight clubs are gone when the
// declarer leads the four. Dummy's heart five is a losing singleton in the
// opponents' agreed suit, and the side plans diamonds, which dummy lacks.
const char* const kSingletonEast = "765.AKQJ.5.QJT9";
const char* const kSingletonSouth = "JT98.432.876.AK2";
const Trick kClubFour{{3, "C4"}, {4, "C3"}};

void PlannedDiamondsAgainstHearts()
{
    PlanActiveF = true;
    PlanSuits[0] = kDiamonds;
    SolidTrumps = true;
    LongSuitMarksNS.Suits[kSpades].Marked = true;
    AgreedStrainEW = 'h';
}

TEST(ThirdHandExtraLater, LosingSingletonBesideThePlan)
{
    RunCases({
        {"void in clubs: the heart singleton goes",
         {"4s", 3, {"AKQ432.5..", kSingletonEast, kSingletonSouth, ".T9876.2.876543"}, "..AKQJT9", kClubFour, 1},
         PlannedDiamondsAgainstHearts, true, "H5"},
        {"dummy still holds a club: no revoking discard, nothing chosen",
         {"4s", 3, {"AKQ432.5.2.", kSingletonEast, kSingletonSouth, ".T9876..876543"}, "..AKQJT9", kClubFour, 1},
         PlannedDiamondsAgainstHearts, true, "-"},
    });
    AgreedStrainEW = 0;
}

// Four spades by South with every other trump played: the declarer leads
// its last heart and holds trumps and diamonds; dummy has neither trumps nor
// hearts.
TEST(ThirdHandExtraLater, DummyWithoutTrumps)
{
    RunCases({
        {"dummy's diamonds counted long: still no trump to play, nothing chosen",
         {"4s", 3, {"..AKQ2.5432", ".AKQJ.JT98.T976", "AKQ...AKQJ", ".T98764.7653.8"}, "JT98765432...",
          Trick{{3, "H2"}, {4, "H5"}}, 1},
         [] {
             TrumpsPlayedNS = TrumpsPlayedEW = 5;
             CountedLenRef(kDiamonds) = 8;
         },
         false, "-"},
    });
}

// Four spades by South with the opponents out of trumps: the declarer's low
// trump holds the trick, and dummy's hearts, which the declarer lacks, are
// the twelfth card seen with the king still out.
TEST(ThirdHandExtraLater, SecondTrumpTowardDeclarersVoid)
{
    const Table t{"4s", 3, {"JT4.QJ98.5432.32", ".K.AKQ.AKQJ", "AKQ876..9876.98", "..J.T7654"}, "952.AT765432..",
                  Trick{{3, "S3"}, {4, "CT"}}, 1};
    struct Case {
        const char* Name;
        const char* PlayedHearts;
        const char* Want;  // "-" when this rule leaves the card to others
    };
    const Case cases[] = {
        {"twelve hearts seen: dummy's second trump, hearts planned for dummy", "AT765432", "ST"},
        {"eleven hearts seen: the rule stands aside", "AT76543", "-"},
    };
    for (const Case& c : cases) {
        Table table = t;
        const std::string played = std::string("952.") + c.PlayedHearts + "..";
        table.Played = played.c_str();
        SetTable(table);
        ClearPlans();
        TrumpsPlayedNS = TrumpsPlayedEW = 2;
        CurSuit = kSpades;
        FindLowestWinningCd(false);
        const ThirdHandExtraFacts f = TakeThirdHandExtraFacts();
        ASSERT_TRUE(f.TrumpsCounted) << c.Name;
        CurSuit = f.LedSuit;
        bool done = false;
        ThirdHandExtraLaterRules(done, f);
        if (std::string(c.Want) == "-") {
            EXPECT_NE(LeadPlan.DeclSuit, kHearts) << c.Name;
            continue;
        }
        EXPECT_TRUE(done) << c.Name;
        EXPECT_EQ(CursorCardText(), c.Want) << c.Name;
        EXPECT_EQ(LeadPlan.DeclSuit, kHearts) << c.Name;
        EXPECT_EQ(LeadPlan.DeclSeat, kNorth) << c.Name;
    }
}

// ---- The small tests of the hands and the auction ----

namespace {

struct FinderCase {
    const char* Name;
    const char* Call;
    const char* North;  // CurSeat
    const char* South;  // partner
    const char* Played;
    bool Want;
    i32 WantSuit;
};

void SetNorthAndSouth(const FinderCase& c)
{
    SetTable(Table{c.Call, 3, {c.North, "", c.South, ""}, c.Played, Trick{}, 1});
    ChosenSuit = 0;
}

void ExpectFinder(const std::vector<FinderCase>& cases, bool (*finder)())
{
    for (const FinderCase& c : cases) {
        SetNorthAndSouth(c);
        const i32 curSuit = CurSuit;
        EXPECT_EQ(finder(), c.Want) << c.Name;
        if (c.Want) {
            EXPECT_EQ(ChosenSuit, c.WantSuit) << c.Name;
        }
        EXPECT_EQ(CurSuit, curSuit) << c.Name;
    }
}

} // namespace

TEST(ThirdHandExtraLaterTests, PartnerKingThirdOverSmallCards)
{
    ExpectFinder(
        {
            {"king third over dummy's small three", "4s", "A2.432.5432.432", "KQ3.K32.A76.765", "", true, kHearts},
            {"king fourth is not king third", "4s", "A2.432.5432.432", "KQ3.K652.A7.765", "", false, 0},
            {"dummy's jack second spoils it", "4s", "A2.J32.5432.432", "KQ3.K32.A76.765", "", false, 0},
            {"dummy's doubleton is too short", "4s", "A32.32.5432.432", "KQ3.K32.A76.765", "", false, 0},
            {"the trump suit is passed over", "4h", "A2.432.5432.432", "KQ3.K32.A76.765", "", false, 0},
            {"clubs after hearts fail", "4s", "A2.J32.5432.432", "KQ3.K32.K76.765", "", true, kClubs},
        },
        FindPartnerKxxOverSmallSuit);
}

TEST(ThirdHandExtraLaterTests, SmallCardSideSuit)
{
    ExpectFinder(
        {
            {"partner's cards all small too", "4s", "A2.432.5432.432", "KQ3.765.AK6.AK5", "", true, kHearts},
            {"partner's ten over a small card, dummy's two small", "4s", "2.AK2.32.J5432", "3.76.T96.AK5", "", true,
             kClubs},
            {"dummy's single small card under partner's ten: no", "4s", "A2.AK2.AK32.2", "KQ3.76.65.T95", "",
             false, 0},
            {"partner's honours over dummy's small cards", "4s", "A2.AK2.432.432", "KQ3.QJ.AQ.AK", "", false, 0},
            {"four high trumps played spoil partner's ten", "4s", "2.AK2.32.J5432", "3.76.T96.AK5", "AKQJ...",
             false, 0},
            {"four high trumps played leave partner's small cards", "4s", "2.432.5432.432", "3.765.AK6.AK5",
             "AKQJ...", true, kHearts},
            {"five high trumps played spoil them too", "4s", "2.432.5432.432", "3.765.AK6.AK5", "AKQJT...", false,
             0},
        },
        FindSmallCardSideSuit);
}

TEST(ThirdHandExtraLaterTests, TrumpHonoursNotAllSeen)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* Played;
        bool Want;
    };
    const Case cases[] = {
        {"partner's three honours and two played make five", "AKQ2.32.32.32", "JT...", false},
        {"one honour unseen", "AKQ2.32.32.32", "J9...", true},
        {"partner holds all five", "AKQJT.32.32.3", "", false},
        {"partner's four honours and the ten played", "AKQJ95.32.3.3", "T...", false},
    };
    for (const Case& c : cases) {
        SetTable(Table{"4s", 3, {"32.AK2.AK32.AK2", "", c.South, ""}, c.Played, Trick{}, 1});
        EXPECT_EQ(TrumpHonoursNotAllSeen(), c.Want) << c.Name;
    }
    SetTable(Table{"3n", 3, {"32.AK2.AK32.AK2", "", "AKQ2.32.32.32", ""}, "JT...", Trick{}, 1});
    EXPECT_TRUE(TrumpHonoursNotAllSeen()) << "notrump counts no trumps";
}

TEST(ThirdHandExtraLaterTests, RhoOpenedAndRebidSuit)
{
    struct Case {
        const char* Name;
        TCallRec First;
        TCallRec Second;
        bool Want;
    };
    const Case cases[] = {
        {"West opened hearts and rebid them", {'1', 'h', 'W'}, {'2', 'h', 'W'}, true},
        {"West bid a new suit", {'1', 'h', 'W'}, {'1', 's', 'W'}, false},
        {"East raised West's hearts", {'1', 'h', 'W'}, {'2', 'h', 'E'}, false},
        {"East opened and rebid", {'1', 'h', 'E'}, {'2', 'h', 'E'}, false},
        {"no second bid", {'1', 'h', 'W'}, {' ', ' ', ' '}, false},
    };
    for (const Case& c : cases) {
        SetTable(Table{"4s", 3, {"32.AK2.AK32.AK2", "", "AKQ2.32.32.32", ""}, "", Trick{}, 1});
        Auction.FirstBidEW = c.First;
        DealState.SecondBidEW = c.Second;
        EXPECT_EQ(RhoOpenedAndRebidSuit(), c.Want) << c.Name;
    }
    DealState.SecondBidEW = TCallRec{' ', ' ', ' '};
}

TEST(ThirdHandExtraLaterTests, SecondCardBelowPlayedRun)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* Played;  // besides the trick
        bool Want;
    };
    // Three notrump by South, South leads the diamond two and West the nine.
    const Case cases[] = {
        {"run K-Q-J over dummy's ten", "543.432.2.AT8", "...KQJ", true},
        {"run stops at the queen", "543.432.2.AT8", "...KQ", false},
        {"the second hand's nine extends the run", "543.432.2.A8", "...KQJT", true},
        {"dummy's single diamond has no second card", "543.432.2.A", "...KQJ", false},
        {"dummy's ace of spades is an entry outside", "A43.432.2.AT8", "...KQJ", false},
    };
    for (const Case& c : cases) {
        SetTable(Table{"3n", 3, {c.North, kRunEast, "876.765.543.", kRunWest}, c.Played, kDiamondToNine, 1});
        LeadPlan = TLeadPlanRec{};
        CurSuit = kDiamonds;
        EXPECT_EQ(SecondCardBelowPlayedRunNoEntry(), c.Want) << c.Name;
        EXPECT_EQ(LeadPlan.DefSuit, c.Want ? kDiamonds : 0) << c.Name;
    }
}
