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

void SKIP_TO_END() {
    while (!AT_END()) ++ST.CUR;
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
    const int start = ST.CUR;
    int cur = start;
    char c = fold(LINE_AT(cur));
    if (IS_SYMBOL_START(c)) {
        do c = fold(LINE_AT(++cur));
        while (IS_SYMBOL_CHAR(c));
    }
    // characters past the 32nd are read and dropped
    const int kept = cur - start < String32::capacity() ? cur - start : String32::capacity();
    for (int i = 1; i <= kept; ++i) ST.SYMBOL[i] = fold(ST.LINE[start + i - 1]);
    ST.SYMBOL.set_length(kept);
    ST.CUR = cur;
    ST.CUR_CHAR = c;
    if (cur > start && c == '$') {
        LOCAL_SYMBOL(ST.SYMBOL);
        ++ST.CUR;
    }
}

void GETOPERAND(bool check) {
    ST.NAMED.clear();  // a named operand is written before the next is read
    if (check && !IS_BLANK()) REPORT_ERROR(45);
    SKIP_BLANKS();

    // Each character read gives one character of the operand, so what the
    // line has left behind the cursor is room enough for it. A short one is
    // built on the stack; a longer one in place, in OPERAND, whose memory
    // serves line after line.
    const int length = ST.LINE_LENGTH;
    const char *const line = ST.LINE.view().data();
    auto at = [&](int pos) { return pos >= 1 && pos <= length ? line[pos - 1] : EOL_MARK; };
    int cur = ST.CUR;
    Line &result = ST.OPERAND;
    const int room = cur >= 1 && cur <= length ? length - cur + 1 : 0;
    char short_text[256];
    const bool is_short = room <= static_cast<int>(sizeof short_text);
    if (!is_short) result.set_length(room);
    char *const out = is_short ? short_text : result.data();
    int n = 0;
    int blank_at = 0;     // result position of the first blank of the last run
    int cur_behind = 0;   // the cursor just behind that blank
    char c = at(cur);
    // up to the end of the line (the mark stands behind it), its comment or a comma
    while (c != ';' && c != EOL_MARK && c != ',') {
        ++cur;
        if (c == '"') {
            out[n++] = c;
            // A one-character constant keeps its character as written.
            const char k = at(cur);
            if (static_cast<unsigned char>(k) >= 32 && at(cur + 1) == '"') {
                out[n++] = k;
                ++cur;
                if (k == '"' && at(cur) == '"') {  // the quote written as four quotes
                    out[n++] = '"';
                    ++cur;
                }
                if (at(cur) == '"') {
                    out[n++] = '"';
                    ++cur;
                }
            }
            blank_at = 0;
            cur_behind = 0;
        } else {
            if (c == '\t') c = ' ';
            out[n++] = fold(c);
            if (c == ' ') {
                if (blank_at == 0) blank_at = n;
                if (cur_behind == 0) cur_behind = cur;
            } else {
                blank_at = 0;
                cur_behind = 0;
            }
        }
        c = at(cur);
    }
    ST.CUR_CHAR = c;
    // Blanks at the end are dropped; the cursor stays behind the first of them.
    if (blank_at != 0) n = blank_at - 1;
    if (is_short)
        result.assign(std::string_view(short_text, static_cast<size_t>(n)));
    else
        result.set_length(n);
    ST.CUR = cur_behind != 0 ? cur_behind : cur;
}

}  // namespace vask
