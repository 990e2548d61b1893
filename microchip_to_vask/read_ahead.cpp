#include "read_ahead.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "conditions.h"
#include "own_names.h"
#include "processor.h"
#include "scanner.h"

namespace c5x_vask {

using platform::upcase;

namespace {

// The line up to its comment (quoted parts passed over).
std::string_view code_of(std::string_view line) {
    for (size_t p = 0; p < line.size();) {
        if (line[p] == ';') return line.substr(0, p);
        p = is_quote(line[p]) ? behind_quoted(line, p) : p + 1;
    }
    return line;
}

std::string upper(std::string_view name) {
    std::string u(name);
    for (char &c : u) c = upcase(c);
    return u;
}

// A value the statement gives a name (NAME EQU 1, NAME SET 1, NAME = 1,
// #define NAME 1), as far as the values known so far compute it; a value
// given where the assembler alone decides whether it is is not known.
void follow_value(State &S, std::string_view code, Branch state) {
    size_t pos = 0;
    std::string_view name = WORD_AT(code, pos);
    if (name.empty()) return;
    size_t behind = pos;
    const std::string_view next = WORD_AT(code, behind);
    std::string_view expression;
    if (SAME_WORD(name, "#DEFINE")) {
        name = next;
        if (behind < code.size() && code[behind] == '(') return;  // NAME(a): a text with parameters
        expression = code.substr(behind);
    } else if (SAME_WORD(next, "EQU") || SAME_WORD(next, "SET")) {
        expression = code.substr(behind);
    } else {
        while (pos < code.size() && is_blank(code[pos])) ++pos;
        if (pos >= code.size() || code[pos] != '=' || code.substr(pos, 2) == "==") return;
        expression = code.substr(pos + 1);
    }
    if (name.empty() || name.front() == '#') return;
    const std::string key = upper(name);
    long value = 0;
    if (state == Branch::TAKEN && MCHIP_VALUE(S, expression, value))
        S.VALUES[key] = value;
    else
        S.VALUES.erase(key);
}

// The names a #define text holds (outside quoted parts), upper case, into names.
void names_of_text(std::string_view text, std::set<std::string> &names) {
    for (size_t p = 0; p < text.size();) {
        if (is_quote(text[p])) {
            p = behind_quoted(text, p);
        } else if (is_symbol_start(upcase(text[p]))) {
            const size_t first = p;
            while (p < text.size() && is_symbol_char(upcase(text[p]))) ++p;
            names.insert(upper(text.substr(first, p - first)));
        } else {
            ++p;
        }
    }
}

// The #defines that the texts of those kept for gpasm name, through chains of
// any depth: gpasm puts them in too, so they are kept as well.
void pull_in_chains(std::set<std::string> &kept, const std::map<std::string, std::set<std::string>> &texts) {
    std::vector<std::string> todo(kept.begin(), kept.end());
    while (!todo.empty()) {
        const auto text = texts.find(todo.back());
        todo.pop_back();
        if (text == texts.end()) continue;
        for (const std::string &name : text->second)
            if (texts.count(name) && kept.insert(name).second) todo.push_back(name);
    }
}

// Where the next #v( of text from pos on stands, or npos.
size_t next_builder(std::string_view text, size_t pos) {
    for (size_t p = text.find('#', pos); p != std::string_view::npos; p = text.find('#', p + 1))
        if (p + 2 < text.size() && upcase(text[p + 1]) == 'V' && text[p + 2] == '(') return p;
    return std::string_view::npos;
}

// The names in front of #v( (LABEL of Label#v(i)) in the statement of line,
// upper case, into prefixes: gpasm builds a name of each.
void builder_prefixes(std::string_view line, std::set<std::string> &prefixes) {
    if (next_builder(line, 0) == std::string_view::npos) return;  // most lines
    const std::string_view code = code_of(line);
    for (size_t p = next_builder(code, 0); p != std::string_view::npos; p = next_builder(code, p + 1)) {
        size_t first = p;
        while (first > 0 && is_symbol_char(upcase(code[first - 1]))) --first;
        if (first < p) prefixes.insert(upper(code.substr(first, p - first)));
    }
}

// Whether a builder of prefixes may give name (LAB2 of LAB#v(i)).
bool may_be_built(const std::string &name, const std::set<std::string> &prefixes) {
    for (const std::string &prefix : prefixes)
        if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0) return true;
    return false;
}

// Whether a word may name the processor, a header or the radix (LIST,
// PROCESSOR, INCLUDE, #INCLUDE, RADIX).
bool names_processor(std::string_view word) {
    if (word.size() < 4) return false;
    switch (upcase(word[0])) {  // most words, at one look
        case 'L': return SAME_WORD(word, "LIST");
        case 'P': return SAME_WORD(word, "PROCESSOR");
        case 'I': return SAME_WORD(word, "INCLUDE");
        case '#': return SAME_WORD(word, "#INCLUDE");
        case 'R': return SAME_WORD(word, "RADIX");
        default: return false;
    }
}

// gpasm's symbol of the part (__12F508): set to 1 once the part is known.
void define_part_symbol(State &S) {
    if (S.PART) S.VALUES["__" + upper(S.PART->name)] = 1;
}

}  // namespace

