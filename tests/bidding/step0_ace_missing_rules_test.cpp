// The asker's call after partner answered the ace ask, when the
// partnership is missing an ace: the turn is set up from a scripted
// auction, the working values are read as the cascade's entry reads them,
// and the group's rules are run; the call they chose, the side's slam
// stage, the used mark and the agreed strain they leave are checked. Six of
// the agreed strain is the cascade's own action: here only that a rule
// chose it is checked.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "bidding/slam/slam_marks.h"
#include "bidding/slam/step0_frame.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/hand_shape.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Calls = std::vector<std::string>;

// "6S" the level and strain the rule wrote, "-S" the strain at the level
// the last built call left, "P" a pass that ended the sequence, "SIX" six
// of the agreed strain chosen, "SEVEN" seven of it, "" nothing decided.
struct Outcome {
    bool Decided = false;
    std::string Call;
    WideChar Stage = '0';
    bool Used = false;
    WideChar Agreed = 'b';
    WideChar T = 'b';    // the cascade's agreed strain as the rules left it
    std::string Values;  // the working values read, for a failure's message
};

struct Row {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    Calls Auction;     // dealt from North
    WideChar Agreed;
    WideChar Asker;    // the 4NT asker's letter, 'b' none
    i32 AcesShown;
    const char* Expected;
    WideChar Stage = '0';
    bool Used = false;
    std::vector<ConvSetting> Convs = {};
    void (*Mark)() = nullptr;
    WideChar AgreedAfter = 0;  // the side's agreed strain afterwards, 0 unchecked
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.Name; }

std::string StrainText(WideChar s) { return std::string(1, s == 't' ? 'N' : static_cast<char>(s - 'a' + 'A')); }

Outcome Decide(const Row& r)
{
    std::vector<ConvSetting> convs = {{"BlackWoodF", 1}, {"GerberF", 0}};
    convs.insert(convs.end(), r.Convs.begin(), r.Convs.end());
    SetConvs(convs);
    SetUpTurn(r.Hand, kNorth, r.Auction);
    SetSideAgreedSuit('b');
    SetSideAgreedSuit(r.Agreed);
    BlackwoodAsker = r.Asker;
    SetSideAcesShown(r.AcesShown);
    if (r.Mark) r.Mark();
    SetSideSlamStage('0');
    SlamConvUsedF = false;
    Auction.NewLevel = '-';  // stands for the level the last built call left

    bool done = false;
    step0::Step0Frame f{done};
    step0::ReadStep0Values(f);
    std::ostringstream values;
    values << "R " << f.R << ", TA " << f.TA() << ", aces " << CountAces() << ", kings " << CountKings() << ", HCP "
           << HCP << ", AdjPts " << AdjPts << ", TotalPts " << TotalPts << ", N " << f.N << ", m " << char(f.m) << ", seat " << char(BidLetter) << ", F " << char(f.F.Level) << char(f.F.Strain)
           << char(f.F.By) << ", S2 " << char(f.S2.Level) << char(f.S2.Strain) << char(f.S2.By) << ", L " << char(f.L.Level)
           << char(f.L.Strain) << char(f.L.By) << ", contract " << char(Auction.Contract.Level) << char(Auction.Contract.Strain)
           << char(Auction.Contract.By);

    Outcome o;
    o.Values = values.str();
    o.Decided = step0::Step0AceMissingRules(f);
    const bool passed = f.Returned && LastCallText() == "P";
    if (passed) o.Call = "P";
    else if (Auction.NewLevel == '7') o.Call = "SEVEN";
    else if (o.Decided && f.Strain == 'b') o.Call = "SIX";  // left to the cascade's six in the agreed strain
    // Six in notrump written over the cascade's six in the agreed strain.
    else if (o.Decided && f.Strain == 't' && Auction.NewLevel == '-') o.Call = "SIXN";
    else if (o.Decided) o.Call = std::string(1, static_cast<char>(Auction.NewLevel)) + StrainText(f.Strain);
    if (o.Decided && !passed) {
        EXPECT_TRUE(f.Done || o.Call.starts_with("SIX") || o.Call == "SEVEN");
    }
    if (!passed) {
        EXPECT_FALSE(f.Returned);
    }
    o.Stage = SideSlamStage();
    o.Used = SlamConvUsedF;
    o.Agreed = SideAgreedSuit();
    o.T = f.T;
    return o;
}

