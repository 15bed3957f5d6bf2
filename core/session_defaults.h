// Session defaults of the preferences record and its notrump range keys.
#pragma once

namespace kestrix {

// The own card's slam-convention bytes saved (switched flag cleared) and
// both notrump range keys set to "T15_17".
void InitSessionDefaults();
// Both range keys "T15_17", or "T16_18" for a card whose T15_17 byte is 0
// and T16_18 byte is 1.
void SetNTRangeKeys();

} // namespace kestrix
