// The defender's last lead rules after the long-suit group: the opening
// suit in the first tricks, the continuation loop and its checks, the
// switches to the dummy's short suits, the leads after a trump won the
// trick, a strong hand's attack and the leads while the dummy can ruff.
// South declares (four spades unless a row says otherwise), North is the
// dummy; each row reaches the rule it names through ConcludeDefLeadRules.
#include <gtest/gtest.h>

#include <string>

#include "core/cursor_scope.h"
#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/defence_leads/defence_leads.h"
#include "play/discards/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "tests/support/defender_lead_fixture.h"
#include "tests/support/hands.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Tweak = void (*)();
void NoTweak() {}

struct LeadRow {
    const char* Name;
    const char* North;   // the dummy, held now
    const char* Leader;  // held now
    const char* Played = "";
    i32 Trick = 3;       // the trick about to be led
    i32 WinSuit = kDiamonds;  // the suit of the card that won the last trick
    i32 WinRank = kTen;
    WideChar OpenBy = 'E';    // who made the opening lead
    i32 OpenSuit = kDiamonds;
    i32 OpenRank = kFive;
    std::string Lead;         // "none" when undecided
    Tweak Extra = NoTweak;
    i32 Seat = kWest;         // the leader
    const char* Contract = "4s";
};

i32 LeaderOf(const LeadRow& r) { return r.Seat; }

// The leader's hand as dealt, when it differs from what it holds now.
void DealLeader(i32 seat, const char* dealt)
{
    SetDealtHandSHCD(seat, dealt);
    CursorScope keep(EvalSeat);
    EvalSeat = seat;
    LoadHandBySuit();
}

void SetUpLead(const LeadRow& r)
{
    const i32 me = LeaderOf(r);
    const char* hands[4] = {r.North, "...", "...", "..."};
    hands[me - 1] = r.Leader;
    SetTable({r.Contract, kSouth, {hands[0], hands[1], hands[2], hands[3]}, r.Played, {}, me});
    ClearDefenderLeadMemos();
    SavedSeat = me;
    CardsPlayedBy(me) = r.Trick - 1;
    AuctionSuit1 = AuctionSuit2 = AuctionSuit3 = AuctionSuit4 = 0;
    LeadCard = TCardRec{};
    LeadCard.Suit = r.WinSuit;
    LeadCard.Rank = r.WinRank;
    LeadCard.Seat = me;
    LastTrick = {};
    LedCdCopy = TCardRec{};
    OpeningLd = TOpeningLdRec{};
    OpeningLd.Leader = r.OpenBy;
    OpeningLd.Suit = r.OpenSuit;
    OpeningLd.Rank = r.OpenRank;
    FirstPlays = {};
    StartLongSuits = {};
    AllTricks = TAllTricks{};
    AvoidSuit = 0;
    LeadPlan = TLeadPlanRec{};
    PlanSuits = {};
    ClearSuitLedMarks();
    DefLeadMarkF = false;
    PointsOf(PointKind::HCP, me) = 8;
    CurSuit = r.WinSuit;
    r.Extra();
}

std::string LeadOf(const LeadRow& r, i32 avoided = 0)
{
    SetUpLead(r);
    bool done = false;
    ConcludeDefLeadRules(avoided, done);
    return ChosenLeadOf(LeaderOf(r), done);
}

void ExpectRows(const LeadRow* rows, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(LeadOf(rows[i]), rows[i].Lead) << rows[i].Name;
}
template <std::size_t N>
void ExpectRows(const LeadRow (&rows)[N])
{
    ExpectRows(rows, N);
}

// ---- the opening suit in the first tricks ----

void LastTrickLedByEastAce()
{
    LastTrick[1] = TrickCard(kAce, kClubs, kEast);
}

TEST(ConcludeLaterLeads, OpeningSuitEarly)
{
    const LeadRow rows[] = {
        {"the king led and the jack two below it: low in the opening suit", "872.A83.KQ4.J92", "54.QJ4.8763.T9",
         ".K72..", 3, kDiamonds, kTen, 'W', kHearts, kKing, "H4"},
        {"the same after partner's ace of another suit: the opening suit is returned", "872.A83.KQ4.J92",
         "54.QJ4.8763.T9", ".K72..", 3, kDiamonds, kTen, 'W', kHearts, kKing, "H4", LastTrickLedByEastAce},
        {"partner's low trump lead: the bare jack of trumps back", "98.A83.KQ4.J92", "J.8754.8763.T9", "2...", 2,
         kSpades, kTen, 'E', kSpades, kTwo, "SJ"},
        {"the opening suit twice and the dummy down to one: low again", "872.A.KQ4.J92", "54.9842.8763.T9",
         ".KQJ753..", 3, kHearts, kKing, 'E', kHearts, kKing, "H2", [] { 
             AllTricks.Tricks[1][1] = TrickCard(kKing, kHearts, kEast);
             AllTricks.Tricks[2][1] = TrickCard(kQueen, kHearts, kEast);
         }, kWest, "2s"},
        {"the dummy trumpless and void: cash the top there", ".A83..J92", "54.Q4.K76.T9", "", 6, kDiamonds, kTen,
         'E', kDiamonds, kFive, "CK"},
    };
    ExpectRows(rows);
}

