#include <gtest/gtest.h>

#include <string>

#include "core/auction_record.h"
#include "core/prefs.h"
#include "play/predicates/predicates.h"
#include "tests/support/trick_fixture.h"
#include "play/following/entries.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

std::string Follow(const Table& t)
{
    SetTable(t);
    bool done = false;
    FollowCardRules(done);
    return done ? CursorCardText() : "undecided";
}

} // namespace

TEST(FollowCardRules, CardsChosenByTheListOfRules)
{
    struct Case {
        const char* Name;
        Table T;
        const char* Want;
    } cases[] = {
        {"a singleton of the suit led is played at once",
         {"4s", 3, {"AK2.5.AKQJ.65432", "QJ9.AQ64.532.AK", "T8765.KJ72.T.QJT", "43.983.9876.987"}, "",
          {{4, "HT"}}, 1},
         "H5"},
        {"a defender's whole holding from the third card down is one run: the lowest",
         {"3t", 3, {"AK2.A6.AKQJ.6543", "QJ9.754.5432.AK2", "T8765.K3.T.QJT9", "43.QJT9.9876.87"}, "",
          {{3, "H2"}}, 4},
         "H9"},
        {"a defender's three-card run over a low card: the third card",
         {"3t", 3, {"AK2.A6.AKQJ.6543", "QJ9.975.5432.AK2", "T8765.K3.T.QJT9", "43.QJT4.9876.87"}, "",
          {{3, "H2"}}, 4},
         "HT"},
        {"third hand wins the covered queen with the ace",
         {"4s", 3, {"432.42.KQJ.6543", "65.A5.T98765.KQ2", "AKQJT.763.A4.A87", "987.JT98.32.JT9"}, "",
          {{4, "HQ"}, {1, "HK"}}, 2},
         "HA"},
        {"a trump wins a trick the seat must follow: the ruff rules decide",
         {"4s", 3, {"43..KQJ8.65432", "65.K83.T9765.KQ2", "AKQJT.7654.A4.A8", "987.QJT92.32.JT"}, "",
          {{4, "HA"}, {1, "S2"}}, 2},
         "undecided"},
        {"a defender's ace-ten second hand with no rule for it: the top card",
         {"3t", 3, {"KQ2.Q64.AKQJ.654", "J976.J93.5432.AK", "AT8.K7.T98.QJT9", "543.AT85.76.8732"}, "",
          {{3, "H2"}}, 4},
         "HA"},
    };
    for (const Case& c : cases) EXPECT_EQ(Follow(c.T), c.Want) << c.Name;
}

TEST(FollowCardRules, AceQueenBehindTheOpenerOfTheSuit)
{
    // North, the dummy, holds A-Q-x behind West, who opened the suit and
    // leads a low heart; the king has not been seen.
    const Table aq4{"4s", 3, {"AK2.AQ4.KQJ.6543", "65.KJ986.T98.KQ2", "QJT98.T3.A4.A87", "743.752.7652.JT9"}, "",
                    {{4, "H2"}}, 1};
    SetTable(aq4);
    Auction.FirstBidEW = TCallRec{'1', 'h', 'W'};
    AuctionCalls.push_back(RecordedCall{'W', '1', 'h'});
    bool done = false;
    FollowCardRules(done);
    ASSERT_TRUE(done);
    EXPECT_EQ(CursorCardText(), "HQ");

    // A-Q-10 with the jack out as well: the ten.
    Table aqt = aq4;
    aqt.Hands[0] = "AK2.AQT.KQJ.6543";
    aqt.Hands[1] = "65.KJ984.T98.KQ2";
    SetTable(aqt);
    Auction.FirstBidEW = TCallRec{'1', 'h', 'W'};
    AuctionCalls.push_back(RecordedCall{'W', '1', 'h'});
    done = false;
    FollowCardRules(done);
    ASSERT_TRUE(done);
    EXPECT_EQ(CursorCardText(), "HT");

    // Below the Advanced level the rule is not used.
    SetTable(aq4);
    Auction.FirstBidEW = TCallRec{'1', 'h', 'W'};
    AuctionCalls.push_back(RecordedCall{'W', '1', 'h'});
    Prefs.Advanced = 0;
    done = false;
    FollowCardRules(done);
    ASSERT_TRUE(done);
    EXPECT_NE(CursorCardText(), "HQ");
}

TEST(FollowCardRules, AFinesseUnderwayIsOverOnceTheSeatPlays)
{
    // The declarer's finesse in hearts toward North's K-10: West plays low,
    // North finesses the ten, and the finesse suit is cleared.
    const Table t{"3t", 3, {"AK2.KT4.KQJ.6543", "65.J98.T9876.KQ2", "QJT9.Q32.A54.A87", "8743.A765.32.JT9"}, "",
                  {{3, "H2"}, {4, "H5"}}, 1};
    SetTable(t);
    FinesseSuit = 2;
    bool done = false;
    FollowCardRules(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(FinesseSuit, 0);
    EXPECT_EQ(CursorCardText(), "HT");
}

TEST(FollowCardRules, VoidSeatIsLeftToTheOtherRules)
{
    const Table t{"4s", 3, {"AK2..KQJ87.65432", "65.K83.T9765.KQ2", "QJT9.7654.A4.A8", "87.AQJT92.32.JT9"}, "",
                  {{4, "HA"}}, 1};
    SetTable(t);
    bool done = true;
    FollowCardRules(done);
    EXPECT_FALSE(done);
    EXPECT_EQ(CurSuit, 2);
}
