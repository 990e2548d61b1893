// DIS_C5X: the routines of the disassembler, grouped by the file that holds them.
// They all work on the one state S (dis_state.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dis_state.h"

namespace dis {

// ---- shell.cpp: command line, dialogue, fatal errors -----------------------
constexpr int FATAL_STATUS = 4;    // a run ended by FATAL fails
constexpr int USAGE_STATUS = 1;    // a wrong command line
constexpr int NO_FILE_STATUS = 3;  // nothing written: a named file cannot be opened or created
extern const char *const BANNER;
[[noreturn]] void FATAL(int code);
void CLOSE_FILES();
void ASK_ANSWER();
// Reports on standard error that the /C: entry just used is no valid answer.
void REPORT_ENTRY();
// Reports on standard error why a start address was refused.
void REPORT_ADDRESS(const std::string &answer, const std::string &why);
// Words of program memory of the processor chosen.
uint32_t PROGRAM_WORDS();
void READ_HEX_ADDRESS(uint32_t &address);
void ASK_QUESTIONS();
int RUN_PROGRAM(const std::vector<std::string> &params);

// ---- command_line.cpp --------------------------------------------------------
// Opens the image, creates the output and takes the switches and /C: entries.
// False after a command-line error (reported on standard error) or --help and
// --version; status is then the exit status.
bool READ_COMMAND_LINE(const std::vector<std::string> &params, int &status);
// The usage lines on standard error.
void WRITE_USAGE();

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
