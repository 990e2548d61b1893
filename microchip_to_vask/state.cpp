/*
 * Gives the fields of State their starting values, so that a run begins without the names, values,
 * texts or open files of an earlier one. RUN_PROGRAM calls it before the switches are read; called
 * later, it would wipe out the options and the part they set.
 */
#include "state.h"

namespace c5x_vask {

void INIT_STATE(State &S) {
    S.OPT_DEBUG = false;
    S.OPT_71 = false;
    S.OPT_84 = false;
    S.OPT_NODATASIZE = false;
    S.OPT_PSEUDO = true;

    S.SOURCE_LINES = 0;
    S.ERR_COUNT = 0;
    S.PROGRESS_COUNT = 0;
    S.PROGRESS_ROW_OPEN = false;
    S.ABORT_RUN = false;
    S.ABORT_STATUS = 0;

    S.INPUT_NAME.clear();
    S.OUTPUT_NAME.clear();
    S.INPUT.close();
    S.OUTPUT.close();

    S.SIZE_DATA = ".8";
    S.SIZE_OPTION = ".6";
    S.SIZE_TRISA = ".4";

    S.LINE.clear();
    // Even an empty line ends with the mark, because the scanner takes the last character of LINE
    // for it.
    S.LINE.append(EOL_MARK);
    S.CUR = 1;
    S.SYMBOL.clear();
    S.SYM_START = 1;
    S.SYM_END = 1;
    S.OPERAND.clear();

    // 0 means no error yet; REPORT_ERROR stays silent while it is anything else.
    S.ERR_MARK = 0;
    S.ERR_LINE.clear();
    S.ERR_NUMBER = 0;

    S.PART = nullptr;
    S.OPT_PART = nullptr;
    S.PART_BY_HEADER = false;
    S.PART_PROCSET_WRITTEN = false;
    S.HELD_PROCESSOR_LINES.clear();
    S.PART_NOT_KNOWN = false;
    S.RADIX = 16;
    S.VALUES.clear();
    S.TEXTS.clear();
    S.TEXT_PARAMETERS.clear();
    S.MACROS.clear();
    S.NAMES.clear();
    S.OWN_NAMES.clear();
    S.ASKED_NAMES.clear();
    S.SOURCE_NAMES.clear();
    S.UNDEFINED_NAMES.clear();
    S.BUILT_NAMES.clear();
    S.CONDITIONAL_TEXTS.clear();
    S.GPASM_TEXTS.clear();
    S.USES_GPASM_TEXT = false;
    S.KEPT_BLOCKS.clear();
    S.IN_CBLOCK = false;
    S.CBLOCK_NEXT = "0";

    S.LINE_BEHIND.clear();
    S.RELOCATABLE = false;
    S.BYTE_OPERATOR = false;
    S.MCHIP_NOTE = 0;
    S.CHECK_IT = false;
    S.MCHIP_LETTERS = 0;
}

}  // namespace c5x_vask
