// The user interface language: the ten language types, their translation files in the Language
// folder, the type of the system locale, and the application's translator, installed again at
// every change so that every page gets its language-change event. GUI thread only.
#pragma once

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

    // Loads the type's file from the Language folder and installs the translator.
    void Apply(int type);

private:
    QTranslator m_appTranslator;
};
