// The short notice pages show over themselves: a frameless box with a centred, wrapped text
// that closes itself when its timer fires. A progress bar and a count-down label exist but
// stay hidden in ordinary use. GUI thread only.
#pragma once

#include <QDialog>
#include <QString>
#include <QTimer>

class QLabel;
class QProgressBar;

class BRQComTipDialog : public QDialog {
    Q_OBJECT
public:
    // `time` is only kept; nothing starts until Start().
    BRQComTipDialog(int time, const QString& text, QWidget* parent = nullptr);
    ~BRQComTipDialog() override;

    // Its heightForWidth() answers for the new text at once.
    void SetText(QString text);
    // Closes the notice `ms` after this call (restarts a running period). The second
    // argument is accepted for the callers' sake and has no effect.
    void Start(int ms, int steps = 35);
    void Stop();
    void SetHideCloseBtn(bool hide);
    void SetHideTheProgressBar(bool hide);
    void SetStyleSheet();
    // The timer that closes the notice, for a look at the period it was given.
    const QTimer& closeTimer() const { return m_Timer; }

protected:
    bool event(QEvent* e) override;

public slots:
    void slot_hideTheWaitProgressDialog();

private slots:
    void slot_UpdateSlot();

private:
    int m_nCurrentValue = 0;
    int m_nMinValue = 0;
    int m_nMaxValue = 0;
    QTimer m_Timer;
    QLabel* m_lableContent = nullptr;
    QLabel* m_lableMsgBar = nullptr;
    QProgressBar* m_ProgressBar = nullptr;
    int m_nTime = 0;
    bool m_bHideProgressBar = true;
    QString m_strText;
};
