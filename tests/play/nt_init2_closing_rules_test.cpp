// The closing rules of the declaring side's first notrump lead cascade,
// both groups: South declares and is on lead after the tricks given, North
// the dummy; the opponents' cards are those neither held nor played. Each
// group is called with the cascade's loaded frame; a last table runs the
// whole cascade where the main block is passed over.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/state.h"
#include "play/notrump/entries.h"
#include "play/notrump/nt_init2_frame.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/sure_winners.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Pos {
    const char* Name;
    const char* South;
    const char* North;
    i32 Led;          // the suit of the last trick
    i32 Tricks;       // the tricks played so far
    void (*Memos)();  // the memos the rule reads; null for none
    const char* Want; // South's lead, "none" when nothing is decided
};

TNTInit2Frame Frame;

void SetPos(const Pos& p)
{
    ClearPlayRuleMemory();
    Auction = TAuctionRec{};
    Prefs.Advanced = 0;
    SouthLeadsAsDeclarer("3t", p.South, p.North, "", 2);
    for (i32 seat = kNorth; seat <= kWest; ++seat) CardsPlayedBy(seat) = p.Tricks;
    PlayCounts.TricksNS = 0;
    LeadCard = TCardRec{};
    LeadCard.Suit = p.Led;
    LeadCard.Rank = kTwo;
    CurSuit = p.Led;
    ChosenSuit = 0;
    TrickMargin = 0;
    PlanSuits[0] = 0;
    PlanActiveF = false;
    NotedSuit = 0;
    SideAKQSuitF = false;
    DummyTopCdPlayed = false;
    WinnerMemo = TWinnerMemoRec{};
    LeadPlan = TLeadPlanRec{};
    SafePlayPlan = TSafePlayPlanRec{};
    OpeningLd = TOpeningLdRec{};
    LongFitSuit = 0;
    if (p.Memos) p.Memos();
    LoadNTInit2Frame(Frame);
}

using Group = void (*)(bool&, TNTInit2Frame&);

std::string Lead(const Pos& p, Group g)
{
    SetPos(p);
    bool done = false;
    g(done, Frame);
    return ChosenLeadOf(kSouth, done);
}

void RunRows(const Pos* rows, size_t n, Group g)
{
    for (size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(rows[i].Name);
        EXPECT_EQ(Lead(rows[i], g), rows[i].Want);
    }
}

void Advanced() { Prefs.Advanced = 1; }
void EightTricksWon() { PlayCounts.TricksNS = 8; }
void SevenTricksWon() { PlayCounts.TricksNS = 7; }
void HeartPlanClubsNoted()
{
    PlanSuits[0] = kHearts;
    NotedSuit = kClubs;
}
void HeartPlanHeartsNoted()
{
    PlanSuits[0] = kHearts;
    NotedSuit = kHearts;
}
void AKQSuitSpadesOpened()
{
    SideAKQSuitF = true;
    OpeningLd.Suit = kSpades;
}
void PartnersLowHeartSafetyPlan()
{
    Advanced();
    SafePlayPlan = TSafePlayPlanRec{kHearts, kNorth, 1, 'L', 'L'};
}
void PartnersLowPlanOwnMarkedClubs()
{
    PartnersLowHeartSafetyPlan();
    LeadPlan.DeclSeat = kSouth;
    LeadPlan.DeclSuit = kClubs;
    LeadPlan.DeclMark = true;
}
void PartnersHighHeartSafetyPlan() { SafePlayPlan = TSafePlayPlanRec{kHearts, kNorth, 1, 'H', 'L'}; }
void OwnLowLowPlanAfterKing()
{
    SafePlayPlan = TSafePlayPlanRec{kHearts, kSouth, 1, 'L', 'L'};
    LeadCard.Rank = kKing;
}
void OwnLowLowPlanAfterQueen()
{
    OwnLowLowPlanAfterKing();
    LeadCard.Rank = kQueen;
}
void SpadeFit()
{
    Advanced();
    LongFitSuit = kSpades;
}
void ClubPlan() { PlanSuits[0] = kClubs; }
// The side's A-K-Q suit flag with spades marked long in partner's hand.
void AKQSuitSpadesLongWithPartner()
{
    SideAKQSuitF = true;
    LongSuitMarksNS.Any = true;
    LongSuitMarksNS.Suits[kSpades].Marked = true;
    LongSuitMarksNS.Suits[kSpades].LongSeat = kNorth;
}
void AdvancedTrickToSpare()
{
    Advanced();
    TrickMargin = 1;
}
void PartnerWonSpadesFlagged()
{
    AdvancedTrickToSpare();
    WinnerMemo = TWinnerMemoRec{kNorth, kSpades, true};
}
void EastOpenedTwoClubs()
{
    Auction.FirstBidEW = TCallRec{'2', 'c', 'E'};
    OvercallerEW = OvercallerNS = ' ';
    SavedSeat = kSouth;
}
void EastOpenedTwoClubsStaleSeat()
{
    EastOpenedTwoClubs();
    SavedSeat = kWest;  // left by another seat's turn
}
void EastOpenedOneClub()
{
    EastOpenedTwoClubs();
    Auction.FirstBidEW = TCallRec{'1', 'c', 'E'};
}

} // namespace

