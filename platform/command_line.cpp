/*
 * Sorts parameters into names and switches by a program's own table, and keeps the first error for
 * a later message. Reader takes the parameters one by one and tries the possible readings in a
 * fixed order: an awaited value, a switch that takes its value next, the double-dash words, a
 * switch with a value, then switches glued to a name. What none of these claims is a name.
 * finish() must come after the last parameter, as only then is a missing value known.
 */
#include "command_line.h"

#include <algorithm>

#include "diagnostic.h"
#include "io.h"
#include "names.h"
#include "short_string.h"

namespace platform {

namespace {

bool starts_with(const std::string &text, const std::string &head) {
    return text.size() >= head.size() && same_letters(text.substr(0, head.size()), head);
}

bool ends_with(const std::string &text, const std::string &tail) {
    return text.size() >= tail.size() && same_letters(text.substr(text.size() - tail.size()), tail);
}

// The two forms that carry no value, and so the only ones that can stand in a chain such as
// "/7/8".
bool is_flag(const Switch &sw) { return sw.form == SwitchForm::WHOLE || sw.form == SwitchForm::GLUED; }

class Reader {
public:
    Reader(const Switch *table, size_t count, CommandLine &line) : table_(table), count_(count), line_(line) {}

    bool read(const std::string &param) {
        // This comes before every other test, so the awaited value may look like anything: in "-p
        // --help" the value is "--help" and no help is asked for.
        if (waiting_) {  // the value of the switch in front
            const Switch *sw = waiting_;
            waiting_ = nullptr;
            return use(*sw, param, "");
        }
        for (size_t i = 0; i < count_; ++i) {
            if (table_[i].form == SwitchForm::NEXT_VALUE && same_letters(param, table_[i].text)) {
                waiting_ = &table_[i];
                return true;
            }
        }
        if (param == "--help" || param == "-h") return line_.help = true;
        if (param == "--version") return line_.version = true;
        // Only a NEXT_VALUE switch of the table can begin with two dashes as a parameter of its
        // own, as other forms are looked at after this line.
        if (starts_with(param, "--")) return unknown(param);

        // a switch with a value that is a name: all the rest, as typed
        for (size_t i = 0; i < count_; ++i)
            if (table_[i].form == SwitchForm::VALUE && starts_with(param, table_[i].text))
                return use(table_[i], param.substr(std::string(table_[i].text).size()), "");

        // switches glued at the end, taken from the back ("PROG/D/L")
        std::string rest = param;
        std::vector<const Switch *> glued;
        while (const Switch *sw = glued_at_end(rest)) {
            // Found from the back but inserted in front, so "PROG/D/L" gives /D, then /L, as
            // typed.
            glued.insert(glued.begin(), sw);
            rest.erase(rest.size() - std::string(sw->text).size());
        }

        std::string name = rest;
        // With "/D/L" the loop above took only /L, and the "/D" left over is found here as a chain
        // of one.
        if (is_chain(rest)) {
            for (const Switch *one : chain_) use(*one, "", "");
            name.clear();
        } else if (!glued_value(rest, name)) {
            // The whole parameter is reported, and none of its glued switches has been recorded
            // yet.
            if (looks_like_switch(rest)) return unknown(param);
        }
        for (const Switch *sw : glued) use(*sw, "", name);
        // An empty name left behind by switches is dropped, but a parameter that was empty from
        // the start counts as a name.
        if (!name.empty() || param.empty()) line_.names.push_back(name);
        return true;
    }

    // At the end: false when a switch still waits for its value.
    bool finish() {
        if (!waiting_) return true;
        // An unknown switch met earlier keeps its place, and no_value stays false so that the
        // message fits it.
        if (line_.unknown.empty()) {
            line_.unknown = waiting_->text;
            line_.no_value = true;
        }
        return false;
    }

private:
    bool unknown(const std::string &param) {
        if (line_.unknown.empty()) line_.unknown = param;
        return false;
    }

    bool use(const Switch &sw, const std::string &value, const std::string &name) {
        SwitchUse u;
        u.id = sw.id;
        u.value = value;
        u.name = name;
        line_.switches.push_back(u);
        return true;
    }

    const Switch *glued_at_end(const std::string &text) const {
        for (size_t i = 0; i < count_; ++i) {
            const std::string sw = table_[i].text;
            // The text must be longer than the switch, so at least one letter is left in front of
            // it.
            if (table_[i].form == SwitchForm::GLUED && text.size() > sw.size() && ends_with(text, sw))
                return &table_[i];
        }
        return nullptr;
    }

