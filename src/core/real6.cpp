#include "real6.hpp"

#include <cmath>

#include "errors.hpp"

namespace kardo {

Extended keep(Extended x)
{
    if (std::isnan(x))
        throw CalculationError("Opération invalide dans le calcul (résultat indéfini)");
    if (std::isinf(x))
        throw OverflowError("Dépassement de capacité : nombre trop grand");
    if (x == 0)
        return 0;
    int e = 0;
    const Extended m = std::frexp(std::fabs(x), &e);  // m in [0.5, 1)
    const Extended scaled = std::ldexp(m, 40);         // [2^39, 2^40), exact
    Extended kept = std::floor(scaled);                 // the 40 leading bits
    if (scaled - kept >= 0.5L)                          // first dropped bit is 1
        kept += 1;
    if (kept == std::ldexp(Extended(1), 40)) {
        kept = std::ldexp(Extended(1), 39);
        ++e;
    }
    // value = 1.f * 2^(E - 129) with 1.f = 2m, so E = e + 128.
    const int biased = e + 128;
    if (biased < 1)
        return 0;
    if (biased > 255)
        throw OverflowError("Dépassement de capacité : nombre trop grand");
    const Extended r = std::ldexp(kept, e - 40);
    return x < 0 ? -r : r;
}

Extended truncX(Extended x) { return std::trunc(x); }

Extended fracX(Extended x) { return x - std::trunc(x); }

Extended real6Max()
{
    // Largest significand (40 ones) with exponent byte 255.
    return std::ldexp(std::ldexp(Extended(1), 40) - 1, 255 - 128 - 40);
}

Extended real6MinPositive() { return std::ldexp(Extended(1), 1 - 129); }

}  // namespace kardo
