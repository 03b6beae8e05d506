// Prints the tests' own 76 lines of four as JSON, for the page's test to score a board by.
#include "oracles.h"

#include <cstdio>

int main()
{
    const char* between = "";
    std::printf("[");
    for (const auto& line : oracle::straightLines()) {
        std::printf("%s[%d,%d,%d,%d]", between, line[0], line[1], line[2], line[3]);
        between = ",";
    }
    std::printf("]\n");
}
