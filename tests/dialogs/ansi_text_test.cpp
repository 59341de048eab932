// Texts written in UTF-8 in the templates' source are held as code page 1252.
#include <gtest/gtest.h>

#include <string>

#include "src/resources/ansi_text.h"

namespace {

TEST(AnsiText, UnicodeInTheSourceIsWindowsAnsiInTheProgram) {
    EXPECT_STREQ("Plain text"_ansi, "Plain text");
    EXPECT_STREQ("Réglages"_ansi, "R\xE9glages");
    EXPECT_STREQ("Außerdem über"_ansi, "Au\xDF" "erdem \xFC" "ber");
    EXPECT_STREQ("contraseña"_ansi, "contrase\xF1" "a");
    EXPECT_STREQ("l’alarme"_ansi, "l\x92" "alarme");
    EXPECT_STREQ("12\u00A0heures"_ansi, "12\xA0heures");
    EXPECT_STREQ("€ œ"_ansi, "\x80 \x9C");
    EXPECT_STREQ(""_ansi, "");
}

TEST(AnsiText, TheSameTextIsOneBuffer) {
    EXPECT_EQ("Caniatáu"_ansi, "Caniatáu"_ansi);
}

}  // namespace
