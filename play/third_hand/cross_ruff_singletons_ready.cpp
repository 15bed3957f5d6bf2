#include "play/third_hand/cross_ruff_singletons_ready.h"

#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/suit_lead_services.h"

namespace kestrix {

bool CrossRuffSingletonsReady()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 partner = PartnerOf(CurSeat);
    if (!FindSideSuitPartnerVoid() || !FindSharedSuitNoMaster()) return false;
    if (!HoldsExactly(CurSeat, ChosenSuit, 1) || !HoldsExactly(partner, ChosenSuit, 1)) return false;
    if (!FindMasterSingletonPartnerVoid() || OppOutOfSuitOf(ChosenSuit) || PlayedCountOf(ChosenSuit) >= 9) return false;
    return HeldCount(partner, DealState.TrumpSuit) > 0;
}

} // namespace kestrix
