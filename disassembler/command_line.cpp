// DIS_C5X command line: the image name, the output name and kind, the
// switches and the answers given in advance with /C:.
#include <cstdio>
#include <string>
#include <vector>

#include "command_line.h"
#include "dis.h"
#include "diagnostic.h"
#include "names.h"
#include "output_file.h"

namespace dis {

using platform::con_writeln;

namespace {

enum SwitchId { SW_LISTING, SW_OTHER, SW_DEBUG, SW_ENTRIES, SW_NAMES, SW_WRITE_NAMES, SW_MCHIP, SW_PART };

// The switches: text, where it may stand, meaning.
const platform::Switch SWITCHES[] = {
    {"/L", platform::SwitchForm::GLUED, SW_LISTING},        // name/L: a listing name.LST
    {"/O", platform::SwitchForm::GLUED, SW_OTHER},          // name/O: the output name.ASM
    {"/D", platform::SwitchForm::GLUED, SW_DEBUG},          // show the entries
    {"/C:", platform::SwitchForm::GLUED_VALUE, SW_ENTRIES},  // answers given in advance
    {"/N:", platform::SwitchForm::VALUE, SW_NAMES},          // a names file to read
    {"/W:", platform::SwitchForm::VALUE, SW_WRITE_NAMES},    // a names file to write
    {"/G", platform::SwitchForm::GLUED, SW_MCHIP},           // Microchip source for gpasm
    {"-p", platform::SwitchForm::NEXT_VALUE, SW_PART},       // the part, as gpasm -p: the first answer
};

const char *const USAGE[] = {
    "Usage: DIS_C5X name[/L] [out/O | out/L] [/G] [/D] [/C:answers] [/N:file] [/W:file] [-p PART]",
    "       DIS_C5X --help | -h | --version",
};

const char *const HELP[] = {
    "Disassembles a program image (name.BIN) of a PIC16C54/55/56/57, or of any",
    "12-bit-core PIC answered by its name (PIC10F, PIC12C/F, PIC16C/F5x), into VASK source.",
    "",
    "  name         the image name.BIN (an extension typed with the name is ignored),",
    "               or name.HEX, an Intel HEX file, when .HEX is typed",
    "  name/L       write a listing name.LST instead of the source name.ASM",
    "  out/O        write the source to out.ASM; out/L: the listing to out.LST",
    "  /C:answers   the answers to the questions, separated by commas; an empty",
    "               answer, or one that is not valid, is asked at the keyboard",
    "  /N:file      a file of names for the disassembly (else name.NAM, if there)",
    "  /W:file      write the names of the run to a names file",
    "  /G           write Microchip source for gpasm (the part's names, no macros)",
    "  -p PART      the part, as gpasm -p takes it (12f510, p12f510): the first answer",
    "  /D           show the answers given with /C:",
    "  -h, --help   this text;  --version: the version",
    "",
    "Questions (default in brackets; y and Y mean yes):",
    "  1 processor: 54, 55, 56 or 57 [57], or a part by its name: 12F508, 10F200 ...",
    "  2 without data-size suffixes like .8: Y or N [N]",
    "  3 without macro instructions: Y or N [N]",
    "  4 start address, hexadecimal, inside the program memory [0]",
    "  5 disassemble as a debugger in one pass: Y or N [N]",
    "  6 detect program and data areas: Y or N [N] (not asked after 5 = Y)",
    "For example: DIS_C5X PROG /C:57,N,N,0,N,Y",
    "",
    "No file written (the output, the names file of /W:) is the image, the names",
    "file read or the other file written; an output replaces an earlier file only",
    "when the run has finished.",
    "",
    "Exit status:",
    "  0  disassembled",
    "  1  a wrong command line, or a failed read or write",
    "  3  nothing written: the image cannot be opened or the output cannot be created",
    "  4  a fatal error (FATAL: and its message)",
};

platform::ProgramTexts texts() { return platform::program_texts("DIS_C5X", USAGE, HELP, BANNER); }

bool usage_error(const std::string &message, int &status) {
    platform::write_usage_error(texts(), message);
    status = 1;
    return false;
}

// The answers given with /C:, as the old command line held them: upper case,
// up to a character that is no printable one; each cut to 15 characters.
void read_entries(const std::string &value) {
    std::string text = platform::upper_cased(value);
    S.ENTRY_INDEX = 1;
    int number = 1;
    std::string entry;
    for (char c : text) {
        if (c == ',') {
            S.ENTRIES[number] = entry;
            entry.clear();
            if (number < 10) ++number;
        } else if (c >= '!' && c <= '~') {
            entry += c;
        } else {
            break;
        }
    }
    S.ENTRIES[number] = entry;
}

// The output name with its extension: none for a device (PRN:, /dev/null).
void output_names(const std::string &typed, const char *extension, std::string &file, std::string &shown) {
    file = typed;
    shown = platform::upper_cased(typed);
    if ((!typed.empty() && typed.back() == ':') || platform::names_device(typed)) return;
    file += platform::extension_for(typed, extension);
    shown += extension;
}

// A file of the run: the name it is opened or created by, the name the
// messages show, what it is to the run, and whether the run writes it.
struct RunFile {
    std::string file;
    std::string shown;
    const char *role;
    bool written;
};

// Every file the run writes differs from every file it reads and from every
// other file it writes, by any name, letter case or link: a clash is refused
// before anything is written, naming both files.
void refuse_clashes(const std::vector<RunFile> &files) {
    for (size_t i = 0; i < files.size(); ++i) {
        if (!files[i].written) continue;
        for (size_t j = 0; j < i; ++j) {
            if (!platform::same_output(files[i].file, files[j].file)) continue;
            S.FILE_NAME = files[i].shown;
            FATAL(5, std::string(": the same file as ") + files[j].role + " " + files[j].shown);
        }
    }
}

}  // namespace

void WRITE_USAGE() {
    for (const char *line : USAGE) platform::err_writeln(line);
}

bool READ_COMMAND_LINE(const std::vector<std::string> &params, int &status) {
    S.ENTRY_INDEX = 0;
    S.image_open = false;
    S.output_open = false;
    S.FILE_NAME.clear();
    status = 0;

    if (params.empty()) FATAL(9);
    platform::CommandLine line;
    if (!platform::read_command_line(params, SWITCHES, line)) return usage_error(platform::switch_error(line), status);
    if (platform::answer_help_or_version(line, texts())) return false;
    if (line.names.empty() || line.names[0].empty()) return usage_error("no image name", status);

    // the image name; an output named with /L or /O; nothing else
    const platform::SwitchUse *listing = platform::find_switch(line, SW_LISTING);
    const platform::SwitchUse *other = platform::find_switch(line, SW_OTHER);
    if (listing != nullptr && platform::find_switch(line, SW_MCHIP) != nullptr)
        return usage_error("/G writes source, not a listing", status);
    const std::string image_typed = line.names[0];
    for (size_t i = 1; i < line.names.size(); ++i) {
        bool output = false;
        for (const platform::SwitchUse &use : line.switches)
            output = output || ((use.id == SW_LISTING || use.id == SW_OTHER) && use.name == line.names[i]);
        if (!output) return usage_error("one image name, not also " + line.names[i], status);
    }
    if (const std::string too_long = platform::name_too_long(line); !too_long.empty())
        return usage_error(too_long, status);

    // an extension typed with the image name is ignored, but for .HEX: that
    // file is read as Intel HEX
    const bool device = platform::names_device(image_typed);
    std::string image_base = device ? image_typed : platform::without_extension(image_typed);
    S.hex_typed = !device && platform::upper_cased(image_typed.substr(image_base.size())) == ".HEX";
    std::string image_file = device || S.hex_typed ? image_typed : image_base + ".BIN";
    S.FILE_NAME = platform::upper_cased(image_file);
    if (!S.image.open_read(image_file)) FATAL(4);
    S.image_open = true;
    LOAD_IMAGE();

    const platform::SwitchUse *names = platform::find_switch(line, SW_NAMES);
    const platform::SwitchUse *write_names = platform::find_switch(line, SW_WRITE_NAMES);
    // /N:file, or else name.NAM beside the image, read when it is there
    const std::string names_file =
        names != nullptr ? names->value : image_base + platform::extension_for(image_base, ".NAM");
    S.names.write_file = write_names != nullptr ? write_names->value : "";

    std::string output_typed = image_base;
    const char *extension = ".ASM";
    S.OPT_LISTING = listing != nullptr;
    if (listing) {
        extension = ".LST";
        if (!listing->name.empty()) output_typed = listing->name;
    } else if (other && !other->name.empty()) {
        output_typed = other->name;
    }
    std::string output_file, output_shown;
    output_names(output_typed, extension, output_file, output_shown);

    // the files read first, then those written; a names file is read only when it is there
    std::vector<RunFile> files = {{image_file, platform::upper_cased(image_file), "the image", false}};
    if (!platform::resolve_existing(names_file).empty())
        files.push_back({names_file, platform::upper_cased(names_file), "the names file read", false});
    files.push_back({output_file, output_shown, "the output", true});
    if (!S.names.write_file.empty())
        files.push_back({S.names.write_file, platform::upper_cased(S.names.write_file), "the names file of /W:", true});
    refuse_clashes(files);

    READ_NAMES_FILE(names_file, names != nullptr);
    S.FILE_NAME = output_shown;
    if (!S.output.create(output_file)) FATAL(5);
    S.output_open = true;
    if (!S.names.write_file.empty() && !S.names_output.create(S.names.write_file)) {
        S.FILE_NAME = platform::upper_cased(S.names.write_file);
        FATAL(5);
    }

    S.OPT_DEBUG = platform::find_switch(line, SW_DEBUG) != nullptr;
    S.OPT_MCHIP = platform::find_switch(line, SW_MCHIP) != nullptr;

    for (int i = 1; i <= 10; ++i) S.ENTRIES[i].clear();
    if (const platform::SwitchUse *entries = platform::find_switch(line, SW_ENTRIES)) read_entries(entries->value);
    if (const platform::SwitchUse *part = platform::find_switch(line, SW_PART)) {
        S.ENTRY_INDEX = 1;
        S.ENTRIES[1] = platform::upper_cased(part->value);
    }

    if (S.OPT_DEBUG) {
        for (int i = 1; i <= 10; ++i) {
            char number[4];
            std::snprintf(number, sizeof number, "%2d", i);
            con_writeln(std::string(number) + ": " + S.ENTRIES[i].str());
        }
    }
    return true;
}

}  // namespace dis
