/*
 * Exercises a fixed-capacity string whose positions count from one and whose edits cut the result
 * to the capacity instead of failing. One string is usually carried through several edits, so an
 * expected value depends on the steps before it in the same test. A table covers insertions at,
 * before and behind the ends of the text.
 */
#include "short_string.h"

#include <gtest/gtest.h>

#include <string>

using platform::ShortString;

TEST(ShortString, TextThatDoesNotFitIsCut) {
    ShortString<5> s("abcdefgh");
    EXPECT_EQ("abcde", s);
    // Positions 2 and 3 leave "ade", so two of the three appended characters fit.
    s.erase(2, 2);
    s.append("XYZ");
    EXPECT_EQ("adeXY", s);
    s.insert(1, "12");
    EXPECT_EQ("12ade", s);  // the tail pushed behind the capacity is lost
    ShortString<3> narrow = s;
    EXPECT_EQ("12a", narrow);
    // A length beyond the capacity is clamped to 5.
    s.set_length(99);
    EXPECT_EQ(5, s.length());
}

// Insert keeps what fits: the front, then the text, then the pushed tail.
TEST(ShortString, InsertCutsAtTheCapacity) {
    struct Case {
        const char *before;
        int pos;
        const char *text;
        const char *after;
    };
    static const Case CASES[] = {
        {"abc", 1, "XY", "XYabc"},  {"abc", 2, "XY", "aXYbc"},   {"abc", 4, "XY", "abcXY"},
        {"abc", 9, "XY", "abcXY"},  {"abc", 0, "XY", "XYabc"},   {"abcd", 2, "XY", "aXYbc"},
        {"abcde", 3, "X", "abXcd"}, {"abcde", 6, "X", "abcde"},  {"ab", 2, "WXYZ", "aWXYZ"},
        {"ab", 1, "UVWXYZ", "UVWXY"}, {"", 1, "", ""},           {"abc", 2, "", "abc"},
    };
    for (const Case &c : CASES) {
        ShortString<5> s(c.before);
        s.insert(c.pos, c.text);
        EXPECT_EQ(c.after, s) << c.before << " " << c.pos << " " << c.text;
    }
    ShortString<8> self("abcd");
    // The inserted view points into the buffer being changed: "ab", "abcd" and "cd" must come out
    // although moving the tail overwrites the source.
    self.insert(3, self.view());  // a piece of the string itself
    EXPECT_EQ("ababcdcd", self);
}

TEST(ShortString, PositionsCountFromOne) {
    ShortString<255> s("MOVE A,B");
    EXPECT_EQ('M', s[1]);
    EXPECT_EQ('B', s.at(8));
    EXPECT_EQ('\0', s.at(9));
    EXPECT_EQ('\0', s.at(0));
    EXPECT_EQ(7, s.find(","));
    EXPECT_EQ(0, s.find(";"));
    EXPECT_EQ("A,B", s.copy(6, 100));
    EXPECT_EQ("", s.copy(9, 1));
    s.insert(s.length() + 1, ";x");
    EXPECT_EQ("MOVE A,B;x", s);
    s.erase(5, 100);
    EXPECT_EQ("MOVE", s);
    s.erase(9, 1);  // behind the text: nothing happens
    EXPECT_EQ("MOVE", s);
}

TEST(ShortString, UpperCaseChangesOnlyLetters) {
    // In ASCII "{" directly follows "z", so it catches a letter range that is one too wide.
    ShortString<32> s("a_z?{9}\x7f");
    platform::upper_case(s);
    EXPECT_EQ("A_Z?{9}\x7f", s);
}