    // "/I", or "/7/8": known whole switches, one or written one behind the other.
    bool is_chain(const std::string &text) {
        chain_.clear();
        size_t pos = 0;
        while (pos < text.size()) {
            const Switch *found = nullptr;
            for (size_t i = 0; i < count_ && !found; ++i) {
                const std::string sw = table_[i].text;
                // A switch must end at the end of the text or at the next slash: with "/d" in the
                // table, "/dev/null" fails at the "e" and stays a name.
                if (is_flag(table_[i]) && starts_with(text.substr(pos), sw) &&
                    (pos + sw.size() == text.size() || text[pos + sw.size()] == '/'))
                    found = &table_[i];
            }
            if (!found) return false;
            chain_.push_back(found);
            pos += std::string(found->text).size();
        }
        return !chain_.empty();
    }

    // "/C:57,N" or "PROG/C:57,N": the switch and its value; name gets what stands in front.
    // (A switch that takes a value only as a parameter of its own was taken in read().)
    bool glued_value(const std::string &text, std::string &name) {
        for (size_t i = 0; i < count_; ++i) {
            if (table_[i].form != SwitchForm::GLUED_VALUE) continue;
            const std::string sw = table_[i].text;
            if (starts_with(text, sw)) {
                use(table_[i], text.substr(sw.size()), "");
                name.clear();
                return true;
            }
            // The search starts at 1, as a switch at 0 was handled above. In "PROG/C:57,N" it
            // stops at 4: the name is "PROG", the value "57,N".
            for (size_t at = 1; at + sw.size() <= text.size(); ++at) {
                if (same_letters(text.substr(at, sw.size()), sw)) {
                    name = text.substr(0, at);
                    use(table_[i], text.substr(at + sw.size()), name);
                    return true;
                }
            }
        }
        return false;
    }

    // A slash and a word without a folder or an extension: meant as a switch.
    static bool looks_like_switch(const std::string &text) {
        return text.size() >= 2 && text[0] == '/' && text.find('/', 1) == std::string::npos &&
               text.find('.') == std::string::npos;
    }

    const Switch *table_;
    size_t count_;
    CommandLine &line_;
    // Filled by is_chain(), and meaningful only right after it returned true; a failed try may
    // leave some switches in it.
    std::vector<const Switch *> chain_;
    const Switch *waiting_ = nullptr;  // a switch whose value is the next parameter
};

}  // namespace

#ifndef _WIN32  // Windows: windows/io.cpp
std::vector<std::string> program_parameters(int argc, char **argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}
#endif

bool read_command_line(const std::vector<std::string> &params, const Switch *table, size_t count,
                       CommandLine &line) {
    line = CommandLine();
    Reader reader(table, count, line);
    bool ok = true;
    // read() stands before ok so that it still runs after an error and the later parameters are
    // sorted too.
    for (const std::string &param : params) ok = reader.read(param) && ok;
    return reader.finish() && ok;
}

std::string switch_error(const CommandLine &line) {
    return line.no_value ? line.unknown + " without its value" : "unknown switch " + line.unknown;
}

const SwitchUse *find_switch(const CommandLine &line, int id) {
    auto at = std::find_if(line.switches.begin(), line.switches.end(), [id](const SwitchUse &u) { return u.id == id; });
    // The pointer leads into line.switches and holds only while that vector is unchanged.
    return at == line.switches.end() ? nullptr : &*at;
}

void write_usage_error(const ProgramTexts &texts, const std::string &message) {
    err_writeln(std::string(texts.name) + ": " + message);
    for (size_t i = 0; i < texts.usage_lines; ++i) err_writeln(texts.usage[i]);
}

bool answer_help_or_version(const CommandLine &line, const ProgramTexts &texts) {
    if (line.version) con_writeln(texts.version);
    if (line.help) {
        for (size_t i = 0; i < texts.usage_lines; ++i) con_writeln(texts.usage[i]);
        for (size_t i = 0; i < texts.help_lines; ++i) con_writeln(texts.help[i]);
    }
    return line.help || line.version;
}

std::string name_too_long(const CommandLine &line) {
    for (const std::string &name : line.names)
        if (name.size() + 4 > MAX_NAME_LENGTH)
            return "name too long (at most " + std::to_string(MAX_NAME_LENGTH) +
                   " characters with its extension): " + name;
    return "";
}

}  // namespace platform
