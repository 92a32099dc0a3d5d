// Record settings page of the application settings: the length of one recording file. The
// overwrite and free-disk controls stay hidden; the registry keeps and saves their values.
#pragma once

#include <QStringList>
#include <QWidget>

QT_BEGIN_NAMESPACE
namespace Ui {
class QFormSystemSetRecordSet;
}
QT_END_NAMESPACE

class QFormSystemSetRecordSet : public QWidget {
    Q_OBJECT
public:
    explicit QFormSystemSetRecordSet(QWidget* parent = nullptr);
    ~QFormSystemSetRecordSet() override;

    void InitData();
    void LoadDataFromIniFile();
    void InitUI();
    void ConnectAllSlots();
    void ClearAllResource();
    void refreshTheUI();

signals:
    void signal_hadLoadDataFromIniFile();

public slots:
    void RefreshTheUI();
    void slot_CheckBoxStatusChanged(int nStatus);
    void slot_CheckBoxClicked(bool bchecked);
    void slot_ComboxRecordTimeCurrentIndexTextChanged(QString sText);
    void slot_SpinBoxPrecentDiskValueChanged(int nValue);

protected:
    void changeEvent(QEvent* e) override;

private:
    Ui::QFormSystemSetRecordSet* ui;
    bool m_bAllowCoverRecordFile = false;
    int m_nPrecentOfDisk = 0;
    int m_nEveryRecordFileTime = 0;
    QStringList m_listRecordFileTime;
};
