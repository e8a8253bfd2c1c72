// The language the game speaks, and Qt's and the game's translations for it.
#include "language.h"

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "midend/language_rule.h"

namespace app {

namespace {

// Installs the catalogue `file` from `folder`; false when there is none.
bool installTranslations(const QString& file, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(file, folder)) {
        delete translator;
        return false;
    }
    // Its answer is false for a catalogue with no messages yet, which is still the right one.
    QCoreApplication::installTranslator(translator);
    return true;
}

}  // namespace

std::string setUpLanguage(const std::vector<std::string>& arguments) {
    const midend::LanguageChoice choice = midend::chooseLanguage(arguments, midend::desktopLanguages(&std::getenv));
    if (!choice.complaint.empty()) std::fprintf(stderr, "crustopolis: %s\n", choice.complaint.c_str());
    setUpChosenLanguage(choice.language);
    return choice.language;
}

std::string desktopLanguage() { return midend::chooseLanguage({}, midend::desktopLanguages(&std::getenv)).language; }

void setUpChosenLanguage(const std::string& language) {
    const QString code = QString::fromStdString(language);
    QLocale::setDefault(QLocale(code));
    if (language == midend::englishLanguage) return;
    // Qt's own texts (the message box's buttons, the text fields' menus) come from Qt's
    // translations; without them those stay English and the game plays on.
    installTranslations(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The game's own catalogues are built into the program, so a missing one is a build fault.
    if (!installTranslations(QStringLiteral("crustopolis_") + code, QStringLiteral(":/i18n"))) {
        std::fprintf(stderr, "crustopolis: the %s translations are missing from this build\n", language.c_str());
    }
}

std::string currentLanguage() {
    const std::string language = midend::shippedLanguageOf(QLocale().name().toStdString());
    return language.empty() ? std::string(midend::englishLanguage) : language;
}

}  // namespace app
