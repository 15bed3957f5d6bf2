// The defender's lead tests on signals, the opening lead, ruffs and tricks:
// South declares with North the dummy, East is on lead with West his
// partner, and each case sets the cards and the play memory that decide it.
#include <gtest/gtest.h>

#include "core/conventions.h"
#include "core/prefs.h"
#include "core/state.h"
#include "play/defence_leads/defence_leads.h"
#include "play/defence_leads/defender_lead_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// The reverse-signals switch on both cards, the defenders' among them.
void SetReverseSignals(bool on) { ConvCards.RevSignF = ConvCards.EnemyRevSignF = on ? 1 : 0; }

void EastOnLead(const char* call, const char* north, const char* east, const char* played = "", Trick trick = {})
{
    SetTable({call, kSouth, {north, east, "", ""}, played, trick, kEast});
    OpeningLd = TOpeningLdRec{};
    FirstPlays = {};
    SignalMemo = TSignalMemoRec{};
    LeadCdRanks = {};
    Ruffed = {};
    LastTrick = {};
    AllTricks = TAllTricks{};
    LeadPlan = TLeadPlanRec{};
    SetReverseSignals(false);
    ChosenSuit = 0;
    CurSuit = 0;
}

void OpeningLead(WideChar leader, i32 suit, i32 rank)
{
    OpeningLd.Leader = leader;
    OpeningLd.Suit = suit;
    OpeningLd.Rank = rank;
}

// The seat's first two cards of a suit (0 for none).
void FirstCards(i32 seat, i32 suit, i32 first, i32 second = 0)
{
    const i32 ranks[2] = {first, second};
    for (i32 k = 1; k <= 2 && ranks[k - 1] != 0; ++k) {
        FirstPlays[seat][suit][k].Rank = ranks[k - 1];
        FirstPlays[seat][suit][k].Suit = suit;
        FirstPlays[seat][suit][k].Seat = seat;
    }
}

TCardRec Card(i32 rank, i32 suit, i32 seat = 0)
{
    TCardRec c;
    c.Rank = rank;
    c.Suit = suit;
    c.Seat = seat;
    return c;
}

constexpr const char* kDummy = "K54.A32.876.Q432";
constexpr const char* kEastHand = "A76.K54.QJ2.K65";

} // namespace

