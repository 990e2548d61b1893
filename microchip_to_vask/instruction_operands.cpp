// Operands of the machine instructions and special mnemonics: register,
// destination, bit and literal operands in VASK order and notation.
#include <string>

#include "expressions.h"
#include "operand_forms.h"
#include "registers.h"
#include "scanner.h"

namespace c5x_vask {

namespace {

// Puts t in place of the operands read since start and moves CUR behind it.
void put_back(State &S, int start, const std::string &t) {
    LINE_REPLACE(S, start, S.CUR - start, t);
    S.CUR = start + static_cast<int>(t.size());
}

std::string fetch_expr(State &S) {
    GETOPERAND(S);
    REPLACE_EXPR(S, S.OPERAND);
    return S.OPERAND.str();
}

std::string fetch_reg(State &S) {
    GETOPERAND(S);
    TRANSLATE_REG(S, S.OPERAND);
    return S.OPERAND.str();
}

// The optional destination behind a comma: false when there is no comma.
bool fetch_dest(State &S, std::string &d) {
    if (!SKIP_COMMA(S)) return false;
    GETOPERAND(S);
    TRANSLATE_DEST(S, S.OPERAND);
    d = S.OPERAND.str();
    return true;
}

// ",x" when x is not empty.
std::string with_arg(std::string_view x) { return x.empty() ? std::string() : "," + std::string(x); }

// A destination other than W and the register itself stays, for a human to check.
std::string odd_dest(const std::string &f, const std::string &d) { return f + "," + d + CHECK_MARK; }

}  // namespace

void EXPR_OPERAND(State &S, std::string_view x) {
    const int start = S.CUR;
    put_back(S, start, fetch_expr(S) + with_arg(x));
}

void LITERAL_OPERAND(State &S, std::string_view x) {
    const int start = S.CUR;
    put_back(S, start, "#" + fetch_expr(S) + with_arg(x));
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
        t = odd_dest(f, d);
    put_back(S, start, t);
}

void BIT_OPERANDS(State &S, std::string_view) {
    const int start = S.CUR;
    const std::string f = fetch_reg(S);
    EXPECT_COMMA(S);
    const std::string b = fetch_expr(S);
    put_back(S, start, f + ":#" + b);
}

void REG_OPERAND(State &S, std::string_view x) {
    const int start = S.CUR;
    put_back(S, start, fetch_reg(S) + with_arg(x));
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
        t = odd_dest(f, d);
    put_back(S, start, t);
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
        t = odd_dest(f, d);
    put_back(S, start, t);
}

void PREFIX_REG_OPERAND(State &S, std::string_view x) {
    const int start = S.CUR;
    put_back(S, start, std::string(x) + "," + fetch_reg(S));
}

void TRIS_OPERAND(State &S, std::string_view x) {
    const int suffix_digit = S.SYM_START + 5;  // the last character of "MOVE.8"
    const int start = S.CUR;
    const std::string v = fetch_expr(S);
    std::string port;
    if (v == "5") {
        port = "TRISA";
        if (!S.OPT_NODATASIZE && suffix_digit < S.LINE.length())
            S.LINE[suffix_digit] = S.SIZE_TRISA.at(S.SIZE_TRISA.length());
    } else if (v == "6") {
        port = "TRISB";
    } else if (v == "7" && !S.OPT_71 && !S.OPT_84) {
        port = "TRISC";
    } else {
        port = "TRIS^" + v;
    }
    put_back(S, start, std::string(x) + "," + port);
}

}  // namespace c5x_vask
