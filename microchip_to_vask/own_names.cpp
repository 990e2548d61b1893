#include "own_names.h"

#include <iterator>
#include <map>

#include "diagnostics.h"
#include "io.h"
#include "mnemonics.h"
#include "names.h"
#include "parts.h"
#include "conditions.h"
#include "scanner.h"

namespace c5x_vask {

using platform::upcase;
using platform::upper_cased;

namespace {

// The characters VASK reads of a name.
constexpr size_t VASK_NAME_LENGTH = 32;

// The mnemonics of VASK: VASK_C5X reads a macro of such a name (a macro
// test, skip or move of gpasm's) as the instruction itself.
static const char *const VASK_WORDS[] = {
    "DS",     "IS",      "OR",      "SL",      "SR",       "TS",       "ADD",      "AND",   "CLR",
    "DEC",    "INC",     "NEG",     "NOP",     "NOT",      "RET",      "RLC",      "RRC",   "SET",
    "SUB",    "XOR",     "CALL",    "CLRC",    "CLRD",     "CLRZ",     "JUMP",     "MOVE",  "RETI",
    "SETC",   "SETD",    "SETZ",    "SKIP",    "SWAP",     "TEST",     "SLEEP",    "CLRWDT", "DECSKIP",
    "INCSKIP", "RETMOVE", "PAGECALL", "PAGEJUMP", "TESTSKIP",
};
static_assert(std::size(VASK_WORDS) == 41, "41 VASK mnemonics");

bool is_vask_word(const std::string &key) {
    for (const char *word : VASK_WORDS)
        if (key == word) return true;
    return false;
}

// What a character is to a name as gpasm reads it, one table for every
// character: a name starts with a letter, "_", "?" or "@" and goes on with
// those, digits, "." and "#"; ".", "#" and "@" are in no VASK name; a name
// that holds none of them nor "_" tells the survey nothing of its own; an
// assignment operator (+=, <<=, =, ++ ...) begins with one of "+-*/%<>&|^=".
enum : unsigned char {
    NAME_START = 1,
    NAME_CHAR = 2,
    FOREIGN = 4,
    NOTED = 8,
    QUOTE_OR_COMMENT = 16,
    OPERATOR_START = 32,
};

constexpr unsigned char class_of_char(int c) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool start = letter || c == '_' || c == '?' || c == '@';
    const bool foreign = c == '.' || c == '#' || c == '@';
    unsigned char k = 0;
    if (start) k |= NAME_START;
    if (start || (c >= '0' && c <= '9') || c == '.' || c == '#') k |= NAME_CHAR;
    if (foreign) k |= FOREIGN;
    if (foreign || c == '_') k |= NOTED;
    if (c == ';' || c == '\'' || c == '"') k |= QUOTE_OR_COMMENT;
    if (std::string_view("+-*/%<>&|^=").find(static_cast<char>(c)) != std::string_view::npos) k |= OPERATOR_START;
    return k;
}

struct CharClasses {
    unsigned char of[256];
};

constexpr CharClasses make_char_classes() {
    CharClasses t{};
    for (int c = 0; c < 256; ++c) t.of[c] = class_of_char(c);
    return t;
}

constexpr CharClasses CHAR_CLASSES = make_char_classes();

bool char_is(char c, unsigned char kind) { return (CHAR_CLASSES.of[static_cast<unsigned char>(c)] & kind) != 0; }
bool name_start(char c) { return char_is(c, NAME_START); }
bool name_char(char c) { return char_is(c, NAME_CHAR); }
bool foreign_char(char c) { return char_is(c, FOREIGN); }

// Whether text holds a character of the kind.
bool holds(std::string_view text, unsigned char kind) {
    for (char c : text)
        if (char_is(c, kind)) return true;
    return false;
}
bool has_foreign_char(std::string_view name) { return holds(name, FOREIGN); }

// A name as VASK reads it: upper case, its first 32 characters.
std::string vask_key(std::string_view name) { return upper_cased(name.substr(0, VASK_NAME_LENGTH)); }

// The statement of a line: up to its comment (quoted parts passed over);
// noted tells whether some name in it from `from` on may hold "_" or a
// character VASK has not (names are read outside quoted parts only).
std::string_view statement_of(std::string_view line, size_t from, bool &noted) {
    noted = false;
    size_t p = from;
    for (;;) {
        while (p < line.size() && !char_is(line[p], QUOTE_OR_COMMENT | NOTED)) ++p;
        if (p == line.size() || line[p] == ';') break;
        if (char_is(line[p], NOTED)) {
            noted = true;
            ++p;
        } else {
            p = behind_quoted(line, p);
        }
    }
    return line.substr(0, p);
}
std::string_view statement_of(std::string_view line) {
    bool noted = false;
    return statement_of(line, 0, noted);
}

// Whether word is w (upper case), letter case blind.
bool is_word(std::string_view word, std::string_view w) {
    if (word.size() != w.size()) return false;
    for (size_t i = 0; i < w.size(); ++i)
        if (upcase(word[i]) != w[i]) return false;
    return true;
}

// The directives of gpasm that begin with a dot, which no name does.
static const char *const DOT_DIRECTIVES[] = {".DEF", ".DIM", ".DIRECT", ".EOF", ".FILE", ".IDENT", ".LINE", ".SET", ".TYPE"};
static_assert(std::size(DOT_DIRECTIVES) == 9, "nine directives of gpasm begin with a dot");

// Behind the characters of a name from p on.
size_t name_chars_end(std::string_view text, size_t p) {
    while (p < text.size() && name_char(text[p])) ++p;
    return p;
}

// Behind the name that begins with the dot at first (.x); first when the dot
// stands in front of digits (.25, a number) or begins a directive of gpasm.
size_t dotted_name_end(std::string_view text, size_t first) {
    if (first + 1 >= text.size() || !name_start(text[first + 1])) return first;
    const size_t p = name_chars_end(text, first + 1);
    for (const char *d : DOT_DIRECTIVES)
        if (is_word(text.substr(first, p - first), d)) return first;
    return p;
}

// Behind the name that begins at p in text, as gpasm reads names; p when none
// begins there.
inline size_t name_end(std::string_view text, size_t p) {
    if (p < text.size() && text[p] == '.') return dotted_name_end(text, p);
    if (p >= text.size() || !name_start(text[p])) return p;
    return name_chars_end(text, p + 1);
}

// Calls visit(first, length) for each name of the statement, as gpasm reads
// names. Quoted texts and character constants, numbers (0x1F, 0FFh, .25),
// radix and character prefixes (H'1F', A'a'), the words of the preprocessor
// (#define) and of the dot directives (.def), and MPASM's name builder
// (NAME#v(i)) are passed over.
template <typename Visit>
void for_each_name(std::string_view text, Visit visit) {
    size_t p = 0;
    while (p < text.size()) {
        const char c = text[p];
        const size_t end = name_end(text, p);
        if (is_quote(c)) {
            p = behind_quoted(text, p);
        } else if (end > p) {
            const size_t first = p;
            p = end;
            if (p < text.size() && is_quote(text[p])) continue;  // a radix or character prefix
            const std::string_view name = text.substr(first, p - first);
            const bool builder = p < text.size() && text[p] == '(' && name.size() >= 2 &&
                                 name[name.size() - 2] == '#' && upcase(name.back()) == 'V';
            if (!builder) visit(first, p - first);
        } else if ((c >= '0' && c <= '9') || c == '#' || c == '.') {
            ++p;
            while (p < text.size() && name_char(text[p])) ++p;
        } else {
            ++p;
        }
    }
}

// A cursor over a statement, reading the words of its shape.
struct Reader {
    std::string_view text;
    size_t p;

