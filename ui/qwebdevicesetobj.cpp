/*
 * Turns a section number from the page's script into a fixed text and shows it in a box; numbers
 * outside the table are ignored.
 */
#include "qwebdevicesetobj.h"

#include <QMessageBox>

namespace {
const char* const kSections[] = {
    "go to Edit Device page",   "go to Device Info page", "go to User Info page",
    "go to Datetime Info page", "go to Alarm Info page",  "go to Alarm Area info page",
    "go to Schedule Info page", "go to Wifi Info page",   "go to Device Maintenance page",
};
// Follows the table, so a new section needs just a new entry.
constexpr int kSectionCount = static_cast<int>(sizeof(kSections) / sizeof(kSections[0]));
}  // namespace

QWebDeviceSetObj::QWebDeviceSetObj(QObject* parent) : QObject(parent) {}

void QWebDeviceSetObj::changeEvent(QEvent*) {}

void QWebDeviceSetObj::refreshTheUI() {}

QString QWebDeviceSetObj::sectionText(int index) {
    // With nine entries, 7 gives "go to Wifi Info page", while -1 and 9 give an empty text and
    // slot_gotoThePage opens no box.
    if (index < 0 || index >= kSectionCount) return QString();
    return QString::fromLatin1(kSections[index]);
}

void QWebDeviceSetObj::slot_gotoThePage(int index) {
    const QString text = sectionText(index);
    if (text.isEmpty()) return;
    QMessageBox::about(nullptr, tr("Tips"), text);
}
