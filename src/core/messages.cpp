/*
 * Writes a Message as its numeric id, then its numbers, then its texts.
 */
#include "messages.hpp"

namespace kardo {

std::string technicalText(const Message& m)
{
    std::string out = "message " + std::to_string(static_cast<int>(m.id));
    // Only the first value follows a colon; later ones follow commas. With no values, the text is
    // the id alone.
    const char* sep = ": ";
    for (std::int64_t n : m.numbers) {
        out += sep + std::to_string(n);
        sep = ", ";
    }
    for (const std::string& t : m.texts) {
        out += sep + t;
        sep = ", ";
    }
    return out;
}

}  // namespace kardo
