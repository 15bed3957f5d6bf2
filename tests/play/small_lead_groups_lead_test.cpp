// The small lead rule groups: the suit both opponents are out of, the
// defender's continuation with its count and suit-preference cards, and
// the trump leads when nothing better is marked.
#include <gtest/gtest.h>

#include <string>

#include "core/conventions.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/entries.h"
#include "tests/support/lead_chain_fixture.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// North declares and leads after three tricks; East and West have both
// shown out of clubs. The last trick was North's ace of diamonds.
std::string OppsVoidLead(const char* contract, const char* north, const char* south)
{
    NorthToLeadAfterAce(contract, 3, north, south, "JT98.QJT9..KQJ", 0, kDiamonds, true);
    ShowedOutOf(kEast, kClubs) = ShowedOutOf(kWest, kClubs) = true;
    CurSuit = kDiamonds;
    bool done = false;
    OppsVoidSuitRules(done);
    EXPECT_EQ(CurSuit, kDiamonds);  // put back
    return NorthChoice(done);
}

// West, a defender against South's four spades, leads at trick 5 after
// following third to the last trick in hearts. `played` are the cards gone.
void WestContinuesHearts(const char* west, const char* played)
{
    ClearPlayRuleMemory();
    SetTable({"4s", kSouth, {"K5432.7.AKQ2.432", "QJT.T2.JT98.9876", "A987.A.7654.AKQ", west}, played, {}, kWest});
    OpeningLd = TOpeningLdRec{};
    LeadCard = TCardRec{kAce, kHearts};
    LastTrick = {};
    LastTrick[3].Seat = kWest;
    SavedSeat = kWest;
    CurSuit = kHearts;
}

std::string WestChoice(bool done)
{
    if (!done || !IsSuit(ChosenSuit) || ChosenCardIdx < 1) return "none";
    const i32 r = Hands[kWest][ChosenSuit][ChosenCardIdx].Rank;
    if (r == 0) return "none";
    return std::string(1, "SHCD"[ChosenSuit - 1]) + "23456789TJQKA"[r - 1];
}

} // namespace

