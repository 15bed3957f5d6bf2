// The asker's strain after partner's answer to its ace ask, once the level
// is fixed: notrump, the long suit, the agreed or first-bid strain, a pass
// or a call made on the spot, and the last vetoes before the sequence is
// closed. Each row scripts the real auction, fills the cascade's working
// values as its entry reads them, leaves the level cell as the level
// choice would, and checks the call chosen, the side's slam stage, the
// used mark and the agreed strain afterwards.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/slam/step0_frame.h"
#include "core/alert_flags.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/hands.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Calls = std::vector<std::string>;

struct Row {
    const char* Name;
    const char* Hand;      // spades.hearts.clubs.diamonds, of the seat to act
    Calls Auction;         // from the dealer
    WideChar Agreed;       // the side's agreed strain, 'b' none
    WideChar Asker;        // 'G' the seat asked with Gerber, 'B' with 4NT
    i32 AcesShown;         // the aces partner's answer showed
    const char* Expected;  // "6N", "-S" spades at the level left, "P" pass, "5C" a call made, "none"
    WideChar Stage;        // the side's slam stage afterwards
    bool Used;             // the convention marked used
    WideChar AgreedAfter = 0;  // the side's agreed strain afterwards (0: as before)
    WideChar Level = '-';      // the level cell the level choice left
    void (*Mark)() = nullptr;  // the auction's marks the scripted calls do not make
    i32 Dealer = kNorth;
    std::vector<ConvSetting> Convs = {};
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.Name << " [" << r.Hand << "]"; }

void TransferCompleted() { TransferDoneF = true; }
void PartnerReversed() { ReverseMade = true; }
void SouthBidTheFourthSuit() { FourthSuitBidder = 'S'; }
void SideCallFlagUp() { SetSideCallFlag(); }
void SideJumped() { MarkSideJumpBid(); }
void SideTwoOverOneMark() { MarkSideTwoOverOne(); }

const std::vector<ConvSetting> kCard = {{"T15_17", 1}, {"T12_14", 0}, {"T16_18", 0}, {"GerberF", 1},
                                        {"BlackWoodF", 1}, {"RKCF", 0}, {"ACOLF", 0}, {"LmtRF", 0},
                                        {"TwoWeakBidF", 0}, {"MajOnly", 0}};

struct Result {
    std::string Call;
    bool Done;
    bool Returned;
    WideChar T;  // the cascade's working agreed strain afterwards
};

// The seat to act after the row's auction decides with the strain rules;
// the working values are read as the cascade's entry reads them.
Result Decide(const Row& r)
{
    SetConvs(kCard);
    SetConvs(r.Convs);
    FreshDeal(r.Dealer);
    const i32 seat = SeatAfter(r.Dealer, r.Auction.size());
    SetDealtHandSHCD(seat, r.Hand);
    BuildPointTable();
    ScriptLongAuction(r.Auction);
    ActAs(seat);
    LoadHandBySuit();
    CountSuitLengths();
    LoadBidderHCP();
    GetTotalPoints(seat, TotalPts);
    GetBidderQuickTricks(QuickTricks);
    StoreAdjustedPoints();
    LoadAdjustedPoints();
    SetSideAgreedSuit('b');
    SetSideAgreedSuit(r.Agreed);
    GerberAsker = r.Asker == 'G' ? BidLetter : 'b';
    BlackwoodAsker = r.Asker == 'B' ? BidLetter : 'b';
    if (r.Mark) r.Mark();
    SetSideSlamStage('0');
    SlamConvUsedF = false;
    Auction.NewLevel = r.Level;

    bool done = false;
    step0::Step0Frame f{done};
    step0::ReadStep0Values(f);
    f.AS = r.AcesShown;

    const i32 before = RecordedCallCount();
    step0::Step0StrainChoice(f);
    std::string call;
    if (RecordedCallCount() > before) {
        call = LastCallText();
    } else if (f.Strain == 'b') {
        call = "none";
    } else {
        const char s = f.Strain == 't' ? 'N' : static_cast<char>(f.Strain - 'a' + 'A');
        call = std::string(1, static_cast<char>(Auction.NewLevel)) + s;
    }
    return {call, done, f.Returned, f.T};
}

class Step0StrainChoiceRows : public ::testing::TestWithParam<Row> {
protected:
    PrefsRestore keep_;
};

