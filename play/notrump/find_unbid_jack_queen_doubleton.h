// The first suit other than CurSuit that the auction never named where CurSeat, dealt at most two cards, holds the jack or queen on top and no jack second: ChosenSuit.
#pragma once

namespace kestrix {

bool FindUnbidJackQueenDoubleton();

} // namespace kestrix
