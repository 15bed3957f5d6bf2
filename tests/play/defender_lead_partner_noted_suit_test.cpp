// The defender's lead around partner's noted defence suit in four hearts by
// South (North the dummy), through the lead dispatcher: West won the last
// trick and leads. The rules that skip partner's suit, the rules that end
// its block early, the view moved to partner's suit and how it is played.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/predicates.h"
#include "tests/support/defender_lead_rows.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Trick = std::vector<std::pair<i32, const char*>>;

TCardRec Card(i32 seat, i32 suit, i32 rank)
{
    TCardRec c;
    c.Suit = suit;
    c.Rank = rank;
    c.Seat = seat;
    return c;
}

// Partner's noted defence suit as the note of an earlier trick leaves it,
// with the play memos of an earlier test cleared.
void NotePartnersSuit(i32 suit)
{
    ClearDefenderLeadMemos();
    DefSuitSlotOf(kEast) = suit;
}

// Each hand and the cards played make one pack, every hand as long as the
// trick to lead leaves it.
void ExpectWholePack(const WestLeadRow& r)
{
    std::string seen;
    const char* parts[] = {r.North, r.East, r.South, r.West, r.Played};
    i32 total = 0;
    for (i32 k = 0; k < 5; ++k) {
        i32 suit = 0, held = 0;
        for (const char* c = parts[k]; *c != '\0'; ++c) {
            if (*c == '.') {
                ++suit;
                continue;
            }
            const std::string card{"SHCD"[suit], *c};
            EXPECT_EQ(seen.find(card + ","), std::string::npos) << r.Name << ": " << card << " twice";
            seen += card + ",";
            ++held;
        }
        if (k < 4) {
            EXPECT_EQ(held, 14 - r.TrickNo) << r.Name << ": hand " << k;
        }
        total += held;
    }
    EXPECT_EQ(total, 52) << r.Name;
}

void Check(const WestLeadRow& r)
{
    ExpectWholePack(r);
    CheckWestLead(r);
}

// West's lead in the given contract by South.
std::string LeadIn(const WestLeadRow& r, const char* contract)
{
    ExpectWholePack(r);
    return DefenderLeadOf({{r.North, r.East, r.South, r.West}, r.Played, r.Last, kWest, r.TrickNo, contract},
                          r.WestDealt, r.Opening, r.Prepare);
}

// South's trump lead to trick 2 won by West's ace.
const Trick kTrumpAceWon{{kSouth, "H3"}, {kWest, "HA"}, {kNorth, "H4"}, {kEast, "H5"}};

} // namespace

// ---- Before partner's suit is looked at ----

// Partner's ace lead in its noted spades and West's queen-jack: the noted
// suits are forgotten before the lead is chosen.
TEST(DefenderLeadPartnerNotedSuit, NotedSuitsForgottenAfterPartnersAceOverJackSecond)
{
    const WestLeadRow r{"partner's spades forgotten", "6.KJ5.AK72.Q32", "T.73.JT9.T9865", "K4.AQT98.Q5.AJ",
                        "Q.642.8643.K74", "QJ5.642.8643.K74", "AJ987532...",
                        {{kEast, "S7"}, {kSouth, "S8"}, {kWest, "SJ"}, {kNorth, "S9"}}, "", 3, {kEast, "SA"},
                        [] { NotePartnersSuit(kSpades); }};
    LeadIn(r, "4h");
    EXPECT_EQ(DefSuitSlotOf(kEast), 0);
}

