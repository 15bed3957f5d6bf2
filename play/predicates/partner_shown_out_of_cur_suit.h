// CurSeat's partner has shown out of CurSuit (whatever CurSeat holds).
#pragma once

namespace kestrix {

bool PartnerShownOutOfCurSuit();

} // namespace kestrix
