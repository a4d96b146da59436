/*
 * Parses the arguments after the program name, then ends with 2 and the usage on stderr for a bad
 * line, 0 for help, or RunGame's result.
 */
#include "app/CommandLine.h"
#include "app/GameSession.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::string error;
    const auto line = Velorun::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::fprintf(stderr, "velorun: %s\n%s", error.c_str(), Velorun::Usage());
        return 2;
    }
    if (line->help) {
        std::fputs(Velorun::Usage(), stdout);
        return 0;
    }
    return Velorun::RunGame(*line);
}