    char at() const { return p < text.size() ? text[p] : EOL_MARK; }
    void blanks() {
        while (p < text.size() && is_blank(text[p])) ++p;
    }
    // The name at p (empty when none begins there); p goes behind it.
    std::string_view name() {
        const size_t first = p;
        p = name_end(text, p);
        return text.substr(first, p - first);
    }
    // The word behind the blanks at p when it stands alone (a blank, ":" or
    // the end behind it), without moving p.
    std::string_view peek_word() const {
        Reader r = *this;
        r.blanks();
        const std::string_view word = r.name();
        return is_blank(r.at()) || r.at() == ':' || r.at() == EOL_MARK ? word : std::string_view();
    }
    // Whether nothing but blanks follows p.
    bool at_end() const {
        Reader r = *this;
        r.blanks();
        return r.at() == EOL_MARK;
    }
    // Behind the next comma outside parentheses and quotes; false at the end.
    bool behind_comma() {
        int depth = 0;
        while (p < text.size()) {
            const char c = text[p];
            if (is_quote(c)) {
                p = behind_quoted(text, p);
                continue;
            }
            ++p;
            if (c == '(') ++depth;
            if (c == ')') --depth;
            if (c == ',' && depth <= 0) return true;
        }
        return false;
    }
};

// The operators that make the word in front of them a name that gets a value.
static constexpr std::string_view ASSIGNING_WORDS[] = {"EQU", "SET"};
static constexpr std::string_view ASSIGNING_OPERATORS[] = {"+=", "-=", "*=", "/=", "%=", "<<=", ">>=",
                                                           "&=", "|=", "^=", "++", "--", "="};
static_assert(std::size(ASSIGNING_OPERATORS) == 13, "13 assignment operators");

// The head of a line's statement, read once: its first word and the name
// behind the blanks behind it, with what the tables make of them.
struct Head {  // every member set by head_of, which alone makes a head
    std::string_view statement;  // the line up to its comment
    bool noted;                  // whether some name in it may hold "_" or a character VASK has not
    std::string_view first;      // the first word with its "#" (#define)
    std::string_view word;       // the first word without it
    size_t behind;               // behind the first word
    size_t next_at;              // behind the blanks behind it
    std::string_view next_name;  // the name there (empty when none begins there)
    std::string_view next;       // that name when it stands alone (a blank, ":" or the end behind it)
    WordFacts first_facts, word_facts, next_facts;

