// The defender's last lead rules after the long-suit and opening-suit
// groups: the attacking leads, the leads through the dummy and the closing
// exits. South declares four spades with North the dummy; the defender on
// lead won the last trick in diamonds. Each row reaches the rule it names
// through the group's entry, the facts gathered as the lead routine does.
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string>

#include "core/prefs.h"
#include "core/state.h"
#include "play/defence_leads/concluding_lead_frame.h"
#include "play/predicates/defender_suit_finders.h"
#include "play/predicates/defender_switch_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct LeadRow {
    const char* Name;
    const char* North;
    const char* Leader;          // the leader's hand (West, or East when LeaderSeat is East)
    std::string Lead;            // the card led, "none" undecided
    bool Not = false;            // the lead must be anything but Lead
    i32 Played = 2;              // cards the leader has played
    WideChar OpeningLeader = 'E';
    i32 OpeningRank = kAce;
    i32 Avoided = 0;
    i32 LeaderSeat = kWest;
    const char* Contract = "4s";
};

using Before = void (*)();

void SetUpLead(const LeadRow& r, Before before)
{
    const char* west = r.LeaderSeat == kWest ? r.Leader : "...";
    const char* east = r.LeaderSeat == kEast ? r.Leader : "...";
    SetTable({r.Contract, kSouth, {r.North, east, "...", west}, "", {}, r.LeaderSeat});
    SavedSeat = r.LeaderSeat;
    CardsPlayedBy(r.LeaderSeat) = r.Played;
    AuctionSuit1 = AuctionSuit2 = AuctionSuit3 = AuctionSuit4 = 0;
    LeadCard = TCardRec{};
    LeadCard.Suit = kDiamonds;
    LeadCard.Rank = kAce;
    LeadCard.Seat = r.LeaderSeat;
    OpeningLd = TOpeningLdRec{};
    OpeningLd.Leader = r.OpeningLeader;
    OpeningLd.Suit = kDiamonds;
    OpeningLd.Rank = r.OpeningRank;
    FirstPlays = {};
    StartLongSuits = {};
    AllTricks = TAllTricks{};
    LastTrick = {};
    AvoidSuit = 0;
    LeadPlan = TLeadPlanRec{};
    PlanSuits = {};
    SuitLedMarks = {};
    DefLdDoneF = false;
    SideSuitMemo = {};
    ChosenSuit = 0;
    ChosenCardIdx = 0;
    CurSuit = kDiamonds;
    if (before) before();
}

using Group = void (*)(const ConcludeFacts&, bool&);

std::string LeadOf(const LeadRow& r, Group group, Before before = nullptr)
{
    SetUpLead(r, before);
    ConcludeFacts f;
    GatherConcludeFacts(r.Avoided, f);
    bool done = false;
    group(f, done);
    return ChosenLeadOf(r.LeaderSeat, done);
}

void ExpectRows(const LeadRow* rows, size_t n, Group group, Before before = nullptr)
{
    for (size_t i = 0; i < n; ++i) {
        const LeadRow& r = rows[i];
        const std::string lead = LeadOf(r, group, before);
        if (r.Not) EXPECT_NE(lead, r.Lead) << r.Name;
        else EXPECT_EQ(lead, r.Lead) << r.Name;
    }
}

// South opened one notrump, and West holds sixteen points.
void OpponentsOpenedNotrump()
{
    Auction.FirstBidNS = TCallRec{'1', 't', 'S'};
    PointsOf(PointKind::HCP, kWest) = 16;
}

TEST(ConcludeAttackingRules, RuffsTrumpsAndTenaces)
{
    const LeadRow rows[] = {
        {"a singleton the leader can ruff next", "5.KJ3..Q2", "32.5..K54", "H5"},
        {"the singleton kept out by the caller", "5.KJ3..Q2", "32.5..K54", "H5", true, 2, 'E', kAce, kHearts},
        {"small trumps over the dummy's and a void it shares: a trump", "5..J32.A", "432..K54.Q32", "S2"},
        {"the ten of trumps: no trump lead from here", "5..J32.A", "T32..K54.Q32", "S2", true},
        {"trick 2 after partner's low lead: the opening suit's top", "5.T4..82", "32.KQ5.J4.Q32", "DQ", false, 1,
         'E', kFour},
        {"partner's two: no return from the top", "5.T4..82", "32.KQ5.J4.Q32", "DQ", true, 1, 'E', kTwo},
    };
    ExpectRows(rows, std::size(rows), ConcludeAttackingRules);
}

TEST(ConcludeAttackingRules, TenaceOverDummyAceAgainstNotrumpOpener)
{
    // West's Q-10 of hearts around the dummy's jack under its ace: the ten,
    // partner to take over the suit.
    const LeadRow rows[] = {
        {"Q-10-9 around the dummy's A-J", "5.AJ4..2", "A.QT9.A.KQJ", "HT", false, 3},
    };
    ExpectRows(rows, std::size(rows), ConcludeAttackingRules, OpponentsOpenedNotrump);
    EXPECT_EQ(LeadPlan.DefSuit, kHearts);
    EXPECT_EQ(LeadPlan.DefSeat, kEast);
    EXPECT_EQ(PlanSuits[1], kHearts);
    // Without the notrump opening the tenace is not led.
    const std::string lead = LeadOf(rows[0], ConcludeAttackingRules);
    EXPECT_NE(lead, "HT");
}

