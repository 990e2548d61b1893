/*
 * Turns the numbers of notes and errors into text and sends that text out for the source line
 * being translated. One constant table holds a row for each number; FIND_DIAGNOSTIC searches it,
 * DIAGNOSTIC_MESSAGE builds on that search, and the two reporting functions take their text from
 * DIAGNOSTIC_MESSAGE. Both reporters read the file path and SOURCE_LINES from the State, so they
 * name the right line only after TRANSLATE_LINE has counted it, which it does before it translates
 * the statement. Reporting leaves ERR_MARK and the line text alone: a caller that keeps a line as
 * Microchip text does that itself.
 */
#include "diagnostics.h"

#include <iterator>

#include "diagnostic.h"
#include "scanner.h"
#include "shell.h"

namespace c5x_vask {

// number  message (standard error)  cause (doc/errors.md)
const Diagnostic DIAGNOSTICS[] = {
    {NOTE_KEPT, "no VASK form: kept as a .MCHIP line",
     "a directive VASK has no words for (ERRORLEVEL, BANKSEL, DT, IFDEF ...), a PROCESSOR other than the PIC16C5X, a #define without a text"},
    {NOTE_CHECK_DEST, "destination of unknown value: kept as a .MCHIP line, *** check it ***",
     "a destination that is a macro parameter or a symbol the file does not define before"},
    {NOTE_TEXT_DEFINE, "#define text put in where the name is used; the line stays as a comment",
     "a #define whose text is more than one value (PORTB,3 or 1+2)"},
    {NOTE_RELOCATABLE, "relocatable code: kept as a .MCHIP line, to be assembled as an object",
     "CODE, UDATA, EXTERN, GLOBAL and the like; behind them, an instruction, DATA, DW or macro call that takes HIGH, LOW or UPPER of a value"},
    {NOTE_UNKNOWN_WORD, "no mnemonic, directive or macro of this file: passed on as a macro call",
     "a word in the mnemonic place that no table and no MACRO of the file knows (a macro of an include file, RETFIE without /7 or /8)"},
    {NOTE_INCLUDE_PATH, "include file from the assembler's folders: kept as a .MCHIP line",
     "#include <name>"},
    {NOTE_REGISTER_NAME, "register named like a VASK register of another address: kept as a .MCHIP line",
     "a register operand F, TRISA, TRISB, TRISC or OPTION, or STATUS, PORTB ... defined with another address"},
    {NOTE_OTHER_PROCESSOR, "processor not translated for: the LIST line stays a comment, the header's processor holds",
     "LIST P= naming no 12-bit-core part (with /7 or /8: no PIC16C71, 16C710, 16C711, 16C84, 16F84, 16F84A), such as 16C58 without its letter, or 16C71 without /7"},
    {NOTE_LETTER_CASE, "name told from another only by letter case: a VASK name of its own",
     "a name of the source that differs from another one only in letter case (RELEASE and release, Reset and RESET) or only behind its 32nd character, or from a name of the part's included header (trisa beside TRISA)"},
    {NOTE_NAME_CHARACTER, "name with a character VASK has not: a VASK name of its own",
     "a name with . # or @ inside, which gpasm takes (PLAY_D#2)"},
    {NOTE_DEFINE_KEPT, "#define kept as a .MCHIP line for the assembler's conditions",
     "a #define whose name an #ifdef, #ifndef, IFDEF, IFNDEF or #undefine of the file asks for, or whose text stands in a conditional block, or that the text of such a #define names (through chains of any depth), or whose name a name built with #v() may give (Label2 of Label#v(i)); the text is still put in where the name is used, but for a text made in a conditional block"},
    {NOTE_CONDITIONAL_TEXT, "names a #define text made in a conditional block: kept as a .MCHIP line",
     "an instruction whose operands name a #define text made inside IF, IFDEF, #ifdef ... ENDIF: the assembler puts in the text its condition chose"},
    {NOTE_PROCESSOR_SKIPPED, "processor line in a block gpasm skips: kept as a .MCHIP line, the header names another part or none",
     "LIST P= or PROCESSOR inside IF, IFDEF, #ifdef ... whose condition is false as the file reads ahead (IF P509 on P509 EQU 0, ifdef __10F200 for another part)"},
    {NOTE_PROCESSOR_NOT_KNOWN, "processor line under a condition not known ahead: kept as a .MCHIP line, the header names no part (give it with -p)",
     "LIST P= or PROCESSOR inside a block whose condition names a symbol defined later, a label, or the processor symbol (__12F510) of a part not named before, or inside a macro body"},
    {NOTE_VASK_WORD, "macro that VASK reads as one of its mnemonics: a VASK name of its own",
     "a macro of the source named like a VASK mnemonic (TEST, SKIP, MOVE, JUMP, CLR, SET ...), which VASK_C5X would read as the instruction"},
    {NOTE_NAME_BUILDER, "name built with #v(): the statement is kept as Microchip text, a \\ line in column 1, else a .MCHIP line",
     "a label or assigned name with #v() (Label#v(i), a name per turn of a WHILE loop or per macro call), which VASK cannot write: VASK_C5X writes a \\ line from column 1 on, where the Microchip assemblers read the label"},
    {ERR_COMMA_EXPECTED, "comma expected",
     "an instruction or directive that takes two operands (or a destination) has no comma between them"},
    {ERR_OPERAND_EXPECTED, "operand expected",
     "an operand of an instruction left empty: INCF X, (no destination behind the comma), ADDWF 8,,, MOVLW alone"},
    {ERR_END_EXPECTED, "end of line expected",
     "text left where the statement should end: an extra operand, or a form of the line that C5X_VASK does not read"},
};
// The header declares the table without a size, so code outside cannot apply std::size to it and
// needs this count to walk the rows.
const int DIAGNOSTIC_COUNT = static_cast<int>(std::size(DIAGNOSTICS));
// A new note or error needs a row above and a higher count here, else the build stops. The sum is
// 16 NOTE_ rows and 3 ERR_ rows.
static_assert(std::size(DIAGNOSTICS) == 19, "sixteen notes and three error numbers");

// Linear search by the number field, not by index, so the order of the rows does not matter to it.
// If two rows had the same number, the first would win. The pointer leads into the constant table:
// it stays valid for the whole run and must not be freed.
const Diagnostic *FIND_DIAGNOSTIC(int number) {
    for (const Diagnostic &entry : DIAGNOSTICS)
        if (entry.number == number) return &entry;
    return nullptr;
}

// A number without a row still gives a usable text: 99, if no row had it, would come back as "99".
// Callers therefore need no check for nullptr.
std::string DIAGNOSTIC_MESSAGE(int number) {
    const Diagnostic *entry = FIND_DIAGNOSTIC(number);
    // The message becomes a std::string here, so a row must not hold a null message.
    return entry != nullptr ? entry->message : std::to_string(number);
}

// The number goes into the kind, through error_kind, and the message is passed without it.
void ERROR_LINE_TO_STDERR(const State &S, int number) {
    platform::diagnostic(S.INPUT.path(), S.SOURCE_LINES, platform::error_kind(number), DIAGNOSTIC_MESSAGE(number));
}

void REPORT_NOTE(State &S, int number, std::string_view detail) {
    // Built once, so that the console and the diagnostic line carry the same words.
    std::string text = DIAGNOSTIC_MESSAGE(number);
    // For NOTE_NAME_CHARACTER with the detail PLAY_D#2 the text ends in "a VASK name of its own:
    // PLAY_D#2". Without a detail no colon is left hanging.
    if (!detail.empty()) text += ": " + std::string(detail);
    // TRANSLATE_LINE writes its progress stars without a line break, so an open row is ended
    // before the note is written. This is why S is not const here.
    END_PROGRESS_ROW(S);
    platform::con_writeln("Line " + std::to_string(S.SOURCE_LINES) + ": note " + std::to_string(number) + ": " + text);
    // The kind is the bare word "note": the number appears on the console only.
    platform::diagnostic(S.INPUT.path(), S.SOURCE_LINES, "note", text);
}

}  // namespace c5x_vask
