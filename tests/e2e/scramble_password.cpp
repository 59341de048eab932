// Prints the scrambled form of a password as tindo.ini stores it, so that
// end-to-end tests can write a settings file with a known password.
#include <cstdio>
#include <cstring>

#include "src/diag/diag.h"
#include "src/resources/resources.h"
#include "src/settings/password.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: scramble_password TEXT\n", stderr);
        return 2;
    }
    RegisterStringTable();
    Instance = HINSTANCE(1);
    char password[32] = {};
    std::strncpy(password, argv[1], 15);
    ScramblePassword(password);
    std::puts(password);
    return 0;
}
