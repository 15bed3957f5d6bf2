// The defender's third card after the dummy's card, its opening rules and
// closing note: South declares, West leads, the dummy (North) plays second
// and East, third, chooses through the defender's third-hand routine. West
// holds every card the other hands, the cards gone and the trick leave.
// Each row reaches the rule it names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/play_state.h"
#include "play/follow_dispatch/follow_dispatch.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/third_hand/defence_after_dummy_frame.h"
#include "play/third_hand/entries.h"
#include "tests/support/hands.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

i32 CardCount(const std::string& hand)
{
    i32 n = 0;
    for (char c : hand)
        if (c != '.') ++n;
    return n;
}

// Each hand holds as many cards as the tricks gone leave it.
void ExpectSoundTable(const char* north, const char* east, const char* south, const std::string& west,
                      i32 tricksGone)
{
    EXPECT_EQ(CardCount(north), 12 - tricksGone) << north;
    EXPECT_EQ(CardCount(east), 13 - tricksGone) << east;
    EXPECT_EQ(CardCount(south), 13 - tricksGone) << south;
    // West holds what is left: a card written twice shows as a card
    // missing from West.
    EXPECT_EQ(CardCount(west), 12 - tricksGone) << west;
}

struct Row {
    const char* Name;
    const char* Call;
    const char* North;  // after its card to this trick
    const char* East;
    const char* South;
    const char* Lead;   // West's
    const char* DummyCard;
    const char* Want;
};

// The auction marks the rules read, set after the table: the declaring
// side's Stayman and the defenders' first bid.
struct Auctioned {
    bool Stayman = false;
    TCallRec DefendersFirst = kEmptyCall;
    bool Doubled = false;
};

// What a row at a later trick sets after the table: the tricks gone, the
// opening lead and the notes the defence made.
using LaterTrickNotes = void (*)();

std::string EastCard(const Row& r, const Auctioned& a = {}, const char* played = "", i32 cardsPlayed = 0,
                     LaterTrickNotes setup = nullptr)
{
    ClearPlayRuleMemory();
    ClearDefenceSuitSlots();
    LeadPlan = TLeadPlanRec{};
    PlanSuits[1] = 0;
    AvoidSuit = 0;
    SuitToNote = 0;
    const std::string west = CardsLeftOver({r.North, r.East, r.South, played}, {r.Lead, r.DummyCard});
    ExpectSoundTable(r.North, r.East, r.South, west, cardsPlayed);
    SetTable({r.Call, 3, {r.North, r.East, r.South, west.c_str()}, played, {{4, r.Lead}, {1, r.DummyCard}}, 2});
    Auction.StaymanNS = a.Stayman;
    Auction.StaymanEW = false;
    Auction.FirstBidEW = a.DefendersFirst;
    if (a.Doubled) Auction.Contract.By = 'D';
    AgreedStrainNS = AgreedStrainEW = 'b';
    CardsPlayedBy(kEast) = cardsPlayed;
    OpeningLd = TOpeningLdRec{};
    if (cardsPlayed == 0) {
        OpeningLd.Rank = CurrentTrick[1].Rank;
        OpeningLd.Suit = CurrentTrick[1].Suit;
        OpeningLd.Leader = 'W';
    }
    if (setup != nullptr) setup();
    TFollowFacts f;
    ComputeFollowFacts(f);
    bool done = false;
    DefThirdCd(done);
    return done ? CursorCardText() : "undecided";
}

const Auctioned kStayman{true};

} // namespace

// Four spades after Stayman, partner's low heart lead at trick 1 and East
// able to win.
TEST(DefenceAfterDummyOpening, FirstTrickAgainstStayman)
{
    const Row rows[] = {
        {"K-Q-x over the dummy's jack: the king", "4s", "KJ7.J72.AQ5.864", "Q92.KQ6.T84.J732", "AT865.A4.K32.AKQ",
         "H3", "H5", "HK"},
    };
    for (const Row& r : rows) EXPECT_EQ(EastCard(r, kStayman), r.Want) << r.Name;
}

