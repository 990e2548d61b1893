// Data pseudo-instructions: data lists, reservations (.BLK), repeated words
// (.FILL) and texts (.ASCII, .ASCIZ, .ASCIZE, .STRING) as DATA, RES and ZERO.
#include <string>
#include <vector>

#include "vask.h"

namespace vask {

namespace {

// Character items a DATA line of a text holds at most.
constexpr int ITEMS_PER_LINE = 21;
// The only data size a Microchip DATA word takes as it is.
constexpr int WORD_SIZE = 16;
// .FILL writes one DATA line per word up to this count.
constexpr int MAX_FILL_LINES = 256;

// The sizes written behind a data pseudo-instruction, in order, into DATA_SIZES.
const std::vector<int> &read_sizes() {
    std::vector<int> &sizes = ST.DATA_SIZES;
    sizes.clear();
    int before = 0;
    do {
        before = ST.CUR;
        sizes.push_back(GET_DATA_SIZE());
    } while (LINE_AT(ST.CUR) == '.' && ST.CUR != before);
    return sizes;
}

// The items of one text, written onto DATA lines.
struct TextLine {
    int char_items = 0;     // character items on the current line
    bool line_empty = true;  // no item on the current line yet

    void item(const std::string &text, bool counts) {
        if (char_items == ITEMS_PER_LINE) {
            OUT_LN();
            OUT("\tDATA\t");
            char_items = 0;
            line_empty = true;
        }
        if (!line_empty) OUT(",");
        OUT(text);
        line_empty = false;
        if (counts) ++char_items;
    }

