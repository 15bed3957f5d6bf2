// The later notrump calls and their neighbours, from fixed hands and
// auctions: the responder over partner's 2NT, 3NT and 4NT, the answers to a
// conventional double of partner's 1NT, the weak-hand rules of the later
// responder, the competitive penalty double, the major-or-notrump choice and
// the opening side's answer to a Michaels cue bid.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/competitive/benjamin_sequence.h"
#include "bidding/competitive/entries.h"
#include "bidding/competitive/fifth_call_and_two_suiter.h"
#include "bidding/competitive/michaels_rebids.h"
#include "bidding/common/response_choices.h"
#include "bidding/notrump/def1nt_rebids.h"
#include "bidding/notrump/entries.h"
#include "bidding/notrump/later_nt_deciders.h"
#include "bidding/notrump/nt_late_rules.h"
#include "core/alert_flags.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct LaterRow {
    const char* Name;
    std::vector<std::string> Calls;  // from North, the dealer
    const char* Hand;                // spades.hearts.clubs.diamonds
    std::vector<ConvSetting> Convs;
    const char* Expected;
};

void PrintTo(const LaterRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<LaterRow>;

// The documented defaults with `settings` on top: rows and cases do not
// inherit each other's switches.
void Defaults(const std::vector<ConvSetting>& settings = {})
{
    Prefs = TPrefsRec{};
    ConvCards = Prefs;
    SetConvs(settings);
}

const std::vector<ConvSetting> kBrozel = {{"EnemyBrozelF", 1}};
const std::vector<ConvSetting> kBrozelAllTransfers = {{"EnemyBrozelF", 1}, {"MajOnly", 0}};
const std::vector<ConvSetting> kBrozelNoTransfers = {{"EnemyBrozelF", 1}, {"JTBF", 0}};
const std::vector<ConvSetting> kNotAdvanced = {{"Advanced", 0}, {"Intm", 1}};

class NotrumpLater : public ::testing::TestWithParam<LaterRow> {};

TEST_P(NotrumpLater, AnswersAsTheRulesSay)
{
    const LaterRow& row = GetParam();
    Defaults(row.Convs);
    EXPECT_EQ(CallAfter(row.Hand, 1, row.Calls), row.Expected) << row.Name << ": " << row.Hand;
}

const LaterRow kRows[] = {
    // Over partner's 2NT.
    {"2NT: Stayman with one four-card major", {"2N", "P"}, "KJ84.Q73.8532.62", {}, "3C"},
    {"2NT: transfer to hearts", {"2N", "P"}, "Q8.KJ853.742.J62", {}, "3D"},
    {"2NT: transfer to spades", {"2N", "P"}, "KJ853.Q8.742.J62", {}, "3H"},
    {"2NT: 6NT on a flat 13 count", {"2N", "P"}, "KQ4.AJ3.K953.Q62", {}, "6N"},
    {"2NT: 7NT on a flat 16 count", {"2N", "P"}, "KQ4.AK3.K953.QJ2", {}, "7N"},
    {"2NT: a weak flat hand raises to 3NT", {"2N", "P"}, "Q84.J73.Q953.K62", {}, "3N"},
    // Over partner's 3NT.
    {"3NT: a weak hand with no long suit passes", {"3N", "P"}, "Q84.732.9652.J62", kNotAdvanced, "P"},
    {"3NT: a weak five-card major signs off", {"3N", "P"}, "84.KJ873.9652.J6", kNotAdvanced, "4H"},
    {"3NT: at the Advanced level a major unstopped asks pass or correct", {"3N", "P"}, "Q84.732.9652.J62", {},
     "4C"},
    // Over partner's 4NT: the first suit worth five points.
    {"4NT: K-Q of spades before A-K-Q of hearts bids 6NT", {"4N", "P"}, "KQ2.AKQ.7532.862", {}, "6N"},
    {"4NT: A-K-Q of spades bids 7NT", {"4N", "P"}, "AKQ.J32.7532.862", {}, "7N"},
    {"4NT: no suit worth five points passes", {"4N", "P"}, "K32.Q32.J532.862", {}, "P"},
    // A Brozel double of partner's 1NT.
    {"Brozel double: transfer to hearts", {"1N", "X"}, "Q8.KJ853.742.J62", kBrozel, "2D"},
    {"Brozel double: Stayman with both majors", {"1N", "X"}, "KJ84.QJ73.K53.62", kBrozelAllTransfers, "2C"},
    {"Brozel double, majors only: a flat ten-count bids 3NT", {"1N", "X"}, "KJ84.QJ73.K53.62", kBrozel, "3N"},
    {"Brozel double: weak flat hand passes", {"1N", "X"}, "8642.J53.Q72.943", kBrozel, "P"},
    {"Brozel double, no transfers: the long minor", {"1N", "X"}, "8.72.KQJ9863.742", kBrozelNoTransfers, "2C"},
    {"Brozel double, no transfers: 3NT with values", {"1N", "X"}, "K84.Q73.KJ53.Q62", kBrozelNoTransfers, "3N"},
    // Over the opponents' 1NT overcall of partner's 1H.
    {"their 1NT overcall: values without a fit double", {"1H", "1N"}, "KQ84.73.KJ52.Q62", {}, "X"},
    {"their 1NT overcall: four hearts raise", {"1H", "1N"}, "K84.Q732.K52.862", {}, "2H"},
};

INSTANTIATE_TEST_SUITE_P(Rows, NotrumpLater, ::testing::ValuesIn(kRows), RowName);

// ---- The responder's later rules over 1NT: the weak-hand group ----

struct LateRulesResult {
    bool Decided = false;
    bool Pass = false;
    WideChar Strain = 'b';
};

LateRulesResult LateRulesAfter(const std::string& hand, const std::vector<std::string>& calls)
{
    SetUpTurn(hand, 1, calls);
    LateRulesResult r;
    NT1ResponderLateRules(r.Decided, r.Pass, r.Strain);
    return r;
}

TEST(NTLaterWeakHands, AWeakHandThatFitsNoRulePasses)
{
    Defaults();
    const LateRulesResult r = LateRulesAfter("8642.J53.Q72.943", {"1N", "P"});
    EXPECT_TRUE(r.Decided);
    EXPECT_TRUE(r.Pass);
}

TEST(NTLaterWeakHands, AWeakHandUnder12To14IsKeptOutWhenDoubled)
{
    // Under 12-14 a doubled contract keeps a ten-point hand out of the weak
    // group; a flat ten-count then finds no later rule either.
    Defaults({{"T12_14", 1}, {"T15_17", 0}});
    const LateRulesResult r = LateRulesAfter("K642.J53.Q72.K43", {"1N", "X"});
    EXPECT_FALSE(r.Pass);
}

// ---- The competitive penalty double ----

struct DoubleRow {
    const char* Name;
    std::vector<std::string> Calls;  // from East, the dealer; North acts
    const char* Hand;
    bool Doubles;
};

class CompetitiveDouble : public ::testing::TestWithParam<DoubleRow> {};

TEST_P(CompetitiveDouble, DoublesOnlyWhenTheRulesSay)
{
    const DoubleRow& row = GetParam();
    Defaults();
    SetUpTurn(row.Hand, 2, row.Calls);
    CallFlags = {};
    i32 mode = -1;
    bool made = false;
    ConsiderCompetitiveDouble(mode, made);
    EXPECT_EQ(made, row.Doubles) << row.Name;
    if (row.Doubles) {
        EXPECT_EQ(LastCallText(), "X") << row.Name;
    }
}

const DoubleRow kDoubleRows[] = {
    {"small slam with the ace and king of trumps", {"1S", "P", "6S"}, "AK3.Q73.8532.862", true},
    {"small slam with the ace alone and no ruff", {"1S", "P", "6S"}, "A43.Q73.8532.862", false},
    {"grand slam with the trump ace", {"1S", "P", "7S"}, "A43.Q73.8532.862", true},
    {"small slam with a ruff and a void in their side suit", {"1S", "P", "2H", "P", "6S"}, "4.Q7532.AJ8532.8",
     false},
    {"small slam with a ruff and a void in their other suit", {"1S", "P", "2C", "P", "6S"}, "4.Q75632.J8532.8",
     false},
    {"no trumps and no ruff", {"1S", "P", "6S"}, ".QJ73.K8532.Q862", false},
};

INSTANTIATE_TEST_SUITE_P(Rows, CompetitiveDouble, ::testing::ValuesIn(kDoubleRows),
                         [](const ::testing::TestParamInfo<DoubleRow>& info) {
                             return "Row" + std::to_string(info.index);
                         });

TEST(CompetitiveDouble, APendingRedoubleBlocksIt)
{
    Defaults();
    SetUpTurn("AK3.Q73.8532.862", 2, {"1S", "P", "6S"});
    CallFlags = {};
    CallFlags[2] = true;
    i32 mode = 0;
    bool made = false;
    ConsiderCompetitiveDouble(mode, made);
    EXPECT_FALSE(made);
    CallFlags[2] = false;
}

// ---- The major or notrump choice ----

WideChar MajorOrNT(const std::string& hand, const std::vector<std::string>& calls)
{
    SetUpTurn(hand, 1, calls);
    bool done = false;
    WideChar strain = 'b';
    PickMajorOrNTCall(done, strain);
    EXPECT_TRUE(strain == 'b' || done);
    if (done) {
        EXPECT_EQ(Auction.NewLevel, '1');
    }
    return strain;
}

TEST(MajorOrNotrump, BothQueenHeadedMajorsPreferHeartsOnlyAtTheAdvancedLevel)
{
    Defaults();
    EXPECT_EQ(MajorOrNT("KQ84.QJ73.A5.K62", {"1N", "P", "2C", "P"}), 'h');
    Defaults(kNotAdvanced);
    EXPECT_EQ(MajorOrNT("KQ84.QJ73.A5.K62", {"1N", "P", "2C", "P"}), 's');
}

TEST(MajorOrNotrump, AWeakSpadeSuitLeavesHearts)
{
    Defaults();
    EXPECT_EQ(MajorOrNT("8764.QJ73.A5.AK2", {"1N", "P", "2C", "P"}), 'h');
}

TEST(MajorOrNotrump, PartnersBidWithNoMajorOrStopperAnswersDiamonds)
{
    Defaults();
    EXPECT_EQ(MajorOrNT("K84.Q73.AJ5.K962", {"1N", "P", "2C", "P"}), 'd');
}

TEST(MajorOrNotrump, TheGameAfterResponderNamesTheOtherMajor)
{
    Defaults();
    SetUpTurn("KQ84.A73.A5.K962", 1, {"1N", "P", "2H", "P", "2S", "P", "3H", "P"});
    bool done = false;
    WideChar strain = 'b';
    PickMajorGameAfterResponse(done, strain);
    EXPECT_TRUE(done);
    EXPECT_EQ(strain, 's');
    EXPECT_EQ(Auction.NewLevel, '4');
}

// ---- The opening side after a Michaels cue bid over partner's minor ----

struct MichaelsResult {
    bool Decided = false;
    bool Pass = false;
    WideChar Strain = 'b';
};

MichaelsResult OverMichaelsMinor(const std::string& hand)
{
    // North opens 1D, East cue-bids 2D (both majors), South answers.
    Defaults();
    SetUpTurn(hand, 1, {"1D", "2D"});
    MichaelsBidder = 'E';
    MichaelsResult r;
    AnswerOverMichaelsMinor(r.Decided, r.Pass, r.Strain);
    return r;
}

TEST(OverTheirMichaels, AFourCardDiamondRaiseWithSevenPoints)
{
    const MichaelsResult r = OverMichaelsMinor("84.973.Q62.KJ532");
    EXPECT_TRUE(r.Decided);
    EXPECT_EQ(r.Strain, 'd');
}

TEST(OverTheirMichaels, ValuesWithAFitCueBidSpadesAsALimitRaise)
{
    const MichaelsResult r = OverMichaelsMinor("K84.973.K62.AQ53");
    EXPECT_TRUE(r.Decided);
    EXPECT_EQ(r.Strain, 's');
    ActAs(3);
    EXPECT_EQ(SideAgreedSuit(), 'd');
}

TEST(OverTheirMichaels, NothingToSayPasses)
{
    const MichaelsResult r = OverMichaelsMinor("8642.J753.Q72.94");
    EXPECT_TRUE(r.Pass);
}

// ---- The advancer's answer to partner's Michaels cue bid ----

MichaelsResult AdvanceMichaels(const std::string& hand, const std::vector<std::string>& calls)
{
    // West opens, North cue-bids, East passes; South answers.
    Defaults();
    SetUpTurn(hand, 4, calls);
    MichaelsBidder = 'N';
    MichaelsResult r;
    AnswerPartnerMichaels(CountStoppedSuits(true), r.Decided, r.Pass, r.Strain);
    return r;
}

TEST(AnswerPartnerMichaels, TheLongerMajorAtTheCheapestLevel)
{
    const MichaelsResult r = AdvanceMichaels("K842.Q73.852.J62", {"1C", "2C", "P"});
    EXPECT_TRUE(r.Decided);
    EXPECT_FALSE(r.Pass);
    EXPECT_EQ(r.Strain, 's');
    EXPECT_EQ(Auction.NewLevel, '1');
    EXPECT_TRUE(LevelFixedF);
}

TEST(AnswerPartnerMichaels, EqualMajorsTakeTheOneWithMoreHighCards)
{
    const MichaelsResult r = AdvanceMichaels("Q842.KT73.85.J62", {"1C", "2C", "P"});
    EXPECT_TRUE(r.Decided);
    EXPECT_EQ(r.Strain, 'h');
}

TEST(AnswerPartnerMichaels, OverAMajorCueThreeSpadesSupportTheOtherMajor)
{
    const MichaelsResult r = AdvanceMichaels("K842.73.Q852.J62", {"1H", "2H", "P"});
    EXPECT_TRUE(r.Decided);
    EXPECT_EQ(r.Strain, 's');
    EXPECT_EQ(Auction.NewLevel, '1');
}

// ---- The advancer's later calls after a Michaels cue bid ----

TEST(ContinueAdvancingMichaels, PartnersThreeHeartsOverTheAskFindsTheSpadeFit)
{
    // West opens 1C, North cue-bids, South asks with 2NT, North shows 3H.
    Defaults();
    SetUpTurn("K84.Q73.K852.A62", 4, {"1C", "2C", "P", "2N", "P", "3H", "P"});
    MichaelsBidder = 'N';
    MichaelsResult r;
    ContinueAdvancingMichaels(r.Decided, r.Pass, r.Strain);
    EXPECT_TRUE(r.Decided);
    EXPECT_EQ(r.Strain, 's');
    EXPECT_EQ(Auction.NewLevel, '1');
    EXPECT_EQ(SideAgreedSuit(), 's');
}

TEST(PickMajorAfterFourLevelAnswer, HeartsOverPartnersDiamondsWithEqualMajors)
{
    Defaults();
    SetUpTurn("K84.Q73.K852.A62", 4, {"1C", "2C", "P", "2N", "P", "4D", "P"});
    MichaelsResult r;
    PickMajorAfterFourLevelAnswer(r.Decided, r.Pass, r.Strain);
    EXPECT_TRUE(r.Decided);
    EXPECT_EQ(r.Strain, 'h');
}

// ---- The Michaels bidder's answer to partner's notrump ask ----

MichaelsResult MichaelsBidderAfterAsk(const std::string& hand)
{
    // West opens 1D, North cue-bids, South asks with 2NT; North answers.
    Defaults();
    SetUpTurn(hand, 4, {"1D", "2D", "P", "2N", "P"});
    MichaelsBidder = 'N';
    MichaelsResult r;
    RebidAfterOwnMichaels(r.Decided, r.Pass, r.Strain);
    return r;
}

TEST(RebidAfterOwnMichaels, FiveFiveMajorsAnswerByStrength)
{
    const MichaelsResult weak = MichaelsBidderAfterAsk("KQ852.QJ653.2.73");
    EXPECT_TRUE(weak.Decided);
    EXPECT_EQ(weak.Strain, 'h');
    const MichaelsResult sound = MichaelsBidderAfterAsk("KQ852.KJ653.2.73");
    EXPECT_TRUE(sound.Decided);
    EXPECT_EQ(sound.Strain, 's');
}

TEST(RebidAfterOwnMichaels, FiveFourAnswersByTheLongerMajor)
{
    EXPECT_EQ(MichaelsBidderAfterAsk("KQ852.KJ65.82.73").Strain, 'c');
    EXPECT_EQ(MichaelsBidderAfterAsk("KQ85.KJ652.82.73").Strain, 'd');
}

// ---- The overcaller's rebid after the side's defence to 1NT ----

struct DefenceResult {
    bool Decided = false;
    bool Pass = false;
    WideChar Strain = 'b';
};

// West opens 1NT, North defends, South answers; North rebids.
DefenceResult OvercallerRebid(const char* key, const std::string& hand, const std::vector<std::string>& calls)
{
    Defaults({{key, 1}});
    SetUpTurn(hand, 4, calls);
    LevelFixedF = false;
    DefenceResult r;
    Def1NTOvercallerRebid(r.Decided, r.Pass, r.Strain);
    return r;
}

TEST(Def1NTOvercallerRebid, LandyEqualMajorsOverPartnersThreeClubsBidSpades)
{
    const DefenceResult r = OvercallerRebid("LandyF", "KQ852.AJ653.2.73", {"1N", "2C", "P", "3C", "P"});
    EXPECT_TRUE(r.Decided);
    EXPECT_FALSE(r.Pass);
    EXPECT_EQ(r.Strain, 's');
    EXPECT_TRUE(LevelFixedF);
}

TEST(Def1NTOvercallerRebid, CappellettiOneSuiterRaisesPartnersMajorWithThreeCards)
{
    const DefenceResult r = OvercallerRebid("CappellettiF", "AQJ852.K73.A2.82", {"1N", "2C", "P", "2H", "P"});
    EXPECT_TRUE(r.Decided);
    EXPECT_EQ(r.Strain, 'h');
    EXPECT_EQ(Auction.NewLevel, AdjPts >= 15 ? '4' : '1');
}

TEST(Def1NTOvercallerRebid, CappellettiMajorsOverTwoNTNameTheLongerMinorDiamondsOnATie)
{
    const DefenceResult r = OvercallerRebid("CappellettiF", "KQ852.AJ65.72.83", {"1N", "2D", "P", "2N", "P"});
    EXPECT_TRUE(r.Decided);
    EXPECT_EQ(r.Strain, 'd');
}

TEST(Def1NTOvercallerRebid, AstroTwoNTWithoutValuesPassesAtOnce)
{
    const DefenceResult r = OvercallerRebid("AstroF", "KQ852.J2.QJ653.3", {"1N", "2N", "P", "3C", "P"});
    EXPECT_TRUE(r.Pass);
    EXPECT_FALSE(r.Decided);
}

TEST(Def1NTOvercallerRebid, NoDefenceKeyLeavesBothFlagsClear)
{
    const DefenceResult r = OvercallerRebid("JTBF", "KQ852.AJ653.2.73", {"1N", "2C", "P", "3C", "P"});
    EXPECT_FALSE(r.Decided);
    EXPECT_FALSE(r.Pass);
}

// ---- The advancer's rebid after the side's defence to 1NT ----

// West opens 1NT, North defends, South answers, North bids again; South.
DefenceResult AdvancerRebid(const char* key, const std::string& hand)
{
    Defaults({{key, 1}});
    SetUpTurn(hand, 4, {"1N", "2C", "P", "2H", "P", "3H", "P"});
    DefenceResult r;
    Def1NTAdvancerRebid(r.Pass, r.Strain);
    return r;
}

TEST(Def1NTAdvancerRebid, CappellettiRaisesPartnersThreeLevelMajorWithValues)
{
    const DefenceResult r = AdvancerRebid("CappellettiF", "K852.AQ65.K72.A3");
    EXPECT_FALSE(r.Pass);
    EXPECT_EQ(r.Strain, 'h');
    EXPECT_EQ(Auction.NewLevel, '1');
}

TEST(Def1NTAdvancerRebid, LandyAndBeckerHaveNoRulesHere)
{
    for (const char* key : {"LandyF", "BeckerF"}) {
        const DefenceResult r = AdvancerRebid(key, "K852.AQ65.K72.A3");
        EXPECT_FALSE(r.Pass) << key;
        EXPECT_EQ(r.Strain, 'b') << key;
    }
}

// ---- The fifth call after the side's defence to 1NT ----

TEST(Def1NTFifthCall, AstroOverPartnersTwoNTShowsTheSixCardMajor)
{
    // West opens 1NT, North 2C (Astro), South 2D, North 2H, South 2NT;
    // North's fifth call.
    Defaults({{"AstroF", 1}});
    SetUpTurn("KQ8652.AJ8643.2.", 4, {"1N", "2C", "P", "2D", "P", "2H", "P", "2N", "P"});
    DefenceResult r;
    Def1NTFifthCall(r.Pass, r.Strain);
    EXPECT_FALSE(r.Pass);
    EXPECT_EQ(r.Strain, 's');
}

TEST(Def1NTFifthCall, AstroPassesAboveTheThreeLevel)
{
    Defaults({{"AstroF", 1}});
    SetUpTurn("KQ8652.AJ8643.2.", 4, {"1N", "2C", "P", "2D", "P", "2H", "P", "4N", "P"});
    DefenceResult r;
    Def1NTFifthCall(r.Pass, r.Strain);
    EXPECT_TRUE(r.Pass);
}

// ---- The reply to the grand slam force ----

TEST(GrandSlamForceReply, StepsByTopTrumpsAtTheAdvancedLevel)
{
    struct Case {
        const char* Hand;
        WideChar Expected;
    };
    for (const Case& c : {Case{"AKQ84.73.K52.A6", 's'}, Case{"AK984.73.K52.A6", 'h'}, Case{"Q9842.A3.K52.A6", 'd'},
                          Case{"J9842.A3.K52.A6", 'c'}}) {
        Defaults();
        SetUpTurn(c.Hand, 1, {"1S", "P", "3S", "P", "5N", "P"});
        SetSideAgreedSuit('s');
        bool made = false;
        WideChar strain = 'b';
        GrandSlamForceReply(strain, made);
        EXPECT_TRUE(made) << c.Hand;
        EXPECT_EQ(strain, c.Expected) << c.Hand;
        EXPECT_EQ(LastCallText(), std::string("6") + static_cast<char>(std::toupper(c.Expected))) << c.Hand;
    }
}

TEST(GrandSlamForceReply, TheIntermediateLevelBidsSevenWithTwoTopTrumps)
{
    Defaults(kNotAdvanced);
    SetUpTurn("AK984.73.K52.A6", 1, {"1S", "P", "3S", "P", "5N", "P"});
    SetSideAgreedSuit('s');
    bool made = false;
    WideChar strain = 'b';
    GrandSlamForceReply(strain, made);
    EXPECT_EQ(LastCallText(), "7S");
}

// ---- The opening suit and the Benjamin two-club sequence ----

TEST(ChooseOpeningSuit, AFourFourFourOneHandOpensTheSuitBelowTheSingleton)
{
    struct Case {
        const char* Hand;
        WideChar Expected;
    };
    for (const Case& c : {Case{"K.AQ84.KJ52.Q762", 'd'}, Case{"AQ84.K.KJ52.Q762", 'd'},
                          Case{"AQ84.KJ52.K.Q762", 'h'}, Case{"AQ84.KJ52.Q762.K", 'c'}}) {
        Defaults();
        SetUpTurn(c.Hand, 1, {});
        bool made = false;
        WideChar strain = 'b';
        ChooseOpeningSuit(made, strain);
        EXPECT_TRUE(made) << c.Hand;
        EXPECT_EQ(strain, c.Expected) << c.Hand;
    }
}

TEST(RebidByPlayingTricks, TheLongMajorAndItsLevelFollowThePlayingTricks)
{
    Defaults({{"BenjF", 1}, {"ACOLF", 1}});
    SetUpTurn("AKQJ852.AK3.A2.2", 1, {"2C", "P", "2D", "P"});
    bool made = false;
    WideChar strain = 'b';
    RebidByPlayingTricks(made, strain);
    EXPECT_TRUE(made);
    EXPECT_EQ(strain, 's');
}

// ---- The fifth call in competition and the advance of a two-suiter ----

TEST(CompetitiveFifthCallDecider, PartnersTwoNTIsRaisedWithFifteenPoints)
{
    Defaults();
    SetUpTurn("KQ4.A73.KQ852.Q2", 1, {"1H", "P", "2C", "P", "2N", "P"});
    bool made = false;
    CompetitiveFifthCallDecider(made);
    EXPECT_TRUE(made);
    EXPECT_EQ(LastCallText(), "3N");
}

TEST(AdvanceTwoSuiter, AfterTheirDoubleEqualHeartsAndUnbidMinorPass)
{
    Defaults();
    SetUpTurn("K842.Q73.852.J62", 4, {"1D", "2D", "X"});
    WideChar strain = 'b';
    AdvanceTwoSuiter(strain);
    EXPECT_EQ(LastCallText(), "P");
}

// ---- The responder's rebid by notrump level ----

TEST(NTFourthCall, TenPointsOverThreeNTBid6NTBelowTheAdvancedLevel)
{
    Defaults(kNotAdvanced);
    SetUpTurn("KQ4.A73.Q953.862", 1, {"3N", "P", "4C", "P", "4D", "P"});
    NTLevel = 3;
    const std::size_t before = AuctionCalls.size();
    NTFourthCallRules();
    ASSERT_EQ(AuctionCalls.size(), before + 1);
    EXPECT_EQ(LastCallText(), "6N");
}

} // namespace
