// Which help file to open for the player's language.
#include "help_file.h"

#include <filesystem>
#include <system_error>

#include "files.h"

namespace platform {

// Puts the language code between the English name's stem and extension, and keeps the English file
// unless that translation exists as a regular file.
std::string helpFileFor(const std::string& englishHelpFile, const std::string& language) {
    if (language.empty() || language == "en") return englishHelpFile;
    std::filesystem::path translated(englishHelpFile);
    translated.replace_filename(translated.stem().string() + "_" + language + translated.extension().string());
    const std::filesystem::path where = translated.is_absolute() ? translated : appDir() / translated;
    std::error_code ec;
    // The program's folder serves only this check: a relative name is returned still relative.
    return std::filesystem::is_regular_file(where, ec) ? translated.string() : englishHelpFile;
}

}  // namespace platform