// West's ace lead against South's three-level opening, the dummy's K-x over
// West's queen and the dummy short of trumps: the queen through the king.
TEST(DefenderLeadPartnerNotedSuit, QueenThroughDummysKingAfterHighOpening)
{
    const WestLeadRow r{"the spade queen", "K7.73.AKQ2.9876", "JT98.62.JT9.QJ2", "6.AKQJT98.53.AK",
                        "Q4.54.8764.T543", "AQ4.54.8764.T543", "A532...",
                        {{kWest, "SA"}, {kNorth, "S2"}, {kEast, "S3"}, {kSouth, "S5"}}, "SQ", 2, {0, ""},
                        [] {
                            NotePartnersSuit(0);
                            Auction.FirstBidNS = TCallRec{'3', 'h', 'S'};
                            DealState.SecondBidEW = kEmptyCall;
                        }};
    Check(r);
}

// The defence planned trumps, but neither West nor the dummy holds one and
// the opening spades are the dummy's shortest suit: the king is cashed and
// spades become the plan.
TEST(DefenderLeadPartnerNotedSuit, MasterOfShortestSuitCashedInsteadOfTrumpPlan)
{
    const WestLeadRow r{"the spade king", "65..KQ653.9876", "JT987.65432.T.", ".AKQJT987..AKQ", "KQ..J87.JT5432",
                        "AKQ..AJ87.JT5432", "A432..A942.",
                        {{kWest, "CA"}, {kNorth, "C2"}, {kEast, "C9"}, {kSouth, "C4"}}, "SK", 3, {kWest, "SA"},
                        [] {
                            NotePartnersSuit(0);
                            PlanSuits[1] = kHearts;
                            AvoidSuit = kSpades;
                        }};
    Check(r);
    EXPECT_EQ(PlanSuits[1], kSpades);
    EXPECT_EQ(LeadPlan.DefSuit, kSpades);
    EXPECT_EQ(LeadPlan.DefSeat, kWest);
    EXPECT_EQ(AvoidSuit, 0);
}

// ---- The first rules on partner's suit ----

// West's A-K won, partner's queen under the ace: partner's noted clubs are
// forgotten and the spades go on.
TEST(DefenderLeadPartnerNotedSuit, SpadesContinuedAfterPartnersQueen)
{
    const WestLeadRow r{"a low spade", "JT.K73.AQ7.KJ5", ".52.JT986.QT98", "9.AQJT98.K5.A4", "87.64.432.7632",
                        "AK87.64.432.7632", "AKQ65432...",
                        {{kWest, "SK"}, {kNorth, "S4"}, {kEast, "S5"}, {kSouth, "S6"}}, "S7", 3, {kWest, "SA"},
                        [] {
                            NotePartnersSuit(kClubs);
                            AllTricks.Tricks[1][1] = Card(kWest, kSpades, kAce);
                            AllTricks.Tricks[1][2] = Card(kNorth, kSpades, 1);
                            AllTricks.Tricks[1][3] = Card(kEast, kSpades, kQueen);
                            AllTricks.Tricks[1][4] = Card(kSouth, kSpades, 2);
                            AllTricks.Tricks[2][1] = Card(kWest, kSpades, kKing);
                        }};
    Check(r);
    EXPECT_EQ(DefSuitSlotOf(kEast), 0);
}

// The rules that decide before partner's suit is moved to.
TEST(DefenderLeadPartnerNotedSuit, FirstRulesOnPartnersSuit)
{
    const WestLeadRow rows[] = {
        // West's A-K of spades cashed, partner showing out on the king.
        {"the spade queen while spades are out", "JT.K86.AK7.KQ4", ".42.Q8643.T532", "9.AQT973.J5.AJ",
         "Q87.J5.T9.9876", "AKQ87.J5.T9.9876", "AK65432..2.",
         {{kWest, "SK"}, {kNorth, "S5"}, {kEast, "C2"}, {kSouth, "S6"}}, "SQ", 3, {kWest, "SA"},
         [] {
             NotePartnersSuit(kDiamonds);
             ShowedOutOf(kEast, kSpades) = true;
         }},
    };
    for (const WestLeadRow& r : rows) Check(r);
}

// ---- Partner's suit itself ----

