// CurSuit is dummy's long suit, its third played card the queen, dummy's top card there the ten and CurSeat's the jack.
#pragma once

namespace kestrix {

bool DummyLongSuitTenOverMyJack();

} // namespace kestrix
