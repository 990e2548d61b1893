#include "processor.h"

#include <cstdio>
#include <iterator>
#include <string>

#include "io.h"
#include "diagnostics.h"
#include "names.h"
#include "operand_forms.h"
#include "scanner.h"

namespace c5x_vask {

namespace {

// The parts that VASK has always named by a .PROCSET operand of its own.
struct OldOperand {
    const char *part;     // as Microchip writes it behind "PIC"
    const char *operand;  // the .PROCSET operand
};
static const OldOperand OLD_OPERANDS[] = {
    // part    operand
    {"16C54", "C54"}, {"16C55", "C55"}, {"16C56", "C56"},
    {"16C57", "C57"}, {"16C71", "C71"}, {"16C84", "C84"},
};
static_assert(std::size(OLD_OPERANDS) == 6, "six processors of the first VASK");

const OldOperand *old_operand(const parts::Part &part) {
    // the answer for the part asked about last: a run asks about one part
    // for every register operand
    static const parts::Part *last_part = nullptr;
    static const char *last_name = nullptr;
    static const OldOperand *last_old = nullptr;
    if (&part == last_part && part.name == last_name) return last_old;
    const OldOperand *found = nullptr;
    for (const OldOperand &old : OLD_OPERANDS) {
        if (std::string_view(part.name) == old.part) {
            found = &old;
            break;
        }
    }
    last_part = &part;
    last_name = part.name;
    last_old = found;
    return found;
}

// The directives that name the processor, a header or the radix, as the source writes them.
enum class Naming { NONE, LIST, PROCESSOR, INCLUDE, RADIX };
struct NamingWord {
    const char *word;  // upper case
    Naming naming;
};
static const NamingWord NAMING_WORDS[] = {
    // word        naming
    {"LIST", Naming::LIST},
    {"PROCESSOR", Naming::PROCESSOR},
    {"INCLUDE", Naming::INCLUDE},
    {"#INCLUDE", Naming::INCLUDE},
    {"RADIX", Naming::RADIX},
};
static_assert(std::size(NAMING_WORDS) == 5, "five directives name the processor, a header or the radix");

Naming naming_of(const std::string &word) {
    for (const NamingWord &w : NAMING_WORDS)
        if (word == w.word) return w.naming;
    return Naming::NONE;
}

// The statement of a source line without its comment (quoted texts passed over).
std::string_view statement_of(std::string_view line) {
    for (size_t p = 0; p < line.size(); ++p) {
        if (line[p] == ';') return line.substr(0, p);
        if (line[p] == '"') {
            const size_t close = line.find('"', p + 1);
            if (close == std::string_view::npos) break;
            p = close;
        }
    }
    return line;
}

// The next word of text from pos on (blanks skipped), pos behind it.
std::string next_word(std::string_view text, size_t &pos) {
    while (pos < text.size() && is_blank(text[pos])) ++pos;
    const size_t first = pos;
    while (pos < text.size() && !is_blank(text[pos])) ++pos;
    return std::string(text.substr(first, pos - first));
}

// The value of a LIST option (key "P=", "R=") in the options behind LIST, "" if none.
std::string list_option(std::string_view options, std::string_view key) {
    std::string option;
    for (size_t p = 0; p <= options.size(); ++p) {
        if (p == options.size() || options[p] == ',') {
            option = platform::upper_cased(option);
            if (option.compare(0, key.size(), key) == 0) return option.substr(key.size());
            option.clear();
        } else if (!is_blank(options[p])) {
            option += options[p];
        }
    }
    return "";
}

// The file name of an include: behind <, " or ' up to its closing mark, or the word.
std::string include_name(std::string_view text, size_t pos) {
    while (pos < text.size() && is_blank(text[pos])) ++pos;
    if (pos == text.size()) return "";
    const char open = text[pos];
    const char close = open == '<' ? '>' : open;
    if (open == '<' || open == '"' || open == '\'') {
        const size_t end = text.find(close, pos + 1);
        return std::string(text.substr(pos + 1, end == std::string_view::npos ? end : end - pos - 1));
    }
    return next_word(text, pos);
}

}  // namespace

const parts::Part *TAKEN_PART(const State &S, std::string_view name) {
    const parts::Part *part = parts::find_part(name);
    if (!part) return nullptr;
    const bool fourteen_bit = part->core == parts::Core::MIDRANGE;
    return fourteen_bit == (S.OPT_71 || S.OPT_84) ? part : nullptr;
}

std::string PROCSET_OPERAND(const parts::Part &part) {
    const OldOperand *old = old_operand(part);
    return old ? old->operand : part.name;
}

bool PART_REGISTERS(const State &S) { return S.PART && !old_operand(*S.PART); }

ProcessorStatement PROCESSOR_STATEMENT(const State &S, std::string_view line) {
    ProcessorStatement found;
    const std::string_view text = statement_of(line);
    size_t pos = 0;
    std::string word = platform::upper_cased(next_word(text, pos));
    if (!word.empty() && word.back() == ':') word = platform::upper_cased(next_word(text, pos));  // a label
    Naming naming = naming_of(word);
    if (naming == Naming::NONE) {  // a label without its colon in front
        word = platform::upper_cased(next_word(text, pos));
        naming = naming_of(word);
    }
    switch (naming) {
        case Naming::LIST: {
            const std::string name = list_option(text.substr(pos), "P=");
            found.names = !name.empty();
            if (found.names) found.part = TAKEN_PART(S, name);
            const std::string radix = list_option(text.substr(pos), "R=");
            if (!radix.empty()) found.radix = LIST_RADIX_OF(radix[0]);
            break;
        }
        case Naming::RADIX: {
            const std::string name = platform::upper_cased(next_word(text, pos));
            found.radix = RADIX_OF_NAME(name);
            break;
        }
        case Naming::PROCESSOR:
            found.names = true;
            found.part = TAKEN_PART(S, next_word(text, pos));
            break;
        case Naming::INCLUDE:
            found.includes = true;
            found.header = parts::part_of_header(include_name(text, pos));
            break;
        case Naming::NONE:
            break;
    }
    return found;
}

bool HELD_PROCESSOR_LINE(State &S) {
    if (S.HELD_PROCESSOR_LINES.empty()) return false;
    const auto held = S.HELD_PROCESSOR_LINES.find(S.SOURCE_LINES);
    if (held == S.HELD_PROCESSOR_LINES.end()) return false;
    S.MCHIP_NOTE = held->second ? NOTE_PROCESSOR_NOT_KNOWN : NOTE_PROCESSOR_SKIPPED;
    return true;
}

std::string PART_REGISTER_NAME(const State &S, long address) {
    if (!S.PART || address < 0) return "";
    const parts::Register *reg = parts::register_at(*S.PART, static_cast<unsigned>(address));
    return reg ? platform::upper_cased(reg->name) : "";
}

long PART_REGISTER_ADDRESS(const State &S, std::string_view name) {
    if (!S.PART) return -1;
    const parts::Register *reg = parts::find_register(*S.PART, name);
    return reg ? static_cast<long>(reg->address) : -1;
}

}  // namespace c5x_vask
