// The last closing rules of the declaring side's first notrump lead
// cascade: a marked suit whose ace the opponents hold, a king-second
// five-card suit the contract needs, and a slam's A-K-J suit.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/state.h"
#include "play/notrump/nt_init2_frame.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "tests/support/nt_init2_closing_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Pos = NTInit2ClosingPos;

void MarkSpadesAndHearts()
{
    LongSuitMarksNS.Any = true;
    LongSuitMarksNS.Suits[kSpades].Marked = true;
    LongSuitMarksNS.Suits[kHearts].Marked = true;
}
void EastBidFirst() { Auction.FirstBidEW = TCallRec{'1', 'h', 'E'}; }
void WestBidFirst() { Auction.FirstBidEW = TCallRec{'1', 'h', 'W'}; }
void SlamOneTrickLostClubRecord()
{
    PlayCounts.TricksNS = 1;
    TrickMargin = 1;
    SetDeclarerLeadPlan(kSouth, kClubs, false);
}
void SlamNoSpareClubRecord()
{
    SlamOneTrickLostClubRecord();
    TrickMargin = 0;
}

} // namespace

TEST(NTInit2LastRules, MarkedSuitWhoseAceIsOut)
{
    AdvancedLevelKept keep;
    const Pos rows[] = {
        {"a fresh marked seven-card fit beside an eight-card one: planned, low", "KQ432.K432.32.2", "J65.Q65.54.543",
         "", kClubs, 2, 0, MarkSpadesAndHearts, "H2", kHearts},
        {"the seven-card fit started: the longer ace suit is planned and led low", "KQ432.K432.32.2",
         "J65.Q65.54.543", ".7..", kClubs, 2, 0, MarkSpadesAndHearts, "S2", kSpades},
        {"no marked suits", "KQ432.K432.32.2", "J65.Q65.54.543", "", kClubs, 2, 0, nullptr, "none", 0},
    };
    RunNTInit2ClosingRows(NTInit2LastRules, rows, std::size(rows));
}

TEST(NTInit2LastRules, LateChecks)
{
    AdvancedLevelKept keep;
    const Pos rows[] = {
        {"seven tricks to make after the right-hand opponent's bid: the top of the leader's K-second five-card suit",
         "A2.32.32.AK976", "54.54.54.987", "", kClubs, 2, 0, EastBidFirst, "DA", kDiamonds},
        {"after the left-hand opponent's bid partner's suit is looked for", "A2.32.32.AK976", "54.54.54.987", "",
         kClubs, 2, 0, WestBidFirst, "none", 0},
        {"no opposing bid", "A2.32.32.AK976", "54.54.54.987", "", kClubs, 2, 0, nullptr, "none", 0},
    };
    RunNTInit2ClosingRows(NTInit2LastRules, rows, std::size(rows));
    const Pos slam[] = {
        {"a slam with a trick to spare, one more trick beats it: the top of the A-K-J suit", "AKJ.32.32.32",
         "543.54.54.54", "", kHearts, 2, 0, SlamOneTrickLostClubRecord, "SA", 0},
        {"no trick to spare", "AKJ.32.32.32", "543.54.54.54", "", kHearts, 2, 0, SlamNoSpareClubRecord, "none", 0},
    };
    RunNTInit2ClosingRows(NTInit2LastRules, slam, std::size(slam), "6t");
}
