// What the desktop tests share: where a test's screenshots go, the data
// folder the windows read, and the way a test ends the game loop it runs.
#pragma once

#include <QByteArray>
#include <QString>

#include <filesystem>
#include <string>

#include "core/deal_flags.h"
#include "tests/support/build_paths.h"

namespace kestrix::test {

// The build's screenshots folder, made when missing.
inline std::string ScreenshotDir()
{
    auto dir = std::filesystem::path(BuildDir()) / "screenshots";
    std::filesystem::create_directories(dir);
    return dir.string();
}

// The data folder the environment names, else the build's (the test runner
// may not pass KESTRIX_DATA on).
inline QString TestDataFolder()
{
    const QByteArray env = qgetenv("KESTRIX_DATA");
    return env.isEmpty() ? QString::fromLocal8Bit(BuildDir()) + QStringLiteral("/data") : QString::fromLocal8Bit(env);
}

// Ends the game loop: the running auction and deal stop and the program exits.
inline void EndRun() { ExitProgramF = QuitAuctionF = QuitDealF = true; }

} // namespace kestrix::test
