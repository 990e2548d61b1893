// DIS_C5X program and data areas: from the start address the code is followed
// to the next unconditional jump or the image end, jump and call targets are
// explored depth first, and the gaps between the stretches of code become
// data areas.
//
// The search for the next jump, call or end ahead of an address uses sorted
// arrays instead of a walk over the whole table, so that large images with
// many targets take about linear time; the choice on equal keys is the one
// the walk in table order makes.
#include <algorithm>

#include "dis.h"

namespace dis {

using platform::con_writeln;

namespace {

// A place where code starts that no jump or call of the image names: the
// reset vector, the interrupt vector, a CODE range of the names file, the entries of a table
// behind a computed jump.
struct EntryPoint {
    uint32_t addr;
    char trace;  // the character the area trace shows for it
};

struct EndMarker {
    uint32_t addr;
    uint32_t ref;
    int record;
};

struct Target {
    uint32_t ref;
    int pos;  // place in the walk over table 0
    int record;
};

struct Found {
    enum Kind { NOTHING, END, TARGET } kind = NOTHING;
    int record = -1;
};

// The candidates of FIND_NEXT, prepared once from table 0.
struct Candidates {
    std::vector<EndMarker> ends;   // in table order, that is by address
    std::vector<int> end_pos;      // place of each end marker in the walk
    std::vector<uint32_t> max_ref; // segment tree: greatest ref of the end markers below a node
    size_t leaves = 1;
    std::vector<Target> targets;   // by ref, then by place in the walk
    std::vector<size_t> next_free; // the next target not yet taken (with path halving)
};

void prepare(Candidates &c) {
    int pos = 0;
    for (const auto &group : S.tables[0]) {
        for (int r : group.second) {
            const SymbolRecord &rec = S.records[r];
            if (rec.flags & FLAG_END) {
                c.ends.push_back({rec.addr, rec.ref, r});
                c.end_pos.push_back(pos);
            } else if (rec.flags & FLAG_TARGET) {
                c.targets.push_back({rec.ref, pos, r});
            }
            ++pos;
        }
    }
    while (c.leaves < c.ends.size()) c.leaves *= 2;
    c.max_ref.assign(2 * c.leaves, 0);
    for (size_t i = 0; i < c.ends.size(); ++i) c.max_ref[c.leaves + i] = c.ends[i].ref;
    for (size_t i = c.leaves - 1; i >= 1; --i) c.max_ref[i] = std::max(c.max_ref[2 * i], c.max_ref[2 * i + 1]);

    std::sort(c.targets.begin(), c.targets.end(), [](const Target &a, const Target &b) {
        return a.ref != b.ref ? a.ref < b.ref : a.pos < b.pos;
    });
    c.next_free.resize(c.targets.size() + 1);
    for (size_t i = 0; i <= c.targets.size(); ++i) c.next_free[i] = i;
    for (size_t i = 0; i < c.targets.size(); ++i)
        if (S.records[c.targets[i].record].marks & MARK_TAKEN) c.next_free[i] = i + 1;
}

size_t free_target(Candidates &c, size_t i) {
    while (c.next_free[i] != i) {
        c.next_free[i] = c.next_free[c.next_free[i]];
        i = c.next_free[i];
    }
    return i;
}

// The first end marker at or behind index from whose ref is at least cur.
size_t first_end(const Candidates &c, size_t from, uint32_t cur) {
    if (from >= c.ends.size()) return c.ends.size();
    // climb from the leaf until a right part holds a ref high enough, then descend
    size_t node = c.leaves + from;
    if (c.max_ref[node] >= cur) return from;
    for (;;) {
        while (node & 1) {  // a right child: go up until a left child
            node >>= 1;
            if (node == 0) return c.ends.size();
        }
        if (node == 0) return c.ends.size();
        ++node;  // its right sibling
        if (c.max_ref[node] >= cur) break;
    }
    while (node < c.leaves) node = c.max_ref[2 * node] >= cur ? 2 * node : 2 * node + 1;
    size_t i = node - c.leaves;
    return i < c.ends.size() ? i : c.ends.size();
}

Found FIND_NEXT(Candidates &c, uint32_t cur) {
    for (;;) {
        // end markers: ref and addr at or above cur, key addr
        size_t from = std::lower_bound(c.ends.begin(), c.ends.end(), cur,
                                       [](const EndMarker &e, uint32_t v) { return e.addr < v; }) -
                      c.ends.begin();
        size_t e = first_end(c, from, cur);
        bool have_end = e < c.ends.size();
        // targets not taken: ref at or above cur, key ref
        size_t t = std::lower_bound(c.targets.begin(), c.targets.end(), cur,
                                    [](const Target &x, uint32_t v) { return x.ref < v; }) -
                   c.targets.begin();
        t = free_target(c, t);
        bool have_target = t < c.targets.size();

        if (!have_end && !have_target) return Found();
        bool take_target = have_target;
        if (have_end && have_target) {
            uint32_t end_key = c.ends[e].addr, target_key = c.targets[t].ref;
            take_target = target_key != end_key ? target_key < end_key : c.targets[t].pos < c.end_pos[e];
        }
        Found found;
        if (!take_target) {
            found.kind = Found::END;
            found.record = c.ends[e].record;
            S.records[found.record].marks |= MARK_TAKEN;
            return found;
        }
        found.kind = Found::TARGET;
        found.record = c.targets[t].record;
        S.records[found.record].marks |= MARK_TAKEN;
        c.next_free[t] = t + 1;
        // an instruction right behind an unconditional jump is followed only
        // when some jump or call leads to it
        uint32_t ref = c.targets[t].ref;
        if (have_end && ref == c.ends[e].addr && !HAS_TARGET_AT(ref)) continue;
        return found;
    }
}

// Does some area cover an address (start <= address < end)? The starts are
// the start address, the targets and the entry points; the end of an area
// only grows, so a prefix maximum over the starts answers it.
struct Coverage {
    std::vector<uint32_t> starts;
    std::vector<uint32_t> max_end;  // Fenwick tree, 1-based

