/*
 * Steps the alarm time forward or back from a set start and checks the hour, the minute and the
 * hand's angle that result. A step that would pass the hour stops at the boundary minute: 0:03
 * back 5 gives 11:59, and 3:56 forward 5 gives 4:00. The step functions work on the shared
 * Settings record, so both fields are set before each call.
 */
#include "src/settings/settings.h"
#include "src/shell/shell.h"
#include "tests/case_name.h"
#include "tests/shell/shell_fixture.h"

namespace {

struct StepCase {
    int16_t hours, minutes;
    int16_t step;  // negative: back
    int16_t endHours, endMinutes;
};

class AlarmStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(AlarmStepTest, StepsAndWrapsToTheBoundaryMinute) {
    const StepCase& c = GetParam();
    Settings.AlarmHrs = c.hours;
    Settings.AlarmMins = c.minutes;
    if (c.step < 0) {
        AlarmStepBack(int16_t(-c.step));
    } else {
        AlarmStepForward(c.step);
    }
    EXPECT_EQ(Settings.AlarmHrs, c.endHours);
    EXPECT_EQ(Settings.AlarmMins, c.endMinutes);
    // Half a degree a minute in whole-number division, plus 30 an hour: 11:59 gives 29 + 330 =
    // 359.
    EXPECT_EQ(Settings.AlarmAngle, c.endMinutes / 2 + c.endHours * 30);
}

INSTANTIATE_TEST_SUITE_P(Steps, AlarmStepTest,
                         ::testing::Values(StepCase{0, 0, -1, 11, 59}, StepCase{11, 59, 1, 0, 0},
                                           StepCase{0, 3, -5, 11, 59}, StepCase{11, 57, 5, 0, 0},
                                           StepCase{7, 0, -1, 6, 59}, StepCase{6, 59, 1, 7, 0},
                                           StepCase{3, 30, 5, 3, 35}, StepCase{3, 30, -5, 3, 25},
                                           StepCase{3, 56, 5, 4, 0}, StepCase{3, 4, -5, 2, 59}),
                         [](const auto& info) {
                             return CaseName(std::to_string(info.param.hours) + ":" +
                                             std::to_string(info.param.minutes) + " step " +
                                             std::to_string(info.param.step));
                         });

}  // namespace
