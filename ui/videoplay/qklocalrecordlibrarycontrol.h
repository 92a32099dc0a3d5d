// Bottom bar of the local record library: date, Query, Select All, Delete, Find Files and the
// icon/list choice. Each action becomes a signal carrying the DID of the camera the bar serves.
#ifndef QKLOCALRECORDLIBRARYCONTROL_H
#define QKLOCALRECORDLIBRARYCONTROL_H

#include <QDate>
#include <QStringList>
#include <QWidget>

namespace Ui {
class QKLocalRecordLibraryControl;
}

class QKLocalRecordLibraryControl : public QWidget {
    Q_OBJECT

public:
    explicit QKLocalRecordLibraryControl(QWidget* parent = nullptr);
    ~QKLocalRecordLibraryControl() override;

    // -1 for an empty DID (the stored one stays), otherwise 1.
    int SetTheDID(const QString& DID);
    void InitData();
    void InitUI();
    void ConnectAllSlots();
    void refreshTheUI();
    void ClearAllResource() {}

signals:
    void signal_btnQueryClicked(const QString& sDID, const QString& sYearMonthDay);
    void signal_btnDeleteClicked(const QString& sDID);
    void signal_btnFindFilesClicked(const QString& sDID);
    void signal_selectedShowModeChanged(const QString& sDID, int nIndex);
    void signal_checkboxChecked(const QString& sDID, bool bChecked);

public slots:
    void slot_btnQueryClicked();
    void slot_userDateChanged(const QDate& date);
    void slot_btnDeleteClicked();
    void slot_btnFindFilesClicked();
    void slot_comboxShowModeTypeIndexChanged(int nIndex);
    void slot_checkboxChecked(bool bChecked);

protected:
    void changeEvent(QEvent* event) override;

private:
    QString m_strDID;
    QString m_strDay;
    Ui::QKLocalRecordLibraryControl* ui;
    QStringList m_modeNames;
};

#endif  // QKLOCALRECORDLIBRARYCONTROL_H
