// The side tests dummy's long-suit rules ask: the trump-king finesse toward
// the declarer, the declarer's king-ten-nine of trumps, the crossruff with
// the side's top trumps, and the declarer's only suit with an entry.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/partner_sole_suit_with_entry.h"
#include "play/predicates/predicates.h"
#include "play/predicates/side_run_tests.h"
#include "play/third_hand/partner_trump_k_ten_nine.h"
#include "play/third_hand/trump_king_finesse_for_partner.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares; dummy (North) is the seat asking, with South's two of
// diamonds led and West's three played.
const Trick kDiamondLed{{3, "D2"}, {4, "D3"}};

} // namespace

TEST(LongSuitSideTests, TrumpKingFinesseForPartner)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* Played;
        bool Want;
    };
    const Case cases[] = {
        {"the declarer's ace-queen and a third trump", "54.AK5.5432.9876", "AQ3.QJ4.AKQ.AKQ", "", true},
        {"dummy's queen opposite the ace and a second trump", "Q4.AK5.5432.9876", "A32.QJ4.AKQ.AKQ", "", true},
        {"dummy's jack opposite the ace-ten", "J4.AK5.5432.9876", "AT3.QJ4.AKQ.AKQ", "",
         false},
        {"the ace-queen doubleton", "54.AK5.5432.9876", "AQ.QJ42.AKQ.AKQ", "", false},
        {"the king is gone", "54.AK5.5432.9876", "AQ3.QJ4.AKQ.AKQ", "K", false},
        {"no ace for the declarer", "54.AK5.5432.9876", "KQ3.QJ4.AKQ.AKQ", "", false},
        {"dummy without trumps", ".AK54.5432.9876", "AQ3.QJ4.AKQ.AKQ", "", false},
    };
    for (const Case& c : cases) {
        SetTable({"4s", 3, {c.North, "KT9876.T9.T9.T2", c.South, "J.8762.876.543"}, c.Played, kDiamondLed, 1});
        CurSuit = kDiamonds;
        EXPECT_EQ(TrumpKingFinesseForPartner(), c.Want) << c.Name;
        EXPECT_EQ(CurSuit, kDiamonds) << c.Name;
    }
    SetTable({"3n", 3, {"54.AK5.5432.9876", "KT9876.T9.T9.T2", "AQ3.QJ4.AKQ.AKQ", "J.8762.876.543"}, "", kDiamondLed, 1});
    EXPECT_FALSE(TrumpKingFinesseForPartner()) << "notrump";
}

TEST(LongSuitSideTests, PartnerTrumpKingTenNine)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* Played;
        bool Want;
    };
    const Case cases[] = {
        {"the declarer's king-ten-nine after the ace, dummy's diamond ace", "54.AK5.5432.A987", "KT9.QJ4.AKQ.KQJ",
         "A", true},
        {"the ace not yet played", "54.AK5.5432.A987", "KT9.QJ4.AKQ.KQJ", "2", false},
        {"the jack is dummy's", "J4.AK5.5432.A987", "KT9.QJ4.AKQ.KQJ", "A", false},
        {"the declarer's king-ten-eight", "54.AK5.5432.A987", "KT8.QJ4.AKQ.KQJ", "A", false},
        {"dummy without the master of the suit led", "54.AK5.5432.T987", "KT9.QJ4.AKQ.KQJ", "A", false},
    };
    for (const Case& c : cases) {
        SetTable({"6s", 3, {c.North, "Q76.T98.T9.T654", c.South, "J83.762.876.532"}, c.Played, kDiamondLed, 1});
        LeadPlan = TLeadPlanRec{};
        CurSuit = kDiamonds;
        EXPECT_EQ(PartnerTrumpKTenNine(), c.Want) << c.Name;
        EXPECT_EQ(CurSuit, kDiamonds) << c.Name;
        // The plan to lead trumps from dummy is recorded only when it holds.
        EXPECT_EQ(LeadPlan.DeclSuit, c.Want ? kSpades : 0) << c.Name;
        EXPECT_EQ(LeadPlan.DeclSeat, c.Want ? kNorth : 0) << c.Name;
    }
}

TEST(LongSuitSideTests, CrossruffWithTopTrumps)
{
    struct Case {
        const char* Name;
        const char* Call;
        const char* North;
        const char* South;
        bool Want;
        i32 WantChosen;  // the last side suit looked at
    };
    const Case cases[] = {
        {"hearts in dummy, clubs in the declarer's hand", "4s", "A5.32..", "KQ..54.", true, kHearts},
        {"both hands left with hearts", "4s", "A5.32..", "KQ.54..", false, kHearts},
        {"dummy's hearts longer than its trumps", "4s", "A5.432..", "KQ..54.", false, kHearts},
        // Stopped at the declarer's hand: the suit found there stays chosen.
        {"the declarer's clubs longer than dummy's trumps", "4s", "A5.32..", "KQ..543.", false, kClubs},
        {"the queen of trumps is out", "4s", "A5.32..", "KJ..54.", false, 0},
        {"notrump", "3n", "A5.32..", "KQ..54.", false, 0},
    };
    for (const Case& c : cases) {
        SetTable({c.Call, 3, {c.North, "JT9.AKQ.AKQ.", c.South, "876.JT.JT9.2"}, "", Trick{}, 1});
        ChosenSuit = 0;
        CurSuit = kDiamonds;
        EXPECT_EQ(CrossruffWithAKQTrumps(), c.Want) << c.Name;
        EXPECT_EQ(ChosenSuit, c.WantChosen) << c.Name;
        EXPECT_EQ(CurSuit, kDiamonds) << c.Name;
    }
}

TEST(LongSuitSideTests, PartnerSoleSuitWithEntry)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* East;
        const char* South;
        const char* Played;
        bool Want;
    };
    // Dummy is out of clubs; the declarer holds king-queen-jack there.
    const char* east = "AK9.QJT9.A98.KQJ";
    const Case cases[] = {
        {"the declarer's clubs under the ace, dummy's heart ace as the entry", "5432.A32..765432", east,
         "QJ.K54.KQJ5.A", "", true},
        {"the declarer holds the club ace as well", "5432.A32..765432", "AK9.QJT9.T98.KQJ", "QJ.K54.AKQJ.A", "",
         false},
        {"no heart ace: no way across", "5432.432..765432", east, "QJ.K65.KQJ5.A", "", false},
        {"eight clubs gone with trumps still out", "5432.A32..765432", "AK9.QJT9.A.KQJT", "QJ.K54.KQJ.A",
         "..T9876542.", false},
    };
    for (const Case& c : cases) {
        SetTable({"4h", 3, {c.North, c.East, c.South, "T876.876.76.T98"}, c.Played, Trick{}, 1});
        CurSuit = kDiamonds;
        EXPECT_EQ(PartnerSoleSuitWithEntry(), c.Want) << c.Name;
        EXPECT_EQ(CurSuit, kDiamonds) << c.Name;
    }
}
