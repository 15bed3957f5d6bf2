// The follow-up rules of the winner memo's suit in the declaring side's
// second notrump lead cascade, run through the whole cascade: three notrump
// by South on lead, North the dummy, the opponents' cards out of sight.
// Each row sets the memo (and the notes its rule reads) so that the earlier
// rules pass and the rule named decides.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>

#include "core/prefs.h"
#include "core/state.h"
#include "play/notrump/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/winner_memo.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Position {
    const char* South;
    const char* North;
    const char* Played = "";
    TWinnerMemoRec Memo = {3, kHearts, false};
    i32 PlayedBy = 0;               // the seat credited with the cards played
};

// The player level the rows change, put back after each test.
class WinnerMemoFollowUpRules : public ::testing::Test {
protected:
    void TearDown() override { Prefs.Advanced = advanced_; }

private:
    std::uint8_t advanced_ = Prefs.Advanced;
};

void Place(const Position& p)
{
    ClearPlayRuleMemory();
    Prefs.Advanced = 0;
    SouthLeadsAsDeclarer("3t", p.South, p.North, p.Played, p.PlayedBy);
    Auction.FirstBidNS = Auction.FirstBidEW = TCallRec{};
    OvercallerNS = OvercallerEW = ' ';
    CardsPlayedBy(3) = 3;
    LeadCard.Suit = kClubs;
    WinnerMemo = p.Memo;
    // The lead's dispatcher saves the leader before the rules run.
    SavedSeat = 3;
}

std::string RunCascade()
{
    bool done = false, stop = false, skip = false;
    FurtherOffNTLeadRules(done, stop, skip);
    return ChosenLeadOf(3, done);
}

void NoExtra() {}
// Hearts were led first and South's heart master is noted for South.
void OpeningHeartsNoted()
{
    OpeningLd.Suit = kHearts;
    SuitSeatNote.Seat = 3;
    SuitSeatNote.Suit = kHearts;
}
void LhoOut() { ShowedOutOf(4, kHearts) = true; }

struct Case {
    const char* Name;
    Position Pos;
    void (*Extra)();
    const char* Want;
};

void RunCases(const Case* begin, const Case* end)
{
    for (const Case* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->Name);
        Place(c->Pos);
        c->Extra();
        EXPECT_EQ(RunCascade(), c->Want);
    }
}

} // namespace

// Cashing the suit's last winners and leading toward partner's entry.
TEST_F(WinnerMemoFollowUpRules, MasterCashedOrPartnerReached)
{
    const Case cases[] = {
        {"opening suit's master: partner's A-Q over the jack, the jack first",
         {"J32.A32.432.432", "AQ4.54.765.765"}, OpeningHeartsNoted, "SJ"},
        {"partner's A-T over the jack: low toward the entry",
         {"J32.A32.432.432", "AT4.54.765.765"}, OpeningHeartsNoted, "S2"},
        {"partner's A-K over the jack: low toward the entry",
         {"J32.A32.432.432", "AK4.54.765.765"}, OpeningHeartsNoted, "S2"},
        {"the master not noted for South: no lead to the entry",
         {"J32.A32.432.432", "AQ4.54.765.765"}, NoExtra, "none"},
        {"twelve played: the last card cashed",
         {"2.A.432.5432", "3..765.765", ".KQJT98765432.."}, NoExtra, "HA"},
        {"twelve played, the last card the two beside partner's void: kept",
         {"2.2.432.5432", "3..765.765", ".AKQJT9876543.."}, NoExtra, "none"},
        {"one card out, left-hand opponent out, no entry: the master",
         {"2.A32.432.5432", "3.54.765.765", ".KQJT987.."}, LhoOut, "HA"},
        {"singleton master beside partner's K-Q-x: the singleton",
         {"2.A.432.5432", "3.KQ3.765.765"}, NoExtra, "HA"},
        {"singleton master beside partner's K-Q only: no lead",
         {"2.A.432.5432", "3.KQ.765.765"}, NoExtra, "none"},
    };
    RunCases(std::begin(cases), std::end(cases));
}