namespace {

// The player level the rows set is put back for the tests after them.
class PrefsKept : public ::testing::Test {
protected:
    void TearDown() override { Prefs = Kept; }
    TPrefsRec Kept = Prefs;
};
class NTInit2Closing : public PrefsKept {};
class NTInit2ClosingSecond : public PrefsKept {};

} // namespace

TEST_F(NTInit2Closing, ContractCashOutsAndPlans)
{
    const Pos rows[] = {
        {"one trick makes the contract: cash the master suit", "A2.432.432.432", "K3.765.765.765", kHearts, 3,
         EightTricksWon, "SA"},
        {"two tricks: the touching masters are cashed too", "A2.432.432.432", "K3.765.765.765", kHearts, 3,
         SevenTricksWon, "SA"},
        {"the plan suit gone from the leader's hand: low in the noted suit", "5432..5432.5432", "876.QJ9.76.76",
         kDiamonds, 1, HeartPlanClubsNoted, "C2"},
        {"the noted suit is the plan suit", "5432..5432.5432", "876.QJ9.76.76", kDiamonds, 1, HeartPlanHeartsNoted,
         "none"},
        {"the side's A-K-Q suit flag: low in the opening-lead suit", "5432.432.32.32", "876.765.765.765", kDiamonds,
         1, AKQSuitSpadesOpened, "S2"},
        {"no flag", "5432.432.32.32", "876.765.765.765", kDiamonds, 1, nullptr, "none"},
    };
    RunRows(rows, std::size(rows), NTInit2ClosingRules);

    // The cash for the contract's last trick records no lead plan; with two
    // tricks to go the touching masters are planned for the leader.
    Lead(rows[0], NTInit2ClosingRules);
    EXPECT_EQ(LeadPlan.DeclSuit, 0);
    Lead(rows[1], NTInit2ClosingRules);
    EXPECT_EQ(LeadPlan.DeclSuit, kSpades);
    EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
}

TEST_F(NTInit2Closing, SafetyPlans)
{
    const Pos rows[] = {
        {"partner's low safety plan: low in its suit", "5432.432.432.32", "876.AJ5.765.765", kDiamonds, 1,
         PartnersLowHeartSafetyPlan, "H2"},
        {"at three notrump the leader's own marked plan comes first", "5432.432.432.32", "876.AJ5.765.765",
         kDiamonds, 1, PartnersLowPlanOwnMarkedClubs, "C2"},
        {"partner's plan starts high: the leader's top card there", "5432.Q32.432.32", "876.AJ5.765.765", kDiamonds,
         1, PartnersHighHeartSafetyPlan, "HQ"},
        {"the last trick won with a king, the leader's low-low plan under partner's ace: low again",
         "5432.Q32.432.32", "876.A65.765.765", kHearts, 1, OwnLowLowPlanAfterKing, "H2"},
        {"won with a queen", "5432.Q32.432.32", "876.A65.765.765", kHearts, 1, OwnLowLowPlanAfterQueen, "none"},
    };
    RunRows(rows, std::size(rows), NTInit2ClosingRules);
}

TEST_F(NTInit2ClosingSecond, FitsUnblocksAndSingletons)
{
    const Pos rows[] = {
        {"A-x-x-x in dummy's nine-card suit over the jack second, the king out: the fourth card",
         "A432.A2.A32.A32", "QJ765.54.54.654", kHearts, 1, SpadeFit, "S2"},
        {"without the Advanced level", "A432.A2.A32.A32", "QJ765.54.54.654", kHearts, 1, [] { LongFitSuit = kSpades; },
         "none"},
        {"the leader's ace-king doubleton under partner's Q-J: the top card", "AK.5432.5432.32", "QJ32.765.765.76",
         kDiamonds, 1, nullptr, "SA"},
        {"partner's ace-king doubleton, its only entry: low to it", "32.QJ2.5432.5432", "765.AK.7654.765", kClubs, 1,
         nullptr, "H2"},
        {"partner has a spade ace as well", "32.QJ2.5432.5432", "A65.AK.7654.765", kClubs, 1, nullptr, "none"},
        {"a singleton master beside the plan suit, no way to partner: cash it", "5432.432.5432.A", "765.765.765432.",
         kHearts, 1, ClubPlan, "DA"},
        {"no plan suit", "5432.432.5432.A", "765.765.765432.", kHearts, 1, nullptr, "none"},
    };
    RunRows(rows, std::size(rows), NTInit2ClosingSecondRules);
}

