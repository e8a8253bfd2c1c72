// Prints the program's folder as the game finds it; the tests run it through a symbolic link.
#include <iostream>

#include "platform/files.h"

int main() {
    std::cout << platform::appDir();
}
