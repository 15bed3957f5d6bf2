#include "play/draw_trumps/draw_trump_frame.h"

#include <array>

namespace kestrix {

namespace {

using DrawBlock = DrawStep (*)(bool&, TDrawTrumpFacts&);

// The second half's blocks in the chain's order.
constexpr std::array<DrawBlock, 10> kSecondHalf = {
    DrawTrumps2OpeningRules,
    MiddleBlockOpeningRules,
    MiddleBlockMastersEntries,
    MasterGroupFirstRules,
    MasterGroupSlamRuffs,
    MasterGroupDefault,
    LongTrumpBlock,
    HoldPlanPartnerTrumps,
    PartnerEntriesRuffSuitsAceKing,
    SlamPlansEndgameLastResorts,
};

} // namespace

void DrawTrumpRules2(bool& Decided)
{
    TDrawTrumpFacts facts;
    for (DrawBlock block : kSecondHalf) {
        // The second half has no jumps between its blocks: a block either
        // lets the next one run or ends the chain.
        const DrawStep step = block(Decided, facts);
        if (step != DrawStep::Next) return;
    }
}

} // namespace kestrix
