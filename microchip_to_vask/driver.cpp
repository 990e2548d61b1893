#include "driver.h"

#include <array>
#include <iterator>
#include <string>
#include <string_view>

#include "expressions.h"
#include "mchip_lines.h"
#include "mnemonics.h"
#include "diagnostics.h"
#include "operand_forms.h"
#include "own_names.h"
#include "read_ahead.h"
#include "preprocessor.h"
#include "processor.h"
#include "scanner.h"
#include "values.h"

namespace c5x_vask {

namespace {

constexpr int PROGRESS_STEP = 100;  // source lines per progress star
constexpr std::string_view MACRO_WORD = "MACRO";  // NAME MACRO params

// The data-size suffixes by the options.
struct DataSize {
    String2 State::*suffix;
    const char *c5x;         // without "/7" and "/8"
    const char *c71_or_c84;  // with "/7" or "/8"
    // with "/N" every suffix is empty
};
static const DataSize DATA_SIZES[] = {
    // suffix             C5X    /7 /8
    {&State::SIZE_DATA, ".8", ".8"},
    {&State::SIZE_OPTION, ".6", ".8"},
    {&State::SIZE_TRISA, ".4", ".8"},
};
static_assert(std::size(DATA_SIZES) == 3, "three data-size suffixes");

// The forms that make the first word of a statement a name that gets a
// value. The VASK value is the text of the row with the name for n and the
// translated value for v (small letters, which no VASK operator holds).
struct AssignmentForm {
    std::string_view mchip;  // the word or operator behind the name
    bool reads_value;    // a value follows
    const char *vask;    // the VASK assignment operator
    const char *value;   // the VASK value
};
static const AssignmentForm ASSIGNMENTS[] = {
    // Microchip reads value  VASK   value
    {"EQU", true, "=", "v"},
    {"SET", true, "==", "v"},
    {".SET", true, "==", "v"},
    {"=", true, "==", "v"},
    {"+=", true, "==", "n+(v)"},
    {"-=", true, "==", "n-(v)"},
    {"*=", true, "==", "n*(v)"},
    {"/=", true, "==", "n/(v)"},
    {"%=", true, "==", "n.MOD.(v)"},
    {"<<=", true, "==", "n.SL.(v)"},
    {">>=", true, "==", "n.SR.(v)"},
    {"&=", true, "==", "n.AND.(v)"},
    {"|=", true, "==", "n.OR.(v)"},
    {"^=", true, "==", "n.XOR.(v)"},
    {"++", false, "==", "n+1"},
    {"--", false, "==", "n-1"},
};
static_assert(std::size(ASSIGNMENTS) == 16, "16 assignment forms");

// Whether text from 1-based position pos on, its letters in upper case, begins with word.
bool upper_case_at(std::string_view text, int pos, std::string_view word) {
    if (pos < 1 || static_cast<size_t>(pos - 1) + word.size() > text.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (platform::upcase(text[static_cast<size_t>(pos - 1) + i]) != word[i]) return false;
    return true;
}

// The assignment form that stands at CUR, if any.
const AssignmentForm *assignment_at(const State &S) {
    // the first characters of the forms, so that most statements are passed at one look
    static const std::array<bool, 256> first = [] {
        std::array<bool, 256> chars{};
        for (const AssignmentForm &form : ASSIGNMENTS) chars[static_cast<unsigned char>(form.mchip[0])] = true;
        return chars;
    }();
    if (!first[static_cast<unsigned char>(platform::upcase(S.LINE.at(S.CUR)))]) return nullptr;
    for (const AssignmentForm &form : ASSIGNMENTS) {
        const std::string_view word = form.mchip;
        if (!upper_case_at(S.LINE.view(), S.CUR, word)) continue;
        const char behind = S.LINE.at(S.CUR + static_cast<int>(word.size()));
        if (is_symbol_start(word[0]) && is_symbol_char(platform::upcase(behind))) continue;  // EQUAL
        if (word[0] == '.' && is_symbol_char(platform::upcase(behind))) continue;  // .SETX
        if (!is_symbol_start(word[0]) && behind == '=') continue;  // == is no assignment
        return &form;
    }
    return nullptr;
}

// Whether only blanks and a comment follow CUR.
bool at_statement_end_behind(State &S) {
    const int cur = S.CUR;
    SKIP_BLANKS(S);
    const bool end = AT_END(S) || AT_SEMICOLON(S);
    S.CUR = cur;
    return end;
}

// The word behind CUR (blanks skipped), read without moving anything; empty
// when the symbol there is only the start of an operand (the B of B'0101').
// alone: nothing but a comment follows the word.
String32 peek_word(State &S, bool &alone) {
    const int cur = S.CUR, start = S.SYM_START, end = S.SYM_END;
    const String32 symbol = S.SYMBOL;
    SKIP_BLANKS(S);
    GET_SYMBOL(S);
    String32 next = S.SYMBOL;
    if (!AT_BLANK(S) && !AT_END(S) && !AT_SEMICOLON(S) && CUR_CHAR(S) != ':') next.clear();
    alone = at_statement_end_behind(S);
    S.CUR = cur, S.SYM_START = start, S.SYM_END = end, S.SYMBOL = symbol;
    return next;
}

// NAME EQU value, NAME = value, NAME += value ...: the operator becomes "="
// or "==", the value is translated where it stands.
void assignment(State &S, const AssignmentForm &form, const String32 &name) {
    const int op_start = S.CUR;
    const int op_length = static_cast<int>(std::string_view(form.mchip).size());
    S.CUR += op_length;
    SKIP_BLANKS(S);
    const int start = S.CUR;
    Line value;
    if (form.reads_value) {
        GETOPERAND(S);
        REPLACE_EXPR(S, S.OPERAND);
        value = S.OPERAND;
    }
    std::string vask;
    for (const char *c = form.value; *c; ++c) {
        if (*c == 'n')
            vask += name.view();
        else if (*c == 'v')
            vask += value.view();
        else
            vask += *c;
    }
    DEFINE_VALUE(S, name.str(), vask);
    LINE_REPLACE(S, start, S.CUR - start, vask);
    int end = start + static_cast<int>(vask.size());
    // the operator, with a blank on each side where it had none
    std::string op = form.vask;
    if (start == op_start + op_length && !vask.empty()) op += " ";
    if (op_start > 1 && !is_blank(S.LINE.at(op_start - 1))) op = " " + op;
    LINE_REPLACE(S, op_start, op_length, op);
    S.CUR = end + static_cast<int>(op.size()) - op_length;
}

// NAME MACRO params: the name moves behind ".MACRO ", the parameters follow
// it behind a comma.
void macro_header(State &S, const String32 &name, int name_start, int name_end) {
    S.MACROS.insert(name.str());
    S.NAMES.insert(name.str());
    REPLACE_WORD(S, 5, ".MACRO ");
    S.CUR = S.SYM_START + 7;
    SKIP_BLANKS(S);
    Line text = name;
    const int params = S.CUR;
    if (!AT_END(S) && !AT_SEMICOLON(S)) {
        // the parameters, in upper case as every symbol
        do {
            GETOPERAND(S);
        } while (SKIP_COMMA(S));
        std::string list = S.LINE.copy(params, S.CUR - params);
        UPCASE_SYMBOLS(list);
        LINE_REPLACE(S, params, S.CUR - params, list);
        text.append(",");
    } else if (!AT_END(S)) {
        S.CUR = S.SYM_START + 7;  // a comment keeps its blanks in front
    }
    LINE_INSERT(S, S.CUR < params ? S.CUR : params, text);
    // all of the name goes, also the part behind its 32 kept characters
    LINE_DELETE(S, name_start, name_end - name_start);
    SKIP_TO_END(S);
}

// Whether the statement from CUR on holds a text in double quotes or one of
// more than one character ("Craig Franklin", "a, b;c", "x"): as a macro
// argument it keeps its letters, blanks and quotes only as Microchip text
// (and "x" is a packed word to DATA, 'x' a character).
bool holds_quoted_text(const State &S) {
    const std::string_view text = LINE_TEXT(S);
    const size_t end = static_cast<size_t>(STATEMENT_END(S, S.CUR) - 1);
    for (size_t p = static_cast<size_t>(S.CUR - 1); p < end && p < text.size(); ++p) {
        if (!is_quote(text[p]) || (p > 0 && is_symbol_char(platform::upcase(text[p - 1])))) continue;  // H'1F'
        const size_t behind = behind_quoted(text, p);
        if (text[p] == '"' || behind - p != 3 || text[p + 1] == '\\') return true;
        p = behind - 1;
    }
    return false;
}

// A word that is no mnemonic or directive, in the mnemonic place: a macro call
// (or an instruction of another processor), passed on with its arguments.
void macro_call(State &S) {
    if (S.MACROS.count(S.SYMBOL.str()) == 0) REPORT_NOTE(S, NOTE_UNKNOWN_WORD);
    if (holds_quoted_text(S)) {
        KEEP_AS_MCHIP(S, S.SYM_START, false);
        REPORT_NOTE(S, NOTE_KEPT);
        return;
    }
    if (S.SYM_START == 1) {  // a call in column 1 moves off the label column
        LINE_INSERT(S, 1, std::string(1, TAB));
        ++S.SYM_START;
        ++S.SYM_END;
        ++S.CUR;
    }
    REPLACE_WORD(S, S.SYM_END - S.SYM_START, S.SYMBOL.view());
    SKIP_BLANKS(S);
    const Line line = S.LINE;
    const int cur = S.CUR;
    S.BYTE_OPERATOR = false;
    MACRO_ARGUMENTS(S);
    if (S.RELOCATABLE && S.BYTE_OPERATOR) {
        // the linker gives the byte of an address: HIGH, LOW and UPPER stay
        S.LINE = line;
        S.CUR = cur;
        KEEP_AS_MCHIP(S, S.SYM_START, false);
        REPORT_NOTE(S, NOTE_RELOCATABLE);
    }
}

// The statement behind the label that begins at label_start (CUR behind its
// colon): a mnemonic, a directive or a macro call. A label on an ORG line
// names the address behind the ORG: it goes on a line of its own behind it;
// in a program assembled as an object it names the section the ORG opens,
// and stays on that line.
void statement_behind_label(State &S, int label_start) {
    const int colon_end = S.CUR;
    SKIP_BLANKS(S);
    READ_WORD(S);
    if (S.SYMBOL.empty()) return;
    if (!TRANSLATE_MNEMONIC(S)) {
        macro_call(S);
    } else if (S.SYMBOL == "ORG" && !S.RELOCATABLE) {
        S.LINE_BEHIND = S.LINE.copy(label_start, colon_end - label_start);
        LINE_DELETE(S, label_start, colon_end - label_start);
        S.CUR -= colon_end - label_start;
    }
}

// NAME (from name_start to name_end) is a label: a colon behind it, then the statement.
void label(State &S, int name_start, int name_end) {
    S.NAMES.insert(S.SYMBOL.str());
    LINE_INSERT(S, name_end, ":");
    S.CUR = name_end + 1;
    statement_behind_label(S, name_start);
}

// Whether a word in column 1 is the statement itself rather than a label: a
// known word that, like the Microchip assemblers, is taken for its mnemonic
// or directive, unless a whole statement follows it (next, the word behind
// it, a mnemonic with the operands it reads: then it names that line) or it
// lacks the operands it reads. next_alone: nothing follows next.
bool column1_statement(State &S, const String32 &next, bool next_alone) {
    bool takes_operands = false;
    if (!KNOWN_WORD(S, S.SYMBOL, takes_operands)) return false;
    if (next.empty()) return !takes_operands || !at_statement_end_behind(S);
    bool next_takes = false;
    if (S.MACROS.count(next.str()) != 0) return false;
    if (!KNOWN_WORD(S, next, next_takes)) return true;
    return takes_operands && next_takes && next_alone;  // CALL B: B is the operand
}

// Whether #v( follows the name at CUR: the Microchip assemblers build a
// name of it and the value in the parentheses (Label#v(i) is Label3 where i
// is 3).
bool at_name_builder(const State &S) {
    return S.LINE.at(S.CUR) == '#' && platform::upcase(S.LINE.at(S.CUR + 1)) == 'V' && S.LINE.at(S.CUR + 2) == '(';
}

// A statement whose first word is a name built with #v(): VASK has no name
// of that kind, so the statement stays Microchip text; in column 1, where
// the assemblers read it as a label, it stays there.
void built_name(State &S, int name_start) {
    const int letters = NAMES_HEADER_SPELLING(S) ? LETTERS_OWN_NAMES : LETTERS_SYMBOLS;
    if (name_start == 1)
        KEEP_IN_COLUMN_1(S, letters);
    else
        KEEP_AS_MCHIP(S, name_start, false, letters);
    REPORT_NOTE(S, NOTE_NAME_BUILDER);
}

}  // namespace

void READ_WORD(State &S) {
    if (CUR_CHAR(S) == '#') {  // a directive of the preprocessor
        const int hash = S.CUR;
        ++S.CUR;
        GET_SYMBOL(S);
        S.SYMBOL.insert(1, "#");
        S.SYM_START = hash;
        return;
    }
    GET_SYMBOL(S);
}

void WRITE_HEADER(State &S) {
    const std::string tab(1, TAB);
    const bool c71_or_84 = S.OPT_71 || S.OPT_84;
    S.OUTPUT.writeln(tab + ".PROC" + tab + (c71_or_84 ? "PIC16C84" : "PIC16C5X"));
    // the processor the source names, else that of the options
    // (none where a condition that the file does not tell ahead chooses it)
    const std::string processor = S.PART             ? PROCSET_OPERAND(*S.PART) + ","
                                  : S.PART_NOT_KNOWN ? ""
                                  : S.OPT_71         ? "C71,"
                                  : S.OPT_84         ? "C84,"
                                                     : "C57,";
    std::string options = (c71_or_84 ? "OPTTRIS," : "") + processor;
    options += S.OPT_PSEUDO ? "MACINSTR" : "NOMACINSTR";
    options += S.OPT_NODATASIZE ? ",NODATASIZE" : ",DATASIZE";
    S.OUTPUT.writeln(tab + ".PROCSET " + options);
    S.OUTPUT.writeln(tab + ".BASE" + tab + "10'16");
    S.OUTPUT.writeln(tab + ".LAYOUT" + tab + "LENGTH 0");
}

void SET_DATA_SIZES(State &S) {
    for (const DataSize &size : DATA_SIZES)
        S.*size.suffix = S.OPT_NODATASIZE ? "" : (S.OPT_71 || S.OPT_84) ? size.c71_or_c84 : size.c5x;
}

void TRANSLATE_STATEMENT(State &S) {
    PUT_IN_OWN_NAMES(S);
    PUT_IN_DEFINES(S);
    SKIP_BLANKS(S);
    if (AT_END(S)) return;  // an empty line stays as it is
    const bool column1 = S.CUR == 1;
    READ_WORD(S);
    if (S.SYMBOL.empty() || S.SYMBOL == "#") {
        if (S.SYMBOL == "#") S.CUR = S.SYM_START;
        CHECK_END(S);
        return;
    }
    if (S.IN_CBLOCK && S.SYMBOL != "ENDC") {
        S.CUR = S.SYM_START;
        CBLOCK_NAMES(S);
        CHECK_END(S);
        return;
    }
    const String32 name = S.SYMBOL;
    const int name_start = S.SYM_START;
    const int name_end = S.SYM_END;
    const bool hash_word = S.LINE.at(name_start) == '#';
    if (!hash_word && at_name_builder(S)) {
        built_name(S, name_start);
        CHECK_END(S);
        return;
    }
    if (CUR_CHAR(S) == ':' && !hash_word) {  // a label with its colon
        S.NAMES.insert(name.str());
        ++S.CUR;
        statement_behind_label(S, name_start);
        CHECK_END(S);
        return;
    }
    // a name that gets a value, or a macro name
    const int after_name = S.CUR;
    SKIP_BLANKS(S);
    if (const AssignmentForm *form = !hash_word ? assignment_at(S) : nullptr) {
        assignment(S, *form, name);
        CHECK_END(S);
        return;
    }
    // the word behind the name, read where a decision needs it (most
    // statements are a mnemonic and its operands, and need it not)
    bool next_alone = false;
    String32 next;
    bool next_read = false;
    const auto read_next = [&S, &next, &next_alone, &next_read] {
        if (!next_read) next = peek_word(S, next_alone);
        next_read = true;
    };
    if (!hash_word && platform::upcase(CUR_CHAR(S)) == MACRO_WORD[0]) {
        read_next();
        if (next == MACRO_WORD) {
            GET_SYMBOL(S);
            macro_header(S, name, name_start, name_end);
            CHECK_END(S);
            return;
        }
    }
    S.CUR = after_name;
    S.SYMBOL = name;
    S.SYM_START = name_start;
    S.SYM_END = name_end;
    if (column1 && !hash_word) read_next();
    if (column1 && !hash_word && !column1_statement(S, next, next_alone)) {
        if (S.MACROS.count(name.str()))
            macro_call(S);
        else
            label(S, name_start, name_end);
    } else if (!TRANSLATE_MNEMONIC(S)) {
        // an indented label, as the Microchip assemblers take it: an unknown
        // word in front of a mnemonic, a directive or a macro call
        bool takes_operands = false;
        if (hash_word) {  // a preprocessor word of another assembler
            KEEP_AS_MCHIP(S, name_start, false);
            REPORT_NOTE(S, NOTE_KEPT);
        } else if (S.MACROS.count(name.str()) == 0 && (read_next(), !next.empty()) &&
                   (KNOWN_WORD(S, next, takes_operands) || S.MACROS.count(next.str()))) {
            label(S, name_start, name_end);
        } else {
            macro_call(S);
        }
    }
    CHECK_END(S);
}

void TRANSLATE_LINE(State &S) {
    // the source is read ahead, then translated (a pipe is held in memory for that)
    S.INPUT.make_rereadable();
    READ_AHEAD(S);
    // a byte-order mark in front of the source stays in front of the output
    if (S.INPUT.skip_byte_order_mark()) S.OUTPUT.write(platform::UTF8_BYTE_ORDER_MARK);
    WRITE_HEADER(S);
    SET_DATA_SIZES(S);
    while (!S.INPUT.eof()) {
        READ_LINE(S);

        ++S.SOURCE_LINES;
        ++S.PROGRESS_COUNT;
        S.ERR_MARK = 0;
        S.LINE_BEHIND.clear();
        if (S.PROGRESS_COUNT >= PROGRESS_STEP) {
            if (!S.OPT_DEBUG) {
                platform::con_write("*");
                S.PROGRESS_ROW_OPEN = true;
            }
            S.PROGRESS_COUNT = 0;
        }

        TRANSLATE_STATEMENT(S);

        S.OUTPUT.writeln(LINE_TEXT(S));
        if (S.ERR_MARK != 0) S.OUTPUT.writeln(CARET_LINE(S.ERR_LINE, S.ERR_MARK, S.ERR_NUMBER));
        if (!S.LINE_BEHIND.empty()) S.OUTPUT.writeln(S.LINE_BEHIND.view());
    }
}

}  // namespace c5x_vask
