// DIS_C5X Microchip writer (/G): the statements of pass 2 as Microchip source
// that gpasm assembles back into the image, word for word and address for
// address. Every word is its own instruction, written as the image holds it
// (BSF STATUS,PA0 in front of a GOTO); the operands in the part's own names
// (its header's registers and bits, W and F), the names file's names winning,
// general registers by generated names defined at the top; RETLW text tables
// as DT lines, data words as DW lines, holes passed over with ORG.
#include <algorithm>
#include <cstdio>

#include "config_names.h"
#include "header_names.h"
#include "dis.h"

namespace dis {

namespace {

constexpr int ALL_BITS = 0xFFF;        // a word of the 12-bit core
constexpr size_t DW_PER_LINE = 8;      // data words on one DW line
constexpr size_t DT_LINE_LENGTH = 60;  // a DT line ends behind the operand that passes this length
constexpr const char *CALIBRATION_NOTE = "\t; the factory oscillator calibration value (for OSCCAL)";
constexpr const char *PAGE_NOTE = "\t; page not known: the label names page 0";

// The parts on which gpasm 1.4 takes MOVLB of the enhanced core but not
// RETURN and RETFIE: there these two are DW lines, the mnemonic in a comment.
const char *const NO_RETURN_PARTS[] = {"12F529T39A", "12F529T48A"};

bool gpasm_lacks(std::string_view mnemonic) {
    if (S.PART == nullptr || (mnemonic != "RETURN" && mnemonic != "RETFIE")) return false;
    for (const char *name : NO_RETURN_PARTS)
        if (std::string_view(name) == S.PART->name) return true;
    return false;
}

std::string hex(uint32_t value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, static_cast<unsigned>(value));
    return text;
}

// The part the source names: the one answered by its name, or the PIC16C54 to 57.
const parts::Part &part() {
    if (S.mchip.part == nullptr)
        S.mchip.part = S.PART != nullptr ? S.PART : parts::find_part("16C" + std::to_string(S.PROC_NUMBER));
    return *S.mchip.part;
}

// A name the source uses: defined at the top unless the part's header defines it.
void define(const std::string &name, uint32_t value, bool header_name) {
    if (header_name && part().header != nullptr) return;
    if (!S.mchip.defined.insert(name).second) return;
    S.mchip.defines.emplace_back(name, value);
}

void body_line(std::string_view text) {
    S.mchip.body += text;
    S.mchip.body += "\r\n";
}

// An ORG line where the words do not go on from the last line's.
void place(uint32_t address, uint32_t words) {
    McWriter &w = S.mchip;
    if (!w.placed || w.next != address) body_line("\tORG\t" + hex(address, 3));
    w.placed = true;
    w.next = address + words;
}

void statement_line(uint32_t address, uint32_t words, const std::string &label, std::string_view mnemonic,
                    const std::string &operands, std::string_view comment = "") {
    place(address, words);
    std::string line = label + "\t" + std::string(mnemonic);
    if (!operands.empty()) line += "\t" + operands;
    body_line(line + std::string(comment));
}

// ---- operands -----------------------------------------------------------------

// A name of the names file, unless the header gives it another value, which
// gpasm would refuse: then false, with a warning (once a name), and the
// operand is written as without the name.
bool names_file_name(const std::string &name, uint32_t value) {
    unsigned header = 0;
    const bool in_header = parts::source_value(part(), name, header);
    if (in_header && header != value) {
        if (S.mchip.defined.insert(name).second)
            NOTE(NOTE_HEADER_NAME, name + " (" + hex(header, 2) + " there, " + hex(value, 2) + " here), not written");
        return false;
    }
    define(name, value, in_header);
    return true;
}

std::string register_name(int f) {
    if (REGISTER_NAME(f) && names_file_name(S.names.registers[static_cast<uint32_t>(f)], static_cast<uint32_t>(f)))
        return S.names.registers[static_cast<uint32_t>(f)];
    if (const parts::Register *reg = parts::register_at(part(), static_cast<unsigned>(f))) {
        define(reg->name, static_cast<uint32_t>(f), true);
        return reg->name;
    }
    char name[8];
    std::snprintf(name, sizeof name, "V_%02X", static_cast<unsigned>(f));
    define(name, static_cast<uint32_t>(f), false);
    return name;
}

std::string bit_name(int f, int b) {
    const parts::Register *reg = parts::register_at(part(), static_cast<unsigned>(f));
    std::string name;
    if (BIT_NAME(f, b, name) && names_file_name(name, static_cast<uint32_t>(b))) return name;
    if (const parts::Bit *bit = reg != nullptr ? parts::bit_at(*reg, static_cast<unsigned>(b)) : nullptr) {
        define(bit->name, static_cast<uint32_t>(b), true);
        return bit->name;
    }
    return std::to_string(b);
}

std::string literal(int k) {
    std::string name;
    if (!LITERAL_NAME(k, name) || !names_file_name(name, static_cast<uint32_t>(k)))
        return hex(static_cast<uint32_t>(k), 2);
    return name;
}

std::string destination(int w) {
    const bool to_file = (w & 0x20) != 0;
    define(to_file ? "F" : "W", to_file ? 1 : 0, true);
    return to_file ? "F" : "W";
}

// TRIS of a port by the port's name, else by its number.
std::string tris_operand(int f) {
    const parts::Register *reg = parts::register_at(part(), static_cast<unsigned>(f));
    const std::string name = reg != nullptr ? reg->name : "";
    if (name.rfind("PORT", 0) == 0 || name == "GPIO") return register_name(f);
    return std::to_string(f);
}

std::string operands_of(const Statement &st) {
    const int w = st.word;
    switch (st.operands) {
    case McOperands::NONE:
    case McOperands::DATA:
        return "";
    case McOperands::FILE_DEST:
        return register_name(w & 31) + "," + destination(w);
    case McOperands::FILE:
        return register_name(w & 31);
    case McOperands::FILE_BIT:
        return register_name(w & 31) + "," + bit_name(w & 31, (w >> 5) & 7);
    case McOperands::LITERAL:
        return literal(w & 0xFF);
    case McOperands::TARGET:
        return S.ONE_PASS ? hex(st.target_address, 3) : st.target.str();
    case McOperands::TRIS:
        return tris_operand(w & 7);
    case McOperands::BANK:
        return std::to_string(w & 7);
    }
    return "";
}

// ---- runs of words written as one statement ---------------------------------

void flush_table() {
    McWriter &w = S.mchip;
    const std::vector<int> &k = w.run_words;
    // a table the areas found is text or numbers as they say; other RETLW
    // words by their letters
    const uint32_t end = w.run_start + static_cast<uint32_t>(k.size());
    const bool text = w.run_form == TableForm::NONE ? IS_TEXT_TABLE(w.run_start, end) : w.run_form == TableForm::TEXT;
    if (!text && w.run_form == TableForm::NONE) {
        for (size_t i = 0; i < k.size(); ++i)
            statement_line(w.run_start + static_cast<uint32_t>(i), 1, i == 0 ? w.run_label : "", "RETLW",
                           hex(static_cast<uint32_t>(k[i]), 2));
        return;
    }
    // DT "text", 0x0D ...: the letters in quotes, any other literal as a number
    size_t i = 0;
    std::string label = w.run_label;
    while (i < k.size()) {
        const size_t first = i;
        std::string operands;
        while (i < k.size() && operands.size() < DT_LINE_LENGTH) {
            if (!operands.empty()) operands += ", ";
            if (text && IS_TABLE_LETTER(k[i])) {
                operands += '"';
                while (i < k.size() && IS_TABLE_LETTER(k[i]) && operands.size() < DT_LINE_LENGTH)
                    operands += static_cast<char>(k[i++]);
                operands += '"';
            } else {
                operands += hex(static_cast<uint32_t>(k[i++]), 2);
            }
        }
        statement_line(w.run_start + static_cast<uint32_t>(first), static_cast<uint32_t>(i - first), label, "DT",
                       operands);
        label.clear();
    }
}

void flush_data() {
    McWriter &w = S.mchip;
    const std::vector<int> &words = w.run_words;
    std::string label = w.run_label;
    for (size_t i = 0; i < words.size();) {
        // a fill of one word: FILL word, count
        size_t same = 1;
        while (i + same < words.size() && words[i + same] == words[i]) ++same;
        const bool fill = same >= DATA_FILL_RUN;
        size_t n = fill ? same : 0;
        std::string operands;
        if (n > 0) {
            operands = hex(static_cast<uint32_t>(words[i]), 3) + ", " + hex(static_cast<uint32_t>(n), 1);
        } else {
            while (i + n < words.size() && n < DW_PER_LINE) {
                operands += (n > 0 ? ", " : "") + hex(static_cast<uint32_t>(words[i + n]), 3);
                ++n;
            }
        }
        statement_line(w.run_start + static_cast<uint32_t>(i), static_cast<uint32_t>(n), label,
                       fill ? "FILL" : "DW", operands);
        label.clear();
        i += n;
    }
}

void flush_run() {
    McWriter &w = S.mchip;
    if (w.run == McRun::TABLE) flush_table();
    if (w.run == McRun::DATA) flush_data();
    w.run = McRun::NONE;
    w.run_words.clear();
    w.run_label.clear();
}

// A word joins the run of its kind that ends in front of it, or starts one
// (a label only in front of the first word of a run).
void add_to_run(McRun kind, uint32_t address, int value, bool labelled, const std::string &label) {
    McWriter &w = S.mchip;
    if (w.run != kind || labelled || w.run_start + w.run_words.size() != address || w.run_form != S.table_form) {
        flush_run();
        w.run = kind;
        w.run_start = address;
        w.run_label = label;
        w.run_form = S.table_form;
    }
    w.run_words.push_back(value);
}

bool comment_due(uint32_t address) {
    const Names &n = S.names;
    return n.next_comment < n.comments.size() && n.comments[n.next_comment].first <= address;
}

// The header's setting names of the configuration word, else its number.
std::string config_text(uint32_t word) {
    const std::string names = parts::config_expression(part(), word);
    return names.empty() ? hex(word, 3) : names;
}

}  // namespace

