#include "play/lead_chains/entries.h"
#include "play/lead_chains/lead_rules_last_frame.h"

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

constexpr std::size_t IndexOf(LastBlock block)
{
    for (std::size_t i = 0; i < kLastResort.size(); ++i)
        if (kLastResort[i] == block) return i;
    return kLastResort.size();
}

} // namespace

void LeadRulesLast(bool& Decided)
{
    TLastLeadFacts facts;
    std::size_t i = 0;
    while (i < kLastResort.size()) {
        const std::size_t at = i;
        switch (kLastResort[i](Decided, facts)) {
        case LastStep::Next: ++i; break;
        case LastStep::PastCurrentSuitBlock: i = IndexOf(TrumpControlHonourSuits); break;
        case LastStep::ToNoFitRules: i = IndexOf(NoFitSuitLeads); break;
        case LastStep::ToFinalRules: i = IndexOf(LastResortFinalRules); break;
        case LastStep::End: return;
        }
        // Every jump goes forward; one that would not is taken as the next block.
        if (i <= at) i = at + 1;
    }
}

} // namespace kestrix
