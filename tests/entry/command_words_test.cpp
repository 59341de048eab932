/*
 * Pins down how JoinedCommandWords rebuilds a command line from argv: the first word is dropped
 * and one blank goes between the rest, even beside an empty word.
 */
#include <gtest/gtest.h>

#include <vector>

#include "src/entry/command_words.h"

namespace {

std::string Joined(std::vector<const char*> words) {
    return JoinedCommandWords(static_cast<int>(words.size()), const_cast<char**>(words.data()));
}

TEST(CommandWordsTest, TheWordsAfterTheNameAreJoinedBySingleBlanks) {
    EXPECT_EQ(Joined({"tindo"}), "");
    EXPECT_EQ(Joined({"tindo", "/s"}), "/s");
    EXPECT_EQ(Joined({"tindo.scr", "/p", "65608"}), "/p 65608");
    EXPECT_EQ(Joined({"tindo", "", "/c"}), " /c") << "an empty word keeps its place";
}

}  // namespace
