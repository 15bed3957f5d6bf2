#include "tests/support/build_paths.h"

namespace kestrix::test {

const char* BuildDir() { return KESTRIX_BUILD_DIR; }
const char* SourceDir() { return KESTRIX_SOURCE_DIR; }

}  // namespace kestrix::test
