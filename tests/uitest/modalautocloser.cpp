/*
 * Watches the whole application for dialogs being shown and closes the blocking ones from inside
 * their own nested event loop. The event filter only schedules the work; closeBox then runs on a
 * later loop pass, records the box, clicks the chosen button and rejects whatever is still open.
 * Waiting for boxes reads that same record, so boxes seen before the wait count too.
 */
#include "modalautocloser.h"

#include "waitfor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace uitest {

namespace {
QString plain(QString s) {
    return s.remove(QLatin1Char('&')).trimmed();
}
}  // namespace

ModalAutoCloser::ModalAutoCloser(const QString& buttonText, QObject* parent) : QObject(parent), m_button(buttonText) {
    qApp->installEventFilter(this);
}

ModalAutoCloser::~ModalAutoCloser() {
    qApp->removeEventFilter(this);
}

bool ModalAutoCloser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* box = qobject_cast<QDialog*>(watched);
        // Only boxes that block: message boxes and modal dialogs. Non-modal dialogs are the test's.
        if (box && box->isWindow() &&
            (qobject_cast<QMessageBox*>(box) || box->isModal() || box->windowModality() != Qt::NonModal)) {
            // Show arrives before exec() has entered its loop, so closing waits for the next pass.
            // The box may be deleted or hidden by then, hence the guard and the visibility check.
            QPointer<QDialog> guard(box);
            QTimer::singleShot(0, this, [this, guard] {
                if (guard && guard->isVisible()) closeBox(guard.data());
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

void ModalAutoCloser::closeBox(QDialog* box) {
    SeenBox seen;
    seen.className = QString::fromLatin1(box->metaObject()->className());
    seen.title = box->windowTitle();
    QAbstractButton* target = nullptr;
    if (auto* mb = qobject_cast<QMessageBox*>(box)) {
        seen.text = mb->text();
        const auto buttons = mb->buttons();
        for (QAbstractButton* b : buttons) {
            if (!m_button.isEmpty() && plain(b->text()).compare(plain(m_button), Qt::CaseInsensitive) == 0) target = b;
        }
        // Fallbacks apply only when no button was named. A named button that is missing leaves
        // target null, so the box is rejected with an empty pressed text.
        if (!target && m_button.isEmpty()) target = mb->escapeButton();
        if (!target && m_button.isEmpty()) target = mb->defaultButton();
        if (!target && m_button.isEmpty() && !buttons.isEmpty()) target = buttons.first();
    } else {
        if (auto* label = box->findChild<QLabel*>()) seen.text = label->text();
        if (!m_button.isEmpty()) {
            const auto buttons = box->findChildren<QAbstractButton*>();
            for (QAbstractButton* b : buttons) {
                if (plain(b->text()).compare(plain(m_button), Qt::CaseInsensitive) == 0) {
                    target = b;
                    break;
                }
            }
        }
    }
    if (target) seen.pressed = plain(target->text());
    // Recorded before the click, whose handlers may open another box: the record keeps the opening
    // order.
    m_seen.append(seen);
    if (target) target->click();
    // Without a target, or when the click does not close the box, exec() would keep blocking.
    if (box->isVisible()) box->reject();
}

bool ModalAutoCloser::waitForBoxes(int count, int ms) {
    return jqtest::WaitFor([&] { return m_seen.size() >= count; }, ms);
}

}  // namespace uitest
