// The third group of the defender's lead in a heart contract by South (North the
// dummy), through the lead dispatcher: West won the last trick and leads;
// each row reaches the rule it names.
#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "tests/support/defender_lead_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Trick = std::vector<std::pair<i32, const char*>>;

struct ThirdRow {
    const char* Name;
    const char* North;  // held now
    const char* East;
    const char* South;
    const char* West;
    const char* WestDealt;
    const char* Played;
    Trick Last;         // the last trick, in the order played
    const char* Want;   // the card led; "!S" when the lead must not be a spade (any suit letter)
    const char* Contract = "4h";
    i32 TrickNo = 2;
    std::pair<i32, const char*> Opening = {0, ""};
};

std::string LeadOfWest(const ThirdRow& r)
{
    return DefenderLeadOf({{r.North, r.East, r.South, r.West}, r.Played, r.Last, kWest, r.TrickNo, r.Contract},
                          r.WestDealt, r.Opening);
}

void Check(const ThirdRow& r)
{
    SCOPED_TRACE(r.Name);
    const std::string got = LeadOfWest(r), want = r.Want;
    if (want[0] != '!') EXPECT_EQ(got, want);
    else EXPECT_TRUE(!got.empty() && got[0] != want[1]) << got;
}

} // namespace

// West's king of spades held at trick 1: a trump lead or an ace to cash.
TEST(DefenderLeadThirdGroup, TrumpOrAceAfterKingHeld)
{
    const ThirdRow rows[] = {
        {"six hearts, an untouched ace of clubs and West's singleton trump under the dummy's ace over the king: the trump",
         "85.T76.KQ65.A43", "JT9.432.987.765", "A.AKQJ98.JT.QT8", "Q73.5.A432.KJ92", "KQ73.5.A432.KJ92", "K642...",
         {{kWest, "SK"}, {kNorth, "S4"}, {kEast, "S2"}, {kSouth, "S6"}}, "H5", "6h"},
        {"the same with two trumps: the ace of clubs, partner having noted no suit",
         "85.T76.KQ65.A43", "JT9.32.9872.765", "A.AKQJ98.JT.QT8", "Q73.54.A43.KJ92", "KQ73.54.A43.KJ92", "K642...",
         {{kWest, "SK"}, {kNorth, "S4"}, {kEast, "S2"}, {kSouth, "S6"}}, "CA", "6h"},
        {"the dummy's seven clubs to the ace with the nine second, West's J-x of trumps: the jack",
         "85.76.A987654.K", "JT9.432.Q32.542", "A.AKQT98.K.AT87", "Q73.J5.JT.QJ963", "KQ73.J5.JT.QJ963", "K642...",
         {{kWest, "SK"}, {kNorth, "S4"}, {kEast, "S2"}, {kSouth, "S6"}}, "HJ"},
    };
    for (const ThirdRow& r : rows) Check(r);
}

// West's ace of clubs at trick 2 with the dummy void there, still holding
// trumps: a side singleton for a ruff, else a low trump.
TEST(DefenderLeadThirdGroup, DummyVoidInTheSuitWon)
{
    const Trick last{{kWest, "CA"}, {kNorth, "D4"}, {kEast, "C3"}, {kSouth, "C2"}};
    const ThirdRow rows[] = {
        {"an untouched singleton spade and low trumps to ruff with: the singleton", "KQJ96.T76..Q76",
         "T75.43.KJT.KJT", "A432.AKQ98.54.", "8.J52.Q9876.98", "8.J52.AQ9876.A98", "..A32.A5432", last, "S8", "4h", 3,
         {kEast, "D5"}},
        {"no side singleton: the low trump", "KQJ96.T76..Q76", "T5.432.KJT.KJT", "A432.AKQ98.54.",
         "87.J5.Q9876.98", "87.J5.AQ9876.A98", "..A32.A5432", last, "H5", "4h", 3, {kEast, "D5"}},
    };
    for (const ThirdRow& r : rows) Check(r);
}

// Nothing in the dummy-void close fits West's high trumps: clubs are noted
// for the closing rules only; the shared avoided suit, which later leads
// read, stays unset.
TEST(DefenderLeadThirdGroup, DummyVoidSuitNotedForClosingRulesOnly)
{
    const ThirdRow r{"Q-J of trumps, no singleton and K-Q-J-T-9 of clubs", "KQJ96.T76..Q76", "T5.432.876.KJT",
                     "A432.AK985.54.", "87.QJ.KQJT9.98", "87.QJ.AKQJT9.A98", "..A32.A5432",
                     {{kWest, "CA"}, {kNorth, "D4"}, {kEast, "C3"}, {kSouth, "C2"}}, "!C", "4h", 3, {kEast, "D5"}};
    Check(r);
    EXPECT_EQ(AvoidSuit, 0);
}

// West's king wins the second round of partner's ace lead; K-Q-J-x dealt,
// the queen now the master with the dummy and both opponents following.
TEST(DefenderLeadThirdGroup, KingWithJackThirdCashed)
{
    const ThirdRow r{"the queen, master of the suit", "T.T76.AKQ52.K4", "9.43.J76.JT986", "8.AKQ98.43.A52",
                     "QJ.J52.T98.Q73", "KQJ4.J52.T98.Q73", "AK765432...",
                     {{kEast, "S2"}, {kSouth, "S6"}, {kWest, "SK"}, {kNorth, "S7"}}, "SQ", "4h", 3, {kEast, "SA"}};
    Check(r);
}

// West's ace lead and partner's king under it: on with the suit, the queen
// when West holds it (now the master), else the low card.
TEST(DefenderLeadThirdGroup, OnAfterPartnersKingUnderAce)
{
    const Trick last{{kWest, "SA"}, {kNorth, "S4"}, {kEast, "SK"}, {kSouth, "S6"}};
    const ThirdRow rows[] = {
        {"A-Q-x-x dealt: the queen", "85.T76.AKQ952.K", "JT9.43.JT7.J985", "2.AKQ98.6.AQ732", "Q73.J52.843.T64",
         "AQ73.J52.843.T64", "AK64...", last, "SQ"},
        {"A-9-x-x dealt: the low card", "85.T76.AKQ952.K", "QJT.43.JT7.J985", "2.AKQ98.6.AQ732", "973.J52.843.T64",
         "A973.J52.843.T64", "AK64...", last, "S3"},
    };
    for (const ThirdRow& r : rows) Check(r);
}

// Partner's queen lead won by West's ace from A-K: the king follows, and
// West's first two cards of the suit are noted as the ace and the king.
TEST(DefenderLeadThirdGroup, KingAfterAceFromDoubletonNoted)
{
    const ThirdRow r{"A-K dealt: the king", "854.T76.AKQ9.K5", "JT9.43.JT7.J987", "76.AKQ98.52.AQ3",
                     "K.J52.8643.T642", "AK.J52.8643.T642", "AQ32...",
                     {{kEast, "SQ"}, {kSouth, "S2"}, {kWest, "SA"}, {kNorth, "S3"}}, "SK"};
    Check(r);
    EXPECT_EQ(FirstPlays[kWest][kSpades][1].Rank, kAce);
    EXPECT_EQ(FirstPlays[kWest][kSpades][2].Rank, kKing);
    EXPECT_EQ(FirstPlays[kWest][kSpades][2].Seat, kWest);
}
