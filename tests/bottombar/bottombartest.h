// Helpers shared by the bottom-bar tests.
#pragma once

#include <QApplication>
#include <QRegularExpression>
#include <QString>
#include <QTranslator>
#include <QWidget>

#include "restree.h"

namespace bottombar {

// The picture a look operation put on a widget: the url of "#<its name> { border-image: url(...); }".
inline QString pictureOf(const QWidget* w) {
    const QRegularExpression re(QStringLiteral("^#(\\S+) \\{ border-image: url\\((.*)\\); \\}$"));
    const QRegularExpressionMatch m = re.match(w->styleSheet());
    return m.hasMatch() && m.captured(1) == w->objectName() ? m.captured(2) : QString();
}

// The file name part of a picture path.
inline QString pictureName(const QWidget* w) {
    const QString path = pictureOf(w);
    return path.mid(path.lastIndexOf('/') + 1);
}

// Installs the French translation for the lifetime of the object and takes it away again. The
// application posts the language change to each window; it is delivered before the constructor
// and the destructor return.
class French {
public:
    French() {
        m_loaded = m_translator.load(uitest::resTree()->language() + QStringLiteral("/language_french.qm"));
        if (m_loaded) QApplication::installTranslator(&m_translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    ~French() {
        if (m_loaded) QApplication::removeTranslator(&m_translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

}  // namespace bottombar
