// DIS_C5X image layout: which words of the image are program memory of the
// chosen processor, and what becomes of the others. The words of an Intel
// HEX file are placed from the start address to the last word of program
// memory it gives; the words it leaves out (holes) are marked, read as the
// erased value a chip holds there but never written, so that an address that
// held no word holds none after the round trip. The configuration word, the
// ID locations and any other word outside are not disassembled but written in
// the header, so that they come back as the same words.
#include <algorithm>
#include <cstdio>

#include "dis.h"

namespace dis {

namespace {

constexpr int ERASED_WORD = 0x0FFF;

}  // namespace

bool IN_DATA_MEMORY(uint32_t addr) {
    if (S.PART == nullptr || S.PART->data_memory == parts::NO_ADDRESS) return false;
    const uint32_t words = S.PART->data_packed ? S.PART->data_bytes / 2 : S.PART->data_bytes;
    return addr >= S.PART->data_memory && addr < S.PART->data_memory + words;
}

std::vector<ByteRun> DATA_MEMORY_RUNS() {
    std::vector<ByteRun> runs;
    auto put = [&runs](uint32_t address, int byte) {
        if (runs.empty() || runs.back().address + runs.back().bytes.size() != address) runs.push_back({address, {}});
        runs.back().bytes.push_back(byte);
    };
    for (const auto &w : S.beyond) {
        if (!IN_DATA_MEMORY(w.first)) continue;
        if (!S.PART->data_packed) {  // a byte in each word
            put(w.first, w.second & 0xFF);
            continue;
        }
        // two bytes to a word; the address counts bytes from the start
        const uint32_t at = S.PART->data_memory + 2 * (w.first - S.PART->data_memory);
        auto half = S.hex_half_words.find(w.first);
        if (half == S.hex_half_words.end() || half->second == 0) put(at, w.second & 0xFF);
        if (half == S.hex_half_words.end() || half->second == 1) put(at + 1, w.second >> 8);
    }
    return runs;
}

bool IDLOCS_VALUE(uint32_t &value) {
    const uint32_t first = ID_ADDRESS();
    value = 0;
    if (ID_COUNT() != 4) return false;
    for (uint32_t i = 0; i < ID_COUNT(); ++i) {
        auto it = std::find_if(S.beyond.begin(), S.beyond.end(),
                               [first, i](const std::pair<uint32_t, uint16_t> &w) { return w.first == first + i; });
        if (it == S.beyond.end() || it->second > 0xF) return false;
        value = value * 16 + it->second;
    }
    return true;
}

namespace {

std::string words_text(uint32_t from, uint32_t to) {
    return HEX_TEXT(from) + (to != from ? " to " + HEX_TEXT(to) : "");
}

// The words of the image that the 12-bit core cannot hold: the count and the
// first one's address, once.
void note_wide_words() {
    uint32_t count = 0, first = 0;
    for (std::size_t i = 0; 2 * i + 1 < S.image_bytes.size(); ++i)
        if (S.image_bytes[2 * i + 1] > 0x0F && count++ == 0) first = S.START_ADDR + static_cast<uint32_t>(i);
    if (count > 0)
        NOTE(NOTE_WIDE_WORDS, std::to_string(count) + (count == 1 ? " word" : " words") + ", the first at " + HEX_TEXT(first));
}

}  // namespace

void PLACE_IMAGE() {
    const uint32_t size = PROGRAM_MEMORY_WORDS();
    const std::string processor = "the " + PROCESSOR_NAME() + " has " + HEX_TEXT(size) + " words";
    const uint32_t config = CONFIG_WORD_ADDRESS(), ids = ID_ADDRESS(), id_count = ID_COUNT();
    S.beyond.clear();
    if (!S.is_hex) {
        uint64_t words = S.image_bytes.size() / 2;
        if (words > 0 && S.START_ADDR + words > size)
            NOTE(NOTE_LONGER_THAN_MEMORY,
                 words_text(S.START_ADDR, static_cast<uint32_t>(S.START_ADDR + words - 1)) + ", " + processor);
        note_wide_words();
        return;
    }
    if (!S.hex_typed) NOTE(NOTE_READ_AS_HEX, S.IMAGE_NAME.str());

    // the program part: from the start address to the last word given below the memory end
    bool any = false;
    uint32_t last = 0;
    for (const auto &w : S.hex_words) {
        if (w.first >= S.START_ADDR && w.first < size) {
            any = true;
            last = w.first;
        } else {
            S.beyond.push_back(w);
        }
    }
    S.image_bytes.clear();
    S.holes.clear();
    long holes = 0;
    if (any) {
        for (uint32_t a = S.START_ADDR; a <= last; ++a) {
            auto it = S.hex_words.find(a);
            int word = ERASED_WORD;
            const bool hole = it == S.hex_words.end();
            if (hole)
                ++holes;
            else
                word = it->second;
            S.holes.push_back(hole);
            S.image_bytes.push_back(static_cast<uint8_t>(word & 0xFF));
            S.image_bytes.push_back(static_cast<uint8_t>(word >> 8));
        }
    }
    S.image_pos = 0;
    if (holes > 0) NOTE(NOTE_HOLES, std::to_string(holes) + " words");
    note_wide_words();

    // the words outside, each named
    uint32_t idlocs = 0;
    bool as_idlocs = IDLOCS_VALUE(idlocs);
    uint32_t run_start = 0, run_end = 0;
    bool in_run = false;
    int run_note = 0;
    auto close_run = [&] {
        if (in_run) NOTE(run_note, words_text(run_start, run_end));
        in_run = false;
    };
    bool longer = false;
    bool ids_named = false;
    for (const auto &w : S.beyond) {
        uint32_t a = w.first;
        if (a == config) {
            close_run();
            NOTE(NOTE_CONFIG_WORD,
                 HEX_TEXT(a) + ": " + HEX_TEXT(w.second) + (S.OPT_MCHIP ? ", written as __CONFIG" : ", written as .CONFIG"));
            continue;
        }
        if (a >= ids && a < ids + id_count) {
            close_run();
            if (!ids_named)
                NOTE(NOTE_ID_LOCATIONS, words_text(ids, ids + id_count - 1) +
                                            (as_idlocs ? (S.OPT_MCHIP ? ": written as __IDLOCS " : ": written as .IDLOCS ") + HEX_TEXT(idlocs)
                                                       : ": written as data (not four words of one digit each)"));
            ids_named = true;
            continue;
        }
        int note = a < S.START_ADDR ? NOTE_IN_FRONT_OF_START : NOTE_BEYOND_MEMORY;
        if (note == NOTE_BEYOND_MEMORY && !IN_DATA_MEMORY(a)) longer = true;  // the data memory is the part's
        if (in_run && note == run_note && a == run_end + 1) {
            run_end = a;
            continue;
        }
        close_run();
        in_run = true;
        run_start = run_end = a;
        run_note = note;
    }
    close_run();
    if (longer) NOTE(NOTE_LONGER_THAN_MEMORY, processor);
}

void WRITE_BEYOND() {
    uint32_t idlocs = 0;
    bool as_idlocs = IDLOCS_VALUE(idlocs);
    const uint32_t config = CONFIG_WORD_ADDRESS(), ids = ID_ADDRESS(), id_count = ID_COUNT();
    for (const auto &w : S.beyond)
        if (w.first == config) WRITE_INDENTED("\t.CONFIG\t" + HEX_TEXT(w.second));
    if (as_idlocs) WRITE_INDENTED("\t.IDLOCS\t" + HEX_TEXT(idlocs));

    // every other word as data, three to a line, each run behind its .LOC
    bool open = false;
    uint32_t next = 0;
    int on_line = 0;
    std::string line;
    auto flush = [&] {
        if (on_line > 0) WRITE_INDENTED(line);
        on_line = 0;
    };
    for (const auto &w : S.beyond) {
        uint32_t a = w.first;
        if (a == config || (as_idlocs && a >= ids && a < ids + id_count) || IN_DATA_MEMORY(a)) continue;
        if (!open || a != next) {
            flush();
            WRITE_INDENTED("\t.LOC\t" + HEX_TEXT(a));
            open = true;
        }
        if (on_line == 3) flush();
        line = on_line == 0 ? "\t.16\t\t" + HEX_TEXT(w.second) : line + "," + HEX_TEXT(w.second);
        ++on_line;
        next = a + 1;
    }
    flush();
    // the data memory as the bytes it holds, which gpasm takes as they stand
    for (const ByteRun &run : DATA_MEMORY_RUNS()) {
        WRITE_INDENTED("\t.LOC\t" + HEX_TEXT(run.address));
        for (const std::string &line : DATA_MEMORY_LINES(run)) WRITE_INDENTED("\t.MCHIP\t\t" + line);
    }
}

std::vector<std::string> DATA_MEMORY_LINES(const ByteRun &run) {
    constexpr size_t BYTES_PER_LINE = 16;
    std::vector<std::string> lines;
    const char *directive = S.PART->data_packed ? "DB\t" : "DE\t";
    for (size_t i = 0; i < run.bytes.size(); i += BYTES_PER_LINE) {
        std::string line = directive;
        for (size_t k = i; k < run.bytes.size() && k < i + BYTES_PER_LINE; ++k) {
            char text[8];
            std::snprintf(text, sizeof text, k > i ? ", 0x%02X" : "0x%02X", static_cast<unsigned>(run.bytes[k]));
            line += text;
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace dis
