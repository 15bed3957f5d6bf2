// The mid-play leads toward partner's winners: a trump toward partner's ace
// after the left-hand opponent opened, the return of a suit the right-hand
// opponent showed out of, and the long-fit rule. North declares spades and is on lead;
// South is the dummy; the last trick was North's ace of clubs.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/mid_lead_frame.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/lead_chain_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void NorthLeads(i32 tricks, const char* north, const char* south, i32 trumpsGone)
{
    NorthToLeadAfterAce("4s", tricks, north, south, "...", trumpsGone, kClubs, false);
    Auction.FirstBidNS = Auction.FirstBidEW = TCallRec{};
    WinnerMemo = PrevWinnerMemo = TWinnerMemoRec{};
    LdToPartnerF = false;
    PointsShown = {};
}

std::string RunGroup(bool& done)
{
    const TMidLeadFacts f = TakeMidLeadFacts();
    done = false;
    MidTowardPartnerWinnerRules(done, f);
    return NorthChoice(done);
}

} // namespace

// The side's long trumps under partner's ace, the king out and East (on
// North's left) the opener: North's queen over partner's low trumps, a low
// trump from the ten; nothing with the king held or West the opener.
TEST(MidTowardPartnerWinner, TrumpTowardPartnersAce)
{
    struct Case {
        const char* Name;
        const char* North;
        WideChar Opener;
        const char* Want;
    } cases[] = {
        {"Q-J-x opposite A-x-x-x: the queen", "QJ3.Q43.K2.7654", 'E', "SQ"},
        {"T-9-x: a low trump", "T93.Q43.K2.7654", 'E', "S3"},
        {"the king held: nothing", "KJ3.Q43.K2.7654", 'E', "none"},
        {"West opened: nothing", "QJ3.Q43.K2.7654", 'W', "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeads(3, c.North, "A542.A52.QJ3.32", 0);
        MarkLongSuit(kSpades);
        Auction.FirstBidEW = TCallRec{'1', 'h', c.Opener};
        bool done = false;
        EXPECT_EQ(RunGroup(done), c.Want);
        EXPECT_EQ(LdToPartnerF, done);
        if (!done) {
            EXPECT_EQ(CurSuit, kClubs);
        }
    }
}

// Every trump in and West out of hearts, where partner's ace wins: a low
// heart back; the ten when North won the last
// trick with the jack over partner's ace.
TEST(MidTowardPartnerWinner, ReturnSuitRhoShowedOut)
{
    struct Case {
        const char* Name;
        const char* North;
        bool WonWithJack;
        const char* Want;
    } cases[] = {
        {"partner's ace: the low heart back", "32.Q43.K2.765", false, "H3"},
        {"West not out of hearts: nothing", "32.Q43.K2.765", false, "none"},
        {"the jack won the last trick: the ten", "32.T43.K2.765", true, "HT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeads(3, c.North, "AK.A52.QJ3.432", 9);
        ShowedOutOf(kWest, kHearts) = std::string(c.Name).find("not out") == std::string::npos;
        if (c.WonWithJack) {
            LeadCard = TCardRec{kJack, kHearts};
            LeadCard.Seat = kNorth;
            WinnerMemo = TWinnerMemoRec{kNorth, kHearts, false};
        }
        bool done = false;
        EXPECT_EQ(RunGroup(done), c.Want);
    }
}

// Partner down to trumps and A-K-J-x of the long heart fit over North's
// ten: the long-fit rule leads the low heart toward partner; with a master
// to cash or a second side suit in partner's hand it stands aside.
TEST(MidTowardPartnerWinner, LongFitTowardPartner)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* Want;
        bool ToPartner;
    } cases[] = {
        {"the low heart toward partner", "32.T9542.K2.765", "AK.AKJ3..", "H2", true},
        {"a diamond master to cash: not this rule", "32.T9542.K2.A65", "AK.AKJ3..", "none", false},
        {"partner holds clubs too: not this rule", "32.T9542.K2.765", "AK.AKJ3.Q..", "none", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeads(3, c.North, c.South, 9);
        LongFitSuit = kHearts;
        bool done = false;
        EXPECT_EQ(RunGroup(done), c.Want);
        EXPECT_EQ(LdToPartnerF, c.ToPartner);
    }
}

// A small slam, partner's A-K and four more hearts over North's J-x with
// the queen out and hearts the finesse suit: after East's 1NT the jack when
// East's points shown plus two pass the top of the opponents' range (15-17:
// 16 points do, 15 do not; 16-18: 17 do, 16 do not; 12-14: 15 do), else the
// low heart.
TEST(MidTowardPartnerWinner, LongFitJackThroughNotrumpOpener)
{
    struct Case {
        const char* Name;
        i32 Shown;
        const char* Range;
        const char* Want;
    } cases[] = {
        {"16 shown against 15-17: the jack", 16, "EnemyT15_17", "HJ"},
        {"15 shown against 15-17: low", 15, "EnemyT15_17", "H5"},
        {"17 shown against 16-18: the jack", 17, "EnemyT16_18", "HJ"},
        {"16 shown against 16-18: low", 16, "EnemyT16_18", "H5"},
        {"15 shown against 12-14: the jack", 15, "EnemyT12_14", "HJ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PrefsRestore keep;
        NorthLeads(3, "32.J5.K32.7654", "AK.AK7643..", 9);
        SetContract("6s", kNorth);
        SetConvs({{"EnemyT15_17", 0}, {"EnemyT16_18", 0}, {"EnemyT12_14", 0}, {c.Range, 1}});
        LongFitSuit = kHearts;
        FinesseSuit = kHearts;
        Auction.FirstBidEW = TCallRec{'1', 't', 'E'};
        PointsShownOf(kEast) = c.Shown;
        bool done = false;
        EXPECT_EQ(RunGroup(done), c.Want);
        EXPECT_TRUE(LdToPartnerF);
    }
}
