#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "core/conventions.h"
#include "core/play_state.h"
#include "play/discards/discard_search_tests.h"
#include "play/discards/entries.h"
#include "play/discards/low_card_work.h"
#include "play/follow_dispatch/follow_dispatch.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// The seat to play, after `played` cards of its own, chooses a card that
// does not try to win; the card, or "undecided".
std::string LowCard(const Table& t, i32 played, bool revSign = false, std::initializer_list<i32> longEW = {})
{
    SetTable(t);
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
    for (i32 s : longEW) LongSuitMarksEW.Suits[s].Marked = true;
    // The lead rules name the side's longest fit before they reach here.
    LongFitSuit = TrickPos == 1 ? LongestCountedFitSuit() : 0;
    ConvCards.RevSignF = ConvCards.EnemyRevSignF = revSign ? 1 : 0;
    DiscardSuit = 0;
    KeepSuit = 0;
    LastDiscard = TLastDiscardRec{};
    PlayCounts.PlayedN = PlayCounts.PlayedE = PlayCounts.PlayedS = PlayCounts.PlayedW = played;
    CurSuit = CurrentTrick[1].Suit;
    bool done = false;
    LowCardOrDiscardRules(done);
    return done ? CursorCardText() : "undecided";
}

// The seat on lead, after `played` cards of its own, with no lead rule
// decided, `entrySuit` the suit the lead rules examined last and `chosen`
// the suit and slot they last looked at: the lead's closing step chooses the
// card; the card, or "undecided".
std::string LeadWithoutRule(const Table& t, i32 played, i32 entrySuit, std::pair<i32, i32> chosen,
                            std::initializer_list<i32> longNS, std::initializer_list<i32> longEW)
{
    SetTable(t);
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
    for (i32 s : longNS) LongSuitMarksNS.Suits[s].Marked = true;
    for (i32 s : longEW) LongSuitMarksEW.Suits[s].Marked = true;
    LongFitSuit = LongestCountedFitSuit();
    ConvCards.RevSignF = ConvCards.EnemyRevSignF = 0;
    DiscardSuit = 0;
    KeepSuit = 0;
    AvoidSuit = 0;
    DummyShape.LongSuit = 0;
    LastDiscard = TLastDiscardRec{};
    PlayCounts.PlayedN = PlayCounts.PlayedE = PlayCounts.PlayedS = PlayCounts.PlayedW = played;
    SavedSeat = t.Seat;
    CurSuit = entrySuit;
    ChosenSuit = chosen.first;
    ChosenCardIdx = chosen.second;
    bool done = false;
    return FinishLead(done) ? CursorCardText() : "undecided";
}

struct LeadCase {
    const char* Name;
    Table T;
    i32 Played;
    i32 EntrySuit;
    std::pair<i32, i32> Chosen;  // the lead rules' last suit and slot
    const char* Card;
    std::initializer_list<i32> LongSuitsNS = {};  // suits marked long for North-South
    std::initializer_list<i32> LongSuitsEW = {};  // and for East-West
};

struct SearchCase {
    const char* Name;
    Table T;
    i32 Played;
    bool RevSign;
    const char* Card;
    std::initializer_list<i32> LongSuitsEW = {};  // suits marked long for East-West
};

} // namespace

// Whole decisions that reach the discard search.
TEST(DiscardSearch, Discards)
{
    const SearchCase cases[] = {
        // East, void in spades early in a notrump hand, asks for hearts,
        // its suit headed by the king and jack: with standard signals a
        // high heart.
        {"StandardSignalsShowTheHonourSuitHigh",
         {"3t", 3, {"KQ2.A54.K32.Q432", ".KJ832.976.8542", "A76.Q76.AQJ.AKJ5", "JT98543.T9.T854."}, "",
          {{3, "SA"}, {4, "S3"}, {1, "S2"}}, 2},
         1, false, "HJ"},
        // The same with reverse signals: a low heart.
        {"ReverseSignalsShowTheHonourSuitLow",
         {"3t", 3, {"KQ2.A54.K32.Q432", ".KJ832.976.8542", "A76.Q76.AQJ.AKJ5", "JT98543.T9.T854."}, "",
          {{3, "SA"}, {4, "S3"}, {1, "S2"}}, 2},
         1, true, "H2"},
        // East leads in notrump, its spades and diamonds marked long, so
        // the search finds no candidate: the two-suit discard in spades
        // plays the lowest spade rather than a slot past the suit's end.
        {"NoCandidateLeavesTheLowestCardOfTheSuit",
         {"4t", 2, {".Q8.KQ.", "KQ2...K", "JT.A.6.", "98.KT.."}, "A76543.J9765432.AJT987542.AQJT98765432", {}, 2},
         9, false, "S2", {kSpades, kDiamonds}},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(LowCard(c.T, c.Played, c.RevSign, c.LongSuitsEW), c.Card);
    }
}

