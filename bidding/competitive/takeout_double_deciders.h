// The competitive deciders that make the whole call in the later rounds of
// an auction shaped by a take-out double. Each makes its call itself.
#pragma once

namespace kestrix {

// A later call of a seat whose side took part in a take-out-double auction:
// the doubler after partner's answer, the doubler's partner, the answerer.
void TkOutDblRebidCall();

// The call of a seat whose side's call the opponents doubled for take-out,
// and the other competitive branches the second and third calls hand over.
void TkOutDblDecider();

} // namespace kestrix
