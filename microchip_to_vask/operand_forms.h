// The operand forms: each rewrites the operands that begin at CUR into their
// VASK form in LINE. x is the text argument of the form in the mnemonic table.
#pragma once

#include <string_view>

#include "state.h"

namespace c5x_vask {

using OperandForm = void (*)(State &S, std::string_view x);

// instructions
void EXPR_OPERAND(State &S, std::string_view x);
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
void QUOTED_TEXT(State &S, std::string_view x);      // UNQUOTE

}  // namespace c5x_vask
