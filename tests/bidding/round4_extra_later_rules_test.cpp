// The round-four extra decider's later rule groups, called as the
// round-four decider calls it: each row gives North's hand (spades, hearts,
// clubs, diamonds), the auction from the dealer, the switches changed, what
// the side's earlier calls left on record (a step run before the decider)
// and the outcome: North's call ("3S", "X"), a pass asked for ("pass": no
// call made, the caller passes) or nothing decided ("").
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/late_rounds/entries.h"
#include "core/alert_flags.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/deal_flags.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Prep = void (*)();

struct LaterRow {
    const char* Name;
    const char* Hand;
    i32 Dealer;
    std::vector<std::string> Calls;
    std::vector<ConvSetting> Convs;
    const char* Expected;
    Prep Before = nullptr;  // what the side's earlier calls recorded
    i32 Adj = -1;           // the adjusted points, when the row fixes them
};

void PrintTo(const LaterRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<LaterRow>;

const std::vector<ConvSetting> kDefaults = {
    {"T12_14", 0},      {"T15_17", 1},      {"T16_18", 0},       {"NwMinorF", 1},     {"LebensohlF", 1},
    {"D_O_N_TF", 0},    {"BrozelF", 0},     {"AstroF", 0},       {"CappellettiF", 0}, {"LandyF", 0},
    {"RpstraF", 0},     {"BeckerF", 0},     {"Transf_overF", 0}, {"DruryF", 0},       {"RKCF", 0},
    {"VelInvMinorR", 0}, {"Forcing1NTF", 1}, {"Jacoby2NT", 1},    {"GerberF", 0},      {"BlackWoodF", 1},
    {"HelpSuitGF", 0},  {"SupportDbF", 1},  {"ACOLF", 0},        {"BenjF", 0},        {"JTBF", 0},
    {"MichaelsCueBF", 1}, {"HerbF", 0}};

struct Outcome {
    bool Decided = false, PassWanted = false, TurnDone = false;
    WideChar Strain = 'b';
    i32 Calls = 0;  // calls the decider made
    std::string Call;
};

Outcome RunLaterRow(const LaterRow& row)
{
    SetConvs(kDefaults);
    SetConvs(row.Convs);
    const i32 seat = SetUpTurn(row.Hand, row.Dealer, row.Calls);
    EXPECT_EQ(seat, 1) << "North is to act";
    EXPECT_EQ(SideRound(), 4) << "the side's fifth call";
    if (row.Before) row.Before();
    if (row.Adj >= 0) AdjPts = row.Adj;

    Outcome o;
    const i32 before = RecordedCallCount();
    Round4ExtraDecider(o.Decided, o.PassWanted, o.TurnDone, o.Strain);
    o.Calls = RecordedCallCount() - before;
    if (o.Calls > 0) o.Call = LastCallText();
    return o;
}

std::string Summary(const Outcome& o)
{
    if (o.PassWanted) return "pass";
    return o.Call;
}

class RoundFourExtraLater : public ::testing::TestWithParam<LaterRow> {};

TEST_P(RoundFourExtraLater, LeavesTheOutcomeItsRowSays)
{
    const LaterRow& row = GetParam();
    const Outcome o = RunLaterRow(row);
    EXPECT_EQ(Summary(o), row.Expected) << row.Name;
    // One call at most, and the flags agree with it.
    if (o.PassWanted) {
        EXPECT_EQ(o.Calls, 0);
        EXPECT_FALSE(o.Decided);
    } else if (o.Calls == 1) {
        EXPECT_TRUE(o.Decided || o.TurnDone);
    } else {
        EXPECT_EQ(o.Calls, 0);
        EXPECT_FALSE(o.Decided);
        EXPECT_FALSE(o.TurnDone);
    }
}

// ---- Forcing notrump, Jacoby 2NT, Stayman and the replies to ace asks.

void HeartsAgreedSouthSplinters()
{
    SetSideAgreedSuit('h');
    SplinterBid.Bidder = 'S';
    SplinterBid.Strain = 'd';
}
void StaymanUsed() { Auction.StaymanNS = true; }
void StaymanInClubs()
{
    Auction.StaymanNS = true;
    StaymanClubsF = true;
}
void HeartsAgreed() { SetSideAgreedSuit('h'); }
void SpadesAgreedOnly() { SetSideAgreedSuit('s'); }
void DiamondsAgreed() { SetSideAgreedSuit('d'); }

// Our 1S, partner's forcing 1NT, our 2H, partner's splinter 4D.
const std::vector<std::string> kForcingNotrumpSplinter = {"1S", "P", "1N", "P", "2H", "P", "4D", "P"};
// Our 1S, the forcing 1NT, our 2D, partner's 3NT.
const std::vector<std::string> kForcingNotrumpThreeNT = {"1S", "P", "1N", "P", "2D", "P", "3N", "P"};
// Our 1H, partner's Jacoby 2NT, our 3C, partner's 3H, their 4S.
const std::vector<std::string> kJacobyThenFourSpades = {"1H", "P", "2NJ", "P", "3C", "P", "3H", "4S"};
// Our 1NT, Stayman, 2D, partner's 3C (Stayman in clubs).
const std::vector<std::string> kStaymanThreeClubs = {"1N", "P", "2C", "P", "2D", "P", "3C", "P"};
// Our 1S, partner's 2H, our 3H, partner's 4NT.
const std::vector<std::string> kBlackwoodAfterRaise = {"1S", "P", "2H", "P", "3H", "P", "4N", "P"};
// Our 1D, partner's 2D, our 3NT, partner's 4NT.
const std::vector<std::string> kFourNotrumpOverOurThreeNT = {"1D", "P", "2D", "P", "3N", "P", "4N", "P"};
// Our 1H, partner's 1S, our 1NT, partner's 4C (Gerber).
const std::vector<std::string> kGerberOverOurNotrump = {"1H", "P", "1S", "P", "1N", "P", "4C", "P"};
// Our 1NT, Stayman, 2D, partner's quantitative 4NT.
const std::vector<std::string> kStaymanFourNotrump = {"1N", "P", "2C", "P", "2D", "P", "4N", "P"};
// Our 2NT, Stayman, 3D, partner's 4C.
const std::vector<std::string> kTwoNotrumpStaymanFourClubs = {"2N", "P", "3C", "P", "3D", "P", "4C", "P"};
// Our 2NT, Stayman, 3H, partner's 4D.
const std::vector<std::string> kTwoNotrumpStaymanFourDiamonds = {"2N", "P", "3C", "P", "3H", "P", "4D", "P"};

// Our 1NT, partner's transfer to clubs, our 3H, partner's 6C after our
// Blackwood.
const std::vector<std::string> kClubTransferThenSixClubs = {"1N", "P", "2S", "P", "3H", "P", "6C", "P"};

void ClubsAgreedAfterTransferWeAskedForAces()
{
    SetSideAgreedSuit('c');
    TransferDoneF = true;
    BlackwoodAsker = 'N';
}

const LaterRow kForcingNotrumpRows[] = {
    {"six of the agreed minor corrected to our major with one card less there", "AQ2.KQ32.K32.A32", 1,
     kClubTransferThenSixClubs, {}, "6H", ClubsAgreedAfterTransferWeAskedForAces},
    {"with two cards less the six-level contract is passed", "AQ2.K2.KQ32.A432", 1, kClubTransferThenSixClubs, {},
     "pass", ClubsAgreedAfterTransferWeAskedForAces},
    {"partner's splinter after the forcing 1NT gets the splinter reply", "AKJ32.KQ32.2.Q32", 1,
     kForcingNotrumpSplinter, {}, "4H", HeartsAgreedSouthSplinters},
    {"a weak hand passes partner's 3NT over the forcing 1NT", "AQ932.32.2.KQ432", 1, kForcingNotrumpThreeNT, {},
     "pass"},
    // The weak-hand pass needs fewer than 16; the forcing-1NT third call,
    // asked first, passes partner's 3NT with this hand too.
    {"16 total points: the forcing-1NT third call passes", "AQ932.32.A.KQ432", 1, kForcingNotrumpThreeNT, {},
     "pass"},
    {"without the forcing 1NT a six-card major with a void goes on", "AQ9832.32..KQ432", 1, kForcingNotrumpThreeNT,
     {{"Forcing1NTF", 0}}, ""},
    {"without the forcing 1NT a weaker shape still passes", "AQ9832.32.2.KQ43", 1, kForcingNotrumpThreeNT,
     {{"Forcing1NTF", 0}}, "pass"},
    {"their four-level bid over the Jacoby raise is doubled", "AQ3.KQ432.KQ32.2", 1, kJacobyThenFourSpades, {}, "X"},
    {"Stayman answered in clubs: partner's 3C is passed", "AQ32.K32.KJ3.Q32", 1, kStaymanThreeClubs, {}, "pass",
     StaymanInClubs},
    {"partner's 4NT is answered by the aces: two aces 5H", "AK932.32.A32.Q32", 1, kBlackwoodAfterRaise, {}, "5H",
     HeartsAgreed},
    {"no agreed suit: no Blackwood answer here", "AK932.32.A32.Q32", 1, kBlackwoodAfterRaise, {}, ""},
    {"a balanced 18 with two aces answers 4NT over our 3NT with 6NT", "AQ3.K32.KQ3.AJ32", 1,
     kFourNotrumpOverOurThreeNT, {}, "6N", DiamondsAgreed},
    {"with 17 the same hand answers by its aces", "AQ3.K32.QJ3.AJ32", 1, kFourNotrumpOverOurThreeNT, {}, "5H",
     DiamondsAgreed},
    {"Gerber over our notrump rebid: two aces 4S", "K32.AKJ32.A32.32", 1, kGerberOverOurNotrump,
     {{"GerberF", 1}}, "4S"},
    {"without Gerber 4C is not an ask", "K32.AKJ32.A32.32", 1, kGerberOverOurNotrump, {}, ""},
    {"with Gerber a 4-3-3-3 16 bids 6NT over the quantitative 4NT", "AQ32.K32.KQ3.Q32", 1, kStaymanFourNotrump,
     {{"GerberF", 1}}, "6N", StaymanUsed},
    {"16-18 without Gerber: 15 HCP after 2D accept", "AQ32.K32.KJ3.Q32", 1, kStaymanFourNotrump,
     {{"T15_17", 0}, {"T16_18", 1}}, "6N", StaymanUsed},
    {"15-17 without Gerber: 15 HCP is not enough", "AQ32.K32.KJ3.Q32", 1, kStaymanFourNotrump, {}, "",
     StaymanUsed},
    {"2NT opener with three clubs raises 4C at the cheapest level", "AK3.KQ3.Q32.AQ32", 1,
     kTwoNotrumpStaymanFourClubs, {}, "5C", StaymanUsed},
    {"four aces and four clubs jump to 6C", "A32.AK3.A432.AQ3", 1, kTwoNotrumpStaymanFourClubs, {}, "6C",
     StaymanUsed},
    {"three diamonds headed by the queen are raised", "AK2.AQ32.KQ2.Q32", 1, kTwoNotrumpStaymanFourDiamonds, {},
     "5D", StaymanUsed},
    {"two diamonds and four good spades: the other major", "AK32.AQ32.KQ2.J2", 1, kTwoNotrumpStaymanFourDiamonds,
     {}, "4S", StaymanUsed},
    {"two diamonds and weak spades: the 2NT opener passes", "Q832.AKQ2.AK2.K2", 1, kTwoNotrumpStaymanFourDiamonds,
     {}, "pass", StaymanUsed},
};
INSTANTIATE_TEST_SUITE_P(ForcingNotrumpJacobyStayman, RoundFourExtraLater, ::testing::ValuesIn(kForcingNotrumpRows),
                         RowName);

// ---- Slam tries after splinters, strong twos and raises.

void SpadesAgreedJumpAndCallFlag()
{
    SetSideAgreedSuit('s');
    MarkSideJumpBid();
    SetSideCallFlag();
}
void SpadesAgreedAfterJump()
{
    SetSideAgreedSuit('s');
    MarkSideJumpBid();
}
void DiamondsAgreedSouthSplinters()
{
    SetSideAgreedSuit('d');
    SplinterBid.Bidder = 'S';
    SplinterBid.Strain = 's';
}
void HeartsAgreedSouthSplintersInDiamonds()
{
    SetSideAgreedSuit('h');
    SplinterBid.Bidder = 'S';
    SplinterBid.Strain = 'd';
}
void HeartsAgreedWithAShownSuit()
{
    SetSideAgreedSuit('h');
    DevSuit = kClubs;
}
void StrongTwoOpenedHeartsAgreed()
{
    Auction.StrongTwoOpenedNS = true;
    SetSideAgreedSuit('h');
}
void BenjaminOpenedSpadesAgreed()
{
    WkTwoOpenedNS = true;
    SetSideAgreedSuit('s');
}

// Our 1D, partner's 1S, our jump to 3S, partner's 4D.
const std::vector<std::string> kJumpRaiseThenFourDiamonds = {"1D", "P", "1S", "P", "3S", "P", "4D", "P"};
// Our 1D, partner's splinter 3S, our 3NT, partner's 4D.
const std::vector<std::string> kSplinterThenFourDiamonds = {"1D", "P", "3S", "P", "3N", "P", "4D", "P"};
// Our 1H, partner's 1S, our 2H, partner's splinter 4D.
const std::vector<std::string> kRebidThenSplinter = {"1H", "P", "1S", "P", "2H", "P", "4D", "P"};
// Our 1C, partner's 1H, our 2D, partner's 4H.
const std::vector<std::string> kNewSuitThenFourHearts = {"1C", "P", "1H", "P", "2D", "P", "4H", "P"};
// Our strong 2H, partner's 3C, our 3H, partner's 4H.
const std::vector<std::string> kStrongTwoRaisedToGame = {"2H", "P", "3C", "P", "3H", "P", "4H", "P"};
// Our Benjamin 2C, partner's 2D, our 2S, partner's 4S.
const std::vector<std::string> kBenjaminGame = {"2C", "P", "2D", "P", "2S", "P", "4S", "P"};
// Our 1S, partner's 2C, our jump to 3S, partner's 4S.
const std::vector<std::string> kTwoClubsThenJumpThenGame = {"1S", "P", "2C", "P", "3S", "P", "4S", "P"};
// Our 1H, partner's 1S, our jump to 3S, partner's 4S.
const std::vector<std::string> kOneLevelThenJumpThenGame = {"1H", "P", "1S", "P", "3S", "P", "4S", "P"};

// Their 1H, our Michaels 2H, partner's 2S, our 3S, partner's 4S.
const std::vector<std::string> kMichaelsThenGame = {"1H", "P", "P", "2HM", "P", "2S", "P", "3S", "P", "4S", "P"};

const LaterRow kSlamTryRows[] = {
    {"the Michaels bidder at game with no move to make: pass", "KQJ32.2.2.AQJ432", 2, kMichaelsThenGame,
     {}, "pass", SpadesAgreedOnly},
    {"without Michaels on the card that rule is not reached", "KQJ32.2.2.AQJ432", 2, kMichaelsThenGame,
     {{"MichaelsCueBF", 0}}, "", SpadesAgreedOnly},
    {"the jump raise and partner's four of our minor: an ace ask", "KQ32.A2.K32.AKJ2", 1, kJumpRaiseThenFourDiamonds,
     {}, "4N", SpadesAgreedJumpAndCallFlag, 17},
    {"without the side's call flag no ace ask there", "KQ32.A2.K32.AKJ2", 1, kJumpRaiseThenFourDiamonds, {}, "",
     SpadesAgreedAfterJump, 17},
    {"after partner's splinter a minimum signs off in the agreed minor", "32.K32.KQ2.QJ432", 1,
     kSplinterThenFourDiamonds, {}, "5D", DiamondsAgreedSouthSplinters, 13},
    {"after partner's splinter two aces and values cue-bid an ace", "32.A32.A32.KQJ32", 1, kSplinterThenFourDiamonds,
     {}, "4H", DiamondsAgreedSouthSplinters, 17},
    {"partner's splinter after our rebid: the splinter reply", "32.AKJ32.KQ32.32", 1, kRebidThenSplinter, {}, "4H",
     HeartsAgreedSouthSplintersInDiamonds},
    {"partner's jump to four of the agreed major with a suit shown: an ace ask", "A2.K32.AKQ32.K32", 1,
     kNewSuitThenFourHearts, {}, "4N", HeartsAgreedWithAShownSuit, 20},
    {"with no suit shown the same hand is left to the later rules", "A2.K32.AKQ32.K32", 1, kNewSuitThenFourHearts,
     {}, "", HeartsAgreed, 20},
    {"Acol strong two raised to game: pass", "A2.AKQJ32.K32.32", 1, kStrongTwoRaisedToGame,
     {{"ACOLF", 1}}, "pass", StrongTwoOpenedHeartsAgreed},
    {"without Acol the strong-two rules stand aside", "A2.AKQJ32.K32.32", 1, kStrongTwoRaisedToGame, {}, "",
     StrongTwoOpenedHeartsAgreed},
    {"Benjamin two at game in the agreed suit: pass", "AKQ32.A32.K32.2", 1, kBenjaminGame, {{"BenjF", 1}}, "pass",
     BenjaminOpenedSpadesAgreed},
    {"raised major, slam values and a singleton: an ace ask", "AKQ432.A2.AQ32.2", 1, kTwoClubsThenJumpThenGame, {},
     "4N", SpadesAgreedAfterJump, 22},
    {"a one-level answer, a jump and game with a side suit open: pass", "AK32.AQ432.432.A", 1,
     kOneLevelThenJumpThenGame, {}, "pass", SpadesAgreedAfterJump, 22},
    {"no side suit open and 21 points: left to the later rules", "AK32.AQ432.KQ2.A", 1, kOneLevelThenJumpThenGame,
     {}, "", SpadesAgreedAfterJump, 21},
    {"no side suit open and 23 points: an ace ask", "AK32.AQ432.KQ2.A", 1, kOneLevelThenJumpThenGame, {}, "4N",
     SpadesAgreedAfterJump, 23},
};
INSTANTIATE_TEST_SUITE_P(SlamTries, RoundFourExtraLater, ::testing::ValuesIn(kSlamTryRows), RowName);

// ---- Game tries, notrump rebids and minor-suit continuations.

// Our 1C, partner's 1H, our raise to 2H, partner's help-suit try 3D.
const std::vector<std::string> kHelpSuitTry = {"1C", "P", "1H", "P", "2H", "P", "3D", "P"};
// Our 1S raised to 2S, our 3C try, partner's 3S.
const std::vector<std::string> kTryThenThreeSpades = {"1S", "P", "2S", "P", "3C", "P", "3S", "P"};
// Our 1C, partner's 1H, our raise to 2H, partner's jump to 5H.
const std::vector<std::string> kRaiseThenFiveHearts = {"1C", "P", "1H", "P", "2H", "P", "5H", "P"};
// Our 1C, partner's 1S, our 1NT, partner's 2H.
const std::vector<std::string> kOneNotrumpThenTwoHearts = {"1C", "P", "1S", "P", "1N", "P", "2H", "P"};
// Our 1C, partner's 1H, our 1NT, partner's 2NT.
const std::vector<std::string> kOneNotrumpThenTwoNotrump = {"1C", "P", "1H", "P", "1N", "P", "2N", "P"};
// Our 1D, partner's 1S, our 1NT, partner's 2C (new minor forcing not
// recorded).
const std::vector<std::string> kOneNotrumpThenTwoClubs = {"1D", "P", "1S", "P", "1N", "P", "2C", "P"};

const LaterRow kGameTryRows[] = {
    // A singleton in the try suit: game.
    {"partner's help-suit try goes to the help-suit answer", "A32.KQ32.AK432.2", 1, kHelpSuitTry,
     {{"HelpSuitGF", 1}}, "4H", HeartsAgreed, 15},
    {"partner's re-raise to three of our major with six losers: pass", "AQ432.K32.KQ2.32", 1, kTryThenThreeSpades,
     {{"HelpSuitGF", 1}}, "pass", SpadesAgreedOnly},
    {"seven losers: the re-raise is not passed by that rule", "AQ432.K32.K32.32", 1, kTryThenThreeSpades,
     {{"HelpSuitGF", 1}}, "", SpadesAgreedOnly},
    {"partner's five of the agreed major with an unbid suit stopped: six", "A32.KQ32.AKQ32.2", 1,
     kRaiseThenFiveHearts, {}, "6H", HeartsAgreed},
    {"the same without a stopper in the unbid suit: pass", "32.KQ32.AKQ32.A2", 1, kRaiseThenFiveHearts, {}, "pass",
     HeartsAgreed},
    {"three spades and three hearts give preference to spades", "K32.Q32.KJ32.Q32", 1, kOneNotrumpThenTwoHearts, {},
     "2S"},
    {"four hearts raise partner's hearts", "K32.Q432.KJ32.Q2", 1, kOneNotrumpThenTwoHearts, {}, "3H"},
    {"a balanced 15 with the unbid suit stopped bids 3NT over 2NT", "K32.Q3.AKJ32.Q32", 1, kOneNotrumpThenTwoNotrump,
     {}, "3N"},
    {"with 14 the notrump rule stands aside", "K32.Q3.AKJ32.J32", 1, kOneNotrumpThenTwoNotrump, {}, ""},
    {"partner's 2C after our 1NT with two clubs: pass", "K32.KJ32.32.AQ32", 1, kOneNotrumpThenTwoClubs, {}, "pass"},
    {"three clubs and as many spades: no pass, the three spades are shown", "K32.KJ2.Q32.AJ32", 1,
     kOneNotrumpThenTwoClubs, {}, "2S"},
};
INSTANTIATE_TEST_SUITE_P(GameTriesAndNotrumpRebids, RoundFourExtraLater, ::testing::ValuesIn(kGameTryRows), RowName);

// ---- Support doubles and contested rebids.

// Our 1C, partner's 1H, West's 1S, our 2C, partner's 2H.
const std::vector<std::string> kTheirOvercallPartnerRebids = {"1C", "P", "1H", "1S", "2C", "P", "2H", "P"};
// The side's third call was our support redouble of their double of 1H:
// the call makers book the redoubled contract as the side's third bid.
void SupportRedoubleBooked()
{
    Auction.SavedCallANS.Level = '1';
    Auction.SavedCallANS.Strain = 'h';
    Auction.SavedCallANS.By = 'Z';
}

// Our 1C, partner's 1H, West's double, our support redouble, partner's 1NT.
const std::vector<std::string> kSupportRedoubleThenNotrump = {"1C", "P", "1H", "X", "XX", "P", "1N", "P"};

const LaterRow kContestedRows[] = {
    {"partner rebids the major over their overcall: 15 points raise it", "K2.Q32.AKJ32.Q32", 1,
     kTheirOvercallPartnerRebids, {}, "3H", nullptr, 15},
    {"with 12 points nothing fits and the opener passes", "K2.Q32.KJ432.Q32", 1, kTheirOvercallPartnerRebids, {},
     "pass", nullptr, 12},
    {"without support doubles the group is not entered", "K2.Q32.KJ432.Q32", 1, kTheirOvercallPartnerRebids,
     {{"SupportDbF", 0}}, "", nullptr, 12},
    {"partner's major agreed, their suit firmly held: 3NT", "KQ2.J32.AKJ3.Q32", 1, kTheirOvercallPartnerRebids, {},
     "3N", HeartsAgreed, 14},
    {"after our support redouble and partner's 1NT: a minimum bids 2H", "K2.Q32.AKJ32.Q32", 1,
     kSupportRedoubleThenNotrump, {}, "2H", SupportRedoubleBooked, 13},
    {"16 points jump to 3H", "K2.Q32.AKJ32.Q32", 1, kSupportRedoubleThenNotrump, {}, "3H", SupportRedoubleBooked, 16},
    {"19 points bid game", "K2.Q32.AKJ32.Q32", 1, kSupportRedoubleThenNotrump, {}, "4H", SupportRedoubleBooked, 19},
};
INSTANTIATE_TEST_SUITE_P(SupportDoublesAndContestedRebids, RoundFourExtraLater, ::testing::ValuesIn(kContestedRows),
                         RowName);

// ---- After a reverse, the overcaller, new minor forcing.

void ReverseOnRecord() { ReverseMade = true; }

// Our 1C, partner's 1S, our 1NT, partner's jump to 3D.
const std::vector<std::string> kOneNotrumpThenThreeDiamonds = {"1C", "P", "1S", "P", "1N", "P", "3D", "P"};
// Our 1D, partner's 1S, our reverse 2H, partner's 2NT.
const std::vector<std::string> kReverseThenTwoNotrump = {"1D", "P", "1S", "P", "2H", "P", "2N", "P"};
// Our 1C, partner's 1H, our jump to 2NT, partner's 5NT.
const std::vector<std::string> kJumpTwoNotrumpThenFiveNotrump = {"1C", "P", "1H", "P", "2NJ", "P", "5N", "P"};
// Our 1C, partner's 1H, our 1NT, partner's 2D.
const std::vector<std::string> kOneNotrumpThenTwoDiamonds = {"1C", "P", "1H", "P", "1N", "P", "2D", "P"};
// Our 1C, partner's 1H, our jump to 2NT, partner's 4NT.
const std::vector<std::string> kJumpTwoNotrumpThenFourNotrump = {"1C", "P", "1H", "P", "2NJ", "P", "4N", "P"};
// Our 1S over their 2H, partner's raise, their 3H, our 3S, partner's 4S,
// their 5H.
const std::vector<std::string> kTheirFiveHearts = {"1S", "2H", "2S", "3H", "3S", "P", "4S", "5H"};

const LaterRow kReverseRows[] = {
    {"a weak minor opener passes partner's jump in a longer suit", "K32.2.KQ432.Q432", 1,
     kOneNotrumpThenThreeDiamonds, {}, "pass"},
    {"after the reverse and partner's 2NT a 17-count with long diamonds bids 3NT", "A2.AKJ2.32.KQ432", 1,
     kReverseThenTwoNotrump, {}, "3N", ReverseOnRecord},
    {"a singleton in partner's suit and a minimum: pass", "2.AKJ2.432.KQJ43", 1, kReverseThenTwoNotrump, {},
     "pass", ReverseOnRecord},
    {"six diamonds with a good third card: 3D", "32.AKJ2.2.KQJ432", 1, kReverseThenTwoNotrump, {}, "3D",
     ReverseOnRecord},
    {"without the reverse on record that rule stands aside", "32.AKJ2.2.KQJ432", 1, kReverseThenTwoNotrump, {}, ""},
    {"our jump to 2NT, partner's 4NT: 18 with a longest suit bids 6NT", "AQ2.K32.KQJ3.K32", 1,
     kJumpTwoNotrumpThenFourNotrump, {}, "6N"},
    {"18 with two four-card suits: notrump at the cheapest level", "AQ32.K2.KQJ3.K32", 1,
     kJumpTwoNotrumpThenFourNotrump, {}, "5N"},
    {"our jump to 2NT, partner's 5NT: 19 balanced bids 7NT", "AQ2.K32.AQJ3.K32", 1, kJumpTwoNotrumpThenFiveNotrump,
     {}, "7N"},
    {"new minor forcing, two hearts, 13 HCP and a longest suit: notrump", "KQ32.32.AJ432.K2", 1,
     kOneNotrumpThenTwoDiamonds, {}, "2N", nullptr, 15},
    {"five of their suit headed by the jack doubles their five-level bid", "AKJ32.QJ432.2.A2", 1, kTheirFiveHearts, {},
     "X", SpadesAgreedOnly},
};
INSTANTIATE_TEST_SUITE_P(ReverseOvercallerAndNewMinor, RoundFourExtraLater, ::testing::ValuesIn(kReverseRows),
                         RowName);

// ---- The turn's one call: a double that cannot stand and a reply that
// makes no call both leave a pass to the caller.

void WeakTwoOvercalledSpadesAgreed()
{
    WkTwoOpenedNS = true;
    SetSideAgreedSuit('s');
}
void NoWeakTwoSpadesAgreed()
{
    WkTwoOpenedNS = false;
    SetSideAgreedSuit('s');
}

// Our 1H, partner's Jacoby 2NT, our 3C, East's 4S doubled by partner
// (negative, not for penalty).
const std::vector<std::string> kJacobyTheirFourSpadesDoubled = {"1H", "P", "2NJ", "P", "3C", "4S", "XN", "P"};
// Our weak 2S, East's 3C, partner's 3D, our 3S, partner's grand slam force.
const std::vector<std::string> kWeakTwoThenGrandSlamForce = {"2S", "3C", "3D", "P", "3S", "P", "5N", "P"};

const LaterRow kOneCallRows[] = {
    {"their doubled contract is not doubled again: the seat passes", "AQ3.KQ432.KQ32.2", 1,
     kJacobyTheirFourSpadesDoubled, {}, "pass"},
    {"the grand slam force after our overcalled weak two: no call made, so a pass", "KQJ932.32.32.A32", 1,
     kWeakTwoThenGrandSlamForce, {}, "pass", WeakTwoOvercalledSpadesAgreed},
    {"the same force without the weak two is answered: two top trumps 6H", "KQJ932.32.32.A32", 1,
     kWeakTwoThenGrandSlamForce, {}, "6H", NoWeakTwoSpadesAgreed},
};
INSTANTIATE_TEST_SUITE_P(OneCallPerTurn, RoundFourExtraLater, ::testing::ValuesIn(kOneCallRows), RowName);

} // namespace