TEST_F(NTInit2Closing, AfterTheirStrongTwoClubs)
{
    const Pos rows[] = {
        {"partner's heart ace the entry, the leader's queen neither touching it nor its own second: the queen",
         "32.Q32.5432.5432", "765.A54.765.765", kDiamonds, 2, EastOpenedTwoClubs, "HQ"},
        // The top card is the leader's own, whatever seat an earlier turn
        // left to be restored.
        {"a seat of an earlier turn saved: still the leader's queen", "32.Q32.5432.5432", "765.A54.765.765",
         kDiamonds, 2, EastOpenedTwoClubsStaleSeat, "HQ"},
        {"the king just under partner's ace: low", "32.K32.5432.5432", "765.A54.765.765", kDiamonds, 2,
         EastOpenedTwoClubs, "H2"},
        {"a one-club opening", "32.Q32.5432.5432", "765.A54.765.765", kDiamonds, 2, EastOpenedOneClub, "none"},
    };
    RunRows(rows, std::size(rows), NTInit2ClosingRules);
    EXPECT_EQ(CurSeat, kSouth);
}

TEST_F(NTInit2Closing, AfterDummysTopCardThePlanSuitRunsOn)
{
    // Dummy's top card gone, no plan suit, no long suit missing an honour:
    // the five-card suit becomes the plan; with none the plan suit stays
    // empty, never a negative suit.
    const Pos p{"", "5432.432.32.32", "876.765.765.765", kDiamonds, 1, [] { DummyTopCdPlayed = true; }, ""};
    SetPos(p);
    FiveCdSuit = kHearts;
    bool done = false;
    NTInit2ClosingRules(done, Frame);
    EXPECT_EQ(PlanSuits[0], kHearts);

    SetPos(p);
    FiveCdSuit = -1;
    done = false;
    NTInit2ClosingRules(done, Frame);
    EXPECT_EQ(PlanSuits[0], 0);
}

TEST_F(NTInit2ClosingSecond, TenUnderTheAceOppositeTheKing)
{
    const Pos rows[] = {
        {"A-T-x-x opposite K-x-x-x: the ten", "AT32.432.32.432", "K543.765.765.76", kHearts, 1, AdvancedTrickToSpare,
         "ST"},
        {"partner just won a spade with the memo flagged", "AT32.432.32.432", "K543.765.765.76", kHearts, 1,
         PartnerWonSpadesFlagged, "none"},
    };
    RunRows(rows, std::size(rows), NTInit2ClosingSecondRules);
    EXPECT_EQ(SafePlayPlan.Suit, kSpades);
    EXPECT_EQ(SafePlayPlan.Seat, kNorth);
}

// The whole cascade, where the side's sure winners fall short of the
// contract so the main block is passed over: the closing groups decide.
TEST_F(NTInit2Closing, ReachedThroughTheCascade)
{
    const Pos rows[] = {
        {"the plan suit gone: low in the noted suit", "5432..5432.5432", "876.QJ9.76.76", kDiamonds, 1,
         HeartPlanClubsNoted, "C2"},
        {"partner's low safety plan", "5432.432.432.32", "876.AJ5.765.765", kDiamonds, 1, PartnersLowHeartSafetyPlan,
         "H2"},
        {"partner's ace-king doubleton, its only entry", "32.QJ2.5432.5432", "765.AK.7654.765", kClubs, 1, nullptr,
         "H2"},
    };
    for (const Pos& p : rows) {
        SCOPED_TRACE(p.Name);
        SetPos(p);
        EXPECT_FALSE(HasWinnersForContract(0));
        bool done = false;
        NTInit2Rules(done);
        EXPECT_EQ(ChosenLeadOf(kSouth, done), p.Want);
    }
}

TEST_F(NTInit2Closing, UnblockTowardPartnersLongSuit)
{
    // The side's A-K-Q flag, spades marked long in partner's hand: the
    // leader's doubleton king goes first.
    const Pos p{"", "K2.432.5432.5432", "AQJ543.765.76.7", kDiamonds, 1, AKQSuitSpadesLongWithPartner, ""};
    EXPECT_EQ(Lead(p, NTInit2ClosingRules), "SK");
    LongSuitMarksNS = TLongSuitMarkRec{};
}
