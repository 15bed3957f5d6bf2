// The defender's third card after the dummy's card with partner's low card
// winning and East's master over the dummy's honour, its second card
// between them: the top, the lowest or the second card. Each row reaches
// the rule it names through the group's entry.
#include <gtest/gtest.h>

#include "core/conventions.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "tests/support/after_dummy_group_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

std::string Card(const AfterDummyGroupRow& r, AfterDummyNotes notes = nullptr)
{
    return AfterDummyGroupCard(AfterDummyMasterOverDummyHonourRules, r, notes);
}

void ReverseSignalsAndOwnSpades()
{
    ConvCards.EnemyRevSignF = 1;
    SuitToNote = kSpades;
    NoteOwnSuitSlot();
}

} // namespace

// Three notrump, partner's four of spades winning over the dummy's two.
TEST(ThirdAfterDummyMasterOverDummy, NotrumpHoldings)
{
    const AfterDummyGroupRow rows[] = {
        {"A-J-7 over Q-8-5, one card unseen by the rule of eleven: the lowest", "3n", "Q85.AK2.KQ42.K3",
         "AJ7.QJ3.A953.JT9", "K3.T987.JT8.AQ87", "S4", "S2", "S7"},
        {"A-J-7 over Q-5, two cards unseen: the second card", "3n", "Q5.AK2.KQ42.K32", "AJ7.QJ3.A953.JT9",
         "K83.T987.JT8.AQ7", "S4", "S2", "SJ"},
        {"A-5-3, the five next above partner's four: the lowest", "3n", "Q86.AK2.KQ42.K3", "A53.QJ3.A976.JT9",
         "KJ.T987.JT8.AQ87", "S4", "S2", "S3"},
        {"the dummy's 9-8-6 is no honour: no rule", "3n", "986.AK2.KQ42.K3", "AJ7.QJ3.A953.JT9",
         "KQ.T987.JT8.AQ87", "S4", "S2", "no rule"},
    };
    for (const AfterDummyGroupRow& r : rows) EXPECT_EQ(Card(r), r.Want) << r.Name;

    Card(rows[0]);
    EXPECT_EQ(AvoidSuit, kSpades);
}

// Four hearts, partner's low spade lead at trick 1 winning over the dummy.
TEST(ThirdAfterDummyMasterOverDummy, SuitContractHoldings)
{
    const AfterDummyGroupRow rows[] = {
        {"the dummy's bare jack with trumps out: the ace before it is ruffed", "4h", "J.AK42.KQ42.K32",
         "A93.QJ3.A953.JT9", "KQT8.T9876.JT.AQ", "S4", "S2", "SA"},
        {"the dummy's J-5: the second card", "4h", "J5.AK42.KQ42.K3", "A93.QJ3.A953.JT9", "KQT8.T9876.JT.AQ",
         "S4", "S2", "S9"},
    };
    for (const AfterDummyGroupRow& r : rows) EXPECT_EQ(Card(r), r.Want) << r.Name;
}

// Reverse signals and spades noted as East's own suit: cash the ace from
// A-10; without reverse signals the ten.
TEST(ThirdAfterDummyMasterOverDummy, ShortOwnSuitWithReverseSignals)
{
    const AfterDummyGroupRow r{"A-10 over the dummy's J-5", "4h", "J5.AK42.KQ42.K3", "AT.QJ3.A953.JT98",
                          "KQ98.T9876.JT.AQ", "S4", "S2", "SA"};
    EXPECT_EQ(Card(r, ReverseSignalsAndOwnSpades), "SA");
    EXPECT_EQ(Card(r, [] {
                  SuitToNote = kSpades;
                  NoteOwnSuitSlot();
              }),
              "ST");
}

// Trick 2 of four diamonds after partner's opening two of hearts: the ace
// of spades now, and back to partner's hearts.
TEST(ThirdAfterDummyMasterOverDummy, PartnersLowOpeningLead)
{
    AfterDummyGroupRow r{"A-9-3 over the dummy's J-5", "4d", "J5.AQ4.KQ4.K43", "A93.J76.A953.JT", "KQT8.T98.JT8.AQ",
                    "S4", "S2", "SA"};
    r.Played = ".K532..";
    r.CardsPlayed = 1;
    r.EastDealt = "A93.KJ76.A953.JT";
    EXPECT_EQ(Card(r, [] { OpeningLd = TOpeningLdRec{kWest, 1, kHearts, 'W'}; }), r.Want);
    EXPECT_EQ(LeadPlan.DefSuit, kHearts);
    EXPECT_TRUE(LeadPlan.DefMark);
}
