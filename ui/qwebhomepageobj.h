// The bridge object the home page's script calls (published as "obj_webHomePage"): each tile's
// call becomes a home page index (0 device library, 1 video library, 2 system settings,
// 3 alarm log). Every signal and slot here is reachable from the page's script.
#pragma once

#include <QObject>
#include <QString>

class QEvent;

class QWebHomePageObj : public QObject {
    Q_OBJECT
public:
    explicit QWebHomePageObj(QObject* parent = nullptr);

    void changeEvent(QEvent* e);
    void refreshTheUI();

signals:
    void signal_showInfo();
    void signal_buttonclicked(int index);

public slots:
    // Logs the address and hands it back; it never starts a program.
    QString openVLC(QString url);
    void slot_GetUserInfo(QString sUser, QString sPwd);
    void slot_showInfo();
    void slot_gotoDeviceLibrayPage();
    void slot_gotoVideoLibrayPage();
    void slot_gotoSystemSettingPage();
    void slot_gotoMessagePage();
};