TEST(ConcludeAttackingRules, OnDeclarersRightThroughDummyWeakSuit)
{
    // East sits on declarer's right below game: Q-J-x of the dummy's weak
    // suit, the second card first.
    const LeadRow rows[] = {
        {"Q-J-x through the dummy's weak diamonds", "A5.AK4.AK2.43", "3.72.J5.QJ2", "DJ", false, 2, 'W', kTwo, 0, kEast,
         "3s"},
    };
    ExpectRows(rows, std::size(rows), ConcludeAttackingRules);
    EXPECT_EQ(LeadPlan.DefSeat, kWest);
}

TEST(ConcludeAttackingRules, PartnersBidSuit)
{
    // Partner opened one heart: West, with long clubs of its own, leads the
    // top of its small hearts; after partner's notrump opening it does not.
    const LeadRow r{"partner's hearts from T-5-4", "A5.Q932.A4.K54", "32.T54.KQJ76.32", "HT"};
    EXPECT_EQ(LeadOf(r, ConcludeAttackingRules, [] { Auction.FirstBidEW = TCallRec{'1', 'h', 'E'}; }), "HT");
    EXPECT_NE(LeadOf(r, ConcludeAttackingRules, [] { Auction.FirstBidEW = TCallRec{'1', 't', 'E'}; }), "HT");
}

void PartnersKingUnderWestsAce()
{
    PlayedCards[kDiamonds][1] = TrickCard(kAce, kDiamonds, kWest);
    PlayedCards[kDiamonds][2] = TrickCard(kKing, kDiamonds, kEast);
}

TEST(ConcludeClosingRules, ThroughDummysQueenInDeclarersSuit)
{
    // Partner's king fell under West's ace in diamonds, the suit declarer
    // bid: West leads on from the jack through the dummy's queen and notes
    // the suit for itself.
    const LeadRow r{"the jack through the dummy's queen", "5.K4.K2.Q84", "32.5.A4.J73", "DJ"};
    EXPECT_EQ(LeadOf(r, ConcludeClosingRules, [] {
                  PartnersKingUnderWestsAce();
                  Auction.FirstBidNS = TCallRec{'1', 'd', 'S'};
              }),
              "DJ");
    EXPECT_EQ(LeadPlan.DefSuit, kDiamonds);
    EXPECT_EQ(LeadPlan.DefSeat, kWest);
    // Declarer did not bid diamonds: not led on from here.
    EXPECT_NE(LeadOf(r, ConcludeClosingRules, PartnersKingUnderWestsAce), "DJ");
}

TEST(ConcludeClosingRules, DummysWeakSuitAndLongMasters)
{
    const LeadRow rows[] = {
        // West, not on declarer's right, dealt two of the dummy's weak
        // diamonds: the top one.
        {"the top of a dealt doubleton in the dummy's weak suit", "5.K4.K2.T84", "32.A5.K4.Q7", "DQ"},
        {"three of the weak suit dealt: not the top", "5.K4.K2.T84", "32.A5.K4.Q73", "DQ", true},
        // East, on declarer's right, the dummy out of trumps with A-Q-x-x-x
        // of hearts: low into them.
        {"low into the dummy's long master hearts", ".AQ543.K32.", "3.76.J4.", "H6", false, 6, 'W', kAce, 0, kEast},
        {"the dummy's hearts headed A-K: not led into", ".AK543.K32.", "3.76.J4.", "H6", true, 6, 'W', kAce, 0, kEast},
        // East's Q-10-x over the dummy's A-J-x, the dummy out of trumps with
        // long clubs: the ten.
        {"the ten from Q-10-x over the dummy's A-J", ".AJ3.A5432.", "32.QT2..", "HT", false, 4, 'W', kAce, 0, kEast},
        {"the dummy's A-10: not the ten", ".AT3.A5432.", "32.QT2..", "HT", true, 4, 'W', kAce, 0, kEast},
    };
    ExpectRows(rows, std::size(rows), ConcludeClosingRules);
}

TEST(ConcludeClosingRules, PartnersTwoAndTheDummysWeakSuit)
{
    const LeadRow rows[] = {
        {"partner's two led early: back to the opening suit", "5.A4.K2.K4", "32.Q5.A4.Q73", "D3", false, 1, 'E', kTwo},
        {"partner's three: not straight back", "5.A4.K2.K4", "32.Q5.A4.Q73", "D3", true, 1, 'E', kThree},
    };
    ExpectRows(rows, std::size(rows), ConcludeClosingRules);
}

