// The declarer's card at third hand after dummy's lead: the working values
// and the order of the groups.
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/predicates.h"
#include "play/third_hand/decl_third_hand.h"
#include "play/third_hand/third_fourth.h"

namespace kestrix {

static DeclThirdFacts TakeDeclThirdFacts()
{
    DeclThirdFacts f;
    f.LedSuit = CurrentTrick[1].Suit;
    f.Trump = DealState.TrumpSuit;
    f.TrumpsCounted = TrumpsAllAccounted();
    f.Partner = PartnerSeat();
    f.TricksDone = CardsPlayedByCurSeat();
    f.Dummy = DummySeat();
    return f;
}

void DeclThirdHandRules(bool& Done)
{
    const DeclThirdFacts f = TakeDeclThirdFacts();
    if (!DeclThirdOpeningRules(Done, f)) DeclThirdLaterFirstRules(Done, f);
    if (!Done) DeclThirdSecondGroup(Done, f);
    if (!Done) DeclThirdThirdGroup(Done, f);
    DeclThirdFourthGroup(Done, f);
}

} // namespace kestrix
