// DIS_C5X pass driver: pass 1 collects the symbols, pass 2 writes the header,
// label lines, statements and data words, then the symbol list and the trailer.
#include "dis.h"

namespace dis {

using platform::con_write;
using platform::con_writeln;

namespace {

// The label line of a names-file label where no jump or call leads.
void named_label_line() {
    std::string name;
    if (!LABEL_NAME(S.ADDR, name) || S.names.label_written[S.ADDR]) return;
    WRITE_INDENTED(name + ":");
    S.names.label_written[S.ADDR] = true;
}

// The record numbers of the group under the cursor, from the cursor on.
size_t cursor_index() {
    const std::vector<int> &group = S.cursor.group->second;
    for (size_t i = 0; i < group.size(); ++i)
        if (group[i] == S.cursor.record) return i;
    return 0;
}

}  // namespace

void WRITE_LINE(std::string_view text) {
    if (S.OPT_MCHIP) {
        MCHIP_LINE(text);
        return;
    }
    S.output.writeln(text);
}

void WRITE_INDENTED(std::string_view text) { WRITE_LINE(S.INDENT.str() + std::string(text)); }

void WRITE_HEADER() {
    S.INDENT = S.OPT_LISTING ? "\t\t\t" : "";
    if (S.OPT_MCHIP) return;  // the Microchip writer writes its header at the end
    WRITE_INDENTED("\t.TITLE\t" + S.FILE_NAME.str());
    WRITE_INDENTED("\t.PROC\t" + S.PROC_NAME.str());
    WRITE_INDENTED("\t.PROCSET " + S.PROC_SET.str());
    WRITE_INDENTED("\t.BASE\t10'10");
    WRITE_BEYOND();
    if (!HOLE_AT(S.START_ADDR)) LOC_LINE(S.START_ADDR);  // else the first word behind the hole gives it
}

void LOC_LINE(uint32_t address) {
    if (S.OPT_MCHIP) return;  // the Microchip writer places its lines by their addresses
    WRITE_LINE("");
    WRITE_INDENTED("\t.LOC\t" + HEX_TEXT(address));
    WRITE_LINE("");
}

namespace {

// The label of a jump or call target at ADDR (in a program area) into LABEL
// (true); the label cursor follows ADDR in any case.
bool target_label(bool in_program) {
    const SymbolGroups &table = S.tables[0];
    LabelCursor &c = S.cursor;

    // move forward while the record is below the address and has a successor
    uint32_t at = c.at_head ? 0 : c.group->first;
    if (at < S.ADDR && !table.empty()) {
        auto it = table.lower_bound(S.ADDR);
        if (it == table.end()) {
            it = std::prev(table.end());
            c.record = it->second.back();
        } else {
            c.record = it->second.front();
        }
        c.at_head = false;
        c.group = it;
    }
    if (!in_program) return false;

    // the first target at this address, from the cursor on
    SymbolGroups::const_iterator group;
    size_t from = 0;
    if (c.at_head) {
        if (S.ADDR != 0 || table.empty() || table.begin()->first != 0) return false;
        group = table.begin();  // the records behind the head
    } else {
        if (c.group->first != S.ADDR) return false;
        group = c.group;
        from = cursor_index();
    }
    for (size_t i = from; i < group->second.size(); ++i) {
        int r = group->second[i];
        if (S.records[r].flags & FLAG_TARGET) {
            c.at_head = false;
            c.group = group;
            c.record = r;
            S.records[r].marks |= MARK_LABEL_LINE;  // the symbol list need not define it
            S.CUR_SYMBOL = r;
            MAKE_LABEL(0);
            LABEL_WRITTEN(S.ADDR);
            return true;
        }
    }
    return false;
}

}  // namespace

void EMIT_LABEL(bool in_program) {
    if (S.ONE_PASS) return;
    if (target_label(in_program)) WRITE_INDENTED(S.LABEL.str() + ":");
    named_label_line();  // a names-file label where no jump or call leads
}

bool LABEL_HERE(std::string &label) {
    if (S.ONE_PASS) return false;
    if (target_label(true)) {
        label = S.LABEL.str();
        return true;
    }
    if (!LABEL_NAME(S.ADDR, label) || S.names.label_written[S.ADDR]) return false;
    S.names.label_written[S.ADDR] = true;
    return true;
}

void DATA_LINE() {
    EMIT_LABEL(false);
    READ_BYTE();
    int bytes[6] = {S.BYTE_VALUE};
    int count = 1;
    bool all_equal = true;
    // a data statement ends in front of a name or comment of the names file
    // and in front of a hole
    while (S.ADDR < S.areas[S.CUR_AREA].end && count < 6 &&
           !(count % 2 == 0 && (NAMED_ADDRESS(S.ADDR) || HOLE_AT(S.ADDR)))) {
        READ_BYTE();
        bytes[count++] = S.BYTE_VALUE;
        if (S.BYTE_VALUE != bytes[0]) all_equal = false;
    }
    // each word reads as four digits, high byte first: 16'B2B1,16'B4B3,16'B5
    char text[3 * 7 + 2];
    size_t n = 0;
    auto put = [&text, &n](const char *t) {
        while (*t) text[n++] = *t++;
    };
    auto put_byte = [&text, &n](int byte) {
        static const char DIGITS[] = "0123456789ABCDEF";
        text[n++] = DIGITS[(byte >> 4) & 15];
        text[n++] = DIGITS[byte & 15];
    };
    if (all_equal) {
        S.MNEMONIC = ".FILL.16";
        put("16'");
        put_byte(count / 2);
        put(",16'");
        put_byte(bytes[0]);
        put_byte(bytes[0]);
    } else {
        S.MNEMONIC = ".16";
        for (int i = 0; i < count; i += 2) {
            put(i == 0 ? "16'" : ",16'");
            if (i + 1 < count) put_byte(bytes[i + 1]);
            put_byte(bytes[i]);
        }
    }
    S.OPERAND_1 = std::string_view(text, n);
    HEX_OF(static_cast<uint32_t>(all_equal ? bytes[0] : bytes[count - 1]), 1);  // HEX holds the last byte written
}

void BUILD_STATEMENT_LINE() {
    // made in a buffer and cut to the length of LINE at the end, which cuts
    // it as the appends one by one would
    char line[4 + 1 + 2 * STATEMENT_BYTES + 2 + 6 * String60::capacity() + 64 + 2 * String60::capacity()];
    size_t n = 0;
    auto put = [&line, &n](std::string_view text) {
        for (char c : text) line[n++] = c;
    };
    if (S.OPT_LISTING) {
        // the low 16 bits of the address and the bytes of the statement in front
        static const char DIGITS[] = "0123456789ABCDEF";
        for (int shift = 12; shift >= 0; shift -= 4) line[n++] = DIGITS[(S.INSTR_ADDR >> shift) & 15];
        line[n++] = '\t';
        for (int i = 1; i <= S.BYTE_COUNT && i <= STATEMENT_BYTES; ++i) {
            line[n++] = DIGITS[S.BYTES[i] >> 4];
            line[n++] = DIGITS[S.BYTES[i] & 15];
        }
        if (S.BYTE_COUNT < 4) line[n++] = '\t';
        if (S.BYTE_COUNT < 8) line[n++] = '\t';
    }
    const size_t start = n;  // where the statement begins
    line[n++] = '\t';
    put(S.MNEMONIC);
    put(S.SIZE_SUFFIX);
    if (!S.CONDITION.empty()) {
        line[n++] = ',';
        put(S.CONDITION);
    }
    if (!S.OPERAND_1.empty()) {
        if (n - start < 9) line[n++] = '\t';
        const char gap = n - start < 17 ? '\t' : ' ';
        line[n++] = gap;
        put(S.OPERAND_1);
        if (!S.OPERAND_2.empty()) {
            line[n++] = ',';
            put(S.OPERAND_2);
        }
    }
    // paths that select different pages meet here: the target keeps the word's bits
    if (S.page_not_known) put("\t; page not known: the label names page 0");
    // a computed jump into a table names it
    if (!S.statement_note.empty()) put(std::string_view(S.statement_note).substr(0, 2 * String60::capacity()));
    S.LINE = std::string_view(line, n);
}

void RUN_PASSES() {
    S.cursor = LabelCursor();
    if (!S.ONE_PASS) SIZE_SYMBOL_DIRECTORY();
    FOLLOW_PAGES();
    do {
        S.LINE_COUNT = 0;
        S.countdown = 100;
        START_PASS_READING();
        S.PASS_2 = !S.PASS_2;
        con_writeln("");
        if (S.ONE_PASS)
            S.PASS_2 = true;
        else
            con_writeln(S.PASS_2 ? "2nd pass" : "1st pass");

        while (!IMAGE_AT_END()) {
            if (SKIP_HOLES()) {
                // the words the Intel HEX file left out stay out: the output moves past them
                if (S.PASS_2) LOC_LINE(S.ADDR);
                if (S.PASS_2 && !S.NO_AREAS)
                    while (S.areas[S.CUR_AREA].end <= S.ADDR && S.CUR_AREA + 1 < S.areas.size()) ++S.CUR_AREA;
                continue;
            }
            S.LINE.clear();
            CLEAR_STATEMENT();
            START_STATEMENT();
            if (S.PASS_2 && !S.OPT_MCHIP) WRITE_COMMENTS(S.ADDR);  // the Microchip writer places its own
            if (!S.PASS_2) {
                DECODE_INSTR();
            } else {
                if (!S.NO_AREAS && S.areas[S.CUR_AREA].end <= S.ADDR) {
                    if (S.CUR_AREA + 1 >= S.areas.size()) FATAL(2);
                    ++S.CUR_AREA;
                }
                const bool program = S.NO_AREAS || S.areas[S.CUR_AREA].is_program;
                std::string note;
                if (!S.NO_AREAS && S.noted_area != S.CUR_AREA && DATA_NOTE(S.areas[S.CUR_AREA], S.OPT_MCHIP, note)) {
                    S.noted_area = S.CUR_AREA;
                    if (S.OPT_MCHIP)
                        MCHIP_LINE(note);
                    else
                        WRITE_INDENTED(note);
                }
                S.table_form = TableForm::NONE;
                if (!S.NO_AREAS && S.areas[S.CUR_AREA].is_table)
                    S.table_form = S.areas[S.CUR_AREA].is_text ? TableForm::TEXT : TableForm::NUMBERS;
                TABLE_JUMP_NOTE(S.ADDR, S.statement_note);
                if (S.OPT_MCHIP) {
                    MCHIP_STATEMENT(program);
                } else if (program) {
                    EMIT_LABEL(true);
                    DECODE_INSTR();
                } else {
                    DATA_LINE();
                }
            }
            ++S.LINE_COUNT;
            --S.countdown;
            if (S.PASS_2 && !S.OPT_MCHIP) {
                BUILD_STATEMENT_LINE();
                WRITE_LINE(S.LINE);
            }
            if (S.countdown == 0) {
                con_write("*");
                S.countdown = 100;
            }
        }
        con_writeln("");

        if (!S.PASS_2) {
            S.END_ADDR = S.ADDR;
            USE_SYMBOL(S.ADDR, 32, FLAG_END, 0);  // the end of the image
            REOPEN_IMAGE();
            if (!S.NO_AREAS) FIND_PROGRAM_AREAS();
        }
    } while (!S.PASS_2);

    if (S.OPT_MCHIP) MCHIP_FINISH();
    if (S.ONE_PASS) {
        con_writeln("Lines: " + std::to_string(S.LINE_COUNT));
        return;
    }
    if (!S.OPT_MCHIP) SYMBOL_LIST();
    std::string counts = std::to_string(S.LINE_COUNT) + "/" + std::to_string(S.SYMBOL_COUNT);
    con_writeln("Lines/Symbols: " + counts);
    if (!S.OPT_MCHIP) {
        WRITE_INDENTED("\t.END");
        WRITE_INDENTED("Lines/Symbols: " + counts);
    }
    WRITE_NAMES_FILE();
}

}  // namespace dis
