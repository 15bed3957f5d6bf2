// The first untouched suit the auction never named where CurSeat holds three or more cards headed by the queen or king over dummy's jack or lower: ChosenSuit.
#pragma once

namespace kestrix {

bool FindUnbidQKSuitVsDummyJack();

} // namespace kestrix
