// The cash-and-ruff leads' later and closing rules, called directly with
// the entry values the routine takes. North declares spades and is on lead
// after winning every trick so far; South is the dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_suit_finesse_and_cash_finders.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/cash_and_ruff_frame.h"
#include "tests/support/lead_chain_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* North;
    const char* South;
    const char* East;
    i32 TrumpsGone;  // the opponents' highest trumps already played
    void (*Adjust)();
    const char* Want;  // North's card, "none" when nothing was decided
};

TCashAndRuffFacts EntryFacts()
{
    TCashAndRuffFacts f;
    f.SavedCurSuit = CurSuit;
    f.AllTrumpsOut = TrumpsAllAccounted();
    f.Partner = PartnerSeat();
    f.Played = CardsPlayedByCurSeat();
    f.Trumps = DealState.TrumpSuit;
    f.WeakSuit = ShortWeakSuit;
    f.LastSuit = LeadCard.Suit;
    return f;
}

void SetUp(const Row& r)
{
    NorthToLeadAfterAce("4s", 3, r.North, r.South, r.East, r.TrumpsGone, kHearts, false);
    if (r.Adjust) r.Adjust();
}

// The spades are the side's marked long suit.
void TrumpsMarkedLong() { LongSuitMarksNS.Suits[kSpades].Marked = true; }

std::string RunLater(const Row& r)
{
    SetUp(r);
    TCashAndRuffFacts f = EntryFacts();
    bool done = false;
    CashAndRuffLaterRules(done, f);
    return NorthChoice(done);
}

std::string RunClosing(const Row& r)
{
    SetUp(r);
    TCashAndRuffFacts f = EntryFacts();
    bool done = false;
    CashAndRuffClosingRules(done, f);
    return NorthChoice(done);
}

} // namespace

