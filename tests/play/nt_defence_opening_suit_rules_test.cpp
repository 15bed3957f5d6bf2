// The defenders' notrump leads that continue or leave the opening suit,
// called in their group with the entry values loaded as the lead routine
// loads them, so that no earlier group decides first. South declares three
// notrump, North is the dummy, East is on lead at trick 2.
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
    Trick Last;            // trick 1, in the order played; East won it
    const char* Want;      // the card led, "none" when the group decides nothing
    i32 WantPlanSuit = -1; // PlanSuits[1] afterwards, -1 when not checked
    i32 TrickNo = 2;       // the trick about to be led
    std::pair<i32, const char*> Opening = {0, ""};  // the opening lead after trick 2
    i32 Avoid = 0;         // AvoidSuit on entry
    std::pair<i32, i32> ShownOut = {0, 0};  // a seat marked out of a suit
    bool Advanced = false;
    TCallRec SideFirst = kEmptyCall;  // East-West's first bid
    bool ReverseSignals = false;      // East-West's signals
};

void RunCase(const Case& c)
{
    SCOPED_TRACE(c.Name);
    SetNTDefence({{c.Hands[0], c.Hands[1], c.Hands[2], c.Hands[3]}, c.Played, c.Last, kEast, c.TrickNo}, c.Opening);
    CurSeat = BidSeat = SavedSeat = kEast;
    TNTLeadFrame f;
    f.PrevSuit = LeadCard.Suit;
    f.CardsPlayed = c.TrickNo - 1;
    f.Dummy = kNorth;
    f.Partner = kWest;
    f.IsDefender = true;
    f.DeclLetter = 'S';
    f.SideFirst = c.SideFirst;
    CurSuit = f.PrevSuit;
    PlanSuits[1] = 0;
    AvoidSuit = c.Avoid;
    for (i32 s = 1; s <= 4; ++s) CountedLenRef(s) = HeldCount(kNorth, s);
    ShowedOut = {};
    if (c.ShownOut.first != 0) ShowedOutOf(c.ShownOut.first, c.ShownOut.second) = true;
    ConvCards.RevSignF = 0;  // plain signals: a seven to a jack encourages
    ConvCards.EnemyRevSignF = c.ReverseSignals ? 1 : 0;
    Prefs.Advanced = c.Advanced ? 1 : 0;
    bool done = false;
    NTDefenceOpeningSuitRules(done, f);
    EXPECT_EQ(ChosenLeadOf(kEast, done), c.Want);
    EXPECT_EQ(CurSuit, f.PrevSuit);  // the group ends on the previous trick's suit
    if (c.WantPlanSuit >= 0) {
        EXPECT_EQ(PlanSuits[1], c.WantPlanSuit);
    }
}

} // namespace

// Trick 10 after partner's hearts: East's ace-king of clubs are masters,
// its hearts are not. With dummy as long in clubs as East, East's two
// clubs count twice and with the eight played they run to the end, so
// partner's hearts wait; with dummy shorter they do not, and hearts go on.
TEST(NTDefenceOpeningSuitRules, CashingSuitRunsBeforePartnersSuit)
{
    const Trick t9 = {{kEast, "HA"}, {kSouth, "H2"}, {kWest, "H3"}, {kNorth, "D2"}};
    const Case cases[] = {
        {"dummy as long as East: the clubs come first",
         {"..32.54", ".98.AK.", "AK.J.Q.", "QJ.T7.."}, "T98765432.AKQ65432.JT987654.AKQJT987632", t9, "none", -1, 10,
         {kWest, "H6"}},
        {"dummy shorter: partner's hearts go on",
         {"2..3.54", ".98.AK.", "AK.J.Q.", "QJ.T7.."}, "T9876543.AKQ65432.JT9876542.AKQJT987632", t9, "H8", -1, 10,
         {kWest, "H6"}},
    };
    for (const Case& c : cases) RunCase(c);
}