TEST(DiscardSearch, TheSearchAlwaysEndsWithAHeldCard)
{
    // Every deal and seat below leaves the decision with a card the seat
    // holds: the searches are bounded and their last fallback plays the
    // first suit held.
    const Table tables[] = {
        {"4h", 3, {"A.2.32.", "..K.QJ", "K.3..2", "Q..Q.3"}, "", {}, 1},
        {"3t", 3, {"A.2.32.", "..K.QJ", "K.3..2", "Q..Q.3"}, "", {}, 2},
    };
    for (const Table& t : tables) {
        const std::string card = LowCard(t, 11);
        EXPECT_NE(card, "undecided");
        EXPECT_NE(card, "none");
        EXPECT_NE(card, "empty");
    }
}

TEST(DiscardSearch, CandidateTests)
{
    // East holds K-4 of spades, the heart seven alone and Q-6-5 of clubs.
    SetTable({"4s", 1, {"A32.K2.K2.32", "K4.7.Q65.", "QJ.A3.A3.AK", "T9.Q5.J4.QJ"}, "", {}, 2});
    CurSuit = kSpades;
    EXPECT_TRUE(KeepTopTrickSuit());
    CurSuit = kDiamonds;
    EXPECT_FALSE(KeepTopTrickSuit());
    // East holds three suits: no lone card beside one other suit.
    CurSuit = kSpades;
    EXPECT_EQ(SingletonBesideCurSuit(), 0);
    // One of East's top three clubs is the queen.
    CurSuit = kClubs;
    EXPECT_TRUE(HasTenToQueenInTopThree());
    // The first suit not headed by the ace with the jack or higher second:
    // West's hearts Q-5 and clubs J-4 are not, its diamonds Q-J are.
    CurSeat = kWest;
    ChosenSuit = 0;
    EXPECT_TRUE(FindUnledHonourSuit());
    EXPECT_EQ(ChosenSuit, kDiamonds);
}

TEST(DiscardSearch, PairTests)
{
    // South holds two suits: hearts A-3 and diamonds A-K.
    SetTable({"3t", 1, {"A32.K2.K2.32", "K4.7.Q65.", ".A3..AK", "T9.Q5.J4.QJ"}, "", {}, 3});
    CurSuit = kDiamonds;
    EXPECT_EQ(SingletonBesideCurSuit(), 0);
    // In hearts South holds the master without a second winner, in
    // diamonds the master with two.
    CurSuit = kHearts;
    EXPECT_TRUE(OtherSuitHasTwoTopWinners(kHearts, kDiamonds));
    CurSuit = kDiamonds;
    EXPECT_FALSE(OtherSuitHasTwoTopWinners(kHearts, kDiamonds));
}

TEST(DiscardSearch, SignalSpotAndKeptSuits)
{
    // East's hearts K-J-8-3-2 with the ace out: the two as a signal gives
    // way to the jack, the first spot from the six to the jack.
    SetTable({"3t", 3, {"A32.A54.K82.Q43", "Q4.KJ832.Q65.J2", "KJ5.QT9.AJ7.AK5", "T9876.76.T943.T"}, "", {}, 2});
    ChosenSuit = kHearts;
    CurCardIdx = 5;
    RaiseSignalSpot();
    EXPECT_EQ(CurCardIdx, 2);
    // A low card without an honour on top stays.
    ChosenSuit = kClubs;
    CurCardIdx = 3;
    RaiseSignalSpot();
    EXPECT_EQ(CurCardIdx, 3);
}

