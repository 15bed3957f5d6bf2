// The defenders' small lead groups in a heart contract by South (North the
// dummy), each called directly the way its caller calls it: West won the
// last trick and is on lead, CurSuit the last trick's winning suit.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/conventions.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/state.h"
#include "play/defence_leads/entries.h"
#include "play/defence_leads/small_lead_groups.h"
#include "play/predicates/predicates.h"
#include "tests/support/defender_lead_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Trick = std::vector<std::pair<i32, const char*>>;

struct Pos {
    const char* North;  // held now
    const char* East;
    const char* South;
    const char* West;
    const char* WestDealt;
    const char* Played;
    Trick Last;
    const char* Contract = "4h";
};

void Set(const Pos& p)
{
    SetDefenderLead({{p.North, p.East, p.South, p.West}, p.Played, p.Last, kWest, 2, p.Contract}, p.WestDealt);
}

std::string Lead(bool Done) { return Done ? ChosenLeadOf(kWest, true) : ""; }

void SetReverseSignals(bool on) { ConvCards.RevSignF = ConvCards.EnemyRevSignF = on ? 1 : 0; }

// West's king of spades won trick 1 over partner's eight; the dummy holds
// A-x-x of diamonds, J-10-9-8 of clubs and two spades, West the unled ace
// of clubs.
const Pos kAceOfClubs{"J4.K76.JT98.A72", "975.5.KQ3.KQJ98", "A.AQJT98.742.53", "QT6.432.A65.T64",
                      "KQT6.432.A65.T64", "K832...", {{kEast, "S8"}, {kSouth, "S2"}, {kWest, "SK"}, {kNorth, "S3"}}};

// The same deal with West's ace of clubs moved to East (East K-Q-3 becomes
// A-K-3, West Q-6-5), and the dummy's four clubs its longest suit.
const Pos kQueenOfClubs{"J4.K76.JT98.A72", "975.5.AK3.KQJ98", "A.AQJT98.742.53", "QT6.432.Q65.T64",
                        "KQT6.432.Q65.T64", "K832...", {{kEast, "S8"}, {kSouth, "S2"}, {kWest, "SK"}, {kNorth, "S3"}}};

// Trick 1 in clubs: partner's low club to West's ace, the dummy's 9-8-6
// left under West's K-Q-4; diamonds untouched, West K-Q-5 over the
// dummy's J-7-3.
Pos ClubsWonWithAce(const char* partnersCard, const char* east, const char* played)
{
    return {"AK4.KQ6.986.J73", east, "765.AJT9.T.T962", "32.5432.KQ4.KQ5", "32.5432.AKQ4.KQ5", played,
            {{kEast, partnersCard}, {kSouth, "C7"}, {kWest, "CA"}, {kNorth, "C2"}}};
}

} // namespace

