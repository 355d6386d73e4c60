/*
 * Checks the pointer's position text: millimetres shown as metres with two comma decimals, the
 * second value named "altura" for view 0 and "y" for view 1.
 */
#include "view/PointerPosition.h"

#include <gtest/gtest.h>

namespace tavro {
namespace {

TEST(PointerPosition, MetresWithTwoDecimalsNamedForTheView) {
    EXPECT_EQ(TextoPosicaoPonteiro(0, 12345.0, 2270.4), "x: 12,35 m  altura: 2,27 m");
    // A height of -0,2 mm rounds to "0,00", with no minus sign.
    EXPECT_EQ(TextoPosicaoPonteiro(0, -800.0, -0.2), "x: -0,80 m  altura: 0,00 m");
    EXPECT_EQ(TextoPosicaoPonteiro(1, 65000.0, 4999.0), "x: 65,00 m  y: 5,00 m");
}

} // namespace
} // namespace tavro
