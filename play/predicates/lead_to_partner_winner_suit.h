// A lead toward partner's winner in a long or solid suit.
#pragma once

namespace kestrix {

// Over the suits other than CurSuit that are marked long for the side or
// solid mid-fit suits: the first where partner's top card wins and a card
// of it is chosen (ChooseLowOrTopCd); failing that, a low card of a suit in
// which partner has an entry (FindPartnerEntry(true), ChooseLowestCd).
// True when a card was chosen (ChosenSuit, ChosenCardIdx). CurSuit restored.
bool LeadToPartnerWinnerSuit();

} // namespace kestrix