TEST_P(Step0StrainChoiceRows, ChoosesTheCall)
{
    const Row& r = GetParam();
    const Result got = Decide(r);
    EXPECT_EQ(got.Call, r.Expected);
    EXPECT_EQ(SideSlamStage(), r.Stage);
    EXPECT_EQ(SlamConvUsedF, r.Used);
    EXPECT_EQ(SideAgreedSuit(), r.AgreedAfter ? r.AgreedAfter : r.Agreed);
    // Every path decides: a pass or a call made on the spot returns at
    // once, otherwise the frame's closing step makes the call.
    EXPECT_TRUE(got.Done);
}

// North opened 1H, South responded 2C, North rebid 2NT; South asked with
// Gerber and North answered 4S.
const Calls kOverNotrumpRebid = {"1H", "P", "2C", "P", "2N", "P", "4C", "P", "4S", "P"};
// The same after South's jump shift to 3C and North's 3NT.
const Calls kJumpShiftThenNotrump = {"1H", "P", "3CJ", "P", "3N", "P", "4C", "P", "4S", "P"};
// 1C-1S-2H (a reverse)-3S-3NT, then Gerber and its answer.
const Calls kAfterReverse = {"1C", "P", "1S", "P", "2H", "P", "3S", "P", "3N", "P", "4C", "P", "4D", "P"};
const Calls kAfterReverseNoFifth = {"1C", "P", "1S", "P", "2H", "P", "4C", "P", "4D", "P"};
// North opened 1NT, South asked at once with Gerber, North answered 4S.
const Calls kGerberOverNotrump = {"1N", "P", "4C", "P", "4S", "P"};
// North opened 1NT, South transferred to hearts and asked with Gerber.
const Calls kTransferThenGerber = {"1N", "P", "2D", "P", "2H", "P", "4C", "P", "4H", "P"};
// North opened 1D, South bid 1S, North jump-shifted to 2NT; Gerber, 4S.
const Calls kPartnersJumpShiftToNotrump = {"1D", "P", "1S", "P", "2NJ", "P", "4C", "P", "4S", "P"};
// North opened 1D, South bid 1S, North jump-shifted to 3H; 4NT, 5H.
const Calls kPartnersJumpShiftToHearts = {"1D", "P", "1S", "P", "3HJ", "P", "4N", "P", "5H", "P"};
// A strong 2C, the 2D waiting answer and North's hearts; 4NT, 5D.
const Calls kStrongClubThenHearts = {"2C", "P", "2D", "P", "2H", "P", "4N", "P", "5D", "P"};
// North's 2C, 2D answer and 2H; South's Gerber, North's 4H.
const Calls kStrongClubGerberGame = {"2C", "P", "2D", "P", "2H", "P", "4C", "P", "4H", "P"};
// 1H-1S-2C-2D (South's fourth suit)-2H; South asked with Gerber and
// North answered 4H.
const Calls kFourthSuitThenGerber = {"1H", "P", "1S", "P", "2C", "P", "2D", "P", "2H", "P", "4C", "P", "4H", "P"};
// North opened 1S, South bid 2C, North rebid 2S; Gerber, 4S.
const Calls kPartnersSpadesGame = {"1S", "P", "2C", "P", "2S", "P", "4C", "P", "4S", "P"};
// North opened 1C, South bid 1H, North jumped to 3C; Gerber, 4D.
const Calls kPartnersClubsAtFour = {"1C", "P", "1H", "P", "3C", "P", "4C", "P", "4D", "P"};
// North opened 1H, South bid 1S, North raised hearts; Gerber, 4H.
const Calls kHeartsAgreedGerber = {"1H", "P", "1S", "P", "3H", "P", "4C", "P", "4H", "P"};
// South opened 1S, North answered 3NT; Gerber, 4S.
const Calls kOwnSpadesOverNotrumpResponse = {"1S", "P", "3N", "P", "4C", "P", "4S", "P"};
// North opened 1S, South asked with 4NT, North answered 6C.
const Calls kSixLevelAnswer = {"1S", "P", "4N", "P", "6C", "P"};

