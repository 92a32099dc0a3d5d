// One row of the preset drop-down: the preset's name between a run button (shown once the
// row's set button has been pressed) and a set button.
#ifndef QKPRESETBITCOMBOXITEM_H
#define QKPRESETBITCOMBOXITEM_H

#include <QWidget>

class QIcon;

namespace Ui {
class QKPresetBitComboxItem;
}

class QKPresetBitComboxItem : public QWidget {
    Q_OBJECT

public:
    explicit QKPresetBitComboxItem(int nIndex, QWidget* parent = nullptr);
    ~QKPresetBitComboxItem() override;

    int GetIndex() const { return m_nIndex; }
    void SetTitleHide(bool bHide);
    void SetBtnRunPresetBitHide(bool bHide);
    QString GetCurrentText() const { return m_strText; }
    bool IsPresetBitChecked() const { return false; }

signals:
    void signal_btnClicked(int index);
    void signal_presetBitClicked();
    void signal_itemSelected(int index, bool bChecked);
    void signal_runPresetBitClicked(int index);

public slots:
    void slot_btnSetPresetClicked();
    void slot_btnRunPresetClicked();
    void SetTheText(const QString& sText);
    void SetImage(const QIcon& icon);
    void ResizeTheUI() {}
    void slot_btnCheckBoxClicked(bool) {}

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const int m_nIndex;
    QString m_strText;
    Ui::QKPresetBitComboxItem* ui;
    bool m_bSet;
};

#endif  // QKPRESETBITCOMBOXITEM_H
