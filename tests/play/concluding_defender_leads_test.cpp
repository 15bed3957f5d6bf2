// The last rules of the defender's lead: South declares four spades, North
// is the dummy and West is on lead after winning the last trick in
// diamonds. Each row reaches the rule (or the long-suit rule) it names.
#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "play/defence_leads/concluding_lead_frame.h"
#include "play/defence_leads/defence_leads.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct ConcludeRow {
    const char* Name;
    const char* North;
    const char* West;
    const char* Played;
    i32 WestPlayed = 2;      // cards West has played
    WideChar OpeningLeader = 'E';
    i32 PartnerFirst = 0;    // East's first diamond
    i32 Long = 0;            // West's long suit marked at the start
    i32 Avoided = 0;
    std::string Lead;        // the card led, "none" undecided
    i32 CurAfter = kDiamonds;
};

void SetUpLead(const ConcludeRow& r)
{
    SetTable({"4s", kSouth, {r.North, "...", "...", r.West}, r.Played, {}, kWest});
    SavedSeat = kWest;
    CardsPlayedBy(kWest) = r.WestPlayed;
    AuctionSuit1 = AuctionSuit2 = AuctionSuit3 = AuctionSuit4 = 0;
    LeadCard = TCardRec{};
    LeadCard.Suit = kDiamonds;
    LeadCard.Rank = kAce;
    LeadCard.Seat = kWest;
    OpeningLd = TOpeningLdRec{};
    OpeningLd.Leader = r.OpeningLeader;
    OpeningLd.Suit = kDiamonds;
    OpeningLd.Rank = kAce;
    FirstPlays = {};
    FirstPlays[kEast][kDiamonds][1].Rank = r.PartnerFirst;
    FirstPlays[kEast][kDiamonds][1].Suit = kDiamonds;
    StartLongSuits = {};
    if (r.Long != 0) StartLongSuitOf(kWest, r.Long) = true;
    AllTricks = TAllTricks{};
    AvoidSuit = 0;
    LeadPlan = TLeadPlanRec{};
    ChosenSuit = 0;
    ChosenCardIdx = 0;
    CurSuit = kDiamonds;
}

TEST(ConcludeDefLeadRules, OpeningRules)
{
    const ConcludeRow rows[] = {
        {"queen doubleton under the dummy's A-J", "5.AJ3..", ".Q4..2", "", 2, 'E', 0, 0, 0, "HQ"},
        {"partner discouraged: the singleton under the dummy's master", "5.A2..", "2.3..K54", "", 2, 'W', kThree, 0,
         0, "H3", kHearts},
        {"partner encouraged: no switch, a diamond goes on", "5.A2..3", "2.3..K54", "", 2, 'W', kEight, 0, 0, "D5"},
    };
    for (const ConcludeRow& r : rows) {
        SetUpLead(r);
        bool done = false;
        ConcludeDefLeadRules(r.Avoided, done);
        EXPECT_EQ(ChosenLeadOf(kWest, done), r.Lead) << r.Name;
        EXPECT_EQ(CurSuit, r.CurAfter) << r.Name;
    }
    // The queen doubleton is noted as the defence's suit, led by West.
    SetUpLead(rows[0]);
    bool done = false;
    ConcludeDefLeadRules(0, done);
    EXPECT_EQ(LeadPlan.DefSuit, kHearts);
    EXPECT_EQ(LeadPlan.DefSeat, kWest);
}

TEST(ConcludeDefLeadRules, LongSuitGroup)
{
    const ConcludeRow rows[] = {
        {"the master over the dummy's queen: withheld", "5..Q32.", "..AJ32.2", "", 2, 'E', 0, kClubs, 0, "none"},
        {"the ace gone: the top over the dummy", "54..J4.", "..K32.2", "..A.", 2, 'E', 0, kClubs, 0, "CK", kClubs},
        {"king-queen on top: the king", "5..J32.", "..KQ32.2", "", 2, 'E', 0, kClubs, 0, "CK", kClubs},
        {"the long suit kept out by the caller", "5..J32.", "..KQ32.2", "", 2, 'E', 0, kClubs, kClubs, "none"},
        {"Q-10-x over three small: the second card", "5..832.", "..QT32.2", "", 2, 'E', 0, kClubs, 0, "CT",
         kClubs},
        {"the second card over the dummy: low", "5..832.", "..KT32.2", "", 2, 'E', 0, kClubs, 0, "C2", kClubs},
    };
    // Through the group's own entry: where it leads nothing, the later
    // groups of the routine may lead.
    for (const ConcludeRow& r : rows) {
        SetUpLead(r);
        ConcludeFacts f;
        GatherConcludeFacts(r.Avoided, f);
        bool done = false;
        ConcludeLongSuitRules(f, done);
        EXPECT_EQ(ChosenLeadOf(kWest, done), r.Lead) << r.Name;
        EXPECT_EQ(CurSuit, r.CurAfter) << r.Name;
    }
}

} // namespace

namespace {

// Trick 2 after the leader's own opening lead: ten diamonds between the
// leader and the dummy, partner's two and a doubleton trump send the leader
// to its singleton, the opening suit noted as the defence's plan.
TEST(ConcludeDefLeadRules, SingletonAfterPartnersTwo)
{
    struct Row {
        const char* Name;
        i32 PartnerCard;
        std::string Lead;
    };
    const Row rows[] = {
        {"partner's two: the singleton", kTwo, "H5"},
        {"partner's three: no switch, the long diamonds go on", kThree, "DK"},
    };
    for (const Row& r : rows) {
        ConcludeRow pos{"", "5...A8732", "32.5..KQJ654", "", 1, 'W', 0, 0, 0, ""};
        SetUpLead(pos);
        AllTricks.Tricks[1][3].Suit = kDiamonds;
        AllTricks.Tricks[1][3].Rank = r.PartnerCard;
        bool done = false;
        ConcludeDefLeadRules(0, done);
        EXPECT_EQ(ChosenLeadOf(kWest, done), r.Lead) << r.Name;
        if (r.PartnerCard == kTwo) {
            EXPECT_EQ(LeadPlan.DefSuit, kDiamonds) << r.Name;
            EXPECT_TRUE(LeadPlan.DefMark) << r.Name;
        }
    }
}

} // namespace
