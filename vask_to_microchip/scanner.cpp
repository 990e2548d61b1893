// The source reader and the line scanner: the next line into LINE, and the
// small routines that walk the cursor CUR through it.
#include "vask.h"

namespace vask {

namespace {

char fold(char c) { return platform::upcase(c); }

}  // namespace

void READ_LINE() {
    if (ST.INSERT_OPEN) {
        if (ST.INSERT_FILE.eof()) {
            CLOSE_INSERT();
            platform::con_writeln(" eof");
            ST.PROGRESS_ROW_OPEN = false;
        } else {
            ST.INSERT_FILE.read_line(ST.LINE);
        }
    }
    if (!ST.INSERT_OPEN) ST.SOURCE_FILE.read_line(ST.LINE);
    ST.LINE_LENGTH = ST.LINE.length();
    if (ST.OPT_DEBUG) platform::con_writeln(ST.LINE.view());
    ST.CUR = 1;

    ++ST.SOURCE_LINES;
    ++ST.PROGRESS_COUNT;
    ST.LINE_HAS_ERROR = false;
    if (ST.PROGRESS_COUNT == 100) {
        if (!ST.OPT_DEBUG) {
            platform::con_write("*");
            ST.PROGRESS_ROW_OPEN = true;
        }
        ST.PROGRESS_COUNT = 0;
    }
}

bool AT_COMMENT() {
    if (ST.CUR > ST.LINE_LENGTH) {
        ST.CUR_CHAR = EOL_MARK;
        return false;
    }
    return LINE_AT(ST.CUR) == ';';
}

void SKIP_BLANKS() {
    while (IS_BLANK()) ++ST.CUR;
}

void SKIP_TO_END() {
    while (!AT_END()) ++ST.CUR;
}

bool ACCEPT(char c) {
    if (LINE_AT(ST.CUR) != c) return false;
    ++ST.CUR;
    return true;
}

bool SKIP_COMMA() {
    SKIP_BLANKS();
    bool found = ACCEPT(',');
    SKIP_BLANKS();
    return found;
}

void EXPECT_COMMA() {
    if (!SKIP_COMMA()) REPORT_ERROR(42);
}

void EXPECT_SEPARATOR() {
    if (IS_BLANK())
        SKIP_BLANKS();
    else
        REPORT_ERROR(45);
}

void GET_SYMBOL() {
    String32 result;
    bool first = true;
    int length = 0;
    ST.CUR_CHAR = fold(LINE_AT(ST.CUR));
    while (first ? IS_SYMBOL_START(ST.CUR_CHAR) : IS_SYMBOL_CHAR(ST.CUR_CHAR)) {
        result.append(ST.CUR_CHAR);  // characters past the 32nd are read and dropped
        ++length;
        first = false;
        ++ST.CUR;
        ST.CUR_CHAR = fold(LINE_AT(ST.CUR));
    }
    ST.SYMBOL = result;
    if (length > 0 && ST.CUR_CHAR == '$') {
        LOCAL_SYMBOL(ST.SYMBOL);
        ++ST.CUR;
    }
}

void GETOPERAND(bool check) {
    if (check && !IS_BLANK()) REPORT_ERROR(45);
    SKIP_BLANKS();

    Line &result = ST.OPERAND;  // built in place: its memory serves line after line
    result.clear();
    int blank_at = 0;     // result position of the first blank of the last run
    int cur_behind = 0;   // CUR just behind that blank
    while (!AT_END() && !AT_COMMA()) {
        char c = LINE_AT(ST.CUR);
        ++ST.CUR;
        if (c == '"') {
            result.append(c);
            // A one-character constant keeps its character as written.
            char k = LINE_AT(ST.CUR);
            if (static_cast<unsigned char>(k) >= 32 && LINE_AT(ST.CUR + 1) == '"') {
                result.append(k);
                ++ST.CUR;
                if (k == '"' && LINE_AT(ST.CUR) == '"') {  // the quote written as four quotes
                    result.append('"');
                    ++ST.CUR;
                }
                if (LINE_AT(ST.CUR) == '"') {
                    result.append('"');
                    ++ST.CUR;
                }
            }
            blank_at = 0;
            cur_behind = 0;
        } else {
            if (c == '\t') c = ' ';
            result.append(fold(c));
            if (c == ' ') {
                if (blank_at == 0) blank_at = result.length();
                if (cur_behind == 0) cur_behind = ST.CUR;
            } else {
                blank_at = 0;
                cur_behind = 0;
            }
        }
    }
    // Blanks at the end are dropped; the cursor stays behind the first of them.
    if (blank_at != 0) result.set_length(blank_at - 1);
    if (cur_behind != 0) ST.CUR = cur_behind;
}

}  // namespace vask
