// The leads in partner's singleton suit and the card in a chosen suit by
// the honours of both hands. North declares and is on lead after the side
// has won the tricks so far; South is the dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/sides.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/suit_leads/entries.h"
#include "tests/support/lead_chain_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// North to lead; `played` (when given) replaces the cards gone, and the
// opponents have won `oppTricks` of the tricks.
void NorthLeads(const char* contract, i32 tricks, const char* north, const char* south, const char* east,
                i32 trumpsGone, const char* played = nullptr, i32 oppTricks = 0)
{
    NorthToLeadAfterAce(contract, tricks, north, south, east, trumpsGone, kClubs, false);
    if (played) SetPlayed(played, kEast);
    PlayCounts.TricksNS = tricks - oppTricks;
    FirstPlays = {};
    Auction.FirstBidNS = Auction.FirstBidEW = TCallRec{};
}

} // namespace

// Partner's singleton: unblock a touching honour, a low card to the ace,
// cash a master whose next card does not touch it, stop when one more
// trick defeats the contract, ruff before an opponent who signalled, low
// under the side's winners and into the opponents' suit early.
TEST(PartnerSingletonLeads, RulesInTheSingletonSuit)
{
    // Trumps: North K-Q, South A-J-9-8; the opponents' seven are gone
    // (trumpsGone 7) or one is still out (6).
    const char* allTrumpsGone = "T765432.QJT98762..";
    const char* trumpOut = "T76543.QJT98762..";
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* East;
        i32 TrumpsGone;
        const char* Played;
        i32 Tricks;
        i32 OppTricks;
        bool RhoHighLow;
        bool OppsBidHearts;
        const char* Want;
    } cases[] = {
        {"no singleton: nothing", "KQ.A53.K32.432", "AJ98.K4.QJ5.765", "...", 7, nullptr, 3, 0, false, false, "none"},
        {"the ace over partner's singleton king: unblock", "KQ.A53.K32.432", "AJ98.K.QJ54.765", "...", 7, nullptr, 3, 0,
         false, false, "H3"},
        {"low to partner's singleton ace", "KQ.53.K32.432", "AJ98.A.QJ54.765", "...", 7, nullptr, 3, 0, false, false,
         "H3"},
        {"eight hearts gone, a trump out: not to the ace", "KQ.53.K32.432", "AJ98.A.QJ54.765", "...", 6, trumpOut, 3, 0,
         false, false, "none"},
        {"eight hearts gone, the trumps in: to the ace", "KQ.53.K32.432", "AJ98.A.QJ54.765", "...", 7, allTrumpsGone, 3,
         0, false, false, "H3"},
        {"A-Q over partner's small singleton: cash the ace", "KQ.AQ3.K32.432", "AJ98.4.QJ54.765", "...", 7, nullptr, 3,
         0, false, false, "HA"},
        {"A-K touching: not cashed here", "KQ.AK3.K32.432", "AJ98.4.QJ54.765", "...", 7, nullptr, 3, 0, false, false,
         "none"},
        {"early, into the opponents' heart suit", "KQ.Q53.K32.432", "AJ98.4.QJ54.765", "...", 7, nullptr, 2, 0, false,
         true, "H3"},
        {"the third trick done: not into their suit", "KQ.Q53.K32.432", "AJ98.4.QJ54.765", "...", 7, nullptr, 3, 0,
         false, true, "none"},
        {"one more trick defeats us, no heart master: stop", "KQ.Q53.K32.432", "AJ98.4.QJ54.765", "...", 7, nullptr, 2,
         2, false, true, "none"},
        // One trump (the four) out with East; partner holds only trumps and
        // the singleton heart, and West signalled high-low in hearts.
        {"partner to ruff before the signaller can", "32.Q53.K32.4", "AKQ.4..", "4.K..", 7, nullptr, 3, 0, true,
         false, "C2"},
        {"no signal: no ruff", "32.Q53.K32.4", "AKQ.4..", "4.K..", 7, nullptr, 3, 0, false, false, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Two tricks lost at five spades: one more defeats the contract.
        NorthLeads(c.OppTricks > 0 ? "5s" : "4s", c.Tricks, c.North, c.South, c.East, c.TrumpsGone, c.Played,
                   c.OppTricks);
        if (c.RhoHighLow) {
            FirstPlays[kWest][kHearts][1] = TCardRec{kNine, kHearts};
            FirstPlays[kWest][kHearts][2] = TCardRec{kThree, kHearts};
        }
        if (c.OppsBidHearts) Auction.FirstBidEW = TCallRec{'1', 'h', 'E'};
        CurSuit = kDiamonds;
        bool done = false;
        PartnerSingletonLeadRules(done);
        EXPECT_EQ(NorthChoice(done), c.Want);
        // Undecided, CurSuit is back where it was.
        if (!done) {
            EXPECT_EQ(CurSuit, kDiamonds);
        }
    }
}

// The card in the chosen suit: a low card in a small slam's finesse
// position, the top card from partner's touching tops or equivalent tops,
// the grand slam's unblock at trick nine, and the low or top card else.
TEST(ChosenSuitHonourLeads, CardByBothHandsHonours)
{
    struct Case {
        const char* Name;
        const char* Contract;
        i32 Tricks;
        const char* North;
        const char* South;
        const char* Played;
        bool NorthIsDummy;
        const char* Want;
    } cases[] = {
        {"small slam, K-10-x opposite A-x, Q and J out: low", "6s", 3, "KQ.KT5.K32.43", "AJ98.A4.QJ54.765", nullptr,
         false, "H5"},
        {"the same at game: the equivalent king first", "4s", 3, "KQ.KT5.K32.43", "AJ98.A4.QJ54.765", nullptr, false,
         "HK"},
        {"partner's touching K-Q: the top card", "4s", 3, "KQ.532.K32.43", "AJ98.KQ4.QJ5.765", nullptr, false, "H5"},
        {"partner's touching tops, no heart held: nothing named", "4s", 3, "KQ..K32.43", "AJ98.KQ4.QJ5.765", nullptr,
         false, "none"},
        {"Q-x-x under partner's A-x-x, the king out: low", "4s", 3, "KQ.Q52.K32.43", "AJ98.A43.QJ5.765", nullptr,
         false, "H2"},
        // A grand slam with trick eight done, the dummy North's Q-x under
        // partner's K-x-x (the ace gone) and partner down to two side suits.
        {"grand slam at trick nine: unblock the queen", "7s", 8, "KQ.Q5.3.", ".K43.J2.", "AJT98765432.A..", true, "HQ"},
        {"grand slam at trick eight: low", "7s", 7, "KQ.Q5.3.", ".K43.J2.", "AJT98765432.A..", true, "H5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthLeads(c.Contract, c.Tricks, c.North, c.South, "...", 7, c.Played);
        // South's four trumps are gone as well in the grand slam rows.
        if (c.Played) TrumpsPlayedNS = 4;
        if (c.NorthIsDummy) {
            // South declares: North leads from the dummy.
            SetContract(c.Contract, kSouth);
            DeriveStartOfPlay();
            SeatToPlay(kNorth);
        }
        ChosenSuit = kHearts;
        bool done = false;
        ChosenSuitHonourLeadRules(done);
        EXPECT_EQ(NorthChoice(done), c.Want);
        EXPECT_EQ(CurSuit, kHearts);
    }
}
