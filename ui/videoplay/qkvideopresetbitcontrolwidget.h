// Preset drop-down of the live page's bottom bar: a combo box whose list holds sixteen preset
// rows. A row's set button asks to store the preset, its run button or a change of the current
// row asks to move the camera there; the page forwards both to the selected pane's camera.
#ifndef QKVIDEOPRESETBITCONTROLWIDGET_H
#define QKVIDEOPRESETBITCONTROLWIDGET_H

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QListWidget;
class QKPresetBitComboxItem;

namespace Ui {
class QKVideoPresetBitControlWidget;
}

class QKVideoPresetBitControlWidget : public QWidget {
    Q_OBJECT

public:
    explicit QKVideoPresetBitControlWidget(QWidget* parent = nullptr);
    ~QKVideoPresetBitControlWidget() override;

    void ConnectAllSlots() {}
    void ClearAllResource() {}

signals:
    void signal_ChoosedThePresetBit(int nPresetBit);
    void signal_RunningThePresetBit(int nPresetBit);

public slots:
    void slot_btnPresetClicked();
    void slot_ItemBtnRunPresetBitClicked(int nIndex);
    void slot_comboxCurrentIndexChanged(int nIndex);
    void SetTheCurrentComboxText(const QString& sText);
    void slot_presetRunItemSelected(int, bool) {}

protected:
    void changeEvent(QEvent* event) override;

private:
    void InitData();
    void InitUI();
    void refreshTheUI();
    void FillTheNames();
    void RunThePreset(int nIndex, const char* sLogPrefix);

    Ui::QKVideoPresetBitControlWidget* ui;
    QList<QString> m_listNames;
    QList<QKPresetBitComboxItem*> m_listItems;
    QListWidget* m_pListWidget;
    QLabel* m_pLabelCaption;
    // The preset whose name the caption shows (-1: none yet), so a language change renames it too.
    int m_nCaptionIndex = -1;
};

#endif  // QKVIDEOPRESETBITCONTROLWIDGET_H
