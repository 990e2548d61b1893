// DIS_C5X data words: what is left of an image once code and tables are
// found is erased words (16'FFF, never written), fills (one word again and
// again) and words no path reaches. On a part named by its name each data
// area is cut into such runs, and a comment in front of each says which it
// is; a run of erased words inside code (two XORLW 16'FF in a row, which
// undo each other) is erased words too, where no jump leads into it. The PIC16C54 to 57 answered by number write their data as they always
// did.
#include <algorithm>
#include <cstdio>

#include "dis.h"

namespace dis {

namespace {

constexpr uint32_t ERASED_RUN = 2;  // so many erased words are a run of their own

int word_at(uint32_t address) {
    int w = -1;
    if (HOLE_AT(address) || !WORD_AT(address, w)) return -1;
    return w;
}

// The end of the run of one word from an address (holes end it).
uint32_t same_words_end(uint32_t from, uint32_t end) {
    const int first = word_at(from);
    uint32_t a = from;
    while (a < end && word_at(a) == first && first >= 0) ++a;
    return a;
}

// No jump leads to a word of the run, and the names file names none.
bool unnamed(uint32_t from, uint32_t end) {
    std::string name;
    for (uint32_t a = from; a < end; ++a)
        if (HAS_TARGET_AT(a) || LABEL_NAME(a, name)) return false;
    return true;
}

// A program area with its runs of erased words as data areas of their own.
void cut_erased_runs(const AreaRecord &area, std::vector<AreaRecord> &out) {
    uint32_t code = area.start;
    for (uint32_t a = area.start; a < area.end && !area.is_table;) {
        const uint32_t run_end = same_words_end(a, area.end);
        if (word_at(a) != 0xFFF || run_end - a < ERASED_RUN || !unnamed(a, run_end)) {
            a = std::max(run_end, a + 1);
            continue;
        }
        if (code < a) out.push_back({code, a, true});
        out.push_back({a, run_end, false, false, false, DataKind::ERASED});
        a = code = run_end;
    }
    if (code < area.end) {
        AreaRecord rest = area;
        rest.start = code;
        out.push_back(rest);
    }
}

}  // namespace

void DESCRIBE_DATA() {
    if (S.PART == nullptr) return;
    std::vector<AreaRecord> out;
    for (const AreaRecord &area : S.areas) {
        if (area.is_program) {
            cut_erased_runs(area, out);
            continue;
        }
        // runs of erased words and fills; the words between them reach no path
        uint32_t other = area.start;
        for (uint32_t a = area.start; a < area.end;) {
            const uint32_t run_end = same_words_end(a, area.end);
            const int w = word_at(a);
            const bool erased = w == 0xFFF && run_end - a >= ERASED_RUN;
            const bool fill = w != 0xFFF && run_end - a >= DATA_FILL_RUN;
            if (!erased && !fill) {
                a = std::max(run_end, a + 1);
                continue;
            }
            if (other < a) out.push_back({other, a, false, false, false, DataKind::UNREACHED});
            out.push_back({a, run_end, false, false, false, erased ? DataKind::ERASED : DataKind::FILL});
            a = other = run_end;
        }
        if (other < area.end) out.push_back({other, area.end, false, false, false, DataKind::UNREACHED});
    }
    S.areas = out;
}

bool DATA_NOTE(const AreaRecord &area, bool mchip, std::string &note) {
    if (area.is_program || area.data_kind == DataKind::NONE) return false;
    const uint32_t words = area.end - area.start;
    char text[96];
    const unsigned value = static_cast<unsigned>(word_at(area.start) & 0xFFFF);
    const char *hex = mchip ? "0x%03X" : "16'%X";
    char value_text[16];
    std::snprintf(value_text, sizeof value_text, hex, value);
    const char *plural = words == 1 ? "" : "s";
    switch (area.data_kind) {
    case DataKind::ERASED:
        std::snprintf(text, sizeof text, "; erased: %u words of %s", static_cast<unsigned>(words), value_text);
        break;
    case DataKind::FILL:
        std::snprintf(text, sizeof text, "; a fill: %u words of %s", static_cast<unsigned>(words), value_text);
        break;
    default:
        std::snprintf(text, sizeof text, "; data: %u word%s that no path reaches", static_cast<unsigned>(words), plural);
        break;
    }
    note = text;
    return true;
}

}  // namespace dis
