// Dummy's third hand after the declarer's lead while the declarer's card is
// winning: nothing to do, the follow-up discard, the cheap card of equals,
// the unblocking ace and the notrump long suit.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_run_tests.h"
#include "play/third_hand/dummy_third_hand.h"
#include "tests/support/dummy_third_facts.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct UnderCase {
    const char* Name;
    Table T;
    std::function<void()> Memory;
    bool Ends;         // the chain ends here
    const char* Want;  // "-" when no card is chosen
};

struct FactsCase {
    UnderCase C;
    i32 TricksDone = 0;
    bool TrumpsCounted = false;
    bool LedSideLong = false;
};

void RunCases(const std::vector<FactsCase>& cases)
{
    for (const FactsCase& fc : cases) {
        const UnderCase& c = fc.C;
        SetTable(c.T);
        PlanSuits = {};
        PlanActiveF = false;
        FollowUpLead = TFollowUpLeadRec{};
        if (c.Memory) c.Memory();
        CurSuit = CurrentTrick[1].Suit;
        FindLowestWinningCd(false);
        const DummyThirdFacts f = DummyThirdFactsOf(fc.TricksDone, fc.TrumpsCounted, fc.LedSideLong);
        bool done = false, skip = false;
        const bool ends = DummyThirdUnderDeclarersWinner(done, skip, f);
        EXPECT_EQ(ends, c.Ends) << c.Name;
        EXPECT_FALSE(skip) << c.Name;
        if (std::string(c.Want) == "-") {
            EXPECT_FALSE(done) << c.Name << ": " << CursorCardText();
        } else {
            EXPECT_TRUE(done) << c.Name;
            EXPECT_EQ(CursorCardText(), c.Want) << c.Name;
        }
    }
    Prefs.Advanced = 1;
    Prefs.Basic = 0;
}

void Intermediate() { Prefs.Advanced = 0; }

// Four spades by South; South leads the heart ace, West follows low.
const Trick kHeartAce{{3, "HA"}, {4, "H2"}};

} // namespace

TEST(DummyThirdUnderWinner, DeclarersWinningCardCases)
{
    RunCases({
        {{"dummy void without trumps leaves the discard to the caller",
          {"4s", 3, {"..KQ5432.765432", "KQJ.KQJ3.JT9.KQJ", "AT98765.T9.A8.A", "432.87654.76.T98"}, "", kHeartAce, 1},
          nullptr, true, "-"}},
        {{"follow-up suit planned for dummy: its low card there",
          {"4s", 3, {"32..KQ5432.76543", "KQJ.KQJ3.JT9.KQJ", "AT98765.T9.A8.A", "4.87654.76.T982"}, "", kHeartAce, 1},
          [] {
              Intermediate();
              FollowUpLead = TFollowUpLeadRec{kClubs, kNorth};
          },
          true, "C2"}},
        {{"declarer's ace over dummy's king-queen: the cheap card of the run",
          {"3n", 3, {"KQ.K32.K5432.543", "JT9.QJT9.QJT.QJT", "5432.A54.A7.A76", "87.876.986.K98"},
           "", Trick{{3, "SA"}, {4, "S6"}}, 1},
          nullptr, true, "SQ"}},
        {{"dummy's ace-jack over the declarer's king with the queen fallen: unblock the ace",
          {"3n", 3, {"AJ5.5432.5432.54", "T98.AKQ.AKQ.KQJ", ".JT9.JT9.T9876", "7643.876.876.A32"}, "",
           Trick{{3, "SK"}, {4, "SQ"}}, 1},
          nullptr, true, "SA"}},
        {{"follow-up suit planned for the declarer: a discard, not a ruff",
          {"4s", 3, {"32..KQ5432.76543", "KQJ.KQJ3.JT9.KQJ", "AT98765.T9.A8.A", "4.87654.76.T982"}, "", kHeartAce, 1},
          [] {
              Intermediate();
              FollowUpLead = TFollowUpLeadRec{kClubs, kSouth};
          },
          true, "D3"}},
    });
}

TEST(DummyThirdUnderWinner, LeftToLaterRules)
{
    RunCases({
        // None of these rules fires; the long-suit group after them plays low.
        {{"dummy's small cards below the declarer's ace are not the side's run",
          {"3n", 3, {"54.K32.K5432.543", "JT9.QJT9.QJT.QJT", "K32.A54.A7.A76", "87.876.986.K98"}, "",
           Trick{{3, "SA"}, {4, "S6"}}, 1},
          nullptr, true, "S4"}},
    });
}

TEST(DummyThirdUnderWinner, LowCardOutsideTheSideRun)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        bool Want;
    };
    const Case cases[] = {
        {"touching with partner's ace", "KQ.AK2.AK2.AK432", "AJ.QJ3.QJ3.QJ765", false},
        {"a gap below the king", "K5.AK2.AK2.AK432", "AJ.QJ3.QJ3.QJ765", true},
        {"the ace is out", "KQ.AK2.AK2.AK432", "J2.QJ3.QJ3.QJ765", true},
        {"void", ".AK2.AK32.AK5432", "AJ.QJ3.QJ3.QJ765", false},
    };
    for (const Case& c : cases) {
        SetTable({"3n", 3, {c.North, "T98.T98.T98.T98", c.South, "76543.7654.7654."}, "", Trick{}, 1});
        CurSeat = kNorth;
        CurSuit = kSpades;
        EXPECT_EQ(LowCardOutsideSideRun(), c.Want) << c.Name;
    }
}
