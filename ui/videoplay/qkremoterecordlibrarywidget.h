#pragma once

// The SD-card list page: one camera's recordings of one day, received from the
// camera's thread through blocking queued slots that only copy each entry; the
// table is rebuilt later through queued self-connections.

#include <QList>
#include <QModelIndex>
#include <QStandardItemModel>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "jqp2p_api.h"

class BRQComTipDialog;
class QTreeWidgetItem;

namespace Ui {
class QKRemoteRecordLibraryWidget;
}

// Copies of device records: every text read only within its field width.
REC_FILE_INFO BRQCopyRecFileInfo(const REC_FILE_INFO& from);
// The card path of an entry as UTF-8, up to its first zero and at most its field width.
QString BRQRecFilePath(const REC_FILE_INFO& info);

class QKRemoteRecordLibraryWidget : public QWidget {
    Q_OBJECT

public:
    explicit QKRemoteRecordLibraryWidget(QWidget* parent = nullptr);
    ~QKRemoteRecordLibraryWidget() override;

    int SetTheDID(const QString& DID);
    QString GetTheDID() const { return m_strDID; }
    QString GetTheListDID() const { return m_strListDID; }
    int GetAllRemoteRecordFilesInOneDay2(int nYearMonDay, int nRecordType, int nFirst, int nLast);
    const QList<REC_FILE_INFO>& RecordList() const { return m_listAllRecFile; }
    void ShowTheAutoHideMsgTip(const QString& text);
    void HideTheAutoHideMsgTip();

signals:
    void signal_tableviewRowDoubleClicked(int nSelectRow, QString sDID, QList<REC_FILE_INFO> listAllRecFile);
    void signal_receiveTheGetRecordFilesResult(int nResult);
    void signal_receiveTheRecordFileListFinished();
    void signal_succeedGetAllRecordFiles();
    void signal_tableWidgetCellClicked(int, int);
    void signal_tableWidgetCellDoubleClicked(int, int);
    void signal_hasChooseDevice(QString);
    void signal_succeedGetRecordDayByMonth();

public slots:
    void slot_ReceiveGetRemoteRecordDayByMonthResp(QString sDID, const MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP* pResp);
    void slot_ReceiveGetAllRemoteRecordFilesByDayResp(QString sDID, int nResult,
                                                      const MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP* pResp,
                                                      bool bAllReceivedFinished);
    void slot_ReceiveTheGetOneRemoteRecordFilesByDayResp(QString sDID, int nResult, const REC_FILE_INFO* pResp,
                                                         bool bEnd, bool bAllReceivedFinished);
    void slot_receiveTheGetRecordFilesResult(int nResult);
    void slot_receiveTheRecordFileListFinished();
    void slot_succeedGetAllRecordFiles();
    void slot_tableviewRowDoubleClicked(const QModelIndex& index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void initUI();
    void InitTheTableView();
    void ResizeTheTableViewColWidth();
    void refreshTheUI();
    void ClearAllResource();
    // The four texts of an entry's row (name, size, length, type) in the current language.
    static QStringList RowTexts(const REC_FILE_INFO& info);

    QStandardItemModel m_model;
    QList<REC_FILE_INFO> m_listAllRecFile;
    QList<MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP> m_listDays;
    QString m_strDID;
    // The camera the record list was filled for; a double click plays its files.
    QString m_strListDID;
    Ui::QKRemoteRecordLibraryWidget* ui = nullptr;
    BRQComTipDialog* m_pTip = nullptr;
};
