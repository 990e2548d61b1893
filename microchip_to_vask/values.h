// The values of the symbols that the source defines, and the value of an
// expression in the VASK notation (as REPLACE_EXPR writes it) when every part
// of it is known: numbers, character constants, known symbols, operators.
#pragma once

#include <string_view>

#include "state.h"

namespace c5x_vask {

// True and the value when the expression can be computed here.
bool EVALUATE(const State &S, std::string_view vask, long &value);
// NAME gets the value of the expression, or no known value when it has none.
void DEFINE_VALUE(State &S, const std::string &name, std::string_view vask);

}  // namespace c5x_vask
