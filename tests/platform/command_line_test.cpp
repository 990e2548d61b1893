/*
 * Checks how a table of switches and the parameters of a program become names, switch uses, help
 * and version requests, or an unknown parameter. Two tables stand for two kinds of program: in one
 * a switch may be glued to the end of a name, in the other it must be a parameter of its own. The
 * helper read() runs the reader and writes the whole result as one string, so that each case is a
 * pair of parameters and expected text. The last tests look at a result through find_switch and
 * name_too_long, which work on a line already read.
 */
#include "command_line.h"
#include "names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::CommandLine;
using platform::Switch;
using platform::SwitchForm;

// The switches of the disassembler and of a translator, as the programs declare them.
enum { L, O, D, C, N, I, G, SEVEN, EIGHT, P };
// The enum gives the ids that the expected texts show: L is 0, O 1, D 2, C 3 and N 4. GLUED and
// GLUED_VALUE may stand alone or behind a name; a VALUE switch takes the rest of its parameter.
const Switch DIS[] = {
    {"/L", SwitchForm::GLUED, L},    {"/O", SwitchForm::GLUED, O},          {"/D", SwitchForm::GLUED, D},
    {"/C:", SwitchForm::GLUED_VALUE, C}, {"/N:", SwitchForm::VALUE, N},
};
const Switch TRANSLATOR[] = {
    {"/I", SwitchForm::WHOLE, I},     {"/D", SwitchForm::WHOLE, D},     {"/G", SwitchForm::WHOLE, G},
    {"/7", SwitchForm::WHOLE, SEVEN}, {"/8", SwitchForm::WHOLE, EIGHT}, {"-p", SwitchForm::NEXT_VALUE, P},
};

// What a command line gave, written compactly: names in brackets, switches as
// id=value@name.
template <size_t SIZE>
std::string read(const std::vector<std::string> &params, const Switch (&table)[SIZE]) {
    // "PROG/D/L" comes out as "[PROG] 2@PROG 0@PROG": all names first, then the uses in their
    // order, each with a blank before it. A result without names therefore starts with a blank.
    CommandLine line;
    // A refusal does not end the helper: what was read is still written, with the unknown
    // parameter last, as in "[a.asm] unknown -p".
    bool ok = platform::read_command_line(params, table, line);
    std::string out;
    // The brackets keep blanks inside a name visible and show an empty name as "[]".
    for (const std::string &name : line.names) out += "[" + name + "]";
    for (const platform::SwitchUse &use : line.switches) {
        out += " " + std::to_string(use.id);
        if (!use.value.empty()) out += "=" + use.value;
        if (!use.name.empty()) out += "@" + use.name;
    }
    if (line.help) out += " help";
    if (line.version) out += " version";
    if (!ok) out += " unknown " + line.unknown;
    return out;
}

// A slash alone makes no switch, since paths start with one too. "/7/8" is two switches because
// all of it is switches, while "/7/X" is a name and the single "/X" is refused as unknown. A "-p"
// with nothing behind it is refused as well.
TEST(CommandLineReader, SwitchesOnlyAsWholeParametersOfATranslator) {
    struct Case {
        std::vector<std::string> params;
        std::string read;
    } cases[] = {
        // names with folders, blanks, and switch letters inside paths
        {{"IN.ASM", "SUB/IMPORTANT.OUT"}, "[IN.ASM][SUB/IMPORTANT.OUT]"},
        {{"x.asm", "/dev/null"}, "[x.asm][/dev/null]"},
        {{"/tmp/x/prog.asm"}, "[/tmp/x/prog.asm]"},
        {{"src/Io/prog.asm"}, "[src/Io/prog.asm]"},
        {{"X/DATA.ASM"}, "[X/DATA.ASM]"},
        {{"my prog.asm"}, "[my prog.asm]"},
        {{"/out.asm"}, "[/out.asm]"},
        // switches, either case, anywhere, one behind the other
        {{"/i", "prog", "/D"}, "[prog] 5 2"},
        {{"prog", "/G"}, "[prog] 6"},
        {{"a.asm", "/7/8"}, "[a.asm] 7 8"},
        {{"a", "/7", "/7"}, "[a] 7 7"},
        // not switches of a translator
        {{"V.ASM", "/X"}, "[V.ASM] unknown /X"},
        {{"V.ASM", "/L"}, "[V.ASM] unknown /L"},
        {{"prog/I"}, "[prog/I]"},
        {{"--all"}, " unknown --all"},
        {{"/7/X"}, "[/7/X]"},
        // a part as gpasm's -p takes it: the next parameter, whatever it holds
        {{"-p", "12f510", "a.asm"}, "[a.asm] 9=12f510"},
        {{"a.asm", "-P", "p12f510", "b"}, "[a.asm][b] 9=p12f510"},
        {{"-p", "/7"}, " 9=/7"},
        {{"a.asm", "-p"}, "[a.asm] unknown -p"},
        {{"a.asm", "-q"}, "[a.asm][-q]"},
        // help and version
        {{"--help"}, " help"},
        {{"-h", "prog"}, "[prog] help"},
        {{"--version"}, " version"},
        {{""}, "[]"},
    };
    for (const Case &c : cases) EXPECT_EQ(read(c.params, TRANSLATOR), c.read) << c.params[0];
}

