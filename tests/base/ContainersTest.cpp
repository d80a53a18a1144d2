#include "base/OrderedMap.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

TEST(List, BadIndicesThrowAndSortsAreStable) {
    List<std::string> words{"sail", "oar", "mast", "aft"};
    EXPECT_THROW(words[4], Error);
    EXPECT_THROW(words[-1], Error);
    EXPECT_THROW(words.insertAt(5, "keel"), Error);
    EXPECT_THROW(List<int>().back(), Error);
    words.sortBy([](const std::string& word) { return word.size(); });
    EXPECT_THAT(words, testing::ElementsAre("oar", "aft", "sail", "mast"));
}

TEST(OrderedMap, KeepsInsertionOrderThroughGrowthAndErasure) {
    StringMap<int> map;
    List<std::string> expected;
    for (int i = 200; i > 0; --i) {
        map.add(std::to_string(i), i);
        expected.push_back(std::to_string(i));
    }
    for (int i = 3; i <= 200; i += 3) {
        EXPECT_TRUE(map.erase(std::to_string(i)));
        expected.remove(std::to_string(i));
    }
    map["3"] = 3;
    expected.push_back("3");

    EXPECT_EQ(map.keys(), expected);
    for (const std::string& key : expected) {
        EXPECT_EQ(map.at(key), std::stoi(key));
    }
    EXPECT_THROW(map.at("6"), Error);
    EXPECT_THROW(map.add("1", 0), Error);
    EXPECT_EQ(map.get("6", -1), -1);
}

} // namespace
} // namespace tw
