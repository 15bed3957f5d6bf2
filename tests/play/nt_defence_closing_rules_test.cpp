// The defenders' last notrump lead rules (aces, dummy's weaknesses and the
// closing rules), called as a group with the entry values loaded as the
// lead routine loads them. South declares three notrump, North is the
// dummy, East is on lead.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/conventions.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/state.h"
#include "play/notrump/nt_lead_frame.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "tests/support/nt_defence_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Trick = std::vector<std::pair<i32, const char*>>;

struct Case {
    const char* Name;
    const char* Hands[4];  // N, E, S, W now (spades.hearts.clubs.diamonds)
    const char* Played;
    Trick Last;            // the last trick, in the order played; East won it
    const char* Want;      // the card led, "none" when the group decides nothing
    i32 TrickNo = 2;       // the trick about to be led
    std::pair<i32, const char*> Opening = {0, ""};  // the opening lead after trick 2
    bool Advanced = false;
    TCallRec OppFirst = kEmptyCall;  // North-South's first bid
    TCallRec SideFirst = kEmptyCall; // East-West's first bid
    i32 Leader = kEast;              // the defender on lead
    i32 SidePoints = 0;              // the leader's and dummy's points together, when set
};

void RunCase(const Case& c)
{
    SCOPED_TRACE(c.Name);
    SetNTDefence({{c.Hands[0], c.Hands[1], c.Hands[2], c.Hands[3]}, c.Played, c.Last, c.Leader, c.TrickNo}, c.Opening);
    CurSeat = BidSeat = SavedSeat = c.Leader;
    BidLetter = SeatToLetter(c.Leader);
    TNTLeadFrame f;
    f.PrevSuit = LeadCard.Suit;
    f.CardsPlayed = c.TrickNo - 1;
    f.Dummy = kNorth;
    f.Partner = PartnerOf(c.Leader);
    f.IsDefender = true;
    f.DeclLetter = 'S';
    f.SideFirst = c.SideFirst;
    CurSuit = f.PrevSuit;
    for (i32 s = 1; s <= 4; ++s) CountedLenRef(s) = HeldCount(kNorth, s);
    ShowedOut = {};
    ConvCards.RevSignF = ConvCards.EnemyRevSignF = 0;
    Prefs.Advanced = c.Advanced ? 1 : 0;
    Prefs.Basic = 0;
    ConvCards.EnemyT15_17 = 1;  // East-West open a strong notrump
    ConvCards.EnemyT12_14 = ConvCards.EnemyT16_18 = 0;
    const i32 hcp = HCP;
    if (c.SidePoints > 0) HCP = c.SidePoints - DummyShape.HCP;
    Auction.FirstBidNS = c.OppFirst;
    Auction.FirstBidEW = kEmptyCall;
    bool done = false;
    NTDefenceClosingRules(done, f);
    EXPECT_EQ(ChosenLeadOf(c.Leader, done), c.Want);
    Auction.FirstBidNS = kEmptyCall;
    HCP = hcp;
}

} // namespace

// Trick 1: partner's four of hearts won by East's king; East holds the
// ace of clubs and no long suit.
TEST(NTDefenceClosingRules, UnplayedAces)
{
    const Trick t1 = {{kWest, "H4"}, {kNorth, "H2"}, {kEast, "HK"}, {kSouth, "H3"}};
    const Case cases[] = {
        // Dummy's clubs jack-high: the ace is cashed (the continuation scan
        // further on would cash it as well).
        {"an unled ace cashed",
         {"KQ5.AJ9.J54.KQJ", "8762.65.A32.876", "AJT4.QT8.KQT.AT", "93.7.9876.95432"}, ".K432..", t1, "CA"},
        // Dummy's queen over the clubs: low from the ace instead.
        {"the ace underled below dummy's queen",
         {"KQ5.AJ9.Q54.KQJ", "8762.65.A32.876", "AJT4.QT8.KJT.AT", "93.7.9876.95432"}, ".K432..", t1, "C2"},
        // Ace-king-jack over dummy's queen-ten: the king.
        {"the king from ace-king-jack over dummy's queen-ten",
         {"KQ5.AJ9.QT4.KQJ", "8762.65.AKJ.876", "AJT4.QT8.953.AT", "93.7.8762.95432"}, ".K432..", t1, "CK"},
        // Dummy's king over the clubs: the ace stays, and the club lead
        // towards dummy's weak top card is low.
        {"no ace cashed under dummy's king",
         {"KQ5.AJ9.K54.KQJ", "8762.65.A32.876", "AJT4.QT8.QJT.AT", "93.7.9876.95432"}, ".K432..", t1, "C2"},
    };
    for (const Case& c : cases) RunCase(c);
}

// Trick 1: partner's four of hearts won by East's king. East's singleton
// club is above dummy's singleton, the first suit where dummy is weak.
TEST(NTDefenceClosingRules, TowardsDummysWeakTopCard)
{
    const Trick t1 = {{kWest, "H4"}, {kNorth, "H2"}, {kEast, "HK"}, {kSouth, "H3"}};
    const char* hands[4] = {"AQ5.AJ9.5.AKQJ2", "87643.65.9.T876", "KJT9.QT8.AKQ.95", "2.7.JT876432.43"};
    const Case cases[] = {
        // No three notrump bid on record: the club is led.
        {"the singleton led towards dummy's weak card",
         {hands[0], hands[1], hands[2], hands[3]}, ".K432..", t1, "C9"},
        // After the opponents' three notrump opening the other minor, where
        // East holds cards, is led instead: its lowest card.
        {"the other minor after a three notrump bid",
         {hands[0], hands[1], hands[2], hands[3]}, ".K432..", t1, "D6", 2, {0, ""}, false, {'3', 't', 'S'}},
    };
    for (const Case& c : cases) RunCase(c);
    EXPECT_EQ(PlanSuits[1], kDiamonds);  // the switch is the plan suit
}

