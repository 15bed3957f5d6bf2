// The asker's level after partner answered the ace ask, settled before the
// strain: a slam level with the sequence finished, six in the agreed strain,
// six of a strain bid at once, a pass, or the default level for the strain
// choice. The rules are reached with the cascade's working values filled
// from the scripted auction as its entry fills them, and what they leave is
// checked: the level cell, the strain, the call made, the stage and marks.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/slam/slam_marks.h"
#include "bidding/slam/step0_frame.h"
#include "core/bid_memory.h"
#include "core/hand_shape.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Calls = std::vector<std::string>;

struct Outcome {
    WideChar Level = ' ';     // the level cell
    WideChar Strain = ' ';    // the strain handed on
    WideChar T = ' ';         // the agreed strain the call uses
    bool Done = false;
    bool Returned = false;    // the cascade ends here
    bool Finished = false;    // the sequence marked finished
    bool Used = false;        // the convention marked used
    WideChar Stage = ' ';     // the side's slam stage afterwards
    std::string LastCall;     // the newest call of the auction
};

struct Row {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    Calls Auction;     // dealt from North
    WideChar Agreed;   // 'b' none
    WideChar Asker;    // the seat that asked
    i32 AcesShown;     // what partner's answer showed
    // "L6*" the level written and the sequence finished; "L5" the level
    // alone; "=6N" six notrump bid at once; "P" the seat passed; "six:s"
    // six in the agreed strain, with spades the strain it uses; "-" nothing.
    const char* Expected;
    std::vector<ConvSetting> Convs = {};
    void (*Mark)() = nullptr;  // the auction's marks the scripted calls do not make
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.Name; }

const std::vector<ConvSetting> kGerber = {{"BlackWoodF", 0}, {"GerberF", 1}};

// Sets up the turn and fills the working values as the cascade's entry does.
step0::Step0Frame Prepare(const Row& r, bool& done)
{
    std::vector<ConvSetting> all = {{"RKCF", 0}};
    all.insert(all.end(), r.Convs.begin(), r.Convs.end());
    SetConvs(all);
    SetUpTurn(r.Hand, kNorth, r.Auction);
    SetSideAgreedSuit('b');
    SetSideAgreedSuit(r.Agreed);
    if (IsConvOn("GerberF")) GerberAsker = r.Asker;
    else BlackwoodAsker = r.Asker;
    SetSideAcesShown(r.AcesShown);
    if (r.Mark) r.Mark();
    SetSideSlamStage('0');
    SlamConvUsedF = false;
    SlamConvDoneF = false;
    Auction.NewLevel = '-';  // stands for the level the last built call left

    step0::Step0Frame f{done};
    step0::ReadStep0Values(f);
    return f;
}

Outcome Read(const step0::Step0Frame& f)
{
    return {Auction.NewLevel, f.Strain,  f.T,           f.Done,        f.Returned, SlamConvDoneF,
            SlamConvUsedF,    SideSlamStage(), LastCallText()};
}

Outcome Preselect(const Row& r)
{
    bool done = false;
    step0::Step0Frame f = Prepare(r, done);
    step0::Step0LevelPreselection(f);
    return Read(f);
}

// What six in the agreed strain alone leaves in the same turn, with `t` the
// strain it uses.
Outcome SixInAgreedAlone(const Row& r, WideChar t)
{
    bool done = false;
    step0::Step0Frame f = Prepare(r, done);
    f.T = t;
    f.TNum = LetterToSuit(t);
    step0::BidSixInAgreed(f);
    return Read(f);
}

void ExpectSame(const Outcome& got, const Outcome& want)
{
    EXPECT_EQ(got.Level, want.Level);
    EXPECT_EQ(got.Strain, want.Strain);
    EXPECT_EQ(got.T, want.T);
    EXPECT_EQ(got.Done, want.Done);
    EXPECT_EQ(got.Returned, want.Returned);
    EXPECT_EQ(got.Finished, want.Finished);
    EXPECT_EQ(got.Used, want.Used);
    EXPECT_EQ(got.Stage, want.Stage);
    EXPECT_EQ(got.LastCall, want.LastCall);
}

// ---- Marks ----
void SideJumped() { MarkSideJumpBid(); }
void SideReversed() { ReverseMade = true; }
void NorthSplinteredInDiamonds() { SplinterBid = {'N', 'd'}; }
void SouthJumpShifted() { JumpShiftedBy(kSouth) = true; }
void EastDoubledForPenaltyAfterLeadDirection()
{
    MarkSideJumpBid();
    LeadDirDbl = true;
    PenaltyDoubledBy(kEast) = true;
}
void NorthPassedHand() { PassedHandOf(kNorth) = true; }
void TransferCompleted() { TransferDoneF = true; }

