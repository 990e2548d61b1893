// DIS_C5X code that no path reaches. Behind a GOTO that skips a few words,
// after a `GOTO $` or among the entries of a jump table that no value of W
// selects, a program holds words that nothing jumps to. The area detection
// leaves them between two stretches of code; where such a stretch reads as
// code it is shown as code.
//
// A 12-bit core cannot read its program memory: the data it keeps there are
// RETLW tables, and the rest of a program image is code, erased words (16'FFF)
// or fill. The words between two stretches of code are cut into pieces, each
// ending behind a GOTO, RETLW, RETURN or RETFIE (or where the words end). A
// piece reads as code when
//   - each word is an instruction of the part (no hole, no data word, no
//     16'FFF, not the calibration word of the part);
//   - it is not a table: RETLW words alone are one, even where no computed
//     jump was seen to enter them (tables.cpp shows them as tables);
//   - it is not a fill: sixteen or more equal words in a row;
//   - every GOTO and CALL in it leads into code (a known stretch, or an
//     instruction among the words between), on its own page or the one a
//     BCF or BSF of the page bits in front of it selects;
//   - no path falls out of it into data, a hole or the end of the image:
//     its last word ends a path, or code follows it.
// The pieces are taken from the code in front, one after the other while
// they read as code, then from the code behind, back to front: a piece is
// code only next to code. The code taken is known code for the next round,
// until a round takes nothing.
#include <algorithm>

#include "dis.h"

namespace dis {

namespace {

// Does the word end a path: no word behind it is reached from it?
bool ends_path(FlowKind kind) {
    return kind == FlowKind::GOTO || kind == FlowKind::RETLW || kind == FlowKind::LEAVES;
}

// Does the path end with the word at an address: a GOTO or return that no
// skip in front of it may pass over?
bool path_ends_at(uint32_t address) {
    int w = 0, before = 0;
    if (!WORD_AT(address, w) || !ends_path(FLOW_OF(w))) return false;
    return address == S.START_ADDR || !WORD_AT(address - 1, before) || FLOW_OF(before) != FlowKind::SKIP;
}

// Is an address inside one of the stretches of code (sorted, not touching)?
bool in_code(const std::vector<AreaRecord> &code, uint32_t address) {
    auto after = std::upper_bound(code.begin(), code.end(), address,
                                  [](uint32_t a, const AreaRecord &r) { return a < r.start; });
    return after != code.begin() && address < std::prev(after)->end;
}

// The address a GOTO or CALL leads to on a page.
uint32_t target_of(uint32_t page, int w, FlowKind kind) {
    return page * PAGE_WORDS() | static_cast<uint32_t>(w & (kind == FlowKind::GOTO ? 0x1FF : 0xFF));
}

// A BCF or BSF of a page bit of STATUS (PA0 is bit 5, PA1 bit 6) changes the
// page a later GOTO or CALL of the piece leads to.
void select_page(int w, uint32_t &page) {
    const bool bcf = (w & 0xF1F) == 0x403, bsf = (w & 0xF1F) == 0x503;
    const int bit = ((w >> 5) & 7) - 5;
    if ((!bcf && !bsf) || bit < 0 || bit > 1 || PAGE_COUNT() < 2) return;
    page = bsf ? page | (1u << bit) : page & ~(1u << bit);
}

// The words of a piece (from..to, behind it) read as code; falls_into_code:
// code follows the piece. gap_from..gap_to: the whole stretch between code.
bool piece_reads_as_code(const std::vector<AreaRecord> &code, uint32_t from, uint32_t to, bool falls_into_code,
                         uint32_t gap_from, uint32_t gap_to) {
    if (from >= to) return false;
    bool only_retlw = true;
    uint32_t run = 0;
    int previous = -1;
    uint32_t page = from / PAGE_WORDS();  // the page of the words, until a page select
    for (uint32_t a = from; a < to; ++a) {
        int w = 0;
        if (!WORD_AT(a, w) || HOLE_AT(a) || CALIBRATION_AT(a)) return false;
        if (!IS_PART_INSTRUCTION(w)) return false;
        const FlowKind kind = FLOW_OF(w);
        if (kind == FlowKind::ERASED) return false;
        run = w == previous ? run + 1 : 1;
        if (run >= CODE_FILL_RUN) return false;
        if (kind == FlowKind::GOTO || kind == FlowKind::CALL) {
            const uint32_t t = target_of(page, w, kind);
            int tw = 0;
            const bool inside = t >= gap_from && t < gap_to && WORD_AT(t, tw) && !HOLE_AT(t) &&
                                IS_PART_INSTRUCTION(tw) && FLOW_OF(tw) != FlowKind::ERASED;
            if (!inside && !in_code(code, t)) return false;
        }
        select_page(w, page);
        previous = w;
        only_retlw = only_retlw && kind == FlowKind::RETLW;
    }
    if (only_retlw) return false;
    return falls_into_code || path_ends_at(to - 1);
}

// The ends of the pieces of a stretch: behind each word that ends a path, and its end.
std::vector<uint32_t> piece_ends(uint32_t from, uint32_t to) {
    std::vector<uint32_t> ends;
    for (uint32_t a = from; a + 1 < to; ++a)
        if (path_ends_at(a)) ends.push_back(a + 1);
    ends.push_back(to);
    return ends;
}

}  // namespace

size_t TAKE_CODE_GAPS(std::vector<AreaRecord> &code) {
    size_t taken = 0;
    const uint32_t memory_end = std::min(S.END_ADDR, std::max(PROGRAM_MEMORY_WORDS(), S.START_ADDR));
    const std::vector<AreaRecord> known = code;
    std::vector<AreaRecord> joined;
    for (size_t i = 0; i < code.size(); ++i) {
        if (!joined.empty() && joined.back().end >= code[i].start) {
            joined.back().end = std::max(joined.back().end, code[i].end);
        } else {
            joined.push_back(code[i]);
        }
        // the words behind this stretch up to the next one, the first hole,
        // or the end of program memory
        const uint32_t from = joined.back().end;
        const uint32_t next = i + 1 < code.size() ? code[i + 1].start : memory_end;
        uint32_t to = from;
        while (to < next && to < memory_end && !HOLE_AT(to)) ++to;
        if (from >= to) continue;
        const bool code_behind = i + 1 < code.size() && to == next;
        // the pieces that read as code from the front, then from the back
        const std::vector<uint32_t> ends = piece_ends(from, to);
        size_t front = 0;
        uint32_t front_end = from;
        for (; front < ends.size(); ++front) {
            const bool last_piece = front + 1 == ends.size();
            if (!piece_reads_as_code(known, front_end, ends[front], last_piece && code_behind, from, to)) break;
            front_end = ends[front];
        }
        uint32_t back_start = to;
        if (code_behind) {
            for (size_t k = ends.size(); k-- > front;) {
                const uint32_t piece_from = k == 0 ? from : ends[k - 1];
                if (!piece_reads_as_code(known, piece_from, ends[k], true, from, to)) break;
                back_start = piece_from;
            }
        }
        if (front_end > from) {
            joined.back().end = front_end;
            ++taken;
        }
        if (back_start < to && back_start > front_end) {
            code[i + 1].start = back_start;
            ++taken;
        }
    }
    code = joined;
    return taken;
}

}  // namespace dis