TEST(DefenderLeadTests, OwnSignalOnTheOpeningLead)
{
    struct Case {
        const char* Name;
        i32 First, Second;  // East's first cards of the opening lead's suit
        bool Reverse;
        bool Want;
    } cases[] = {
        {"no card played yet, standard signals", 0, 0, false, true},
        {"no card played yet, reverse signals", 0, 0, true, false},
        {"a six, standard", kSix, 0, false, true},
        {"an eight, standard", kEight, 0, false, false},
        {"an eight, reverse", kEight, 0, true, true},
        {"a second card played", kThree, kTwo, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EastOnLead("4h", kDummy, kEastHand);
        OpeningLead('W', kClubs, kKing);
        FirstCards(kEast, kClubs, c.First, c.Second);
        SetReverseSignals(c.Reverse);
        EXPECT_EQ(OwnSignalDiscouragedOpeningLd(), c.Want);
    }
}

TEST(DefenderLeadTests, PartnerEncouragedTheOpeningLead)
{
    struct Case {
        const char* Name;
        const char* Call;
        WideChar Leader;
        i32 Rank;                          // the opening lead
        i32 First, Second;  // West's first cards of the suit
        bool Want;
    } cases[] = {
        {"ace led, partner's eight once", "4h", 'E', kAce, kEight, 0, true},
        {"ace led, partner's eight then nine", "4h", 'E', kAce, kEight, kNine, false},
        {"ace led, partner's four", "4h", 'E', kAce, kFour, 0, false},
        {"ace led in notrump", "3t", 'E', kAce, kEight, 0, false},
        {"king led, partner's eight once", "4h", 'E', kKing, kEight, 0, true},
        {"king led, partner's eight then nine", "4h", 'E', kKing, kEight, kNine, false},
        {"king led, partner's six once", "4h", 'E', kKing, kSix, 0, true},
        {"partner led and echoed", "4h", 'W', kKing, kEight, kThree, true},
        {"partner led and played up", "4h", 'W', kKing, kThree, kEight, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EastOnLead(c.Call, kDummy, kEastHand);
        OpeningLead(c.Leader, kSpades, c.Rank);
        FirstCards(kWest, kSpades, c.First, c.Second);
        EXPECT_EQ(PartnerEncouragedOpeningLd(), c.Want);
    }
}

TEST(DefenderLeadTests, OpeningLeadFollowUps)
{
    // East led the king, West won the ace and switched to the club ace.
    EastOnLead("4h", kDummy, "Q76.K54.J2.K965");
    OpeningLead('E', kSpades, kKing);
    AllTricks.Tricks[1][1] = Card(kKing, kSpades, kEast);
    AllTricks.Tricks[1][3] = Card(kAce, kSpades, kWest);
    AllTricks.Winner[1] = kWest;
    AllTricks.Tricks[2][1] = Card(kAce, kClubs, kWest);
    EXPECT_TRUE(PartnerAceSwitchAfterKingLead());
    EXPECT_EQ(ChosenSuit, kClubs);
    ChosenSuit = 0;
    AllTricks.Tricks[2][1].Suit = kSpades;  // partner went on with the suit led
    EXPECT_FALSE(PartnerAceSwitchAfterKingLead());
    EXPECT_EQ(ChosenSuit, 0);

    // West dropped the queen under East's ace; East holds K-J and a singleton.
    EastOnLead("4h", "654.A32.876.QT83", "KJ7.K54.J.K9652");
    OpeningLead('E', kSpades, kAce);
    FirstCards(kWest, kSpades, kQueen);
    EXPECT_TRUE(PartnerQueenUnderOwnHonourLead());
    EXPECT_EQ(ChosenSuit, kSpades);
    EastOnLead("4h", "654.A32.876.Q432", "KJ7.K54.J2.K965");
    OpeningLead('E', kSpades, kAce);
    FirstCards(kWest, kSpades, kQueen);
    EXPECT_FALSE(PartnerQueenUnderOwnHonourLead());

    // The dummy holds the master of a short-looking opening lead.
    EastOnLead("4h", "A54.832.876.Q432", "76.K54.QJ2.K965");
    OpeningLead('W', kSpades, kEight);
    CurSuit = kClubs;
    EXPECT_TRUE(OpeningLdShortSuitDummyMaster());
    EXPECT_EQ(ChosenSuit, kSpades);
    EXPECT_EQ(CurSuit, kClubs);
    ChosenSuit = 0;
    OpeningLd.Rank = kThree;  // a low lead from length
    EXPECT_FALSE(OpeningLdShortSuitDummyMaster());
}

TEST(DefenderLeadTests, PartnersLeadsAndTheLastTrick)
{
    struct Case {
        const char* Name;
        i32 First, Second;  // West's recorded leads in clubs
        bool Reverse;
        i32 Want;
    } cases[] = {
        {"led the three once", kThree, 0, false, kClubs},
        {"led the three once, reverse signals", kThree, 0, true, 0},
        {"led the nine once, reverse signals", kNine, 0, true, kClubs},
        {"led twice", kThree, kTwo, false, 0},
        {"never led", 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EastOnLead("4h", kDummy, kEastHand);
        LeadRanksOf(kWest, kClubs)[0] = c.First;
        LeadRanksOf(kWest, kClubs)[1] = c.Second;
        SetReverseSignals(c.Reverse);
        EXPECT_EQ(FindPartnerLowLeadSuit(), c.Want != 0);
        EXPECT_EQ(ChosenSuit, c.Want);
    }

    EastOnLead("4h", kDummy, kEastHand);
    LastTrick[1] = Card(kAce, kClubs);
    LastTrick[3] = Card(kQueen, kClubs);
    EXPECT_TRUE(LastTrickAceThenQueen());
    LastTrick[3].Rank = kJack;
    EXPECT_FALSE(LastTrickAceThenQueen());
}

TEST(DefenderLeadTests, PartnerSignalAgainstDummySequence)
{
    // The dummy's K-Q-J-10 of spades and four trumps; clubs and diamonds are
    // headed below the queen: two such suits. Seven clubs are gone and East
    // holds four.
    struct Case {
        const char* Name;
        i32 Signal;  // West's first club
        bool Want;
    } cases[] = {
        {"a low club from partner", kThree, true},
        {"a high club from partner", kEight, false},
        {"partner's queen", kQueen, false},
        {"no club from partner", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EastOnLead("4h", "KQJT.5432.T9.432", "5.AJ6.KQJ2.KQJT9", ".." "A876543" ".");
        CurSuit = kClubs;
        SignalMemo.Cards[kWest - 1][kClubs][1].Rank = c.Signal;
        EXPECT_EQ(PartnerSignalDummySequenceTest(), c.Want);
    }
    EastOnLead("4h", "KQJT.5432.T9.432", "5.AJ6.KQJ2.KQJT9");
    EXPECT_EQ(CountDummySequenceSuits(), 2);
    EastOnLead("4h", "KQJT.5432.T9.432", "5.T76.KQJ2.AKQJ9");
    EXPECT_EQ(CountDummySequenceSuits(), 0);  // East's trumps headed by the ten
}

TEST(DefenderLeadTests, RuffsAndMastersToCash)
{
    EastOnLead("4h", kDummy, kEastHand);
    CurSuit = kClubs;
    RuffedBy(kSouth, kClubs) = true;
    EXPECT_TRUE(OppHasRuffedCurSuit());
    RuffedBy(kSouth, kClubs) = false;
    RuffedBy(kWest, kClubs) = true;
    EXPECT_FALSE(OppHasRuffedCurSuit());  // partner's ruff is no danger

    EastOnLead("4h", kDummy, "A6.K54.A32.765");
    EXPECT_TRUE(FindSafeMasterSuitToCash());
    EXPECT_EQ(ChosenSuit, kSpades);
    EastOnLead("4h", kDummy, "A6.K54.A32.765");
    ShowedOutOf(kSouth, kSpades) = true;  // declarer can ruff the spade ace
    EXPECT_TRUE(FindSafeMasterSuitToCash());
    EXPECT_EQ(ChosenSuit, kClubs);

    // The opponents' one spade: four dealt to East, three in the dummy and
    // five taken for the bidder make twelve.
    EastOnLead("4h", "K54.A32.876.Q432", "A762.K54.QJ2.K6");
    Auction.FirstBidNS = TCallRec{'1', 's', 'S'};
    EXPECT_TRUE(FindOppSuitPartnerCanRuff());
    EXPECT_EQ(ChosenSuit, kSpades);
    EastOnLead("4h", "K54.A32.876.Q432", "A76.K54.QJ2.K65");
    Auction.FirstBidNS = TCallRec{'1', 's', 'S'};
    EXPECT_FALSE(FindOppSuitPartnerCanRuff());
}

TEST(DefenderLeadTests, AceWithoutOutsideEntry)
{
    struct Case {
        const char* Name;
        const char* East;
        i32 Want;
    } cases[] = {
        {"ace with nothing outside", "A65.5432.432.876", kSpades},
        {"two aces give each other an entry", "A65.5432.A32.876", 0},
        {"a club void with trumps to ruff", "A65.5432..876543", 0},
        {"void in trumps: no suit to ruff with", "A65..5432.876543", kSpades},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EastOnLead("4h", kDummy, c.East);
        CurSuit = kDiamonds;
        EXPECT_EQ(AceSuitWithoutOutsideEntry(), c.Want != 0);
        EXPECT_EQ(ChosenSuit, c.Want);
        EXPECT_EQ(CurSuit, kDiamonds);
    }
}

TEST(DefenderLeadTests, TricksAndPoints)
{
    // Own 12 points (the trump ace among them) and the dummy's 11 against a
    // 1NT opening on a 15-17 card: 38.
    struct Case {
        const char* Name;
        bool T15_17, T12_14;
        bool Want;
    } cases[] = {
        {"15-17 range", true, false, true},
        {"12-14 range", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EastOnLead("4h", "KQ4.K32.876.K432", "A76.A54.QJ2.J765");
        Auction.FirstBidNS = TCallRec{'1', 't', 'S'};
        // The declaring side's card: the opponents' card as East reads it.
        ConvCards.T15_17 = c.T15_17 ? 1 : 0;
        ConvCards.T12_14 = c.T12_14 ? 1 : 0;
        ConvCards.T16_18 = 0;
        EXPECT_EQ(TrumpAceAndPartnerWeak(), c.Want);
    }
    const TPrefsRec defaults;
    ConvCards.T15_17 = defaults.T15_17;
    ConvCards.T12_14 = defaults.T12_14;
    ConvCards.T16_18 = defaults.T16_18;

    EastOnLead("4h", "Q2.K32.Q8765.432", "AK5.A54.K32.T987");
    EXPECT_EQ(CountDefCashableTricks(), 3);
    EastOnLead("4h", "2.K32.Q87654.432", "AK5.A54.K32.T987");
    EXPECT_EQ(CountDefCashableTricks(), 2);  // the dummy's singleton spade
}

TEST(DefenderLeadTests, DummySideWinners)
{
    struct Case {
        const char* Name;
        const char* North;
        bool Want;
    } cases[] = {
        {"the ace of one side suit", "A54.432.832.5432", true},
        {"the aces of two side suits", "A54.432.A32.5432", false},
        {"no winner at all", "854.432.832.5432", false},
        {"a queen", "Q54.432.832.5432", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EastOnLead("4h", c.North, "76.K5.KJ7.KJT76");
        CurSuit = kClubs;
        EXPECT_EQ(DummyHasOneSideWinner(), c.Want);
        EXPECT_EQ(CurSuit, 0);  // left on the suit led: none yet
    }
}

TEST(DefenderLeadTests, RuffPlanAndContinuation)
{
    // The opponents' third bid in clubs: East was dealt six of them without
    // the ace and the dummy holds two, so partner may ruff.
    struct Case {
        const char* Name;
        const char* East;
        bool Want;
    } cases[] = {
        {"six clubs without the ace", "5.K54.KJ9876.K6", true},
        {"six clubs with the ace", "5.K54.AJ9876.K6", false},
        {"five clubs against the dummy's two", "5.K54.KJ987.K65", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EastOnLead("4h", "K74.A32.32.Q8754", c.East);
        Auction.SavedCallANS = TCallRec{'3', 'c', 'S'};
        EXPECT_EQ(PlanOppThirdBidSuitRuff(), c.Want);
        EXPECT_EQ(ChosenSuit, c.Want ? kClubs : 0);
        EXPECT_EQ(LeadPlan.DefSuit, c.Want ? kClubs : 0);
        EXPECT_EQ(LeadPlan.DefSeat, c.Want ? kEast : 0);
        EXPECT_EQ(LeadPlan.DefMark, c.Want);
    }
    Auction.SavedCallANS = TCallRec{' ', ' ', ' '};

    // Q-J-x of spades against the dummy's low singleton after a low trick,
    // the opening lead the two.
    EastOnLead("4h", "4.A32.8765.Q7432", "QJ5.K54.QJ2.K65");
    CurSuit = kSpades;
    LastTrick[1] = Card(kKing, kSpades);
    LastTrick[2] = Card(kSix, kSpades);
    LastTrick[3] = Card(kTwo, kSpades);
    LastTrick[4] = Card(kEight, kSpades);
    OpeningLead('W', kSpades, kTwo);
    EXPECT_TRUE(ContinueVsDummySingletonTest());
    OpeningLd.Rank = kThree;
    EXPECT_FALSE(ContinueVsDummySingletonTest());
}