// Switches are taken from the end of a name only, so the "/L" in "src/Lib/prog" stays part of the
// path. A /C: value stops before a switch at its end, but /N: keeps everything, and "/N:x/L" gives
// the value "x/L".
TEST(CommandLineReader, DisassemblerSwitchesGluedToANameAtItsEnd) {
    struct Case {
        std::vector<std::string> params;
        std::string read;
    } cases[] = {
        {{"PROG"}, "[PROG]"},
        {{"PROG/L"}, "[PROG] 0@PROG"},
        {{"PROG", "/L"}, "[PROG] 0"},
        {{"PROG", "OUT/O"}, "[PROG][OUT] 1@OUT"},
        {{"PROG", "SUB/OUT/O"}, "[PROG][SUB/OUT] 1@SUB/OUT"},
        {{"PROG/D/L"}, "[PROG] 2@PROG 0@PROG"},
        {{"PROG", "PRN:/L"}, "[PROG][PRN:] 0@PRN:"},
        {{"SUB/PROG"}, "[SUB/PROG]"},
        {{"src/Lib/prog"}, "[src/Lib/prog]"},
        {{"PROG", "/C:57,N,N,0,N,Y"}, "[PROG] 3=57,N,N,0,N,Y"},
        {{"PROG/C:57,N"}, "[PROG] 3=57,N@PROG"},
        {{"PROG/C:57,N/L"}, "[PROG] 3=57,N@PROG 0@PROG"},
        // a listing glued behind the answers is a listing, not a file name
        {{"PROG", "/C:57,N,N,0,N,Y,/L"}, "[PROG] 3=57,N,N,0,N,Y, 0"},
        {{"PROG", "/c:54,y"}, "[PROG] 3=54,y"},
        {{"PROG", "/N:sub/names.txt"}, "[PROG] 4=sub/names.txt"},
        {{"PROG", "/N:x/L"}, "[PROG] 4=x/L"},
        {{"PROG", "/X"}, "[PROG] unknown /X"},
        {{"PROG", "/Q:1"}, "[PROG] unknown /Q:1"},
        {{"/dev/null/O", "PROG"}, "[/dev/null][PROG] 1@/dev/null"},
    };
    // The last parameter labels a failure, because the first is PROG in case after case.
    for (const Case &c : cases) EXPECT_EQ(read(c.params, DIS), c.read) << c.params.back();
}

// Each use keeps the name it was glued to, so the first /O belongs to A. A switch that was not
// given is nullptr.
TEST(CommandLineReader, FindSwitchGivesTheFirstUse) {
    CommandLine line;
    ASSERT_TRUE(platform::read_command_line({"A/O", "B/O"}, DIS, line));
    const platform::SwitchUse *use = platform::find_switch(line, O);
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(use->name, "A");
    EXPECT_EQ(platform::find_switch(line, L), nullptr);
}

// A name is refused, never cut, when it leaves no room for its extension.
TEST(CommandLineReader, NameTooLongForItsExtension) {
    // Four characters are left for the extension, a dot and three letters, so this is the longest
    // name that passes; one more letter is too many.
    const std::string fits(platform::MAX_NAME_LENGTH - 4, 'a');
    const std::string long_name = fits + "b";
    CommandLine line;
    // Reading succeeds whatever the length: the limit is a separate question to name_too_long,
    // which answers with an empty string when the names fit.
    ASSERT_TRUE(platform::read_command_line({fits, "/D"}, TRANSLATOR, line));
    EXPECT_EQ(platform::name_too_long(line), "");
    // The long name comes second, so a check of the first name alone would miss it. The message
    // gives it without the glued "/L", which does not count towards its length.
    ASSERT_TRUE(platform::read_command_line({fits, long_name + "/L"}, DIS, line));
    EXPECT_EQ(platform::name_too_long(line),
              "name too long (at most " + std::to_string(platform::MAX_NAME_LENGTH) +
                  " characters with its extension): " + long_name);
}

}  // namespace
