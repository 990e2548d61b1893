#include "registers.h"

#include <iterator>
#include <string_view>

#include "expressions.h"
#include "processor.h"
#include "values.h"
#include "word_index.h"

namespace c5x_vask {

namespace {

// Which processor options a register row needs.
// The rows of 5 and above name the registers VASK always knew; for a part
// named by its name (12F508 ...) the part's own registers stand there.
enum class Processor {
    ANY,      // always
    OLD,      // the PIC16C5X, PIC16C71 and PIC16C84
    C71,      // "/7"
    C84_ONLY, // "/8" without "/7"
    C5X,      // neither "/7" nor "/8"
};

struct RegisterName {
    const char *operand;  // the whole operand text
    Processor processor;  // options under which the row counts
    std::string_view vask;  // VASK register name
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
    {"5", Processor::OLD, "PORTA"},
    {"6", Processor::OLD, "PORTB"},
    {"8", Processor::C71, "ADCON0"},
    {"9", Processor::C71, "ADRES"},
    {"8", Processor::C84_ONLY, "EEDATA"},
    {"9", Processor::C84_ONLY, "EEADR"},
    {"7", Processor::C5X, "PORTC"},
};
static_assert(std::size(REGISTER_NAMES) == 15, "15 register operands");

struct Destination {
    const char *operand;    // the whole destination text
    std::string_view vask;  // VASK destination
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
    const bool old = !PART_REGISTERS(S);
    switch (p) {
        case Processor::ANY: return true;
        case Processor::OLD: return old;
        case Processor::C71: return old && S.OPT_71;
        case Processor::C84_ONLY: return old && S.OPT_84 && !S.OPT_71;
        case Processor::C5X: return old && !S.OPT_71 && !S.OPT_84;
    }
    return false;
}

// The register of the part at a one-digit address (the other numbers stay
// numbers, as they do on every processor).
bool part_register(const State &S, Line &operand) {
    if (operand.length() != 1 || operand.at(1) < '0' || operand.at(1) > '9' || !PART_REGISTERS(S)) return false;
    const std::string name = PART_REGISTER_NAME(S, operand.at(1) - '0');
    if (name.empty()) return false;
    operand = name;
    return true;
}

}  // namespace

void TRANSLATE_REG(State &S, Line &operand) {
    static const platform::WordIndex index(std::size(REGISTER_NAMES), [](size_t i) { return REGISTER_NAMES[i].operand; });
    for (int i = index.find(operand.view()); i != platform::WordIndex::NONE; i = index.next(i)) {
        if (processor_holds(S, REGISTER_NAMES[i].processor)) {
            operand.clear();
            operand.append(REGISTER_NAMES[i].vask);  // cheaper than a whole assignment
            return;
        }
    }
    if (part_register(S, operand)) return;
    REPLACE_EXPR(S, operand);
}

void TRANSLATE_DEST(State &S, Line &operand) {
    static const platform::WordIndex index(std::size(DESTINATIONS), [](size_t i) { return DESTINATIONS[i].operand; });
    const int i = index.find(operand.view());
    if (i != platform::WordIndex::NONE) {
        operand.clear();
        operand.append(DESTINATIONS[i].vask);  // cheaper than a whole assignment
        return;
    }
    // any other form of 0 or 1 (0x01, 01H, .1, a symbol of the file)
    Line vask = operand;
    REPLACE_EXPR(S, vask);
    long value = 0;
    if (EVALUATE(S, vask.view(), value) && (value == 0 || value == 1)) operand = value == 0 ? "W" : "SAME";
}

}  // namespace c5x_vask
