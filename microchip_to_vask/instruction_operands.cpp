// Operands of the machine instructions and special mnemonics: register,
// destination, bit and literal operands in VASK order and notation.
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

#include "expressions.h"
#include "diagnostics.h"
#include "operand_forms.h"
#include "processor.h"
#include "registers.h"
#include "scanner.h"
#include "word_index.h"

namespace c5x_vask {

namespace {

// The operand an instruction reads: an empty one is an error (gpasm refuses
// INCF X, and ADDWF 8,,).
void get_required_operand(State &S) {
    GETOPERAND(S);
    if (S.OPERAND.empty()) REPORT_ERROR(S, ERR_OPERAND_EXPECTED);
}

// The operand read and translated, left in OPERAND.
const Line &fetch_expr(State &S) {
    get_required_operand(S);
    REPLACE_EXPR(S, S.OPERAND);
    return S.OPERAND;
}

// The VASK operands, put together from pieces, in place of what was read
// since start: on the stack, or when longer in a buffer kept from call to
// call.
void put_operands(State &S, int start, std::initializer_list<std::string_view> pieces) {
    size_t length = 0;
    for (const std::string_view piece : pieces) length += piece.size();
    char short_text[128];
    static Line long_text;
    char *out = short_text;
    if (length > sizeof short_text) {
        long_text.set_length(static_cast<int>(length));
        out = long_text.data();
    }
    size_t at = 0;
    for (const std::string_view piece : pieces) {
        if (!piece.empty()) std::memcpy(out + at, piece.data(), piece.size());  // (an empty view may point nowhere)
        at += piece.size();
    }
    PUT_BACK(S, start, std::string_view(out, length));
}

// "," in front of an argument that is not empty.
std::string_view comma_for(std::string_view x) { return x.empty() ? std::string_view() : ","; }

// VASK's own register names and the registers they name. A register
// operand of the source spelt like one of them must name that register.
struct VaskRegister {
    const char *name;
    long address;  // -1: never the register the source means (F is the register 3 in VASK)
    bool old;      // a register of the PIC16C5X, 16C71 and 16C84 only: a part named
                   // by its name (12F508 ...) has its own registers there
};
static const VaskRegister VASK_REGISTERS[] = {
    // name    address old
    {"F", -1, false},      {"STATUS", 3, false},  {"RTCC", 1, false},    {"PCL", 2, false},
    {"FSR", 4, false},     {"PORTA", 5, true},    {"PORTB", 6, true},    {"PORTC", 7, true},
    {"EEDATA", 8, true},   {"EEADR", 9, true},    {"PCLATH", 0xA, true}, {"INTCON", 0xB, true},
    {"ADCON0", 8, true},   {"ADRES", 9, true},
    // in VASK these make MOVE W,x the TRIS and OPTION instructions
    {"TRISA", -1, false},  {"TRISB", -1, false},  {"TRISC", -1, false},  {"OPTION", -1, false},
};
static_assert(std::size(VASK_REGISTERS) == 18, "18 register names of VASK");

// Whether a source that gives name the value it has would name another
// register in VASK.
bool other_value(const State &S, std::string_view name, long address) {
    if (address < 0) return true;
    auto known = S.VALUES.find(name);
    return known != S.VALUES.end() && known->second != address;
}

// Whether the register operand, spelt like a VASK register name, would name
// another register in VASK: F always, the others when the source gives them
// another value.
bool other_register(const State &S, const Line &operand) {
    static const platform::WordIndex index(std::size(VASK_REGISTERS), [](size_t i) { return VASK_REGISTERS[i].name; });
    const bool part = PART_REGISTERS(S);
    for (int i = index.find(operand.view()); i != platform::WordIndex::NONE; i = index.next(i)) {
        const VaskRegister &r = VASK_REGISTERS[i];
        if (!(part && r.old)) return other_value(S, r.name, r.address);
    }
    if (!part) return false;
    const long address = PART_REGISTER_ADDRESS(S, operand.view());
    return address >= 0 && other_value(S, operand.view(), address);
}

// The register operand read and translated, in a buffer of its own (kept
// from call to call), so that the operands behind it leave it as it is.
const Line &fetch_reg(State &S) {
    static Line reg;
    get_required_operand(S);
    if (other_register(S, S.OPERAND)) S.MCHIP_NOTE = NOTE_REGISTER_NAME;
    TRANSLATE_REG(S, S.OPERAND);
    reg.clear();
    reg.append(S.OPERAND.view());  // cheaper than a whole assignment
    return reg;
}

// The optional destination behind a comma, translated in OPERAND: false when
// there is no comma.
bool fetch_dest(State &S) {
    if (!SKIP_COMMA(S)) return false;
    get_required_operand(S);
    TRANSLATE_DEST(S, S.OPERAND);
    return true;
}

// A destination whose value is not known here: the statement goes out as it
// stands, for a human to check.
void odd_dest(State &S) {
    if (S.ERR_MARK != 0) return;  // no destination at all: reported as an error
    if (S.MCHIP_NOTE == 0) S.MCHIP_NOTE = NOTE_CHECK_DEST;
    S.CHECK_IT = true;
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

const TrisPort *find_tris_port(const State &S, std::string_view v) {
    for (const TrisPort &row : TRIS_PORTS) {
        if (v != row.port || (row.c5x_only && (S.OPT_71 || S.OPT_84))) continue;
        // a part named by its name: TRISB only where port B is (TRIS 6 sets GPIO on a 12F508)
        if (PART_REGISTERS(S) && PART_REGISTER_NAME(S, row.port[0] - '0') != std::string("PORT") + row.name[4])
            return nullptr;
        return &row;
    }
    return nullptr;
}

}  // namespace

void EXPR_OPERAND(State &S, std::string_view x) {
    const int start = S.CUR;
    GETOPERAND(S);  // may be empty: an argument of a macro call left out
    REPLACE_EXPR(S, S.OPERAND);
    put_operands(S, start, {S.OPERAND.view(), comma_for(x), x});
}

// LCALL and LGOTO: VASK's PAGECALL and PAGEJUMP set the page bits of a part
// named by its name, and both bits under the old processor numbers, as
// gpasm does on the PIC16C57 only; elsewhere the line stays gpasm's.
void PAGE_OPERAND(State &S, std::string_view x) {
    const bool same_bits = !S.OPT_71 && !S.OPT_84 && (!S.PART || PART_REGISTERS(S) || S.PART->pages >= 4);
    if (!same_bits) {
        S.MCHIP_NOTE = NOTE_KEPT;
        return;
    }
    EXPR_OPERAND(S, x);
}

void LITERAL_OPERAND(State &S, std::string_view x) {
    const int start = S.CUR;
    put_operands(S, start, {"#", fetch_expr(S).view(), comma_for(x), x});
}

void ARITH_OPERANDS(State &S, std::string_view) {
    const int start = S.CUR;
    const std::string_view f = fetch_reg(S).view();
    if (!fetch_dest(S) || S.OPERAND == "SAME") {
        put_operands(S, start, {"W,", f});  // the register receives the result
    } else if (S.OPERAND == "W") {
        put_operands(S, start, {f, ",W"});
    } else {
        odd_dest(S);
        put_operands(S, start, {f});
    }
}

void BIT_OPERANDS(State &S, std::string_view) {
    const int start = S.CUR;
    const std::string_view f = fetch_reg(S).view();
    EXPECT_COMMA(S);
    const std::string_view b = fetch_expr(S).view();
    put_operands(S, start, {f, ":#", b});
}

void REG_OPERAND(State &S, std::string_view x) {
    const int start = S.CUR;
    put_operands(S, start, {fetch_reg(S).view(), comma_for(x), x});
}

void MOVE_OPERANDS(State &S, std::string_view) {
    const int start = S.CUR;
    const std::string_view f = fetch_reg(S).view();
    if (!fetch_dest(S) || S.OPERAND == "SAME") {
        put_operands(S, start, {f, ",", f});  // the register moved onto itself
    } else if (S.OPERAND == "W") {
        put_operands(S, start, {f, ",W"});
    } else {
        odd_dest(S);
        put_operands(S, start, {f});
    }
}

void REG_DEST_OPERANDS(State &S, std::string_view) {
    const int start = S.CUR;
    const std::string_view f = fetch_reg(S).view();
    if (!fetch_dest(S) || S.OPERAND == "SAME") {
        put_operands(S, start, {f});  // VASK leaves out the register as destination
    } else if (S.OPERAND == "W") {
        put_operands(S, start, {f, ",W"});
    } else {
        odd_dest(S);
        put_operands(S, start, {f});
    }
}

void PREFIX_REG_OPERAND(State &S, std::string_view x) {
    const int start = S.CUR;
    put_operands(S, start, {x, ",", fetch_reg(S).view()});
}

void TRIS_OPERAND(State &S, std::string_view x) {
    const int suffix_digit = S.SYM_START + 5;  // the last character of "MOVE.8"
    const int start = S.CUR;
    const std::string_view v = fetch_expr(S).view();
    const TrisPort *port = find_tris_port(S, v);
    if (port) {
        // the direction register of port A has a data size of its own
        if (port->trisa_size && !S.OPT_NODATASIZE && suffix_digit < S.LINE.length())
            S.LINE[suffix_digit] = S.SIZE_TRISA.at(S.SIZE_TRISA.length());
        put_operands(S, start, {x, ",", port->name});
    } else {
        put_operands(S, start, {x, ",TRIS^", v});
    }
}

}  // namespace c5x_vask
