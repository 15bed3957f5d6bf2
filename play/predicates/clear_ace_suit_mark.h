// Forgetting one of the side's ace-suit marks.
#pragma once

namespace kestrix {

// Clears the mark of CurSuit in AceSuitMarks.
void ClearAceSuitMark();

} // namespace kestrix
