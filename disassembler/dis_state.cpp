// DIS_C5X state: the one instance and its starting values.
#include "dis_state.h"

namespace dis {

// Holds the one state object that the disassembler's functions share, and resets it for a run. The
// initialisers in the class leave PROC_NAME and PROC_SET empty; INIT_STATE gives them their
// default texts, so it has to run before code that relies on those defaults.
DisState S;

void INIT_STATE() {
    S.image.close();
    S.output.close();

    S.LINE.clear();
    S.FILE_NAME.clear();
    for (String15 &e : S.ENTRIES) e.clear();
    S.ENTRY_INDEX = 0;
    S.OPT_LISTING = false;
    S.OPT_DEBUG = false;
    S.OPT_MCHIP = false;
    S.statement = Statement();
    S.mchip = McWriter();
    S.PROC_NUMBER = 57;
    S.PART = nullptr;
    S.PROC_NAME = "PIC16C5X";
    S.PROC_SET = "C57,DATASIZE,MACINSTR";
    S.DATA_SIZE = true;
    S.MAC_INSTR = true;
    S.START_ADDR = 0;
    S.ONE_PASS = false;
    S.NO_AREAS = true;
    S.image_open = false;
    S.output_open = false;

    S.image_bytes.clear();
    S.image_pos = 0;
    S.IMAGE_NAME.clear();
    S.is_hex = false;
    S.hex_typed = false;
    S.hex_words.clear();
    S.hex_half_words.clear();
    S.holes.clear();
    S.beyond.clear();

    S.ADDR = 0;
    S.odd_byte = false;
    S.BYTE_VALUE = 0;
    S.BYTE_COUNT = 0;
    for (uint8_t &b : S.BYTES) b = 0;
    S.LO = 0;
    S.HI = 0;
    S.INSTR_ADDR = 0;
    S.remembered = ReadingState();

    S.MNEMONIC.clear();
    S.SIZE_SUFFIX.clear();
    S.CONDITION.clear();
    S.OPERAND_1.clear();
    S.OPERAND_2.clear();

    S.part_bits.clear();
    S.records.clear();
    for (SymbolGroups &t : S.tables) t.clear();
    for (SymbolDirectory &d : S.directories) d = SymbolDirectory();
    S.scratch = SymbolRecord();
    S.SYMBOL_COUNT = 0;
    S.CUR_SYMBOL = SCRATCH_SYMBOL;
    S.LABEL.clear();
    S.HEX.clear();

    S.areas.clear();
    S.CUR_AREA = 0;
    S.noted_area = SIZE_MAX;
    S.current_address = 0;
    S.stack.clear();
    S.table_jumps.clear();
    S.table_form = TableForm::NONE;
    S.statement_note.clear();

    S.pages.clear();
    S.page_not_known = false;

    S.names = Names();

    S.PASS_2 = true;
    S.LINE_COUNT = 0;
    S.countdown = 100;
    S.INDENT.clear();
    S.cursor = LabelCursor();
    S.END_ADDR = 0;
}

}  // namespace dis
