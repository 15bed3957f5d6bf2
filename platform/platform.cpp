#include "platform/platform.h"

#include <cstdio>
#include <cstdlib>

#include "platform/headless/headless_platform.h"

namespace kestrix {

namespace {
std::unique_ptr<Platform>& Current()
{
    static std::unique_ptr<Platform> p;
    return p;
}
} // namespace

Platform& Plat()
{
    auto& p = Current();
    // Code that runs before a backend is installed (unit tests of single
    // routines) gets a headless one.
    if (!p) p = std::make_unique<HeadlessPlatform>();
    return *p;
}

void SetPlatform(std::unique_ptr<Platform> p) { Current() = std::move(p); }

bool HasPlatform() { return Current() != nullptr; }

} // namespace kestrix
