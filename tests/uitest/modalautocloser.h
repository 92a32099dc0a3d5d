// Closes modal boxes that a widget under test opens, so a test never blocks in a nested exec().
// It records what each box said and presses the button it was told to press.
// GUI thread only: it watches the application's Show events and acts on the next event-loop pass.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QDialog;

namespace uitest {

struct SeenBox {
    QString className;  // e.g. "QMessageBox"
    QString title;      // window title
    QString text;       // a message box's text; a dialog's first label text otherwise
    QString pressed;    // text of the button pressed, empty when the box was rejected
};

class ModalAutoCloser : public QObject {
    Q_OBJECT
public:
    // buttonText: the button to press, compared without '&' and case-insensitive ("OK", "Yes", ...).
    // Empty: a message box's escape or default button, a dialog's reject().
    explicit ModalAutoCloser(const QString& buttonText = QString(), QObject* parent = nullptr);
    ~ModalAutoCloser() override;

    void setButton(const QString& buttonText) { m_button = buttonText; }
    const QList<SeenBox>& seen() const { return m_seen; }
    void clear() { m_seen.clear(); }
    // Runs the event loop until `count` boxes were seen in total, at most `ms`.
    bool waitForBoxes(int count, int ms = 10000);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closeBox(QDialog* box);

    QString m_button;
    QList<SeenBox> m_seen;
};

}  // namespace uitest
