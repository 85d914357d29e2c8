/*
 * Scans source and content files as plain text for the keys they name, and checks that each key
 * exists. Mentions gathers them into a sorted set, so a repeated key is checked once. One test
 * looks its keys up in the loaded tuning store, the other in the keys found in the text CSV files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "engine/platform/Files.h"
#include "support/TestTables.h"
#include "support/TestWorld.h"

namespace {

/// The first group of each match in the files of the folder that end so. Only lines that hold the hint are searched.
std::set<std::string> Mentions(const std::string& root, std::initializer_list<std::string_view> endings,
                               std::string_view hint, const std::regex& pattern) {
    std::set<std::string> found;
    const engine::Folder folder(root);
    for (const std::string& path : folder.List()) {
        if (std::ranges::none_of(endings, [&path](std::string_view ending) { return path.ends_with(ending); }))
            continue;
        for (const std::string& line : engine::Split(folder.Read(path).value(), '\n')) {
            if (!engine::Contains(line, hint) || engine::Trim(line).starts_with("//")) continue;
            for (std::sregex_iterator match(line.begin(), line.end(), pattern), end; match != end; ++match)
                found.insert((*match)[1]);
        }
    }
    return found;
}

}  // namespace

TEST(KeysInCode, EveryTuningKeyIsInTheTuningList) {
    engine::Driver driver(TestSettings());
    LoadGameTables();
    // Only a literal that is the whole argument matches; a key built by addition is passed over.
    const auto keys = Mentions("src", {".cpp", ".h"}, "(\"", std::regex(R"re((?:Tuning\w*|GetKeyValue)\("(\w+)"\))re"));
    // A pattern that stopped matching would leave the loop below nothing to check.
    EXPECT_GT(keys.size(), 20u);
    for (const std::string& key : keys) EXPECT_NE(TestStore().GetKeyValue(key), nullptr) << key;
}

TEST(KeysInCode, EveryTextKeyHasATextOrBeginsAFamily) {
    engine::Driver driver(TestSettings());
    LoadGameTables();
    // A family is a key that is completed by a placeholder, an expression or an addition.
    const std::regex key(R"re((\$strKey_\w+(?:\{|\$|" \+)?))re");
    const auto known = Mentions("content/Text", {".csv"}, "$strKey_", key);
    auto used = Mentions("src", {".cpp", ".h"}, "$strKey_", key);
    used.merge(Mentions("content", {".prefab", ".part", ".scene", ".style"}, "$strKey_", key));
    EXPECT_GT(used.size(), 20u);
    for (const std::string& name : used) {
        // The search starts at 1 to pass the key's own leading $; "$strKey_Day{" gives the stem
        // "$strKey_Day".
        const std::string stem = name.substr(0, name.find_first_of("{$\"", 1));
        const bool isFamily = stem != name || stem.ends_with('_');
        // Keys that begin with the stem sort together from the stem on, so the first one not below
        // it settles both cases.
        const auto next = known.lower_bound(stem);
        EXPECT_TRUE(next != known.end() && (isFamily ? next->starts_with(stem) : *next == stem)) << name;
    }
}