    void character(char c) { item(CHAR_CONSTANT(c), true); }
};

}  // namespace

int GET_DATA_SIZE() {
    if (!ACCEPT('.')) {
        REPORT_ERROR(41);
        return 0;
    }
    int size = 0;
    if (ACCEPT('8')) {
        size = 8;
    } else if (ACCEPT('1')) {
        if (!ACCEPT('6')) {
            REPORT_ERROR(6);
            return 0;
        }
        size = 16;
    } else if (ACCEPT('3')) {
        if (!ACCEPT('2')) {
            REPORT_ERROR(6);
            return 0;
        }
        size = 32;
    } else {
        return 0;
    }
    char next = LINE_AT(ST.CUR);
    if (!IS_BLANK() && !AT_END() && next != ',' && next != '.') REPORT_ERROR(45);
    return size;
}

void DATA_LIST() {
    const std::vector<int> &sizes = read_sizes();
    // A size that reads as nothing at all is no data size either.
    for (int size : sizes)
        if (size == 0) REPORT_ERROR(41);

    size_t index = 0;
    int previous = -1;
    bool first = true;
    bool first_on_line = true;
    do {
        int size = sizes[index];
        index = (index + 1) % sizes.size();
        if (size != previous) {
            if (!first) OUT_LN();
            std::string directive = "DATA";
            if (size == 8 || size == 32) REPORT_ERROR(22);
            if (size == 0) directive = ST.SYMBOL.str();
            OUT("\t" + directive + "\t");
            first_on_line = true;
        }
        previous = size;
        GETOPERAND(first);
        first = false;
        REPLACE_EXPR(ST.OPERAND);
        if (!first_on_line) OUT(",");
        OUT(ST.OPERAND.view());
        first_on_line = false;
    } while (SKIP_COMMA());
}

void STRING_DATA(int kind) {
    OUT("\tDATA\t");
    TextLine line;
    int end_label = 0;
    if (kind == 3) {
        end_label = ST.LABEL_NUMBER++;
        line.item("Z_" + std::to_string(end_label) + "-$-1", false);
    }
    SKIP_BLANKS();
    bool opened = ACCEPT('"');
    if (!opened) {
        REPORT_ERROR(2);
    } else {
        for (;;) {
            char c = LINE_AT(ST.CUR);
            if (c == '"') {
                if (LINE_AT(ST.CUR + 1) != '"') break;
                line.character('"');
                ST.CUR += 2;
            } else if (c == '<') {
                if (LINE_AT(ST.CUR + 1) == '<') {
                    line.character('<');
                    ST.CUR += 2;
                    continue;
                }
                // An embedded value: <expression>.
                ++ST.CUR;
                Line value;
                while (LINE_AT(ST.CUR) != '>' && LINE_AT(ST.CUR) != EOL_MARK) {
                    value.append(platform::upcase(LINE_AT(ST.CUR)));
                    ++ST.CUR;
                }
                if (!ACCEPT('>')) REPORT_ERROR(6);
                REPLACE_EXPR(value);
                line.item(value.str(), false);
            } else if (c == EOL_MARK) {
                REPORT_ERROR(2);
                break;
            } else {
                line.character(c);
                ++ST.CUR;
            }
        }
        if (!ACCEPT('"')) REPORT_ERROR(2);
        if (kind == 1 || kind == 2) line.item("0", false);
        if (kind == 2) {
            OUT_LN();
            OUT("\tORG\t$+($&1)");
        }
    }
    if (kind == 3) {
        OUT_LN();
        OUT("Z_" + std::to_string(end_label));
    }
}

void BLK_PSEUDO() {
    int total = 0;
    for (int size : read_sizes()) total += size;
    int multiplier = 0;
    int divisor = 0;
    if (total == 8) {
        divisor = 2;
    } else if (total == 32) {
        multiplier = 2;
    } else if (total != WORD_SIZE) {
        multiplier = total / WORD_SIZE;
    }
    if (total != WORD_SIZE) REPORT_ERROR(22);
    GETOPERAND(true);
    REPLACE_EXPR(ST.OPERAND);
    std::string count = ST.OPERAND.str();
    if (multiplier > 0) count = std::to_string(multiplier) + "*" + count;
    if (divisor > 0) count += "/" + std::to_string(divisor);
    if (ST.RESERVING && ST.RESERVE_AT >= 0) {
        // the next register of the block: the count words on
        const int words = total == WORD_SIZE ? CONSTANT_VALUE(ST.OPERAND) : -1;
        ST.RESERVE_AT = words >= 0 ? ST.RESERVE_AT + words : -1;
    }
    const bool registers = ST.RESERVING && ST.LABEL_BEFORE;
    ST.LABEL_BEFORE = false;
    if (ST.OPT_GPASM && registers) {
        // Named registers behind a .LOC: the Microchip assemblers would put
        // erased words into program memory for RES, so only the location
        // moves on.
        OUT("\tORG\t$+(" + count + ")");
        return;
    }
    OUT("\tRES\t" + count);
}

void FILL_PSEUDO() {
    if (GET_DATA_SIZE() != WORD_SIZE) REPORT_ERROR(22);
    GETOPERAND(true);
    REPLACE_EXPR(ST.OPERAND);
    ST.SAVED_OPERAND = ST.OPERAND;
    EXPECT_COMMA();
    GETOPERAND(false);
    REPLACE_EXPR(ST.OPERAND);

    int value = 0;
    int error_pos = 0;
    EVAL_NUMBER(ST.OPERAND, value, error_pos);
    const bool zero = error_pos == 0 && value == 0;
    if (zero && !ST.OPT_GPASM) {
        OUT("\tZERO\t");
        OUT(ST.SAVED_OPERAND.view());
        return;
    }
    int count = 0;
    EVAL_NUMBER(ST.SAVED_OPERAND, count, error_pos);
    if (!zero && error_pos == 0 && count >= 1 && count <= MAX_FILL_LINES) {
        for (int i = 1; i <= count; ++i) {
            if (i > 1) OUT_LN();
            OUT("\tDATA\t");
            OUT(ST.OPERAND.view());
        }
        return;
    }
    if (ST.OPT_GPASM) {
        // The Microchip assemblers' own form: the value, then the count.
        OUT("\tFILL\t");
        OUT(ST.OPERAND.view());
        OUT(",");
        OUT(ST.SAVED_OPERAND.view());
        return;
    }
    OUT("\tDATA\t");
    OUT(ST.SAVED_OPERAND.view());
    OUT(" x ");
    OUT(ST.OPERAND.view());
}

}  // namespace vask
