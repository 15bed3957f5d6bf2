// Dummy's strictly shortest counted side suit is unbid, dummy holds its ace
// over a small card, CurSeat holds an honour-headed holding there above that
// card, and the opening lead was covered by the next card up only.
#pragma once

namespace kestrix {

bool DummyShortSuitAceOverMyHonour();

} // namespace kestrix
