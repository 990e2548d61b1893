#include "word_index.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

using platform::WordIndex;

namespace {

std::vector<int> rows_of(const WordIndex &index, std::string_view word) {
    std::vector<int> rows;
    for (int r = index.find(word); r != WordIndex::NONE; r = index.next(r)) rows.push_back(r);
    return rows;
}

}  // namespace

// A word leads to its rows in row order; a word of no row, a prefix or a
// longer word leads nowhere.
TEST(WordIndex, FindsEveryRowOfAWordInRowOrder) {
    static const char *const WORDS[] = {"MOVE", "RET", "MOVE", "", "RETURN", "8", "RET", "MOVE"};
    WordIndex index(std::size(WORDS), [](size_t i) { return WORDS[i]; });
    EXPECT_EQ((std::vector<int>{0, 2, 7}), rows_of(index, "MOVE"));
    EXPECT_EQ((std::vector<int>{1, 6}), rows_of(index, "RET"));
    EXPECT_EQ((std::vector<int>{4}), rows_of(index, "RETURN"));
    EXPECT_EQ((std::vector<int>{3}), rows_of(index, ""));
    EXPECT_EQ((std::vector<int>{5}), rows_of(index, "8"));
    for (const char *absent : {"MOV", "MOVES", "move", "RETU", "9", " MOVE"})
        EXPECT_EQ(WordIndex::NONE, index.find(absent)) << absent;
}

// Many rows whose words differ in one character only: each finds itself.
TEST(WordIndex, ManyRowsEachFoundAlone) {
    std::vector<std::string> words;
    for (int i = 0; i < 1000; ++i) words.push_back("W" + std::to_string(i));
    WordIndex index(words.size(), [&words](size_t i) { return std::string_view(words[i]); });
    for (size_t i = 0; i < words.size(); ++i) EXPECT_EQ((std::vector<int>{static_cast<int>(i)}), rows_of(index, words[i]));
    EXPECT_EQ(WordIndex::NONE, index.find("W1000"));

    WordIndex empty(0, [](size_t) { return std::string_view(); });
    EXPECT_EQ(WordIndex::NONE, empty.find("W1"));
}
