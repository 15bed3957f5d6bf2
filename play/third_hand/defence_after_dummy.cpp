// The defender's third card after the dummy's second-hand card: the working
// values fixed once, the opening group, then the later groups; the first
// rule that fires decides. When none does, the defender's last third-hand
// rules choose. A closing note follows every decision but one.
#include "play/third_hand/defence_after_dummy.h"

#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/third_hand/defence_after_dummy_frame.h"
#include "play/third_hand/defender_third_rules.h"

namespace kestrix {

void ComputeDefAfterDummyFacts(DefAfterDummyFacts& f)
{
    f.CardsPlayed = CardsPlayedByCurSeat();
    f.TrumpsCounted = TrumpsAllAccounted();
    f.LedSuit = LedSuitOfTrick();
    CurSuit = f.LedSuit;
    f.Trumps = DealState.TrumpSuit;
    f.Dummy = DummySeat();
    f.Partner = PartnerSeat();
    SideFirstBid(f.OwnFirstBid);
    f.SignalFound = false;
    f.SignalFlag2 = false;
    f.LongSuit = LongestSuit();
}

void DefAfterDummyClosingNote(const DefAfterDummyFacts& f)
{
    const i32 opening = OpeningLd.Suit;
    if (f.CardsPlayed != 1 || !SuitContract || !PartnerLedFirst() || !IsSuit(opening) || f.LedSuit == opening) return;
    if (!DummyHoldsSuit(opening) || OwnSuitSlot() == 0 || !HasMasterCard()) return;
    if (OppAgreedSuit() != 'b' && DummyTopIsMasterInSuit(opening)) return;
    AvoidSuit = OwnSuitSlot();
    SuitToNote = 0;
    NoteOwnSuitSlot();
}

void DefThirdCdAfterDummy(bool& Done)
{
    DefAfterDummyFacts f;
    ComputeDefAfterDummyFacts(f);
    const AfterDummyEnd end = DefAfterDummyOpeningGroup(Done, f);
    if (end == AfterDummyEnd::AtOnce) return;
    if (end == AfterDummyEnd::GoOn && !DefThirdAfterDummyLaterGroups(Done, f)) DefThirdHandRules(Done);
    DefAfterDummyClosingNote(f);
}

} // namespace kestrix
