/*
 * Shows one fixed settings page and gives its script an object to call. Setup installs the
 * restricted page first, then connects the main frame's signals, then loads. The frame's signals
 * drive the rest: a cleared window object leads to the sample call, a finished load to publishing
 * the bridge, and both slots first check that the address is one of the program's pages.
 */
#include "qwebsystemset.h"

#include "brqlogcategories.h"
#include "qweblocalpage.h"
#include "qwebsystemsetobj.h"

#include <QDebug>
#include <QWebFrame>
#include <QWebSettings>

namespace {
// Serves both as the allowed address and as the one loaded; if the two differed, the slots would
// turn the page away.
const char kPage[] = "qrc:/html/SystemSettingPage.html";
// Obvious dummies: the page only shows them.
const char kSampleCall[] = "updateTheUIInfo('sample_user','1234');";
}  // namespace

QWebSystemSet::QWebSystemSet(QWidget* parent) : QWebView(parent) {
    initUI();
}

QWebSystemSet::~QWebSystemSet() {
    qCDebug(lcUi) << "析构函数调用：--~QWebSystemSet()";
    // Deleting the bridge here also takes it off the view's list of children, so QObject does not
    // delete it again.
    delete m_pWebSystemSetObj;
    m_pWebSystemSetObj = nullptr;
}

void QWebSystemSet::initUI() {
    setWindowFlags(Qt::FramelessWindowHint);
    // Dropped addresses would navigate the view: refused.
    setAcceptDrops(false);
    m_pLocalPage = new QWebLocalPage({QUrl(QString::fromLatin1(kPage))}, this);
    // Must come before settings() and page() below, which refer to the page installed at that
    // moment.
    setPage(m_pLocalPage);
    m_pWebSystemSetObj = new QWebSystemSetObj(this);
    settings()->setAttribute(QWebSettings::JavascriptEnabled, true);
    settings()->setAttribute(QWebSettings::PluginsEnabled, false);
    connect(page()->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
            &QWebSystemSet::slot_addJavaScriptObject);
    connect(page()->mainFrame(), &QWebFrame::loadFinished, this, &QWebSystemSet::slot_didWebLoadFinished);
    load(QUrl(QString::fromLatin1(kPage), QUrl::TolerantMode));
}

void QWebSystemSet::initData() {}

void QWebSystemSet::refreshTheUI() {}

void QWebSystemSet::changeEvent(QEvent*) {}

void QWebSystemSet::slot_addJavaScriptObject() {
    QWebFrame* frame = page()->mainFrame();
    if (!m_pLocalPage->isOwnPage(frame->requestedUrl())) return;
    frame->evaluateJavaScript(QString::fromLatin1(kSampleCall));
}

// The load's result is not used: after a failed load isOwnPageFrame can still accept the requested
// address.
void QWebSystemSet::slot_didWebLoadFinished(bool) {
    qCDebug(lcUi) << "addJavaScriptObject";
    QWebFrame* frame = page()->mainFrame();
    if (!m_pLocalPage->isOwnPageFrame(frame)) {
        qCDebug(lcUi) << "bridge not published: not one of the program's pages";
        return;
    }
    // With QtOwnership the script engine does not delete the bridge; the view's destructor does.
    frame->addToJavaScriptWindowObject(QStringLiteral("obj_webSystemSet"), m_pWebSystemSetObj, QWebFrame::QtOwnership);
}
