/*
 * Pins down the text forms of numbers. plainText writes an int64 as bare digits, and a finite
 * double with the shortest digits that read back as it, keeping a point or exponent. fixedText
 * writes a double to a given count of decimals, rounding its exact binary value with halves going
 * away from zero. roundToDecimals and roundToOneDecimal read that fixed text back as a double, and
 * roundedText is the plain text of the rounded value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "state/number_text.h"

namespace orr {
namespace {

// NaN and the infinities run through every function to fix the spellings NaN, Infinity and
// -Infinity.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct PlainCase {
    const char* name;
    double value;
    const char* text;
};

// Whole reals keep .0. A sum such as 0.1 + 0.2 prints every digit needed to read it back,
// 0.30000000000000004, so floating error stays visible. Positive exponents carry a + sign (1e+21)
// and negative ones only their minus (1e-7).
TEST(NumberText, PlainTextOfReals) {
    // nextafter(1e21, 0.0) is exactly 999999999999999868928. Sixteen significant digits already
    // identify it, so the rest print as zeros: 999999999999999900000.0.
    const PlainCase cases[] = {
        {"zero has a digit after the point", 0.0, "0.0"},
        {"negative zero keeps its sign", -0.0, "-0.0"},
        {"whole real", 80.0, "80.0"},
        {"hundred", 100.0, "100.0"},
        {"two decimals", 31.73, "31.73"},
        {"quarter", 12.25, "12.25"},
        {"negative", -12.3, "-12.3"},
        {"rounding noise shows every digit", 0.1 + 0.2, "0.30000000000000004"},
        {"noise after a sum", 145.23000000000002, "145.23000000000002"},
        {"34.7 + 0.1 is not 34.8", 34.7 + 0.1, "34.800000000000004"},
        // Exponent boundaries: plain from 1e-6 up to below 1e21.
        {"1e-6 is still plain", 1e-6, "0.000001"},
        {"small plain", 0.00000123, "0.00000123"},
        {"just below 1e-6", std::nextafter(1e-6, 0.0), "9.999999999999997e-7"},
        {"1e-7", 1e-7, "1e-7"},
        {"small with digits", 1.5e-7, "1.5e-7"},
        {"negative small", -1e-7, "-1e-7"},
        {"smallest subnormal", 5e-324, "5e-324"},
        {"1e20 is plain", 1e20, "100000000000000000000.0"},
        {"just below 1e21", std::nextafter(1e21, 0.0), "999999999999999900000.0"},
        {"1e21", 1e21, "1e+21"},
        {"large with digits", 1.5e21, "1.5e+21"},
        {"negative large", -2e21, "-2e+21"},
        {"three-digit exponent", 1e100, "1e+100"},
        {"largest double", std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {"not a number", kNaN, "NaN"},
        {"infinity", kInf, "Infinity"},
        {"negative infinity", -kInf, "-Infinity"},
    };
    for (const auto& c : cases) {
        // The case name is streamed in so a failure says which row broke.
        EXPECT_EQ(plainText(c.value), c.text) << c.name;
    }
}

// The argument's type, not its value, picks the form. The same 2^53 prints as 9007199254740992
// from an int64 and with .0 from a double. INT64_MIN prints all 19 digits with its sign.
TEST(NumberText, IntegersArePlainAndRealsKeepTheirPoint) {
    EXPECT_EQ(plainText(std::int64_t{0}), "0");
    EXPECT_EQ(plainText(std::int64_t{1794}), "1794");
    EXPECT_EQ(plainText(std::int64_t{-3}), "-3");
    EXPECT_EQ(plainText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(plainText(80), "80");     // an int literal is an integer
    EXPECT_EQ(plainText(80.0), "80.0"); // the same number as a real
    EXPECT_EQ(plainText(std::int64_t{1} << 53), "9007199254740992");
    EXPECT_EQ(plainText(9007199254740992.0), "9007199254740992.0");
}

struct FixedCase {
    const char* name;
    double value;
    int decimals;
    const char* text;
};

// Expected texts worked from each double's exact decimal value.
TEST(NumberText, FixedTextRoundsTheExactValueHalvesAwayFromZero) {
    // Beyond rounding, the cases fix the shape of the text. Decimals below zero act as zero, and
    // short values are padded (12.5 to 12.50). A carry can lengthen the integer part (99.96 to
    // 100.0), and no exponent is used (1e21 keeps all 22 digits). A positive value too small to
    // show, like 5e-324, gives 0.000 with no sign.
    const FixedCase cases[] = {
        // Exact ties go away from zero (printf would give 0.2, 2.2, 12.2, 62, 0.12, 2).
        {"0.25 is an exact tie", 0.25, 1, "0.3"},
        {"2.25 is an exact tie", 2.25, 1, "2.3"},
        {"12.25 is an exact tie", 12.25, 1, "12.3"},
        {"62.5 is an exact tie", 62.5, 0, "63"},
        {"0.125 is an exact tie", 0.125, 2, "0.13"},
        {"0.5 to a whole", 0.5, 0, "1"},
        {"2.5 to a whole", 2.5, 0, "3"},
        {"negative tie", -0.25, 1, "-0.3"},
        {"negative whole tie", -62.5, 0, "-63"},
        // Near-ties: the double lies off the half, and that decides (round(x*10)/10 gives 0.4).
        {"0.35 is 0.34999..", 0.35, 1, "0.3"},
        {"0.15 is 0.14999..", 0.15, 1, "0.1"},
        {"0.45 is 0.45000..01", 0.45, 1, "0.5"},
        {"1.005 is 1.00499..", 1.005, 2, "1.00"},
        {"2.675 is 2.67499..", 2.675, 2, "2.67"},
        {"9.95 is 9.94999..", 9.95, 1, "9.9"},
        {"12.25 + 0.1 is 12.34999..", 12.25 + 0.1, 1, "12.3"},
        {"noise to one decimal", 145.23000000000002, 1, "145.2"},
        {"noise to two decimals", 145.23000000000002, 2, "145.23"},
        {"1.5 x 123.4", 1.5 * 123.4, 1, "185.1"},
        // Negative values that round to zero keep their sign.
        {"-0.04 rounds to negative zero", -0.04, 1, "-0.0"},
        {"negative zero", -0.0, 2, "-0.00"},
        // Carries.
        {"carry into the integer", 9.96, 1, "10.0"},
        {"carry adds a digit", 99.96, 1, "100.0"},
        {"carry to a whole", 0.96, 0, "1"},
        // Padding and plain cases.
        {"zero with two decimals", 0.0, 2, "0.00"},
        {"12.5 with two decimals", 12.5, 2, "12.50"},
        {"whole real", 225.0, 1, "225.0"},
        {"negative decimals count as none", 2.5, -1, "3"},
        {"large value keeps all digits", 1e21, 1, "1000000000000000000000.0"},
        // 0.1 is 0.1000000000000000055511151231257827..., rounded up at the 30th decimal.
        {"many decimals show the exact value", 0.1, 30, "0.100000000000000005551115123126"},
        {"tiny value", 5e-324, 3, "0.000"},
        {"not a number", kNaN, 1, "NaN"},
        {"infinity", kInf, 2, "Infinity"},
        {"negative infinity", -kInf, 0, "-Infinity"},
    };
    for (const auto& c : cases) {
        // Each case is checked on its own, with its name in the failure message.
        EXPECT_EQ(fixedText(c.value, c.decimals), c.text) << c.name;
    }
}

struct RoundCase {
    const char* name;
    double value;
    double rounded;
};

// The result is the double nearest the one-decimal fixed text, so it compares exactly equal to the
// literal. For example, 34.7 + 0.1 is 34.800000000000004, its fixed text is 34.8, and it reads
// back as exactly 34.8.
TEST(NumberText, RoundToOneDecimalReadsTheFixedTextBack) {
    const RoundCase cases[] = {
        {"slider at 12.26", 12.26, 12.3},
        {"slider at 0.04", 0.04, 0.0},
        {"34.7 + 0.1 lands on 34.8", 34.7 + 0.1, 34.8},
        {"12.25 + 0.1 lands on 12.3", 12.25 + 0.1, 12.3},
        {"0.1 - 0.1", 0.1 - 0.1, 0.0},
        {"exact tie", 2.25, 2.3},
        {"near-tie below", 0.35, 0.3},
        {"noise", 145.23000000000002, 145.2},
        {"already on the grid", 34.8, 34.8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundToOneDecimal(c.value), c.rounded) << c.name;
    }
    // -0.04 rounds to -0.0, which == treats as 0.0, so the sign has to be checked with signbit.
    EXPECT_TRUE(std::signbit(roundToOneDecimal(-0.04)));
    // NaN never compares equal, so it is checked with isnan instead of EXPECT_EQ.
    EXPECT_TRUE(std::isnan(roundToOneDecimal(kNaN)));
    EXPECT_EQ(roundToOneDecimal(-kInf), -kInf);
    // 0.125 is an exact binary tie, so two decimals take it up to 0.13. 62.5 with none goes to
    // 63.0.
    EXPECT_EQ(roundToDecimals(0.125, 2), 0.13);
    EXPECT_EQ(roundToDecimals(62.5, 0), 63.0);
}

TEST(NumberText, RoundedTextIsPlainTextOfTheRoundedValue) {
    EXPECT_EQ(roundedText(1.5 * 123.4, 1), "185.1");
    EXPECT_EQ(roundedText(225.0, 1), "225.0");
    // Unlike fixedText, no padding is kept, so 12.5 to two decimals stays 12.5. A whole result
    // still shows .0 because it is a real: 62.5 to no decimals gives 63.0.
    EXPECT_EQ(roundedText(12.5, 2), "12.5");
    EXPECT_EQ(roundedText(0.125, 2), "0.13");
    EXPECT_EQ(roundedText(62.5, 0), "63.0");
    // 1e-7 to two decimals rounds to zero, so the text is 0.0 rather than the exponent form
    // plainText would give 1e-7.
    EXPECT_EQ(roundedText(1e-7, 2), "0.0");
    EXPECT_EQ(roundedText(-0.04, 1), "-0.0");
    EXPECT_EQ(roundedText(kNaN, 1), "NaN");
    // With one decimal the rounded text equals the fixed text.
    for (const double v : {0.25, 0.35, 2.25, 12.25, 62.5, 145.23000000000002, 9.96, 225.0}) {
        // With one decimal, both texts end in exactly one digit after the point, so they agree.
        // For example, 9.96 gives 10.0 either way.
        EXPECT_EQ(roundedText(v, 1), fixedText(v, 1)) << v;
    }
}

} // namespace
} // namespace orr