    char at(size_t p) const { return p < statement.size() ? statement[p] : EOL_MARK; }
    bool column1() const { return first.data() == statement.data(); }
    bool preprocessor() const { return first.size() > word.size(); }
    size_t next_end() const { return next_at + next_name.size(); }
};

// The head of line's statement; facts(word) tells what the tables make of a word.
template <typename Facts>
Head head_of(std::string_view line, Facts facts) {
    Head h;
    // blanks and names reach into no comment and no quoted part
    Reader r{line, 0};
    r.blanks();
    const size_t first_at = r.p;
    if (r.at() == '#') ++r.p;
    h.word = r.name();
    h.behind = r.p;
    h.first = line.substr(first_at, h.behind - first_at);
    r.blanks();
    h.next_at = r.p;
    h.next_name = r.name();
    h.word_facts = facts(h.word);
    h.first_facts = h.preprocessor() ? facts(h.first) : h.word_facts;
    // the characters of the first word are known from its facts
    bool noted_behind = false;
    h.statement = statement_of(line, h.behind, noted_behind);
    h.noted = noted_behind || h.first_facts.noted;
    const char behind_next = h.at(h.next_end());
    const bool alone = is_blank(behind_next) || behind_next == ':' || behind_next == EOL_MARK;
    h.next = alone ? h.next_name : std::string_view();
    // the name behind an indented known word is an operand, which tells
    // nothing (the operands of INCLUDE, LIST ... name no symbol at all)
    const bool operand_behind = !h.column1() && h.word_facts.known && !h.first_facts.no_name;
    h.next_facts = operand_behind ? WordFacts() : facts(h.next);
    return h;
}

// Whether the head's first word is followed by an assignment (EQU, SET, =, += ...).
bool assigning(const Head &h) {
    const std::string_view rest = h.statement.substr(h.next_at);
    if (!rest.empty() && char_is(rest[0], OPERATOR_START)) {
        for (const std::string_view op : ASSIGNING_OPERATORS)
            if (rest.compare(0, op.size(), op) == 0) return !(op == "=" && rest.size() > 1 && rest[1] == '=');
        return false;
    }
    for (const std::string_view a : ASSIGNING_WORDS)
        if (is_word(h.next_name, a)) return true;
    return false;
}

// Directives whose operands name no symbol: file names, texts, options,
// settings of the part.
static const char *const NO_NAME_DIRECTIVES[] = {
    "INCLUDE", "#INCLUDE", "TITLE", "SUBTITL", "SUBTITLE", "LIST", "PROCESSOR", "RADIX", "CONFIG", "ERRORLEVEL",
};

// Whether the word is one of the table's, letter case aside.
template <size_t N>
bool among(std::string_view word, const char *const (&table)[N]) {
    for (const char *w : table)
        if (is_word(word, w)) return true;
    return false;
}

// The words that the read-ahead follows beside the block words: those that
// name the processor or the radix, define a macro, a #define or a value.
static const char *const AHEAD_WORDS[] = {
    "LIST", "PROCESSOR", "INCLUDE", "#INCLUDE", "RADIX", "MACRO", "ENDM", "#DEFINE", "#UNDEFINE", "EQU", "SET",
};

bool known(const State &S, std::string_view word, bool &takes_operands) {
    String32 upper_word;
    for (char c : word) upper_word.append(upcase(c));
    return !word.empty() && KNOWN_WORD(S, upper_word, takes_operands);
}

// Whether the operands of the statement name no symbol (INCLUDE, LIST ...),
// the directive standing first or behind a label.
template <typename Facts>
bool names_no_symbol(const Head &h, Facts facts) {
    if (h.first_facts.no_name) return !h.next_facts.known;  // not a label "Title nop"
    if (h.at(h.behind) == ':') return facts(Reader{h.statement, h.behind + 1}.peek_word()).no_name;
    if (h.word_facts.known) return false;
    return h.next_facts.no_name;
}

void define(NameSurvey &survey, std::string_view name) {
    if (name.empty() || has_foreign_char(name)) return;  // such names get a name of their own anyway
    if (survey.defined_set.count(name)) return;
    survey.defined_set.insert(survey.defined.emplace_back(name));
}

// Names in a comma list, each the first word of its item (CBLOCK names with
// their sizes, CONSTANT A=1, B=2, LOCAL X, Y, macro parameters).
void define_list(NameSurvey &survey, Reader r) {
    do {
        r.blanks();
        define(survey, r.name());
    } while (r.behind_comma());
}

// What a directive does to the names and blocks that the survey follows.
enum : unsigned {
    OPENS_BLOCK = 1,      // IF, IFDEF, IFNDEF
    CLOSES_BLOCK = 2,     // ENDIF
    ASKS_FOR_NAME = 4,    // IFDEF, IFNDEF, #undefine: the #define name behind it
    UNDEFINES_NAME = 8,   // #undefine
    OPENS_CBLOCK = 16,    // CBLOCK
    CLOSES_CBLOCK = 32,   // ENDC
    DEFINES_NAMES = 64,   // CONSTANT A=1, B=2, VARIABLE, LOCAL: the names of the list
};

struct WordRole {
    const char *word;
    unsigned roles;
};

// The directives (with or without their "#") that the survey follows beside
// the block words.
static const WordRole WORD_ROLES[] = {
    {"UNDEFINE", ASKS_FOR_NAME | UNDEFINES_NAME},
    {"CBLOCK", OPENS_CBLOCK},
    {"ENDC", CLOSES_CBLOCK},
    {"CONSTANT", DEFINES_NAMES},
    {"VARIABLE", DEFINES_NAMES},
    {"LOCAL", DEFINES_NAMES},
};

// The roles of a word, given without its "#".
unsigned roles_of(std::string_view word) {
    switch (word.empty() || word[0] == '#' ? BlockWord::NONE : BLOCK_WORD(word)) {
        case BlockWord::IF: return OPENS_BLOCK;
        case BlockWord::IFDEF:
        case BlockWord::IFNDEF: return OPENS_BLOCK | ASKS_FOR_NAME;
        case BlockWord::ENDIF: return CLOSES_BLOCK;
        default: break;  // ELIF and ELSE keep the depth
    }
    for (const WordRole &role : WORD_ROLES)
        if (is_word(word, role.word)) return role.roles;
    return 0;
}

// The conditional block that a directive (roles of its word, with or
// without its "#") opens or closes, and the name an IFDEF, IFNDEF or
// #undefine asks for.
void condition(NameSurvey &survey, unsigned roles, Reader r) {
    if (roles & OPENS_BLOCK) ++survey.block_depth;
    if ((roles & CLOSES_BLOCK) && survey.block_depth > 0) --survey.block_depth;
    if (!(roles & ASKS_FOR_NAME)) return;
    r.blanks();
    const std::string name = upper_cased(r.name());
    survey.asked.insert(name);
    if (roles & UNDEFINES_NAME) survey.undefined.insert(name);
}

// The directive (roles of its word) with its operands behind it: the names it defines.
inline void directive(NameSurvey &survey, unsigned roles, const Reader &r) {
    if (roles == 0) return;
    condition(survey, roles, r);
    if (roles & OPENS_CBLOCK) survey.in_cblock = true;
    if (roles & CLOSES_CBLOCK) survey.in_cblock = false;
    if (roles & DEFINES_NAMES) define_list(survey, r);
}

bool is_macro(const NameSurvey &survey, std::string_view word) {
    return !survey.macros.empty() && survey.macros.count(std::string(word)) != 0;
}

// Whether the known word in column 1 is the statement rather than a label,
// as the translation takes it: unless a whole statement follows it.
bool column1_statement(const NameSurvey &survey, const Head &h) {
    const bool takes = h.word_facts.takes_operands;
    if (h.next.empty()) return !takes || h.next_at < h.statement.size();
    if (is_macro(survey, h.next)) return false;
    if (!h.next_facts.known) return true;
    return takes && h.next_facts.takes_operands && Reader{h.statement, h.next_end()}.at_end();
}

// The names of a part's header (its registers and their bits, W and F) into names.
void add_part_names(std::unordered_set<std::string> &names, const parts::Part &part) {
    auto add = [&names](const parts::Register *regs, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            names.insert(regs[i].name);
            for (size_t b = 0; b < regs[i].bit_count; ++b) names.insert(regs[i].bits[b].name);
        }
    };
    add(part.registers, part.register_count);
    add(part.write_only, part.write_only_count);
    names.insert("W");  // every header names the destinations
    names.insert("F");
}