void MCHIP_LINE(std::string_view text) {
    flush_run();
    body_line(text);
}

void MCHIP_STATEMENT(bool in_program) {
    const uint32_t address = S.ADDR;
    if (comment_due(address)) {
        flush_run();
        WRITE_COMMENTS(address);
    }
    std::string label;
    const bool labelled = LABEL_HERE(label);
    if (!in_program) {
        READ_WORD();
        add_to_run(McRun::DATA, address, CURRENT_WORD(), labelled, label);
        return;
    }
    DECODE_INSTR();
    const Statement &st = S.statement;
    std::string name;
    if (st.operands == McOperands::DATA || st.word > ALL_BITS) {
        add_to_run(McRun::DATA, address, st.word, labelled, label);
        return;
    }
    if (std::string_view(st.mnemonic) == "RETLW" && !LITERAL_NAME(st.word & 0xFF, name)) {
        add_to_run(McRun::TABLE, address, st.word & 0xFF, labelled, label);
        return;
    }
    flush_run();
    if (gpasm_lacks(st.mnemonic)) {
        statement_line(address, 1, label, "DW", hex(static_cast<uint32_t>(st.word), 3),
                       "\t; " + std::string(st.mnemonic) + " (gpasm does not take it on this part)");
        return;
    }
    const bool calibration = std::string_view(st.mnemonic) == "MOVLW" && CALIBRATION_AT(address);
    std::string note = calibration ? CALIBRATION_NOTE : st.page_not_known ? PAGE_NOTE : "";
    statement_line(address, 1, label, st.mnemonic, operands_of(st), note + S.statement_note);
}