// South opened 1S, North bid 2C (the rows mark the side's jump bid),
// South rebid 2NT, North 3S; South asked with 4NT and North answered 5D,
// or 5S.
const Calls kOwnNotrumpRebidThenAsk = {"1S", "P", "2C", "P", "2N", "P", "3S", "P", "4N", "P", "5D", "P"};
const Calls kOwnNotrumpRebidAnsweredInSpades = {"1S", "P", "2C", "P", "2N", "P", "3S", "P", "4N", "P", "5S", "P"};
// North opened 1S, South bid 2C, North rebid 2S; Gerber, 4D.
const Calls kPartnersSpadesFourDiamonds = {"1S", "P", "2C", "P", "2S", "P", "4C", "P", "4D", "P"};
// North opened 1C, South bid 1D, North raised; Gerber, 4D.
const Calls kDiamondsRaisedGerber = {"1C", "P", "1D", "P", "2D", "P", "4C", "P", "4D", "P"};
// South opened 2C, North waited with 2D, South bid clubs and North raised;
// 4NT and North's 5H.
const Calls kStrongClubClubsAgreed = {"2C", "P", "2D", "P", "3C", "P", "4C", "P", "4N", "P", "5H", "P"};
// North opened 1NT, South asked at once with Gerber, North answered 4H.
const Calls kGerberOverNotrumpHearts = {"1N", "P", "4C", "P", "4H", "P"};
// North opened 1D, South bid 2C, North rebid 2NT; Gerber, 4S.
const Calls kMinorsThenNotrump = {"1D", "P", "2C", "P", "2N", "P", "4C", "P", "4S", "P"};

// South opened 1S, North jump-shifted to 3D, South rebid 3S and North bid
// 3NT; Gerber, 4H.
const Calls kJumpShiftThenNotrumpFourth = {"1S", "P", "3DJ", "P", "3S", "P", "3N", "P", "4C", "P", "4H", "P"};
// South opened 1C, North jump-shifted to 2H, South rebid 2NT, North bid
// 3S; Gerber, 4D.
const Calls kJumpShiftThenSpades = {"1C", "P", "2HJ", "P", "2N", "P", "3S", "P", "4C", "P", "4D", "P"};
// South opened 1D, North jump-shifted to 3C, South rebid 3D, North bid
// 3H; Gerber, and North's answer 5D.
const Calls kJumpShiftDiamondAnswer = {"1D", "P", "3CJ", "P", "3D", "P", "3H", "P", "4C", "P", "5D", "P"};
// North opened 1D, South bid 1S, North rebid 2D; Gerber, 4H.
const Calls kPartnersDiamondsGerber = {"1D", "P", "1S", "P", "2D", "P", "4C", "P", "4H", "P"};
// North opened 1C, South bid 1S, North rebid 2C, South 2S, North 3C;
// Gerber, 4S.
const Calls kClubsAgreedLongSpades = {"1C", "P", "1S", "P", "2C", "P", "2S", "P", "3C", "P", "4C", "P", "4S", "P"};

// North opened 1D, South bid 1H, North jump-shifted to 2NT; Gerber, 4H.
const Calls kHeartsOverJumpShiftToNotrump = {"1D", "P", "1H", "P", "2NJ", "P", "4C", "P", "4H", "P"};
// 1H-1S-2H-2S-3H, then Gerber and North's 4H.
const Calls kSpadesRebidOverHeartGame = {"1H", "P", "1S", "P", "2H", "P", "2S", "P", "3H", "P", "4C", "P", "4H", "P"};
// 1S-2C-2S-3D-3NT, then Gerber and North's 4H.
const Calls kPartnersSpadesRebidThenNotrump = {"1S", "P", "2C", "P", "2S", "P", "3D", "P",
                                               "3N", "P", "4C", "P", "4H", "P"};
// North opened 1S, South jumped to 3H and North raised; 4NT, 5H.
const Calls kHeartJumpRaised = {"1S", "P", "3H", "P", "4H", "P", "4N", "P", "5H", "P"};

// North opened 1C, South raised to 3C, North bid 3D; 4NT, 5D.
const Calls kClubsRaisedThenDiamonds = {"1C", "P", "3C", "P", "3D", "P", "4N", "P", "5D", "P"};

