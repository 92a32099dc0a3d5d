#pragma once

// Bottom bar of the SD-card list page: record type, day and the Query button.

#include <QDate>
#include <QStringList>
#include <QWidget>

namespace Ui {
class QKRemoteRecordLibraryControl;
}

class QKRemoteRecordLibraryControl : public QWidget {
    Q_OBJECT

public:
    explicit QKRemoteRecordLibraryControl(QWidget* parent = nullptr);
    ~QKRemoteRecordLibraryControl() override;

    int SetTheDID(const QString& DID);
    void ConnectAllSlots();
    void ClearAllResource() {}

    // Read directly by the page for its own default query.
    int m_nRecordType = 3;
    QString m_strDate;

signals:
    void signal_btnQueryClicked(QString sDID, int nRecordType, QString sYearMonthDay);
    void signal_hasChooseRecordType(int nIndex);
    void signal_hasChooseDay(QString sYearMonthDay);

public slots:
    void slot_comboxRecordTypeIndexChanged(int index);
    void slot_userDateChanged(const QDate& date);
    void slot_btnQueryClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void initData();
    void initUI();
    void refreshTheUI();

    Ui::QKRemoteRecordLibraryControl* ui = nullptr;
    QString m_strDID;
    QStringList m_listTypeNames;
};
