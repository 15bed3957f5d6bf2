#include <QtGlobal>

namespace kestrix {

// The Qt version the desktop program was built against.
const char* QtBuildVersion() { return QT_VERSION_STR; }

} // namespace kestrix
