// The declaring side's notrump long suit against the opponents' defence:
// the duck to partner's winner, the low card to partner's entry that the
// left-hand opponent's notrump defence calls for, and the top card from a
// master. Three notrump by South, North the dummy, hearts the long suit;
// hands read spades, hearts, clubs, diamonds.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/conventions.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/notrump/entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/nt_defence_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Trick1 = std::vector<std::pair<i32, const char*>>;

const Trick1 kDiamondTrick{{4, "D5"}, {1, "D7"}, {2, "D8"}, {3, "DA"}};

struct Defence {
    TCallRec Opp{' ', ' ', ' '};  // East-West's first call
    std::uint8_t TPrefsRec::*Conv = nullptr;
    TCallRec Own{' ', ' ', ' '};  // North-South's first bid
};

std::string Lead(const char* north, const char* south, i32 longSuit, const Defence& d, bool* done = nullptr)
{
    NTDefencePos p{{north, "", south, ""}, "...A875", kDiamondTrick, 3, 2};
    p.Contract = "3t";
    SetNTDefence(p);
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
    ConvCards = TPrefsRec{};
    ConvCards.EnemyNaturalF = 0;
    if (d.Conv) ConvCards.*(d.Conv) = 1;
    Auction.FirstBidEW = d.Opp;
    Auction.FirstBidNS = d.Own;
    BidSeat = CurSeat;
    HCP = 0;
    LongSuitNT = longSuit;
    ChosenSuit = 0;
    ChosenCardIdx = 0;
    CurSuit = LeadCard.Suit;
    bool Done = false;
    OppsNTDefenceRules(Done);
    if (done) *done = Done;
    return ChosenLeadOf(3, Done);
}

// Partner's jack doubleton under CurSeat's A-K-x-x-x, a spade entry in
// partner's hand.
constexpr const char* kNorthHand = "A54.J5.7654.643";
constexpr const char* kSouthHand = "32.AK432.32.KQ2";

} // namespace

TEST(OppsNTDefenceRules, NoLongSuitDecidesNothing)
{
    bool done = true;
    EXPECT_EQ(Lead(kNorthHand, kSouthHand, 0, {}, &done), "none");
    EXPECT_FALSE(done);
    EXPECT_EQ(CurSuit, kDiamonds);
}

TEST(OppsNTDefenceRules, Rules)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        Defence Def;
        const char* Want;
    } cases[] = {
        {"partner's top a sure winner: duck the lowest", "54.AKQ54.7654.6", "32.32.32.KQ2", {}, "H2"},
        {"no defence call: the master's top card", kNorthHand, kSouthHand, {}, "HA"},
        {"a three-level call by the left-hand opponent: low to partner's entry", kNorthHand, kSouthHand,
         {{'3', 'c', 'W'}}, "S2"},
        {"two clubs under Cappelletti: low to partner's entry", kNorthHand, kSouthHand,
         {{'2', 'c', 'W'}, &TPrefsRec::EnemyCappellettiF}, "S2"},
        {"two clubs under Landy does not qualify", kNorthHand, kSouthHand, {{'2', 'c', 'W'}, &TPrefsRec::EnemyLandyF}, "HA"},
        {"two diamonds under Natural does not qualify", kNorthHand, kSouthHand,
         {{'2', 'd', 'W'}, &TPrefsRec::EnemyNaturalF}, "HA"},
        {"two hearts under Natural qualifies", kNorthHand, kSouthHand, {{'2', 'h', 'W'}, &TPrefsRec::EnemyNaturalF}, "S2"},
        {"the call by the right-hand opponent does not count", kNorthHand, kSouthHand, {{'3', 'c', 'E'}}, "HA"},
        {"D.O.N.T. with a suit named: neither convention rule", kNorthHand, kSouthHand,
         {{'3', 'c', 'W'}, &TPrefsRec::EnemyD_O_N_TF}, "HA"},
        {"D.O.N.T. over the side's own suit bid: the second convention rule", kNorthHand, kSouthHand,
         {{'2', 'd', 'W'}, &TPrefsRec::EnemyD_O_N_TF, {'1', 'h', 'S'}}, "S2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Lead(c.North, c.South, kHearts, c.Def), c.Want);
    }
}