// ---- the continuation loop and its checks ----

void OpponentsOpenedNotrump() { Auction.FirstBidNS = TCallRec{'1', 't', 'S'}; }

TEST(ConcludeLaterLeads, ContinuationLoop)
{
    const LeadRow rows[] = {
        {"an untouched ace over the dummy's small cards: cash it", "872.983.J54.J92", "54.Q4.A76.T9", "", 4, kDiamonds,
         kTen, 'E', kDiamonds, kFive, "CA"},
        {"the ace against notrump bidders: low instead", "872.983.J54.J92", "54.Q4.A76.T9", "", 4, kDiamonds, kTen,
         'E', kDiamonds, kFive, "C6", OpponentsOpenedNotrump},
        {"the dummy's bare high trump and long strong suit: a low trump from four", "K.A98765.43.J9",
         "J432.4.876.T9", "", 4, kDiamonds, kTen, 'E', kDiamonds, kFive, "S2"},
    };
    ExpectRows(rows);
    // Every suit is tried at the ace before any at the king: the diamond ace
    // goes before the club queen left master by the ace and king.
    const LeadRow aceFirst{"the ace of diamonds before the master queen of clubs", "872.983.J54.J92", "54.Q4.Q76.A98",
                           "..AK.", 4, kDiamonds, kTen, 'E', kDiamonds, kFive, "DA"};
    EXPECT_EQ(LeadOf(aceFirst), "DA");
    // The king of trumps after the ace fell, no higher trump left with the
    // opponents: the loop's trump is withdrawn.
    const LeadRow trumpKing{"the king of trumps with nothing above it out", "872.983.J54.J92", "K3.Q4.876.T9", "A...", 4,
                            kDiamonds, kTen, 'E', kDiamonds, kFive, "any"};
    EXPECT_NE(LeadOf(trumpKing), "SK");
    // The loop's ace in the dummy's long suit is withdrawn with fewer than
    // three aces, and the suit is kept out of the later rules.
    const LeadRow longSuit{"the dummy's untouched long suit", "872.98.J5432.J9", "54.Q4.A76.T9", "", 4, kDiamonds,
                           kTen, 'E', kDiamonds, kFive, "any"};
    EXPECT_NE(LeadOf(longSuit), "CA");
}

// ---- the dummy's short suits and partner's lead ----

void DealtHeartDoubleton() { DealLeader(kWest, "J32.A4.8765.T9"); }
void LedKingPartnerEncouraged()
{
    LastTrick[1] = TrickCard(kKing, kHearts, kWest);
    LastTrick[3] = TrickCard(kEight, kHearts, kEast);
    AllTricks.Tricks[1][3] = LastTrick[3];
    FirstPlays[kEast][kHearts][1] = LastTrick[3];
}
void HeartsLongForWest()
{
    LedKingPartnerEncouraged();
    StartLongSuitOf(kWest, kHearts) = true;
}

TEST(ConcludeLaterLeads, DummyShortSwitches)
{
    const LeadRow rows[] = {
        {"a doubleton now a singleton with trumps held: lead it", "872.983.J54.J92", "J32.4.8765.T9", ".A..", 4,
         kDiamonds, kTen, 'E', kDiamonds, kFive, "H4", DealtHeartDoubleton},
        {"the king led and encouraged, Q-x left with good trumps: the queen", "9.J73.8654.J92", "T32.Q4.K76.T9",
         ".K85..", 2, kHearts, kKing, 'W', kHearts, kKing, "HQ", LedKingPartnerEncouraged},
        {"the same after the long-suit rule chose low: the queen replaces it", "9.J73.8654.J92", "T32.Q4.K76.T9",
         ".K85..", 2, kHearts, kKing, 'W', kHearts, kKing, "HQ", HeartsLongForWest},
    };
    ExpectRows(rows);
    SetUpLead(rows[1]);
    bool done = false;
    ConcludeDefLeadRules(0, done);
    EXPECT_EQ(LeadPlan.DefSeat, kEast);
    EXPECT_EQ(LeadPlan.DefSuit, kHearts);
    EXPECT_EQ(PlanSuits[1], kHearts);
}

void OppsOpenedHearts() { Auction.FirstBidNS = TCallRec{'1', 'h', 'S'}; }