    void prepare(const std::vector<uint32_t> &more) {
        starts.push_back(S.START_ADDR);
        for (const auto &group : S.tables[0])
            if (group.first >= S.START_ADDR && group.first < S.END_ADDR) starts.push_back(group.first);
        // the start address and the addresses of table 0 come sorted: only the others need sorting
        const size_t sorted = starts.size();
        starts.insert(starts.end(), more.begin(), more.end());
        std::sort(starts.begin() + sorted, starts.end());
        std::inplace_merge(starts.begin(), starts.begin() + sorted, starts.end());
        starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
        max_end.assign(starts.size() + 1, 0);
    }
    void update(const AreaRecord &a) {
        size_t i = std::lower_bound(starts.begin(), starts.end(), a.start) - starts.begin() + 1;
        for (; i < max_end.size(); i += i & (~i + 1)) max_end[i] = std::max(max_end[i], a.end);
    }
    bool covers(uint32_t address) const {
        size_t i = std::upper_bound(starts.begin(), starts.end(), address) - starts.begin();
        uint32_t best = 0;
        for (; i > 0; i -= i & (~i + 1)) best = std::max(best, max_end[i]);
        return best > address;
    }
};

bool in_image(uint32_t address) { return address >= S.START_ADDR && address < S.END_ADDR; }

// Computed jumps: an instruction that writes PCL (register 2) jumps to where
// W or the bit operation puts it. Bits 15..12 of such a word are 0.
constexpr int PCL = 2;
struct PclWrite {
    uint16_t mask;
    uint16_t value;
};
static const PclWrite PCL_WRITES[] = {
    {0xFFFF, 0x0022},  // MOVWF PCL
    {0xFFFF, 0x0062},  // CLRF PCL
    {0xFF1F, 0x0402},  // BCF PCL,b
    {0xFF1F, 0x0502},  // BSF PCL,b
    {0xFFFF, 0x01E2},  // ADDWF PCL,F
    {0xFFFF, 0x00A2},  // SUBWF PCL,F
    {0xFFFF, 0x0122},  // IORWF PCL,F
    {0xFFFF, 0x0162},  // ANDWF PCL,F
    {0xFFFF, 0x01A2},  // XORWF PCL,F
    {0xFFFF, 0x02A2},  // INCF PCL,F
    {0xFFFF, 0x00E2},  // DECF PCL,F
    {0xFFFF, 0x0262},  // COMF PCL,F
    {0xFFFF, 0x0322},  // RRF PCL,F
    {0xFFFF, 0x0362},  // RLF PCL,F
    {0xFFFF, 0x03A2},  // SWAPF PCL,F
};
constexpr int MOVWF_PCL = 0x0022;
constexpr int ADDWF_PCL_F = 0x01E2;
constexpr int SUBWF_PCL_F = 0x00A2;

bool is_movlw(int w) { return (w & 0xFF00) == 0x0C00; }
bool is_movf_to_w(int w) { return (w & 0xFFE0) == 0x0200; }
bool is_movwf(int w) { return (w & 0xFFE0) == 0x0020; }
bool is_table_entry(int w) { return (w & 0xFF00) == 0x0800 || (w & 0xFE00) == 0x0A00; }  // RETLW, GOTO
bool is_call(int w) { return (w & 0xFF00) == 0x0900; }
// W := W op f: ADDWF f,W, IORWF f,W (an index added to a base in W)
bool adds_register_to_w(int w) { return (w & 0xFFE0) == 0x01C0 || (w & 0xFFE0) == 0x0100; }
bool is_iorlw(int w) { return (w & 0xFF00) == 0x0D00; }

// A base that W holds plus an index where the word at an address uses W:
// MOVLW base then ADDWF or IORWF of a register into W, or IORLW base.
bool w_is_base_and_index(uint32_t at, uint32_t &base) {
    int one = 0, two = 0;
    if (at < S.START_ADDR + 1 || HOLE_AT(at - 1) || !WORD_AT(at - 1, one)) return false;
    if (is_iorlw(one)) {
        base = static_cast<uint32_t>(one & 0xFF);
        return true;
    }
    if (!adds_register_to_w(one) || at < S.START_ADDR + 2 || HOLE_AT(at - 2) || !WORD_AT(at - 2, two) ||
        !is_movlw(two))
        return false;
    base = static_cast<uint32_t>(two & 0xFF);
    return true;
}

// A write to PCL sets bits 7..0 of the program counter and clears bit 8;
// the page bits are taken to be those of the instruction.
uint32_t in_page(uint32_t at, uint32_t low) { return (at & ~0x1FFu) | (low & 0xFF); }

// The table words (RETLW, GOTO) from an address on, up to the next 256-word
// boundary, which a write to PCL cannot pass.
void add_table_words(uint32_t from, std::vector<uint32_t> &entries) {
    int w = 0;
    for (uint32_t e = from; in_image(e) && !HOLE_AT(e) && WORD_AT(e, w) && is_table_entry(w); ++e) {
        entries.push_back(e);
        if (((e + 1) & 0xFF) == 0) break;
    }
}

// Code that only a computed jump reaches: where a word must be code for the
// entries to count, and the entries.
struct JumpSource {
    uint32_t at;
    std::vector<uint32_t> entries;
    bool followed;
};

// Every computed jump of the image gives the table behind it (the RETLW and
// GOTO words that follow, up to the next 256-word boundary) and, behind a
// MOVLW, the one address W makes. A register moved into PCL (MOVF r,W then
// MOVWF PCL) holds code addresses: each MOVLW k, MOVWF r gives one. Where W
// is a base and an index (MOVLW base, ADDWF i,W, then MOVWF PCL, or a CALL
// of a routine that starts with MOVWF PCL), the table words from the base on.
std::vector<JumpSource> find_jump_sources() {
    std::vector<JumpSource> sources;
    std::vector<bool> jump_register(32, false);
    int w = 0, before = 0;
    for (uint32_t a = S.START_ADDR + 1; in_image(a) && WORD_AT(a, w); ++a)
        if (w == MOVWF_PCL && WORD_AT(a - 1, before) && is_movf_to_w(before)) jump_register[before & 31] = true;

    for (uint32_t a = S.START_ADDR; in_image(a) && WORD_AT(a, w); ++a) {
        uint32_t base = 0;
        int first = 0;
        if (is_call(w) && w_is_base_and_index(a, base)) {
            const uint32_t routine = in_page(a, static_cast<uint32_t>(w & 0xFF));
            if (in_image(routine) && WORD_AT(routine, first) && first == MOVWF_PCL) {
                JumpSource source{a, {}, false};
                add_table_words(in_page(routine, base), source.entries);
                if (!source.entries.empty()) sources.push_back(source);
            }
            continue;
        }
        const bool into_jump_register = is_movwf(w) && (w & 31) != PCL && jump_register[w & 31];
        if (!into_jump_register && !WRITES_PCL(w)) continue;  // most words: neither
        bool after_movlw = a != S.START_ADDR && WORD_AT(a - 1, before) && is_movlw(before);
        uint32_t k = static_cast<uint32_t>(before & 0xFF);
        if (after_movlw && into_jump_register) {
            sources.push_back({a - 1, {in_page(a - 1, k)}, false});
            continue;
        }
        if (!WRITES_PCL(w)) continue;
        JumpSource source{a, {}, false};
        if (after_movlw && w == MOVWF_PCL) source.entries.push_back(in_page(a, k));
        if (after_movlw && w == ADDWF_PCL_F) source.entries.push_back(in_page(a, a + 1 + k));
        if (after_movlw && w == SUBWF_PCL_F) source.entries.push_back(in_page(a, a + 1 - k));
        if (w == MOVWF_PCL && w_is_base_and_index(a, base)) add_table_words(in_page(a, base), source.entries);
        add_table_words(a + 1, source.entries);
        if (!source.entries.empty()) sources.push_back(source);
    }
    return sources;
}

}  // namespace

namespace {

bool search_pcl_writes(int w) {
    for (const PclWrite &p : PCL_WRITES)
        if ((w & p.mask) == p.value) return true;
    return false;
}

}  // namespace

bool WRITES_PCL(int w) {
    // a word of two bytes: searched once per word value, then looked up
    static uint8_t known[1 << 16] = {};  // 0: not searched yet, 1: no, 2: yes
    if (w < 0 || w > 0xFFFF) return search_pcl_writes(w);
    uint8_t &k = known[w];
    if (k == 0) k = search_pcl_writes(w) ? 2 : 1;
    return k == 2;
}

std::map<uint32_t, std::vector<uint32_t>> COMPUTED_JUMPS() {
    std::map<uint32_t, std::vector<uint32_t>> jumps;
    for (const JumpSource &s : find_jump_sources()) {
        std::vector<uint32_t> &entries = jumps[s.at];
        entries.insert(entries.end(), s.entries.begin(), s.entries.end());
    }
    return jumps;
}

void FIND_PROGRAM_AREAS() {
    con_writeln("");
    std::vector<JumpSource> tables = find_jump_sources();
    // the entries of the part: its reset vector, its interrupt vector
    const uint32_t reset_vector = RESET_VECTOR();
    uint32_t interrupt_vector = 0;
    const bool interrupts = INTERRUPT_VECTOR(interrupt_vector) && in_image(interrupt_vector);
    std::vector<EntryPoint> entries;
    if (in_image(reset_vector)) entries.push_back({reset_vector, 'R'});
    if (interrupts) entries.push_back({interrupt_vector, 'I'});
    for (const AddressRange &r : S.names.code) entries.push_back({r.from, 'N'});  // forced code
    std::string legend = "Find Program areas: b(ack) E(nd) J(ump or call) s(ubtree) T(runcated)";
    if (!entries.empty() || !tables.empty()) legend += " R(eset vector) C(omputed jump table)";
    if (interrupts) legend += " I(nterrupt vector)";
    if (!S.names.code.empty()) legend += " N(ames file)";
    // the trace goes out behind the legend, which names F only where the
    // page flow gave a start
    std::string trace;
    auto con_write = [&trace](const std::string &step) { trace += step; };

    Candidates candidates;
    prepare(candidates);
    Coverage coverage;
    std::vector<uint32_t> entry_addresses;
    for (const EntryPoint &e : entries) entry_addresses.push_back(e.addr);
    for (const JumpSource &t : tables) entry_addresses.insert(entry_addresses.end(), t.entries.begin(), t.entries.end());
    coverage.prepare(entry_addresses);

    S.current_address = S.START_ADDR;
    S.areas.clear();
    S.areas.push_back({S.START_ADDR, S.START_ADDR, true});
    S.CUR_AREA = 0;
    S.stack.clear();

    auto set_end = [&coverage](uint32_t end) {
        S.areas[S.CUR_AREA].end = end;
        coverage.update(S.areas[S.CUR_AREA]);
    };
    auto start_area = [](uint32_t address) {
        S.areas.push_back({address, address, true});
        S.CUR_AREA = S.areas.size() - 1;
    };
    // going back: false when there is no saved position left
    auto go_back = [&con_write] {
        if (S.stack.empty()) return false;
        con_write("b");
        S.current_address = S.stack.back().addr;
        S.CUR_AREA = S.stack.back().area;
        S.stack.pop_back();
        return true;
    };
    // once everything reachable from the start is followed: the next entry
    // point no area covers yet (the reset and interrupt vectors, the entries of a table
    // behind a computed jump that lies in code, a range of the names file);
    // false when there is none left
    size_t next_entry = 0;
    size_t next_followed = 0;
    bool followed_start = false;
    auto next_start = [&] {
        for (;;) {
            while (next_entry < entries.size()) {
                const EntryPoint e = entries[next_entry++];
                con_write(std::string(1, e.trace));
                if (in_image(e.addr) && !coverage.covers(e.addr)) {
                    S.current_address = e.addr;
                    start_area(e.addr);
                    return true;
                }
            }
            bool more = false;
            for (JumpSource &t : tables) {
                if (t.followed || !coverage.covers(t.at)) continue;
                t.followed = true;
                for (uint32_t e : t.entries) entries.push_back({e, 'C'});
                more = true;
            }
            if (more) continue;
            // code the page flow reached that no area covers yet
            for (; next_followed < S.pages.size(); ++next_followed) {
                const uint32_t address = S.START_ADDR + static_cast<uint32_t>(next_followed);
                if (!S.pages[next_followed].reached || !in_image(address) || coverage.covers(address)) continue;
                con_write("F");
                followed_start = true;
                ++next_followed;
                S.current_address = address;
                start_area(address);
                return true;
            }
            return false;
        }
    };

    for (;;) {
        Found found = FIND_NEXT(candidates, S.current_address);
        if (found.kind == Found::END) {
            con_write("E");
            S.current_address = S.records[found.record].addr;
            set_end(S.current_address);
            if (!go_back() && !next_start()) break;
        } else if (found.kind == Found::TARGET) {
            const SymbolRecord &target = S.records[found.record];
            con_write("J");
            S.current_address = target.ref;
            set_end(S.current_address);
            con_write("s");
            S.stack.push_back({S.current_address, S.CUR_AREA});
            S.current_address = target.addr;
            if (in_image(S.current_address) && !coverage.covers(S.current_address))
                start_area(S.current_address);
            else
                go_back();  // covered already, or outside the image
        } else {
            con_write("T");
            if (!go_back() && !next_start()) break;
        }
    }

    if (followed_start) legend += " F(ollowed code)";
    con_writeln(legend);
    platform::con_write(trace);

    // the list is sorted by start; a new area stands behind those of its start
    std::stable_sort(S.areas.begin(), S.areas.end(),
                     [](const AreaRecord &a, const AreaRecord &b) { return a.start < b.start; });
    MERGE_AREAS();
    APPLY_NAMED_RANGES();
    FIND_TABLES();
    DESCRIBE_DATA();
    S.CUR_AREA = 0;
}

void MERGE_AREAS() {
    using platform::con_write;
    con_writeln("");
    con_write("Make Program areas contiguous: ");
    std::vector<AreaRecord> joined;
    for (const AreaRecord &a : S.areas) {
        if (!joined.empty() && a.start <= joined.back().end) {
            con_write(".");
            joined.back().end = std::max(joined.back().end, a.end);
        } else {
            joined.push_back(a);
        }
    }
    // the words between two stretches of code that read as code
    // (rounds: a GOTO may lead into words the last round took)
    for (size_t taken; (taken = TAKE_CODE_GAPS(joined)) > 0;)
        for (; taken > 0; --taken) con_write("+");

    con_writeln("");
    con_write("Add Data areas: ");
    S.areas.clear();
    for (size_t i = 0; i < joined.size(); ++i) {
        const AreaRecord &p = joined[i];
        S.areas.push_back(p);
        uint32_t next_start = i + 1 < joined.size() ? joined[i + 1].start : S.END_ADDR;
        if (p.end < next_start) {
            con_write("D");
            S.areas.push_back({p.end, next_start, false});
        }
    }
}

}  // namespace dis
