/*
 * Compares and reshapes file names byte by byte; only a to z and A to Z change case, so the bytes
 * of other UTF-8 letters stay as they are and must match exactly.
 */
#include "names.h"

#include "short_string.h"

namespace platform {

bool same_letters(const std::string &a, const std::string &b) {
    // Equal sizes keep b[i] in range below.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (upcase(a[i]) != upcase(b[i])) return false;
    return true;
}

std::string upper_cased(std::string_view name) {
    std::string upper(name);
    for (char &c : upper) c = upcase(c);
    return upper;
}

std::string extension_for(const std::string &typed, const std::string &extension) {
    bool letters = false;
    for (char c : typed) {
        // One capital anywhere, even in a folder, settles it: "Sub/prog" gets ".OUT".
        if (c >= 'A' && c <= 'Z') return extension;
        if (c >= 'a' && c <= 'z') letters = true;
    }
    // Without letters, as in "123", the extension stays as given.
    if (!letters) return extension;
    std::string lower = extension;
    for (char &c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::string without_extension(const std::string &name) {
    size_t slash = name.find_last_of(FOLDER_ENDS);
    size_t start = slash == std::string::npos ? 0 : slash + 1;
    std::string last = name.substr(start);
    // The last dot of ".." lies behind start, so the cut below would turn it into ".".
    if (last == "." || last == "..") return name;
    size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot < start || dot == start) return name;  // ".hidden" has no extension
    return name.substr(0, dot);
}

}  // namespace platform