TEST(ConcludeLaterLeads, DummySingletonSuit)
{
    const LeadRow rows[] = {
        {"the master against the dummy's singleton: cash it", "872.5.J54.J92", "54.A84.8763.T9", "", 3, kDiamonds,
         kTen, 'E', kDiamonds, kFive, "HA", OppsOpenedHearts},
        {"no master there: no heart from the singleton rule, a later rule's club", "872.5.J54.J92", "54.Q84.8763.T9",
         "", 3, kDiamonds, kTen, 'E', kDiamonds, kFive, "C3", OppsOpenedHearts},
    };
    ExpectRows(rows);
}

// Partner led the king of hearts; the dummy's bare ace is the master there.
TEST(ConcludeLaterLeads, PartnersOpeningLeadSuit)
{
    const LeadRow rows[] = {
        {"the defence won elsewhere and the dummy cannot ruff hearts: back to them, declarer out of them",
         "K72.A.QJ54.KQ92", "54.J4.8763.J9", ".K32..", 3, kClubs, kTen, 'E', kHearts, kKing, "H4",
         [] { ShowedOutOf(kSouth, kHearts) = true; }},
        {"partner led a low heart: not partner's honour suit, a later rule's club", "K72.A.QJ54.KQ92",
         "54.J4.8763.J9", ".K32..", 3, kClubs, kTen, 'E', kHearts, kNine, "C3"},
    };
    ExpectRows(rows);
}

TEST(ConcludeLaterLeads, AfterTrumpWonTheTrick)
{
    const LeadRow rows[] = {
        {"over the dummy's long suit on declarer's right: low through", "872.QJ9876.J4.9", "54.K76.T32.T9", "A...", 4,
         kSpades, kAce, 'W', kDiamonds, kFive, "H6", NoTweak, kEast},
        {"an honour over the dummy on its left: no heart through, a later rule's diamond", "872.QJ9876.J4.9",
         "54.K76.T32.T9", "A...", 4, kSpades, kAce, 'E', kDiamonds, kFive, "D9"},
    };
    ExpectRows(rows);
    // The ace of the dummy's long suit on declarer's right with partner's
    // clubs bid: the ace, noted as the defence's suit with the mark.
    const LeadRow ace{"the ace over the dummy's long suit, partner bid clubs", "872.QJ9876.J4.9", "54.A6.T32.T9", "A...",
                      4, kSpades, kAce, 'W', kDiamonds, kFive, "HA", [] { Auction.FirstBidEW = TCallRec{'1', 'c', 'W'}; },
                      kEast};
    EXPECT_EQ(LeadOf(ace), "HA");
    EXPECT_EQ(LeadPlan.DefSuit, kHearts);
    EXPECT_EQ(LeadPlan.DefSeat, kEast);
    EXPECT_TRUE(LeadPlan.DefMark);
}

// ---- a strong hand and the dummy that can ruff ----

// A strong leader who keeps clubs out of the continuation loop.
void StrongLeaderClubsHeldOff()
{
    PointsOf(PointKind::HCP, kWest) = 14;
    AvoidSuit = kClubs;
}

TEST(ConcludeLaterLeads, StrongHandAndDummyRuffs)
{
    const LeadRow rows[] = {
        {"a singleton of the dummy's long suit while the dummy ruffs: lead it", "K98.AQJ876.54.", "J32.5.8765.T9",
         "", 4, kDiamonds, kTen, 'E', kDiamonds, kFive, "H5"},
        {"a short weak holding in the dummy's long suit while it ruffs: the top", "AK.Q8765.8765.", "QJ32.43.43.T752",
         "", 4, kDiamonds, kTen, 'E', kDiamonds, kFive, "H4"},
        {"a short unplayed suit against the dummy's length while it ruffs: low there", "AK.Q8765.8765.",
         "QJ32.432.4.T75", "", 4, kDiamonds, kTen, 'E', kDiamonds, kFive, "C4"},
        {"a strong hand low towards the dummy's A-K", "K98.AK6.T54.A", "432.875.Q76.KJ76", "", 4, kDiamonds, kTen,
         'E', kDiamonds, kFive, "H5", StrongLeaderClubsHeldOff},
        {"a strong hand dealt A-K-Q against the dummy's three small: the top", "K98.A76.T54.A", "432.K5.AKQ.KJ76",
         "", 4, kDiamonds, kTen, 'E', kDiamonds, kFive, "CA", StrongLeaderClubsHeldOff},
    };
    ExpectRows(rows);
    // The dummy void in the last trick's suit but without trumps cannot
    // ruff: the singleton of its long suit is not led for that.
    const LeadRow noTrumps{"the dummy void without trumps", ".AQJ876.54.", "J32.5.8765.T9", "", 4, kDiamonds, kTen,
                           'E', kDiamonds, kFive, "any"};
    EXPECT_NE(LeadOf(noTrumps), "H5");
}

} // namespace
