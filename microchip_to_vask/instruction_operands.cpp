// Operands of the machine instructions and special mnemonics: register,
// destination, bit and literal operands in VASK order and notation.
#include <iterator>
#include <string>

#include "expressions.h"
#include "diagnostics.h"
#include "operand_forms.h"
#include "registers.h"
#include "scanner.h"

namespace c5x_vask {

namespace {

// The operand an instruction reads: an empty one is an error (gpasm refuses
// INCF X, and ADDWF 8,,).
void get_required_operand(State &S) {
    GETOPERAND(S);
    if (S.OPERAND.empty()) REPORT_ERROR(S, ERR_OPERAND_EXPECTED);
}

std::string fetch_expr(State &S) {
    get_required_operand(S);
    REPLACE_EXPR(S, S.OPERAND);
    return S.OPERAND.str();
}

// VASK's own register names and the registers they name. A register
// operand of the source spelt like one of them must name that register.
struct VaskRegister {
    const char *name;
    long address;  // -1: never the register the source means (F is the register 3 in VASK)
};
static const VaskRegister VASK_REGISTERS[] = {
    // name    address
    {"F", -1},       {"STATUS", 3},   {"RTCC", 1},    {"PCL", 2},     {"FSR", 4},
    {"PORTA", 5},    {"PORTB", 6},    {"PORTC", 7},   {"EEDATA", 8},  {"EEADR", 9},
    {"PCLATH", 0xA}, {"INTCON", 0xB}, {"ADCON0", 8},  {"ADRES", 9},
    // in VASK these make MOVE W,x the TRIS and OPTION instructions
    {"TRISA", -1},   {"TRISB", -1},   {"TRISC", -1},  {"OPTION", -1},
};
static_assert(std::size(VASK_REGISTERS) == 18, "18 register names of VASK");

// Whether the register operand, spelt like a VASK register name, would name
// another register in VASK: F always, the others when the source gives them
// another value.
bool other_register(const State &S, const Line &operand) {
    for (const VaskRegister &r : VASK_REGISTERS) {
        if (operand != r.name) continue;
        if (r.address < 0) return true;
        auto known = S.VALUES.find(r.name);
        return known != S.VALUES.end() && known->second != r.address;
    }
    return false;
}

std::string fetch_reg(State &S) {
    get_required_operand(S);
    if (other_register(S, S.OPERAND)) S.MCHIP_NOTE = NOTE_REGISTER_NAME;
    TRANSLATE_REG(S, S.OPERAND);
    return S.OPERAND.str();
}

// The optional destination behind a comma: false when there is no comma.
bool fetch_dest(State &S, std::string &d) {
    if (!SKIP_COMMA(S)) return false;
    get_required_operand(S);
    TRANSLATE_DEST(S, S.OPERAND);
    d = S.OPERAND.str();
    return true;
}

// ",x" when x is not empty.
std::string with_arg(std::string_view x) { return x.empty() ? std::string() : "," + std::string(x); }

// A destination whose value is not known here: the statement goes out as it
// stands, for a human to check.
std::string odd_dest(State &S, const std::string &f) {
    if (S.ERR_MARK != 0) return f;  // no destination at all: reported as an error
    if (S.MCHIP_NOTE == 0) S.MCHIP_NOTE = NOTE_CHECK_DEST;
    S.CHECK_IT = true;
    return f;
}

// The direction registers that TRIS names by their port number.
struct TrisPort {
    const char *port;  // the translated operand
    bool c5x_only;     // only without "/7" and "/8"
    const char *name;  // VASK register name
    bool trisa_size;   // written with SIZE_TRISA
};
static const TrisPort TRIS_PORTS[] = {
    // port C5X only  name     SIZE_TRISA
    {"5", false, "TRISA", true},
    {"6", false, "TRISB", false},
    {"7", true, "TRISC", false},
};
static_assert(std::size(TRIS_PORTS) == 3, "three direction registers");

const TrisPort *find_tris_port(const State &S, const std::string &v) {
    for (const TrisPort &row : TRIS_PORTS)
        if (v == row.port && (!row.c5x_only || (!S.OPT_71 && !S.OPT_84))) return &row;
    return nullptr;
}

}  // namespace

void EXPR_OPERAND(State &S, std::string_view x) {
    const int start = S.CUR;
    GETOPERAND(S);  // may be empty: an argument of a macro call left out
    REPLACE_EXPR(S, S.OPERAND);
    PUT_BACK(S, start, S.OPERAND.str() + with_arg(x));
}

void LITERAL_OPERAND(State &S, std::string_view x) {
    const int start = S.CUR;
    PUT_BACK(S, start, "#" + fetch_expr(S) + with_arg(x));
}

void ARITH_OPERANDS(State &S, std::string_view) {
    const int start = S.CUR;
    const std::string f = fetch_reg(S);
    std::string d, t;
    if (!fetch_dest(S, d) || d == "SAME")
        t = "W," + f;  // the register receives the result
    else if (d == "W")
        t = f + ",W";
    else
        t = odd_dest(S, f);
    PUT_BACK(S, start, t);
}

void BIT_OPERANDS(State &S, std::string_view) {
    const int start = S.CUR;
    const std::string f = fetch_reg(S);
    EXPECT_COMMA(S);
    const std::string b = fetch_expr(S);
    PUT_BACK(S, start, f + ":#" + b);
}

void REG_OPERAND(State &S, std::string_view x) {
    const int start = S.CUR;
    PUT_BACK(S, start, fetch_reg(S) + with_arg(x));
}

void MOVE_OPERANDS(State &S, std::string_view) {
    const int start = S.CUR;
    const std::string f = fetch_reg(S);
    std::string d, t;
    if (!fetch_dest(S, d) || d == "SAME")
        t = f + "," + f;  // the register moved onto itself
    else if (d == "W")
        t = f + ",W";
    else
        t = odd_dest(S, f);
    PUT_BACK(S, start, t);
}

void REG_DEST_OPERANDS(State &S, std::string_view) {
    const int start = S.CUR;
    const std::string f = fetch_reg(S);
    std::string d, t;
    if (!fetch_dest(S, d) || d == "SAME")
        t = f;  // VASK leaves out the register as destination
    else if (d == "W")
        t = f + ",W";
    else
        t = odd_dest(S, f);
    PUT_BACK(S, start, t);
}

void PREFIX_REG_OPERAND(State &S, std::string_view x) {
    const int start = S.CUR;
    PUT_BACK(S, start, std::string(x) + "," + fetch_reg(S));
}

void TRIS_OPERAND(State &S, std::string_view x) {
    const int suffix_digit = S.SYM_START + 5;  // the last character of "MOVE.8"
    const int start = S.CUR;
    const std::string v = fetch_expr(S);
    const TrisPort *port = find_tris_port(S, v);
    std::string name;
    if (port) {
        name = port->name;
        // the direction register of port A has a data size of its own
        if (port->trisa_size && !S.OPT_NODATASIZE && suffix_digit < S.LINE.length())
            S.LINE[suffix_digit] = S.SIZE_TRISA.at(S.SIZE_TRISA.length());
    } else {
        name = "TRIS^" + v;
    }
    PUT_BACK(S, start, std::string(x) + "," + name);
}

}  // namespace c5x_vask
