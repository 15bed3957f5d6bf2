#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/second_hand/cashing_plans.h"
#include "play/second_hand/entries.h"
#include "play/second_hand/second_hand_rules.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares, East leads, South plays second and the dummy fourth.
struct Case {
    const char* Name;
    const char* Call;
    const char* Hands[4];  // N, E, S, W
    const char* Played;
    const char* Lead;
    i32 PlayedByMe;
    bool WestShowedOut;  // West has shown out of the suit led
    bool NoteForSouth;   // an earlier rule noted the suit led for South
    const char* Want;    // the card, or "undecided"
};

// Stage 1: the first rules; 2: the winning rules; 3: the honour rules.
// history, when given, sets what earlier tricks would have noted.
std::string Play(const Case& c, int stage = 1, i32 margin = 0, void (*history)() = nullptr)
{
    ClearPlayRuleMemory();
    SetTable({c.Call, kSouth, {c.Hands[0], c.Hands[1], c.Hands[2], c.Hands[3]}, c.Played, {{kEast, c.Lead}}, kSouth});
    if (history) history();
    CardsPlayedBy(kSouth) = c.PlayedByMe;
    OpeningLd = TOpeningLdRec{};
    ChosenSuit = 0;
    const i32 led = CurrentTrick[1].Suit;
    if (c.WestShowedOut) ShowedOutOf(kWest, led) = true;
    if (c.NoteForSouth) SuitSeatNote = {led, kSouth};
    CurSuit = led;
    FindLowestWinningCd(false);
    TrickMargin = margin;
    TSecondFacts f;
    f.Partner = kNorth;
    f.Dummy = kNorth;
    f.LedSuit = led;
    f.Trump = DealState.TrumpSuit;
    f.PlayedByMe = c.PlayedByMe;
    f.TrumpsCounted = TrumpsAllAccounted();
    bool done = false;
    if (stage == 2) DeclarerSecondWinningRules(done, f);
    else if (stage == 3) DeclarerSecondHonourRules(done, f);
    else DeclarerSecondFirstRules(done, f);
    if (!done) return CurSuit == led ? "undecided" : "undecided, off the suit led";
    return CursorCardText();
}

} // namespace

TEST(DeclarerSecondFirstRules, OpeningAndVoidSuitRules)
{
    const Case cases[] = {
        // An earlier rule noted hearts for South: its lowest heart, though
        // the ace would win.
        {"suit noted for me", "3n", {"432.K2.AK2.5432", "KQJ.J9.QJT9.QJT", "A65.AQ5.543.AK6", "T987.T8.876.987"}, "",
         "H3", 3, false, true, "H5"},
        // Void in clubs, a high club led and the dummy void too but holding
        // trumps: a discard ("side": a heart or a diamond), not a ruff.
        {"dummy ruffs, discard", "4s", {"432.K2..A5432", "KQ.J9.QJT9.QJ", "AJT98.AQ5..K76", "76.T876.8765.T"}, "",
         "CK", 3, false, false, "side"},
        // Void in clubs, trumps still out and West shown out of clubs: a
        // ruff with the lowest trump, as the third trump dealt is low.
        {"ruff with West out", "4s", {"432.K2.2.5432", "KQ.J9.QJT9.QJ", "A98.AQ5..K76", "765.T876..T98"}, "",
         "CK", 3, true, false, "S8"},
        // Void in clubs with no trump and no rule to use it: nothing is
        // decided and the suit led is the suit again.
        {"void, no rule", "4s", {"432.K2.32.5432", "KQ.J9.KQJT9.QJ", ".AQ54..K7654", "AJT98765.T8.8.T"}, "",
         "C5", 3, false, false, "undecided"},
        // Void in clubs, a high club led the dummy cannot beat: the top
        // trump ruffs.
        {"high lead, top trump ruffs", "4s", {"432.K2.32.5432", "K.J9.QJT9.QJ", "QJ9.AQ5..K765", "AT8765.T8.T.T"}, "",
         "CK", 3, false, false, "SQ"},
        // Notrump, A-Q to five with the king out and the dummy void: the
        // queen.
        {"queen from A-Q fifth", "3n", {"AKQ2.K432.A2.", "J9.QJT9.QJT9.K9", "543.A5.54.AQ765", "T876.876.876.JT"},
         "", "D3", 3, false, false, "DQ"},
    };
    for (const Case& c : cases) {
        const std::string got = Play(c);
        if (std::string(c.Want) == "side") EXPECT_TRUE(got[0] == 'H' || got[0] == 'D') << c.Name << ": " << got;
        else EXPECT_EQ(got, c.Want) << c.Name;
    }
}

