// DIS_C5X: the routines of the disassembler, grouped by the file that holds them.
// They all work on the one state S (dis_state.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dis_state.h"

namespace dis {

// ---- shell.cpp: command line, dialogue, fatal errors -----------------------
constexpr int FATAL_STATUS = 4;  // a run ended by FATAL fails
[[noreturn]] void FATAL(int code);
[[noreturn]] void FATAL(int code, const std::string &detail);  // the detail follows the message
void CLOSE_FILES();
void READ_COMMAND_LINE(const std::vector<std::string> &params);
void ASK_ANSWER();
void READ_HEX_ADDRESS(uint32_t &address);
void ASK_QUESTIONS();
int RUN_PROGRAM(const std::vector<std::string> &params);

// ---- notes.cpp ---------------------------------------------------------------
enum NoteNumber {
    NOTE_READ_AS_HEX = 1,
    NOTE_HOLES,
    NOTE_CONFIG_WORD,
    NOTE_ID_LOCATIONS,
    NOTE_BEYOND_MEMORY,
    NOTE_LONGER_THAN_MEMORY,
    NOTE_IN_FRONT_OF_START,
    NOTE_NAMES_READ,
    NOTE_COUNT = NOTE_NAMES_READ
};
// One console line: "Note: " or "Warning: ", the text of the note and the detail.
void NOTE(int number, const std::string &detail);

// ---- image_reader.cpp ------------------------------------------------------
// Reads the opened file into memory; a file read as Intel HEX keeps its words
// until PLACE_IMAGE lays them out. A faulty Intel HEX file named .HEX is fatal.
void LOAD_IMAGE();
// The word at a word address of the image; false outside the image.
bool WORD_AT(uint32_t addr, int &word);
void READ_BYTE();
void READ_WORD();
void LOOK_AHEAD();
void GO_BACK();
bool IMAGE_AT_END();
void START_PASS_READING();
void START_STATEMENT();
void REOPEN_IMAGE();

// ---- image_layout.cpp ----------------------------------------------------------
// The words of program memory of the chosen processor.
uint32_t PROGRAM_MEMORY_WORDS();
// After the questions: the words of an Intel HEX file placed from the start
// address on, the words beyond program memory set aside, notes on the console.
void PLACE_IMAGE();
// The header lines of the words set aside: .CONFIG, .IDLOCS, data words.
void WRITE_BEYOND();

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
