/*
 * On a look-up miss, formats the value once and stores its text and separator position in the free
 * slot where probing stopped. Otherwise the text goes to a scratch string.
 */
#include "number_texts.hpp"

#include "numbers.hpp"

namespace kardo {

NumberTexts::NumberTexts(char decimalSeparator) : separator_(decimalSeparator), slots_(kSlots) {}

NumberTexts::Text NumberTexts::remember(Extended x, std::uint64_t key, std::size_t slot)
{
    // At most half the slots fill, so every probe chain still meets a free slot and the look-up
    // loop ends.
    if (entries_ >= kMaxEntries)
        return uncached(x);
    const std::string t = formatGeneral7(x, separator_);
    if (t.size() > kMaxText)
        return uncached(x);
    Slot& s = slots_[slot];
    s.key = key;
    s.length = static_cast<std::uint8_t>(t.size());
    std::memcpy(s.text, t.data(), t.size());
    s.separator = t.find(separator_);
    ++entries_;
    return {std::string_view(s.text, s.length), s.separator};
}

NumberTexts::Text NumberTexts::uncached(Extended x)
{
    // Overwritten on each uncached call, which ends the previous uncached view.
    scratch_ = formatGeneral7(x, separator_);
    return {scratch_, scratch_.find(separator_)};
}

}  // namespace kardo
