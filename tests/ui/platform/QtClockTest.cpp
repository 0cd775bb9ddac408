#include "core/store/Formats.h"
#include "ui/platform/QtServices.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace gallowsby {
namespace {

class QtClockTest : public ::testing::Test {
protected:
    ~QtClockTest() override { QLocale::setDefault(QLocale::c()); }
};

// French groups thousands with a narrow no-break space, which no single byte holds: the nearest is
// the no-break space, and the decimal comma stays a comma.
TEST_F(QtClockTest, FrenchSeparatorsAreSingleBytesThatDiffer) {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const QtClock clock;
    EXPECT_EQ(clock.DecimalPoint(), ',');
    EXPECT_EQ(clock.ThousandsSeparator(), '\xA0');
    EXPECT_EQ(FormatGrouped(1039, StyleOf(clock)), "1\xA0" "039");
}

TEST_F(QtClockTest, EnglishSeparatorsStayAsTheyAre) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QtClock clock;
    EXPECT_EQ(FormatNumber(1234.5, 3, 3, true, StyleOf(clock)), "1,234.500");
}

} // namespace
} // namespace gallowsby