void MCHIP_FINISH() {
    flush_run();
    const parts::Part &p = part();
    platform::TextFile &out = S.output;
    out.writeln("\tLIST\tP=" + std::string(p.name));
    if (p.header != nullptr) out.writeln("#include <" + std::string(p.header) + ">");

    // the words outside program memory: configuration word, ID locations, others as DW
    const uint32_t config = CONFIG_WORD_ADDRESS(), ids = ID_ADDRESS(), id_count = ID_COUNT();
    uint32_t idlocs = 0;
    const bool as_idlocs = IDLOCS_VALUE(idlocs);
    for (const auto &w : S.beyond)
        if (w.first == config) out.writeln("\t__CONFIG\t" + config_text(w.second));
    if (as_idlocs) out.writeln("\t__IDLOCS\t" + hex(idlocs, 4));

    // the names the statements use that no header defines, and the labels at no word of the image
    std::vector<std::pair<std::string, uint32_t>> defines = S.mchip.defines;
    std::stable_sort(defines.begin(), defines.end(),
                     [](const auto &a, const auto &b) { return a.second < b.second; });
    for (const auto &d : defines) out.writeln(d.first + "\tEQU\t" + hex(d.second, 2));
    for (const auto &group : S.tables[0]) {
        bool label_line = false;
        for (int r : group.second) label_line = label_line || (S.records[r].marks & MARK_LABEL_LINE);
        if (label_line) continue;
        for (int r : group.second) {
            const SymbolRecord &rec = S.records[r];
            if (!(rec.marks & MARK_TARGET_USED) || !(rec.flags & FLAG_TARGET)) continue;
            S.CUR_SYMBOL = r;
            MAKE_LABEL(0);
            out.writeln(S.LABEL.str() + "\tEQU\t" + hex(rec.addr, 3));
            LABEL_WRITTEN(rec.addr);
            break;
        }
    }
    for (const auto &l : S.names.labels)
        if (!S.names.label_written[l.first]) out.writeln(l.second + "\tEQU\t" + hex(l.first, 3));

    // the other words outside, each run behind its ORG, as DW lines; gpasm
    // would warn of each word behind program memory (Warning 220) that the
    // image holds there
    S.mchip.placed = false;
    std::string lines;
    std::swap(lines, S.mchip.body);
    for (const auto &w : S.beyond)
        if (w.first != config && !(as_idlocs && w.first >= ids && w.first < ids + id_count) && !IN_DATA_MEMORY(w.first))
            add_to_run(McRun::DATA, w.first, w.second, false, "");
    flush_run();
    for (const ByteRun &run : DATA_MEMORY_RUNS()) {
        body_line("\tORG\t" + hex(run.address, 3));
        for (const std::string &line : DATA_MEMORY_LINES(run)) body_line("\t" + line);
    }
    std::swap(lines, S.mchip.body);
    if (!lines.empty()) {
        out.writeln("\tERRORLEVEL\t-220\t; words behind program memory: the ID locations and others");
        out.write(lines);
        out.writeln("\tERRORLEVEL\t+220");
    }
    out.writeln("");
    out.write(S.mchip.body);
    out.writeln("");
    out.writeln("\tEND");
}

}  // namespace dis
