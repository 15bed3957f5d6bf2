// Whole deals bid and played by the computer, scored by the real end of the
// hand, checked against a plain reference scorer written from the rules.
#include <gtest/gtest.h>

#include <cstdlib>

#include "flow/auto_driver.h"
#include "flow/flow_flags.h"
#include "platform/headless/headless_platform.h"
#include "scoring/chicago.h"
#include "scoring/rubber.h"
#include "core/score_sheet.h"
#include "core/prefs.h"
#include "tests/support/deal_scoring.h"

using namespace kestrix;
using kestrix::testing::SideTotal;

namespace {

struct Expected {
    int ns = 0, ew = 0;      // points each side gains, honours and insult left out
    int insult = 0;          // the insult the declaring side may also get
    int declSide = 0;        // 1 North-South, 2 East-West
    bool chicagoBonus = false;
};

// Score one result from the rules; tally holds the Chicago part scores.
Expected Reference(const DealRecord& rec, bool chicago, int dealNo, int tally[3])
{
    Expected e;
    const int level = Auction.Contract.Level - '0';
    const char strain = Auction.Contract.Strain == 'D' || Auction.Contract.Strain == 'Z'
                            ? Auction.LastBid.Strain
                            : Auction.Contract.Strain;
    const int f = Auction.DblFactor;
    e.declSide = (Auction.DeclarerSeat == 1 || Auction.DeclarerSeat == 3) ? 1 : 2;
    const bool vul = e.declSide == 1 ? rec.VulNS : rec.VulEW;
    const int taken = e.declSide == 1 ? PlayCounts.TricksNS : 13 - PlayCounts.TricksNS;
    const int d = taken - level - 6;
    int& own = e.declSide == 1 ? e.ns : e.ew;
    int& other = e.declSide == 1 ? e.ew : e.ns;

    if (d >= 0) {
        const int trick = kestrix::testing::ContractScore(level, strain, f);
        own += trick;
        if (f == 1) own += (strain == 'c' || strain == 'd' ? 20 : 30) * d;
        else own += (vul ? 200 : 100) * (f / 2) * d;
        if (level == 6) own += vul ? 750 : 500;
        if (level == 7) own += vul ? 1500 : 1000;
        e.insult = f == 2 ? 50 : (f == 4 ? 100 : 0);
        if (chicago) {
            tally[e.declSide] += trick;
            if (tally[e.declSide] >= 100) {
                own += vul ? 500 : 300;
                tally[1] = tally[2] = 0;
                e.chicagoBonus = true;
            } else if (dealNo == 4) {
                own += 100;
                e.chicagoBonus = true;
            }
        }
    } else {
        other += kestrix::testing::ReferenceUndertricks(-d, vul, f);
    }
    return e;
}

bool SheetIsEmpty()
{
    for (int row = 1; row <= 6; ++row)
        if (RowTotal(row) != 0) return false;
    return AboveLineTotals[0] == 0 && AboveLineTotals[1] == 0;
}

void RunAndCheck(bool chicago, std::uint64_t seed, int deals)
{
    UseHeadlessPlatform(seed);
    AutoOptions opts;
    opts.Seed = seed;
    opts.Chicago = chicago;
    PrepareAutoRun(opts);

    int tally[3] = {0, 0, 0};
    int scored = 0, cyclesEnded = 0, chicagoBonuses = 0;
    for (int board = 1; board <= deals; ++board) {
        const int nsBefore = SideTotal(1), ewBefore = SideTotal(2);
        const DealRecord rec = RunOneDeal(board);
        SCOPED_TRACE(::testing::Message() << "board " << board);
        if (chicago) {
            ASSERT_GE(ChicagoState.DealNo, 1);
            ASSERT_LE(ChicagoState.DealNo, 4);
            bool vns = false, vew = false;
            ChicagoVulnerability(ChicagoState.DealNo, rec.Dealer, vns, vew);
            EXPECT_EQ(rec.VulNS, vns);
            EXPECT_EQ(rec.VulEW, vew);
            if (ChicagoState.DealNo == 1 && !rec.PassedOut) tally[1] = tally[2] = 0;
        }
        if (rec.PassedOut || !rec.Completed) continue;
        if (SheetIsEmpty()) {  // the rubber or cycle ended and the sheet started again
            ++cyclesEnded;
            if (chicago) {
                EXPECT_EQ(ChicagoState.DealNo, 4);
            }
            tally[1] = tally[2] = 0;
            continue;
        }
        const Expected e = Reference(rec, chicago, ChicagoState.DealNo, tally);
        const int dNS = SideTotal(1) - nsBefore - e.ns;
        const int dEW = SideTotal(2) - ewBefore - e.ew;
        const int declExtra = e.declSide == 1 ? dNS : dEW;
        const int otherExtra = e.declSide == 1 ? dEW : dNS;
        EXPECT_EQ(otherExtra, 0);
        // The declaring side may also have honours and, doubled, the insult.
        bool explained = false;
        for (int hon : {0, 100, 150}) {
            for (int ins : {0, e.insult}) {
                if (declExtra == hon + ins && (hon == 0 || HonoursScoredF)) explained = true;
            }
        }
        EXPECT_TRUE(explained) << "unexplained " << declExtra << " for the declaring side";
        if (chicago) {
            EXPECT_EQ(ChicagoState.PartScoreNS, tally[1]);
            EXPECT_EQ(ChicagoState.PartScoreEW, tally[2]);
        }
        ++scored;
        if (e.chicagoBonus) ++chicagoBonuses;
    }
    EXPECT_GT(scored, deals / 2);
    EXPECT_GT(cyclesEnded, 0);
    if (chicago) {
        EXPECT_GT(chicagoBonuses, 5);
    }
}

TEST(PlayedDealsScoring, RubberDealsScoreAsTheRulesSay)
{
    RunAndCheck(false, 11, 300);
}

TEST(PlayedDealsScoring, ChicagoDealsScoreAsTheRulesSay)
{
    RunAndCheck(true, 12, 300);
}

} // namespace