TEST(OppsVoidSuitRules, TheSuitBothOpponentsAreOutOf)
{
    struct Row {
        const char* Name;
        const char* Contract;
        const char* North;
        const char* South;
        const char* Want;
    } const rows[] = {
        {"suit contract, not the master: still its top card", "4s", "AK32.K54.Q32.32", "Q654.Q2.AK4.54", "CQ"},
        {"notrump, the master toward partner's shorter clubs: the lowest", "3n", "AK32.K54.AK32.3", "Q654.Q2.Q4.54", "C2"},
        {"notrump, partner's clubs win: the lowest toward them", "3n", "AK32.K54.Q32.32", "Q654.Q2.AK4.54", "C2"},
        {"notrump, nothing wins: nothing", "3n", "AK32.K54.432.32", "Q654.Q2.65.54", "none"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        EXPECT_EQ(OppsVoidLead(r.Contract, r.North, r.South), r.Want);
    }
}

// The count card from three or five: the top card from three, the second
// from five with a low second card, the third from five headed by K-Q; the
// lowest card with reverse signals. Without the count holding, the lowest.
TEST(ContinueSuitSignalRules, TheCountCard)
{
    struct Row {
        const char* Name;
        const char* West;
        bool Reverse;
        const char* Want;
    } const rows[] = {
        {"three cards: the top", "6.Q98.532.JT5", false, "HQ"},
        {"three cards, reverse signals: the lowest", "6.Q98.532.JT5", true, "H8"},
        {"five cards, low second: the second", "6.J9865.3.JT5", false, "H9"},
        {"five cards headed by K-Q: the third", "6.KQ865.3.JT5", false, "H8"},
        {"two cards: the lowest", "6.Q9.5432.JT5", false, "H9"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        WestContinuesHearts(r.West, ".AK43..");
        ConvCards.RevSignF = ConvCards.EnemyRevSignF = r.Reverse ? 1 : 0;
        bool done = false;
        ContinueSuitSignalRules(done);
        EXPECT_EQ(WestChoice(done), r.Want);
    }
    ConvCards.RevSignF = ConvCards.EnemyRevSignF = 0;
}

// The suit-preference card in the suit led by the honour suit to lead: the
// signal card asks for the higher of the two other side suits, the lowest
// card for the lower; nothing in notrump.
TEST(SignalSuitByStrainRule, TheCardByTheHonourSuit)
{
    struct Row {
        const char* Name;
        const char* Call;
        const char* West;
        const char* Want;
    } const rows[] = {
        {"clubs led, diamonds trumps, hearts wanted: the lowest club", "4d", "32.KQJ2.T8762.", "C2"},
        {"clubs led, hearts trumps, spades wanted: the signal club", "4h", "AKJ2.32.T8762.", "CT"},
        {"notrump: nothing", "3n", "32.KQJ2.T8762.", "none"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        ClearPlayRuleMemory();
        SetTable({r.Call, kSouth, {"Q54.Q54.AKQ.Q543", "T98.T98.J9.JT98", "KJ76.76.543.AK76", r.West}, "", {}, kWest});
        CurSuit = kClubs;
        bool done = false;
        SignalSuitByStrainRule(done);
        EXPECT_EQ(WestChoice(done), r.Want);
    }
}

// The trump leads: with the dummy showing no long suit, the master trump,
// the low trump, or nothing from the king with one more.
TEST(TrumpLeadsWithNothingMarked, NoLongSuitInTheDummy)
{
    struct Row {
        const char* Name;
        const char* North;
        const char* South;
        bool Result;
        const char* Want;
    } const rows[] = {
        {"the master trump", "AQ3.K54.Q32.432", "654.Q32.A54.765", true, "SA"},
        {"the king with one more: nothing", "K3.K54.Q32.5432", "654.Q32.A54.765", false, "none"},
        {"the king with two more: a trump", "K32.K54.Q32.432", "654.Q32.A54.765", true, "S2"},
        {"the dummy's long diamonds: nothing", "AQ3.K54.Q32.432", "654.Q32.A654.75", false, "none"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        NorthToLeadAfterAce("4s", 3, r.North, r.South, "JT98.QJT..KQJ", 0, kDiamonds, false);
        const bool led = LeadTrumpNoLongSuit();
        EXPECT_EQ(led, r.Result);
        EXPECT_EQ(NorthChoice(led), r.Want);
    }
}

// The trump lead that keeps the declarer's plan: only with the plan kept
// and both hands holding trumps.
TEST(TrumpLeadsWithNothingMarked, KeepsThePlan)
{
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        NorthToLeadAfterAce("4s", 3, "K32.K54.Q32.432", "654.Q32.A54.765", "JT98.QJT..KQJ", 0, kDiamonds, false);
        PlanKeepF = keep;
        const bool led = LeadTrumpForPlanKeep();
        EXPECT_EQ(led, keep);
        EXPECT_EQ(NorthChoice(led), keep ? "S2" : "none");
    }
}

// East's king third in hand won the last trick over North's queen lead,
// outside the dummy's long clubs that South opened and bid again.
TEST(HonourWonOverOppSuitTest, TheLastTrickAndTheDummysSuit)
{
    struct Row {
        const char* Name;
        const char* East;
        i32 ThirdRank, ThirdSuit, LeadRank;
        bool Want;
    } const rows[] = {
        {"the king over the queen, two clubs", "T98.J76.32.K954", kKing, kDiamonds, kQueen, true},
        {"three clubs", "T98.J76.432.K95", kKing, kDiamonds, kQueen, false},
        {"the queen third in hand", "T98.J76.32.K954", kQueen, kDiamonds, kQueen, false},
        {"a low lead", "T98.J76.32.K954", kKing, kDiamonds, kTen, false},
        {"the king in clubs", "T98.J76.32.K954", kKing, kClubs, kQueen, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        Auction = TAuctionRec{};
        DealState = TDealStateRec{};
        SetContract("4h", kNorth);
        PutHandInPlay(kNorth, "AK2.AKQ54.5.QJ32");
        PutHandInPlay(kSouth, "543.T98.AKQJ76.6");
        PutHandInPlay(kEast, r.East);
        PutHandInPlay(kWest, "...");
        Auction.FirstBidNS = TCallRec{'1', 'c', 'S'};
        DealState.SecondBidNS = TCallRec{'1', 'h', 'N'};
        Auction.SavedCallANS = TCallRec{'2', 'c', 'S'};
        DeriveStartOfPlay();
        SeatToPlay(kEast);
        LastTrick = {};
        LastTrick[1] = TCardRec{r.LeadRank, kDiamonds};
        LastTrick[1].Seat = kNorth;
        LastTrick[3] = TCardRec{r.ThirdRank, r.ThirdSuit};
        LastTrick[3].Seat = kEast;
        EXPECT_EQ(HonourWonOverOppSuitTest(), r.Want);
    }
}
