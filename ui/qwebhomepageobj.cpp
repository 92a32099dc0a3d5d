/*
 * Receives calls from the page's script and passes tile clicks on as signal_buttonclicked with a
 * fixed number, which QWebHomePage forwards.
 */
#include "qwebhomepageobj.h"

#include "brqlogcategories.h"

#include <QDebug>
#include <QMessageBox>

QWebHomePageObj::QWebHomePageObj(QObject* parent) : QObject(parent) {}

void QWebHomePageObj::changeEvent(QEvent*) {}

void QWebHomePageObj::refreshTheUI() {}

QString QWebHomePageObj::openVLC(QString url) {
    qCDebug(lcUi) << "openVLC() open " << url;
    return url;
}

void QWebHomePageObj::slot_GetUserInfo(QString sUser, QString sPwd) {
    // The texts come from the page's script: shown as plain text.
    QMessageBox box(QMessageBox::NoIcon, tr("Tips"), QString(), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    // The two-argument form of arg fills both places in one pass, so a "%2" inside the user name
    // stays as typed.
    box.setText(tr("Get Info succeed! \n username:%1\n password:%2").arg(sUser, sPwd));
    // Waits until the box is closed, so signal_showInfo is emitted after that.
    box.exec();
    emit signal_showInfo();
}

void QWebHomePageObj::slot_showInfo() {
    qCDebug(lcUi) << "Obj_OpenVlc::slot_showInfo() ";
}

void QWebHomePageObj::slot_gotoDeviceLibrayPage() {
    // This number and those in the three slots below must match what receivers of the view's
    // signal expect.
    emit signal_buttonclicked(0);
}

void QWebHomePageObj::slot_gotoVideoLibrayPage() {
    emit signal_buttonclicked(1);
}

void QWebHomePageObj::slot_gotoSystemSettingPage() {
    emit signal_buttonclicked(2);
}

void QWebHomePageObj::slot_gotoMessagePage() {
    emit signal_buttonclicked(3);
}
