// DIS_C5X shell: the command line, the six questions and the order of a run.
#include <cstdlib>

#include "dis.h"
#include "hex_reader.h"
#include "diagnostic.h"
#include "names.h"

namespace dis {

using platform::con_readln;
using platform::con_write;
using platform::con_writeln;

const char *const BANNER = "PIC16C54/55/56/57 VASK DISASSEMBLER   1.0   24-XII-1993";

namespace {

// The help lines written after the questions.
static const char *const HELP_LINES[] = {
    "Command line options:",
    "  /C:71,N,N,0,Y - command line entries: 71, N, N, 0, Y",
    "  name/L        - generate listing file name.LST (else name.ASM)",
    "  name/O        - other output file name.ASM",
};

// The answer to a question: a /C: entry the first time (true when one was
// there), the keyboard when the question is asked again.
bool next_answer(bool again) {
    if (!again) return ASK_ANSWER();
    S.LINE = con_readln();
    return false;
}

// Asks one question until the answer (or its default) passes the check.
// check returns false for an answer to ask again; the question is then asked
// at the keyboard.
template <typename Check>
void ask(const char *question, const char *default_answer, Check check) {
    for (bool again = false;; again = true) {
        con_write(question);
        const bool from_entry = next_answer(again);
        if (S.LINE.empty()) S.LINE = default_answer;
        if (check()) return;
        if (from_entry) REPORT_ENTRY();
    }
}

// Questions 5 and 6: the first character tells, y or Y yes, n or N no.
bool first_yes_no(bool &yes) {
    char first = platform::upcase(S.LINE.at(1));
    yes = first == 'Y';
    return first == 'Y' || first == 'N';
}

// Questions 2 and 3: the whole answer must be Y or N once its first character is upper case.
bool yes_no(bool &yes) {
    S.LINE[1] = platform::upcase(S.LINE[1]);
    if (S.LINE == "Y") {
        yes = true;
        return true;
    }
    if (S.LINE == "N") {
        yes = false;
        return true;
    }
    return false;
}

}  // namespace

void CLOSE_FILES() {
    if (S.image_open) {
        S.image_open = false;
        if (!S.image.close()) con_writeln("Error: I");
    }
    if (S.output_open) {
        S.output_open = false;
        if (!S.output.close()) con_writeln("Error: O");
    }
    S.names_output.discard();  // a names file the run did not write (one pass) is not left behind
}

void REPORT_ENTRY() {
    platform::err_writeln("DIS_C5X: /C: entry " + std::to_string(S.ENTRY_INDEX - 1) + " is not a valid answer: " +
                          S.ENTRIES[S.ENTRY_INDEX - 1].str() + "; the question goes to the keyboard");
}

void REPORT_ADDRESS(const std::string &answer, const std::string &why) {
    platform::err_writeln("DIS_C5X: start address " + answer + " " + why);
}

bool ASK_ANSWER() {
    if (S.ENTRY_INDEX != 0) {
        String15 entry;
        if (S.ENTRY_INDEX <= 10) entry = S.ENTRIES[S.ENTRY_INDEX];
        ++S.ENTRY_INDEX;
        if (!entry.empty()) {
            S.LINE = entry;
            con_writeln(entry);
            return true;
        }
    }
    S.LINE = con_readln();
    return false;
}

void READ_HEX_ADDRESS(uint32_t &address) {
    for (bool again = false;; again = true) {
        String255 before = S.LINE;
        const bool from_entry = next_answer(again);
        String60 answer = S.LINE;
        S.LINE = before;

        address = 0;
        std::string digits = answer.str();
        if (digits.size() % 2 != 0) digits.insert(digits.begin(), '0');
        bool valid = true;
        if (digits.size() >= 2 && digits.size() <= 8) {
            // two characters (one byte) at a time, the last pair the lowest byte
            for (char c : digits) {
                int digit = HEX_DIGIT(c);
                if (digit < 0) {
                    valid = false;
                    digit = 0;
                }
                address = address * 16 + static_cast<uint32_t>(digit);
            }
        } else {
            address = 0;  // empty; 9 characters and more do not fit
            valid = digits.size() <= 8;
            if (!valid) REPORT_ADDRESS(answer.str(), "does not fit in 8 hexadecimal digits");
        }
        // an image starts inside the program memory of its processor: said, not refused
        if (valid && address >= PROGRAM_MEMORY_WORDS())
            REPORT_ADDRESS(answer.str(), "lies behind the program memory of the " + PROCESSOR_NAME() +
                                             " (" + HEX_TEXT(PROGRAM_MEMORY_WORDS()) + " words)");
        if (valid) return;
        if (from_entry) REPORT_ENTRY();
        con_write("Error, reenter: ");
    }
}

void ASK_QUESTIONS() {
    S.PROC_NAME = "PIC16C5X";
    S.DATA_SIZE = true;
    S.MAC_INSTR = true;

    ask("Your choice (54=PIC16C54, 55=PIC16C55, 56=PIC16C56, 57=PIC16C57): ", "57", [] {
        S.PART = nullptr;
        if (S.LINE == "54" || S.LINE == "55" || S.LINE == "56" || S.LINE == "57") {
            S.PROC_NUMBER = (S.LINE.at(1) - '0') * 10 + (S.LINE.at(2) - '0');
            S.PROC_SET = "C" + S.LINE.str();
            return true;
        }
        // a 12-bit-core part by the name Microchip writes behind "PIC": 12F508, 10f200, PIC16F57
        const parts::Part *part = parts::find_part(S.LINE.str());
        if (part == nullptr || part->core == parts::Core::MIDRANGE) return false;
        S.PART = part;
        S.PROC_SET = part->name;
        return true;
    });
    ask("Without data size extensions like .8 ? (Y/N=return) ", "N", [] {
        bool without = false;
        if (!yes_no(without)) return false;
        S.DATA_SIZE = !without;
        S.PROC_SET += without ? ",NODATASIZE" : ",DATASIZE";
        return true;
    });
    ask("Without macro instructions ? (Y/N=return) ", "N", [] {
        bool without = false;
        if (!yes_no(without)) return false;
        S.MAC_INSTR = !without;
        S.PROC_SET += without ? ",NOMACINSTR" : ",MACINSTR";
        return true;
    });

    CREATE_SYMBOL_TABLES();

    con_write("Start address (0=return): 16'");
    READ_HEX_ADDRESS(S.START_ADDR);

    ask("Disassemble as debugger in one pass ? (Y/N=return) ", "N", [] { return first_yes_no(S.ONE_PASS); });
    if (S.ONE_PASS) {
        con_writeln("Disassemble in one pass. No symbol list. No addresses.");
        S.NO_AREAS = true;
        S.scratch = SymbolRecord();
    } else {
        ask("Detect program and data areas ? (Y/N=return) ", "N", [] {
            bool detect = false;
            if (!first_yes_no(detect)) return false;
            S.NO_AREAS = !detect;
            return true;
        });
        con_writeln(S.NO_AREAS ? "Do not detect program and data areas." : "Program area must be in the beginning.");
    }
}

int RUN_PROGRAM(const std::vector<std::string> &params) {
    INIT_STATE();
    int status = 0;
    if (!READ_COMMAND_LINE(params, status)) return status;

    con_writeln(BANNER);
    std::string banner_line = std::string(S.OPT_LISTING ? "\t\t\t" : "") + "; " + BANNER;
    S.output.writeln(banner_line);
    S.output.writeln("");

    ASK_QUESTIONS();
    if (S.OPT_MCHIP) S.MAC_INSTR = false;  // Microchip source: each word as the instruction it is
    for (const char *help : HELP_LINES) con_writeln(help);
    PLACE_IMAGE();
    CHECK_NAMES();
    WRITE_HEADER();
    RUN_PASSES();
    CLOSE_FILES();
    return 0;
}

}  // namespace dis
