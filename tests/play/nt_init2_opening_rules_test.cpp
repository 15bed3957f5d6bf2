// The opening rules of the declaring side's first notrump lead cascade, run
// through the cascade itself: South declares and is on lead after the
// tricks given, North the dummy; the opponents' cards are those neither
// held nor played. Each row sets the memos its rule reads.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/state.h"
#include "play/notrump/entries.h"
#include "play/notrump/nt_init2_frame.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Pos {
    const char* Name;
    const char* South;
    const char* North;
    const char* Played;
    i32 Led;           // the suit of the last trick
    i32 Tricks;        // the tricks played so far
    void (*Memos)();   // the memos the rule reads; null for none
    const char* Want;  // South's lead, "none" when nothing is decided
};

void SetPos(const Pos& p)
{
    ClearPlayRuleMemory();
    Auction = TAuctionRec{};
    SouthLeadsAsDeclarer("3t", p.South, p.North, p.Played, 2);
    for (i32 seat = kNorth; seat <= kWest; ++seat) CardsPlayedBy(seat) = p.Tricks;
    PlayCounts.TricksNS = 0;
    LeadCard = TCardRec{};
    LeadCard.Suit = p.Led;
    LeadCard.Rank = kTwo;
    CurSuit = p.Led;
    OpeningLd = TOpeningLdRec{};
    AllTricks = TAllTricks{};
    LastRuleSuit = 0;
    if (p.Memos) p.Memos();
}

std::string Lead(const Pos& p)
{
    SetPos(p);
    bool done = false;
    NTInit2Rules(done);
    return ChosenLeadOf(kSouth, done);
}

void RunRows(const Pos* rows, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(rows[i].Name);
        EXPECT_EQ(Lead(rows[i]), rows[i].Want);
    }
}

void WestOutOfSpades() { ShowedOutOf(kWest, kSpades) = true; }
void EastOutOfSpades() { ShowedOutOf(kEast, kSpades) = true; }
void HeartsEightFit() { EightFitSuit = kHearts; }
void SpadesOpened() { OpeningLd.Suit = kSpades; }
void PartnersHeartPlan()
{
    PlanSuits[0] = kHearts;
    LastRuleSuit = kClubs;
}
void KingLedHeldUpThrice()
{
    SecondHandCount = 3;
    OpeningLd = TOpeningLdRec{kWest, kKing, kSpades, 'W'};
    AllTricks.Tricks[2][1].Suit = kSpades;
    AllTricks.Tricks[2][1].Rank = kTen;
}
void KingLedHeldUpTwice()
{
    KingLedHeldUpThrice();
    SecondHandCount = 2;
}
void SevenTricksWon() { PlayCounts.TricksNS = 7; }
void SevenTricksDummyTopGone()
{
    SevenTricksWon();
    DummyTopCdPlayed = true;
}
void SixTricksWon() { PlayCounts.TricksNS = 6; }
void FiveTricksWon() { PlayCounts.TricksNS = 5; }
void MarkedHeartPlanBesideSafety()
{
    SafePlayPlan.Suit = kClubs;
    LeadPlan.DeclSeat = kSouth;
    LeadPlan.DeclSuit = kHearts;
    LeadPlan.DeclMark = true;
}
void UnmarkedHeartPlanBesideSafety()
{
    MarkedHeartPlanBesideSafety();
    LeadPlan.DeclMark = false;
}
void EastOvercalled() { Auction.FirstBidEW = TCallRec{'1', 'h', 'E'}; }

} // namespace

