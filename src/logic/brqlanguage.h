// The user interface language: the ten language types, their translation files in the Language
// folder, the type of the system locale, the application's translator and Qt's own (the texts of
// Qt's buttons, boxes and file chooser, from the system's Qt translations), both installed again
// at every change so that every page gets its language-change event, and Qt's default locale
// (month and day names in calendars and date fields). GUI thread only.
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

class BRQLanguage {
public:
    // The translation file of a language type ("language_english.qm" for any unknown type).
    static QString FileNameForType(int type);
    // The language type of a QLocale::Language value (English for every language without its own).
    static int TypeForLocaleLanguage(int language);
    // The type of the system locale (logs the locale's language number).
    static int SystemType();
    // Qt's own translation file of a type ("qtbase_de.qm"; English for any unknown type).
    static QString QtFileNameForType(int type);
    // The locale of a type (zh_CN, en_US, zh_TW, fr, ko, ja, pt_BR, de, ru, es; English for any
    // unknown type).
    static QLocale LocaleForType(int type);

    // Makes the type's locale Qt's default, also for the widgets that exist already, then loads
    // the type's files (the application's from the Language folder, Qt's from Qt's translations
    // folder) and installs both translators.
    void Apply(int type);

private:
    QTranslator m_appTranslator;
    QTranslator m_qtTranslator;
};