// Marks the scripted calls do not make.
void TwoOverOne() { MarkSideTwoOverOne(); }
void PartnerPreempted() { PreemptBidder = PartnerLetter(); }

class AceMissing : public ::testing::TestWithParam<Row> {};

TEST_P(AceMissing, ChoosesTheCall)
{
    PrefsRestore keep;
    const Row& r = GetParam();
    const Outcome got = Decide(r);
    SCOPED_TRACE(got.Values);
    const std::string expected = r.Expected;
    EXPECT_EQ(got.Decided, !expected.empty());
    // Six notrump written over the cascade's six in the agreed strain: the
    // level is the cascade's.
    if (expected == "SIXN") {
        EXPECT_TRUE(got.Call == "SIXN" || got.Call == "6N") << got.Call;
    } else if (expected == "SIX") {
        // The cascade's shared six writes the level and the agreed strain.
        EXPECT_TRUE(got.Call == "SIX" || got.Call == "6" + StrainText(got.T)) << got.Call;
    } else {
        EXPECT_EQ(got.Call, expected);
    }
    // Six or seven of the agreed strain sets the stage and the used mark
    // itself; the other outcomes are the rule's own.
    if (expected != "SIX" && expected != "SIXN" && expected != "SEVEN") {
        EXPECT_EQ(got.Stage, r.Stage);
        EXPECT_EQ(got.Used, r.Used);
    }
    if (r.AgreedAfter != 0) {
        EXPECT_EQ(got.Agreed, r.AgreedAfter);
    }
}

// North opened in spades, South responded in hearts and, raised, asked:
// North showed no ace (5C) or one (5D). South is to call.
const Calls kPartnerOpenedHeartsNoAce = {"1S", "P", "2H", "P", "3H", "P", "4N", "P", "5C", "P"};
const Calls kPartnerOpenedHeartsOneAce = {"1S", "P", "2H", "P", "3H", "P", "4N", "P", "5D", "P"};
// North opened in spades, South responded in clubs, was raised and asked:
// North showed one ace. South is to call.
const Calls kPartnerOpenedClubsRaised = {"1S", "P", "2C", "P", "3C", "P", "4N", "P", "5D", "P"};
// North passed, South opened in spades, North's diamonds were raised,
// North raised again and South asked: North's 5D (one ace) is five of the
// agreed diamonds. South is to call.
const Calls kOwnSpadesPartnersDiamondsFive = {"P", "P", "1S", "P", "2D", "P", "3D", "P", "4D", "P", "4N", "P", "5D", "P"};
// North opened in hearts, South raised and North asked: South showed one
// ace. North is to call.
const Calls kOwnHeartsRaisedOneAce = {"1H", "P", "3H", "P", "4N", "P", "5D", "P"};
// South preempted in diamonds, North asked over it; South showed one ace.
const Calls kOverPartnersDiamondPreempt = {"P", "P", "3D", "P", "4N", "P", "5D", "P"};
// South opened in spades, East overcalled in diamonds, North raised and
// asked; South showed two aces. North is to call.
const Calls kPartnerOpenedOverTheirDiamonds = {"P", "P", "1S", "2D", "3S", "P", "4S", "P", "4N", "P", "5H", "P"};
// North opened 2C, South answered 2H, North bid spades, South bid hearts
// again and North asked: South showed one ace (5D) or none (5C).
const Calls kTwoClubsLongSpadesOneAce = {"2C", "P", "2H", "P", "2S", "P", "3H", "P", "4N", "P", "5D", "P"};
const Calls kTwoClubsLongSpadesNoAce = {"2C", "P", "2H", "P", "2S", "P", "3H", "P", "4N", "P", "5C", "P"};
// North opened 2C, South answered 2H, North bid clubs, South raised and
// North asked: South showed one ace.
const Calls kTwoClubsClubsRaised = {"2C", "P", "2H", "P", "3C", "P", "4C", "P", "4N", "P", "5D", "P"};
// North opened 2C, South answered 2H, North bid clubs, South bid hearts
// again and North asked: South showed one ace.
const Calls kTwoClubsHeartsAgain = {"2C", "P", "2H", "P", "3C", "P", "3H", "P", "4N", "P", "5D", "P"};
// North opened a strong 2C, South waited with 2D, North bid hearts, was
// raised, went on to game and South asked: North showed two aces (5H), the
// agreed suit. South is to call.
const Calls kOppositeStrongTwoHearts = {"2C", "P", "2D", "P", "2H", "P", "3H", "P", "4H", "P", "4N", "P", "5H", "P"};
// North opened in spades, South asked at once: North showed one ace.
const Calls kImmediateAskOverSpades = {"1S", "P", "4N", "P", "5D", "P"};
// North opened 2C, South answered 2NT, North asked with Gerber: South's
// 4D shows no ace.
const Calls kGerberOverTwoNotrumpAnswer = {"2C", "P", "2N", "P", "4C", "P", "4D", "P"};
// North opened in clubs, South jump-shifted in spades, North raised, South
// went on to game and North asked: South showed one ace.
const Calls kAfterPartnersJumpShift = {"1C", "P", "2SJ", "P", "3S", "P", "4S", "P", "4N", "P", "5D", "P"};
// North opened in spades, South made a limit raise, North asked: South
// showed one ace.
const Calls kOverLimitRaise = {"1S", "P", "3S", "P", "4N", "P", "5D", "P"};
// North opened in spades, East overcalled in diamonds, South raised and
// North asked: South showed one ace.
const Calls kRaisedOverTheirDiamonds = {"1S", "2D", "3S", "P", "4N", "P", "5D", "P"};
// North opened in spades, South responded in hearts, North bid clubs,
// South 3NT, and North asked: South showed no ace.
const Calls kAfterPartnersThreeNotrump = {"1S", "P", "2H", "P", "3C", "P", "3N", "P", "4N", "P", "5C", "P"};
// North opened in hearts, South raised and North asked: South showed two
// aces with five of the agreed hearts.
const Calls kOwnHeartsRaisedTwoAces = {"1H", "P", "3H", "P", "4N", "P", "5H", "P"};
// North opened in spades, South responded 2C, North jumped in spades, South
// raised and North asked: South showed two aces.
const Calls kTwoOverOneSpadesJump = {"1S", "P", "2C", "P", "3S", "P", "4S", "P", "4N", "P", "5H", "P"};
// North opened in spades, South answered 3NT, North asked with Gerber:
// South's 4S shows two aces.
const Calls kGerberOverThreeNotrump = {"1S", "P", "3N", "P", "4C", "P", "4S", "P"};

