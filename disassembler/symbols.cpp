// DIS_C5X symbol table: every address, register variable, bit number and
// literal becomes a label (A_1F, V_0A, B_03, I_3F); HEX_OF formats them.
#include <cstdio>
#include <cstring>

#include "dis.h"

namespace dis {

using platform::con_writeln;

namespace {

// Label prefix of each table: table, prefix.
struct TablePrefix {
    int table;
    std::string_view prefix;
};
static const TablePrefix TABLE_PREFIXES[] = {
    {0, "A_"},  // "V_" for a register variable
    {1, "B_"},
    {2, "O_"},
    {3, "I_"},
    {4, "P_"},
};
static_assert(sizeof(TABLE_PREFIXES) / sizeof(TABLE_PREFIXES[0]) == SYMBOL_TABLES, "one prefix per table");

std::string_view prefix_of(int table) {
    for (const TablePrefix &p : TABLE_PREFIXES)
        if (p.table == table) return p.prefix;
    FATAL(1);
}

int create_record(uint32_t value, int width, uint8_t flags) {
    SymbolRecord r;
    r.addr = value;
    r.width = static_cast<uint8_t>(width);
    r.flags = flags;
    r.marks = 0;
    r.ref = S.INSTR_ADDR;
    S.records.push_back(r);
    return static_cast<int>(S.records.size()) - 1;
}

// The first record of value in a table from the directory: -1 for none,
// -2 when the directory does not hold the value.
int front_of(int table, uint32_t value) {
    const std::vector<int32_t> &front = S.directories[table].front;
    if (value < front.size()) return front[value];
    return value < DIRECTORY_LIMIT ? -1 : -2;
}

// The record numbers of value in a table, nullptr when it has none.
std::vector<int> *group_of(int table, uint32_t value) {
    if (front_of(table, value) == -1) return nullptr;
    auto it = S.tables[table].find(value);
    return it == S.tables[table].end() ? nullptr : &it->second;
}

// Keeps the directory in step with a group of value: its first record, and
// each record's next.
void link_group(int table, uint32_t value, const std::vector<int> &group) {
    if (value >= DIRECTORY_LIMIT) return;
    std::vector<int32_t> &front = S.directories[table].front;
    if (value >= front.size()) {
        // grow to twice the size at least: the image's addresses come in order
        size_t size = 2 * front.size();
        if (size <= value) size = value + 1;
        if (size > DIRECTORY_LIMIT) size = DIRECTORY_LIMIT;
        front.resize(size, -1);
    }
    front[value] = group.front();
    for (size_t i = 0; i < group.size(); ++i) S.records[group[i]].next = i + 1 < group.size() ? group[i + 1] : -1;
}

// A new group of value in a table, holding record r.
void add_group(int table, uint32_t value, int r) {
    auto it = S.tables[table].emplace(value, std::vector<int>{r}).first;
    link_group(table, value, it->second);
}

// The record of (width, flags) among those of value in table 0: -1 for none.
int record_of(uint32_t value, int width, uint8_t flags) {
    const int front = front_of(0, value);
    if (front >= 0) {
        for (int r = front; r >= 0; r = S.records[r].next)
            if (S.records[r].width == width && S.records[r].flags == flags) return r;
        return -1;
    }
    const std::vector<int> *group = front == -2 ? group_of(0, value) : nullptr;
    if (group != nullptr)
        for (int r : *group)
            if (S.records[r].width == width && S.records[r].flags == flags) return r;
    return -1;
}

}  // namespace

void CREATE_SYMBOL_TABLES() {
    S.SYMBOL_COUNT = 0;
    S.records.clear();
    for (SymbolGroups &t : S.tables) t.clear();
    for (SymbolDirectory &d : S.directories) d = SymbolDirectory();
    S.cursor = LabelCursor();
}

void SIZE_SYMBOL_DIRECTORY() {
    const uint64_t end = uint64_t{S.START_ADDR} + (S.image_bytes.size() + 1) / 2 + 1;
    if (end > DIRECTORY_LIMIT) return;  // grows as the values come
    std::vector<int32_t> &front = S.directories[0].front;
    if (front.size() < end) front.resize(static_cast<size_t>(end), -1);
}

SymbolRecord &CUR_RECORD() { return S.CUR_SYMBOL == SCRATCH_SYMBOL ? S.scratch : S.records[S.CUR_SYMBOL]; }

void USE_SYMBOL(uint32_t value, int width, uint8_t flags, int table) {
    if (S.ONE_PASS) {
        S.scratch = SymbolRecord();
        S.scratch.addr = value;
        S.scratch.width = static_cast<uint8_t>(width);
        S.scratch.flags = flags;
        S.scratch.ref = S.INSTR_ADDR;
        S.CUR_SYMBOL = SCRATCH_SYMBOL;
        MAKE_LABEL(table);
        return;
    }
    if (table < 0 || table >= SYMBOL_TABLES) FATAL(1);

    int found = -1;
    bool created = false;
    if (table != 0) {
        // one record per value
        const int front = front_of(table, value);
        if (front >= 0) {
            found = front;
        } else if (const std::vector<int> *group = front == -2 ? group_of(table, value) : nullptr) {
            found = group->front();
        }
    } else {
        // table 0 holds one record per (address, width, flags)
        found = record_of(value, width, flags);
    }
    if (found < 0) {
        found = create_record(value, width, flags);
        created = true;
        std::vector<int> *group = table == 0 ? group_of(table, value) : nullptr;
        if (group == nullptr) {
            add_group(table, value, found);
        } else {
            // a new record goes in front of the others of its address, but
            // behind the first record of the table
            const bool first_of_table = S.tables[table].begin()->first == value;
            group->insert(group->begin() + (first_of_table ? 1 : 0), found);
            link_group(table, value, *group);
        }
    }
    S.CUR_SYMBOL = found;

    if (created) {
        ++S.SYMBOL_COUNT;
        if (S.PASS_2) {
            char hex[9];
            std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(value));
            con_writeln("");
            con_writeln(std::string("New symbol in 2nd pass: 16'") + hex);
        }
    }
    if (S.PASS_2) {
        SymbolRecord &rec = S.records[found];
        if (rec.flags & FLAG_TARGET) rec.marks |= MARK_TARGET_USED;
        rec.marks |= MARK_USED;
    }
    MAKE_LABEL(table);
}

