// The engine's folders are layers: each may include only its own folder and
// the layers below it (platform <- core <- bidding, play, scoring <- ui <-
// flow <- shell <- shell/qt, app). The rule folders never include each
// other, the engine includes no Qt, and the Qt backend of the platform
// knows no game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>
#include "tests/support/build_paths.h"

namespace fs = std::filesystem;

namespace {

// The folders each folder may include from, besides itself.
const std::map<std::string, std::set<std::string>> kAllowed = {
    {"platform", {}},
    {"platform/qt", {"platform"}},
    {"core", {"platform"}},
    {"bidding", {"platform", "core"}},
    {"play", {"platform", "core"}},
    {"scoring", {"platform", "core"}},
    {"ui", {"platform", "core", "scoring"}},  // ui reads no bidding or play rules
    {"flow", {"platform", "core", "bidding", "play", "scoring", "ui"}},
    {"shell", {"platform", "core", "bidding", "play", "scoring", "ui", "flow"}},
    {"shell/qt", {"platform", "platform/qt", "core", "bidding", "play", "scoring", "ui", "flow", "shell"}},
};

// The layer a source file or an included path belongs to.
std::string LayerOf(const std::string& path)
{
    for (const char* two : {"platform/qt", "shell/qt"})
        if (path.rfind(std::string(two) + "/", 0) == 0) return two;
    const auto slash = path.find('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

struct Breach {
    std::string File;
    std::string Included;
};

// The path of an #include line: `"a/b.h"` gives a/b.h with quoted true,
// `<QString>` gives QString with quoted false; false when not an include.
bool IncludeOf(const std::string& line, std::string& path, bool& quoted)
{
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return false;
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return false;
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || (line[i] != '"' && line[i] != '<')) return false;
    quoted = line[i] == '"';
    const std::size_t end = line.find(quoted ? '"' : '>', i + 1);
    if (end == std::string::npos) return false;
    path = line.substr(i + 1, end - i - 1);
    return true;
}

std::vector<Breach> FindBreaches(const fs::path& root)
{
    std::vector<Breach> out;
    for (const auto& [layer, allowed] : kAllowed) {
        const fs::path dir = root / layer;
        if (!fs::exists(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string rel = fs::relative(entry.path(), root).generic_string();
            if (LayerOf(rel) != layer) continue;  // platform/qt inside platform, shell/qt inside shell
            std::ifstream in(entry.path());
            std::string line;
            while (std::getline(in, line)) {
                std::string inc;
                bool quoted = false;
                if (!IncludeOf(line, inc, quoted)) continue;
                const bool qtLayer = layer == "platform/qt" || layer == "shell/qt";
                if (!quoted) {
                    if (!qtLayer && !inc.empty() && inc[0] == 'Q') out.push_back({rel, "<" + inc + ">"});
                    continue;
                }
                const std::string to = LayerOf(inc);
                if (to.empty() || to == "tests" || to == layer) continue;
                if (!allowed.count(to)) out.push_back({rel, inc});
            }
        }
    }
    return out;
}

} // namespace

TEST(Layers, EveryIncludeGoesDownTheLayers)
{
    const std::vector<Breach> breaches = FindBreaches(kestrix::test::SourceDir());
    for (const Breach& b : breaches) ADD_FAILURE() << b.File << " includes " << b.Included;
    EXPECT_TRUE(breaches.empty());
}

TEST(Layers, TheCheckSeesABreach)
{
    // A scratch tree with one include against the direction and one that is allowed.
    const fs::path root = fs::temp_directory_path() / "kestrix_layers_check";
    fs::remove_all(root);
    fs::create_directories(root / "core");
    fs::create_directories(root / "flow");
    std::ofstream(root / "core" / "a.cpp") << "#include \"flow/b.h\"\n#include \"platform/platform.h\"\n";
    std::ofstream(root / "flow" / "b.h") << "#include \"core/a.h\"\n#include <QString>\n";
    const std::vector<Breach> breaches = FindBreaches(root);
    fs::remove_all(root);
    ASSERT_EQ(breaches.size(), 2u);
    EXPECT_EQ(breaches[0].Included, "flow/b.h");
    EXPECT_EQ(breaches[1].File, "flow/b.h");
    EXPECT_EQ(breaches[1].Included, "<QString>");
}
