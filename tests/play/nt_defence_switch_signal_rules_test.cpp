// The defenders' notrump leads that read the early tricks, through the lead
// dispatcher on fixed positions at trick 5: three notrump by South, North
// the dummy with six clubs, East on lead after winning trick 4.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/bid_memory.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "tests/support/nt_defence_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Trick = std::vector<std::pair<i32, const char*>>;

std::string LeadOf(i32 seat)
{
    bool closing = true;
    const bool decided = ChooseLeadCd(&closing);
    return ChosenLeadOf(seat, decided);
}

} // namespace

TEST(NTDefenceSwitchSignal, EarlyTricks)
{
    struct Case {
        const char* Name;
        const char* Hands[4];
        const char* Played;
        Trick Last;
        const char* Want;      // the card led ("" when only the note is checked)
        i32 WantAvoid;
    } cases[] = {
        // Dummy's six clubs with the heart ace beside them: the defenders
        // cannot stop the suit, so it is noted as one to avoid.
        {"dummy's running suit noted", {"3.A8.AKQJ32.", "5.KQ9.T987.3", "K9.J3..AJ64", "T76.65..QT95"}, "AJ42.T742.654.K8",
         {{3, "D2"}, {4, "D8"}, {1, "H2"}, {2, "DK"}}, "", kClubs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetNTDefence({{c.Hands[0], c.Hands[1], c.Hands[2], c.Hands[3]}, c.Played, c.Last, 2, 5}, {4, "S4"});
        const std::string lead = LeadOf(2);
        if (*c.Want != 0) {
            EXPECT_EQ(lead, c.Want);
        }
        EXPECT_EQ(AvoidSuit, c.WantAvoid);
    }
}

// Late in the play, East's long clubs topped by the king under the missing
// ace, dummy out of clubs; trick 8, East won trick 7 in diamonds.
TEST(NTDefenceSwitchSignal, LongSuitBelowTheMaster)
{
    struct Case {
        const char* Name;
        const char* Played;
        const char* Want;
    } cases[] = {
        // One round from the end of the suit: the second card, keeping the
        // king over the ace.
        {"one round left: the second card", "AK5432.KQT98.QT98762.KJT9875", "CJ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetNTDefence({{"QJ9.A73..", "..KJ54.32", "K8.J2.A.Q6", "T76.654.."}, c.Played,
                      {{3, "D4"}, {4, "D5"}, {1, "S2"}, {2, "DK"}}, 2, 8},
                     {4, "S4"});
        EXPECT_EQ(LeadOf(2), c.Want);
    }
}

// Tricks 2 and 3 after a spade opening lead won by East: three notrump by
// South, North the dummy with low spades.
TEST(NTDefenceSwitchSignal, AfterTheOpeningLead)
{
    struct Case {
        const char* Name;
        const char* Hands[4];
        const char* Played;
        Trick Last;
        const char* Want;
        i32 WantPlanSuit;  // the defenders' plan suit afterwards
    } cases[] = {
        // Partner's low spade won by the ace, queen-jack left and dummy low:
        // the top, and spades become the defenders' plan.
        {"queen-jack after partner's low lead", {"93.AJ9.AQJ.KT76", "QJ4.8763.654.98", "K7.KQ5.K87.AQJ4", "T8.T42.T932.532"},
         "A652...", {{4, "S5"}, {1, "S2"}, {2, "SA"}, {3, "S6"}}, "SQ", kSpades},
        // Won with the queen over the jack: the low card first, then the top
        // of the suit as the last answer.
        {"queen won, jack next", {"93.KQ5.K87.AQJ4", "J4.87632.654.98", "K7.AJ9.AQJ.KT76", "AT8.T4.T932.532"},
         "Q652...", {{4, "S5"}, {1, "S2"}, {2, "SQ"}, {3, "S6"}}, "SJ", 0},
        // The ace won partner's low lead and the king, just below it, is now
        // the master: the top card as the last answer.
        {"king next to the winning ace", {"93.KQ5.K87.AQJ4", "KQ4.8762.654.98", "J7.AJ9.AQJ.KT76", "T8.T43.T932.532"},
         "A652...", {{4, "S5"}, {1, "S2"}, {2, "SA"}, {3, "S6"}}, "SK", 0},
        // Declarer's king fell under the ace: the queen is the master over
        // dummy's low spades, cashed with the suit kept as the plan.
        {"master of the opening suit", {"93.KQ5.K87.AQJ4", "Q4.87632.654.98", "7.AJ9.AQJ.KT763", "JT87.T4.T932.52"},
         "AK52...", {{4, "S5"}, {1, "S2"}, {2, "SA"}, {3, "SK"}}, "SQ", kSpades},
        // A weak East after the ace of spades, dummy's king-jack left: the
        // lowest of three hearts where dummy holds the nine-five, as the plan.
        {"fresh suit against a weak dummy holding", {"KJ.95.AKQ8.AQJ4", "43.876.J2.T9876", "Q7.AKQJ.T9.K532", "T98.T432.76543."},
         "A652...", {{4, "S5"}, {1, "S2"}, {2, "SA"}, {3, "S6"}}, "H6", kHearts},
        // The same with king-ten-six: the ten, the second card.
        {"fresh suit from king-ten", {"KJ.95.AKQ8.AQJ4", "43.KT6.J2.T9876", "Q7.AQJ8.T9.K532", "T98.7432.76543."},
         "A652...", {{4, "S5"}, {1, "S2"}, {2, "SA"}, {3, "S6"}}, "HT", kHearts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetNTDefence({{c.Hands[0], c.Hands[1], c.Hands[2], c.Hands[3]}, c.Played, c.Last, 2, 2});
        EXPECT_EQ(LeadOf(2), c.Want);
        EXPECT_EQ(LeadPlan.DefSuit, c.WantPlanSuit);
    }
}
