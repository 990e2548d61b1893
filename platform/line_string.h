// A line of text of any length, with the 1-based interface of the short
// strings (short_string.h): the translators edit their source lines in place
// with it, and a line of a thousand characters comes through whole.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "short_string.h"

namespace platform {

class LineString {
public:
    LineString() = default;
    LineString(std::string_view text) : s_(text) {}  // NOLINT: as a short string takes it
    LineString(const char *text) : s_(text) {}       // NOLINT
    template <int CAP>
    LineString(const ShortString<CAP> &other) : s_(other.view()) {}  // NOLINT

    int length() const { return static_cast<int>(s_.size()); }
    bool empty() const { return s_.empty(); }

    // Character at 1-based position; '\0' outside 1..length.
    char at(int pos) const { return pos >= 1 && pos <= length() ? s_[static_cast<size_t>(pos - 1)] : '\0'; }
    // Character at 1-based position 1..length.
    char &operator[](int pos) { return s_[static_cast<size_t>(pos - 1)]; }
    char operator[](int pos) const { return s_[static_cast<size_t>(pos - 1)]; }

    void clear() { s_.clear(); }
    // Set the length; a longer string gets NUL characters behind the old length.
    void set_length(int n) { s_.resize(n < 0 ? 0 : static_cast<size_t>(n)); }

    void assign(std::string_view text) {
        if (text.data() >= s_.data() && text.data() < s_.data() + s_.size()) {  // a piece of this string
            s_.assign(text.data(), text.size());
        } else {  // the short way: the old text goes, the new one is appended
            s_.clear();
            s_.append(text.data(), text.size());
        }
    }
    LineString &operator=(std::string_view text) { assign(text); return *this; }
    LineString &operator=(const char *text) { assign(text); return *this; }
    template <int CAP>
    LineString &operator=(const ShortString<CAP> &other) { assign(other.view()); return *this; }

    void append(char c) { s_.push_back(c); }
    void append(std::string_view text) { s_.append(text.data(), text.size()); }
    LineString &operator+=(char c) { append(c); return *this; }
    LineString &operator+=(std::string_view text) { append(text); return *this; }

    // Insert text in front of 1-based position pos (pos = length + 1 appends).
    void insert(int pos, std::string_view text) {
        if (pos < 1) pos = 1;
        if (pos > length() + 1) pos = length() + 1;
        if (text.data() >= s_.data() && text.data() < s_.data() + s_.size()) {  // a piece of this string
            const std::string copy(text);
            s_.insert(static_cast<size_t>(pos - 1), copy);
        } else {
            s_.insert(static_cast<size_t>(pos - 1), text.data(), text.size());
        }
    }
    void insert(int pos, char c) { insert(pos, std::string_view(&c, 1)); }

    // Put text in place of count characters from 1-based position pos on
    // (1 <= pos <= length, 0 <= count <= length - pos + 1).
    void replace(int pos, int count, std::string_view text) {
        if (text.data() >= s_.data() && text.data() < s_.data() + s_.size()) {  // a piece of this string
            const std::string copy(text);
            s_.replace(static_cast<size_t>(pos - 1), static_cast<size_t>(count), copy);
        } else {
            s_.replace(static_cast<size_t>(pos - 1), static_cast<size_t>(count), text.data(), text.size());
        }
    }

    // Delete count characters from 1-based position pos on (Pascal Delete).
    void erase(int pos, int count) {
        if (pos < 1 || pos > length() || count <= 0) return;
        s_.erase(static_cast<size_t>(pos - 1), static_cast<size_t>(count));
    }

    // count characters from 1-based position pos on, as far as there are (Pascal Copy).
    std::string copy(int pos, int count) const {
        if (pos < 1) pos = 1;
        if (pos > length() || count <= 0) return std::string();
        return s_.substr(static_cast<size_t>(pos - 1), static_cast<size_t>(count));
    }

    // 1-based position of the first occurrence of text, 0 when absent (Pascal Pos).
    int find(std::string_view text) const {
        if (text.empty()) return 0;
        const size_t at = s_.find(text.data(), 0, text.size());
        return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
    }
    int find(char c) const { return find(std::string_view(&c, 1)); }

    // The characters, to be written in place (1-based position pos at data()[pos - 1]).
    char *data() { return &s_[0]; }
    // Trades texts with other, each keeping the memory it brings along.
    void swap(LineString &other) { s_.swap(other.s_); }

    std::string_view view() const { return s_; }
    const std::string &str() const { return s_; }
    operator std::string_view() const { return s_; }  // NOLINT

    bool operator==(std::string_view text) const { return view() == text; }
    bool operator!=(std::string_view text) const { return view() != text; }
    bool operator==(const char *text) const { return view() == text; }
    bool operator!=(const char *text) const { return view() != text; }
    bool operator==(const LineString &other) const { return s_ == other.s_; }
    bool operator!=(const LineString &other) const { return s_ != other.s_; }

private:
    std::string s_;
};

inline bool operator==(std::string_view text, const LineString &s) { return s == text; }
inline bool operator!=(std::string_view text, const LineString &s) { return s != text; }
inline std::ostream &operator<<(std::ostream &out, const LineString &s) { return out << s.view(); }

inline void upper_case(LineString &s) {
    for (int i = 1; i <= s.length(); ++i) s[i] = upcase(s[i]);
}

}  // namespace platform
