// Stage 1's middle rules of the rebid after opener's new suit: misfit
// passes, a long suit of one's own, preference for partner's suits and
// notrump. Each row sets up responder's fourth call (hands
// spades.hearts.clubs.diamonds) and runs these rules on the decider's entry
// values, so the row is decided by them whatever the rules before them do.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/responder_rebid/new_bd_frame.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::responder_rebid;
using namespace kestrix::test;

namespace {

struct RuleRow {
    const char* Name;
    const char* Hand;
    i32 Dealer;
    std::vector<std::string> Calls;
    WideChar OppLastSuit;  // the caller's value
    bool Done;             // what the rules leave
    WideChar Strain;
    WideChar Level;        // the level starts at '2': a row that names none leaves it
    bool PassChosen = false;
    bool LevelFixed = false;
    WideChar Agreed = 'b';
    bool TwoOverOne = false;  // the side's two-over-one mark, as the response rules set it
    bool SideJump = false;    // the side's jump-bid mark, as partner's jump set it
};

void PrintTo(const RuleRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class NewBdPreferenceLongSuit : public ::testing::TestWithParam<RuleRow> {};

TEST_P(NewBdPreferenceLongSuit, DecideTheirCall)
{
    const RuleRow& row = GetParam();
    PrefsRestore keep;
    Prefs.Advanced = 0;
    Prefs.Basic = 0;
    SetUpTurn(row.Hand, row.Dealer, row.Calls);
    if (row.TwoOverOne) MarkSideTwoOverOne();
    if (row.SideJump) MarkSideJumpBid();
    PassChosenF = false;
    LevelFixedF = false;
    Auction.NewLevel = '2';
    NewBdFrame f;
    f.OppLastSuit = row.OppLastSuit;
    LoadNewBdValues(f);
    NewBdPreferenceLongSuitRules(f);
    EXPECT_EQ(f.Done, row.Done);
    EXPECT_EQ(f.Strain, row.Strain);
    EXPECT_EQ(Auction.NewLevel, row.Level);
    EXPECT_EQ(PassChosenF, row.PassChosen);
    EXPECT_EQ(LevelFixedF, row.LevelFixed);
    EXPECT_EQ(SideAgreedSuit(), row.Agreed);
}

const RuleRow kRows[] = {
    // Partner repeats a three-level opening suit: a six-card major with
    // opening values passes.
    {"LongMajorPassesPartnersRepeatedPreempt", "AQJ765.K2.32.K32", kNorth, {"3C", "P", "3S", "P", "4C", "P"}, ' ', true,
     'b', '2', true},
    // Opener's clubs after diamonds, four clubs and a five-card major: clubs
    // agreed, the level left to the call maker.
    {"FourClubsAgreeClubs", "AKJ65.32.K432.Q2", kNorth, {"1D", "P", "1S", "P", "2C", "P"}, ' ', true, 'c', '2', false,
     false, 'c'},
    // A six-card major over partner's lower suit: a jump, the level fixed.
    {"LongMajorJumps", "AKQ654.K32.32.Q2", kNorth, {"1C", "P", "1S", "P", "2C", "P"}, ' ', true, 's', '3', false,
     true},
    // Over the opponents' three-level raise below the long major: four of it,
    // left undecided for the later rules.
    {"LongMajorOverTheirThreeLevelWaitsAtFour", "32.AKJ654.K2.Q32", kNorth, {"1C", "P", "1H", "P", "2H", "3D"}, 'd',
     false, 'h', '4', false, false},
    // The same major raised by partner at the three level: no call yet.
    {"LongMajorRaisedByPartnerNoCall", "32.AKJ654.K2.Q32", kNorth, {"1C", "P", "1H", "P", "3H", "P"}, ' ', false, 'b',
     '1'},
    // After a two-over-one, an unstopped fourth suit: preference for opener's
    // spades with two of them, at the cheapest level.
    {"TwoOverOnePrefersSpades", "32.Q32.AKJ32.432", kNorth, {"1S", "P", "2C", "P", "2H", "P"}, ' ', true, 's', '1',
     false, false, 's', true},
    // A singleton spade: no preference, the level still set to the cheapest.
    {"TwoOverOneSingletonSpadeNoCall", "2.Q432.AKJ32.432", kNorth, {"1S", "P", "2C", "P", "2H", "P"}, ' ', false, 'b',
     '1', false, false, 'b', true},
    // Four cards in partner's second suit at the one level: a jump raise with
    // ten or more.
    {"FourInPartnersSecondSuitJumps", "32.KQ43.KQ32.A32", kNorth, {"1C", "P", "1D", "P", "1H", "P"}, ' ', true, 'h', '3',
     false, false, 'h'},
    // A weak hand with six spades: four of partner's clubs pass; fewer rebid
    // the spades at the cheapest level.
    {"WeakLongSuitPassesWithFourOfPartners", "QJ9876.32.K432.2", kNorth, {"1H", "P", "1S", "P", "2C", "P"}, ' ', true,
     'b', '2', true},
    {"WeakLongSuitRebidsIt", "QJ9876.32.432.K2", kNorth, {"1H", "P", "1S", "P", "2C", "P"}, ' ', true, 's', '1', false,
     true},
    // A passed hand with six diamonds facing both majors: preference for the
    // first one.
    {"PassedHandPrefersFirstMajor", "K2.32.432.QJ9876", kSouth, {"P", "P", "1S", "P", "2D", "P", "2H", "P"}, ' ', true,
     's', '2', false, true, 's'},
    // Partner's two minors after the opponents' overcall, short in both and
    // their suit stopped: notrump.
    {"NotrumpOverTheirSuit", "KJ432.AQ3.32.432", kNorth, {"1C", "1H", "1S", "P", "2D", "P"}, 'h', true, 't', '1', false,
     true},
    // Partner's first bid in the opponents' opening suit: three of partner's
    // clubs agree them.
    {"ClubsAfterPartnersCueOfTheirSuit", "KJ432.32.Q32.J32", kWest, {"1H", "2H", "P", "2S", "P", "3C", "P"}, ' ', true,
     'c', '1', false, true, 'c'},
};

INSTANTIATE_TEST_SUITE_P(Rows, NewBdPreferenceLongSuit, ::testing::ValuesIn(kRows), RowNameOf<RuleRow>);

} // namespace
