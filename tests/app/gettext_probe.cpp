// Which catalogue the system's own gettext (glibc's, as every Debian program uses it) takes in the
// environment this program is started with. Prints the translation of "language" in the domain
// "probe" from the catalogues under the folder given, or "language" itself when gettext took
// none; "no locale" when the environment names a locale the machine does not have.
// Usage: gettext_probe CATALOGUE-FOLDER
#include <libintl.h>

#include <clocale>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    if (!std::setlocale(LC_ALL, "")) {
        std::fputs("no locale", stdout);
        return 1;
    }
    bindtextdomain("probe", argv[1]);
    textdomain("probe");
    std::fputs(gettext("language"), stdout);
    return 0;
}
