// DIS_C5X names file. One entry a line, blanks or tabs between the fields,
// ";" begins a comment; the kind of a line in any letter case:
//
//   LABEL    address  NAME          a program address
//   REG      register NAME          a register (0 to 31)
//   BIT      register bit NAME      a bit of a register (0 to 7)
//   LITERAL  value NAME [from [to]] a literal (0 to 255), where instructions use it
//   CODE     from to                a range that is code
//   DATA     from to                a range that is data
//   TABLE    from to                a range that is a table of RETLW words
//   COMMENT  address text           a comment line in front of an address
//
// Numbers are hexadecimal as 16'1F or 0x1F, or decimal. Names are upper-cased.
#include "names_file.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "dis.h"
#include "hex_reader.h"
#include "names.h"

namespace dis {

namespace {

enum class Kind { LABEL, REG, BIT, LITERAL, CODE, DATA, TABLE, COMMENT };
// kind, keyword
struct LineKind {
    Kind kind;
    const char *keyword;
};
static const LineKind LINE_KINDS[] = {
    {Kind::LABEL, "LABEL"}, {Kind::REG, "REG"},   {Kind::BIT, "BIT"},         {Kind::LITERAL, "LITERAL"},
    {Kind::CODE, "CODE"},   {Kind::DATA, "DATA"}, {Kind::TABLE, "TABLE"},       {Kind::COMMENT, "COMMENT"},
};

// Names the output already gives a meaning: registers and condition words.
static const char *const RESERVED_NAMES[] = {
    "W",     "F",     "RTCC",   "PCL",   "FSR",   "PORTA", "PORTB", "PORTC", "OPTION", "TRISA",
    "TRISB", "TRISC", "CC",     "DC",    "ZC",    "CS",    "DS",    "ZS",    "BC",     "BS",
};

// Longest name accepted: 32 characters pass, 33 are refused.
constexpr size_t NAME_CAPACITY = 32;

// A cursor over one line. The caller sets text, counts line and puts pos back to 0 for each line;
// the field readers then move pos forward from field to field.
struct Reader {
    std::string file;
    int line = 0;
    std::string text;
    size_t pos = 0;

