#include "brqlanguage.h"

#include "brqcomfuncore.h"
#include "brqlogcategories.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>

QString BRQLanguage::FileNameForType(int type) {
    static const char* const kFiles[] = {
        "language_cn.qm",      "language_english.qm",   "language_tradtionChinese.qm", "language_french.qm",
        "language_korean.qm",  "language_janpanese.qm", "language_portuguese.qm",      "language_german.qm",
        "language_russian.qm", "language_spanish.qm",
    };
    const auto index = static_cast<unsigned>(type);
    if (index < sizeof(kFiles) / sizeof(kFiles[0])) return QLatin1String(kFiles[index]);
    return QStringLiteral("language_english.qm");
}

int BRQLanguage::TypeForLocaleLanguage(int language) {
    switch (language) {
    case QLocale::Chinese: return 0;
    case QLocale::French: return 3;
    case QLocale::German: return 7;
    case QLocale::Japanese: return 5;
    case QLocale::Korean: return 4;
    case QLocale::Portuguese: return 6;
    case QLocale::Russian: return 8;
    case QLocale::Spanish: return 9;
    default: return 1;
    }
}

int BRQLanguage::SystemType() {
    const int language = static_cast<int>(QLocale::system().language());
    qCDebug(lcRegistry) << "system currentLanguage = %d \n" << language;
    return TypeForLocaleLanguage(language);
}

namespace {

// Portuguese is the Brazilian one, as the program's own translation.
const char* LocaleNameForType(int type) {
    static const char* const kLocales[] = {"zh_CN", "en", "zh_TW", "fr", "ko", "ja", "pt_BR", "de", "ru", "es"};
    const auto index = static_cast<unsigned>(type);
    return index < sizeof(kLocales) / sizeof(kLocales[0]) ? kLocales[index] : "en";
}

}  // namespace

QString BRQLanguage::QtFileNameForType(int type) {
    return QStringLiteral("qtbase_%1.qm").arg(QLatin1String(LocaleNameForType(type)));
}

QLocale BRQLanguage::LocaleForType(int type) {
    return QLocale(QLatin1String(LocaleNameForType(type)));
}

void BRQLanguage::Apply(int type) {
    // Month and day names, dates and numbers in the chosen language, not the system's. Set before
    // the translators, so that a page that formats a date on the language change has it already.
    QLocale::setDefault(LocaleForType(type));
    // Widgets made earlier keep the locale they were made with: the application's own handling of
    // a locale change gives every window without a locale of its own (and its children) the new one.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        QEvent changed(QEvent::LocaleChange);
        QCoreApplication::sendEvent(app, &changed);
    }
    const QString path = BRQComFunCore::GetMyAppLanguageFileDirPath(false) + QLatin1Char('/') + FileNameForType(type);
    qCDebug(lcRegistry) << "Current Select language file path=" << path;
    m_appTranslator.load(path);
    // A missing file leaves Qt's texts in English.
    if (!m_qtTranslator.load(QtFileNameForType(type), QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        qCDebug(lcRegistry) << "no Qt translation" << QtFileNameForType(type);
    // Installed again every time so that every widget gets its language-change event;
    // removing them first keeps the application's list from holding them twice.
    QCoreApplication::removeTranslator(&m_qtTranslator);
    QCoreApplication::removeTranslator(&m_appTranslator);
    QCoreApplication::installTranslator(&m_qtTranslator);
    QCoreApplication::installTranslator(&m_appTranslator);
}