// The first side suit, not AvoidSuit, where West's second card beats the
// dummy's top: the top card when West holds the master after partner's low
// lead, or touching honours in an untouched suit; else the second card.
TEST(SmallDefenderLeadGroups, SuitAboveDummyTop)
{
    struct Row {
        const char* Name;
        Pos P;
        i32 Avoid;
        bool Found;
        const char* Want;
    } rows[] = {
        {"partner's three of clubs, four gone, West's king the master over the dummy's nine: the king",
         ClubsWonWithAce("C3", "QJT98.87.J5.A84", "..A732."), 0, true, "CK"},
        {"partner's five instead: the second card", ClubsWonWithAce("C5", "QJT98.87.J3.A84", "..A752."), 0, true, "CQ"},
        {"clubs avoided: diamonds untouched with K-Q touching: the king",
         ClubsWonWithAce("C3", "QJT98.87.J5.A84", "..A732."), kClubs, true, "DK"},
        {"no second card over the dummy's top in a side suit", kAceOfClubs, 0, false, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        Set(r.P);
        AvoidSuit = r.Avoid;
        CurSuit = kDiamonds;
        const bool found = FindSuitAboveDummyTop();
        EXPECT_EQ(found, r.Found);
        EXPECT_EQ(CurSuit, kDiamonds);
        if (found) {
            EXPECT_EQ(ChosenLeadOf(kWest, true), r.Want);
        }
    }
}

// The top card of the chosen suit, or the second when it points to the
// suit West wants (the lower of the two side suits left, clubs, where West
// holds an unled ace): that suit is noted as West's.
TEST(SmallDefenderLeadGroups, TopOrSecondCardAsSuitPreference)
{
    struct Row {
        const char* Name;
        bool ClubsLed;
        const char* Want;
        i32 Noted;
    } rows[] = {
        {"the unled ace of clubs: the ten of spades, clubs noted", false, "ST", kClubs},
        {"clubs already led: the queen", true, "SQ", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        Set(kAceOfClubs);
        SuitLedMark(kClubs) = r.ClubsLed;
        ChosenSuit = kSpades;
        bool Done = false;
        LeadTopOrSecondCd(Done);
        EXPECT_EQ(Lead(Done), r.Want);
        EXPECT_EQ(OwnSuitSlot(), r.Noted);
    }
}

// A signal card where the signal routine gives one, else the usual card.
TEST(SmallDefenderLeadGroups, SignalOrLowCard)
{
    struct Row {
        const char* Name;
        i32 Suit;
        const char* Want;
    } rows[] = {
        {"T-6-4 of diamonds: the ten as the signal", kDiamonds, "DT"},
        {"4-3-2 of trumps, no spot to signal with: the two", kHearts, "H2"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        Set(kAceOfClubs);
        CurSuit = r.Suit;
        bool Done = false;
        SignalOrLowInCurSuit(Done);
        EXPECT_EQ(Lead(Done), r.Want);
    }
}

// Back to partner's opening suit: the low card, with the plan noted for
// partner in the suit of the last trick's winning card.
TEST(SmallDefenderLeadGroups, ReturnOpeningSuit)
{
    Set({"J43.K76.QJT872.", "9876.43.AK.KQJ9", "A2.AQJT985.4.A3", "KQT5.2.9653.764", "KQT5.2.9653.T764", "...T852",
         {{kEast, "D8"}, {kSouth, "D2"}, {kWest, "DT"}, {kNorth, "D5"}}});
    CurSuit = kSpades;
    bool Done = false;
    ReturnOpeningLdSuit(Done);
    EXPECT_EQ(Lead(Done), "D4");
    EXPECT_EQ(LeadPlan.DefSuit, kDiamonds);
    EXPECT_EQ(LeadPlan.DefSeat, kEast);
}

// The lowest card of the dummy's long side suit, headed in West's hand by
// the nine or lower, while the dummy's top there is below the king.
TEST(SmallDefenderLeadGroups, LowThroughDummyLongSuit)
{
    const Pos queenHigh{"J4.K76.QJT872.A", "975.43.AK.KQJ98", "A.AQJT985.4.532", "QT6.2.9653.T764",
                        "KQT6.2.9653.T764", "K832...", {{kEast, "S8"}, {kSouth, "S2"}, {kWest, "SK"}, {kNorth, "S3"}}};
    const Pos kingHigh{"J4.K76.KJT872.A", "975.43.AQ.KQJ98", "A.AQJT985.4.532", "QT6.2.9653.T764",
                       "KQT6.2.9653.T764", "K832...", {{kEast, "S8"}, {kSouth, "S2"}, {kWest, "SK"}, {kNorth, "S3"}}};
    struct Row {
        const char* Name;
        Pos P;
        i32 Bid;
        const char* Want;
    } rows[] = {
        {"the dummy's Q-J-10 sixth: the three", queenHigh, 0, "C3"},
        {"clubs bid by the opponents: nothing", queenHigh, kClubs, ""},
        {"the dummy's king on top: nothing", kingHigh, 0, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        Set(r.P);
        AuctionSuit1 = r.Bid;
        CurSuit = kSpades;
        bool Done = false;
        LeadLowThroughDummyLongSuit(Done);
        EXPECT_EQ(Lead(Done), r.Want);
        EXPECT_EQ(CurSuit, kSpades);
    }
}

// No agreed suit: West's queen of spades just over the dummy's jack and
// Q-x-x of the avoided suit over the dummy's jack there: switch to it, the
// plan kept for it and the avoided suit cleared.
TEST(SmallDefenderLeadGroups, QueenSuitAfterAvoidedSuit)
{
    struct Row {
        const char* Name;
        i32 Avoid;
        const char* Want;
    } rows[] = {
        {"clubs avoided: the low club", kClubs, "C5"},
        {"nothing avoided: nothing", 0, ""},
        {"diamonds avoided, West's ten on top there: nothing", kDiamonds, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        Set(kQueenOfClubs);
        AvoidSuit = r.Avoid;
        bool Done = false;
        ContinueSuitOrQueenSuitLead(Done);
        EXPECT_EQ(Lead(Done), r.Want);
        if (Done) {
            EXPECT_EQ(PlanSuits[1], kClubs);
            EXPECT_EQ(AvoidSuit, 0);
        }
    }
}

// A switch to the first suit the dummy cannot ruff that is not its longest
// (spades here), a signal card in it with reverse signals; at the Advanced
// level early on, with the dummy's long suit
// only four cards and three low trumps untouched, the lowest trump instead.
TEST(SmallDefenderLeadGroups, SwitchOrEarlyTrump)
{
    struct Row {
        const char* Name;
        bool Advanced, Reverse;
        const char* Want;
        bool Reached;  // the scan for a suit to switch to ran
    } rows[] = {
        {"Advanced: the low trump replaces the spade", true, false, "H2", true},
        {"Basic: the low spade", false, false, "S6", true},
        {"Basic with reverse signals: the spade signal, no scan after it", false, true, "ST", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        Set(kQueenOfClubs);
        SetReverseSignals(r.Reverse);
        Prefs.Advanced = r.Advanced ? 1 : 0;
        Prefs.Basic = r.Advanced ? 0 : 1;
        bool Done = false;
        EXPECT_EQ(DefSwitchSignalOrTrumpLead(Done), r.Reached);
        EXPECT_EQ(Lead(Done), r.Want);
        SetReverseSignals(false);
    }
}

// Partner's card to the last trick read as suit preference: a high spade
// with hearts trumps asks for diamonds (West's ten over the dummy's bare
// ace), a low one for clubs (the low club); spades trumps, nothing.
TEST(SmallDefenderLeadGroups, FollowPartnersSuitPreference)
{
    struct Row {
        const char* Name;
        Pos P;
        const char* Want;
        i32 CurAfter;
    } rows[] = {
        {"the eight of spades: the ten of diamonds under the dummy's ace",
         {"J4.K76.JT9872.A", "975.43.AK.KQJ98", "A.AQJT985.4.532", "QT6.2.Q653.T764", "KQT6.2.Q653.T764", "K832...",
          {{kEast, "S8"}, {kSouth, "S2"}, {kWest, "SK"}, {kNorth, "S3"}}},
         "DT", kDiamonds},
        {"the five of spades: the low club",
         {"J4.K76.JT9872.A", "987.43.AK.KQJ98", "A.AQJT985.4.532", "QT6.2.Q653.T764", "KQT6.2.Q653.T764", "K532...",
          {{kEast, "S5"}, {kSouth, "S2"}, {kWest, "SK"}, {kNorth, "S3"}}},
         "C3", kClubs},
        {"spades trumps: nothing, back to the last trick's suit",
         {"J4.K76.JT9872.A", "975.43.AK.KQJ98", "A.AQJT985.4.532", "QT6.2.Q653.T764", "KQT6.2.Q653.T764", "K832...",
          {{kEast, "S8"}, {kSouth, "S2"}, {kWest, "SK"}, {kNorth, "S3"}}, "4s"},
         "", kSpades},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        Set(r.P);
        bool Done = false;
        FollowPartnerSuitPreferenceLead(Done);
        EXPECT_EQ(Lead(Done), r.Want);
        EXPECT_EQ(CurSuit, r.CurAfter);
    }
}

// Back to partner's noted suit, diamonds. With a suit of West's own to show
// (the unled ace of clubs), the card is a signal only where it asks for
// that suit, which a diamond does not with hearts trumps: the low card. No
// suit to show and J-x-x dealt: the signal card. In notrump the group
// stops once West has a suit to show.
TEST(SmallDefenderLeadGroups, ReturnPartnersSuit)
{
    struct Row {
        const char* Name;
        const char* Contract;
        bool ClubsLed;
        i32 Noted;
        const char* Want;
    } rows[] = {
        {"the unled ace of clubs to show: the low diamond", "4h", false, kDiamonds, "D4"},
        {"clubs led, J-6-4 dealt: the jack as the signal", "4h", true, kDiamonds, "DJ"},
        {"notrump with the ace of clubs to show: no card", "3t", false, kDiamonds, ""},
        {"partner noted no suit: nothing", "4h", true, 0, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        Set({"J4.K76.JT98.A72", "975.5.KQ3.KQT98", "A.AQJT98.742.53", "QT6.432.A65.J64", "KQT6.432.A65.J64", "K832...",
             {{kEast, "S8"}, {kSouth, "S2"}, {kWest, "SK"}, {kNorth, "S3"}}, r.Contract});
        SuitLedMark(kClubs) = r.ClubsLed;
        DefSuitSlotOf(kEast) = r.Noted;
        bool Done = false;
        ReturnPartnerSuitRules(Done);
        EXPECT_EQ(Lead(Done), r.Want);
        if (r.Noted != 0) {
            EXPECT_EQ(CurSuit, r.Noted);
        }
    }
}