// A-x-x of trumps and the dummy's short diamonds: the top heart wins, the
// suit led becomes the plan and the diamond is kept in mind. Without the
// ace of trumps the plan is not made.
TEST(DefenceAfterDummyOpening, RuffPlanPlaysTheTopCard)
{
    const Row plan{"A-Q-x over the dummy's king, A-9-x of trumps: the ace", "4s", "KJ7.K72.AQJ5.Q6",
                   "A92.AQ6.T84.J732", "QT865.J4.K32.AK9", "H3", "H5", "HA"};
    EXPECT_EQ(EastCard(plan, kStayman), plan.Want);
    EXPECT_EQ(LeadPlan.DefSuit, kHearts);
    EXPECT_EQ(LeadPlan.DefSeat, kEast);
    EXPECT_TRUE(LeadPlan.DefMark);
    EXPECT_EQ(ChosenSuit, kDiamonds);
    EXPECT_EQ(ChosenCardIdx, 4);

    const Row noPlan{"the same hand with Q-9-x of trumps: the queen", "4s", "KJ7.K72.AQJ5.Q6", "Q92.AQ6.T84.J732",
                     "AT865.J4.K32.AK9", "H3", "H5", "HQ"};
    EXPECT_EQ(EastCard(noPlan, kStayman), noPlan.Want);
    EXPECT_EQ(LeadPlan.DefSeat, 0);
}

// Three notrump at trick 1: the dummy's nine wins over partner's six and
// East was dealt nothing above the eight.
TEST(DefenceAfterDummyOpening, CountSignalUnderDummyInNotrump)
{
    const Row rows[] = {
        {"four cards: the second card starts a high-low", "3n", "T4.KJ72.AQ5.864", "8532.Q6.T84.J732",
         "AKQ.A43.KJ32.AKQ", "S6", "S9", "S5"},
        {"three cards: the lowest", "3n", "T4.KJ72.AQ5.864", "832.Q65.T84.J732", "AKQ.A43.KJ32.AKQ", "S6", "S9",
         "S2"},
    };
    for (const Row& r : rows) EXPECT_EQ(EastCard(r), r.Want) << r.Name;
}

