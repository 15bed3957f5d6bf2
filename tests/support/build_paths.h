// Where the build folder and the sources are, as the build configured them.
// Kept out of the test files' compile lines, so two checkouts in different
// folders compile the test files alike and share the compiler cache.
#pragma once

namespace kestrix::test {

const char* BuildDir();
const char* SourceDir();

}  // namespace kestrix::test
