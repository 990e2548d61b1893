// The one state record of the translator and its starting values.
#include "vask.h"

namespace vask {

// Holds the single ST record through which the scanner, the instruction forms and the shell pass
// the current line, its operands, the options and the counts.
VaskState ST;

void INIT_STATE() {
    ST.OPT_INSERT = false;
    ST.OPT_DEBUG = false;
    ST.OPT_GPASM = false;
    ST.OPT_PART = nullptr;
    ST.ABORT_RUN = false;
    ST.ABORT_STATUS = 0;
    ST.SOURCE_PATH.clear();
    ST.OUTPUT_PATH.clear();
    ST.PROGRESS_ROW_OPEN = false;

    ST.LINE.clear();
    ST.LINE_LENGTH = 0;
    ST.CUR = 1;
    ST.CUR_CHAR = EOL_MARK;
    ST.SYMBOL.clear();
    ST.OPERAND.clear();
    ST.SAVED_OPERAND.clear();
    ST.SOURCE_LINES = 0;
    ST.PROGRESS_COUNT = 0;
    ST.INSERT_OPEN = false;

    ST.LINE_HAS_ERROR = false;
    ST.ERR_COUNT = 0;
    ST.ERR_TEXT.clear();
    ST.ERR_CARET.clear();

    for (LocalEntry &entry : ST.LOCAL_TABLE) entry = LocalEntry();
    ST.LOCAL_COUNT = 0;
    ST.LABEL_NUMBER = 0;

    ST.DEFAULT_RADIX = 10;

    ST.IF_DEPTH = 0;
    ST.MCHIP_IF_DEPTH = 0;
    ST.LIST_DEPTH = 0;
    ST.START_LABEL.clear();
    ST.END_WRITTEN = false;
    ST.PROCESSOR.clear();
    ST.PART = nullptr;
    ST.RESERVING = false;
    ST.LABEL_BEFORE = false;

    ST.HOLD_OUTPUT = false;
    ST.HELD_PIECES.clear();
    ST.HELD_SIZE = 0;
    ST.HEADER_NAMES.clear();
    ST.NAME_SPOTS.clear();
    ST.NAMED.clear();
    ST.EARLY_DEFINITIONS.clear();
    ST.NAMES_RULED_OUT = false;
    ST.MCHIP_NAMES = false;
    ST.HEADER_INCLUDED = nullptr;
    ST.RESERVE_AT = -1;

    ST.OUT_TEXT.clear();
    ST.DATA_SIZES.clear();
}

}  // namespace vask
