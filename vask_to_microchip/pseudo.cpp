// Pseudo-instructions: each VASK ".NAME" becomes the Microchip directive that
// does the same job, or stays as a comment where Microchip has none.
#include <iterator>
#include <string>

#include "output_file.h"
#include "vask.h"
#include "word_index.h"

namespace vask {

namespace {

bool is_decimal(char c) { return c >= '0' && c <= '9'; }

// The rest of the line from the first non-blank on, unchanged; the cursor
// goes behind the line.
void write_rest() {
    SKIP_BLANKS();
    OUT(REST_OF_LINE(ST.CUR));
    ST.CUR = LINE_END();
}

// A title: from the first non-blank up to the comment or the end of the line,
// between double quotes.
void write_title() {
    SKIP_BLANKS();
    int start = ST.CUR;
    SKIP_TO_END();
    // the blanks in front of a comment stay in front of it
    while (ST.CUR > start && (LINE_AT(ST.CUR - 1) == ' ' || LINE_AT(ST.CUR - 1) == '\t')) --ST.CUR;
    OUT("\"");
    OUT(ST.LINE.copy(start, ST.CUR - start));
    OUT("\"");
}

void pseudo_if() {
    ++ST.IF_DEPTH;
    OUT("\tIF\t");
    ONE_OPERAND();
}

void pseudo_apc() {
    OUT(";\tAPC\t");
    ONE_OPERAND();
}

// Addresses from 1 (register 0 is the indirect access) up to this one are
// register addresses as well.
constexpr int REGISTER_SPACE = 0x80;

void pseudo_loc() {
    OUT("\tORG\t");
    ONE_OPERAND();
    // A reservation behind a fixed address of the register space reserves registers.
    int value = 0;
    int error_pos = 0;
    EVAL_NUMBER(ST.OPERAND, value, error_pos);
    ST.RESERVING = !ST.OPERAND.empty() && error_pos == 0 && value >= 1 && value < REGISTER_SPACE;
    ST.RESERVE_AT = ST.RESERVING && ST.OPT_GPASM ? CONSTANT_VALUE(ST.OPERAND) : -1;
    ST.LABEL_BEFORE = false;
}

void pseudo_end() {
    OUT("\tEND");
    if (!ST.START_LABEL.empty()) {
        OUT("\t; START: ");
        OUT(ST.START_LABEL.view());
    }
    // Inside a conditional block the end holds only where the condition
    // does: the assembler reads on behind it where it does not.
    if (ST.IF_DEPTH == 0 && ST.MCHIP_IF_DEPTH == 0) ST.END_WRITTEN = true;
}

void pseudo_ins() {
    int before = ST.CUR;
    GETOPERAND(true);
    Line name = ST.OPERAND;
    if (ST.OPT_GPASM) {
        // The Microchip assemblers open the file by its name as written,
        // letter case included.
        ST.CUR = before;
        SKIP_BLANKS();
        name = ST.LINE.copy(ST.CUR, ST.OPERAND.length());
        GETOPERAND(false);
    }
    if (name.find('.') == 0) name.append(".ASM");
    if (!ST.OPT_INSERT) {
        NOTE_INCLUDE(name.view());
        OUT("\tINCLUDE\t\"");
        OUT(name.view());
        OUT("\"");
        return;
    }
    END_PROGRESS_ROW();
    platform::con_write("Insert " + name.str() + " ");
    ST.PROGRESS_ROW_OPEN = true;
    OUT(";\tINCLUDE\t\"");
    OUT(name.view());
    OUT("\"");
    if (ST.INSERT_OPEN) {
        REPORT_ERROR(115);
    } else if (platform::same_output(name.str(), ST.OUTPUT_PATH) || platform::same_file(name.str(), ST.SOURCE_PATH)) {
        REPORT_ERROR(116);  // the source again, or the file being written
    } else if (ST.INSERT_FILE.open_read(name.str())) {
        ST.INSERT_FILE.skip_byte_order_mark();  // no part of the text put in
        ST.INSERT_OPEN = true;
    } else {
        REPORT_ERROR(104);
    }
}

void pseudo_odd() { OUT("\tORG\t$+1-($&1)"); }

void pseudo_ref() {
    OUT(";\tREF\t");
    write_rest();
}

// Radix table of .BASE: value, radix letter of the Microchip LIST R= option
// (none for 2, which the Microchip side cannot take as a default).
struct BaseEntry {
    int value;
    const char *letter;
};

const BaseEntry BASE_TABLE[] = {{2, nullptr}, {8, "O"}, {10, "D"}, {16, "H"}};

void pseudo_base() {
    GETOPERAND(true);
    REPLACE_EXPR(ST.OPERAND);
    int value = 0;
    int error_pos = 0;
    EVAL_NUMBER(ST.OPERAND, value, error_pos);
    const char *letter = nullptr;
    if (error_pos != 0) {
        REPORT_ERROR(5);
    } else {
        const BaseEntry *found = nullptr;
        for (const BaseEntry &entry : BASE_TABLE)
            if (entry.value == value) found = &entry;
        if (found != nullptr) {
            ST.DEFAULT_RADIX = found->value;
            letter = found->letter;
        }
        if (letter == nullptr) REPORT_ERROR(5);
    }
    if (letter != nullptr) {
        OUT("\tLIST\tR=");
        OUT(letter);
    } else {
        OUT(";\tBASE\t");
        OUT(ST.OPERAND.view());
    }
}

void pseudo_chap() {
    SKIP_BLANKS();
    if (AT_END()) {
        OUT("\tPAGE");
        return;
    }
    OUT("\tSUBTITL\t");
    write_title();
}

void pseudo_data() { DATA_LIST(); }

void pseudo_else() {
    OUT("\tELSE");
    if (ST.IF_DEPTH == 0) REPORT_ERROR(14);
}

void pseudo_even() { OUT("\tORG\t$+($&1)"); }

void pseudo_list() {
    ++ST.LIST_DEPTH;
    OUT(";\tLIST\t");
    GETOPERAND(true);
    REPLACE_EXPR(ST.OPERAND);
    OUT(ST.OPERAND.view());
}

void pseudo_page() { OUT("\tPAGE"); }

void pseudo_proc() {
    OUT(";\tPROC\t");
    GETOPERAND(true);
    OUT(ST.OPERAND.view());
}

void pseudo_text() { OUT(";\tTEXT"); }

void pseudo_align() {
    GETOPERAND(true);
    REPLACE_EXPR(ST.OPERAND);
    OUT("\tORG\t($-1+(");
    OUT(ST.OPERAND.view());
    OUT("))&(-(");
    OUT(ST.OPERAND.view());
    OUT("))");
}

void pseudo_ascii() { STRING_DATA(0); }
void pseudo_asciz() { STRING_DATA(1); }
void pseudo_ascize() { STRING_DATA(2); }
void pseudo_string() { STRING_DATA(3); }

void pseudo_endif() {
    if (ST.IF_DEPTH == 0)
        REPORT_ERROR(14);
    else
        --ST.IF_DEPTH;
    OUT("\tENDIF");
}

void pseudo_macro() {
    GETOPERAND(true);
    // A name followed by a blank and a parameter: the parameter is the first
    // of the list, not part of the name.
    Line name = ST.OPERAND;
    Line first_parameter;
    int blank = name.find(' ');
    if (blank != 0) {
        first_parameter = name.copy(blank + 1, name.length());
        TRIM_BLANKS(first_parameter);
        REPLACE_EXPR(first_parameter);
        name.set_length(blank - 1);
    }
    NOTE_DEFINITION(name.view(), -1);
    if (!first_parameter.empty()) NOTE_DEFINITION(first_parameter.view(), -1);
    OUT(name.view());
    OUT("\tMACRO\t");
    OUT(first_parameter.view());
    bool first = first_parameter.empty();
    while (SKIP_COMMA()) {
        GETOPERAND(false);
        REPLACE_EXPR(ST.OPERAND);
        NOTE_DEFINITION(ST.OPERAND.view(), -1);
        if (!first) OUT(",");
        OUT(ST.OPERAND.view());
        first = false;
    }
}

void pseudo_range() {
    OUT(";\tRANGE\t");
    write_rest();
}

void pseudo_start() {
    OUT(";\tSTART\t");
    GETOPERAND(true);
    REPLACE_EXPR(ST.OPERAND);
    OUT(ST.OPERAND.view());
    ST.START_LABEL = ST.OPERAND;
}

void pseudo_title() {
    OUT("\tTITLE\t");
    write_title();
}

void pseudo_layout() {
    EXPECT_SEPARATOR();
    GET_SYMBOL();
    if (ST.SYMBOL == "LENGTH") {
        GETOPERAND(true);
        REPLACE_EXPR(ST.OPERAND);
        OUT("\tLIST\tN=");
        OUT(ST.OPERAND.view());
        return;
    }
    OUT(";\tLAYOUT\t");
    OUT(ST.SYMBOL.view());
    for (int p = ST.CUR; p < LINE_END(); ++p) OUT(std::string(1, ST.LINE.at(p)));
    ST.CUR = LINE_END();
}

void pseudo_endlist() {
    if (ST.LIST_DEPTH == 0)
        REPORT_ERROR(15);
    else
        --ST.LIST_DEPTH;
    OUT(";\tENDLIST");
}

void pseudo_endtext() { OUT(";\tENDTEXT"); }

// Processor table of .PROCSET: VASK operand, Microchip processor name.
struct Processor {
    const char *vask;
    const char *microchip;
};

const Processor PROCESSORS[] = {
    {"C54", "16C54"}, {"C55", "16C55"}, {"C56", "16C56"},
    {"C57", "16C57"}, {"C71", "16C71"}, {"C84", "16C84"},
};
static_assert(sizeof(PROCESSORS) / sizeof(PROCESSORS[0]) == 6, "six processors");

// The part of the register names from here on. Another part while the output
// is held for the header's names of the first keeps the numbers.
void set_part(const parts::Part *part) {
    if (ST.HOLD_OUTPUT && part != ST.PART) ST.NAMES_RULED_OUT = true;
    ST.PART = part;
}

// The Microchip name of a .PROCSET operand: the processors VASK always knew
// by their own operands, any other part by its name ("12F508", "PIC12F508");
// nullptr for an operand that names none (MACINSTR, DATASIZE ...).
const char *named_processor(const Line &operand) {
    for (const Processor &proc : PROCESSORS) {
        if (operand == proc.vask) {
            set_part(nullptr);
            return proc.microchip;
        }
    }
    const parts::Part *part = parts::find_part(operand.view());
    if (part != nullptr) set_part(part);
    return part != nullptr ? part->name : nullptr;
}

// The part given with -p as a .PROCSET names it: C54 ... C84 for the
// processors VASK always knew, else its name.
const char *named_given_part() {
    for (const Processor &proc : PROCESSORS)
        if (std::string_view(ST.OPT_PART->name) == proc.microchip) return named_processor(Line(proc.vask));
    return named_processor(Line(ST.OPT_PART->name));
}

// ... and the part given with -p in its place, as gpasm takes -p over the source.
const char *processor_name(const Line &operand) {
    const char *named = named_processor(operand);
    return named && ST.OPT_PART ? named_given_part() : named;
}

void pseudo_procset() {
    ST.SAVED_OPERAND.clear();
    if (ST.OPT_PART && ST.PROCESSOR.empty()) {  // a .PROCSET without a processor: the part given
        const char *microchip = named_given_part();
        OUT("\tLIST\tP=");
        OUT(microchip);
        OUT_LN();
        ST.PROCESSOR = microchip;
    }
    bool first = true;
    do {
        GETOPERAND(first);
        first = false;
        // the assemblers take a processor once: the same one again writes nothing
        const char *microchip = processor_name(ST.OPERAND);
        if (microchip != nullptr && ST.PROCESSOR != microchip) {
            OUT("\tLIST\tP=");
            OUT(microchip);
            const bool first_processor = ST.PROCESSOR.empty();
            ST.PROCESSOR = microchip;
            START_NAMES(first_processor);
        }
        if (!ST.SAVED_OPERAND.empty()) ST.SAVED_OPERAND.append(',');
        ST.SAVED_OPERAND.append(ST.OPERAND);
    } while (SKIP_COMMA());
    OUT(";\tPROCSET\t");
    OUT(ST.SAVED_OPERAND.view());
}

void pseudo_endmacro() { OUT("\tENDM"); }

void pseudo_exitmacro() { OUT("\tEXITM"); }

void pseudo_localmacro() {
    OUT("\tLOCAL\t");
    SKIP_BLANKS();
    NOTE_MICROCHIP_TEXT(REST_OF_LINE(ST.CUR));
    write_rest();
}

void pseudo_layoutmacro() {
    OUT(";\tLAYOUTMACRO\t");
    write_rest();
}

// The Microchip directives that take the label in front of them as the name
// of a section: a name alone on the line before would be a label outside
// every section (gpasm -c cannot place it).
const char *const SECTION_DIRECTIVES[] = {
    "CODE", "CODE_PACK", "IDATA", "IDATA_ACS", "UDATA", "UDATA_ACS", "UDATA_OVR", "UDATA_SHR",
};

// The Microchip words that open and close a conditional block.
const char *const MCHIP_BLOCK_OPENS[] = {"IF", "IFDEF", "IFNDEF", "#IF", "#IFDEF", "#IFNDEF"};
const char *const MCHIP_BLOCK_CLOSES[] = {"ENDIF", "#ENDIF"};

}  // namespace

void NOTE_MCHIP_BLOCK(std::string_view text) {
    std::string word;
    for (size_t pos = 0; pos < text.size() && text[pos] != ' ' && text[pos] != '\t' && text[pos] != ';'; ++pos)
        word += platform::upcase(text[pos]);
    static const platform::WordIndex opens(std::size(MCHIP_BLOCK_OPENS), [](size_t i) { return MCHIP_BLOCK_OPENS[i]; });
    static const platform::WordIndex closes(std::size(MCHIP_BLOCK_CLOSES), [](size_t i) { return MCHIP_BLOCK_CLOSES[i]; });
    if (opens.find(word) != platform::WordIndex::NONE)
        ++ST.MCHIP_IF_DEPTH;
    else if (closes.find(word) != platform::WordIndex::NONE && ST.MCHIP_IF_DEPTH > 0)
        --ST.MCHIP_IF_DEPTH;
}

namespace {

// Microchip text that VASK has no form for, kept byte for byte.
void pseudo_mchip() {
    SKIP_BLANKS();
    NOTE_MCHIP_BLOCK(REST_OF_LINE(ST.CUR));
    OUT("\t");
    SKIP_BLANKS();
    NOTE_MICROCHIP_TEXT(REST_OF_LINE(ST.CUR));
    write_rest();
}

void pseudo_config() {
    OUT("\t__CONFIG\t");
    ONE_OPERAND();
}

void pseudo_idlocs() {
    OUT("\t__IDLOCS\t");
    ONE_OPERAND();
}

// Pseudo-instructions: VASK name (behind the "."), translator.
struct PseudoEntry {
    const char *name;
    void (*translate)();
};

const PseudoEntry PSEUDO_TABLE[] = {
    {"IF", pseudo_if},
    {"APC", pseudo_apc},
    {"BLK", BLK_PSEUDO},
    {"LOC", pseudo_loc},
    {"END", pseudo_end},
    {"INS", pseudo_ins},
    {"ODD", pseudo_odd},
    {"REF", pseudo_ref},
    {"BASE", pseudo_base},
    {"CHAP", pseudo_chap},
    {"DATA", pseudo_data},
    {"ELSE", pseudo_else},
    {"EVEN", pseudo_even},
    {"FILL", FILL_PSEUDO},
    {"LIST", pseudo_list},
    {"PAGE", pseudo_page},
    {"PROC", pseudo_proc},
    {"TEXT", pseudo_text},
    {"ALIGN", pseudo_align},
    {"ASCII", pseudo_ascii},
    {"ASCIZ", pseudo_asciz},
    {"ENDIF", pseudo_endif},
    {"MACRO", pseudo_macro},
    {"MCHIP", pseudo_mchip},
    {"RANGE", pseudo_range},
    {"START", pseudo_start},
    {"TITLE", pseudo_title},
    {"ASCIZE", pseudo_ascize},
    {"STRING", pseudo_string},
    {"LAYOUT", pseudo_layout},
    {"CONFIG", pseudo_config},
    {"IDLOCS", pseudo_idlocs},
    {"ENDLIST", pseudo_endlist},
    {"ENDTEXT", pseudo_endtext},
    {"PROCSET", pseudo_procset},
    {"ENDMACRO", pseudo_endmacro},
    {"EXITMACRO", pseudo_exitmacro},
    {"LOCALMACRO", pseudo_localmacro},
    {"LAYOUTMACRO", pseudo_layoutmacro},
};
static_assert(sizeof(PSEUDO_TABLE) / sizeof(PSEUDO_TABLE[0]) == 39, "39 pseudo-instructions");

}  // namespace

bool AT_SECTION_MCHIP() {
    const char *const mchip = ".MCHIP";
    int pos = ST.CUR;
    for (const char *c = mchip; *c != '\0'; ++c, ++pos)
        if (platform::upcase(LINE_AT(pos)) != *c) return false;
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    if (!blank(LINE_AT(pos))) return false;
    while (blank(LINE_AT(pos))) ++pos;
    std::string word;
    while (pos < LINE_END() && !blank(LINE_AT(pos)) && LINE_AT(pos) != ';') word += platform::upcase(LINE_AT(pos++));
    static const platform::WordIndex index(std::size(SECTION_DIRECTIVES), [](size_t i) { return SECTION_DIRECTIVES[i]; });
    return index.find(word) != platform::WordIndex::NONE;
}

void ONE_OPERAND() {
    GETOPERAND(true);
    REPLACE_EXPR(ST.OPERAND);
    OUT(ST.OPERAND.view());
}

void TRANSLATE_PSEUDO() {
    const int length = ST.SYMBOL.length();
    // Register reservations go on behind a .LOC; anything else ends them.
    if (!(ST.SYMBOL == "BLK")) ST.RESERVING = false;
    if (length >= 2 && length <= 11) {
        static const platform::WordIndex index(std::size(PSEUDO_TABLE), [](size_t i) { return PSEUDO_TABLE[i].name; });
        const int row = index.find(ST.SYMBOL.view());
        if (row != platform::WordIndex::NONE) {
            PSEUDO_TABLE[row].translate();
            return;
        }
        REPORT_ERROR(13);  // a name no pseudo-instruction has
        return;
    }
    if (is_decimal(LINE_AT(ST.CUR))) {
        --ST.CUR;  // back onto the "." of the data size
        DATA_LIST();
        return;
    }
    REPORT_ERROR(13);
}

}  // namespace vask
