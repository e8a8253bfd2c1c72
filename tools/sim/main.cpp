// crustopolis-sim: runs the game's rules headless from a scenario script and prints JSON Lines.
#include <fstream>
#include <iostream>

#include "headless/script.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: crustopolis-sim SCRIPT   (a file, or - for standard input)\n";
        return 2;
    }
    const std::string path = argv[1];
    std::ifstream file;
    // With - no file is opened and the reference below binds to std::cin; a file really called -
    // can be given as ./-.
    if (path != "-") {
        file.open(path);
        if (!file) {
            std::cerr << "crustopolis-sim: cannot open script '" << path << "'\n";
            return 2;
        }
    }
    std::istream& in = path == "-" ? std::cin : file;
    try {
        headless::runScript(in, std::cout);
    } catch (const headless::ScriptError& e) {
        // Pushes out the lines printed before the script failed, so they come ahead of the message
        // when both streams share one terminal.
        std::cout.flush();
        std::cerr << "crustopolis-sim: " << e.what() << '\n';
        return 2;
    }
    return 0;
}