TEST(NTInit2OpeningRules, EndPositionsAndFinesses)
{
    const Pos rows[] = {
        {"A-K-J-9 seven, partner's low singleton, the left-hand opponent out: low to partner's entry",
         "AKJ9765.2.32.2", "2.A3.54.543", "8...", kSpades, 1, WestOutOfSpades, "H2"},
        {"the left-hand opponent still holds spades", "AKJ9765.2.32.2", "2.A3.54.543", "8...", kSpades, 1, nullptr,
         "none"},
        {"two cards left, partner down to spades: low to its two winners", "2...3", "AK...", "", kHearts, 11,
         nullptr, "S2"},
        {"three cards left", "2...3", "AK...", "", kHearts, 10, nullptr, "none"},
        {"partner's plan suit reached through the long-suit rule's suit", "2..Q32.32", "3.AKQ.54.54", "", kDiamonds,
         2, PartnersHeartPlan, "C2"},
        {"no long-suit rule's suit", "2..Q32.32", "3.AKQ.54.54", "", kDiamonds, 2, HeartsEightFit, "none"},
        {"two master suits: low toward Q-T over the king", "QT32.A.32.32", "5.K.A4.54", "AJ98764...", kDiamonds, 2,
         SpadesOpened, "S2"},
        {"one master suit only", "QT32.A.32.32", "5.K.54.54", "AJ98764...", kDiamonds, 2, SpadesOpened, "none"},
        {"the leader's honour in the fit: low to partner's entry", "2.AQ32.32.32", "A.J54.54.54", "", kClubs, 2,
         HeartsEightFit, "S2"},
        {"partner's honours in the fit: the leader's top card", "2.J32.32.32", "3.KQ54.54.54", "", kClubs, 2,
         HeartsEightFit, "HJ"},
        {"no eight-card fit noted", "2.J32.32.32", "3.KQ54.54.54", "", kClubs, 2, nullptr, "none"},
    };
    RunRows(rows, std::size(rows));
}

TEST(NTInit2OpeningRules, LastTrickSuitGroup)
{
    const Pos rows[] = {
        {"both opponents out of the last trick's suit: its top card", "KQ2.432.432.32", ".AK2.765.7654",
         "AJT9876543...", kSpades, 3, nullptr, "SK"},
        {"one spade still out over the leader", "KQ2.432.432.32", ".AK2.765.7654", "JT9876543...", kSpades, 3,
         nullptr, "none"},
        {"the leader's six over partner's doubleton above its second card: cash where partner is void first",
         "A65432.2.32.2", "98.76.765.", "KQJT7...", kSpades, 2, nullptr, "D2"},
        {"partner's doubleton below the leader's second card: the top card of the suit", "AJ5432.2.32.2",
         "98.76.765.", "KQT76...", kSpades, 2, nullptr, "SA"},
        {"partner's shorter winners, the right-hand opponent out: low or top", "AQ32.432.32.32", "KJ.765.765.765",
         "T98765...", kSpades, 3, EastOutOfSpades, "S2"},
    };
    RunRows(rows, std::size(rows));
}

TEST(NTInit2OpeningRules, CashingRules)
{
    const Pos rows[] = {
        // Three notrump with seven tricks won: the two aces make it.
        {"low to partner's singleton king under the ace, the heart ace to come", "A2.A.32.32", "K.3.54.54", "",
         kDiamonds, 7, SevenTricksWon, "S2"},
        {"partner's singleton not next to the ace: the ace", "A2.A.32.32", "Q.3.54.54", "", kDiamonds, 7,
         SevenTricksWon, "SA"},
        // The low card toward partner's king waits; the closing rules cash
        // the ace instead.
        {"dummy's top card gone: the cash-outs wait", "A2.A.32.32", "K.3.54.54", "", kDiamonds, 7,
         SevenTricksDummyTopGone, "SA"},
        {"one suit left under partner's ace, its length makes the contract: the top card", "K32...", "A4.765.765.7",
         "QJT98765...", kSpades, 10, SixTricksWon, "SK"},
        {"one trick short: low or top from the long hand instead", "K32...", "A4.765.765.7", "QJT98765...", kSpades, 10,
         FiveTricksWon, "S2"},
        {"at three notrump, the leader's marked plan beside a safety plan: low in the plan suit", "32.K32.32.32",
         "54.765.765.765", "AKQJT9876...", kSpades, 3, MarkedHeartPlanBesideSafety, "H2"},
        {"the plan not marked: the top card of the last trick's suit instead", "32.K32.32.32", "54.765.765.765", "AKQJT9876...",
         kSpades, 3, UnmarkedHeartPlanBesideSafety, "S3"},
        {"partner's masters with an entry make the contract: low toward them", "32.32.32.32", "A4.A4.54.54", "",
         kDiamonds, 7, SevenTricksWon, "S2"},
        {"one trick short", "32.32.32.32", "A4.A4.54.54", "", kDiamonds, 7, SixTricksWon, "none"},
        {"the suit all the side's, partner's short winners over the leader's three: low or top",
         "KQ3.432.432.32", "A4.765.765.765", "JT987652...", kSpades, 3, nullptr, "S3"},
        {"partner as long, its low card below the leader's top: no card", "KQ3.432.432.32", "A54.765.765.765",
         "JT98762...", kSpades, 3, nullptr, "none"},
        {"partner holds three to the leader's four: the leader's top card", "KQ32.432.32.32", "A54.765.765.765",
         "JT9876...", kSpades, 3, nullptr, "SK"},
    };
    RunRows(rows, std::size(rows));
}