TEST(CashAndRuffLaterLeads, LowTrumpUnderPartnersTwoTrumps)
{
    const char* north = "QJ93.AK2.K32.432";
    const char* east = "A8765.T9.QJ.KQJ";
    const Row rows[] = {
        {"the ace out, partner's T-4 below North's jack: the lowest trump", north, "T4.QJ3.A654.8765", east, 0,
         TrumpsMarkedLong, "S3"},
        {"trumps not the side's marked suit: not this rule", north, "T4.QJ3.A654.8765", east, 0, nullptr, "none"},
        // Without this rule the next one leads the top trump.
        {"partner's king above North's second trump: the top trump instead", north, "K4.QJ3.A654.8765", east, 0,
         TrumpsMarkedLong, "SQ"},
        {"partner's top trump below the ten: the top trump instead", north, "84.QJ3.A654.8765", east, 0,
         TrumpsMarkedLong, "SQ"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        EXPECT_EQ(RunLater(r), r.Want);
    }
}

TEST(CashAndRuffLaterLeads, TrumpFromTheTopWithOneTrumpOut)
{
    // Four trumps gone to the opponents' A-K-Q-J: one trump left out.
    const char* north = "T932.AK2.AK3.432";
    const Row rows[] = {
        {"one trump out and the top tricks make the contract: the top trump", north, "8765.QJ3.Q54.AKQ", "4....", 4,
         nullptr, "ST"},
        {"two trumps out and trumps not marked: not this rule", north, "876.QJ3.Q54.AKQ5", "54....", 4, nullptr,
         "none"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        EXPECT_EQ(RunLater(r), r.Want);
    }
}

TEST(CashAndRuffClosingLeads, PartnersRuffLeadsTheTopOfTheRuffSuitWhenACashFinderFires)
{
    // South holds trumps and no clubs: clubs are the ruff suit, and its low
    // club is the card the ruff finder picks.
    const char* north = "32.AKJ.Q32.A432";
    const Row rows[] = {
        {"a cashable master elsewhere: the top of the ruff suit, not its low card", north, "5432.Q54..A654",
         "AK.T9.KJ.KQJ", 4, [] { ShowedOutOf(kEast, kHearts) = true; }, "CQ"},
        {"no master to cash anywhere: the ruff suit's low-or-top card", "32.QJ2.Q32.5432", "5432.K54..A654",
         "AK.AT9.KJ.KQJ", 4, nullptr, "C2"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        EXPECT_EQ(RunClosing(r), r.Want);
    }
}

TEST(CashAndRuffServices, AJTenFinesseSuitTrumpsAndChosenOnlyAndCashableMaster)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        i32 Want;  // the suit FindAJTenFinesseSuit finds, 0 none
    } cases[] = {
        {"partner's A-J-10 over North's two: hearts", "AKQ2.32.5432.432", "543.AJT4.765.765", kHearts},
        {"North's one heart: none", "AKQ2.3.54322.432", "543.AJT4.765.765", 0},
        {"the king on our side: none", "AKQ2.K3.5432.432", "543.AJT4.765.765", 0},
        {"A-J-9 only: none", "AKQ2.32.5432.432", "543.AJ94.765.765", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLeadAfterAce("4s", 0, c.North, c.South, "...", 0, kClubs, false);
        CurSuit = kClubs;
        FinesseSuit = 0;
        const bool found = FindAJTenFinesseSuit();
        EXPECT_EQ(found ? ChosenSuit : 0, c.Want);
        EXPECT_EQ(FinesseSuit, c.Want);
        EXPECT_EQ(CurSuit, kClubs);
    }

    NorthToLeadAfterAce("4s", 8, "32.AK.", "54.QJ.", "...", 0, kClubs, false);
    ChosenSuit = kHearts;
    EXPECT_TRUE(HoldsTrumpsAndChosenOnly());
    ChosenSuit = kClubs;
    EXPECT_FALSE(HoldsTrumpsAndChosenOnly());
    NorthToLeadAfterAce("4s", 8, "32.AK.2.", "54.QJ.", "...", 0, kClubs, false);
    ChosenSuit = kHearts;
    EXPECT_FALSE(HoldsTrumpsAndChosenOnly());
}

TEST(CashAndRuffServices, CashableMasterWithoutTheQueenThird)
{
    struct Case {
        const char* Name;
        const char* North;
        bool EastOut;  // East has shown out of hearts
        i32 Want;
    } cases[] = {
        {"the heart ace, East out, nothing played: hearts", "32.A54.5432.5432", true, kHearts},
        {"no opponent out: none", "32.A54.5432.5432", false, 0},
        {"the queen third: none", "32.AKQ.5432.5432", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLeadAfterAce("4s", 0, c.North, "54.876.876.8765", "...", 0, kClubs, false);
        if (c.EastOut) ShowedOutOf(kEast, kHearts) = true;
        ChosenSuit = 0;
        const bool found = FindCashableMasterNoQueen();
        EXPECT_EQ(found ? ChosenSuit : 0, c.Want);
    }
}

TEST(CashAndRuffLaterLeads, ShortFitSingletonMarksTheFinesseWithoutAnEntry)
{
    // North's singleton heart opposite partner's bare A-J, the queen and a
    // low heart gone: low from the singleton; the suit is marked for the
    // finesse only when partner has no other way in.
    const char* north = "QJT98.5.K432.432";
    auto heartsGone = [] {
        PlayedCards[kHearts][1] = TCardRec{kQueen, kHearts};
        PlayedCards[kHearts][1].Seat = kWest;
        PlayedCards[kHearts][2] = TCardRec{kThree, kHearts};
        PlayedCards[kHearts][2].Seat = kEast;
    };
    struct Case {
        const char* Name;
        const char* South;
        i32 Finesse;
    } cases[] = {
        {"no entry to partner: hearts marked for the finesse", "7654.AJ.8765.765", kHearts},
        {"partner's club ace is an entry: nothing marked", "7654.AJ.A876.765", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Row r{c.Name, north, c.South, "AK32.T9.QJ.KQJ", 0, heartsGone, "H5"};
        EXPECT_EQ(RunLater(r), "H5");
        EXPECT_EQ(ChosenSuit, kHearts);
        EXPECT_EQ(PlanSuits[0], kHearts);
        EXPECT_EQ(FinesseSuit, c.Finesse);
    }
}

TEST(CashAndRuffClosingLeads, FinesseWhenPartnerHoldsTrumpsAndOneSuit)
{
    // South is down to trumps and hearts headed by A-J-10; North has
    // nothing to cash and the trump counts alone do not make the contract.
    const char* north = "QJ6.32.K432.Q432";
    const char* east = "AK.KQ4.AJ.AKJ";
    const Row rows[] = {
        {"partner's A-J-10 of hearts: North's low heart toward them", north, "65432.AJT98..", east, 0, nullptr, "H2"},
        {"partner holds a third suit: not this rule, the ruff suit's card", north, "6543.AJT98.7.", east, 0, nullptr,
         "D2"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        EXPECT_EQ(RunClosing(r), r.Want);
    }
}
