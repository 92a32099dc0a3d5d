// Keeps a caption label over the face of a combo box whose rows carry no text, and lets
// presses on the caption reach the combo box so that they open its drop-down.
#ifndef QKCOMBOXCAPTION_H
#define QKCOMBOXCAPTION_H

#include <QObject>

class QComboBox;
class QLabel;

class QKComboxCaption : public QObject {
    Q_OBJECT

public:
    // The follower is a child of the combo box; the label must share the combo box's parent.
    static void Attach(QLabel* caption, QComboBox* combo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QKComboxCaption(QLabel* caption, QComboBox* combo);
    void Place();

    QLabel* m_caption;
    QComboBox* m_combo;
};

#endif  // QKCOMBOXCAPTION_H