TEST(DiscardSearch, KingDoubletonAndAceRunTests)
{
    // West holds K-2 of spades with the ace still out; East's A-x is the
    // candidate's own top.
    SetTable({"2h", 3, {"Q43.K2.K82.Q43", "A7.QJ32.Q65.J92", "J5.AT9.AJ7.AK85", "K2.876.T943.T76"}, "", {}, 4});
    CurSuit = kSpades;
    CurCardIdx = 2;
    EXPECT_TRUE(KeepTopTrickSuit());
    // East's candidate is its ace: always kept.
    CurSeat = kEast;
    CurCardIdx = 1;
    EXPECT_TRUE(KeepCandidateSuitCheck());
}

// Leads the closing step finds no rule's card for, decided in the discard
// search.
TEST(DiscardSearch, LeadsWithoutARule)
{
    const LeadCase cases[] = {
        // West, defending 1NT, holds the master hearts A-10 with a suit to
        // cash: the second heart is decided without a commit, and the lead
        // plays it rather than a card the seat does not hold.
        {"SignalSuitSecondCardIsLed",
         {"1t", 1, {"K4.2.KJ9.", "QT96.KQ..", "AJ87.9.Q.", "532.AT.A."}, ".J876543.T8765432.AKQJT98765432", {}, 4},
         7, kDiamonds, {0, 0}, "HT"},
        // North, declaring 4H and void in trumps, holds the spade master
        // beside its long clubs, both marked long; the lead rules last
        // looked at diamonds, where North is void: a low club, not a card
        // from the void.
        {"MasterBesideSolidSuitLeadsLowFromTheChosenSuit",
         {"4h", 1, {"AQT..AJ8764.", "2.AQ973.93.T", "873.JT2.KT5.", "95.K8654.Q2."}, "KJ64...AKQJ98765432", {}, 1},
         4, kDiamonds, {kDiamonds, 1}, "C4", {kSpades, kClubs}},
        // East, dummy in 2H, leads late from spades K-Q and diamonds K-9;
        // the hearts the lead rules last looked at are gone: the low
        // diamond.
        {"MasterBesideSolidSuitInDummysLastTwoSuits",
         {"2h", 4, {".9.JT9.", "KQ...K9", "JT.J8..", "7.Q75.."}, "A9865432.AKT6432.AKQ8765432.AQJT8765432", {}, 2},
         9, kHearts, {0, 1}, "D9", {kClubs}, {kSpades, kDiamonds}},
        // East, defending 2C, leads with every suit set aside: the search
        // gives up on the spade king at the cursor, and the lead plays that
        // card rather than the slot the search's scan stopped at.
        {"SearchGivenUpLeadsTheCardKept",
         {"2c", 2, {"Q932..43.97", "K7..KJ762.6", "85.T.AQT98.", "AJT64..5.AJ"}, ".AKQJ98765432..KQT85432", {}, 2},
         5, kHearts, {kHearts, 1}, "SK"},
    };
    for (const LeadCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(LeadWithoutRule(c.T, c.Played, c.EntrySuit, c.Chosen, c.LongSuitsNS, c.LongSuitsEW), c.Card);
    }
}

TEST(DiscardSearch, TheDummysDiscardIsReadFromItsOwnLengths)
{
    // Two notrump by East, West the dummy with two hearts beside its clubs;
    // South leads the jack of diamonds, which the dummy cannot follow. Its
    // discard is its low heart, not a slot counted from the declarer's
    // three hearts.
    const Table t{"2t", 2, {"A9..986.8", "8.AJ8.Q5.", "K7.T95..", ".74.AJT7."}, "QJT65432.KQ632.K432.AKQT9765432",
                  {{3, "DJ"}}, 4};
    SetTable(t);
    PlayCounts.PlayedN = PlayCounts.PlayedE = PlayCounts.PlayedS = PlayCounts.PlayedW = 7;
    i32 seat = 0;
    bool closing = false;
    ChooseFollowingCd(seat, &closing);
    EXPECT_EQ(seat, kWest);
    const std::string card = CursorCardText();
    EXPECT_EQ(card, "H4");  // the low heart
}
