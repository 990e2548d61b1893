// DIS_C5X: the routines of the disassembler, grouped by the file that holds them.
// They all work on the one state S (dis_state.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dis_state.h"

namespace dis {

// ---- diagnostics.cpp: fatal errors and notes ---------------------------------
constexpr int FATAL_STATUS = 4;  // a run ended by FATAL fails
enum DiagnosticKind { FATAL_KIND, NOTE_KIND };
// The file a standard-error line names: the image, the file in FILE_NAME
// (the name as built, for a file that cannot be opened or created), or none
// (the program's name stands there).
enum DiagnosticFile { IMAGE_FILE, FILE_NAME_FILE, NO_FILE };
struct Diagnostic {
    int code;
    DiagnosticKind kind;
    const char *console;  // behind "FATAL: "; nullptr: the code in decimal
    bool with_file_name;  // FILE_NAME follows the console text
    DiagnosticFile file;
    const char *message;  // on standard error
    const char *cause;
};
extern const Diagnostic DIAGNOSTICS[];
extern const int DIAGNOSTIC_COUNT;
const Diagnostic *FIND_DIAGNOSTIC(int code);
// What the console shows behind "FATAL: ".
std::string FATAL_CONSOLE_TEXT(int code);
// "FATAL: " and the message on the console, FILE: error N: message on
// standard error, the files closed, exit status 4.
[[noreturn]] void FATAL(int code);
// "FILE:LINE: note: text" on standard error (no ":LINE" when line is 0).
void REPORT_NOTE_AT(const std::string &file, int line, std::string_view text);
// The same for the image, without a line.
void REPORT_NOTE(std::string_view text);

// ---- shell.cpp: command line, dialogue --------------------------------------
void CLOSE_FILES();
void READ_COMMAND_LINE(const std::vector<std::string> &params);
void ASK_ANSWER();
void READ_HEX_ADDRESS(uint32_t &address);
void ASK_QUESTIONS();
int RUN_PROGRAM(const std::vector<std::string> &params);

// ---- image_reader.cpp ------------------------------------------------------
void READ_BYTE();
void READ_WORD();
void LOOK_AHEAD();
void GO_BACK();
bool IMAGE_AT_END();
void START_PASS_READING();
void START_STATEMENT();
void REOPEN_IMAGE();

// ---- symbols.cpp -------------------------------------------------------------
void CREATE_SYMBOL_TABLES();
void USE_SYMBOL(uint32_t value, int width, uint8_t flags, int table);
void MAKE_LABEL(int table);
void HEX_OF(uint32_t value, int n);
SymbolRecord &CUR_RECORD();
bool HAS_TARGET_AT(uint32_t addr);

// ---- decoder.cpp -------------------------------------------------------------
void DECODE_INSTR();
void CLEAR_STATEMENT();
std::string REG_NAME(int code);
std::string MNEMONIC_OF(int code);
std::string FILE_REG(int f);
std::string JUMP_TARGET(bool with_bit_8);
void SET_SUFFIX(int type);
int CURRENT_WORD();

// ---- macros.cpp --------------------------------------------------------------
// True when the word just read (and maybe the words behind it) made a macro statement.
bool DECODE_MACRO(int entry);

// ---- areas.cpp ---------------------------------------------------------------
void FIND_PROGRAM_AREAS();
void MERGE_AREAS();

// ---- passes.cpp --------------------------------------------------------------
void WRITE_HEADER();
void RUN_PASSES();
void EMIT_LABEL(bool in_program);
void DATA_LINE();
void BUILD_STATEMENT_LINE();
void WRITE_LINE(std::string_view text);  // INDENT is the caller's

// ---- symbol_list.cpp ---------------------------------------------------------
void SYMBOL_LIST();

}  // namespace dis
