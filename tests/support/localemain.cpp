// The main of the GoogleTest binaries. The program runs in the user's locale
// (Qt sets the C library's from the environment at start), so the tests run
// with numbers in a comma-decimal one: a number formatted by the locale
// instead of with a '.' fails its test here as it would mislead a user. The
// locale is compiled into the build folder (QUORVIN_TEST_LOCALES).

#include <clocale>
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    setenv("LOCPATH", QUORVIN_TEST_LOCALES, 1);
    std::setlocale(LC_ALL, "");
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        std::fprintf(stderr, "the test locale de_DE.UTF-8 is missing from %s\n", QUORVIN_TEST_LOCALES);
        return 1;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
