#include "play/predicates/dummy_is_cur_seat_lho.h"

#include "core/seats.h"
#include "core/state.h"

namespace kestrix {

bool DummyIsCurSeatLho() { return IsSeat(CurSeat) && IsSeat(DummySeat()) && LhoOf(CurSeat) == DummySeat(); }

} // namespace kestrix