INSTANTIATE_TEST_SUITE_P(
    Rows, Step0StrainChoiceRows,
    ::testing::Values(
        // A balanced 19 opposite partner's notrump rebid with three aces:
        // six notrump.
        Row{"BalancedNineteenOppositeNotrumpRebidBidsSixNotrump", "AK3.Q42.AQJ.KQ74", kOverNotrumpRebid, 'b', 'G', 1,
            "6N", ' ', true},
        // The seat jump-shifted in clubs and partner bid 3NT: six notrump.
        Row{"JumpShiftOppositeNotrumpRebidBidsSixNotrump", "A3.Q4.AKQJ85.K97", kJumpShiftThenNotrump, 'b', 'G', 1,
            "6N", ' ', true},
        // After partner's reverse, 16 and three aces: six notrump; with a
        // long suit, shortness and partner's 3NT fifth bid, six of it.
        Row{"ReverseAfterOneLevelResponseBidsSixNotrump", "AKJ4.Q4.A52.QJ73", kAfterReverseNoFifth, 'b', 'G', 1,
            "6N", ' ', true, 0, '-', PartnerReversed},
        Row{"ReverseThenNotrumpLongSpadesWithSingletonBidSixSpades", "AKJ874.Q4.A.J973", kAfterReverse, 'b', 'G', 1,
            "6S", ' ', true, 0, '-', PartnerReversed},
        // After a completed transfer a balanced 17 opposite the strong
        // notrump with three aces: six notrump.
        Row{"BalancedAfterCompletedTransferBidsSixNotrump", "A3.KJ542.AQ5.K97", {"1N", "P", "4C", "P", "4S", "P"},
            'b', 'G', 1, "6N", ' ', true, 0, '-', TransferCompleted},
        // Two five-card suits after the transfer, hearts agreed: six hearts.
        Row{"TwoSuiterAfterTransferBidsSixOfTheAgreedSuit", "A3.KJ542.AQ852.7", kTransferThenGerber, 'h', 'G', 1,
            "6H", ' ', true, 0, '-', TransferCompleted},
        // Partner jump-shifted to 2NT: five of the seat's long spades.
        Row{"PartnersJumpShiftToNotrumpSignsOffInFiveOfTheLongSuit", "KQJ874.K4.A52.J7", kPartnersJumpShiftToNotrump,
            'b', 'G', 1, "5S", ' ', true},
        // The contract already stands in partner's jump-shift suit: pass.
        Row{"ContractInPartnersJumpShiftSuitIsPassed", "KQJ874.K4.A52.J7", kPartnersJumpShiftToHearts, 'b', 'B', 1,
            "P", ' ', true},
        // After the strong 2C the strain of partner's rebid.
        Row{"StrongClubOpeningTakesPartnersRebidStrain", "KQ87.K4.Q752.J97", kStrongClubThenHearts, 'b', 'B', 1,
            "-H", ' ', true},
        // The fourth suit, a flat 20 with a long minor: six notrump; with the
        // long suit a major, notrump at the level fixed.
        Row{"FourthSuitFlatTwentyWithLongMinorBidsSixNotrump", "AQ4.K3.QJ.AKJ852", kFourthSuitThenGerber, 'b', 'G', 1,
            "6N", ' ', true, 0, '-', SouthBidTheFourthSuit},
        Row{"FourthSuitFlatNineteenWithLongMajorBidsNotrump", "AKQJ52.K3.QJ.A85", kFourthSuitThenGerber, 'b', 'G', 1,
            "-N", ' ', true, 0, '-', SouthBidTheFourthSuit},
        // Long spades with the queen third opposite partner's notrump
        // opening: seven with a void and the values, six with a small
        // singleton; a long minor plays six notrump.
        Row{"LongSpadesWithVoidOppositeNotrumpBidSeven", "AKQ8762..AKQ2.K3", kGerberOverNotrump, 'b', 'G', 1, "7S",
            ' ', true},
        Row{"LongSpadesWithSmallSingletonOppositeNotrumpBidSix", "AKQ8762.4.AK5.K3", kGerberOverNotrump, 'b', 'G', 1,
            "6S", ' ', true},
        Row{"LongMinorWithSmallSingletonOppositeNotrumpBidsSixNotrump", "K3.4.AK5.AKQ8762", kGerberOverNotrump, 'b',
            'G', 1, "6N", ' ', true},
        // Seven spades without the queen third: spades at the level fixed.
        Row{"SevenCardSuitOppositeNotrumpTakesTheSuit", "AKJ8762.4.AK5.K3", kGerberOverNotrump, 'b', 'G', 0, "-S",
            ' ', true},
        // Partner's answer is a game in partner's first suit: pass it.
        Row{"PartnersGameInTheFirstSuitIsPassed", "K3.K84.AQJ52.Q73", kPartnersSpadesGame, 'b', 'G', 1, "P", ' ',
            true},
        // Long clubs at the four level: six notrump, six clubs with a void.
        Row{"LongClubsAtFourWithoutVoidBidSixNotrump", "K3.KQJ4.AJ8752.3", kPartnersClubsAtFour, 'b', 'G', 1, "6N",
            ' ', true},
        Row{"LongClubsAtFourWithVoidBidSixClubs", "K93.KQJ4.AJ8752.", kPartnersClubsAtFour, 'b', 'G', 1, "6C", ' ',
            true},
        // Opposite the notrump opening with three aces and a singleton:
        // the Gerber king ask, made at once and raised above partner's 4S.
        Row{"ThreeAcesAndSingletonOppositeNotrumpAskForKings", "A3.A842.K9752.5", kGerberOverNotrump, 'b', 'G', 1,
            "5C", '1', false, 0, '4'},
        // Hearts agreed, no rule for more: hearts at the level fixed.
        Row{"AgreedHeartsStand", "KQ42.A842.K97.J5", kHeartsAgreedGerber, 'h', 'G', 1, "-H", ' ', true},
        // Eight strong spades beside agreed hearts: six spades at once, the
        // next turn answering.
        Row{"EightStrongSpadesOverAgreedHeartsBidSixAtOnce", "AKQJ9876.84.K9.5", kHeartsAgreedGerber, 'h', 'G', 1,
            "6S", '1', false},
        // No agreed strain and no longest suit: the closing path hands an
        // empty strain to the call maker.
        Row{"NoStrainAndNoLongestSuitLeaveTheCallEmpty", "KQ842.AJ842.K97.", kGerberOverNotrump, 'b', 'G', 1, "none",
            ' ', true},
        // After a strong two partner's game in the agreed strain stands.
        Row{"PartnersGameAfterStrongClubAndWeakAnswerIsPassed", "K3.KQ84.J9752.73", kStrongClubGerberGame, 'h', 'G',
            1, "P", ' ', true, 0, '-', nullptr, kNorth, {{"TwoWeakBidF", 1}}},
        // Over the 3NT response, with limit raises and Gerber, a flat hand
        // passes partner's game.
        Row{"PartnersGameOverNotrumpResponseIsPassed", "AKJ84.K84.KQ9.73", kOwnSpadesOverNotrumpResponse, 's', 'G', 1,
            "P", ' ', true, 0, '-', nullptr, kSouth, {{"LmtRF", 1}}},
        // After the six-level answer the first-bid strain is recorded as
        // agreed and the call flag cleared; the call stands.
        Row{"SixLevelThirdBidRecordsTheStrain", "AK84.K84.KQ9.A73", kSixLevelAnswer, 'b', 'B', 1, "-S", ' ', true,
            's', '-', SideCallFlagUp},
        // The same with eight strong spades, three aces and 22: six spades.
        Row{"EightStrongSpadesAfterNotrumpAnswerBidSix", "AKQJ8764.A4.A9.3", kSixLevelAnswer, 'b', 'B', 0, "6S", ' ',
            true},
        // The seat opened, jumped into clubs' answer, rebid 2NT and asked
        // with 4NT: five of the long spades; when partner's answer is
        // already the spade game the seat passes.
        Row{"JumpInClubsThenNotrumpSignsOffInFiveSpades", "AKJ874.K4.Q52.J7", kOwnNotrumpRebidThenAsk, 'b', 'B', 2,
            "5S", ' ', true, 0, '-', SideJumped, kSouth},
        Row{"JumpInClubsThenNotrumpPassesPartnersSpadeGame", "AKJ874.K4.Q52.J7", kOwnNotrumpRebidAnsweredInSpades,
            'b', 'B', 2, "P", ' ', true, 0, '-', SideJumped, kSouth},
        // Shortness, 20 and three aces opposite partner's spade opening:
        // six spades.
        Row{"ShortnessAndValuesOppositePartnersSpadesBidSix", "K3.5.AKQJ752.KQ4", kPartnersSpadesFourDiamonds, 'b',
            'G', 2, "6S", ' ', true},
        // The contract already in the seat's weak long diamonds, no
        // shortness and no reverse: pass.
        Row{"WeakLongDiamondsInTheContractPass", "K43.KQ4.K5.98643", kDiamondsRaisedGerber, 'b', 'G', 1, "P", ' ',
            true},
        // After the seat's 2C and clubs agreed, three kings outside
        // partner's hearts with the diamond king: six notrump, the
        // agreement dropped.
        Row{"ThreeKingsOutsidePartnersSuitAfterStrongClubBidSixNotrump", "KQ4.A3.AK8752.K4", kStrongClubClubsAgreed,
            'c', 'B', 1, "6N", ' ', true, 'b', '-', nullptr, kSouth, {{"TwoStrongBidF", 0}}},
        // Partner's notrump opening, a void and six spades: spades at the
        // level fixed; partner's answer already the spade game is passed.
        Row{"LongSpadesWithVoidOppositeNotrumpTakeTheSuit", "KQJ874.K43.Q952.", kGerberOverNotrumpHearts, 'b', 'G', 1,
            "-S", ' ', true},
        Row{"LongSpadesWithVoidOppositeNotrumpPassTheSpadeGame", "KQJ874.K43.Q952.", kGerberOverNotrump, 'b', 'G', 1,
            "P", ' ', true},
        // Both first bids in the minors, partner's 2NT, all the aces and
        // a good second card in partner's diamonds: six diamonds, agreed.
        Row{"MinorsAndPartnersNotrumpWithAllAcesBidSixInPartnersMinor", "K3.Q4.AKJ752.QJ4", kMinorsThenNotrump, 'b',
            'G', 3, "6D", ' ', true, 'd'},
        // Partner jump-shifted and bid 3NT over the seat's spade rebid: the
        // seat's long first suit with a low singleton and few kings.
        Row{"LongFirstSuitOppositeJumpShiftAndNotrumpTakesTheSuit", "AQJ874.5.K52.Q73", kJumpShiftThenNotrumpFourth,
            'b', 'G', 2, "-S", ' ', true, 0, '-', nullptr, kSouth},
        // Partner jump-shifted and raised to 3S over the seat's 2NT: a fit
        // for the major, bid at the cheapest level.
        Row{"FitForPartnersMajorAfterJumpShiftBidsItCheaply", "KJ4.Q3.AQ752.K84", kJumpShiftThenSpades, 'b', 'G', 2,
            "1S", ' ', true, 0, '-', nullptr, kSouth},
        // Partner's jump shift, the diamond answer in the contract and long
        // diamonds with shortness: six diamonds.
        Row{"LongDiamondsAnsweredAfterJumpShiftBidSix", "A4.5.Q94.AKQJ752", kJumpShiftDiamondAnswer, 'b', 'G', 1,
            "6D", ' ', true, 0, '-', SideTwoOverOneMark, kSouth},
        // Partner's spade game, long clubs with a void: clubs.
        Row{"LongClubsWithVoidOverPartnersGameTakeClubs", "K3.Q842.AQJ7532.", kPartnersSpadesGame, 'b', 'G', 1, "-C",
            ' ', true},
        // Partner opened diamonds, the seat's long strong spades with a
        // singleton and two aces between them: six spades at once.
        Row{"LongSpadesOverPartnersDiamondsBidSixAtOnce", "AKQJ74.5.K52.Q73", kPartnersDiamondsGerber, 'b', 'G', 1,
            "6S", '1', false},
        // After partner's reverse, a strong long suit without shortness:
        // the long suit.
        Row{"StrongLongSuitAfterPartnersReverseTakesTheSuit", "AKQJ74.Q4.852.73", kAfterReverseNoFifth, 'b', 'G', 1,
            "-S", ' ', true, 0, '-', PartnerReversed},
        // Hearts agreed after partner's 2NT jump shift, one ace and no void:
        // pass partner's game answer.
        Row{"HeartsGameAfterJumpShiftWithOneAceIsPassed", "K43.KQ84.A52.J73", kHeartsOverJumpShiftToNotrump, 'h',
            'G', 1, "P", ' ', true},
        // Partner's heart game over the seat's rebid spades, seven strong
        // spades: spades.
        Row{"SevenStrongSpadesOverPartnersHeartGameTakeSpades", "AKQJ874.5.K52.73", kSpadesRebidOverHeartGame, 'b',
            'G', 1, "-S", ' ', true},
        // The seat's suits rebid around partner's spades and 3NT, a
        // singleton spade and 21: six notrump instead of spades.
        Row{"SingletonInPartnersRebidSuitBidsSixNotrump", "5.KQJ4.KQJ5.AKQ4", kPartnersSpadesRebidThenNotrump, 'b',
            'G', 1, "6N", ' ', true},
        // The seat's jump in hearts, agreed, with a trump honour, the club
        // queen third and no diamond ace: six hearts at once.
        Row{"JumpInHeartsWithTrumpHonourBidsSixAtOnce", "5.KQ8742.AKQ.K73", kHeartJumpRaised, 'h', 'B', 1, "6H", ' ',
            true, 0, '-', SideJumped},
        // Clubs agreed and partner's 5D answer above them: a cue bid in the
        // next suit the side has not shown, at the cheapest level, the next
        // turn answering.
        Row{"ClubsAgreedFiveDiamondAnswerCueBidsHearts", "K4.K52.AQJ74.Q73", kClubsRaisedThenDiamonds, 'c', 'B', 1,
            "5H", '1', false},
        // Partner's game in the seat's long hearts after the transfer: six,
        // hearts agreed.
        Row{"LongHeartsGameAfterTransferRaisedToSix", "A3.AKQJ8764.K5.7", kTransferThenGerber, 'b', 'G', 1, "6H", ' ',
            true, 'h', '-', TransferCompleted}),
    RowNameOf<Row>);

