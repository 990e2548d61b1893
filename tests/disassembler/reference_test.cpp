// The symbol table and the area detection use sorted arrays and trees for
// speed; here they are compared, on many random images, with the plain
// linked-list walks they replace.
#include <list>
#include <random>

#include "test_image.h"

namespace {

using dis::S;
using dis::SymbolRecord;

// Table 0 as the sorted linked list: records inserted in creation order.
std::vector<SymbolRecord> reference_table0() {
    // A std::list, since records go in at the middle and each insertion walks from the front,
    // which is the slow method the program's sorted table is compared with.
    std::list<SymbolRecord> list;
    std::vector<int> table0_records;
    // The groups come in table order, not creation order, so the record numbers are collected
    // first and sorted. Creation order matters because it decides where records of equal address
    // end up.
    for (const auto &group : S.tables[0])
        for (int r : group.second) table0_records.push_back(r);
    std::sort(table0_records.begin(), table0_records.end());  // creation order
    for (int r : table0_records) {
        const SymbolRecord &rec = S.records[r];
        if (list.empty()) {
            list.push_back(rec);
            continue;
        }
        // stop at the first record not below the value, or at the last record
        auto reached = list.begin();
        while (reached->addr < rec.addr && std::next(reached) != list.end()) ++reached;
        // Among records of equal address the newest goes first, except at the front of the list,
        // where the record at the head keeps its place. With X in front, adding A, B, C at one
        // address gives X, C, B, A; with A at the head it gives A, C, B.
        if (reached->addr == rec.addr) {
            // a new record of a known address: behind the record in front of it
            if (reached == list.begin())
                list.insert(std::next(reached), rec);
            else
                list.insert(reached, rec);
        } else if (rec.addr < reached->addr) {
            list.insert(reached, rec);
        } else {
            // The walk stopped at the last record and even that one is lower, so the new record
            // becomes the last.
            list.push_back(rec);
        }
    }
    return std::vector<SymbolRecord>(list.begin(), list.end());
}

// A half-open range of addresses: end is the first address behind the area, so start == end is an
// empty area. program is true for code and false for data.
struct Area {
    uint32_t start, end;
    bool program;
};

// The area detection as the walks over the lists do it (images without a
// reset vector or a computed jump).
bool reference_areas(std::vector<SymbolRecord> table, std::string &trace, std::vector<Area> &areas) {
    // The table is a copy, so the marks set below stay out of S.records and cannot influence the
    // program's own run. Each step appends to trace the same characters the program prints, so the
    // order of the steps is compared as well as the areas.
    const uint32_t start = S.START_ADDR, end_addr = S.END_ADDR;
    // Returns the index of the nearest record at or behind cur, or -1. An end counts by its own
    // address, a jump or call by the address it is used from. On a tie the record that stands
    // earlier in the table wins, so the order of equal addresses matters here.
    auto find_next = [&table](uint32_t cur) -> int {
        for (;;) {
            int chosen = -1, nearest_end = -1;
            uint32_t chosen_key = 0;
            for (size_t i = 0; i < table.size(); ++i) {
                const SymbolRecord &r = table[i];
                uint32_t key;
                if ((r.flags & dis::FLAG_END) && r.ref >= cur && r.addr >= cur) {
                    key = r.addr;
                    if (nearest_end < 0 || r.addr < table[nearest_end].addr) nearest_end = static_cast<int>(i);
                } else if ((r.flags & dis::FLAG_TARGET) && !(r.marks & dis::MARK_TAKEN) && r.ref >= cur) {
                    key = r.ref;
                } else {
                    continue;
                }
                if (chosen < 0 || key < chosen_key) {
                    chosen = static_cast<int>(i);
                    chosen_key = key;
                }
            }
            if (chosen < 0) return -1;
            // A target taken once is passed over in later searches, so each jump is followed only
            // once and the search comes to an end. Ends are not filtered by this mark and can be
            // found again from another path.
            table[chosen].marks |= dis::MARK_TAKEN;
            const SymbolRecord &c = table[chosen];
            // A jump used from the very address where the nearest path ends counts only if some
            // target record leads to that address. With an end at 5 and a jump used from 5, the
            // jump is dropped and the search repeated unless a record targets 5.
            if ((c.flags & dis::FLAG_TARGET) && nearest_end >= 0 && c.ref == table[nearest_end].addr) {
                bool reachable = false;
                for (const SymbolRecord &r : table)
                    if ((r.flags & dis::FLAG_TARGET) && r.addr == c.ref) reachable = true;
                if (!reachable) continue;
            }
            return chosen;
        }
    };

    // A linked list, because current_area and the stack hold iterators that must stay valid while
    // new areas are inserted between the old ones.
    std::list<Area> list{{start, start, true}};
    auto current_area = list.begin();
    uint32_t cur = start;
    std::vector<std::pair<uint32_t, std::list<Area>::iterator>> stack;
    // Resumes behind the last jump followed, in the area that was growing there. False means that
    // no path is left, which ends the walk.
    auto go_back = [&]() {
        if (stack.empty()) return false;
        trace += 'b';
        cur = stack.back().first;
        current_area = stack.back().second;
        stack.pop_back();
        return true;
    };
    // Follows one path at a time: an end closes the area and returns to the last jump, a jump or
    // call is entered at once with its place of use kept on the stack, and when nothing is found
    // the area keeps the end it has.
    for (;;) {
        int found = find_next(cur);
        if (found < 0) {
            trace += 'T';
            if (!go_back()) break;
        } else if (table[found].flags & dis::FLAG_END) {
            trace += 'E';
            cur = table[found].addr;
            current_area->end = cur;
            if (!go_back()) break;
        } else {
            trace += 'J';
            cur = table[found].ref;
            current_area->end = cur;
            trace += 's';
            stack.push_back({cur, current_area});
            cur = table[found].addr;
            // The end is exclusive, so an area that has not grown yet covers nothing, not even its
            // own start.
            bool covered = false;
            for (const Area &a : list)
                if (a.start <= cur && cur < a.end) covered = true;
            if (cur >= start && cur < end_addr && !covered) {
                auto at = list.begin();
                while (at != list.end() && at->start <= cur) ++at;
                // Goes in front of the first area that starts above cur, which keeps the list
                // sorted by start; the joining below compares neighbours only.
                current_area = list.insert(at, {cur, cur, true});
            } else {
                // The target is outside the image or already covered. The entry pushed just above
                // is taken off again, so the stack cannot be empty and the result needs no check.
                go_back();
            }
        }
    }
    trace += "\nMake Program areas contiguous: ";
    for (auto p = list.begin(); std::next(p) != list.end();) {
        auto a = std::next(p);
        if (a->start <= p->end) {
            trace += '.';
            // The maximum is needed because the next area may lie wholly inside this one: 0-5 and
            // 3-4 give 0-5, which then joins 5-9 to 0-9, with two dots in the trace.
            p->end = std::max(p->end, a->end);
            list.erase(a);
            p = list.begin();
        } else {
            p = a;
        }
    }
    // the words up to the next area that read as code: the pieces that end
    // in a GOTO or RETLW, taken one by one from the front, then from the back
    for (bool took = true; took;) {
    took = false;
    // The code areas as they stand when the round begins. Words taken during a round count as jump
    // targets only from the next round on, so the rounds repeat until one takes nothing.
    const std::vector<Area> known(list.begin(), list.end());
    auto is_code = [&known](uint32_t a) {
        for (const Area &k : known)
            if (k.start <= a && a < k.end) return true;
        return false;
    };
    // True for a GOTO or RETLW that is sure to be executed when reached. Behind a skip instruction
    // it may be jumped over and the path goes on: in 0x0643, 0x0A05 the first word is a bit test,
    // so the GOTO ends nothing.
    auto ends_path = [start](uint32_t at) {
        int w = 0, before = 0;
        if (!dis::WORD_AT(at, w) || ((w & 0xFE00) != 0x0A00 && (w & 0xFF00) != 0x0800)) return false;
        if (at == start || !dis::WORD_AT(at - 1, before)) return true;
        const bool skip = (before & 0xE00) == 0x600 || (before & 0xFC0) == 0x2C0 || (before & 0xFC0) == 0x3C0;
        return !skip;
    };
    // Checks the words from..to-1 as a whole; a single unsuitable word refuses the piece. A piece
    // of RETLW words alone is refused too, and so is an empty one. Unless it runs into code behind
    // it, its last word must end the path.
    auto piece_is_code = [&](uint32_t from, uint32_t to, bool falls_into_code, uint32_t gap_from, uint32_t gap_to) {
        bool only_retlw = true;
        int last = -1, run = 0;
        for (uint32_t at = from; at < to; ++at) {
            int w = 0;
            if (!dis::WORD_AT(at, w) || w == 0x0FFF || !dis::IS_INSTRUCTION(w)) return false;
            run = w == last ? run + 1 : 1;
            // Sixteen equal words in a row refuse the piece, fifteen still pass.
            if (run >= 16) return false;
            const bool jumps = (w & 0xFE00) == 0x0A00 || (w & 0xFF00) == 0x0900;
            // A GOTO carries nine address bits and a CALL eight: 0x0A2C and 0x092C both lead to
            // 0x2C, while 0x0B2C leads to 0x12C.
            const uint32_t target = (w & 0xFE00) == 0x0A00 ? w & 0x1FF : w & 0xFF;
            int tw = 0;
            // Measured against the whole gap, not the piece, so pieces may jump to one another
            // before either is known as code.
            const bool inside = target >= gap_from && target < gap_to && dis::WORD_AT(target, tw) &&
                                tw != 0x0FFF && dis::IS_INSTRUCTION(tw);
            if (jumps && !inside && !is_code(target)) return false;
            only_retlw = only_retlw && (w & 0xFF00) == 0x0800;
            last = w;
        }
        return from < to && !only_retlw && (falls_into_code || ends_path(to - 1));
    };
    for (auto p = list.begin(); p != list.end();) {
        auto a = std::next(p);
        const uint32_t from = p->end, to = a == list.end() ? end_addr : a->start;
        // The exclusive ends of the pieces. In a gap 10-20 with path ends at 13 and 19 they are 14
        // and 20. The gap's own end is added last in any case, so the vector is never empty.
        std::vector<uint32_t> ends;
        for (uint32_t at = from; at + 1 < to; ++at)
            if (ends_path(at)) ends.push_back(at + 1);
        ends.push_back(to);
        const bool behind = a != list.end();
        uint32_t front_end = from;
        size_t front = 0;
        // Takes pieces from the front until one fails. Only the last piece may lack an end of its
        // path, and only if an area follows for it to run into.
        while (front < ends.size() && piece_is_code(front_end, ends[front], front + 1 == ends.size() && behind, from, to))
            front_end = ends[front++];
        uint32_t back_start = to;
        // Then from the back, down to the pieces already taken, and only with an area behind. Each
        // piece tried here is followed by code, hence the true.
        for (size_t k = ends.size(); behind && front < ends.size() && k-- > front;) {
            const uint32_t piece_from = k == 0 ? from : ends[k - 1];
            if (!piece_is_code(piece_from, ends[k], true, from, to)) break;
            back_start = piece_from;
        }
        if (front_end > from) trace += '+';
        if (back_start < to) trace += '+';
        took = took || front_end > from || back_start < to;
        p->end = front_end;
        if (behind && back_start < to) a->start = back_start;
        if (behind && a->start <= p->end) {  // joined with the next area, whose gap comes next
            p->end = a->end;
            list.erase(a);
        } else {
            ++p;
        }
    }
    }
    trace += "\nAdd Data areas: ";
    // Whatever is still uncovered becomes data, so the areas now follow one another without a gap.
    // Areas 2-6 and 9-12 in an image ending at 15 get data at 6-9 and 12-15. The loop continues
    // from the inserted area, which leaves no gap behind it.
    for (auto p = list.begin(); p != list.end(); ++p) {
        auto a = std::next(p);
        uint32_t next = a == list.end() ? end_addr : a->start;
        if (p->end < next) {
            trace += 'D';
            p = list.insert(a, {p->end, next, false});
        }
    }
    areas.assign(list.begin(), list.end());
    return true;
}

std::vector<int> random_image(std::mt19937 &rnd) {
    // Zero is allowed, so empty images are tried too. The last group can carry the image up to two
    // words past n.
    int n = std::uniform_int_distribution<int>(0, 40)(rnd);
    auto pick = [&rnd](int below) { return std::uniform_int_distribution<int>(0, below - 1)(rnd); };
    std::vector<int> words;
    while (static_cast<int>(words.size()) < n) {
        // Reaches up to three addresses past n, so some jumps leave the image. At most 43, it
        // never touches the instruction bits it is combined with.
        int target = pick(n + 4);
        switch (pick(9)) {
        case 0: case 1: words.push_back(0x0A00 | target); break;          // GOTO
        case 2: words.push_back(0x0900 | (target & 0xFF)); break;         // CALL
        case 3: words.insert(words.end(), {0x0643, 0x0A00 | target}); break;  // JUMP,ZS
        case 4: words.insert(words.end(), {0x04A3, 0x04C3, 0x0900 | target}); break;  // PAGECALL
        case 5: words.push_back(0x0C00 | pick(256)); break;               // MOVLW
        case 6: words.push_back(0x0800); break;                           // RETLW
        default: words.push_back(pick(2) ? 0x0000 : 0x1234); break;       // NOP, data
        }
    }
    return words;
}

// Pass 1 fills the symbol table; the reference then works on its own copy of the records before
// the program detects its areas from the same state. The fixed seed repeats the same images in
// each run.
TEST(Reference, TableOrderAndAreasAreThoseOfTheListWalks) {
    std::mt19937 rnd(5);
    int compared = 0, with_code_gaps = 0;
    for (int round = 0; round < 400; ++round) {
        dis_test::Options o;
        o.mac_instr = rnd() % 4 != 0;
        o.start = rnd() % 3 == 0 ? 2 : 0;
        const std::vector<int> image = random_image(rnd);
        std::string shown;  // the image, for a failure
        for (int w : image) shown += " " + std::to_string(w);
        dis_test::start_image(image, o);
        dis_test::pass_1();

        std::vector<SymbolRecord> list = reference_table0();
        std::vector<SymbolRecord> mine;
        for (const auto &group : S.tables[0])
            for (int r : group.second) mine.push_back(S.records[r]);
        // Stops at unequal sizes, because the loop below reads both vectors with one index.
        ASSERT_EQ(list.size(), mine.size());
        for (size_t i = 0; i < list.size(); ++i) {
            ASSERT_EQ(list[i].addr, mine[i].addr) << "round " << round << " record " << i;
            ASSERT_EQ(list[i].width, mine[i].width) << "round " << round << " record " << i;
            ASSERT_EQ(list[i].flags, mine[i].flags) << "round " << round << " record " << i;
        }

        std::string trace;
        std::vector<Area> areas;
        ASSERT_TRUE(reference_areas(list, trace, areas));
        testing::internal::CaptureStdout();
        dis::FIND_PROGRAM_AREAS();
        std::string console = testing::internal::GetCapturedStdout();
        const std::string head = "\nFind Program areas: b(ack) E(nd) J(ump or call) s(ubtree) T(runcated)\n";
        ASSERT_EQ(console, head + trace) << "round " << round << ", start " << o.start << ", words" << shown;
        ASSERT_EQ(S.areas.size(), areas.size()) << "round " << round;
        for (size_t i = 0; i < areas.size(); ++i) {
            EXPECT_EQ(S.areas[i].start, areas[i].start) << "round " << round;
            EXPECT_EQ(S.areas[i].end, areas[i].end) << "round " << round;
            EXPECT_EQ(S.areas[i].is_program, areas[i].program) << "round " << round;
        }
        ++compared;
        // Only the step that takes gap words as code writes a plus sign, so this counts the images
        // that reached it.
        if (trace.find('+') != std::string::npos) ++with_code_gaps;
    }
    EXPECT_EQ(compared, 400);
    EXPECT_GT(with_code_gaps, 40);  // the words between code that read as code are compared too
}

// The label lines of pass 2 come from a cursor that only moves forward
// through table 0; here the cursor walks the plain list.
TEST(Reference, LabelLinesAreThoseOfTheListCursor) {
    // Each listing is reduced to a sequence of addresses and label lines, and the same sequence is
    // built from the plain list. Comparing them shows that each label stands directly in front of
    // its address and that none is missing or extra.
    std::mt19937 rnd(11);
    int compared = 0;
    std::string out_path = ::testing::TempDir() + "dis_c5x_labels_" + std::to_string(getpid()) + ".lst";
    for (int round = 0; round < 300; ++round) {
        dis_test::Options o;
        o.mac_instr = rnd() % 4 != 0;
        o.start = rnd() % 3 == 0 ? 2 : 0;
        const std::vector<int> image = random_image(rnd);
        std::string shown;  // the image, for a failure
        for (int w : image) shown += " " + std::to_string(w);
        dis_test::start_image(image, o);
        S.NO_AREAS = rnd() % 2 == 0;
        S.OPT_LISTING = true;
        // Three tabs mark the label lines, which tells them apart below from lines that begin with
        // a four-digit address.
        S.INDENT = "\t\t\t";
        S.PASS_2 = true;
        ASSERT_TRUE(S.output.create(out_path));
        S.output_open = true;
        testing::internal::CaptureStdout();
        dis::RUN_PASSES();
        std::string console = testing::internal::GetCapturedStdout();
        dis::CLOSE_FILES();
        // The list is built only after the run, so rounds that report a new symbol are left out of
        // the comparison.
        if (console.find("New symbol") != std::string::npos) continue;

        std::vector<SymbolRecord> list = reference_table0();
        std::vector<std::string> lines = dis_test::read_lines(out_path);
        std::vector<std::string> expected, actual;
        int cursor = -1;  // the head record: address 0, no flags
        auto addr_of = [&list](int i) { return i < 0 ? 0u : list[i].addr; };
        size_t area = 0;
        for (const std::string &line : lines) {
            if (line.empty()) break;  // the symbol list follows
            if (line.rfind("\t\t\t", 0) == 0) {
                actual.push_back(line.substr(3));
                continue;
            }
            uint32_t addr = static_cast<uint32_t>(std::stoul(line.substr(0, 4), nullptr, 16));
            actual.push_back(line.substr(0, 4));
            bool in_program = true;
            if (!S.NO_AREAS) {
                // Area ends are exclusive: with areas 0-6 and 6-9 the line at 6 already belongs to
                // the second. Label lines are expected in program areas only.
                if (S.areas[area].end <= addr) ++area;
                in_program = S.areas[area].is_program;
            }
            while (addr_of(cursor) < addr && cursor + 1 < static_cast<int>(list.size())) ++cursor;
            if (in_program) {
                // The index must be signed, since it starts at -1 for the head. At address 0 the
                // head matches as well, but it has no record and is passed over.
                for (int i = cursor; i < static_cast<int>(list.size()) && addr_of(i) == addr; ++i) {
                    if (i >= 0 && (list[i].flags & dis::FLAG_TARGET)) {
                        cursor = i;
                        // The program's own MAKE_LABEL spells the label from the record, so the
                        // test is about the place of a label and not its text. The break allows
                        // one label line per address, however many targets share it.
                        S.CUR_SYMBOL = -1;
                        S.scratch = list[i];
                        dis::MAKE_LABEL(0);
                        expected.push_back(S.LABEL.str() + ":");
                        break;
                    }
                }
            }
            expected.push_back(line.substr(0, 4));
        }
        ASSERT_EQ(actual, expected) << "round " << round;
        ++compared;
    }
    std::remove(out_path.c_str());
    // Guards against the skipped rounds leaving too little to compare: more than half of the 300
    // must count.
    EXPECT_GT(compared, 150);
}

}  // namespace