TEST(NTInit2OpeningRules, LateRules)
{
    const Pos rows[] = {
        {"an opposing call, a nine-card fit missing the jack: the seven", "AT9872.A2.2.2", "KQ3.43.3.3", "", kClubs,
         1, EastOvercalled, "S7"},
        {"no opposing call", "AT9872.A2.2.2", "KQ3.43.3.3", "", kClubs, 1, nullptr, "none"},
        {"a king led, held up three times, led again: the second card", "5432..432.432", ".5432.765.765",
         "AKQJT987...", kHearts, 2, KingLedHeldUpThrice, "S4"},
        {"held up twice", "5432..432.432", ".5432.765.765", "AKQJT987...", kHearts, 2, KingLedHeldUpTwice, "none"},
    };
    RunRows(rows, std::size(rows));
}

TEST(NTInit2OpeningRules, EntryValues)
{
    const Pos p{"", "KQ32.K432.432.2", ".AK2.765.765432", "", kClubs, 4, nullptr, ""};
    SetPos(p);
    BidSuits = {};
    BidSuitOf(kNorth, kDiamonds) = 'N';  // North's diamonds are headed by the seven
    BidSuitOf(kSouth, kHearts) = 'S';
    TNTInit2Frame f;
    LoadNTInit2Frame(f);
    EXPECT_EQ(f.Partner, kNorth);
    EXPECT_EQ(f.Played, 4);
    EXPECT_EQ(f.LastLedSuit, kClubs);
    EXPECT_TRUE(f.IsDecl);
    EXPECT_EQ(f.Dummy, kNorth);
    EXPECT_EQ(f.BidHonSuit, kHearts);
    EXPECT_EQ(f.HandLongSuit, 0);  // spades and hearts tie
    EXPECT_FALSE(f.ClosingFlag);
    BidSuits = {};
    LoadNTInit2Frame(f);
    EXPECT_EQ(f.BidHonSuit, -1);

    // The dummy on lead: not the declarer, its longest suit strictly longest.
    SeatToPlay(kNorth);
    LoadNTInit2Frame(f);
    EXPECT_EQ(f.Partner, kSouth);
    EXPECT_FALSE(f.IsDecl);
    EXPECT_EQ(f.HandLongSuit, kDiamonds);
    BidSuits = {};
}

TEST(NTInit2OpeningRules, UnblockingCashPlansTheLongSuit)
{
    const Pos p{"", "A65432.2.32.2", "98.76.765.", "KQJT7...", kSpades, 2, nullptr, ""};
    EXPECT_EQ(Lead(p), "D2");
    EXPECT_EQ(PlanSuits[0], kSpades);
    EXPECT_TRUE(SideSuitMarkOf(kSouth, kSpades));
    EXPECT_TRUE(SideSuitMarkOf(kNorth, kSpades));
}