    // Does not return, so the callers go on after a check as if the value were good.
    [[noreturn]] void fail(const std::string &what) const {
        FATAL_IN_FILE(11, file, line, what);
    }
    void skip_blanks() {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    }
    // Moves pos over blanks as well, so a caller that gets false stands on the first character of
    // the next field.
    bool at_end() {
        skip_blanks();
        return pos >= text.size() || text[pos] == ';';
    }
    // Gives an empty string at the end of the line or at a comment. A ";" ends a word without a
    // blank in front: "LOOP;x" gives "LOOP".
    std::string word() {
        skip_blanks();
        size_t start = pos;
        while (pos < text.size() && text[pos] != ' ' && text[pos] != '\t' && text[pos] != ';') ++pos;
        return text.substr(start, pos - start);
    }
    // The prefix chooses the base: "16'1F" and "0x1F" both give 31, while "1F" fails because F is
    // no decimal digit.
    uint32_t number(const char *what) {
        std::string w = word();
        if (w.empty()) fail(std::string(what) + " expected");
        std::string digits = w;
        int base = 10;
        // The size test asks for at least one character behind the prefix, so the digit string is
        // never empty.
        if (w.size() > 3 && w.compare(0, 3, "16'") == 0) {
            digits = w.substr(3);
            base = 16;
        } else if (w.size() > 2 && (w.compare(0, 2, "0x") == 0 || w.compare(0, 2, "0X") == 0)) {
            digits = w.substr(2);
            base = 16;
        }
        uint64_t value = 0;
        for (char c : digits) {
            const int d = HEX_DIGIT(c);
            if (d < 0 || d >= base) fail("not a number: " + w);
            value = value * base + static_cast<uint64_t>(d);
            // Tested after each digit: value is at most 0xFFFFFFFF before the next step, so the
            // 64-bit product cannot overflow, however long the word is.
            if (value > 0xFFFFFFFFu) fail("number too large: " + w);
        }
        return static_cast<uint32_t>(value);
    }
    // Gives the upper-cased form, which is also the form compared, so names that differ in letter
    // case alone count as the same name.
    std::string name() {
        std::string w = word();
        if (w.empty()) fail("a name expected");
        const std::string upper = platform::upper_cased(w);
        // upper[0] may be read because an empty word has already failed. The cast keeps characters
        // above 127 from reaching isalpha as negative values, which it does not allow.
        bool valid = upper.size() <= NAME_CAPACITY && (std::isalpha(static_cast<unsigned char>(upper[0])) || upper[0] == '_');
        for (char c : upper)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') valid = false;
        for (const char *r : RESERVED_NAMES)
            if (upper == r) valid = false;
        if (!valid) fail("not a valid VASK symbol: " + w);
        return upper;
    }
    void end_of_line() {
        if (!at_end()) fail("more than the line needs: " + text.substr(pos));
    }
};

// The area list rebuilt with [from, to] of one kind, neighbours of one kind joined.
void lay_over(uint32_t from, uint32_t to, bool program) {
    // Areas are half-open, [start, end). With one program area [0, 0x200), laying data over 0x10
    // to 0x1F gives program [0, 0x10), data [0x10, 0x20) and program [0x20, 0x200).
    std::vector<AreaRecord> out;
    // Drops empty pieces, so the caller may pass all three parts of a split without testing them,
    // and extends the last area when the new piece touches it and is of the same kind.
    auto add = [&out](uint32_t start, uint32_t end, bool is_program) {
        if (start >= end) return;
        if (!out.empty() && out.back().is_program == is_program && out.back().end == start)
            out.back().end = end;
        else
            out.push_back({start, end, is_program});
    };
    // The names file gives the last address itself; the areas want the one behind it.
    uint32_t end = to + 1;
    for (const AreaRecord &a : S.areas) {
        if (a.end <= from || a.start >= end) {
            add(a.start, a.end, a.is_program);
            continue;
        }
        // The part in front, the part covered and the part behind. Only the covered part changes
        // its kind, and gaps between areas stay gaps.
        add(a.start, std::max(a.start, from), a.is_program);
        add(std::max(a.start, from), std::min(a.end, end), program);
        add(std::min(a.end, end), a.end, a.is_program);
    }
    S.areas = out;
}

// The name the run itself gives an entry of a names file: a names file
// written with /W: holds them, and read back they must change nothing.
std::string generated_name(int table, uint32_t value, int width, uint8_t flags) {
    SymbolRecord rec;
    rec.addr = value;
    rec.width = static_cast<uint8_t>(width);
    rec.flags = flags;
    return GENERATED_LABEL(table, rec);
}

}  // namespace

// The result depends on the register names read and on HAS_PORT_C, so it is final only when both
// are settled. Bit 2 of register 0 without a name gives "INDF_2"; register 7 counts as a port only
// where the part has port C.
std::string GENERATED_BIT_NAME(int reg, int bit) {
    // the register as the statements show it, and the bit
    std::string name;
    auto named_reg = S.names.registers.find(static_cast<uint32_t>(reg));
    if (named_reg != S.names.registers.end()) {
        name = named_reg->second;
    } else if (reg <= 6 || (reg == 7 && HAS_PORT_C())) {
        name = reg == 0 ? "INDF" : REG_NAME(reg);
    } else {
        // HEX_OF leaves its digits in S.HEX, so whatever stood there before is lost.
        HEX_OF(static_cast<uint32_t>(reg), 1);
        name = "V_" + S.HEX.str();
    }
    return name + "_" + std::to_string(bit);
}

void READ_NAMES_FILE(const std::string &file, bool given) {
    Names &n = S.names;
    platform::TextFile f;
    if (!f.open_read(file)) {
        if (given) FATAL_IN_FILE(12, file, 0, "cannot open the names file");
        return;
    }
    n.file = file;
    Reader r;
    r.file = file;
    std::set<std::string> names_seen;
    auto new_name = [&r, &names_seen](const std::string &name) {
        if (!names_seen.insert(name).second) r.fail("the name " + name + " is given twice");
        return name;
    };
    auto address = [&](const char *what) {
        uint32_t a = r.number(what);
        n.address_lines.emplace(a, r.line);
        return a;
    };
    while (!f.eof()) {
        r.text = f.read_line();
        ++r.line;
        r.pos = 0;
        if (r.at_end()) continue;
        const std::string keyword = platform::upper_cased(r.word());
        const LineKind *kind = nullptr;
        for (const LineKind &k : LINE_KINDS)
            if (keyword == k.keyword) kind = &k;
        if (!kind) r.fail("unknown kind of line: " + keyword);
        switch (kind->kind) {
        case Kind::LABEL: {
            uint32_t a = r.number("an address");
            std::string name = new_name(r.name());
            if (name == generated_name(0, a, 9, FLAG_TARGET)) break;  // the label the run gives it
            n.address_lines.emplace(a, r.line);
            if (!n.labels.emplace(a, name).second) r.fail("the address " + HEX_TEXT(a) + " is named twice");
            break;
        }
        case Kind::REG: {
            uint32_t reg = r.number("a register");
            if (reg > 31) r.fail("no register: " + HEX_TEXT(reg));
            std::string name = new_name(r.name());
            if (name == generated_name(0, reg, 8, FLAG_VARIABLE)) break;
            if (!n.registers.emplace(reg, name).second) r.fail("the register " + HEX_TEXT(reg) + " is named twice");
            break;
        }
        case Kind::BIT: {
            uint32_t reg = r.number("a register");
            if (reg > 31) r.fail("no register: " + HEX_TEXT(reg));
            uint32_t bit = r.number("a bit");
            if (bit > 7) r.fail("no bit: " + std::to_string(bit));
            std::string name = new_name(r.name());
            std::pair<int, int> key(static_cast<int>(reg), static_cast<int>(bit));
            if (!n.bits.emplace(key, NamedBit{name, false}).second) r.fail("the bit is named twice");
            break;
        }
        case Kind::LITERAL: {
            uint32_t value = r.number("a value");
            if (value > 255) r.fail("no literal: " + HEX_TEXT(value));
            std::string name = new_name(r.name());
            uint32_t from = 0, to = 0xFFFFFFFF;
            if (!r.at_end()) from = to = r.number("an address");
            if (!r.at_end()) to = r.number("an address");
            if (to < from) r.fail("the range ends before it starts");
            if (name == generated_name(3, value, 8, 0) && from == 0 && to == 0xFFFFFFFF) break;
            n.literals.push_back({value, from, to, name, false});
            break;
        }
        case Kind::CODE:
        case Kind::DATA:
        case Kind::TABLE: {
            uint32_t from = address("an address");
            uint32_t to = address("an address");
            if (to < from) r.fail("the range ends before it starts");
            std::vector<AddressRange> &ranges = kind->kind == Kind::CODE   ? n.code
                                                : kind->kind == Kind::DATA ? n.data
                                                                           : n.tables;
            ranges.push_back({from, to, r.line});
            break;
        }
        case Kind::COMMENT: {
            uint32_t a = address("an address");
            r.skip_blanks();
            n.comments.emplace_back(a, r.text.substr(r.pos));
            r.pos = r.text.size();
            break;
        }
        }
        r.end_of_line();
    }
    f.close();
    std::stable_sort(n.comments.begin(), n.comments.end(),
                     [](const std::pair<uint32_t, std::string> &a, const std::pair<uint32_t, std::string> &b) {
                         return a.first < b.first;
                     });
}

void CHECK_NAMES() {
    Names &n = S.names;
    if (!n.file.empty()) NOTE(NOTE_NAMES_READ, n.file);
    // a bit named as the run names it in a written names file (the processor
    // now known) is no name of the user's
    for (auto it = n.bits.begin(); it != n.bits.end();)
        it = it->second.name == GENERATED_BIT_NAME(it->first.first, it->first.second) ? n.bits.erase(it) : std::next(it);
    uint64_t words = S.image_bytes.size() / 2;
    for (const auto &a : n.address_lines) {
        // Unsigned subtraction covers both sides with one test: with a start of 0x100, address
        // 0xFF becomes 0xFFFFFFFF, which is beyond the number of words.
        if (static_cast<uint32_t>(a.first - S.START_ADDR) >= words)
            FATAL_IN_FILE(11, n.file, a.second, "the address " + HEX_TEXT(a.first) + " lies outside the image");
    }
}

bool REGISTER_NAME(int f) { return !S.ONE_PASS && S.names.registers.count(static_cast<uint32_t>(f)) != 0; }

// In pass 2 the bit is recorded even when it has no name, since WRITE_NAMES_FILE lists the bits
// seen. When the result is false, name is left untouched.
bool BIT_NAME(int f, int b, std::string &name) {
    if (S.PASS_2 && !S.ONE_PASS) {
        // Guards the index into bit_seen; a pair outside the array goes to the set each time.
        const bool small = f >= 0 && f < 32 && b >= 0 && b < 8;
        if (!small || !S.names.bit_seen[f][b]) S.names.bits_seen.insert({f, b});
        if (small) S.names.bit_seen[f][b] = true;
    }
    if (S.ONE_PASS) return false;
    auto it = S.names.bits.find({f, b});
    if (it == S.names.bits.end()) return false;
    if (S.PASS_2) it->second.used = true;
    name = it->second.name;
    return true;
}

bool LITERAL_NAME(int k, std::string &name) {
    if (S.ONE_PASS) return false;
    // of the names whose range holds the instruction, the one of the narrowest range
    NamedLiteral *best = nullptr;
    for (NamedLiteral &l : S.names.literals) {
        if (l.value != static_cast<uint32_t>(k) || S.INSTR_ADDR < l.from || S.INSTR_ADDR > l.to) continue;
        // A range 0x10 to 0x1F (width 15) wins over a name that holds everywhere. The strict
        // comparison lets the earlier line win between equal widths.
        if (!best || l.to - l.from < best->to - best->from) best = &l;
    }
    if (!best) return false;
    if (S.PASS_2) best->used = true;
    name = best->name;
    return true;
}

bool LABEL_NAME(uint32_t addr, std::string &name) {
    if (S.ONE_PASS) return false;
    auto it = S.names.labels.find(addr);
    if (it == S.names.labels.end()) return false;
    name = it->second;
    return true;
}

bool NAMED_ADDRESS(uint32_t addr) {
    if (S.ONE_PASS) return false;
    const auto &c = S.names.comments;
    // Finds the first comment at or behind addr, so its address must still be compared.
    auto it = std::lower_bound(c.begin(), c.end(), addr,
                               [](const std::pair<uint32_t, std::string> &e, uint32_t a) { return e.first < a; });
    return S.names.labels.count(addr) != 0 || (it != c.end() && it->first == addr);
}

void LABEL_WRITTEN(uint32_t addr) {
    if (S.names.labels.count(addr) != 0) S.names.label_written[addr] = true;
}

void WRITE_COMMENTS(uint32_t addr) {
    Names &n = S.names;
    // Takes in comments at addresses passed over since the last call: with comments at 0x10 and
    // 0x11, a call for 0x12 writes both. Calls must therefore come in rising address order.
    while (n.next_comment < n.comments.size() && n.comments[n.next_comment].first <= addr) {
        WRITE_INDENTED("; " + n.comments[n.next_comment].second);
        ++n.next_comment;
    }
}

// The symbol stands for the bit number alone, not the register: bit 5 is written as 16'05.
void WRITE_NAMED_BITS() {
    for (const auto &b : S.names.bits)
        if (b.second.used) WRITE_INDENTED(b.second.name + "\t=\t16'0" + std::to_string(b.first.second));
}

void WRITE_NAMED_LITERALS() {
    for (const NamedLiteral &l : S.names.literals) {
        if (!l.used) continue;
        HEX_OF(l.value, 1);
        WRITE_INDENTED(l.name + "\t=\t16'" + S.HEX.str());
    }
}

void WRITE_NAMED_LABELS() {
    for (const auto &l : S.names.labels) {
        // An address never passed to LABEL_WRITTEN has no entry, and the lookup then gives false,
        // so the label is defined here by its location.
        if (S.names.label_written[l.first]) continue;
        WRITE_INDENTED("\t.LOC\t" + HEX_TEXT(l.first));
        WRITE_INDENTED(l.second + ":");
    }
}

// Data is laid last, so it wins where a CODE and a DATA range overlap; within one kind the later
// line wins.
void APPLY_NAMED_RANGES() {
    for (const AddressRange &r : S.names.code) lay_over(r.from, r.to, true);
    for (const AddressRange &r : S.names.data) lay_over(r.from, r.to, false);
}

void WRITE_NAMES_FILE() {
    Names &n = S.names;
    if (n.write_file.empty()) return;
    platform::TextFile &f = S.names_output;
    f.writeln("; names of " + S.FILE_NAME.str() + ", written by DIS_C5X: rename and read them with /N:file");
    std::set<uint32_t> done;
    for (const auto &group : S.tables[0]) {
        for (int r : group.second) {
            const SymbolRecord &rec = S.records[r];
            if (!(rec.flags & FLAG_TARGET) || !(rec.marks & MARK_TARGET_USED) || done.count(rec.addr)) continue;
            done.insert(rec.addr);
            S.CUR_SYMBOL = r;
            MAKE_LABEL(0);
            f.writeln("LABEL\t" + HEX_TEXT(rec.addr) + "\t" + S.LABEL.str());
        }
    }
    for (const auto &l : n.labels)
        if (!done.count(l.first)) f.writeln("LABEL\t" + HEX_TEXT(l.first) + "\t" + l.second);
    for (const auto &group : S.tables[0]) {
        for (int r : group.second) {
            const SymbolRecord &rec = S.records[r];
            if (!(rec.flags & FLAG_VARIABLE) || !(rec.marks & MARK_USED)) continue;
            S.CUR_SYMBOL = r;
            MAKE_LABEL(0);
            f.writeln("REG\t" + HEX_TEXT(rec.addr) + "\t" + S.LABEL.str());
        }
    }
    for (const auto &b : n.bits_seen) {
        auto named = n.bits.find(b);
        const std::string name = named != n.bits.end() ? named->second.name : GENERATED_BIT_NAME(b.first, b.second);
        f.writeln("BIT\t" + HEX_TEXT(static_cast<uint32_t>(b.first)) + "\t" + std::to_string(b.second) + "\t" + name);
    }
    for (const auto &group : S.tables[3]) {
        for (int r : group.second) {
            const SymbolRecord &rec = S.records[r];
            if (!(rec.marks & MARK_USED)) continue;
            S.CUR_SYMBOL = r;
            MAKE_LABEL(3);
            f.writeln("LITERAL\t" + HEX_TEXT(rec.addr) + "\t" + S.LABEL.str());
        }
    }
    for (const NamedLiteral &l : n.literals) {
        std::string line = "LITERAL\t" + HEX_TEXT(l.value) + "\t" + l.name;
        if (l.from != 0 || l.to != 0xFFFFFFFF) line += "\t" + HEX_TEXT(l.from) + "\t" + HEX_TEXT(l.to);
        f.writeln(line);
    }
    if (!S.NO_AREAS)
        for (const AreaRecord &a : S.areas)
            if (a.end > a.start)
                f.writeln(std::string(a.is_table ? "TABLE" : a.is_program ? "CODE" : "DATA") + "\t" + HEX_TEXT(a.start) +
                          "\t" + HEX_TEXT(a.end - 1));
    for (const auto &c : n.comments) f.writeln("COMMENT\t" + HEX_TEXT(c.first) + "\t" + c.second);
    if (!f.close()) {
        S.FILE_NAME = platform::upper_cased(n.write_file);
        FATAL(5);
    }
    platform::con_writeln("Names written: " + n.write_file);
}

}  // namespace dis
