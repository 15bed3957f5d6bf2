// Finders and small lead pickers of the defender's last lead rules: suits
// against the dummy's shape (a singleton to ruff, an honour-third through
// the dummy's weakness, a tenace over the dummy's ace, the dummy's long
// master suit) and the leads when the dummy has no trumps left. Finders
// write ChosenSuit and put CurSuit back unless they say otherwise.
#pragma once

#include "core/state.h"

namespace kestrix {

// One of the opponents' first four bids was made by the declarer (not the
// dummy), outside the contract's strain, naming `suit` (a two-club opening
// played as weak twos does not count).
bool DeclarerShowedSuit(i32 suit);
// The first side suit where CurSeat holds a singleton while holding trumps
// and the dummy holds cards.
bool FindRuffableSingletonSuit();
// The first side suit but the opening lead's where the dummy holds three or
// more below the ten and the leader was dealt exactly three headed by the
// queen or jack: ChosenSuit and the card (the lowest when two more tricks
// beat the contract, else the top, noted as the defence's plan).
bool LeadHonourThirdVsDummyWeak();
// With the dummy out of trumps: a card in the first suit the dummy still
// holds (not its longest, not AvoidSuit) whose master it lacks; the top
// card from a dealt doubleton. CurSuit stays on the last suit tried.
bool DummyNoTrumpsSuitLead();
// The first untouched suit headed by the dummy's ace where the leader's top
// two cards sit just above and just below the dummy's second card, with the
// eight or higher third.
bool FindTenaceOverDummyAceSecond();
// The first side suit, not AvoidSuit and not marked led, headed by the
// leader's king while the ace is out and not on top in the dummy.
bool FindUnledKingSuitAceOut();
// The first side suit of five or more in the dummy headed by its master
// king or ace, the top two cards not touching.
bool FindDummyLongMasterSuit();
// A card from the leader's strictly longest dealt suit, when it is not
// trumps, is headed by the queen or higher and its second card beats the
// dummy's second card.
bool LeadLongSuitWhenDummyNoTrumps();

} // namespace kestrix
