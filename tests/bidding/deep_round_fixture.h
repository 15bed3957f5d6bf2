// A seat's call deep in the auction through the round dispatcher: the
// side's bids alternate between the partners with the opponents passing,
// then the side's marks the earlier call makers would have left are set,
// and the seat to act calls once.
#pragma once

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bidding/common/doubles.h"
#include "bidding/dispatch/round_dispatch.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/evaluation.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/hands.h"

namespace kestrix::test {

// What the side's earlier call makers recorded.
struct DeepMarks {
    WideChar Stage = ' ';        // the side's slam stage (' ' none)
    WideChar Agreed = 'b';       // the side's agreed strain ('b' none)
    i32 AcesShown = 0;           // aces partner showed
    i32 KingsShown = 0;          // kings partner showed
    bool Cued = false;           // the side has cue-bid
    bool GameForce = false;      // the side's game-force mark
    WideChar GerberBy = 'b';     // the Gerber asker's letter
    WideChar BlackwoodBy = 'b';  // the Blackwood asker's letter
    bool SlamPlaced = false;     // the side's slam convention has placed the contract
};

struct DeepRow {
    const char* Name;
    const char* Hand;                 // spades, hearts, clubs, diamonds
    std::vector<std::string> Bids;    // the side's bids, alternating from the dealer
    std::vector<ConvSetting> Convs;   // switches changed from the defaults
    const char* Expected;
    DeepMarks Marks = {};
    void (*Before)() = nullptr;       // a last change to the state before the call
};

inline void PrintTo(const DeepRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

inline std::string DeepRowName(const ::testing::TestParamInfo<DeepRow>& info)
{
    std::string name;
    for (const char* p = info.param.Name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name + "_" + std::to_string(info.index);
}

inline const std::vector<ConvSetting>& DeepDefaults()
{
    static const std::vector<ConvSetting> d = {{"T12_14", 0},     {"T15_17", 1}, {"T16_18", 0}, {"NwMinorF", 1},
                                               {"BlackWoodF", 1}, {"GerberF", 0}, {"RKCF", 0},  {"ACOLF", 0},
                                               {"BenjF", 0},      {"TwoWeakBidF", 1}, {"TwoStrongBidF", 0}};
    return d;
}

// The side's bids with a pass by the opponent after each.
inline std::vector<std::string> WithOpponentsPassing(const std::vector<std::string>& bids)
{
    std::vector<std::string> calls;
    for (const std::string& b : bids) {
        calls.push_back(b);
        calls.push_back("P");
    }
    return calls;
}

// North's call: the side's bids are made from the dealer (South when their
// number is odd, North when even) so that North acts next.
inline std::string NorthsDeepCall(const DeepRow& row)
{
    ResetDoubleState();
    SetConvs(DeepDefaults());
    SetConvs(row.Convs);
    const i32 dealer = row.Bids.size() % 2 == 1 ? 3 : 1;
    FreshDeal(dealer);
    SetDealtHandSHCD(1, row.Hand);
    BuildPointTable();
    ScriptLongAuction(WithOpponentsPassing(row.Bids));
    ActAs(1);
    const DeepMarks& m = row.Marks;
    SetSideSlamStage(m.Stage);
    if (m.Agreed != 'b') SetSideAgreedSuit(m.Agreed);
    if (m.Cued) MarkSideCueBid();
    SetSideFlag(m.GameForce);
    Auction.AcesShownNS = m.AcesShown;
    Auction.KingsShownNS = m.KingsShown;
    GerberAsker = m.GerberBy;
    BlackwoodAsker = m.BlackwoodBy;
    SlamConvUsedF = m.SlamPlaced;
    if (row.Before) row.Before();
    EXPECT_EQ(SideRound(), static_cast<i32>(row.Bids.size())) << "the side's round counter";
    const i32 before = RecordedCallCount();
    RoundDispatchNS();
    EXPECT_EQ(RecordedCallCount(), before + 1) << "one call a turn";
    return RecordedCallCount() > before ? LastCallText() : "";
}

} // namespace kestrix::test
