// DIS_C5X tables. A 12-bit core cannot read its own program memory: a table
// is a run of RETLW words that code enters through a computed jump, each
// entry giving W its value. After the areas are found, every run of RETLW
// words that no instruction falls or skips into is a table: shown as RETLW
// statements with their values written directly (letters as character
// constants where the run is text), a label on its first word, and a
// comment on each computed jump that leads into it.
//
// The first RETLW behind an instruction that goes on to it (or the two
// behind a skip) ends the routine in front: the table starts behind them.
// A run of sixteen equal words or more is a fill, not a table. A TABLE
// range of the names file is a table, whatever its words; its CODE and DATA
// ranges stay what they say. The PIC16C54 to 57 answered by number
// keep the areas and the I_ literals they always had.
#include <algorithm>
#include <cctype>

#include "dis.h"

namespace dis {

namespace {

constexpr uint32_t TABLE_ENTRIES = 2;  // a table has two entries at least
constexpr size_t TEXT_LETTERS = 3;     // a text has so many letters, digits or blanks at least,
                                       // and they are half its entries at least

bool is_retlw(uint32_t address) {
    int w = 0;
    return !HOLE_AT(address) && WORD_AT(address, w) && FLOW_OF(w) == FlowKind::RETLW;
}

// The ranges of the names file as one mark per word of the image.
constexpr uint8_t NAMED_CODE_OR_DATA = 1;  // CODE and DATA ranges win over the tables found
constexpr uint8_t NAMED_TABLE = 2;
struct NamedMarks {
    std::vector<uint8_t> marks;
    void mark(const std::vector<AddressRange> &ranges, uint8_t mark) {
        for (const AddressRange &r : ranges)
            for (uint64_t a = std::max(r.from, S.START_ADDR); a <= r.to && a < S.END_ADDR; ++a)
                marks[a - S.START_ADDR] |= mark;
    }
    bool has(uint32_t address, uint8_t mark) const { return (marks[address - S.START_ADDR] & mark) != 0; }
};

// The area list as one flag per word: program or not.
struct ProgramMap {
    std::vector<bool> program;
    bool at(uint32_t address) const {
        const uint64_t i = static_cast<uint64_t>(address) - S.START_ADDR;
        return address >= S.START_ADDR && i < program.size() && program[i];
    }
};

// Does code go on from the word in front (or skip over it) to this address?
bool reached_in_line(const ProgramMap &map, uint32_t address) {
    int w = 0;
    if (address > S.START_ADDR && map.at(address - 1) && !HOLE_AT(address - 1) && WORD_AT(address - 1, w)) {
        const FlowKind kind = FLOW_OF(w);
        if ((kind == FlowKind::FALL || kind == FlowKind::CALL || kind == FlowKind::SKIP) && !WRITES_PCL(w))
            return true;
    }
    return address > S.START_ADDR + 1 && map.at(address - 2) && !HOLE_AT(address - 2) &&
           WORD_AT(address - 2, w) && FLOW_OF(w) == FlowKind::SKIP;
}

bool is_fill(uint32_t start, uint32_t end) {
    int first = 0, w = 0;
    WORD_AT(start, first);
    if (end - start < CODE_FILL_RUN) return false;
    for (uint32_t a = start; a < end; ++a)
        if (!WORD_AT(a, w) || w != first) return false;
    return true;
}

}  // namespace

bool IS_TEXT_TABLE(uint32_t start, uint32_t end) {
    size_t letters = 0;
    int w = 0;
    for (uint32_t a = start; a < end; ++a)
        if (WORD_AT(a, w) && (std::isalnum(w & 0xFF) || (w & 0xFF) == ' ')) ++letters;
    return letters >= TEXT_LETTERS && 2 * letters >= end - start;
}

namespace {

// The areas with each table laid over them as an area of its own.
void lay_tables_over(const std::vector<AreaRecord> &tables) {
    std::vector<AreaRecord> out;
    size_t t = 0;
    for (const AreaRecord &area : S.areas) {
        uint32_t at = area.start;
        while (at < area.end) {
            while (t < tables.size() && tables[t].end <= at) ++t;
            if (t < tables.size() && tables[t].start <= at) {
                AreaRecord piece = tables[t];
                piece.start = at;
                piece.end = std::min(area.end, tables[t].end);
                out.push_back(piece);
                at = piece.end;
                continue;
            }
            AreaRecord piece = area;
            piece.start = at;
            piece.end = t < tables.size() ? std::min(area.end, tables[t].start) : area.end;
            out.push_back(piece);
            at = piece.end;
        }
    }
    S.areas = out;
}

}  // namespace

bool IS_TABLE_LETTER(int k) { return k >= 0x20 && k <= 0x7E && k != '"' && k != '\\' && k != '\'' && k != ';'; }

void FIND_TABLES() {
    S.table_jumps.clear();
    if ((S.PART == nullptr && S.names.tables.empty()) || S.END_ADDR <= S.START_ADDR) return;
    ProgramMap map;
    map.program.assign(S.END_ADDR - S.START_ADDR, false);
    for (const AreaRecord &a : S.areas)
        if (a.is_program)
            for (uint32_t x = a.start; x < a.end; ++x) map.program[x - S.START_ADDR] = true;

    NamedMarks named_marks;
    named_marks.marks.assign(S.END_ADDR - S.START_ADDR, 0);
    named_marks.mark(S.names.code, NAMED_CODE_OR_DATA);
    named_marks.mark(S.names.data, NAMED_CODE_OR_DATA);
    named_marks.mark(S.names.tables, NAMED_TABLE);
    auto named_code_or_data = [&named_marks](uint32_t a) { return named_marks.has(a, NAMED_CODE_OR_DATA); };
    auto named_table = [&named_marks](uint32_t a) { return named_marks.has(a, NAMED_TABLE); };

    // the TABLE ranges of the names file, then the tables found (on a part named by its name)
    std::vector<AreaRecord> tables;
    auto add = [&tables](uint32_t start, uint32_t end) {
        AreaRecord table{start, end, true};
        table.is_table = true;
        table.is_text = IS_TEXT_TABLE(start, end);
        tables.push_back(table);
    };
    for (uint32_t a = S.START_ADDR; a < S.END_ADDR;) {
        if (!named_table(a) || named_code_or_data(a)) {
            ++a;
            continue;
        }
        uint32_t end = a;
        while (end < S.END_ADDR && named_table(end) && !named_code_or_data(end)) ++end;
        add(a, end);
        a = end;
    }
    const size_t named = tables.size();
    for (uint32_t a = S.START_ADDR; a < S.END_ADDR && S.PART != nullptr;) {
        if (!is_retlw(a) || named_code_or_data(a) || named_table(a)) {
            ++a;
            continue;
        }
        uint32_t end = a;
        while (end < S.END_ADDR && is_retlw(end) && !named_code_or_data(end) && !named_table(end)) ++end;
        uint32_t start = a;
        while (start < end && reached_in_line(map, start)) ++start;
        if (end - start >= TABLE_ENTRIES && !is_fill(start, end)) add(start, end);
        a = end;
    }
    if (tables.empty()) return;
    std::inplace_merge(tables.begin(), tables.begin() + static_cast<std::ptrdiff_t>(named), tables.end(),
                       [](const AreaRecord &x, const AreaRecord &y) { return x.start < y.start; });
    lay_tables_over(tables);

    // a label on the first word of each table
    const uint32_t instr_addr = S.INSTR_ADDR;
    std::string name;
    for (const AreaRecord &t : tables) {
        if (HAS_TARGET_AT(t.start) || LABEL_NAME(t.start, name)) continue;
        S.INSTR_ADDR = t.start;
        USE_SYMBOL(t.start, 9, FLAG_TARGET, 0);
    }
    S.INSTR_ADDR = instr_addr;

    // the computed jumps in code whose entries lie in a table
    for (const auto &jump : COMPUTED_JUMPS()) {
        if (!map.at(jump.first)) continue;
        for (uint32_t e : jump.second) {
            auto t = std::upper_bound(tables.begin(), tables.end(), e,
                                      [](uint32_t x, const AreaRecord &r) { return x < r.start; });
            if (t == tables.begin() || e >= std::prev(t)->end) continue;
            S.table_jumps[jump.first] = std::prev(t)->start;
            break;
        }
    }
}

bool TABLE_JUMP_NOTE(uint32_t address, std::string &note) {
    auto it = S.table_jumps.find(address);
    if (it == S.table_jumps.end() || S.ONE_PASS) return false;
    std::string label;
    if (!LABEL_NAME(it->second, label)) {
        for (int r : S.tables[0].at(it->second)) {
            if (!(S.records[r].flags & FLAG_TARGET)) continue;
            label = GENERATED_LABEL(0, S.records[r]);
            break;
        }
    }
    note = "\t; into the table " + label;
    return true;
}

}  // namespace dis