// The header of one part that an include line names: its names join the survey.
void header_names(NameSurvey &survey, std::string_view statement) {
    Reader r{statement, 0};
    r.blanks();
    if (r.at() == '#') ++r.p;
    r.name();
    r.blanks();
    const char open = r.at();
    const bool marked = open == '<' || open == '"' || open == '\'';
    const size_t first = marked ? r.p + 1 : r.p;
    size_t end = first;
    while (end < statement.size() &&
           (marked ? statement[end] != (open == '<' ? '>' : open) : !is_blank(statement[end])))
        ++end;
    const parts::Part *part = parts::part_of_header(statement.substr(first, end - first));
    if (!part) return;
    for (const parts::Part *seen : survey.parts)
        if (seen == part) return;
    survey.parts.push_back(part);
    add_part_names(survey.header_names, *part);
}

// A free VASK name from base: base itself when plain and free, else base
// with _1, _2 ... behind, within the 32 characters VASK reads.
std::string free_name(const std::string &base, bool plain, std::unordered_set<std::string> &taken) {
    if (plain && taken.insert(vask_key(base)).second) return base;
    for (int n = 1;; ++n) {
        const std::string suffix = "_" + std::to_string(n);
        const std::string name = base.substr(0, VASK_NAME_LENGTH - suffix.size()) + suffix;
        if (taken.insert(name).second) return name;
    }
}

}  // namespace

