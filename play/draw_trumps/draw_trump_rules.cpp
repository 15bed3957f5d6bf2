#include "play/draw_trumps/draw_trump_frame.h"
#include "play/predicates/lead_chain_depth.h"

#include <array>
#include <cstddef>

namespace kestrix {

namespace {

using DrawBlock = DrawStep (*)(bool&, TDrawTrumpFacts&);

// The first half's blocks in the chain's order.
constexpr std::array<DrawBlock, 16> kFirstHalf = {
    DrawTrumpOpeningRules,
    SafetyPlaysTwoTrumpsOut,
    OneTrumpOutTowardEntry,
    RuffingPlansSlamEntries,
    TrumpHonoursLongTrumpFit,  // the convergence point
    TrumpsAsLongestFit,
    TrumpLongFitGroup,
    StrongTrumpsSingletonGroup,
    TopTrumpLeadsSlamPlans,
    TowardDummyLongSuit,
    EntriesFinessesRuffingLeads,
    TrumpFinessePartnerEntryPlans,
    SideSuitsTrumpsInControl,
    PartnerWinnersKeptPlan,
    LateTrumpHonoursLongFit,
    LowTowardPartnerLastBlocks,
};

constexpr std::size_t IndexOf(DrawBlock block)
{
    for (std::size_t i = 0; i < kFirstHalf.size(); ++i)
        if (kFirstHalf[i] == block) return i;
    return kFirstHalf.size();
}

} // namespace

void DrawTrumpRules(bool& Decided)
{
    // The later lead rules and this chain may call each other: past the
    // bound the chain decides nothing and the closing steps choose.
    LeadChainDepthScope depth;
    if (!depth.Entered()) return;
    TDrawTrumpFacts facts;
    std::size_t i = 0;
    while (i < kFirstHalf.size()) {
        const std::size_t at = i;
        switch (kFirstHalf[i](Decided, facts)) {
        case DrawStep::Next: ++i; break;
        case DrawStep::Convergence: i = IndexOf(TrumpHonoursLongTrumpFit); break;
        case DrawStep::SingletonGroup: i = IndexOf(StrongTrumpsSingletonGroup); break;
        case DrawStep::HandOver: i = kFirstHalf.size(); break;
        case DrawStep::Return: return;
        }
        // Every jump goes forward; one that would not is taken as the next block.
        if (i <= at) i = at + 1;
    }
    if (!Decided) DrawTrumpRules2(Decided);
}

} // namespace kestrix