const std::vector<ConvSetting> kStrongTwos = {{"TwoStrongBidF", 1}, {"TwoWeakBidF", 0}};
const std::vector<ConvSetting> kGerber = {{"GerberF", 1}, {"BlackWoodF", 0}};

void GerberAskerNorth() { GerberAsker = 'N'; }
void SideJumped() { MarkSideJumpBid(); }
void TwoOverOneJump()
{
    MarkSideTwoOverOne();
    MarkSideJumpBid();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AceMissing,
    ::testing::Values(
        // Three aces, three kings and a void: the grand in the agreed
        // strain.
        Row{"ThreeAcesThreeKingsAndAVoidBidSeven", "AK742.AK53.AK62.", kPartnerOpenedHeartsNoAce, 'h', 'S', 0,
            "SEVEN"},
        // Without the third king the void and 24 points opposite partner's
        // opening still bid six, not seven.
        Row{"TwoKingsAndAVoidOppositeOpenerBidSix", "AQ742.AJ53.AK62.", kPartnerOpenedHeartsNoAce, 'h', 'S', 0,
            "SIX"},
        // Partner's five of the agreed diamonds: a minimum with three
        // trumps and no singleton passes it.
        Row{"MinimumWithoutSingletonPassesFiveDiamonds", "AKJ74.A3.Q52.J84", kOwnSpadesPartnersDiamondsFive, 'd',
            'S', 1, "P", ' ', true},
        // With a singleton the same kind of hand bids six.
        Row{"SingletonBidsSixOverFiveOfAgreedMinor", "AKJ742.A.K52.Q84", kOwnSpadesPartnersDiamondsFive, 'd', 'S',
            1, "SIX"},
        // A two-over-one in diamonds with four trumps: at most two aces and
        // kings and 19 points or fewer pass, the forcing notrump off.
        Row{"TwoOverOneModestHandPassesFiveDiamonds", "AKJ7.A3.Q52.J843", kOwnSpadesPartnersDiamondsFive, 'd', 'S',
            1, "P", ' ', true, {{"Forcing1NTF", 0}}, TwoOverOne},
        // With the forcing notrump on the same hand bids six.
        Row{"TwoOverOneWithForcingNotrumpBidsSix", "AKJ7.A3.Q52.J843", kOwnSpadesPartnersDiamondsFive, 'd', 'S', 1,
            "SIX", '0', false, {}, TwoOverOne},
        // A long strong major and one heart at most: the major at the
        // cheapest level, the sequence over.
        Row{"LongStrongSpadesSignOffOverAgreedHearts", "AKQJT87.5.K52.Q8", kPartnerOpenedHeartsOneAce, 'h', 'S', 1,
            "-S", ' ', true},
        // The 2C opener's long spades on the weak-two track: with only two
        // aces the cheapest level, with three and a strong suit six.
        Row{"TwoClubOpenerLongSpadesTwoAcesSignOff", "AKQJT87.K5.A4.K5", kTwoClubsLongSpadesOneAce, 'h', 'N', 1, "-S",
            ' ', true},
        Row{"TwoClubOpenerLongSpadesThreeAcesBidSix", "AKQJT87.A5.A4.K5", kTwoClubsLongSpadesNoAce, 'h', 'N', 0, "6S",
            ' ', true},
        // The Blackwood asker's long hearts above the agreed clubs, two
        // clubs at most: six hearts, the next turn answering.
        Row{"LongHeartsAboveAgreedClubsBidSix", "A5.AKJT987.Q5.K4", kPartnerOpenedClubsRaised, 'c', 'S', 1, "6H",
            '1', false},
        // A seven-card suit to the jack fourth and a single trump: six of
        // the long suit.
        Row{"LongClubsToTheJackWithOneTrumpBidSix", "A5.A.AKQJT42.Q84", kPartnerOpenedHeartsNoAce, 'h', 'S', 0, "6C",
            '1', false},
        // Partner's strong 2C and the agreed hearts answered: without the
        // trump ace, three aces between the hands and shortness, 19
        // points bid six, less passes.
        Row{"ShortnessOppositePartnersStrongTwoBidsSix", "AQ52.KQJ4.KQJ62.", kOppositeStrongTwoHearts, 'h', 'S', 2,
            "SIX", '0', false, kStrongTwos},
        Row{"WeakShortHandOppositeStrongTwoPasses", "AQ52.K854.8652.7", kOppositeStrongTwoHearts, 'h', 'S', 2, "P",
            ' ', true, kStrongTwos},
        // The responder who asked, partner's answer making the contract: a
        // long suit with the queen third and a singleton becomes the
        // agreed strain at six.
        Row{"ResponderLongClubsBecomeAgreedAtSix", "5.AK5.AKQ8765.84", kPartnerOpenedHeartsOneAce, 'h', 'S', 1, "6C",
            ' ', true, {}, nullptr, 'c'},
        // The strong 2C opener with the trump ace, a long suit below
        // partner's answer and a small singleton: six of the long suit,
        // the agreed strain cleared.
        Row{"StrongTwoOpenerLongClubsClearTheAgreedSuit", "5.A5.AKQJT87.Q54", kTwoClubsHeartsAgain, 'h', 'N', 1, "6C",
            ' ', true, kStrongTwos, nullptr, 'b'},
        // The same with a six-card suit and 19 points: six of the agreed
        // strain.
        Row{"StrongTwoOpenerSixCardSuitBidsSixAgreed", "5.AK5.AKQJ87.Q54", kTwoClubsHeartsAgain, 'h', 'N', 1, "SIX",
            '0', false, kStrongTwos},
        // The 2C opener's balanced-ish hand with the agreed clubs and a small
        // singleton: six notrump.
        Row{"TwoClubOpenerSmallSingletonBidsSixNotrump", "AKQ5.AKJ4.KQ52.7", kTwoClubsClubsRaised, 'c', 'N', 1, "6N",
            ' ', true},
        // Partner's preempt in diamonds: nine spades, a singleton diamond
        // honour and two singletons bid six spades.
        Row{"LongSpadesOverPartnersDiamondPreemptBidSix", "AKQJT9875.A.K5.K", kOverPartnersDiamondPreempt, 'd', 'N',
            1, "6S", '1', false, {}, PartnerPreempted},
        // Partner holds the contract and the seat is void in the
        // opponents' suit with one ace: six.
        Row{"VoidInTheirSuitOppositeContractBidsSix", "AJ984.Q974.K852.", kPartnerOpenedOverTheirDiamonds, 's', 'N',
            2, "SIX"},
        // No long suit, two weak five-card suits after a two-over-one and
        // partner's 5C: the agreed hearts at the cheapest level.
        Row{"TwoWeakFiveCardSuitsSignOffInHearts", "A5.QJ873.KJ874.2", kPartnerOpenedHeartsNoAce, 'h', 'S', 0, "-H",
            '1', true, {{"Forcing1NTF", 0}}, TwoOverOne},
        // Partner's opening suit held five long with 20 points after an
        // immediate ask: six of it, made the agreed strain.
        Row{"FiveCardsInPartnersSuitBidSixOfIt", "KQJ84.AK5.AQ52.7", kImmediateAskOverSpades, 'b', 'S', 1, "SIX",
            '0', false, {}, nullptr, 's'},
        // The 2C opener asked with Gerber over 2NT: six good clubs and no
        // shortness make six notrump, seven clubs six clubs.
        Row{"TwoClubOpenerSixClubsNoShortnessBidsSixNotrump", "AK.AQ5.AKQ952.K5", kGerberOverTwoNotrumpAnswer, 'b',
            'b', 0, "SIXN", '0', false, kGerber, GerberAskerNorth},
        Row{"TwoClubOpenerSevenClubsBidSixClubs", "AK.A5.AKQ9852.K5", kGerberOverTwoNotrumpAnswer, 'c', 'b', 0, "SIX",
            '0', false, kGerber, GerberAskerNorth, 'c'},
        // Partner jump-shifted: two trumps and a small singleton bid six.
        Row{"ShortnessAfterPartnersJumpShiftBidsSix", "K54.A8.AQJ752.5", kAfterPartnersJumpShift, 's', 'N', 1, "SIX"},
        // The opener after partner's limit jump, with shortness and 19
        // points: six. Without the jump marked nothing here decides.
        Row{"ShortnessAfterLimitRaiseBidsSix", "AKQ74.A5.KQ52.7", kOverLimitRaise, 's', 'N', 1, "SIX", '0', false, {},
            SideJumped},
        Row{"SameHandWithoutTheJumpLeavesTheCallOpen", "AKQ74.A5.KQ52.7", kOverLimitRaise, 's', 'N', 1, ""},
        // With no strain agreed there is no six to bid: the call is left to
        // the later rules.
        Row{"LimitRaiseShortnessWithoutAgreedStrainLeavesTheCallOpen", "AKQ74.A5.KQ52.7", kOverLimitRaise, 'b', 'N', 1,
            "", '0', false, {}, SideJumped},
        // The opener raised at once over their overcall, with a low
        // singleton in their suit and 22 points: six.
        Row{"RaisedOpenerLowSingletonInTheirSuitBidsSix", "AKQJ74.AK5.KQ5.7", kRaisedOverTheirDiamonds, 's', 'N', 1,
            "SIX"},
        // Two singletons and three aces after partner's 3NT: six of the
        // side's third-bid suit.
        Row{"TwoSingletonsAfterPartnersThreeNotrumpBidSixClubs", "AKJ74.A.AQJ754.2", kAfterPartnersThreeNotrump, 'b',
            'N', 0, "6C", ' ', true},
        // The trump king and king-queen doubletons in two side suits: six.
        Row{"TrumpKingAndTwoKingQueenDoubletonsBidSix", "KQ.KJ9874.KQ.A54", kOwnHeartsRaisedTwoAces, 'h', 'N', 2,
            "SIX"},
        // The two-over-one major opener's jump with three kings and the
        // king of partner's clubs, the forcing notrump on: six.
        Row{"TwoOverOneJumpThreeKingsBidSix", "AKQJ74.K5.K52.Q7", kTwoOverOneSpadesJump, 's', 'N', 2, "SIX", '0',
            false, {}, TwoOverOneJump},
        // The spade opener asking with Gerber over 3NT, with the top
        // trumps, four kings and 21 points: six.
        Row{"GerberOverThreeNotrumpTopTrumpsBidSix", "KQJ874.AK.KQ5.K5", kGerberOverThreeNotrump, 's', 'b', 2, "SIX",
            '0', false, {{"GerberF", 1}, {"BlackWoodF", 0}, {"Jacoby2NT", 0}}, GerberAskerNorth},
        // Nothing special: the call is left to the level preselection.
        Row{"OrdinaryHandLeavesTheCallOpen", "AKJ74.A3.Q52.Q84", kOwnHeartsRaisedOneAce, 'h', 'N', 1, ""}));

} // namespace