WordFacts FACTS_OF_WORD(const State &S, std::string_view word) {
    WordFacts facts;
    facts.known = known(S, word, facts.takes_operands);
    facts.no_name = among(word, NO_NAME_DIRECTIVES);
    facts.roles = roles_of(word);
    facts.noted = holds(word, NOTED);
    facts.ahead = IS_BLOCK_WORD(word) || among(word, AHEAD_WORDS);
    return facts;
}

namespace {

// The names that the statement of a head defines, into the survey.
template <typename Facts>
void survey_head(NameSurvey &survey, const Head &h, Facts facts) {
    const std::string_view statement = h.statement;
    const std::string_view word = h.word;
    if (is_word(h.first, "INCLUDE") || is_word(h.first, "#INCLUDE")) header_names(survey, statement);
    if (names_no_symbol(h, facts)) return;
    if (h.noted) {
        for_each_name(statement, [&](size_t at, size_t length) {
            const std::string_view name = statement.substr(at, length);
            if (name.find('_') != std::string_view::npos) survey.taken.insert(vask_key(name));  // as the names given
            if (has_foreign_char(name) && survey.foreign_set.insert(std::string(name)).second)
                survey.foreign.emplace_back(name);
        });
    }

    if (survey.in_cblock) {
        if (is_word(h.first, "ENDC")) survey.in_cblock = false;
        else define_list(survey, Reader{statement, 0});
        return;
    }
    if (h.preprocessor()) {
        if (!is_word(word, "DEFINE")) {
            condition(survey, h.word_facts.roles, Reader{statement, h.behind});
            return;
        }
        define(survey, h.next_name);
        if (survey.block_depth > 0 && !Reader{statement, h.next_end()}.at_end())
            survey.conditional_texts.insert(upper_cased(h.next_name));
        return;
    }
    if (word.empty()) return;
    if (h.at(h.behind) == ':') {  // a label with its colon, then the statement
        define(survey, word);
        Reader r{statement, h.behind + 1};
        r.blanks();
        const std::string_view next = r.name();
        directive(survey, facts(next).roles, r);
        return;
    }
    if (assigning(h)) {
        define(survey, word);
        return;
    }
    if (is_word(h.next, "MACRO")) {
        define(survey, word);
        survey.macros.insert(std::string(word));
        define_list(survey, Reader{statement, h.next_end()});
        return;
    }
    const bool column1 = h.column1();
    if (column1 && h.word_facts.known && column1_statement(survey, h)) {
        directive(survey, h.word_facts.roles, Reader{statement, h.behind});
    } else if (column1 && is_macro(survey, word)) {
        // a macro call in column 1
    } else if (column1 || (!h.word_facts.known && !is_macro(survey, word) && !h.next.empty() &&
                           (h.next_facts.known || is_macro(survey, h.next)))) {
        define(survey, word);  // a label, in column 1 or indented in front of a statement
        directive(survey, h.next_facts.roles, Reader{statement, h.next_end()});
    } else {
        directive(survey, h.word_facts.roles, Reader{statement, h.behind});
    }
}

// Whether the statement from p on holds no quote and no name with "_" or a
// character VASK has not (a "." in front of digits begins a number: .25);
// p goes to its end.
bool plain_operands(std::string_view line, size_t &p) {
    for (; p < line.size(); ++p) {
        const char c = line[p];
        if (!char_is(c, QUOTE_OR_COMMENT | NOTED)) continue;
        if (c == ';') return true;
        const bool number = c == '.' && p > 0 && !name_char(line[p - 1]) && p + 1 < line.size() &&
                            line[p + 1] >= '0' && line[p + 1] <= '9';
        if (!number) return false;
    }
    return true;
}

// The commonest lines, read at one look over their characters: a comment
// or blank line, and an indented instruction or directive that names no
// block, value, macro or processor, tell the survey nothing; a label in
// column 1, alone, in front of such a statement or given a value by EQU or
// SET, defines its name (a label that calls a macro does not). The
// operands hold no quote and no name with "_" or a character VASK has not.
// True when the line is read so (followed: it gives a value, which the
// read-ahead follows); false sends it to the whole reading.
bool read_at_one_look(const State &S, NameSurvey &survey, std::string_view line, bool &followed) {
    followed = false;
    size_t p = 0;
    while (p < line.size() && is_blank(line[p])) ++p;
    if (p == line.size() || line[p] == ';') return true;
    if (survey.in_cblock || !name_start(line[p])) return false;  // every line of a CBLOCK names
    const size_t first = p;
    p = name_chars_end(line, p + 1);
    const std::string_view word = line.substr(first, p - first);
    const WordFacts &f = survey.words.facts(S, word);
    const bool label = first == 0;  // else a known word: the statement
    if (f.roles != 0 || f.noted || f.ahead || f.no_name || f.known == label) return false;
    const size_t behind = p;
    // no label's colon, no assignment but EQU or SET behind a label, no MACRO
    while (p < line.size() && is_blank(line[p])) ++p;
    if (p < line.size() && (line[p] == ':' || char_is(line[p], OPERATOR_START))) return false;
    const size_t next_end = name_end(line, p);
    const std::string_view next = line.substr(p, next_end - p);
    const bool assigns = is_word(next, "EQU") || is_word(next, "SET");
    if (is_word(next, "MACRO") || (assigns && !label)) return false;
    if (label && !assigns && !next.empty()) {  // the statement behind the label: a word alone
        if (next_end < line.size() && !is_blank(line[next_end]) && line[next_end] != ';') return false;
        const WordFacts &n = survey.words.facts(S, next);
        if (n.roles != 0 || n.ahead || n.no_name) return false;
    }
    p = behind;
    if (!plain_operands(line, p)) return false;
    if (label && (assigns || !is_macro(survey, word))) define(survey, word);
    followed = assigns;
    return true;
}

}  // namespace

