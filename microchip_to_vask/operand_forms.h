// The operand forms: each rewrites the operands that begin at CUR into their
// VASK form in LINE. x is the text argument of the form in the mnemonic table.
#pragma once

#include <string_view>

#include "state.h"

namespace c5x_vask {

using OperandForm = void (*)(State &S, std::string_view x);

// instructions
void EXPR_OPERAND(State &S, std::string_view x);
void PAGE_OPERAND(State &S, std::string_view x);  // LCALL, LGOTO
void LITERAL_OPERAND(State &S, std::string_view x);
void ARITH_OPERANDS(State &S, std::string_view x);
void BIT_OPERANDS(State &S, std::string_view x);
void REG_OPERAND(State &S, std::string_view x);
void MOVE_OPERANDS(State &S, std::string_view x);
void REG_DEST_OPERANDS(State &S, std::string_view x);
void PREFIX_REG_OPERAND(State &S, std::string_view x);
void TRIS_OPERAND(State &S, std::string_view x);

// directives
void DATA_OPERANDS(State &S, std::string_view x);
void DOT_PREFIX(State &S, std::string_view x);
void LIST_OPTIONS(State &S, std::string_view x);
void REST_AS_WRITTEN(State &S, std::string_view x);  // SKIP_TO_END
void QUOTED_TEXT(State &S, std::string_view x);      // UNQUOTE, or the text as it stands
void SYMBOLS_UPCASED(State &S, std::string_view x);  // the rest, its symbols in upper case
void INCLUDE_FILE(State &S, std::string_view x);
void CONFIG_OPERAND(State &S, std::string_view x);
void CONFIG_SETTING(State &S, std::string_view x);  // CONFIG NAME=VALUE: a setting by its name
void PROCESSOR_NAME(State &S, std::string_view x);
void RADIX_NAME(State &S, std::string_view x);
// The radix a RADIX operand names (DEC, HEX, OCTAL ..., upper case), 0 if none.
int RADIX_OF_NAME(std::string_view name);
// The radix of the LIST option R= by the first letter of its value, 0 if none.
int LIST_RADIX_OF(char letter);
void ASSIGN_NAME(State &S, std::string_view x);  // CONSTANT, VARIABLE: x is "=" or "=="
void KEEP_MCHIP(State &S, std::string_view x);
void KEEP_MCHIP_ALONE(State &S, std::string_view x);  // the same, for a word without operands
void RELOCATABLE(State &S, std::string_view x);
// The same, for a section directive, whose address may be left out: alone in
// column 1 it is the directive, as gpasm takes it, not a label.
void SECTION(State &S, std::string_view x);

// #define and #undefine
void DEFINE_NAME(State &S, std::string_view x);
void UNDEFINE_NAME(State &S, std::string_view x);

// conditional blocks: those of IF are VASK blocks, the others stay .MCHIP lines
void BLOCK_IF(State &S, std::string_view x);
void BLOCK_KEPT(State &S, std::string_view x);
void BLOCK_ELSE(State &S, std::string_view x);
void BLOCK_END(State &S, std::string_view x);

// CBLOCK: the names become assignments
void CBLOCK_START(State &S, std::string_view x);
void CBLOCK_END(State &S, std::string_view x);
// A line of names between CBLOCK and ENDC (CUR on the first name).
void CBLOCK_NAMES(State &S);

// The operands of a macro call, each translated where it stands.
void MACRO_ARGUMENTS(State &S);

}  // namespace c5x_vask