// Trick 1: East led the nine from nine-two in partner's hearts and won it;
// dummy started with three low hearts.
TEST(NTDefenceClosingRules, PartnersBidSuitAgain)
{
    const Trick t1 = {{kEast, "H9"}, {kSouth, "H3"}, {kWest, "H5"}, {kNorth, "H4"}};
    const char* hands[4] = {"AQ5.87.AK4.AKQJ", "8762.2.7632.987", "KJT9.AKQ.QJT.T2", "43.JT6.985.6543"};
    const Case cases[] = {
        // Partner opened one heart: the suit again.
        {"partner's bid suit led again",
         {hands[0], hands[1], hands[2], hands[3]}, ".9543..", t1, "H2", 2, {0, ""}, false, kEmptyCall, {'1', 'h', 'W'}},
        // Partner never bid: nothing here leads hearts again.
        {"no return without partner's bid",
         {hands[0], hands[1], hands[2], hands[3]}, ".9543..", t1, "none"},
    };
    for (const Case& c : cases) RunCase(c);
}

// Trick 1: West's seven of spades won, East discarding; West plays just
// before dummy, whose king of spades is not the master, nor its top card
// of diamonds, the suit the earlier rules leave CurSuit on.
TEST(NTDefenceClosingRules, BackThroughDummyToThePreviousSuit)
{
    const Trick t1 = {{kWest, "S7"}, {kNorth, "S4"}, {kEast, "H2"}, {kSouth, "S3"}};
    const Case cases[] = {
        // West's queen just below dummy's king: the queen through it.
        {"the card below dummy's king led through it",
         {"K5.AJ3.KQJ4.KQ5", ".KT98.T987.JT98", "AT62.Q7.A2.A762", "QJ98.654.653.43"}, "743.2..", t1, "SQ",
         2, {0, ""}, false, kEmptyCall, kEmptyCall, kWest},
        // West's jack is two below the king: spades are not led again.
        {"no lead through dummy with a gap below its king",
         {"K5.AJ3.KQJ4.KQ5", ".KT98.T987.JT98", "AQ62.Q7.A2.A762", "JT98.654.653.43"}, "743.2..", t1, "none",
         2, {0, ""}, false, kEmptyCall, kEmptyCall, kWest},
    };
    for (const Case& c : cases) RunCase(c);
}

// Trick 1: partner's four of hearts won by East's king; dummy's singleton
// jack of spades over East's ten-nine.
TEST(NTDefenceClosingRules, UnderDummysSingletonMajor)
{
    const Trick t1 = {{kWest, "H4"}, {kNorth, "H2"}, {kEast, "HK"}, {kSouth, "H3"}};
    const char* hands[4] = {"J.AJ9.J54.KQ974", "T9632.65.K32.T8", "AK87.QT8.AQT.AJ", "Q54.7.9876.6532"};
    const Case cases[] = {
        // Declarer opened one notrump on East's left: the ten from ten-nine
        // under dummy's jack.
        {"the top of touching cards under dummy's singleton",
         {hands[0], hands[1], hands[2], hands[3]}, ".K432..", t1, "ST", 2, {0, ""}, false, {'1', 't', 'S'}},
        // The dummy opened instead: the ten is not chosen (a later rule
        // leads a low spade).
        {"not after the dummy's own opening",
         {hands[0], hands[1], hands[2], hands[3]}, ".K432..", t1, "S2", 2, {0, ""}, false, {'1', 't', 'N'}},
    };
    for (const Case& c : cases) RunCase(c);
}

// Trick 1: partner's four of hearts won by East's king; East holds the
// ace of spades under dummy's queen and five clubs to the queen-ten under
// dummy's king.
TEST(NTDefenceClosingRules, LongSuitBesideAnAce)
{
    const Trick t1 = {{kWest, "H4"}, {kNorth, "H2"}, {kEast, "HK"}, {kSouth, "H3"}};
    const char* hands[4] = {"Q54.AJ9.K85.KQJ", "A32.65.QT976.T7", "KJT9.QT8.AJ4.A9", "876.7.32.865432"};
    const Case cases[] = {
        // 23 points between East and dummy leave partner about 2 beside
        // declarer's 15: the long clubs, low.
        {"low in the long suit when partner is weak",
         {hands[0], hands[1], hands[2], hands[3]}, ".K432..", t1, "C6", 2, {0, ""}, false, kEmptyCall, kEmptyCall,
         kEast, 23},
        // With 26 the range test fails: the ace is underled below dummy's
        // queen instead.
        {"the ace underled when the points do not fit",
         {hands[0], hands[1], hands[2], hands[3]}, ".K432..", t1, "S2", 2, {0, ""}, false, kEmptyCall, kEmptyCall,
         kEast, 26},
    };
    for (const Case& c : cases) RunCase(c);
}

// Trick 1: East's singleton king of diamonds won; declarer opened three
// notrump. Dummy is void in spades, where East leads low; the return to
// East's minor opening suit needs a card there, and East has none left.
TEST(NTDefenceClosingRules, NoReturnToASuitTheLeaderIsOutOf)
{
    const Trick t1 = {{kEast, "DK"}, {kSouth, "D2"}, {kWest, "D3"}, {kNorth, "D4"}};
    const Case c = {"the low spade stands", {".AKQ5.AKQJ4.T65", "KJ98.764.98765.", "AQT7.JT9.T32.AQ", "65432.832..J987"},
                    "...K432", t1, "S8", 2, {0, ""}, false, {'3', 't', 'S'}};
    RunCase(c);
}
