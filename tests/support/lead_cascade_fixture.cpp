#include "tests/support/lead_cascade_fixture.h"

#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/predicates.h"
#include "play/predicates/trump_tests.h"

namespace kestrix::test {

TLeadFacts CascadeFacts()
{
    TLeadFacts f;
    SideFirstBid(f.SideFirst);
    f.Leader = CurSeat;
    f.Partner = PartnerOf(CurSeat);
    f.Trumps = DealState.TrumpSuit;
    f.Dummy = DummySeat();
    f.IsDecl = IsDeclarer();
    f.TrumpsGone = TrumpsAllAccounted();
    f.CardsPlayed = CardsPlayedByCurSeat();
    f.LedSuit = LeadCard.Suit;
    f.MoreTrumps = SideHasMoreTrumps();
    return f;
}

} // namespace kestrix::test
