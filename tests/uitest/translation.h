// The program's translation of one language installed for the life of an object, without the
// registry: the test's other texts stay as they were once it goes.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTranslator>

#include "brqlanguage.h"
#include "restree.h"

namespace uitest {

// Every window has had its language change when the constructor and the destructor return.
class Translation {
public:
    explicit Translation(int languageType) {
        loaded_ =
            translator_.load(resTree()->language() + QLatin1Char('/') + BRQLanguage::FileNameForType(languageType));
        if (loaded_) QCoreApplication::installTranslator(&translator_);
        Settle();
    }
    ~Translation() {
        if (loaded_) QCoreApplication::removeTranslator(&translator_);
        Settle();
    }
    Translation(const Translation&) = delete;
    Translation& operator=(const Translation&) = delete;
    bool loaded() const { return loaded_; }

private:
    static void Settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCoreApplication::processEvents();
    }
    QTranslator translator_;
    bool loaded_ = false;
};

}  // namespace uitest
