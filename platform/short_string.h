// Short strings: a length and at most CAP characters, counted from 1.
// Text that does not fit the capacity is cut; no operation ever grows a
// string past CAP, so the capacity rules hold wherever a string is used.
#pragma once

#include <cstddef>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

namespace platform {

template <int CAP>
class ShortString {
    static_assert(CAP >= 1 && CAP <= 255, "a short string holds 1 to 255 characters");

public:
    ShortString() = default;
    ShortString(std::string_view text) { assign(text); }  // NOLINT: cut on purpose
    ShortString(const char *text) { assign(text); }       // NOLINT
    template <int OTHER>
    ShortString(const ShortString<OTHER> &other) { assign(other.view()); }  // NOLINT

    static constexpr int capacity() { return CAP; }
    int length() const { return len_; }
    bool empty() const { return len_ == 0; }

    // Character at 1-based position; '\0' outside 1..length.
    char at(int pos) const { return pos >= 1 && pos <= len_ ? data_[pos - 1] : '\0'; }
    // Writable character at 1-based position 1..CAP. Writing behind the length
    // does not change the length (use set_length for that).
    char &operator[](int pos) { return data_[clamp_pos(pos) - 1]; }
    char operator[](int pos) const { return data_[clamp_pos(pos) - 1]; }

    void clear() { len_ = 0; }
    // Set the length directly (cut to 0..CAP); characters behind the old length
    // are whatever was stored there.
    void set_length(int n) { len_ = n < 0 ? 0 : (n > CAP ? CAP : n); }

    void assign(std::string_view text) {
        len_ = static_cast<int>(text.size() > CAP ? CAP : text.size());
        std::memcpy(data_, text.data(), static_cast<size_t>(len_));
    }
    ShortString &operator=(std::string_view text) { assign(text); return *this; }
    ShortString &operator=(const char *text) { assign(text); return *this; }
    template <int OTHER>
    ShortString &operator=(const ShortString<OTHER> &other) { assign(other.view()); return *this; }

    void append(char c) {
        if (len_ < CAP) data_[len_++] = c;
    }
    void append(std::string_view text) {
        const size_t n = text.size() > static_cast<size_t>(CAP - len_) ? static_cast<size_t>(CAP - len_) : text.size();
        std::memmove(data_ + len_, text.data(), n);
        len_ += static_cast<int>(n);
    }
    template <int OTHER>
    void append(const ShortString<OTHER> &other) { append(other.view()); }
    ShortString &operator+=(char c) { append(c); return *this; }
    ShortString &operator+=(std::string_view text) { append(text); return *this; }
    template <int OTHER>
    ShortString &operator+=(const ShortString<OTHER> &other) { append(other.view()); return *this; }

    // Insert text in front of 1-based position pos (pos = length + 1 appends).
    // What is pushed behind the capacity is lost.
    void insert(int pos, std::string_view text) {
        if (pos < 1) pos = 1;
        if (pos > len_ + 1) pos = len_ + 1;
        const int at = pos - 1;
        // what stays in front of the text, the text, what moves behind it
        const int count = static_cast<int>(text.size() > static_cast<size_t>(CAP - at) ? CAP - at : text.size());
        const int kept = len_ - at > CAP - at - count ? CAP - at - count : len_ - at;
        if (text.data() >= data_ && text.data() < data_ + CAP) {  // a piece of this string
            std::string copy(text.substr(0, static_cast<size_t>(count)));
            insert_at(at, copy.data(), count, kept);
        } else {
            insert_at(at, text.data(), count, kept);
        }
    }
    void insert(int pos, char c) { insert(pos, std::string_view(&c, 1)); }

    // Delete count characters from 1-based position pos on (Pascal Delete).
    void erase(int pos, int count) {
        if (pos < 1 || pos > len_ || count <= 0) return;
        if (count > len_ - pos + 1) count = len_ - pos + 1;
        std::memmove(data_ + pos - 1, data_ + pos - 1 + count, static_cast<size_t>(len_ - pos + 1 - count));
        len_ -= count;
    }

    // count characters from 1-based position pos on, as far as there are (Pascal Copy).
    std::string copy(int pos, int count) const {
        if (pos < 1) pos = 1;
        if (pos > len_ || count <= 0) return std::string();
        if (count > len_ - pos + 1) count = len_ - pos + 1;
        return std::string(data_ + pos - 1, static_cast<size_t>(count));
    }

    // 1-based position of the first occurrence of text, 0 when absent (Pascal Pos).
    int find(std::string_view text) const {
        if (text.empty()) return 0;
        auto at = view().find(text);
        return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
    }
    int find(char c) const { return find(std::string_view(&c, 1)); }

    std::string_view view() const { return std::string_view(data_, static_cast<size_t>(len_)); }
    std::string str() const { return std::string(view()); }
    operator std::string_view() const { return view(); }  // NOLINT

    bool operator==(std::string_view text) const { return view() == text; }
    bool operator!=(std::string_view text) const { return view() != text; }
    template <int OTHER>
    bool operator==(const ShortString<OTHER> &other) const { return view() == other.view(); }
    template <int OTHER>
    bool operator!=(const ShortString<OTHER> &other) const { return view() != other.view(); }

private:
    static int clamp_pos(int pos) { return pos < 1 ? 1 : (pos > CAP ? CAP : pos); }

    // count characters at index at, the kept characters from at on moved behind them
    void insert_at(int at, const char *text, int count, int kept) {
        std::memmove(data_ + at + count, data_ + at, static_cast<size_t>(kept));
        std::memcpy(data_ + at, text, static_cast<size_t>(count));
        len_ = at + count + kept;
    }

    int len_ = 0;
    char data_[CAP] = {};
};

template <int CAP>
bool operator==(std::string_view text, const ShortString<CAP> &s) { return s == text; }
template <int CAP>
bool operator!=(std::string_view text, const ShortString<CAP> &s) { return s != text; }
template <int CAP>
std::ostream &operator<<(std::ostream &out, const ShortString<CAP> &s) { return out << s.view(); }

using String255 = ShortString<255>;
using String80 = ShortString<80>;
using String60 = ShortString<60>;
using String32 = ShortString<32>;
using String15 = ShortString<15>;

// Letters a to z become A to Z; nothing else changes.
inline char upcase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

template <int CAP>
void upper_case(ShortString<CAP> &s) {
    for (int i = 1; i <= s.length(); ++i) s[i] = upcase(s[i]);
}

}  // namespace platform
