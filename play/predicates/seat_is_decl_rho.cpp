#include "play/predicates/seat_is_decl_rho.h"

#include "play/predicates/predicates.h"

namespace kestrix {

bool SeatIsDeclRho() { return NextSeatLetter() == DeclarerLetter(); }

} // namespace kestrix
