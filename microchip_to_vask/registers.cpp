#include "registers.h"

#include <iterator>

#include "expressions.h"
#include "values.h"
#include "word_index.h"

namespace c5x_vask {

namespace {

// Which processor options a register row needs.
enum class Processor {
    ANY,      // always
    C71,      // "/7"
    C84_ONLY, // "/8" without "/7"
    C5X,      // neither "/7" nor "/8"
};

struct RegisterName {
    const char *operand;  // the whole operand text
    Processor processor;  // options under which the row counts
    const char *vask;     // VASK register name
};
static const RegisterName REGISTER_NAMES[] = {
    // operand processor            VASK
    {"W", Processor::ANY, "W"},
    {"PC", Processor::ANY, "PCL"},
    {"0", Processor::ANY, "{FSR}"},
    {"00", Processor::ANY, "{FSR}"},
    {"1", Processor::ANY, "RTCC"},
    {"2", Processor::ANY, "PCL"},
    {"3", Processor::ANY, "F"},
    {"4", Processor::ANY, "FSR"},
    {"5", Processor::ANY, "PORTA"},
    {"6", Processor::ANY, "PORTB"},
    {"8", Processor::C71, "ADCON0"},
    {"9", Processor::C71, "ADRES"},
    {"8", Processor::C84_ONLY, "EEDATA"},
    {"9", Processor::C84_ONLY, "EEADR"},
    {"7", Processor::C5X, "PORTC"},
};
static_assert(std::size(REGISTER_NAMES) == 15, "15 register operands");

struct Destination {
    const char *operand;  // the whole destination text
    const char *vask;     // VASK destination
};
static const Destination DESTINATIONS[] = {
    // operand VASK
    {"W", "W"},
    {"0", "W"},
    {"SAME", "SAME"},
    {"1", "SAME"},
    {"F", "SAME"},
};
static_assert(std::size(DESTINATIONS) == 5, "five destinations");

bool processor_holds(const State &S, Processor p) {
    switch (p) {
        case Processor::ANY: return true;
        case Processor::C71: return S.OPT_71;
        case Processor::C84_ONLY: return S.OPT_84 && !S.OPT_71;
        case Processor::C5X: return !S.OPT_71 && !S.OPT_84;
    }
    return false;
}

}  // namespace

void TRANSLATE_REG(State &S, Line &operand) {
    static const platform::WordIndex index(std::size(REGISTER_NAMES), [](size_t i) { return REGISTER_NAMES[i].operand; });
    for (int i = index.find(operand.view()); i != platform::WordIndex::NONE; i = index.next(i)) {
        if (processor_holds(S, REGISTER_NAMES[i].processor)) {
            operand = REGISTER_NAMES[i].vask;
            return;
        }
    }
    REPLACE_EXPR(S, operand);
}

void TRANSLATE_DEST(State &S, Line &operand) {
    static const platform::WordIndex index(std::size(DESTINATIONS), [](size_t i) { return DESTINATIONS[i].operand; });
    const int i = index.find(operand.view());
    if (i != platform::WordIndex::NONE) {
        operand = DESTINATIONS[i].vask;
        return;
    }
    // any other form of 0 or 1 (0x01, 01H, .1, a symbol of the file)
    Line vask = operand;
    REPLACE_EXPR(S, vask);
    long value = 0;
    if (EVALUATE(S, vask.view(), value) && (value == 0 || value == 1)) operand = value == 0 ? "W" : "SAME";
}

}  // namespace c5x_vask
