/*
 * Checks the headless host mostly on its own, without the window system above it. Tests script
 * input at absolute millisecond times, then call WaitEvent, which both moves the virtual clock and
 * hands over the next event due. Each of them builds its own host, so its clock starts at zero and
 * no scripted input carries over. The last test turns to the platform calls and what they do when
 * no host is installed.
 */
#include <gtest/gtest.h>

#include "win16/host/headless/headless.h"
#include "win16/windows.h"

TEST(HeadlessHostTest, WaitingMovesTheVirtualClockToTheEventOrTheDeadline) {
    host::HeadlessHost h;
    h.MoveMouse(100, 3, 4);
    host::Event e;
    // The move is due at 100 ms, beyond this deadline, so the wait yields nothing and leaves the
    // clock at 50.
    EXPECT_FALSE(h.WaitEvent(&e, 50));
    EXPECT_EQ(h.Now(), 50u);
    EXPECT_FALSE(h.WaitEvent(&e, 10));  // a deadline in the past only polls
    EXPECT_EQ(h.Now(), 50u);
    // The clock stops at the event's 100 ms, not at the deadline of 1000.
    ASSERT_TRUE(h.WaitEvent(&e, 1000));
    EXPECT_EQ(h.Now(), 100u);
    EXPECT_EQ(e.type, host::EventType::MouseMove);
    int x, y;
    h.PointerPosition(&x, &y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
}

TEST(HeadlessHostTest, LocalTimeAdvancesWithTheVirtualClock) {
    host::HeadlessHost h;
    std::tm set{};
    // tm_year counts from 1900 and tm_mon from 0, so this is December 2026.
    set.tm_year = 126;
    set.tm_mon = 11;
    set.tm_mday = 20;
    set.tm_hour = 7;
    set.tm_min = 29;
    set.tm_sec = 59;
    h.SetLocalTime(set);
    host::Event e;
    // 07:29:59.000 plus 1500 ms is 07:30:00.500: the second carries into the minute and the rest
    // shows as milliseconds.
    h.WaitEvent(&e, 1500);
    std::tm now;
    int millisecond = -1;
    h.LocalTime(&now, &millisecond);
    EXPECT_EQ(now.tm_hour, 7);
    EXPECT_EQ(now.tm_min, 30);
    EXPECT_EQ(now.tm_sec, 0);
    EXPECT_EQ(millisecond, 500);
}

// The calendar's edges, one second after the time set: fields as a caller
// gives them, and as the clock reads them (weekday 0 is Sunday).
TEST(HeadlessHostTest, TheVirtualClockKeepsTheCalendar) {
    struct Case {
        // Years are written in full, but months count from 0 as in std::tm, so month 1 is
        // February.
        int year, month, day, hour, minute, second;
        // The day of the year counts from 0: 29 February is 31 + 28 = 59, and so is 1 March in a
        // year without a leap day.
        int readYear, readMonth, readDay, readWeekday, readYearDay;
    } cases[] = {
        {2024, 1, 28, 23, 59, 59, 2024, 1, 29, 4, 59},   // a leap day
        {2100, 1, 28, 23, 59, 59, 2100, 2, 1, 1, 59},    // a century is no leap year
        {2000, 1, 28, 23, 59, 59, 2000, 1, 29, 2, 59},   // but every fourth is
        {2026, 11, 31, 23, 59, 59, 2027, 0, 1, 5, 0},    // new year
        {2026, 11, 32, 0, 0, -1, 2027, 0, 1, 5, 0},      // fields out of range carry
        {1969, 11, 31, 23, 59, 59, 1970, 0, 1, 4, 0},    // the epoch
    };
    for (const Case& c : cases) {
        host::HeadlessHost h;
        std::tm set{};
        set.tm_year = c.year - 1900;
        set.tm_mon = c.month;
        set.tm_mday = c.day;
        set.tm_hour = c.hour;
        set.tm_min = c.minute;
        set.tm_sec = c.second;
        h.SetLocalTime(set);
        host::Event e;
        h.WaitEvent(&e, 1000);
        std::tm now;
        // Starts at a value no clock reads, so the check for 0 also proves that LocalTime wrote
        // it.
        int millisecond = -1;
        h.LocalTime(&now, &millisecond);
        EXPECT_EQ(millisecond, 0) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(now.tm_year, c.readYear - 1900) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(now.tm_mon, c.readMonth) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(now.tm_mday, c.readDay) << c.year << "-" << c.month << "-" << c.day;
        // The table has no columns for the time of day, because one second after each case is
        // midnight.
        EXPECT_EQ(now.tm_hour, 0) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(now.tm_min, 0) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(now.tm_sec, 0) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(now.tm_wday, c.readWeekday) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(now.tm_yday, c.readYearDay) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(HeadlessHostTest, AMessageBoxIsAnsweredWithEnterUnlessToldOtherwise) {
    host::HeadlessHost h;
    h.MessageShown("Internal Error", "Out of Dirty Rectangle Space!!");
    ASSERT_EQ(h.Messages().size(), 1u);
    EXPECT_EQ(h.Messages()[0].caption, "Internal Error");
    host::Event e;
    // A deadline of 0 only polls, so the answering key must be waiting as soon as the box is
    // shown.
    ASSERT_TRUE(h.WaitEvent(&e, 0));
    EXPECT_EQ(e.type, host::EventType::KeyDown);
    EXPECT_EQ(e.vk, 0x0D);
    ASSERT_TRUE(h.WaitEvent(&e, 0));
    EXPECT_EQ(e.type, host::EventType::KeyUp);
    h.SetAutoCloseMessageBoxes(false);
    h.MessageShown("Tindo", "text");
    // The first box's key pair has been taken already, so an event here could only come from the
    // second box.
    EXPECT_FALSE(h.WaitEvent(&e, 0));
}

TEST(HeadlessHostTest, WithoutADisplayNoSurfaceOpens) {
    host::HeadlessHost h;
    h.SetConnectFails(true);
    EXPECT_FALSE(h.Connect());
    EXPECT_EQ(h.OpenSurface(host::SurfaceKind::FullScreen, 640, 480, ""), nullptr);
    EXPECT_FALSE(h.SurfaceOpen());
    EXPECT_EQ(h.Pixel(0, 0), 0u);
}

TEST(HeadlessHostTest, TypingMakesOneKeyPerCharacterWithShiftForCapitals) {
    host::HeadlessHost h;
    h.Type(5, "aB1");
    host::Event e;
    std::vector<std::pair<uint16_t, char>> downs;
    std::vector<uint8_t> modifiers;
    // The deadline equals the typing time: the loop takes everything due at 5 ms and ends once
    // nothing is left.
    while (h.WaitEvent(&e, 5)) {
        if (e.type == host::EventType::KeyDown) {
            downs.emplace_back(e.vk, e.ch);
            modifiers.push_back(e.modifiers);
        }
    }
    // The key code is the capital letter in either case, while the character keeps the case typed.
    // A separate key-down for Shift would show here as an extra entry.
    EXPECT_EQ(downs, (std::vector<std::pair<uint16_t, char>>{{'A', 'a'}, {'B', 'B'}, {'1', '1'}}));
    EXPECT_EQ(modifiers, (std::vector<uint8_t>{0, host::ModShift, 0}));
}

TEST(HeadlessHostTest, WaitsAndScriptedInputCrossTheWrapOfTheClock) {
    host::HeadlessHost h;
    host::Event e;
    const uint32_t beforeWrap = 0xFFFFFFF0u;  // 16 ms before the clock wraps
    // One jump from 0 to 0xFFFFFFF0 would span more than half the 32-bit range and could not be
    // told from a step backward, so the clock gets there in two.
    EXPECT_FALSE(h.WaitEvent(&e, beforeWrap / 2));  // 24 days, then 24 more
    EXPECT_FALSE(h.WaitEvent(&e, beforeWrap));
    ASSERT_EQ(h.Now(), beforeWrap);
    // Scripted out of order on purpose: this time wraps to 24, numerically below the next move's
    // 0xFFFFFFF8, yet it must be delivered second.
    h.MoveMouse(beforeWrap + 40, 1, 2);
    h.MoveMouse(beforeWrap + 8, 5, 6);
    ASSERT_TRUE(h.WaitEvent(&e, beforeWrap + 30));
    EXPECT_EQ(e.x, 5);
    EXPECT_EQ(h.Now(), beforeWrap + 8);
    EXPECT_FALSE(h.WaitEvent(&e, beforeWrap + 30));  // 14 ms after the wrap
    EXPECT_EQ(h.Now(), beforeWrap + 30);
    // This deadline wraps to 4 while the clock reads 14, so it lies 10 ms in the past.
    EXPECT_FALSE(h.WaitEvent(&e, beforeWrap + 20));  // passed: only polls
    EXPECT_EQ(h.Now(), beforeWrap + 30);
    ASSERT_TRUE(h.WaitEvent(&e, beforeWrap + 100));
    EXPECT_EQ(e.x, 1);
    EXPECT_EQ(h.Now(), beforeWrap + 40);
}

// A program that forgot to install a host learns so at its first platform
// call, instead of following a null pointer.
TEST(HeadlessHostDeathTest, CallingThePlatformWithNoHostEndsWithAMessage) {
    // The death test runs its statement in a child process, so removing the host there leaves this
    // process as it was.
    EXPECT_DEATH(
        {
            host::Install(nullptr);
            POINT at;
            GetCursorPos(&at);
        },
        "no host installed");
}