TEST_F(WinnerMemoFollowUpRules, OpeningSuitMasterRecordsTheLowLead)
{
    Place({"J32.A32.432.432", "AT4.54.765.765"});
    OpeningHeartsNoted();
    EXPECT_EQ(RunCascade(), "S2");
    EXPECT_TRUE(PlanRecFlag);
    Place({"J32.A32.432.432", "AQ4.54.765.765"});
    OpeningHeartsNoted();
    EXPECT_EQ(RunCascade(), "SJ");
    EXPECT_FALSE(PlanRecFlag);
}

TEST_F(WinnerMemoFollowUpRules, LastCardCashedEndsTheMemo)
{
    Place({"2.A.432.5432", "3..765.765", ".KQJT98765432.."});
    EXPECT_EQ(RunCascade(), "HA");
    EXPECT_EQ(WinnerMemo.Suit, 0);
}

// Partner's memo: unblocking, the long fit as the plan, partner's winners.
TEST_F(WinnerMemoFollowUpRules, PartnersMemoSuit)
{
    const Case cases[] = {
        {"partner's king played just below South's ace: the ace unblocks",
         {"2.A32.432.5432", "3.Q54.765.765", ".K..", {1, kHearts, false}, 1}, LhoOut, "HA"},
        {"the king played by an opponent: no unblock",
         {"2.A32.432.5432", "3.Q54.765.765", ".K..", {1, kHearts, false}, 2}, LhoOut, "none"},
        {"partner's bare ace, the longest marked suit elsewhere: nothing here",
         {"2.Q32.432.5432", "3.A.765.765", "", {1, kHearts, false}},
         [] { AceSuitMark(kClubs) = true; }, "none"},
        {"partner's bare ace, no marked suit: toward partner's winner",
         {"2.Q32.432.5432", "3.A.765.765", "", {1, kHearts, false}}, NoExtra, "H2"},
        {"the left-hand opponent out with a card to spare: low to partner's entry",
         {"2.A32.432.5432", "A3.54.765.765", "", {1, kHearts, false}},
         [] { LhoOut(); Prefs.Advanced = 1; }, "S2"},
        {"the same below the Advanced level", {"2.A32.432.5432", "A3.54.765.765", "", {1, kHearts, false}}, LhoOut, "none"},
    };
    RunCases(std::begin(cases), std::end(cases));
}

TEST_F(WinnerMemoFollowUpRules, ShortSuitHandsOverToTheLongFit)
{
    Place({"2.A3.QJ432.543", "3.K54.AK765.765", "", {1, kHearts, false}});
    LongFitSuit = kClubs;
    RunCascade();
    EXPECT_EQ(PlanSuits[0], kClubs);
    EXPECT_TRUE(PlanActiveF);
    Place({"2.A3.QJ432.543", "3.K54.AK765.765", "", {1, kHearts, false}});
    LongFitSuit = kDiamonds;
    RunCascade();
    EXPECT_EQ(PlanSuits[0], 0);
}

// South's own memo: partner's winner after his earlier memo, and the
// finesse suit at three notrump after a silent left-hand opener.
TEST_F(WinnerMemoFollowUpRules, SouthsMemoSuit)
{
    const Case cases[] = {
        {"partner won the memo before: low in the memo's suit, not the earlier one",
         {"32.A32.432.5432", "4.K54.765.765"}, [] { PrevWinnerMemo = {1, kSpades, false}; }, "H2"},
        {"the earlier memo South's own: no lead",
         {"32.A32.432.5432", "4.K54.765.765"}, [] { PrevWinnerMemo = {3, kSpades, false}; }, "none"},
        {"the finesse suit under the silent left-hand opener: the queen",
         {"2.QJ2.432.5432", "3.A54.765.765"},
         [] { FinesseSuit = kHearts; Auction.FirstBidEW = {'1', 'd', 'W'}; }, "HQ"},
        {"the opener on the right: no lead",
         {"2.QJ2.432.5432", "3.A54.765.765"},
         [] { FinesseSuit = kHearts; Auction.FirstBidEW = {'1', 'd', 'E'}; }, "none"},
    };
    RunCases(std::begin(cases), std::end(cases));
}
