// The index of a table's words: the row of a word in a step or two instead of
// a comparison with every row. Built once from the rows themselves, so a new
// row needs no change here. Rows that share a word stay in row order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

class WordIndex {
public:
    static constexpr int NONE = -1;

    // word_of(i): the word of row i, for i from 0 to count - 1.
    template <typename WordOf>
    WordIndex(size_t count, WordOf word_of) : words_(count), next_(count, NONE) {
        size_t slots = 16;
        while (slots < 4 * count) slots *= 2;
        slots_.assign(slots, NONE);
        mask_ = slots - 1;
        std::vector<int> last(count, NONE);  // the last row of each first row's word
        for (size_t i = 0; i < count; ++i) {
            words_[i] = word_of(i);
            const int row = static_cast<int>(i);
            size_t s = hash(words_[i]) & mask_;
            while (slots_[s] != NONE && words_[slots_[s]] != words_[i]) s = (s + 1) & mask_;
            if (slots_[s] == NONE) {
                slots_[s] = row;
                last[i] = row;
            } else {
                const int first = slots_[s];
                next_[last[first]] = row;
                last[first] = row;
            }
        }
    }

    // The first row of word, NONE when no row has it.
    int find(std::string_view word) const {
        size_t s = hash(word) & mask_;
        for (;;) {
            const int row = slots_[s];
            if (row == NONE || same(words_[row], word)) return row;
            s = (s + 1) & mask_;
        }
    }
    // The next row of the same word, NONE behind the last.
    int next(int row) const { return next_[row]; }

private:
    // Whether two words are the same, compared here: they are short.
    static bool same(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) return false;
        return true;
    }

    static size_t hash(std::string_view word) {
        uint32_t h = 2166136261u;
        for (char c : word) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        return h ^ (h >> 15);
    }

    std::vector<std::string_view> words_;
    std::vector<int> next_;
    std::vector<int> slots_;
    size_t mask_ = 0;
};

}  // namespace platform
