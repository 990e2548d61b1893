// DIS_C5X image reader: the bytes of the .BIN file, the word address of the
// reading position, the bytes of the current statement, and one look-ahead.
#include "dis.h"

namespace dis {

void READ_BYTE() {
    uint8_t byte = 0;
    if (!S.image.read_byte(byte)) {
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
    r.position = S.image.position();
    r.byte_count = S.BYTE_COUNT;
    r.addr = S.ADDR;
    r.odd_byte = S.odd_byte;
    r.hi = S.HI;
    r.lo = S.LO;
    READ_WORD();
}

void GO_BACK() {
    const ReadingState &r = S.remembered;
    S.image.set_position(r.position);  // a failure is ignored; the rest is restored
    S.BYTE_COUNT = r.byte_count;
    S.ADDR = r.addr;
    S.odd_byte = r.odd_byte;
    S.HI = r.hi;
    S.LO = r.lo;
}

bool IMAGE_AT_END() { return S.image.eof(); }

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
}

}  // namespace dis
