/*
 * Turns a section number sent by the page's script into a fixed text and shows it in a message
 * box, which holds the call until it is closed. Numbers 0 to 3 have a text; others show nothing.
 */
#include "qwebsystemsetobj.h"

#include <QMessageBox>

namespace {
const char* const kSections[] = {
    "go to local Path page",
    "go to Record Setting page",
    "go to Auto Start page",
    "go to About Soft page",
};
// Follows the table, so a new section needs no other change.
constexpr int kSectionCount = static_cast<int>(sizeof(kSections) / sizeof(kSections[0]));
}  // namespace

QWebSystemSetObj::QWebSystemSetObj(QObject* parent) : QObject(parent) {}

void QWebSystemSetObj::changeEvent(QEvent*) {}

void QWebSystemSetObj::refreshTheUI() {}

QString QWebSystemSetObj::sectionText(int index) {
    if (index < 0 || index >= kSectionCount) return QString();
    return QString::fromLatin1(kSections[index]);
}

void QWebSystemSetObj::slot_gotoThePage(int index) {
    const QString text = sectionText(index);
    if (text.isEmpty()) return;
    QMessageBox::about(nullptr, tr("Tips"), text);
}
