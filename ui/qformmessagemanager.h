// The alarm log page: one day's alarm rows in a table, with a calendar, a type choice and a
// Query button. Rows come from the registry's alarm queries; the table changes only on Query.
// GUI thread only.
#pragma once

#include "brqalarmloginfo.h"

#include <QDate>
#include <QList>
#include <QStandardItemModel>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace Ui {
class QFormMessageManager;
}

class QFormMessageManager : public QWidget {
    Q_OBJECT
public:
    explicit QFormMessageManager(QWidget* parent = nullptr);
    ~QFormMessageManager() override;

    void InitData();
    void GetTodayAllLogMsg();
    void InitTheTableView();
    void UpdateTheTableView();
    void ResizeTheTableViewColWidth();
    void InitUI();
    void refreshTheUI();
    QString GetTheAlarmTypeMsg(int type);
    QString GetTheAlarmContentMsg(int type);
    int SetTheDID(const QString& DID);
    void ClearAllResource();

    QList<BRQAlarmLogInfo> GetAllAlarmLogInfoForOneDevice(const QString& DID);
    QList<BRQAlarmLogInfo> GetTheEvenTypeAlarmLogInfoForOneDevice(const QString& DID, int type);
    QList<BRQAlarmLogInfo> GetTheAllAlarmLogInfoForOneDeviceByTime(const QString& DID, const QString& time);
    QList<BRQAlarmLogInfo> GetTheAllAlarmLogInfoForOneDeviceBetweenTime(const QString& DID, const QString& start,
                                                                        const QString& end);
    QList<BRQAlarmLogInfo> GetAllAlarmLogInfo();
    QList<BRQAlarmLogInfo> GetTheEvenTypeAlarmLogInfo(int type);
    QList<BRQAlarmLogInfo> GetTheAllAlarmLogInfoByTimeAndType(const QString& date, int type);
    QList<BRQAlarmLogInfo> GetTheAllAlarmLogInfoByTime(const QString& date);
    QList<BRQAlarmLogInfo> GetTheAllAlarmLogInfoBetweenTime(const QString& start, const QString& end);

    // Read-only views for the owner and tests.
    const QString& selectedDate() const { return m_strSelectDate; }
    int selectedType() const { return m_nSelectType; }
    const QString& did() const { return m_strDID; }

public slots:
    void slot_calenderWidgetClicked(QDate date);
    void slot_btnQueryClicked();
    void slot_comboxSelectTypeIndexChanged(int nIndex);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The table view also gets its final width when the page is first laid out or shown,
    // which sends the page no resize, and its viewport narrows when the vertical scroll bar
    // comes: the columns follow the view's and the viewport's own resizes too.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectAllSlots();

    Ui::QFormMessageManager* ui = nullptr;
    QString m_strDID;
    QList<BRQAlarmLogInfo> m_listAlarmLogInfos;
    QStandardItemModel m_modelAlarmLog;
    int m_nSelectType = 0;
    QString m_strSelectDate;
    QStringList m_listAlarmTypeNames;
};
