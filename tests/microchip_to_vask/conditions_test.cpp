#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conditions.h"
#include "parts.h"

namespace c5x_vask {
namespace {

// Lines followed from the start; whether the lines behind the last are assembled.
struct BlockCase {
    std::vector<std::string> lines;
    Branch expected;
};

Branch follow(State &S, Blocks &blocks, const std::vector<std::string> &lines) {
    for (const std::string &line : lines) FOLLOW_BLOCK(S, blocks, line);
    return blocks.state();
}

const char *shown(Branch b) { return b == Branch::TAKEN ? "taken" : b == Branch::SKIPPED ? "skipped" : "unknown"; }

TEST(Conditions, BranchesAsGpasmTakesThem) {
    const BlockCase cases[] = {
        {{}, Branch::TAKEN},
        {{"\tIF\tONE"}, Branch::TAKEN},
        {{"\tIF\tZERO"}, Branch::SKIPPED},
        {{"\tif ZERO", "\telse"}, Branch::TAKEN},
        {{"\tIF ONE", "\tELSE"}, Branch::SKIPPED},
        {{"\tIF ZERO", "\tENDIF"}, Branch::TAKEN},
        {{"#if ONE == 1"}, Branch::TAKEN},
        {{"#if ONE != 1", "#else"}, Branch::TAKEN},
        {{"\tIF (ONE + 1) * 2 == 4 && !ZERO"}, Branch::TAKEN},
        {{"\tIF 0x10 > .15"}, Branch::TAKEN}, {{"\tIF 0x10 > 15"}, Branch::SKIPPED},  // radix 16
        // no condition is read inside a skipped block; its ELSE stays skipped
        {{"\tIF ZERO", "\tIF LATER", "\tELSE"}, Branch::SKIPPED},
        {{"\tIF ZERO", "\tIF ONE", "\tENDIF", "\tELSE"}, Branch::TAKEN},
        // a name not known ahead, and every branch of its block
        {{"\tIF LATER"}, Branch::UNKNOWN},
        {{"\tIF LATER", "\tELSE"}, Branch::UNKNOWN},
        {{"\tIF LATER", "\tIF ZERO"}, Branch::SKIPPED},
        {{"\tIF LATER", "\tIF ONE"}, Branch::UNKNOWN},
        {{"\tIF LATER", "\tENDIF"}, Branch::TAKEN},
        {{"\tIF ONE", "#elif ZERO"}, Branch::SKIPPED},
        {{"\tIF ZERO", "#elif ONE"}, Branch::UNKNOWN},
        // names defined before
        {{"\tIFDEF DEBUG"}, Branch::TAKEN},
        {{"#ifndef DEBUG"}, Branch::SKIPPED},
        {{"#ifdef NODEBUG"}, Branch::SKIPPED},
        {{"#ifndef NODEBUG"}, Branch::TAKEN},
        {{"#ifdef MAYBE"}, Branch::UNKNOWN},
        // processor symbols: the part is the 12F510
        {{"\tifdef __12F510"}, Branch::TAKEN},
        {{"\tifdef __10F200"}, Branch::SKIPPED},
        {{"\tifndef __10F200"}, Branch::TAKEN},
        // not a block word
        {{"\tIFX ZERO"}, Branch::TAKEN},
        {{"ELSEWHERE nop"}, Branch::TAKEN},
    };
    for (const BlockCase &c : cases) {
        State S;
        INIT_STATE(S);
        S.VALUES = {{"ONE", 1}, {"ZERO", 0}};
        S.PART = parts::find_part("12F510");
        Blocks blocks;
        blocks.defined = {"DEBUG"};
        blocks.maybe_defined = {"MAYBE"};
        std::string text;
        for (const std::string &line : c.lines) text += line + " / ";
        EXPECT_STREQ(shown(follow(S, blocks, c.lines)), shown(c.expected)) << text;
    }
}

// Before the part is named, its symbols are not known ahead; a file
// included that is no part's header may define any name.
TEST(Conditions, NotKnownAhead) {
    State S;
    INIT_STATE(S);
    Blocks blocks;
    EXPECT_EQ(follow(S, blocks, {"\tifdef __12F510"}), Branch::UNKNOWN);
    Blocks others;
    others.other_include = true;
    EXPECT_EQ(follow(S, others, {"\tifdef SOMETHING"}), Branch::UNKNOWN);
    Blocks plain;
    EXPECT_EQ(follow(S, plain, {"\tifdef SOMETHING"}), Branch::SKIPPED);
}

}  // namespace
}  // namespace c5x_vask