TEST(NTDefenceOpeningSuitRules, ContinuingOrLeavingTheOpeningSuit)
{
    const Case cases[] = {
        // East led the king, partner encouraged with the eight: continue spades
        // (the low-or-top picker takes the six from queen-jack-nine-six).
        {"continue on partner's encouragement at trick 2",
         {"T54.765.AK.AKQ2", "QJ96.98.QJT.987", "A7.AKQ.9876.JT5", ".JT432.5432.643"}, "K832...",
         {{kEast, "SK"}, {kSouth, "S2"}, {kWest, "S8"}, {kNorth, "S3"}}, "S6"},
        // The same with partner's discouraging four: nothing continues, and no
        // short suit lies under a weak dummy.
        {"no continuation without encouragement",
         {"T54.765.AK.AKQ2", "QJ96.98.QJT.987", "A7.AKQ.9876.JT5", ".JT432.5432.643"}, "K432...",
         {{kEast, "SK"}, {kSouth, "S2"}, {kWest, "S4"}, {kNorth, "S3"}}, "none"},
        // Partner opened hearts; East holds queen-ten-nine of unbid spades
        // over dummy's ten-third: the top of it, noted as the plan suit.
        {"short unbid suit through a weak dummy at trick 2",
         {"T32.765.AK.AKQ2", "QT9.98.QJT.9876", "AKJ.AQ.9876.JT5", "8765.JT.5432.43"}, ".K432..",
         {{kWest, "H4"}, {kNorth, "H2"}, {kEast, "HK"}, {kSouth, "H3"}}, "SQ", kSpades},
        // The same with dummy's jack over the spades and partner's seven led:
        // no weak dummy there, so partner's hearts go on, dummy low there.
        {"no switch when dummy's top card is the jack",
         {"J32.654.AK.AKQ2", "QT9.98.QJT.9876", "AKT.AQ.9876.JT5", "8765.JT.5432.43"}, ".K732..",
         {{kWest, "H7"}, {kNorth, "H2"}, {kEast, "HK"}, {kSouth, "H3"}}, "H8", 0},
        // With partner's hearts noted to avoid they are not continued.
        {"partner's suit not continued when noted to avoid",
         {"J32.654.AK.AKQ2", "QT9.98.QJT.9876", "AKT.AQ.9876.JT5", "8765.JT.5432.43"}, ".K732..",
         {{kWest, "H7"}, {kNorth, "H2"}, {kEast, "HK"}, {kSouth, "H3"}}, "none", 0, 2, {0, ""}, kHearts},
        // With partner's four led instead, East's doubleton heart (the hands
        // in play count as dealt) under dummy's nine-high hearts: low there.
        {"low from a short holding under a nine-high dummy",
         {"J32.765.AK.AKQ2", "QT9.98.QJT.9876", "AKT.AQ.9876.JT5", "8765.JT.5432.43"}, ".K432..",
         {{kWest, "H4"}, {kNorth, "H2"}, {kEast, "HK"}, {kSouth, "H3"}}, "H8", 0},
        // Partner's four led, dummy left with one low heart: return the
        // suit, the top of East's low doubleton.
        {"partner's low lead returned from a low doubleton",
         {"AK2.5.AK32.AKQ2", "QJ3.98.QJT.9876", "T98.AQ.9876.JT5", "7654.JT76.54.43"}, ".K432..",
         {{kWest, "H4"}, {kNorth, "H2"}, {kEast, "HK"}, {kSouth, "H3"}}, "H9"},
        // The same after partner's seven: not a low lead, nothing returned
        // from the doubleton's top; partner's suit goes on with the low card.
        {"no return after partner's seven",
         {"AK2.5.AK32.AKQ2", "QJ3.98.QJT.9876", "T98.AQ.9876.JT5", "7654.JT64.54.43"}, ".K732..",
         {{kWest, "H7"}, {kNorth, "H2"}, {kEast, "HK"}, {kSouth, "H3"}}, "H8"},
        // East's king won trick 1 and dummy showed out, declarer holds the
        // queen still out: partner may hold the jack, so spades go on.
        {"continue when the hand before partner shows out",
         {".T7654.AK.AKQ52", "J965.98.QJT.987", "AQT.AKQ.9876.JT", "873.J2.5432.643"}, "K42.3..",
         {{kEast, "SK"}, {kSouth, "S2"}, {kWest, "S4"}, {kNorth, "H3"}}, "S5", -1, 2, {0, ""}, 0, {kNorth, kSpades}},
        // Partner's four won by East's queen over declarer's jack, dummy left
        // with its bare king: continue from East's last card there.
        {"continue against dummy's bare king after a low lead",
         {"AQ5.K.AK54.AKQJ", "8762.8.7632.987", "KJT9.AT9.QJT.T2", "43.7653.98.6543"}, ".QJ42..",
         {{kWest, "H4"}, {kNorth, "H2"}, {kEast, "HQ"}, {kSouth, "HJ"}}, "H8"},
        // With dummy's king still guarded nothing is continued.
        {"no continuation while dummy's king is guarded",
         {"AQ5.K5.AK4.AKQJ", "8762.8.7632.987", "KJT9.AT9.QJT.T2", "43.763.985.6543"}, ".QJ42..",
         {{kWest, "H4"}, {kNorth, "H2"}, {kEast, "HQ"}, {kSouth, "HJ"}}, "none"},
        // Partner's ten of hearts covered by the jack, dummy and East now out
        // of hearts: the king of spades over dummy's ace in its shortest
        // suit, at the Advanced level.
        {"king over dummy's short ace after partner's ten",
         {"A5..KQJ7.AKQJT", "KJ4..T98.98765", "QT9.AKQ9.43.32", "87632.87654..4"}, ".JT32.A652.",
         {{kSouth, "C2"}, {kWest, "C5"}, {kNorth, "C6"}, {kEast, "CA"}}, "SK", -1, 3, {kWest, "HT"}, 0, {0, 0}, true},
        {"not below the Advanced level",
         {"A5..KQJ7.AKQJT", "KJ4..T98.98765", "QT9.AKQ9.43.32", "87632.87654..4"}, ".JT32.A652.",
         {{kSouth, "C2"}, {kWest, "C5"}, {kNorth, "C6"}, {kEast, "CA"}}, "none", -1, 3, {kWest, "HT"}},
        // Declarer's queen over the ten leaves the jack unplaced: no switch.
        {"not when the ten was covered by more than the next card",
         {"A5..KQJ7.AKQJT", "KJ4..T98.98765", "QT9.AKJ9.43.32", "87632.87654..4"}, ".QT32.A652.",
         {{kSouth, "C2"}, {kWest, "C5"}, {kNorth, "C6"}, {kEast, "CA"}}, "none", -1, 3, {kWest, "HT"}, 0, {0, 0}, true},
        // East's five of spades led and the suit noted to avoid, East's ace
        // the master there: low in East's long hearts, dummy short in both.
        {"low in the long previous suit after the five",
         {"K8.JT8.AKQJ.AK", "AQ4.KQ97.32.54", "JT9.6.T98.QJT9", "7.5.7654.87632"}, "6532.A432..",
         {{kSouth, "H2"}, {kWest, "H3"}, {kNorth, "H4"}, {kEast, "HA"}}, "H7", kHearts, 3, {kEast, "S5"}, kSpades},
        // Without the note to avoid spades hearts are not led.
        {"no switch while the opening suit is not avoided",
         {"K8.JT8.AKQJ.AK", "AQ4.KQ97.32.54", "JT9.6.T98.QJT9", "7.5.7654.87632"}, "6532.A432..",
         {{kSouth, "H2"}, {kWest, "H3"}, {kNorth, "H4"}, {kEast, "HA"}}, "none", 0, 3, {kEast, "S5"}},
        // East led the nine from nine-two in partner's hearts, partner's six
        // asking for more with reverse signals (not low enough to be read
        // as encouragement at trick 2): the suit again, dummy ten-high.
        {"partner's bid suit continued from a doubleton",
         {"AQ5.T75.AK4.AKQ", "8762.2.7632.987", "KJT9.AKQ.QJT.JT", "43.J8.985.65432"}, ".9643..",
         {{kEast, "H9"}, {kSouth, "H3"}, {kWest, "H6"}, {kNorth, "H4"}}, "H2", -1, 2, {0, ""}, 0, {0, 0}, false,
         {'1', 'h', 'W'}, true},
        {"not when partner never bid the suit",
         {"AQ5.T75.AK4.AKQ", "8762.2.7632.987", "KJT9.AKQ.QJT.JT", "43.J8.985.65432"}, ".9643..",
         {{kEast, "H9"}, {kSouth, "H3"}, {kWest, "H6"}, {kNorth, "H4"}}, "none", -1, 2, {0, ""}, 0, {0, 0}, false,
         kEmptyCall, true},
        // Without dummy marked out of spades nothing is continued.
        {"no continuation while the hand before partner follows",
         {".T7654.AK.AKQ52", "J965.98.QJT.987", "AQT.AKQ.9876.JT", "873.J2.5432.643"}, "K42.3..",
         {{kEast, "SK"}, {kSouth, "S2"}, {kWest, "S4"}, {kNorth, "H3"}}, "none"},
        // Trick 3, eight hearts gone, dummy down to its bare ace of hearts
        // beside its long clubs and no other master: East's lowest heart.
        {"the lowest of the previous suit to dummy's bare master",
         {"432.A.QJT987.2", "KQJ.T9.65.AKQ4", "AT9.K5.AK4.JT9", "8765..32.87653"}, ".QJ876432..",
         {{kEast, "HJ"}, {kSouth, "H6"}, {kWest, "H7"}, {kNorth, "H8"}}, "H9", -1, 3, {kWest, "H4"}},
    };
    for (const Case& c : cases) RunCase(c);
}
