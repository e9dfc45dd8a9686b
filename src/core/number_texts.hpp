#pragma once
// The texts of 6-byte values as the results table writes them
// (formatGeneral7), remembered in a small open-addressed table keyed on the
// value's bits: a campaign writes the same few hundred weights millions of
// times, and a look-up costs a fraction of the formatting.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "real6.hpp"

namespace kardo {

class NumberTexts {
public:
    // A text and the position of its decimal separator (npos when it has
    // none), on which the tables align it.
    struct Text {
        std::string_view text;
        std::size_t separator;
    };

    explicit NumberTexts(char decimalSeparator);

    // The text of `x`. The view stays valid until the next call for a value
    // that is not remembered (one with more than 40 significant bits, or
    // when the table is full), as long as the object lives.
    Text text(Extended x)
    {
        std::uint64_t key = 0;
        if (keyOf(x, key)) {
            std::size_t i = (key * 0x9E3779B97F4A7C15u) >> (64 - kBits);
            for (;;) {
                const Slot& s = slots_[i];
                if (s.key == key)
                    return {std::string_view(s.text, s.length), s.separator};
                if (s.key == 0)
                    break;
                i = (i + 1) & (kSlots - 1);
            }
            return remember(x, key, i);
        }
        return uncached(x);
    }

private:
    static constexpr int kBits = 12;
    static constexpr std::size_t kSlots = std::size_t(1) << kBits;
    static constexpr std::size_t kMaxEntries = kSlots / 2;
    static constexpr std::size_t kMaxText = 22;

    struct Slot {
        std::uint64_t key = 0;  // 0: free
        std::size_t separator = 0;
        std::uint8_t length = 0;
        char text[kMaxText] = {};
    };

    // A value whose significand has at most 40 bits (every 6-byte value)
    // packs exactly, with its sign and exponent, into 56 bits; 1 is added
    // so that 0 marks a free slot.
    static bool keyOf(Extended x, std::uint64_t& key)
    {
        static_assert(sizeof(Extended) >= 10, "the 80-bit extended value");
        std::uint64_t significand = 0;
        std::uint16_t signExponent = 0;
        std::memcpy(&significand, &x, 8);
        std::memcpy(&signExponent, reinterpret_cast<const unsigned char*>(&x) + 8, 2);
        if ((significand & 0xFFFFFFu) != 0)
            return false;
        key = ((significand >> 24) | (std::uint64_t(signExponent) << 40)) + 1;
        return true;
    }

    Text remember(Extended x, std::uint64_t key, std::size_t slot);
    Text uncached(Extended x);

    char separator_;
    std::size_t entries_ = 0;
    std::vector<Slot> slots_;
    std::string scratch_;
};

}  // namespace kardo