void READ_AHEAD(State &S) {
    platform::TextFile &source = S.INPUT;
    source.skip_byte_order_mark();
    const int radix = S.RADIX;
    bool named = S.PART != nullptr;  // the processor is named (by the command line or a LIST P= taken)
    define_part_symbol(S);
    const parts::Part *by_header = nullptr;
    NameSurvey survey;
    Blocks blocks;
    std::map<std::string, std::set<std::string>> define_texts;  // the names each #define text holds
    std::set<std::string> builders;  // the names in front of #v(
    bool in_macro = false;  // a block inside a macro is read when the macro is called
    bool unknown_part = false;  // a processor line stands in a block not known ahead
    int number = 0;
    while (!source.eof()) {
        const std::string_view line = source.read_line_view();
        ++number;
        const Branch state = blocks.state();
        if (state != Branch::SKIPPED) {  // a skipped block defines no name
            builder_prefixes(line, builders);
            const size_t defined_before = survey.defined_set.size();  // (a deque counts slower)
            const bool followed = SURVEY_LINE(S, survey, line);
            for (size_t i = defined_before; i < survey.defined_set.size(); ++i)
                (state == Branch::TAKEN ? blocks.defined : blocks.maybe_defined).insert(survey.defined[i]);
            if (!followed) continue;  // a plain statement: most lines
        }
        // the first two words (a label's colon passed over)
        size_t pos = 0;
        const std::string_view first = WORD_AT(line, pos);
        size_t behind = pos < line.size() && line[pos] == ':' ? pos + 1 : pos;
        const std::string_view second = WORD_AT(line, behind);
        if (IS_BLOCK_WORD(first) && FOLLOW_BLOCK(S, blocks, code_of(line))) {
            if (in_macro && state != Branch::SKIPPED && !blocks.open.empty()) {
                Blocks::Frame &f = blocks.open.back();
                f.branch = Branch::UNKNOWN;  // the macro's arguments decide
                f.taken_before = false;
                f.unknown_before = true;
            }
            continue;
        }
        const ProcessorStatement processor =
            names_processor(first) || names_processor(second) ? PROCESSOR_STATEMENT(S, code_of(line)) : ProcessorStatement();
        // a processor line of a macro body names the part where the macro is
        // called, if it is: not known ahead
        const Branch naming = in_macro && state == Branch::TAKEN ? Branch::UNKNOWN : state;
        if (processor.names && naming != Branch::TAKEN) {
            S.HELD_PROCESSOR_LINES[number] = naming == Branch::UNKNOWN;
            unknown_part = unknown_part || naming == Branch::UNKNOWN;
        }
        if (state == Branch::SKIPPED) continue;  // names nothing, defines nothing
        if (processor.radix != 0 && state == Branch::TAKEN && !in_macro) S.RADIX = processor.radix;
        if (processor.names && naming == Branch::TAKEN && !named) {
            named = true;
            S.PART = processor.part;
            define_part_symbol(S);
            survey.words = WordFactsCache();  // the words of the part are known now
        }
        if (processor.includes && naming == Branch::TAKEN && !by_header) by_header = processor.header;
        if (processor.includes && !processor.header) blocks.other_include = true;  // it may define any name
        if (SAME_WORD(second, "MACRO")) in_macro = true;
        if (SAME_WORD(first, "ENDM")) in_macro = false;
        const bool define = SAME_WORD(first, "#DEFINE");
        if (define) {
            const std::string_view code = code_of(line);
            names_of_text(code.substr(std::min(behind, code.size())), define_texts[upper(second)]);
        }
        if (SAME_WORD(first, "#UNDEFINE")) {
            blocks.defined.erase(std::string(second));
            blocks.maybe_defined.insert(std::string(second));
        }
        follow_value(S, code_of(line), state);
    }
    source.rewind();
    S.PART_NOT_KNOWN = unknown_part && !named;
    if (!named && by_header && TAKEN_PART(S, by_header->name) == by_header) {
        S.PART = by_header;
        S.PART_BY_HEADER = true;
    }
    GIVE_OWN_NAMES(S, survey);
    for (const std::string &name : survey.defined) S.SOURCE_NAMES.insert(upper(name));
    // a #define kept for gpasm (asked for, or made in a conditional block) keeps those its text names
    std::set<std::string> kept = survey.asked;
    kept.insert(survey.conditional_texts.begin(), survey.conditional_texts.end());
    S.BUILT_NAMES.clear();
    for (const auto &text : define_texts)
        if (may_be_built(text.first, builders)) S.BUILT_NAMES.insert(text.first);
    kept.insert(S.BUILT_NAMES.begin(), S.BUILT_NAMES.end());
    pull_in_chains(kept, define_texts);
    for (const std::string &name : kept)
        if (!survey.conditional_texts.count(name)) survey.asked.insert(name);
    S.ASKED_NAMES = survey.asked;
    S.UNDEFINED_NAMES = survey.undefined;
    S.CONDITIONAL_TEXTS = survey.conditional_texts;
    S.VALUES.clear();  // the translation finds them again, line by line
    S.RADIX = radix;
}

}  // namespace c5x_vask
