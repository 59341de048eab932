/*
 * Checks that debug text reaches standard error as given: no newline is added, and null prints
 * nothing.
 */
#include <gtest/gtest.h>

#include "win16/windows.h"

namespace {

TEST(DebugOutputTest, GoesToStandardErrorUnchanged) {
    testing::internal::CaptureStderr();
    OutputDebugString("line one\n");
    OutputDebugString("no newline");
    OutputDebugString(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "line one\nno newline");
}

}  // namespace