namespace {

// The digits HEX_OF gives, into digits (room for the capacity of HEX); their number.
size_t hex_digits(char *digits, uint32_t value, int n) {
    static const char DIGITS[] = "0123456789ABCDEF";
    const int m = n < 0 ? -n : n;
    int count = 0;
    for (int i = m - 1; i >= 0 && count + 2 <= String60::capacity(); --i) {
        const unsigned byte = i < 4 ? (value >> (8 * i)) & 0xFF : 0;  // the bytes above the fourth are 0
        digits[count++] = DIGITS[byte >> 4];
        digits[count++] = DIGITS[byte & 15];
    }
    int from = 0;
    if (n < 0)
        while (count - from > 1 && digits[from] == '0') ++from;
    if (from > 0) std::memmove(digits, digits + from, static_cast<size_t>(count - from));
    return static_cast<size_t>(count - from);
}

// The label the run makes of a record of a table, into label (the digits
// stay in HEX).
void generated_label_into(String60 &label, int table, const SymbolRecord &rec) {
    int n = (rec.width + 7) / 8;
    if (n == 0) n = 1;
    std::string_view prefix = prefix_of(table);
    if (table == 0 && (rec.flags & FLAG_VARIABLE)) {
        prefix = "V_";
        n = 4;
    }
    if (n == 4 && (rec.addr >> 24) == 0) n = 3;
    if (n == 3 && ((rec.addr >> 16) & 0xFF) == 0) n = 2;
    if (n == 2 && ((rec.addr >> 8) & 0xFF) == 0) n = 1;
    if (S.ONE_PASS) prefix = "16'";
    char text[8 + String60::capacity()];
    const size_t length = prefix.size() > 8 ? 8 : prefix.size();
    prefix.copy(text, length);
    const size_t digits = hex_digits(text + length, rec.addr, n);
    S.HEX = std::string_view(text + length, digits);
    label = std::string_view(text, length + digits);
}

}  // namespace

std::string GENERATED_LABEL(int table, const SymbolRecord &rec) {
    String60 label;
    generated_label_into(label, table, rec);
    return label.str();
}

void MAKE_LABEL(int table) {
    const SymbolRecord &rec = CUR_RECORD();
    generated_label_into(S.LABEL, table, rec);
    if (table != 0 || !(rec.flags & (FLAG_VARIABLE | FLAG_TARGET))) return;
    // a name of the names file
    std::string name;
    if ((rec.flags & FLAG_VARIABLE) && REGISTER_NAME(static_cast<int>(rec.addr)))
        S.LABEL = S.names.registers[rec.addr];
    else if ((rec.flags & FLAG_VARIABLE) && !S.ONE_PASS && PART_REGISTER_NAME(rec.addr, name) &&
             !IS_VASK_WORD(name))  // a VASK word would stand for VASK's address, not this one
        S.LABEL = name;
    else if ((rec.flags & FLAG_TARGET) && LABEL_NAME(rec.addr, name))
        S.LABEL = name;
}

void HEX_OF(uint32_t value, int n) {
    char digits[String60::capacity()];
    S.HEX = std::string_view(digits, hex_digits(digits, value, n));
}

std::string HEX_TEXT(uint32_t value) {
    HEX_OF(value, -4);
    return "16'" + S.HEX.str();
}

bool HAS_TARGET_AT(uint32_t addr) {
    const int front = front_of(0, addr);
    if (front >= 0) {
        for (int r = front; r >= 0; r = S.records[r].next)
            if (S.records[r].flags & FLAG_TARGET) return true;
        return false;
    }
    const std::vector<int> *group = front == -2 ? group_of(0, addr) : nullptr;
    if (group == nullptr) return false;
    for (int r : *group)
        if (S.records[r].flags & FLAG_TARGET) return true;
    return false;
}

}  // namespace dis
