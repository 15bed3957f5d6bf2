// The mid-play leads once game is reached and for trump control: the strong
// side suit at game, a low card toward partner's A-K-J (or, at a slam, the
// mark on its ace), and the trump-control steps with the right-hand
// opponent out of trumps. North declares spades and is on lead; South is
// the dummy; the last trick was North's ace of clubs.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/suit_lead_services.h"
#include "play/suit_leads/mid_lead_frame.h"
#include "tests/support/lead_chain_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Lead {
    bool Done = false;
    std::string Card;
};

// North leads in `contract` after `tricks`; the strong suit is given, not
// searched, and West has shown out of trumps when `westOutOfTrumps`.
Lead RunGroup(const char* contract, i32 tricks, const char* north, const char* south, const char* east,
              i32 trumpsGone, i32 strongSuit, bool westOutOfTrumps)
{
    NorthToLeadAfterAce(contract, tricks, north, south, east, trumpsGone, kClubs, false);
    AceSuitMarks = {};
    ShowedOutOf(kWest, kSpades) = westOutOfTrumps;
    StrongSideSuit = strongSuit;
    TMidLeadFacts f = TakeMidLeadFacts();
    f.StrongSuit = strongSuit;
    Lead out;
    MidGameTrumpControlRules(out.Done, f);
    out.Card = NorthChoice(out.Done);
    return out;
}

} // namespace

// At game, without the trumps to draw theirs, the strong side suit lacking
// its master goes low; below game, or with the master, it does not, and
// CurSuit goes back to the last trick's suit.
TEST(MidGameTrumpControl, StrongSideSuitAtGame)
{
    struct Case {
        const char* Name;
        const char* Contract;
        const char* North;
        const char* Want;
    } cases[] = {
        {"game, the heart ace out: low heart", "4s", "32.KJ32.K2.432", "H2"},
        {"three spades is not game", "3s", "32.KJ32.K2.432", "none"},
        {"North holds the heart master", "4s", "32.AJ32.K2.432", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Lead got = RunGroup(c.Contract, 3, c.North, "8765.Q54.AQ3.765", "...", 0, kHearts, false);
        EXPECT_EQ(got.Card, c.Want);
        if (!got.Done) {
            EXPECT_EQ(CurSuit, kClubs);
        }
    }
}

// Partner's A-K-J of a seven-card heart fit over North's Q-x, a club suit
// partner is void in: the low heart and hearts planned, from the fifth
// trick; the suit that runs from partner's hand anyway (partner out of
// trumps with A-K-J-10-x, all trumps in) gets no low card. At a slam the
// early tricks mark the heart ace instead and decide nothing.
TEST(MidGameTrumpControl, LowTowardPartnersAceKingJack)
{
    struct Case {
        const char* Name;
        const char* Contract;
        i32 Tricks;
        const char* North;
        const char* South;
        i32 TrumpsGone;
        const char* Want;
        bool AceMarked;
    } cases[] = {
        {"the fifth trick: low heart", "4s", 4, "32.Q3.8765.K2", "54.AKJ54..Q43", 0, "H3", false},
        {"the fourth trick: not yet", "4s", 3, "32.Q3.8765.K2", "54.AKJ54..Q43", 0, "none", false},
        {"partner runs A-K-J-10-x without trumps", "4s", 4, "32.Q3.8765.K2", ".AKJT4..Q43", 11, "none", false},
        {"a slam's early trick: the ace suit marked", "6s", 3, "32.Q3.8765.K2", "54.AKJ54..Q43", 0, "none", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PlanSuits = {};
        const Lead got = RunGroup(c.Contract, c.Tricks, c.North, c.South, "...", c.TrumpsGone, 0, false);
        EXPECT_EQ(got.Card, c.Want);
        EXPECT_EQ(AceSuitMark(kHearts), c.AceMarked);
        if (got.Done) {
            EXPECT_EQ(PlanSuits[0], kHearts);
        }
    }
}

// West out of trumps and partner's top trump over East's last two: below
// four, a low card of partner's void suit; at game the same hands lead the
// lowest trump. Down to trumps and hearts opposite partner's heart void,
// North cashes its top heart when partner's trumps match its hearts or three
// of the four top honours are seen; else the lowest trump. The low card
// toward partner's A-K-J passes the steps over even without a card to lead.
TEST(MidGameTrumpControl, TrumpControlSteps)
{
    struct Case {
        const char* Name;
        const char* Contract;
        const char* North;
        const char* South;
        bool WestOut;
        const char* Want;
    } cases[] = {
        {"three spades: low in partner's diamond void", "3s", "32.Q43..9876", "AK4.J65.8765.", true, "D6"},
        {"four spades: the lowest trump instead", "4s", "32.Q43..9876", "AK4.J65.8765.", true, "S2"},
        {"West still holds trumps: nothing", "4s", "32.Q43..9876", "AK4.J65.8765.", false, "none"},
        {"K-Q-x opposite partner's three trumps: the king", "4s", "32.KQ4..", "AK4..8765.432", true, "HK"},
        {"K-Q-x-x: the lowest trump", "4s", "32.KQ54..", "AK4..8765.432", true, "S2"},
        {"K-Q-J-x: three top honours seen, the king", "4s", "32.KQJ4..", "AK4..8765.432", true, "HK"},
        // Partner's seven hearts to the A-K-J opposite North's void: the
        // low-heart rule takes the lead over and finds no card; the trump
        // steps are not tried. Without the jack they lead the lowest trump.
        {"partner's A-K-J suit, North void: nothing", "4s", "32..8765.K32", "AK4.AKJ6543..", true, "none"},
        {"partner's A-K-T suit: the lowest trump", "4s", "32..8765.K32", "AK4.AKT6543..", true, "S2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // East holds the opponents' last two trumps; the six higher are gone.
        const Lead got = RunGroup(c.Contract, 5, c.North, c.South, "65...", 6, 0, c.WestOut);
        EXPECT_EQ(got.Card, c.Want);
    }
}