TEST(ConcludeClosingRules, DummyVoidWithoutTrumps)
{
    // The dummy has no trumps and no hearts: the leader's master heart goes
    // first, its low one otherwise; CurSuit is left on hearts either way.
    const LeadRow rows[] = {
        {"the master heart from a short holding", "..K32.K4", "32.A5.J4.Q7", "HA", false, 4, 'W', kAce, 0, kEast},
    };
    ExpectRows(rows, std::size(rows), ConcludeClosingRules);
    EXPECT_EQ(CurSuit, kHearts);
}

TEST(ConcludeClosingRules, DummyWithTrumpsSecondCardOverItsTop)
{
    // East, on declarer's right, the dummy still with a trump: the second
    // card of hearts over the dummy's small ones.
    const LeadRow rows[] = {
        {"the nine from Q-9-5 over the dummy's 4-3", "2.43.K2.5", "3.Q95.J4.", "H9", false, 4, 'W', kAce, 0, kEast},
        {"hearts kept out by the caller", "2.43.K2.5", "3.Q95.J4.", "H9", true, 4, 'W', kAce, kHearts, kEast},
    };
    ExpectRows(rows, std::size(rows), ConcludeClosingRules);
}

TEST(ConcludeClosingRules, WithdrawnWhenDummysLongSuitThreatens)
{
    // Advanced, late, the dummy out of trumps: East's low heart is chosen
    // (the dummy cannot ruff it), then withdrawn because the dummy's long
    // hearts hold the queen third: the side remembers hearts, keeps off
    // them and the lead is left undecided on the last trick's suit.
    const LeadRow r{"the dummy's long hearts with the queen third", ".AKQ5432.A432.", "3.76..", "none", false, 10,
                    'W', kAce, 0, kEast};
    EXPECT_EQ(LeadOf(r, ConcludeClosingRules), "none");
    EXPECT_EQ(AvoidSuit, kHearts);
    EXPECT_EQ(RememberedSuitForSide(), kHearts);
    EXPECT_EQ(CurSuit, kDiamonds);
    // With the ten third in the dummy's hearts the low heart stands.
    const LeadRow kept{"the dummy's hearts without the queen or jack third", ".AKT5432.A432.", "3.76..", "H6", false, 10,
                       'W', kAce, 0, kEast};
    EXPECT_EQ(LeadOf(kept, ConcludeClosingRules), "H6");
    EXPECT_EQ(AvoidSuit, 0);
}

TEST(DefenderSwitchFinders, SuitsAgainstTheDummy)
{
    struct Row {
        const char* Name;
        const char* North;
        const char* West;
        i32 VoidNoTrumps;   // FindSuitDummyVoidNoTrumps
        bool Tenace;        // FindTenaceOverDummyAceSecond
        bool RuffSingleton; // FindRuffableSingletonSuit
    };
    const Row rows[] = {
        {"the dummy out of trumps and hearts", "..K32.K4", "32.5.J4.Q7", kHearts, false, false},
        {"the dummy with a trump: no void suit counts", "2.7.K32.K4", "32.5.J4.Q7", 0, false, true},
        {"Q-10-8 around the dummy's A-J", "2.AJ4.K3.", "3.QT8.5.", 0, true, true},
        {"J-9 around the dummy's A-10 with a seven third", "2.AT4.K3.", "3.J97.5.", 0, false, true},
    };
    for (const Row& r : rows) {
        SetTable({"4s", kSouth, {r.North, "...", "...", r.West}, "", {}, kWest});
        EXPECT_EQ(SuitNamedBy(FindSuitDummyVoidNoTrumps), r.VoidNoTrumps) << r.Name;
        const i32 cur = CurSuit;
        EXPECT_EQ(FindTenaceOverDummyAceSecond(), r.Tenace) << r.Name;
        EXPECT_EQ(FindRuffableSingletonSuit(), r.RuffSingleton) << r.Name;
        EXPECT_EQ(CurSuit, cur) << r.Name;
    }
}

TEST(DefenderSwitchFinders, DeclarerShowedSuit)
{
    struct Row {
        const char* Name;
        TCallRec Bid;      // the declaring side's first bid
        bool WeakTwos;
        bool Clubs;
    };
    const Row rows[] = {
        {"declarer opened one club", {'1', 'c', 'S'}, false, true},
        {"the dummy opened one club", {'1', 'c', 'N'}, false, false},
        {"declarer's two clubs as the strong opening", {'2', 'c', 'S'}, true, false},
    };
    for (const Row& r : rows) {
        SetTable({"4s", kSouth, {"5...", "...", "...", "3..."}, "", {}, kWest});
        Auction.FirstBidNS = r.Bid;
        Prefs.EnemyTwoWeakBidF = r.WeakTwos;
        Prefs.TwoWeakBidF = r.WeakTwos;
        EXPECT_EQ(DeclarerShowedSuit(kClubs), r.Clubs) << r.Name;
        Prefs.EnemyTwoWeakBidF = Prefs.TwoWeakBidF = false;
    }
}

} // namespace