// North opened in spades, South raised and answered North's ask with 5D.
const Calls kSpadesRaised = {"1S", "P", "3S", "P", "4N", "P", "5D", "P"};
// The same with East bidding 6C over the answer, or doubling it.
const Calls kTheyBidOverAnswer = {"1S", "P", "3S", "P", "4N", "P", "5D", "6C"};
const Calls kTheyDoubleAnswer = {"1S", "P", "3S", "P", "4N", "P", "5D", "X"};
// North opened in diamonds, South raised and answered North's ask.
const Calls kDiamondsRaised = {"1D", "P", "3D", "P", "4N", "P", "5D", "P"};
// North opened in spades, South raised and asked; North answered 5C.
const Calls kResponderAsksOverClubs = {"1S", "P", "3S", "P", "4S", "P", "4N", "P", "5C", "P"};
// North opened in diamonds, reversed into hearts and agreed diamonds.
const Calls kAfterReverse = {"1D", "P", "1S", "P", "2H", "P", "3D", "P", "4N", "P", "5D", "P"};
// North opened a weak two in hearts, South asked, North answered 5D.
const Calls kOverWeakTwoHearts = {"2H", "P", "4N", "P", "5D", "P"};
// North opened in clubs, South bid spades, North splintered; South asked.
const Calls kOverSplinter = {"1C", "P", "1S", "P", "4D", "P", "4N", "P", "5D", "P"};
// After passes South opened in diamonds and asked over North's raise.
const Calls kPassedPartnerRaised = {"P", "P", "1D", "P", "3D", "P", "4N", "P", "5D", "P"};
// North opened in spades, East overcalled in clubs, South raised.
const Calls kOverTheirClubs = {"1S", "2C", "2S", "P", "4N", "P", "5H", "P"};
// North opened 2NT, South transferred to hearts; North asked over 5D.
const Calls kTwoNotrumpOpenerAsks = {"2N", "P", "3D", "P", "4N", "P", "5D", "P"};
// North opened 2C, South answered 2NT; North asked and South answered 5C.
const Calls kTwoClubOpenerAsksOverTwoNotrump = {"2C", "P", "2N", "P", "4N", "P", "5C", "P"};
// North opened 2C, South raised; North asked with 4C.
const Calls kClubsRaisedGerber = {"2C", "P", "3C", "P", "4C", "P", "4H", "P"};
// North opened 1NT (or 2NT), South asked with 4C, North answered 4H.
const Calls kGerberOverNotrump = {"1N", "P", "4C", "P", "4H", "P"};
const Calls kGerberOverTwoNotrump = {"2N", "P", "4C", "P", "4H", "P"};
// North opened in diamonds, South jump-shifted in spades and asked.
const Calls kGerberAfterJumpShift = {"1D", "P", "2SJ", "P", "3D", "P", "4C", "P", "4H", "P"};
// North opened a weak two in clubs and rebid 2NT; South asked.
const Calls kGerberOverWeakClubTwo = {"2C", "P", "2D", "P", "2N", "P", "4C", "P", "4H", "P"};
// North opened in hearts, South jump-shifted and rebid 3NT; North asked.
const Calls kOpenerAsksAfterJumpShift = {"1H", "P", "2SJ", "P", "3H", "P", "3N", "P", "4C", "P", "4S", "P"};

class LevelPreselection : public ::testing::TestWithParam<Row> {};

