// The reads the mid-play leads use: an opponent's high-low in a suit, the
// suit of partner's A-K-J over a short holding, and the suit the right-hand
// opponent showed out of where partner's top card wins. North declares
// spades and is on lead; South is the dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/predicates/opp_played_high_low.h"
#include "play/predicates/partner_akj_suit.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/suit_leads/partner_winner_suit_finders.h"
#include "tests/support/lead_chain_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void NorthLeads(const char* north, const char* south)
{
    NorthToLeadAfterAce("4s", 3, north, south, "...", 0, kClubs, false);
    FirstPlays = {};
}

} // namespace

// West is North's right-hand opponent, East its left-hand one.
TEST(MidPlayServiceFinders, OpponentPlayedHighLow)
{
    struct Case {
        const char* Name;
        i32 Seat;
        i32 First, Second;
        i32 Which;
        bool Want;
    } cases[] = {
        {"West nine then three", kWest, kNine, kThree, 1, true},
        {"West three then nine", kWest, kThree, kNine, 1, false},
        {"West's one card the eight", kWest, kEight, 0, 1, true},
        {"West's one card the seven", kWest, kSeven, 0, 1, false},
        {"East's nine-three read for the left", kEast, kNine, kThree, 2, true},
        {"East's nine-three not read for the right", kEast, kNine, kThree, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeads("32.Q43.K2.7654", "AK4.J65.8765.");
        FirstPlays[c.Seat][kHearts][1] = TCardRec{c.First, kHearts};
        if (c.Second != 0) FirstPlays[c.Seat][kHearts][2] = TCardRec{c.Second, kHearts};
        CurSuit = kClubs;
        EXPECT_EQ(OppPlayedHighLow(c.Which, kHearts), c.Want);
        EXPECT_EQ(CurSuit, kClubs);
    }
}

// Partner's A-K-J in a seven- or eight-card fit, North with two or fewer
// and nothing played there.
TEST(MidPlayServiceFinders, PartnerAceKingJackSuit)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* Played;
        i32 Want;
    } cases[] = {
        {"A-K-J-x-x opposite Q-x", "32.Q3.8765.K32", "54.AKJ54..Q43", "", kHearts},
        {"North holds three", "32.Q32.876.K32", "54.AKJ54..Q43", "", 0},
        {"a heart gone", "32.Q3.8765.K32", "54.AKJ54..Q43", ".T...", 0},
        {"a nine-card fit", "32.Q3.8765.K32", "5.AKJ6543..Q4", "", 0},
        {"partner's A-K-Q", "32.J3.8765.K32", "54.AKQ54..Q43", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeads(c.North, c.South);
        SetPlayed(c.Played);
        ChosenSuit = 0;
        CurSuit = kClubs;
        EXPECT_EQ(FindPartnerAKJShortFit(), c.Want != 0);
        EXPECT_EQ(ChosenSuit, c.Want);
        EXPECT_EQ(CurSuit, kClubs);
    }
}

// West out of a suit North holds, East not, partner's top card there a
// sure winner and an honour still out.
TEST(MidPlayServiceFinders, SuitRhoShowedOutPartnerWins)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        bool EastOut;
        i32 Want;
    } cases[] = {
        {"partner's ace, West out", "32.843.K2.7654", "AK4.A65.8765.", false, kHearts},
        {"East out as well", "32.843.K2.7654", "AK4.A65.8765.", true, 0},
        {"every heart honour ours", "32.KQ3.K2.7654", "AK4.AJ5.8765.", false, 0},
        {"partner's queen is no winner", "32.843.K2.7654", "AK4.Q65.8765.", false, 0},
        {"North holds no heart", "32..K2.765432", "AK4.A65.8765.", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeads(c.North, c.South);
        ShowedOutOf(kWest, kHearts) = true;
        ShowedOutOf(kEast, kHearts) = c.EastOut;
        ChosenSuit = 0;
        CurSuit = kClubs;
        EXPECT_EQ(FindSuitRhoShowedOutPartnerWins(), c.Want != 0);
        EXPECT_EQ(ChosenSuit, c.Want);
        EXPECT_EQ(CurSuit, kClubs);
    }
}