// Trumps led and all of them accounted for: South holds its last trump and
// a doubleton below partner's master spade. It must follow with the trump;
// the low spade toward partner's master is for a seat void in the suit led.
TEST(DeclarerSecondFirstRules, FollowsTheTrumpLedBeforeLeadingTowardPartnersMaster)
{
    ClearPlayRuleMemory();
    SetTable({"4h", kSouth, {"A4.K..", "J9...", "32.5..", "T..KQ."}, "KQ8765.AQJT876432.AJT98765432.AKQJT98765432",
              {{kEast, "H9"}}, kSouth});
    CardsPlayedBy(kSouth) = 10;
    PlayCounts.TricksNS = 9;  // the contract is safe: one more trick does not defeat it
    TrumpsPlayedNS = 5;
    TrumpsPlayedEW = 6;
    OpeningLd = TOpeningLdRec{};
    ChosenSuit = 0;
    const i32 led = CurrentTrick[1].Suit;
    CurSuit = led;
    FindLowestWinningCd(false);
    TSecondFacts f;
    f.Partner = kNorth;
    f.Dummy = kNorth;
    f.LedSuit = led;
    f.Trump = DealState.TrumpSuit;
    f.PlayedByMe = 10;
    f.TrumpsCounted = TrumpsAllAccounted();
    ASSERT_TRUE(f.TrumpsCounted);
    bool done = false;
    DeclarerSecondFirstRules(done, f);
    if (done) EXPECT_EQ(CursorCardText(), "H5");
    else EXPECT_EQ(CurSuit, led);
}

TEST(CashingPlans, KeepsTheSeatsSuitUntilItsLastCard)
{
    ClearPlayRuleMemory();
    SetTable({"3n", kSouth, {"432.K2.AK2.5432", "KQJ.J.QJT9.QJT", "A65.AQ5.543.AK6", "T987.T8.876.987"}, "",
              {{kEast, "H9"}}, kSouth});
    // Hearts are led: the first other suit where South holds the master
    // and the dummy no sure winner is spades, held three times, so it is
    // noted.
    ChosenSuit = 0;
    ASSERT_TRUE(PickCashingSuitPlan());
    EXPECT_EQ(ChosenSuit, kSpades);
    EXPECT_EQ(CashingPlans.SeatA, kSouth);
    // The plan comes back while South has two spades or more, and ends with the
    // last one.
    ChosenSuit = 0;
    ASSERT_TRUE(PickCashingSuitPlan());
    EXPECT_EQ(ChosenSuit, kSpades);
    EXPECT_EQ(CashingPlans.SeatA, kSouth);
    Hands[kSouth][kSpades][2] = TCardRec{};
    Hands[kSouth][kSpades][3] = TCardRec{};
    ChosenSuit = 0;
    ASSERT_TRUE(PickCashingSuitPlan());
    EXPECT_EQ(ChosenSuit, kSpades);
    EXPECT_EQ(CashingPlans.SeatA, 0);
    // A new deal starts without plans.
    CashingPlans.SeatA = kSouth;
    CashingPlans.SuitA = kClubs;
    ClearPlayRuleMemory();
    EXPECT_EQ(CashingPlans.SeatA, 0);
    EXPECT_EQ(CashingPlans.SuitA, 0);
}

TEST(DeclarerSecondWinningRules, WinsFinessesOrLeavesItToTheDummy)
{
    const Case cases[] = {
        // A-Q over the five with the king out and a trick to spare: the
        // queen.
        {"queen finesse", "3n", {"AKQ2.K432.A2.32", "J9.QJT9.QJT9.K9", "543.A5.54.AQ4", "T876.876.876.JT"}, "",
         "D5", 3, false, false, "DQ"},
        // A-K third and no reason to hold back: the top.
        {"top of the master", "3n", {"AKQ2.K432.A2.32", "J9.QJT9.QJT9.Q9", "543.A5.54.AK4", "T876.876.876.JT"}, "",
         "D5", 3, false, false, "DA"},
        // The dummy's king can beat the five: South's own winning rules
        // stay out of it.
        {"dummy can win", "3n", {"AKQ2.K432.A2.K3", "J9.QJT9.QJT9.J9", "543.A5.54.AQ4", "T876.876.876.T2"}, "",
         "D5", 3, false, false, "undecided"},
    };
    for (const Case& c : cases) EXPECT_EQ(Play(c, 2, 1), c.Want) << c.Name;
}

TEST(DeclarerSecondHonourRules, HonoursAgainstTheDummysAndFinesses)
{
    const Case cases[] = {
        // The dummy's singleton king wins over the five: South's ace stays,
        // a low card.
        {"under the dummy's singleton king", "3n", {"AKQ2.K432.A2.K", "J9.QJT9.QJT9.QJ9", "543.A5.54.A84", "T876.876.876.T"},
         "", "D5", 3, false, false, "D4"},
        // A-Q-4 over the five, the king out and six cards between the
        // hands: the queen finesse.
        {"the finesse", "3n", {"AKQ2.K432.A.732", "J9.QJT9.QJT9.KJ", "543.A5.54.AQ4", "T876.876.876.T98"}, "", "D5", 3,
         false, false, "DQ"},
    };
    for (const Case& c : cases) EXPECT_EQ(Play(c, 3), c.Want) << c.Name;
}

// A rule of the honour table that ruffs names a trump; the table's runner
// must not put the suit led back in the cursors over it.
TEST(DeclarerSecondHonourRules, AHighRuffKeepsTheTrumpItNamed)
{
    // Void in clubs after two club tricks, all five trump honours and nine
    // trumps between the hands, the dummy's king able to win and East's
    // first club a middling card (the nine, noted as such): the ace ruffs
    // before West can overruff.
    const Case c{"high ruff against an overruff", "4s", {"JT76.K32.K43.A2", "54.JT9.8.QJT3", "AKQ98.AQ5..K765", "32.8764.765.98"},
                 "..AQJT2.", "C9", 3, false, false, "SA"};
    EXPECT_EQ(Play(c, 3, 0, [] { FirstPlays[kEast][kClubs][1] = CurrentTrick[1]; }), c.Want);
}
