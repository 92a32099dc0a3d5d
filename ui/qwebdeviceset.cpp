/*
 * Sets up a view limited to one built-in page and gives that page's script a C++ object to call.
 * initUI installs the page, creates the bridge, connects the frame's signals and then starts the
 * load. The frame's signals drive the rest: a cleared script window gets the sample call, and a
 * finished load gets the bridge, both after a check of the address.
 */
#include "qwebdeviceset.h"

#include "brqlogcategories.h"
#include "qwebdevicesetobj.h"
#include "qweblocalpage.h"

#include <QDebug>
#include <QWebFrame>
#include <QWebSettings>

namespace {
const char kPage[] = "qrc:/html/DeviceSettingPage.html";
// Obvious dummies: the page only shows them.
const char kSampleCall[] = "updateTheUIInfo('sample_user','1234');";
}  // namespace

QWebDeviceSet::QWebDeviceSet(QWidget* parent) : QWebView(parent) {
    initUI();
}

QWebDeviceSet::~QWebDeviceSet() {
    qCDebug(lcUi) << "析构函数调用：--~QWebDeviceSet()";
    // The frame was given the bridge with QtOwnership, so the script side does not delete it.
    delete m_pWebDeviceSetObj;
    m_pWebDeviceSetObj = nullptr;
}

void QWebDeviceSet::initUI() {
    setWindowFlags(Qt::FramelessWindowHint);
    // Dropped addresses would navigate the view: refused.
    setAcceptDrops(false);
    m_pLocalPage = new QWebLocalPage({QUrl(QString::fromLatin1(kPage))}, this);
    // Has to come before the settings and connections below, since both belong to the page that is
    // installed at that moment.
    setPage(m_pLocalPage);
    m_pWebDeviceSetObj = new QWebDeviceSetObj(this);
    settings()->setAttribute(QWebSettings::JavascriptEnabled, true);
    settings()->setAttribute(QWebSettings::PluginsEnabled, false);
    connect(page()->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
            &QWebDeviceSet::slot_addJavaScriptObject);
    connect(page()->mainFrame(), &QWebFrame::loadFinished, this, &QWebDeviceSet::slot_didWebLoadFinished);
    // Started last, when the frame's signals already have their slots.
    load(QUrl(QString::fromLatin1(kPage), QUrl::TolerantMode));
}

void QWebDeviceSet::initData() {}

void QWebDeviceSet::refreshTheUI() {}

void QWebDeviceSet::changeEvent(QEvent*) {}

void QWebDeviceSet::slot_addJavaScriptObject() {
    QWebFrame* frame = page()->mainFrame();
    if (!m_pLocalPage->isOwnPage(frame->requestedUrl())) return;
    frame->evaluateJavaScript(QString::fromLatin1(kSampleCall));
}

void QWebDeviceSet::slot_didWebLoadFinished(bool) {
    qCDebug(lcUi) << "addJavaScriptObject";
    QWebFrame* frame = page()->mainFrame();
    if (!m_pLocalPage->isOwnPageFrame(frame)) {
        qCDebug(lcUi) << "bridge not published: not one of the program's pages";
        return;
    }
    // Published after loading has finished, so script that runs during the load does not find the
    // object yet.
    frame->addToJavaScriptWindowObject(QStringLiteral("obj_webDeviceSet"), m_pWebDeviceSetObj, QWebFrame::QtOwnership);
}
