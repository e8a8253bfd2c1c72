// Runs every script in tests/scenarios and checks its expectations.
//
// A scenario is a runner script whose comment lines starting "#>" state what must hold of the
// last line the runner printed (a snapshot or an event):
//     #> elements.cmdNew.caption == "&Pause"
//     #> lstPizza[0] == " 6:00  (11,11)     2"
// A path is a dotted chain of keys and [index]es; the value is JSON. "#> printed == N" counts the
// lines printed since the previous expectation, and "#> error" says the next line must fail.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "headless/script.h"

namespace {

using nlohmann::json;

std::vector<std::string> scenarioFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(SCENARIO_DIR))
        if (entry.path().extension() == ".scn") files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

// Follows a path like elements.cmdGo.enabled or lstPizza[1] into a JSON value.
const json* follow(const json& root, const std::string& path) {
    const json* node = &root;
    std::size_t i = 0;
    while (i < path.size()) {
        if (path[i] == '.') ++i;
        if (path[i] == '[') {
            const std::size_t close = path.find(']', i);
            const std::size_t index = std::stoul(path.substr(i + 1, close - i - 1));
            if (!node->is_array() || index >= node->size()) return nullptr;
            node = &(*node)[index];
            i = close + 1;
        } else {
            const std::size_t end = path.find_first_of(".[", i);
            const std::string key = path.substr(i, end - i);
            if (!node->is_object() || !node->contains(key)) return nullptr;
            node = &(*node)[key];
            i = end == std::string::npos ? path.size() : end;
        }
    }
    return node;
}

class Scenario : public ::testing::TestWithParam<std::string> {};

TEST_P(Scenario, Holds) {
    std::ifstream in(std::string(SCENARIO_DIR) + "/" + GetParam());
    ASSERT_TRUE(in) << GetParam();
    std::ostringstream out;
    headless::ScriptRunner runner(out);
    std::size_t checkedUpTo = 0;  // output already counted by "printed"
    bool expectError = false;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const std::string where = GetParam() + ":" + std::to_string(number);
        const auto start = line.find_first_not_of(" \t");
        if (start != std::string::npos && line.compare(start, 2, "#>") == 0) {
            std::string check = line.substr(start + 2);
            if (check.find_first_not_of(" ") != std::string::npos && check.substr(check.find_first_not_of(" ")) == "error") {
                expectError = true;
                continue;
            }
            const auto eq = check.find("==");
            ASSERT_NE(eq, std::string::npos) << where << ": an expectation needs ==";
            std::string path = check.substr(0, eq);
            path.erase(0, path.find_first_not_of(" "));
            path.erase(path.find_last_not_of(" ") + 1);
            const json expected = json::parse(check.substr(eq + 2));
            const std::string printed = out.str();
            if (path == "printed") {
                const auto lines = std::count(printed.begin() + checkedUpTo, printed.end(), '\n');
                EXPECT_EQ(lines, expected.get<long>()) << where;
                checkedUpTo = printed.size();
                continue;
            }
            checkedUpTo = printed.size();
            ASSERT_FALSE(printed.empty()) << where << ": nothing printed yet";
            const auto lastStart = printed.rfind('\n', printed.size() - 2);
            const json last = json::parse(printed.substr(lastStart == std::string::npos ? 0 : lastStart + 1));
            const json* actual = follow(last, path);
            ASSERT_TRUE(actual) << where << ": no " << path << " in " << last.dump();
            EXPECT_EQ(*actual, expected) << where << ": " << path;
            continue;
        }
        if (expectError) {
            EXPECT_THROW(runner.runLine(number, line), headless::ScriptError) << where;
            expectError = false;
            continue;
        }
        try {
            runner.runLine(number, line);
        } catch (const headless::ScriptError& e) {
            FAIL() << GetParam() << ": " << e.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, Scenario, ::testing::ValuesIn(scenarioFiles()),
                         [](const auto& info) {
                             std::string name = info.param.substr(0, info.param.rfind('.'));
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
