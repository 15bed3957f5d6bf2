// CurSeat's holding of CurSuit: three or more cards with the jack or
// better second.
#pragma once

namespace kestrix {

bool CurSuitJackSecondThreePlus();

} // namespace kestrix
