// The small rule groups the defenders' lead cascades share: each picks both
// the suit and the card of the lead, or leaves the decision open.
#pragma once

namespace kestrix {

// The top card of ChosenSuit, or the second as a suit-preference signal.
void LeadTopOrSecondCd(bool& Done);
// A signal card in CurSuit, else the seat's usual card there.
void SignalOrLowInCurSuit(bool& Done);
// Back to the opening lead's suit, the lead plan noted for partner.
void ReturnOpeningLdSuit(bool& Done);
// A low card through the dummy's long side suit.
void LeadLowThroughDummyLongSuit(bool& Done);
// Continue CurSuit with an agreed suit, or switch to the queen suit.
void ContinueSuitOrQueenSuitLead(bool& Done);
// A switch to a suit the dummy cannot ruff, or a low trump; true when a suit was reached.
bool DefSwitchSignalOrTrumpLead(bool& Done);
// The suit partner's card to the last trick asks for.
void FollowPartnerSuitPreferenceLead(bool& Done);
// Back to partner's noted suit with a suit-preference card.
void ReturnPartnerSuitRules(bool& Done);

} // namespace kestrix