// Two hearts doubled by partner's takeout double: partner's trump lead and
// East's five trumps.
TEST(DefenceAfterDummyOpening, TrumpLeadIntoDoubledPartScore)
{
    const Auctioned partnerDoubled{false, TCallRec{' ', ' ', 'W'}, true};
    const Row rows[] = {
        {"A-Q-x-x-x under the dummy's king: the queen, as good as the ace", "2h", "KJ7.K2.AQ5.8643",
         "Q92.AQ865.T84.J7", "AT654.JT.K32.AKQ", "H3", "H4", "HQ"},
        {"A-9-x-x-x, the ten and jack out: the ace", "2h", "KJ7.KQ.AQ5.8643", "Q92.A9865.T84.J7", "AT654.T4.K32.AKQ",
         "H3", "H2", "HA"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(EastCard(r, partnerDoubled), r.Want) << r.Name;
        EXPECT_EQ(PlanSuits[1], kHearts) << r.Name;
        EXPECT_EQ(LeadPlan.DefSuit, kHearts) << r.Name;
    }
    // A side that bid a suit first never plans the trumps this way.
    const Auctioned partnerBid{false, TCallRec{'1', 'S', 'W'}, true};
    EastCard(rows[0], partnerBid);
    EXPECT_EQ(PlanSuits[1], 0);
}

// Four hearts at trick 1, partner's queen winning with the jack and ten
// under it in East's hand: a card that asks for diamonds.
TEST(DefenceAfterDummyOpening, SignalWhilePartnerWins)
{
    const Row rows[] = {
        {"J-10 doubleton: the jack", "4h", "K73.K72.AQ5.864", "JT.Q94.T842.AK73", "A86.AJ86.KJ3.QJ2", "SQ", "S2",
         "SJ"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(EastCard(r), r.Want) << r.Name;
        EXPECT_EQ(OwnSuitSlot(), kDiamonds) << r.Name;
        EXPECT_EQ(AvoidSuit, 0) << r.Name;
    }
}

// Trick 3 of four spades: East won the king of hearts at trick 1 and
// switched to a club; partner, in with the club ace, returns a heart.
TEST(DefenceAfterDummyOpening, AceOnPartnersReturn)
{
    const char* played = ".K543.A652.";
    const LaterTrickNotes tricksGone = [] {
        AllTricks = TAllTricks{};
        AllTricks.Tricks[1][1] = TrickCard(2, kHearts, kWest);
        AllTricks.Tricks[1][2] = TrickCard(4, kHearts, kNorth);
        AllTricks.Tricks[1][3] = TrickCard(kKing, kHearts, kEast);
        AllTricks.Tricks[1][4] = TrickCard(3, kHearts, kSouth);
        AllTricks.Tricks[2][1] = TrickCard(1, kClubs, kEast);
        OpeningLd = TOpeningLdRec{kEast, 2, kHearts, 'W'};
    };
    const Row r{"A-J-x over partner's eight: the ace", "4s", "KJ7.Q7.Q9.AQ5", "Q92.AJ2.T84.J7", "AT865.T.K3.K98",
                "H8", "H6", "HA"};
    EXPECT_EQ(EastCard(r, {}, played, 2, tricksGone), r.Want);
    EXPECT_EQ(LeadPlan.DefSuit, kHearts);
    EXPECT_EQ(LeadPlan.DefSeat, kEast);
    EXPECT_TRUE(LeadPlan.DefMark);

    // Had declarer won trick 1, partner's heart is no return to East's king.
    const LaterTrickNotes declarerWon = [] {
        AllTricks = TAllTricks{};
        AllTricks.Tricks[1][3] = TrickCard(kKing, kHearts, kEast);
        AllTricks.Tricks[2][1] = TrickCard(1, kClubs, kEast);
        OpeningLd = TOpeningLdRec{kSouth, 2, kHearts, 'W'};
    };
    EXPECT_NE(EastCard(r, {}, played, 2, declarerWon), "HA");
}

// Trick 2 of four spades after partner's king of hearts won trick 1:
// partner switches to a club and East holds the club ace, with diamonds
// noted as its own suit. The master played keeps diamonds out of the next
// lead; in notrump the note stays.
TEST(DefenceAfterDummyOpening, ClosingNoteAtTrickTwo)
{
    const char* played = ".K542..";
    const LaterTrickNotes noted = [] {
        OpeningLd = TOpeningLdRec{kWest, kKing, kHearts, 'W'};
        SuitToNote = kDiamonds;
        NoteOwnSuitSlot();
    };
    const Row suit{"four spades", "4s", "KJ7.Q7.Q.AQ543", "Q92.AJ.A84.J762", "AT865.T3.KJ3.K9", "C5", "C9", ""};
    EastCard(suit, {}, played, 1, noted);
    EXPECT_EQ(AvoidSuit, kDiamonds);
    EXPECT_EQ(OwnSuitSlot(), 0);

    const Row notrump{"three notrump", "3n", suit.North, suit.East, suit.South, "C5", "C9", ""};
    EastCard(notrump, {}, played, 1, noted);
    EXPECT_EQ(AvoidSuit, 0);
    EXPECT_EQ(OwnSuitSlot(), kDiamonds);
}

namespace {

// Trick 1 of four hearts: West leads the four of spades, the dummy plays
// the two and East, dealt the hand it holds, is to play third.
void EastThirdToSpadeLead(const char* north, const char* east, const char* south, const char* played = "")
{
    const std::string west = CardsLeftOver({north, east, south, played}, {"S4", "S2"});
    SetTable({"4h", 3, {north, east, south, west.c_str()}, played, {{4, "S4"}, {1, "S2"}}, 2});
    SetDealtHandSHCD(kEast, east);
    // As the routine's entry leaves it: CurSuit the suit led.
    CurSuit = kSpades;
}

struct HoldingRow {
    const char* Name;
    const char* North;  // after its card to this trick
    const char* East;
    const char* South;
    i32 Want;           // the suit found, 0 for none
    const char* Played = "";
};

} // namespace

// A suit to switch to: East's top card there below the ace but over the
// dummy's, the dummy holding two or more; the suit led is not one.
TEST(DefenceAfterDummyHoldings, SwitchSuitOverDummy)
{
    const HoldingRow rows[] = {
        {"K-x-x of clubs over the dummy's Q-J-x", "K7.AQJ7.QJ4.A63", "T93.54.K92.KQJ98", "AQ8.KT986.AT3.T2", kClubs},
        {"the club ace is passed over for K-Q of diamonds over the jack", "K7.AQJ7.QJ4.J63", "T93.54.A92.KQ987",
         "AQ8.KT986.KT3.A2", kDiamonds},
        {"the dummy's singleton club and ace of diamonds: none", "K7.AQJ7.4.AJ632", "T93.54.K92.KQ987",
         "AQ8.KT986.AT3.T5", 0},
        {"K-x-x of spades over the dummy's queen, but spades were led: none", "Q7.AQJ7.4.AJ632", "K93.54.K92.KQ987",
         "AT8.KT986.AT3.T5", 0},
    };
    for (const HoldingRow& r : rows) {
        SCOPED_TRACE(r.Name);
        EastThirdToSpadeLead(r.North, r.East, r.South);
        ChosenSuit = 0;
        EXPECT_EQ(FindSwitchSuitOverDummy(), r.Want != 0);
        if (r.Want != 0) {
            EXPECT_EQ(ChosenSuit, r.Want);
        }
        EXPECT_EQ(CurSuit, kSpades);
        EXPECT_EQ(CurSeat, kEast);
    }
}

// East dealt exactly A-Q-10 of clubs over the dummy's exactly K-J-9.
TEST(DefenceAfterDummyHoldings, AceQueenTenOverDummysKingJackNine)
{
    const HoldingRow rows[] = {
        {"A-Q-10 over K-J-9", "K7.AQJ7.KJ9.632", "T93.54.AQT.KQJ98", "AQ8.KT986.876.AT", 1},
        {"the dummy's K-J-9-2: no", "K7.AQJ7.KJ92.63", "T93.54.AQT.KQJ98", "AQ8.KT986.876.AT", 0},
        {"East's A-Q-10-4: no", "K7.AQJ7.KJ9.632", "T93.54.AQT4.KQJ9", "AQ8.KT986.876.AT", 0},
    };
    for (const HoldingRow& r : rows) {
        SCOPED_TRACE(r.Name);
        EastThirdToSpadeLead(r.North, r.East, r.South);
        EXPECT_EQ(AQTenOverDummyKJNine(), r.Want != 0);
    }
}

// East's queen doubleton of an untouched side suit under the dummy's
// ace-king, the dummy master of nothing else: CurSuit is left on it.
TEST(DefenceAfterDummyHoldings, DoubletonQueenUnderDummysAceKing)
{
    const HoldingRow rows[] = {
        {"Q-4 of diamonds under A-K-7", "J7.QJ73.QJ4.AK7", "T93.542.K9862.Q4", "AKQ8.AKT98.AT3.J", kDiamonds},
        {"the dummy also holds the club ace: none", "J7.QJ73.AJ4.AK7", "T93.542.K9862.Q4", "AKQ8.AKT98.QT3.J", 0},
        {"a diamond already played: none", "J7.QJ73.QJ4.AK7", "T93.542.K9862.Q4", "AKQ8.AKT98.AT3.J", 0, "...3"},
        {"Q-4 of trumps under A-K-7: none", "J7.AK7.QJ4.QJ73", "T93.Q4.K9862.542", "AKQ8.JT98.AT3.AK", 0},
    };
    for (const HoldingRow& r : rows) {
        SCOPED_TRACE(r.Name);
        EastThirdToSpadeLead(r.North, r.East, r.South, r.Played);
        EXPECT_EQ(FindDoubletonQueenUnderDummyAK(), r.Want != 0);
        if (r.Want != 0) {
            EXPECT_EQ(CurSuit, r.Want);
        }
    }
}
