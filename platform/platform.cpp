#include "platform/platform.h"

#include "platform/headless/headless_platform.h"

namespace kestrix {

namespace platform_detail {

Platform* gInstalled = nullptr;

namespace {
// Owns the backend; the pointer read by Plat() is cleared with it, so
// nothing reads a destroyed backend at exit.
struct Holder {
    std::unique_ptr<Platform> Owned;
    ~Holder() { gInstalled = nullptr; }
};

Holder& Current()
{
    static Holder h;
    return h;
}
} // namespace

Platform& InstallDefault()
{
    // Code that runs before a backend is installed (unit tests of single
    // routines) gets a headless one.
    SetPlatform(std::make_unique<HeadlessPlatform>());
    return *gInstalled;
}

} // namespace platform_detail

void SetPlatform(std::unique_ptr<Platform> p)
{
    auto& h = platform_detail::Current();
    // The old backend goes first, then the new one is published.
    platform_detail::gInstalled = nullptr;
    h.Owned = std::move(p);
    platform_detail::gInstalled = h.Owned.get();
}

} // namespace kestrix