bool SURVEY_LINE(const State &S, NameSurvey &survey, std::string_view line) {
    bool followed = false;
    if (read_at_one_look(S, survey, line, followed)) return followed;
    const auto facts = [&](std::string_view w) { return survey.words.facts(S, w); };
    const Head h = head_of(line, facts);
    survey_head(survey, h, facts);
    // (an indented mnemonic and its operands give no value to a name)
    return h.first_facts.ahead || h.word_facts.ahead || h.next_facts.ahead || h.at(h.behind) == ':' ||
           ((h.column1() || !h.word_facts.known) && assigning(h));
}

void GIVE_OWN_NAMES(State &S, NameSurvey &survey) {
    S.OWN_NAMES.clear();
    std::unordered_set<std::string> &taken = survey.taken;
    for (const std::string &name : survey.defined) taken.insert(vask_key(name));
    for (const std::string &name : survey.header_names) taken.insert(vask_key(name));
    for (const char *word : VASK_WORDS) taken.insert(word);
    if (S.PART) {  // a name given is no register or bit of the part
        std::unordered_set<std::string> part_names;
        add_part_names(part_names, *S.PART);
        taken.insert(part_names.begin(), part_names.end());
    }

    // names with a character VASK has not: the character becomes "_"
    for (const std::string &name : survey.foreign) {
        std::string base = upper_cased(name);
        for (char &c : base)
            if (foreign_char(c)) c = '_';
        S.OWN_NAMES[name] = OwnName{free_name(base, true, taken), NOTE_NAME_CHARACTER, false};
    }

    // macros that VASK_C5X would call as its own mnemonics (a label or symbol
    // of such a name stands where no mnemonic is read, and keeps it)
    for (const std::string &name : survey.defined)
        if (survey.macros.count(name) && is_vask_word(vask_key(name)))
            S.OWN_NAMES[name] = OwnName{free_name(upper_cased(name), false, taken), NOTE_VASK_WORD, false};

    // spellings that VASK reads as one name: one keeps it, the others get their own
    std::map<std::string, std::vector<const std::string *>> spellings;  // by the name as VASK reads it
    for (const std::string &name : survey.defined) spellings[vask_key(name)].push_back(&name);
    for (const std::string &name : survey.defined) {
        const std::string key = vask_key(name);
        auto group = spellings.find(key);
        if (group == spellings.end()) continue;  // done
        const bool header = survey.header_names.count(key) != 0;
        if (group->second.size() > 1 || (header && name != key)) {
            const std::string *keeper = nullptr;
            if (!header) {
                for (const std::string *s : group->second)
                    if (!keeper && *s == upper_cased(*s)) keeper = s;
                if (!keeper) keeper = group->second.front();
            }
            for (const std::string *s : group->second)
                if (s != keeper && !(header && *s == key) && !S.OWN_NAMES.count(*s))
                    S.OWN_NAMES[*s] = OwnName{free_name(upper_cased(*s), false, taken), NOTE_LETTER_CASE, false};
        }
        spellings.erase(group);
    }
}

void PUT_IN_OWN_NAMES(State &S) {
    if (S.OWN_NAMES.empty()) return;
    const std::string_view line = LINE_TEXT(S);
    const std::string_view statement = statement_of(line);
    struct Found {
        size_t at, length;
        OwnName *own;
        const std::string *spelling;
    };
    std::vector<Found> found;
    for_each_name(statement, [&](size_t at, size_t length) {
        auto own = S.OWN_NAMES.find(statement.substr(at, length));
        if (own != S.OWN_NAMES.end()) found.push_back(Found{at, length, &own->second, &own->first});
    });
    if (found.empty()) return;
    const auto facts = [&S](std::string_view w) { return FACTS_OF_WORD(S, w); };
    if (names_no_symbol(head_of(line, facts), facts)) return;
    std::string text;
    size_t copied = 0;
    for (const Found &f : found) {
        text.append(line, copied, f.at - copied);
        text += f.own->vask;
        copied = f.at + f.length;
        if (!f.own->noted) {
            f.own->noted = true;
            REPORT_NOTE(S, f.own->note, *f.spelling + " is " + f.own->vask);
        }
    }
    text.append(line, copied);
    LINE_REPLACE(S, 1, static_cast<int>(line.size()), text);
}

}  // namespace c5x_vask
