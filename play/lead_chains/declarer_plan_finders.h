// Plans and finders of the declaring side's lead chains. CurSuit is left as
// it was. (The test that a hand's second card beats both opponents' second
// cards is SecondCardBeatsOpps, the switch away from a suit the right-hand
// opponent is out of is PartnerVoidSuitRhoOut, and the pair of long suits
// each opposite a singleton is FindMirrorLongSuits: all in
// play/predicates/suit_choice_tests.h.)
#pragma once

#include "core/state.h"

namespace kestrix {

// Beside a fresh A-K-Q tripleton (FindFreshAKQTripletonSuit, which writes
// ChosenSuit and the plan suit): a fresh seven-card side suit where partner
// holds A-Q over the leader's three or more low cards with the king out.
// ChosenSuit := it and the plan is recorded; ChosenSuit keeps the tripleton
// suit when no such suit is found.
bool FindAQTenaceSevenFitSuit();
// The last side suit with its ace out in which the side holds five or six
// cards and four of them, slot by slot from the top, are the ten or higher.
bool FindFourTenPlusSuitAceOut();
// A finesse plan toward partner's long suit: the leader holds A-10 or
// better with three or more, partner four or more topped by the jack or
// ten, king and queen out. The last such suit becomes the plan and the
// finesse suit; ChosenSuit := trumps, to be led first.
bool PlanFinesseSuitAceTenHigh();
// A fresh side suit shorter than six cards whose ace, king and queen were
// dealt to the side: ChosenSuit and the plan suit := it.
bool PlanShortAKQSuit();

} // namespace kestrix
