// The suit finders the declaring side's first notrump lead rules ask:
// unblocking a bare ace or a singleton honour, the suit whose honours are
// all the side's, partner's K-J-x finesse, the side's bid honour suit and
// the marked-suit honour pair. South declares three notrump and is on
// lead, North the dummy; spades decide each row, the other suits are small.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/state.h"
#include "play/notrump/entries.h"
#include "play/predicates/find_long_suit_all_honours_ours.h"
#include "play/predicates/find_partner_kjx_finesse_suit.h"
#include "play/predicates/find_side_bid_honour_suit.h"
#include "play/predicates/find_singleton_honour_to_unblock.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void SpadesDeal(const char* south, const char* north, const char* played = "", bool spadesLong = false)
{
    const std::string s = std::string(south) + ".432.432.32";
    const std::string n = std::string(north) + ".765.765.54";
    SouthLeadsAsDeclarer("3t", s.c_str(), n.c_str(), played, 2);
    if (spadesLong) LongSuitMarksNS.Suits[kSpades].Marked = true;
    PlanLeadF = false;
    FinesseSuit = 0;
    ChosenSuit = 0;
    CurSuit = kDiamonds;
}

} // namespace

TEST(NTDeclUnblockFinders, SpadeFinders)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool Long;
        bool (*Finder)();
        bool Want;
    } cases[] = {
        {"bare ace, four gone under the king and jack, partner Q-x", "A", "Q4", "KJ32...", false, FindSingletonAceToUnblock, true},
        {"the second card gone below the jack", "A", "Q4", "KT32...", false, FindSingletonAceToUnblock, false},
        {"partner three cards", "A", "Q43", "KJ32...", false, FindSingletonAceToUnblock, false},
        {"three gone", "A", "Q4", "KJ3...", false, FindSingletonAceToUnblock, false},
        {"singleton king under partner's A-Q-J long suit", "K", "AQJ32", "", true, FindSingletonHonourToUnblock, true},
        {"the jack out", "K", "AQT32", "", true, FindSingletonHonourToUnblock, false},
        {"not marked long", "K", "AQJ32", "", false, FindSingletonHonourToUnblock, false},
        {"a singleton jack", "J", "AKQ32", "", true, FindSingletonHonourToUnblock, false},
        {"A-K-x-x opposite Q-J-x-x, marked", "AK32", "QJ54", "", true, FindLongSuitAllHonoursOurs, true},
        {"the jack out", "AK32", "Q954", "", true, FindLongSuitAllHonoursOurs, false},
        {"not marked long", "AK32", "QJ54", "", false, FindLongSuitAllHonoursOurs, false},
        {"the jack played counts as ours", "AK32", "Q954", "J...", true, FindLongSuitAllHonoursOurs, true},
        {"partner's K-J-x, ace and queen out", "32", "KJ4", "", false, FindPartnerKJxFinesseSuit, true},
        {"partner's K-J doubleton", "32", "KJ", "", false, FindPartnerKJxFinesseSuit, false},
        {"the queen with us", "Q2", "KJ4", "", false, FindPartnerKJxFinesseSuit, false},
        {"partner's K-Q-x", "32", "KQ4", "", false, FindPartnerKJxFinesseSuit, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SpadesDeal(c.South, c.North, c.Played, c.Long);
        const i32 curSuit = CurSuit;
        EXPECT_EQ(c.Finder(), c.Want);
        if (c.Want) {
            EXPECT_EQ(ChosenSuit, kSpades);
        }
        EXPECT_EQ(CurSuit, curSuit);
    }
}

// What the finders note beside the suit they find.
TEST(NTDeclUnblockFinders, NotesAndSideEffects)
{
    SpadesDeal("K", "AQJ32", "", true);
    ASSERT_TRUE(FindSingletonHonourToUnblock());
    EXPECT_TRUE(PlanLeadF);

    SpadesDeal("32", "KJ4");
    ASSERT_TRUE(FindPartnerKJxFinesseSuit());
    EXPECT_EQ(FinesseSuit, kSpades);
    // The suit in CurSuit is passed over.
    SpadesDeal("32", "KJ4");
    CurSuit = kSpades;
    EXPECT_FALSE(FindPartnerKJxFinesseSuit());

    // ChosenSuit is set to each suit while it is tested: with none found it
    // is left on diamonds.
    SpadesDeal("AK32", "Q954", "", true);
    ASSERT_FALSE(FindLongSuitAllHonoursOurs());
    EXPECT_EQ(ChosenSuit, kDiamonds);

    // With no suit the other of the pair is preferred to, the pair test
    // fails and puts ChosenSuit back.
    SpadesDeal("A432", "Q654", "", true);
    ChosenSuit = kHearts;
    EXPECT_FALSE(MarkedSuitHonourPairOut());
    EXPECT_EQ(ChosenSuit, kHearts);
}

// The first suit the side bid whose bidder holds the jack or better on top.
TEST(NTDeclUnblockFinders, SideBidHonourSuit)
{
    struct Case {
        const char* Name;
        i32 BidderSeat;
        i32 Suit;
        WideChar Want;
    } cases[] = {
        {"declarer's spades headed by the ace", 3, kSpades, 's'},
        {"dummy's hearts headed by the seven", 1, kHearts, '0'},
        {"declarer's hearts headed by the four", 3, kHearts, '0'},
        {"an opponent's spades", 2, kSpades, '0'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SpadesDeal("AJ2", "765");
        for (auto& row : BidSuits) row.fill('0');
        BidSuitOf(c.BidderSeat, c.Suit) = SeatToLetter(c.BidderSeat);
        TCallRec call;
        FindSideBidHonourSuit(call);
        EXPECT_EQ(call.Strain, c.Want);
        EXPECT_EQ(call.Level, '0');
        EXPECT_EQ(LetterToSuit(call.Strain), c.Want == '0' ? -1 : c.Suit);
    }
}
