#include "rules/resistance.h"

namespace orr {

double enemyresvtores(int64_t res) {
    if (res < 0) {
        // A negative resistance raises damage by half its size.
        return 1.0 - static_cast<double>(res) / 2.0 / 100.0;
    }
    if (res < 76) {
        return 1.0 - static_cast<double>(res) / 100.0;
    }
    if (res < 800) {
        const int64_t fourTimesRes = 4 * res;
        return 1.0 / (static_cast<double>(fourTimesRes) / 100.0 + 1.0);
    }
    return 0.0;
}

} // namespace orr