TEST(DefenderLeadPartnerNotedSuit, PartnersSuitPlayed)
{
    const WestLeadRow rows[] = {
        // West void in clubs with trumps to ruff, its 9-6 of trumps under the
        // dummy's K-Q, the dummy's 9-2 of diamonds under West's queen.
        {"the diamond queen over the dummy's doubleton", "KJ.KQ7.AJ98.92", "QT6..KT7.AKJ76", "4.AJT8.Q65432.",
         "875.65..QT8543", "8752.965..QT8543", "A932.9432..",
         {{kSouth, "H2"}, {kWest, "H9"}, {kNorth, "H3"}, {kEast, "H4"}}, "DQ", 3, {kWest, "S2"},
         [] { NotePartnersSuit(kDiamonds); }},
        // West out of clubs with trumps left, its A-x-x-x of diamonds over
        // the dummy's small singleton: the ace, the dummy's last diamond
        // falling.
        {"the diamond ace on the dummy's singleton", ".J72.Q986.5", "QT6.T.KJ.QT", "A4.KQ8.A.KJ", "87.96..A843",
         "8732.A96.32.A843", "KJ9532.A543.T75432.9762",
         {{kSouth, "H3"}, {kWest, "HA"}, {kNorth, "H4"}, {kEast, "H5"}}, "DA", 6, {kWest, "S2"},
         [] {
             NotePartnersSuit(kDiamonds);
             PlayCounts.TricksNS = 4;
         }},
        // The same with West's king of diamonds over the dummy's singleton
        // jack, the ace and queen gone: the king.
        {"the diamond king over the dummy's singleton jack", ".J72.Q986.J", "QT6.T.KJ.T9", "A4.KQ8.A.76",
         "87.96..K843", "8732.A96.32.K843", "KJ9532.A543.T75432.AQ52",
         {{kSouth, "H3"}, {kWest, "HA"}, {kNorth, "H4"}, {kEast, "H5"}}, "DK", 6, {kWest, "S2"},
         [] {
             NotePartnersSuit(kDiamonds);
             PlayCounts.TricksNS = 4;
         }},
    };
    for (const WestLeadRow& r : rows) Check(r);
}

// ---- The later rules of partner's suit ----

