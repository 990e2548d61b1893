#include "short_string.h"

#include <gtest/gtest.h>

#include <string>

using platform::ShortString;

TEST(ShortString, TextThatDoesNotFitIsCut) {
    ShortString<5> s("abcdefgh");
    EXPECT_EQ("abcde", s);
    s.erase(2, 2);
    s.append("XYZ");
    EXPECT_EQ("adeXY", s);
    s.insert(1, "12");
    EXPECT_EQ("12ade", s);  // the tail pushed behind the capacity is lost
    ShortString<3> narrow = s;
    EXPECT_EQ("12a", narrow);
    s.set_length(99);
    EXPECT_EQ(5, s.length());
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
    ShortString<32> s("a_z?{9}\x7f");
    platform::upper_case(s);
    EXPECT_EQ("A_Z?{9}\x7f", s);
}