TEST_P(LevelPreselection, SettlesTheLevel)
{
    PrefsRestore keep;
    const Row& r = GetParam();
    const Outcome got = Preselect(r);
    const std::string e = r.Expected;
    if (e.rfind("six:", 0) == 0) {
        EXPECT_EQ(got.T, static_cast<WideChar>(e[4]));
        ExpectSame(got, SixInAgreedAlone(r, static_cast<WideChar>(e[4])));
        return;
    }
    if (e == "P") {
        EXPECT_EQ(got.LastCall, "P");
        EXPECT_TRUE(got.Done);
        EXPECT_TRUE(got.Returned);
        EXPECT_TRUE(got.Used);
        EXPECT_FALSE(got.Finished);
        EXPECT_EQ(got.Stage, ' ');
        return;
    }
    if (e[0] == '=') {
        EXPECT_EQ(got.LastCall, e.substr(1));
        EXPECT_TRUE(got.Done);
        EXPECT_TRUE(got.Returned);
        EXPECT_TRUE(got.Finished);
        EXPECT_FALSE(got.Used);
        EXPECT_EQ(got.Stage, ' ');
        return;
    }
    // A level alone, or nothing: the strain choice follows.
    EXPECT_EQ(got.Level, e == "-" ? '-' : static_cast<WideChar>(e[1]));
    EXPECT_EQ(got.Finished, e.back() == '*');
    EXPECT_EQ(got.Strain, 'b');
    EXPECT_FALSE(got.Done);
    EXPECT_FALSE(got.Returned);
    EXPECT_FALSE(got.Used);
    EXPECT_EQ(got.Stage, '0');
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LevelPreselection,
    ::testing::Values(
        // With Blackwood: the five level below six, the cheapest level
        // above it.
        Row{"NothingSpecialPreparesTheFiveLevel", "AKJ742.A43.K73.5", kSpadesRaised, 's', 'N', 1, "L5"},
        Row{"TheirSixLevelBidLeavesTheCheapestLevel", "KQJ742.A43.K73.5", kTheyBidOverAnswer, 's', 'N', 1, "L1"},
        // A jump auction, three aces, their bid over the answer: six.
        Row{"JumpAuctionThreeAcesOverTheirBidGoesToSix", "AKJ742.A43.K73.5", kTheyBidOverAnswer, 's', 'N', 1, "L6*",
            {}, SideJumped},
        // Their penalty double after a lead-directing double, the hand weak
        // in the doubled suit: no slam level from the jump.
        Row{"PenaltyDoubleOfAnswerInWeakSuitStopsTheJumpSlam", "AKJ742.A43.K73.5", kTheyDoubleAnswer, 's', 'N', 1,
            "L5", {}, EastDoubledForPenaltyAfterLeadDirection},
        // Hardly a loser and eight spades: six.
        Row{"EightSolidSpadesAndNoLosersGoToSix", "AKQJT987.AK.AK.A", kSpadesRaised, 's', 'N', 0, "L6*"},
        // Partner's answer in the agreed diamonds after a reverse, an ace
        // missing: pass.
        Row{"ReverseAuctionAceMissingPassesPartnersFiveDiamonds", "A.AKJ4.K3.KJ7654", kAfterReverse, 'd', 'N', 1,
            "P", {}, SideReversed},
        // Without the reverse the opener's strong hand with a singleton, in
        // the side's sixth round of an undisturbed auction: six.
        Row{"OpenerLateRoundStrongSingletonGoesToSix", "A.AKJ4.K3.KJ7654", kAfterReverse, 'd', 'N', 1, "L6*"},
        Row{"OpenerLateRoundWithVoidGetsTheFiveLevel", "A3.AKJ4..KJ76543", kAfterReverse, 'd', 'N', 1, "L5"},
        // Over partner's weak two a singleton and three aces: six.
        Row{"SingletonAndThreeAcesOverPartnersWeakTwoGoToSix", "AKQ3.K32.AQJ32.5", kOverWeakTwoHearts, 'h', 'S', 1,
            "L6*"},
        // Over partner's splinter the one-level responder with a balanced
        // strong hand bids six notrump at once.
        Row{"BalancedStrongHandOverSplinterBidsSixNotrumpAtOnce", "AKJ4.AQ3.A32.K32", kOverSplinter, 's', 'S', 1,
            "=6N", {}, NorthSplinteredInDiamonds},
        Row{"WithoutTheSplinterNoNotrumpSlam", "AKJ4.AQ3.A32.K32", kOverSplinter, 's', 'S', 1, "L5"},
        // Two aces, the trump queen, many kings and queens and a singleton
        // with no single long suit: six in the agreed strain.
        Row{"RichHandWithSingletonBidsSixInAgreedSpades", "AKQJ.AKQJ.KQ32.5", kSpadesRaised, 's', 'N', 1, "six:s"},
        // Partner opened; three aces and a low singleton over 5C: six.
        Row{"ThreeAcesAndLowSingletonOverClubAnswerBidSix", "AQ32.AK32.AKQ2.5", kResponderAsksOverClubs, 's', 'S', 0,
            "six:s"},
        Row{"SingletonAceDoesNotCountForTheClubAnswerSix", "AQ32.AK32.KQ32.A", kResponderAsksOverClubs, 's', 'S', 0,
            "L5"},
        // A small singleton in their overcall suit with the long agreed
        // spades: six.
        Row{"SmallSingletonInTheirOvercallSuitBidsSix", "AKQ74.KJ32.5.KQ2", kOverTheirClubs, 's', 'N', 2, "six:s"},
        // The 2NT opener after the transfer to hearts: a good club suit and
        // the heart king second.
        Row{"TwoNotrumpOpenerGoodClubsAndHeartKingBidSix", "KQ.AK3.AQJ32.K32", kTwoNotrumpOpenerAsks, 'h', 'N', 1,
            "six:h", {}, TransferCompleted},
        Row{"TwoNotrumpOpenerBeforeTheTransferGetsTheFiveLevel", "KQ.AK3.AQJ32.K32", kTwoNotrumpOpenerAsks, 'h', 'N',
            1, "L5"},
        // The 2C opener over partner's 2NT and 5C: balanced, three kings and
        // three queens, six notrump at once.
        Row{"TwoClubOpenerRichBalancedBidsSixNotrumpAtOnce", "AKQ.AKQ2.AKQ2.32", kTwoClubOpenerAsksOverTwoNotrump,
            'c', 'N', 0, "=6N"},
        // Five of the agreed minor below six: partner's bid stands without
        // shortness, with two aces missing, and opposite a passed hand with
        // a minimum.
        Row{"NoShortnessPassesFiveOfTheAgreedMinor", "A43.K43.KQ3.AQJ7", kDiamondsRaised, 'd', 'N', 1, "P"},
        Row{"TwoAcesMissingPassesFiveOfTheAgreedMinor", "K4.K43.KQ3.AQJ72", kDiamondsRaised, 'd', 'N', 1, "P"},
        Row{"PassedPartnerAndMinimumPassesFiveDiamonds", "A.K432.Q54.A8765", kPassedPartnerRaised, 'd', 'S', 1, "P",
            {}, NorthPassedHand},
        // Without Blackwood the default level is four.
        Row{"GerberWithNothingSpecialPreparesTheFourLevel", "AQ32.KJ2.A32.K32", kGerberOverNotrump, 'b', 'S', 1,
            "L4", kGerber},
        // The jump-shifter's long spades with the queen third: six of them.
        Row{"JumpShiftersLongSpadesBidSixThere", "AKQ5432.A32.5.32", kGerberAfterJumpShift, 'b', 'S', 1, "six:s",
            kGerber, SouthJumpShifted},
        // Over partner's weak club two and notrump rebid: six of a good
        // long suit, six notrump without shortness, the level unchanged
        // with shortness.
        Row{"GoodLongSuitOverWeakClubTwoBidsSixOfIt", "AKT987.A32.32.32", kGerberOverWeakClubTwo, 'b', 'S', 1,
            "six:s", kGerber},
        Row{"BalancedOverWeakClubTwoBidsSixNotrumpAtOnce", "AQ32.A32.K32.Q32", kGerberOverWeakClubTwo, 'b', 'S', 1,
            "=6N", kGerber},
        Row{"ShortnessOverWeakClubTwoLeavesTheLevel", "AQ32.A432.K5432.", kGerberOverWeakClubTwo, 'b', 'S', 1, "-",
            kGerber},
        // The club opener with a void and solid clubs: six clubs at once.
        Row{"ClubOpenerWithVoidAndSolidClubsBidsSixClubsAtOnce", "AKQ.AKQ.AKQJ987.", kClubsRaisedGerber, 'c', 'N', 1,
            "=6C", kGerber},
        // The opener's long hearts with the queen third and a void after
        // partner's jump shift: six hearts at once.
        Row{"OpenersLongHeartsAndVoidBidSixHeartsAtOnce", "AJ3.AKQ432.KQ32.", kOpenerAsksAfterJumpShift, 'b', 'N', 2,
            "=6H", kGerber, SouthJumpShifted},
        // Opposite a notrump opening a long strong suit and two short
        // suits: six of it at once; one short suit opposite 2NT is enough.
        Row{"LongHeartsTwoSingletonsOverNotrumpBidSixHearts", "A.AKQT9876.5.K32", kGerberOverNotrump, 'b', 'S', 1,
            "=6H", kGerber},
        Row{"LongHeartsSingletonOverTwoNotrumpBidSixHearts", "A32.AKQJ987.5.32", kGerberOverTwoNotrump, 'b', 'S', 1,
            "=6H", kGerber}),
    RowNameOf<Row>);

} // namespace