TEST(DefenderLeadPartnerNotedSuitLater, PartnersSuitLed)
{
    const WestLeadRow rows[] = {
        // Trick 9, the dummy's K-10 of diamonds on West's left, the ace out,
        // South known to be out of diamonds.
        {"West's singleton through the king", "KJ.J..KT", "Q..K.A87", "4.KQ.96.", "8.9.Q7.4", "832.943.AQ7.J654",
         "AT976532.AT8765432.AJT85432.QJ96532", {{kSouth, "C5"}, {kWest, "CA"}, {kNorth, "C2"}, {kEast, "C3"}}, "D4",
         9, {kWest, "S2"},
         [] {
             NotePartnersSuit(kDiamonds);
             PlayCounts.TricksNS = 6;
             ShowedOutOf(kSouth, kDiamonds) = true;
         }},
        // Trick 9, the dummy out of spades and of trumps, West's king of
        // spades the master.
        {"the spade king the dummy cannot ruff", "..K98.KJ", "Q.5.Q.A9", "J.KQ.T.T", "K.9.7.Q4", "K432.98.A7.Q4876",
         "AT98765432.AJT876432.AJ65432.876532", {{kSouth, "C2"}, {kWest, "CA"}, {kNorth, "C3"}, {kEast, "C4"}}, "SK",
         9, {kWest, "S2"},
         [] {
             NotePartnersSuit(kDiamonds);
             PlayCounts.TricksNS = 7;
         }},
        // Trick 9, West down to clubs and diamonds, its club king over the
        // dummy's Q-8, the dummy's ace over its diamonds.
        {"the club king of West's two suits", "J.7.Q8.A", "Q.5.AJ.K", "K.KQ.T.J", "..K7.Q43", "432.98.K97.Q6543",
         "AT98765432.AJT986432.965432.T987652", {{kSouth, "C2"}, {kWest, "C9"}, {kNorth, "C3"}, {kEast, "C4"}}, "CK",
         9, {kWest, "S2"},
         [] {
             NotePartnersSuit(kDiamonds);
             PlayCounts.TricksNS = 7;
         }},
        // The dummy out of diamonds and of trumps.
        {"the diamond ace the dummy cannot ruff", "KJ5..AJT98654.", "QT6.2.K.KQJT97", "4.KQJT87.2.652",
         "87.96.Q73.A843", "872.A96.Q73.A843", "A932.A543..", kTrumpAceWon, "DA", 3, {kWest, "S2"},
         [] { NotePartnersSuit(kDiamonds); }},
        // West's ace of diamonds over the dummy's K-J-x-x, the opponents still
        // following diamonds.
        {"the diamond ace while the opponents follow", "KJ.J7.AJ9.KJ52", "QT65..KT86.QT9", "4.KQT82.542.76",
         "87.96.Q73.A843", "872.A96.Q73.A843", "A932.A543..", kTrumpAceWon, "DA", 3, {kWest, "S2"},
         [] { NotePartnersSuit(kDiamonds); }},
        // Partner's noted suit is trumps, West holding the master trump: the
        // clubs West won with go on while the dummy guards them.
        {"a low club, not a trump", "KJ5.J72.J98.KJ", "QT6.5.KT.AT976", "4.KQT843.6.532", "87.A96.Q75.Q84",
         "872.A96.AQ75.Q84", "A932..A432.", {{kSouth, "C2"}, {kWest, "CA"}, {kNorth, "C3"}, {kEast, "C4"}}, "C5", 3,
         {kWest, "S2"}, [] { NotePartnersSuit(kHearts); }},
        // Partner out of trumps, the dummy's A-J over West's diamonds: West
        // waits, and partner's king lead of spades is returned instead.
        {"a spade back, not a diamond", "J95.J72.AJ9.AJ", "QT6..KT8.KT976", "A.KQT8.6542.52", "87.96.Q73.Q843",
         "872.A96.Q73.Q843", "K432.A543..", {{kEast, "H5"}, {kSouth, "H3"}, {kWest, "HA"}, {kNorth, "H4"}}, "S7", 3,
         {kEast, "SK"},
         [] {
             NotePartnersSuit(kDiamonds);
             ShowedOutOf(kEast, kHearts) = true;
         }},
    };
    for (const WestLeadRow& r : rows) Check(r);
}

// Three hearts: West's two small trumps against the dummy's 10-9, nothing
// of partner's diamonds to cash: the top trump, planned.
TEST(DefenderLeadPartnerNotedSuitLater, TopTrumpFromTwoSmallBelowGame)
{
    const WestLeadRow r{"the heart eight", "KJ5.T9.QJT8.KJ9", "QT9.7.K65.AT765", "A43.AKQJ6432..2",
                        "8762.85.97.Q843", "8762.85.A97.Q843", "..A432.",
                        {{kEast, "C2"}, {kSouth, "C3"}, {kWest, "CA"}, {kNorth, "C4"}}, "H8", 2, {0, ""},
                        [] { NotePartnersSuit(kDiamonds); }};
    EXPECT_EQ(LeadIn(r, "3h"), r.Want);
    EXPECT_EQ(LeadPlan.DefSuit, kHearts);
    EXPECT_EQ(LeadPlan.DefSeat, kWest);
}

