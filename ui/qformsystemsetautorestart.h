// Start-up and language page of the application settings. The language takes effect at once;
// the four start-up check boxes follow the registry but stay hidden.
#pragma once

#include <QStringList>
#include <QWidget>

QT_BEGIN_NAMESPACE
namespace Ui {
class QFormSystemSetAutoRestart;
}
QT_END_NAMESPACE

class QFormSystemSetAutoRestart : public QWidget {
    Q_OBJECT
public:
    explicit QFormSystemSetAutoRestart(QWidget* parent = nullptr);
    ~QFormSystemSetAutoRestart() override;

signals:
    void signal_hadLoadDataFromIniFile();

public slots:
    void RefreshTheUI();
    void LoadDataFromIniFile();
    void slot_checkBoxAutoStartClicked(bool bChecked);
    void slot_checkBoxAutoMinumClicked(bool bChecked);
    void slot_checkBoxAutoConnnectClicked(bool bChecked);
    void slot_checkRunInBackgroundClicked(bool bChecked);
    void slot_comboBoxChooseLanguageValueChanged(int index);

protected:
    void changeEvent(QEvent* e) override;

private:
    void InitData();
    void InitUI();
    void ConnectAllSlots();
    void InitTheComboxListData();
    void refreshTheUI();

    Ui::QFormSystemSetAutoRestart* ui;
    int m_nAllowAutoStartWithSystemStart = 0;
    int m_nAllowAutoMinimumWhenFirstStart = 0;
    int m_nAllowAutoConnectAllDeviceWhenStart = 0;
    int m_nAllowRunInBackgroundWhenClose = 0;
    QStringList m_listLanguageNames;
};
