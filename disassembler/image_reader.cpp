// DIS_C5X image reader: the bytes of the .BIN file, the word address of the
// reading position, the bytes of the current statement, and one look-ahead.
// The file is held in memory; an Intel HEX file is placed there as words.
#include "dis.h"
#include "hex_reader.h"

namespace dis {

namespace {

bool next_byte(uint8_t &byte) {
    if (S.image_pos >= S.image_bytes.size()) return false;
    byte = S.image_bytes[S.image_pos++];
    return true;
}

}  // namespace

void LOAD_IMAGE() {
    std::vector<uint8_t> raw;
    raw.reserve(S.image.size() - S.image.position());
    uint8_t byte = 0;
    while (S.image.read_byte(byte)) raw.push_back(byte);
    S.image_pos = 0;
    S.IMAGE_NAME = S.FILE_NAME;
    if (S.hex_typed || (!raw.empty() && raw[0] == ':')) {
        HexResult hex = READ_INTEL_HEX(raw);
        if (hex.ok) {
            S.is_hex = true;
            S.hex_words = std::move(hex.words);
            S.hex_half_words = std::move(hex.half_words);
            return;
        }
        if (S.hex_typed) FATAL(10, " line " + std::to_string(hex.line) + ": " + hex.fault);
    }
    S.image_bytes = std::move(raw);
}

bool HOLE_AT(uint32_t addr) {
    uint64_t index = static_cast<uint32_t>(addr - S.START_ADDR);
    return index < S.holes.size() && S.holes[index];
}

bool WORD_AT(uint32_t addr, int &word) {
    uint64_t index = static_cast<uint32_t>(addr - S.START_ADDR);
    if (2 * index + 1 >= S.image_bytes.size()) return false;
    word = S.image_bytes[2 * index] | (S.image_bytes[2 * index + 1] << 8);
    return true;
}

void READ_BYTE() {
    uint8_t byte = 0;
    if (!next_byte(byte)) {
        // reading past the end yields a 0 that is neither counted nor stored
        S.BYTE_VALUE = 0;
        return;
    }
    S.BYTE_VALUE = byte;
    ++S.BYTE_COUNT;
    if (S.BYTE_COUNT <= STATEMENT_BYTES) S.BYTES[S.BYTE_COUNT] = byte;
    if (S.odd_byte) ++S.ADDR;  // wraps from 16'FFFFFFFF to 0
    S.odd_byte = !S.odd_byte;
}

void READ_WORD() {
    READ_BYTE();
    S.LO = S.BYTE_VALUE;
    READ_BYTE();
    S.HI = S.BYTE_VALUE;
}

void LOOK_AHEAD() {
    ReadingState &r = S.remembered;
    r.position = S.image_pos;
    r.byte_count = S.BYTE_COUNT;
    r.addr = S.ADDR;
    r.odd_byte = S.odd_byte;
    r.hi = S.HI;
    r.lo = S.LO;
    READ_WORD();
}

bool SKIP_HOLES() {
    if (!HOLE_AT(S.ADDR)) return false;
    while (HOLE_AT(S.ADDR)) {
        S.image_pos += 2;
        ++S.ADDR;
    }
    return true;
}

void GO_BACK() {
    const ReadingState &r = S.remembered;
    S.image_pos = r.position;
    S.BYTE_COUNT = r.byte_count;
    S.ADDR = r.addr;
    S.odd_byte = r.odd_byte;
    S.HI = r.hi;
    S.LO = r.lo;
}

bool IMAGE_AT_END() { return S.image_pos >= S.image_bytes.size(); }

void START_PASS_READING() {
    S.ADDR = S.START_ADDR;
    S.odd_byte = false;
    S.INSTR_ADDR = S.START_ADDR;
}

void START_STATEMENT() {
    S.INSTR_ADDR = S.ADDR;
    S.BYTE_COUNT = 0;
}

void REOPEN_IMAGE() {
    if (!S.image.reset()) FATAL(7);
    S.image_pos = 0;
}

}  // namespace dis
