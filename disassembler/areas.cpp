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

using platform::con_write;
using platform::con_writeln;

namespace {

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
// the start address and the targets; the end of an area only grows, so a
// prefix maximum over the starts answers it.
struct Coverage {
    std::vector<uint32_t> starts;
    std::vector<uint32_t> max_end;  // Fenwick tree, 1-based

    void prepare() {
        starts.push_back(S.START_ADDR);
        for (const auto &group : S.tables[0])
            if (group.first >= S.START_ADDR && group.first < S.END_ADDR) starts.push_back(group.first);
        std::sort(starts.begin(), starts.end());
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

}  // namespace

void FIND_PROGRAM_AREAS() {
    con_writeln("");
    con_writeln("Find Program areas: b(ack) E(nd) J(ump or call) s(ubtree) T(runcated)");

    Candidates candidates;
    prepare(candidates);
    Coverage coverage;
    coverage.prepare();

    S.current_address = S.START_ADDR;
    S.areas.clear();
    S.areas.push_back({S.START_ADDR, S.START_ADDR, true});
    S.CUR_AREA = 0;
    S.depth = 0;

    auto set_end = [&coverage](uint32_t end) {
        S.areas[S.CUR_AREA].end = end;
        coverage.update(S.areas[S.CUR_AREA]);
    };
    // going back: false when there is no saved position left, that is done
    auto go_back = [] {
        if (S.depth == 0) return false;
        con_write("b");
        S.current_address = S.stack[S.depth].addr;
        S.CUR_AREA = S.stack[S.depth].area;
        --S.depth;
        return true;
    };

    for (;;) {
        Found found = FIND_NEXT(candidates, S.current_address);
        if (found.kind == Found::END) {
            con_write("E");
            S.current_address = S.records[found.record].addr;
            set_end(S.current_address);
            if (!go_back()) break;
        } else if (found.kind == Found::TARGET) {
            const SymbolRecord &target = S.records[found.record];
            con_write("J");
            S.current_address = target.ref;
            set_end(S.current_address);
            ++S.depth;
            if (S.depth > AREA_STACK_SIZE) FATAL(6);
            con_write("s");
            S.stack[S.depth] = {S.current_address, S.CUR_AREA};
            S.current_address = target.addr;
            if (S.current_address >= S.START_ADDR && S.current_address < S.END_ADDR &&
                !coverage.covers(S.current_address)) {
                S.areas.push_back({S.current_address, S.current_address, true});
                S.CUR_AREA = S.areas.size() - 1;
            } else {
                go_back();  // covered already, or outside the image
            }
        } else {
            con_write("T");
            if (!go_back()) break;
        }
    }

    // the list is sorted by start; a new area stands behind those of its start
    std::stable_sort(S.areas.begin(), S.areas.end(),
                     [](const AreaRecord &a, const AreaRecord &b) { return a.start < b.start; });
    MERGE_AREAS();
    S.CUR_AREA = 0;
}

void MERGE_AREAS() {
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
