#include "play/lead_chains/entries.h"
#include "play/lead_chains/lead_rules_last_frame.h"
#include "play/notrump/entries.h"
#include "play/predicates/rule_frame.h"

#include <array>
#include <cstddef>

namespace kestrix {

namespace {

using LastBlock = LastStep (*)(bool&, TLastLeadFacts&);

// The blocks in the chain's order.
constexpr std::array<LastBlock, 10> kLastResort = {
    LastResortOpeningRules,
    LateTrumpLeadsPartnerVoid,
    CurrentSuitNoPartnerVoid,
    TrumpControlHonourSuits,
    PartnerEntrySuitLeads,
    DummyFinessesShortSuits,
    LongFitSuitLeads,
    LongFitSuitLastRules,
    NoFitSuitLeads,
    LastResortFinalRules,
};

} // namespace

void LeadRulesLast(bool& Decided)
{
    TLastLeadFacts facts;
    const auto next = [](LastStep step, std::size_t at) -> std::size_t {
        switch (step) {
        case LastStep::Next: break;
        case LastStep::PastCurrentSuitBlock: return FrameIndexOf(kLastResort, &TrumpControlHonourSuits);
        case LastStep::ToNoFitRules: return FrameIndexOf(kLastResort, &NoFitSuitLeads);
        case LastStep::ToFinalRules: return FrameIndexOf(kLastResort, &LastResortFinalRules);
        case LastStep::End: return kLeaveFrame;
        }
        return at + 1;
    };
    RunFrame(kLastResort, 0, next, Decided, facts);
    if (!Decided) LastResortLeadExtraRules(Decided);
}

} // namespace kestrix
