// The check marks of the option menu items, set from Prefs.
#pragma once

namespace kestrix {

void SyncOptionMenuChecks();

} // namespace kestrix