// Partner's answer leaves the seat passing: the turn is over, with no
// closing step.
TEST(Step0StrainChoice, PassEndsTheCascadeWithoutTheClosingStep)
{
    PrefsRestore keep;
    const Row r{"Pass", "K3.K84.AQJ52.Q73", kPartnersSpadesGame, 'b', 'G', 1, "P", ' ', true};
    const Result got = Decide(r);
    EXPECT_EQ(got.Call, "P");
    EXPECT_TRUE(got.Returned);
}

// A strain chosen for the closing step leaves the call to it.
TEST(Step0StrainChoice, ChosenStrainWaitsForTheClosingStep)
{
    PrefsRestore keep;
    const Row r{"Hearts", "KQ42.A842.K97.J5", kHeartsAgreedGerber, 'h', 'G', 1, "-H", ' ', true};
    const Result got = Decide(r);
    EXPECT_FALSE(got.Returned);
    EXPECT_EQ(RecordedCallCount(), static_cast<i32>(kHeartsAgreedGerber.size()));
}

} // namespace

namespace {

// A long strong spade suit beside agreed clubs, late in the auction: the
// slam is bid in spades for this call only; the side's agreed strain stays
// clubs.
TEST(Step0StrainChoice, LongSpadesOverAgreedClubsBidInSpadesWithoutRecordingThem)
{
    PrefsRestore keep;
    const Row r{"Spades", "AKQT987.5.K52.Q3", kClubsAgreedLongSpades, 'c', 'G', 2, "", ' ', true};
    const Result got = Decide(r);
    EXPECT_EQ(got.T, 's');
    EXPECT_EQ(SideAgreedSuit(), 'c');
}

} // namespace

namespace {

// The cue bid over partner's five-level answer raises the consult-the-manual
// alert only when the user asked for it.
TEST(Step0StrainChoice, CueBidOverFiveLevelAnswerAlertsOnlyWhenAsked)
{
    for (const bool wanted : {false, true}) {
        PrefsRestore keep;
        Prefs.AConsultMF = wanted;
        ConsultManualAlert = false;
        const Row r{"Cue", "K4.K52.AQJ74.Q73", kClubsRaisedThenDiamonds, 'c', 'B', 1, "5H", '1', false};
        const Result got = Decide(r);
        EXPECT_EQ(got.Call, "5H");
        EXPECT_EQ(ConsultManualAlert, wanted);
        ConsultManualAlert = false;
    }
}

} // namespace
