// Leads of the declaring side around the trump suit: the opponents' agreed
// suit while partner is void there and can ruff, and the low trump toward
// partner's short honour in a solid side suit.
#pragma once

namespace kestrix {

// The opponents' agreed suit when partner is void in it but holds trumps,
// CurSeat holds it with its top card below the ten and neither opponent
// has shown out of it: ChosenSuit.
bool FindOppAgreedSuitForRuff();

// With trumps of three of the ace, king and queen dealt to the side and
// their jack accounted for, and a side suit of seven or more together with
// three of its top honours dealt to the side and its jack out (that suit
// becomes the active plan): when the trump ten is accounted for, CurSeat's
// top trump is the jack or higher over a second below the ten, partner's
// trumps do not block it, partner holds at most two cards of the side suit
// headed by the queen or higher with the second below the jack, and no
// trump and no card of that suit has been played: ChosenSuit := trumps and
// partner is to lead trumps next. Otherwise the plan suit comes back and
// the answer is false. CurSuit restored.
bool PlanTrumpLeadToShortHonour();

} // namespace kestrix
