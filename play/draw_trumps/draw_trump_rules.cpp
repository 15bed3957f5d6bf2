#include "play/draw_trumps/draw_trump_frame.h"
#include "play/predicates/lead_chain_depth.h"
#include "play/predicates/rule_frame.h"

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

} // namespace

void DrawTrumpRules(bool& Decided)
{
    // The later lead rules and this chain may call each other: past the
    // bound the chain decides nothing and the closing steps choose.
    LeadChainDepthScope depth;
    if (!depth.Entered()) return;
    TDrawTrumpFacts facts;
    const auto next = [](DrawStep step, std::size_t at) -> std::size_t {
        switch (step) {
        case DrawStep::Next: break;
        case DrawStep::Convergence: return FrameIndexOf(kFirstHalf, &TrumpHonoursLongTrumpFit);
        case DrawStep::SingletonGroup: return FrameIndexOf(kFirstHalf, &StrongTrumpsSingletonGroup);
        case DrawStep::HandOver: return kFirstHalf.size();
        case DrawStep::Return: return kLeaveFrame;
        }
        return at + 1;
    };
    if (!RunFrame(kFirstHalf, 0, next, Decided, facts)) return;
    if (!Decided) DrawTrumpRules2(Decided);
}

} // namespace kestrix
