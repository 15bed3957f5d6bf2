// The rule folders (bidding/ and play/) have an order inside them: a
// vocabulary folder of shared reads, tests, pickers and call makers, then one
// folder per rule family, then the dispatchers.
//   - a vocabulary file includes only the vocabulary;
//   - a family file includes the vocabulary, its own folder, and another
//     family's declared entries (`<family>/entries.h`), never its other files;
//   - a dispatcher includes the vocabulary, its own folder and the entries of
//     the families and of the other dispatchers.
// Every subfolder of a rule folder has a place in its table, so a new folder
// is placed before it is used.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>
#include "tests/support/build_paths.h"

namespace fs = std::filesystem;

namespace {

enum class Role { Vocabulary, Family, Dispatch };

using FolderMap = std::map<std::string, Role>;  // subfolder name -> its place

// The subfolders of bidding/, by their place in the order.
const FolderMap kBidding = {
    {"common", Role::Vocabulary},
    {"first_call", Role::Family},
    {"responses", Role::Family},
    {"opener_rebid", Role::Family},
    {"fourth_call", Role::Family},
    {"responder_rebid", Role::Family},
    {"late_rounds", Role::Family},
    {"competitive", Role::Family},
    {"notrump", Role::Family},
    {"slam", Role::Family},
    {"two_bids", Role::Family},
    {"dispatch", Role::Dispatch},
};

// The subfolders of play/, by their place in the order.
const FolderMap kPlay = {
    {"predicates", Role::Vocabulary},
    {"opening_lead", Role::Family},
    {"lead_chains", Role::Family},
    {"draw_trumps", Role::Family},
    {"suit_leads", Role::Family},
    {"notrump", Role::Family},
    {"defence_leads", Role::Family},
    {"following", Role::Family},
    {"second_hand", Role::Family},
    {"third_hand", Role::Family},
    {"fourth_hand", Role::Family},
    {"discards", Role::Family},
    {"lead_dispatch", Role::Dispatch},
    {"follow_dispatch", Role::Dispatch},
};

const char* const kEntryHeader = "entries.h";

struct Breach {
    std::string File;
    std::string Included;
};

bool IncludeOf(const std::string& line, std::string& path)
{
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return false;
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return false;
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || line[i] != '"') return false;
    const std::size_t end = line.find('"', i + 1);
    if (end == std::string::npos) return false;
    path = line.substr(i + 1, end - i - 1);
    return true;
}

// Splits "play/second_hand/rules.h" under rule folder "play" into
// ("second_hand", "rules.h"); false for a path outside the rule folder.
bool SplitRulePath(const std::string& ruleFolder, const std::string& path, std::string& sub, std::string& rest)
{
    const std::string head = ruleFolder + "/";
    if (path.rfind(head, 0) != 0) return false;
    const std::string tail = path.substr(head.size());
    const auto slash = tail.find('/');
    if (slash == std::string::npos) {
        sub.clear();
        rest = tail;
    } else {
        sub = tail.substr(0, slash);
        rest = tail.substr(slash + 1);
    }
    return true;
}

bool Allowed(const FolderMap& map, const std::string& from, const std::string& to, const std::string& toFile)
{
    if (from == to) return true;
    const auto toRole = map.find(to);
    if (toRole == map.end()) return false;
    if (toRole->second == Role::Vocabulary) return true;
    const Role fromRole = map.at(from);
    if (fromRole == Role::Vocabulary) return false;
    if (toRole->second == Role::Dispatch && fromRole == Role::Family) return false;
    return toFile == kEntryHeader;
}

std::vector<Breach> FindBreaches(const fs::path& root, const std::string& ruleFolder, const FolderMap& map)
{
    std::vector<Breach> out;
    const fs::path dir = root / ruleFolder;
    if (!fs::exists(dir)) return out;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const std::string rel = fs::relative(entry.path(), root).generic_string();
        std::string from, rest;
        SplitRulePath(ruleFolder, rel, from, rest);
        if (entry.is_directory()) {
            if (from.empty() && !map.count(rest)) out.push_back({rel, "(a folder with no place in the order)"});
            continue;
        }
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        if (from.empty()) {
            out.push_back({rel, "(a file outside the family folders)"});
            continue;
        }
        if (!map.count(from)) continue;  // reported with its folder
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            std::string inc, to, toFile;
            if (!IncludeOf(line, inc) || !SplitRulePath(ruleFolder, inc, to, toFile)) continue;
            if (!Allowed(map, from, to, toFile)) out.push_back({rel, inc});
        }
    }
    return out;
}

void ExpectInOrder(const std::string& ruleFolder, const FolderMap& map)
{
    const std::vector<Breach> breaches = FindBreaches(kestrix::test::SourceDir(), ruleFolder, map);
    for (const Breach& b : breaches) ADD_FAILURE() << b.File << " includes " << b.Included;
    EXPECT_TRUE(breaches.empty());
}

} // namespace

TEST(InnerOrder, BiddingIncludesFollowItsOrder)
{
    ExpectInOrder("bidding", kBidding);
}

TEST(InnerOrder, PlayIncludesFollowItsOrder)
{
    ExpectInOrder("play", kPlay);
}

TEST(InnerOrder, TheCheckSeesEachKindOfBreach)
{
    const fs::path root = fs::temp_directory_path() / "kestrix_inner_order_check";
    fs::remove_all(root);
    for (const char* d : {"rules/words", "rules/fam_a", "rules/fam_b", "rules/top", "rules/stray"})
        fs::create_directories(root / d);
    std::ofstream(root / "rules/words/reads.h") << "#include \"rules/fam_a/entries.h\"\n";  // vocabulary upward
    std::ofstream(root / "rules/fam_a/x.cpp") << "#include \"rules/words/reads.h\"\n"      // allowed
                                                 "#include \"rules/fam_a/y.h\"\n"           // allowed
                                                 "#include \"rules/fam_b/entries.h\"\n"     // allowed
                                                 "#include \"rules/fam_b/inner.h\"\n"       // into a family's files
                                                 "#include \"rules/top/entries.h\"\n";      // family to dispatcher
    std::ofstream(root / "rules/top/d.cpp") << "#include \"rules/fam_b/entries.h\"\n"       // allowed
                                               "#include \"rules/fam_b/inner.h\"\n";        // into a family's files
    std::ofstream(root / "rules/loose.h") << "\n";
    const FolderMap map = {{"words", Role::Vocabulary}, {"fam_a", Role::Family},
                           {"fam_b", Role::Family},     {"top", Role::Dispatch}};
    std::vector<Breach> breaches = FindBreaches(root, "rules", map);
    fs::remove_all(root);
    std::map<std::string, std::string> seen;
    for (const Breach& b : breaches) seen[b.File + " " + b.Included] = b.Included;
    EXPECT_EQ(breaches.size(), 6u);
    EXPECT_TRUE(seen.count("rules/words/reads.h rules/fam_a/entries.h"));
    EXPECT_TRUE(seen.count("rules/fam_a/x.cpp rules/fam_b/inner.h"));
    EXPECT_TRUE(seen.count("rules/fam_a/x.cpp rules/top/entries.h"));
    EXPECT_TRUE(seen.count("rules/top/d.cpp rules/fam_b/inner.h"));
    EXPECT_TRUE(seen.count("rules/stray (a folder with no place in the order)"));
    EXPECT_TRUE(seen.count("rules/loose.h (a file outside the family folders)"));
}