// Partner's low spade lead taken by West's ace over South's king, the dummy's
// jack left and West's 9-6 of a three-card holding: spades are given up,
// nothing else standing to be cashed.
TEST(DefenderLeadPartnerNotedSuitLater, OpeningSuitGivenUpAfterAceOverKing)
{
    const WestLeadRow r{"a low diamond, not a spade", "J.J96.AJ9.KJ76", "QT874..KT86.A9", "3.KQT8.542.T52", "96.75.Q73.Q843",
                        "A96.A75.Q73.Q843", "AK52.A432..",
                        {{kWest, "HA"}, {kNorth, "H2"}, {kEast, "H3"}, {kSouth, "H4"}}, "D3", 3, {kEast, "S5"},
                        [] {
                            NotePartnersSuit(kSpades);
                            AllTricks.Winner[1] = kWest;
                        }};
    Check(r);
    EXPECT_EQ(AvoidSuit, kSpades);
}

// The same with West's ace of diamonds standing to be cashed: spades are
// given up all the same.
TEST(DefenderLeadPartnerNotedSuitLater, OpeningSuitGivenUpWithASuitToCash)
{
    const WestLeadRow r{"a diamond, not a spade", "J.J96.AJ9.KJ76", "QT874..KT86.Q9", "3.KQT8.542.T52",
                        "96.75.Q73.A843", "A96.A75.Q73.A843", "AK52.A432..",
                        {{kWest, "HA"}, {kNorth, "H2"}, {kEast, "H3"}, {kSouth, "H4"}}, "D3", 3, {kEast, "S5"},
                        [] {
                            NotePartnersSuit(kSpades);
                            AllTricks.Winner[1] = kWest;
                        }};
    Check(r);
    EXPECT_EQ(AvoidSuit, kSpades);
}

// West's K-Q-x of spades, the suit to attack, partner's noted diamonds led:
// the diamond card asks for spades, and spades are noted as West's suit.
TEST(DefenderLeadPartnerNotedSuitLater, DiamondAsksForTheSpadeAttack)
{
    const WestLeadRow r{"the diamond eight", "A85.J72.AJ9.KJ", "T64..KT8.AT976", ".KQT8.6542.532", "KQ7.96.Q73.Q84",
                        "KQ72.A96.Q73.Q84", "J932.A543..", kTrumpAceWon, "D8", 3, {kWest, "S2"},
                        [] { NotePartnersSuit(kDiamonds); }};
    Check(r);
    EXPECT_EQ(DefSuitSlotOf(kWest), kSpades);
}

// West's five diamonds led twice, the dummy's ten still guarding them and
// its long clubs headed by the ace-queen: West switches low.
TEST(DefenderLeadPartnerNotedSuitLater, SwitchFromTheLongOpeningSuit)
{
    const WestLeadRow r{"a low spade, not another diamond", "K4.J72.AQJ86.T", "AQT9.53.KT94.J", "J873.AKQT8.52.",
                        "652.964.73.987", "652.964.73.Q9874", "...AKQ65432",
                        {{kSouth, "D3"}, {kWest, "DQ"}, {kNorth, "D5"}, {kEast, "D6"}}, "S2", 3, {kWest, "D4"},
                        [] { NotePartnersSuit(kDiamonds); }};
    Check(r);
}

// South opened one heart and the dummy bid clubs, its longest suit, under
// the queen; West, A-x-x-x of trumps and the master of partner's diamonds,
// attacks the clubs with the king and plans them.
TEST(DefenderLeadPartnerNotedSuitLater, KingAttacksDummysBidSuit)
{
    const WestLeadRow r{"the club king", "K5.J72.Q9865.K", "QJT..AJ4.QJT97", "64.KQT.T2.6532", "87.986.K73.A84",
                        "872.A986.K73.A84", "A932.A543..", kTrumpAceWon, "CK", 3, {kWest, "S2"},
                        [] {
                            NotePartnersSuit(kDiamonds);
                            Auction.FirstBidNS = TCallRec{'1', 'h', 'S'};
                            DealState.SecondBidNS = TCallRec{'2', 'c', 'N'};
                            Auction.SavedCallANS = kEmptyCall;
                        }};
    Check(r);
    EXPECT_EQ(LeadPlan.DefSuit, kClubs);
    EXPECT_EQ(LeadPlan.DefSeat, kWest);
}
