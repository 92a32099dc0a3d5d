// A small window a page shows while it waits: a message with a count-down beside it and a
// progress bar below that advances once per timer tick, wrapping to 0 at its maximum. The caller
// sets the message, starts the count, shows the dialog, and stops and closes it; the dialog never
// closes itself.
// GUI thread only.
#pragma once

#include <QDialog>
#include <QTimer>

class QLabel;
class QProgressBar;

class BRQWaitDialog : public QDialog {
    Q_OBJECT
public:
    explicit BRQWaitDialog(QWidget* parent = nullptr);
    ~BRQWaitDialog() override;

    void SetText(QString text);
    // true: a title bar without buttons; false: the current flags without the help button.
    void SetHideCloseBtn(bool hide);
    // Every Start counts again from 0, one tick each `ms` milliseconds, wrapping at `max`.
    void Start(int ms, int max);
    void Stop();

    // The count-down text of a tick: max - current seconds.
    static QString CountDownText(int max, int current);

    // ---- state the tests read ----
    QProgressBar* ProgressBar() const { return m_ProgressBar; }
    QLabel* ContentLabel() const { return m_lableContent; }
    QLabel* CountDownLabel() const { return m_lableMsgBar; }
    QTimer* Timer() { return &m_timer; }
    int CurrentValue() const { return m_nCurrentValue; }

private slots:
    void slot_UpdateSlot();

private:
    int m_nCurrentValue = 0;
    int m_nTimeInterval = 0;
    int m_nMaxValue = 35;
    QTimer m_timer;
    QProgressBar* m_ProgressBar = nullptr;
    QLabel* m_lableContent = nullptr;
    QLabel* m_lableMsgBar = nullptr;
};
