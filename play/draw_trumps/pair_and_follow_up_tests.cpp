#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/draw_trumps/draw_trump_frame.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"

namespace kestrix {

bool PairSideSuitHasWinner(TDrawTrumpFacts& f)
{
    const i32 s = f.PairA != f.Trumps ? f.PairA : f.PairB;
    if (!IsSuit(s) || !IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    CurSuit = s;
    return HasMasterCard() || PartnerTopIsWinner(false);
}

// The tests run in order and leave ChosenSuit as the last one left it.
bool FollowUpFromVoid(TDrawTrumpFacts& f)
{
    if (f.CardsPlayed != 1 || ContractLevelChar() >= '6' || SideTrumpLen != 8 || RankAccountedForInChosen(kAce)) return false;
    if (PlayedCountOf(f.Trumps) != 0) return false;
    if (!FindVoidSideSuit() || !PartnerTopIsWinner(true) || !HoldsAtLeast(f.Partner, ChosenSuit, 3)) return false;
    if (!LastPartnerSideSingleton(CurSeat) || RankOf(f.Partner, ChosenSuit, 1) > kQueen || OwnTop(ChosenSuit, 1) > kQueen) return false;
    if (!FindLongSuitSideAKNoQ()) return false;
    FollowUpLead.Suit = ChosenSuit;
    FollowUpLead.Seat = CurSeat;
    return true;
}

} // namespace kestrix
