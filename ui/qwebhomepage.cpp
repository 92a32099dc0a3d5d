/*
 * Shows one of two built-in pages and turns clicks in it into a Qt signal. initUI prepares the
 * page, the bridge and the connections once, and refreshTheUI then loads the address for the
 * stored language. A tile's call goes from the script to the bridge, whose signal reaches
 * slot_buttonClicked and leaves the view as signal_webHomePageButtonClicked. Each load gives the
 * script a new window object, so the bridge is published again whenever a load finishes.
 */
#include "qwebhomepage.h"

#include "brqappsettings.h"
#include "brqcameradirectory.h"
#include "brqlogcategories.h"
#include "qwebhomepageobj.h"
#include "qweblocalpage.h"

#include <QDebug>
#include <QEvent>
#include <QWebFrame>
#include <QWebSettings>

namespace {
const char kCnPage[] = "qrc:/html/web_home_cn.html";
const char kEnPage[] = "qrc:/html/web_home_en.html";
// Obvious dummies: the page only shows them.
const char kSampleCall[] = "updateTheUIInfo('sample_user','1234');";
}  // namespace

QWebHomePage::QWebHomePage(QWidget* parent) : QWebView(parent) {
    try {
        initUI();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QWebHomePage::~QWebHomePage() {
    qCDebug(lcUi) << "析构函数调用：--~QWebHomePage()";
    delete m_pWebHomePageObj;
    m_pWebHomePageObj = nullptr;
}

QString QWebHomePage::pageForLanguage(int languageType) {
    return QString::fromLatin1(languageType == 0 ? kCnPage : kEnPage);
}

void QWebHomePage::initUI() {
    setWindowFlags(Qt::FramelessWindowHint);
    // Dropped addresses would navigate the view: refused.
    setAcceptDrops(false);
    // Both language pages are listed, because refreshTheUI may load either one during the view's
    // life.
    m_pLocalPage = new QWebLocalPage({QUrl(QString::fromLatin1(kCnPage)), QUrl(QString::fromLatin1(kEnPage))}, this);
    // Installed before settings() and page() are used below, so that they refer to this page and
    // not to a default one.
    setPage(m_pLocalPage);

    m_pWebHomePageObj = new QWebHomePageObj(this);
    connect(m_pWebHomePageObj, &QWebHomePageObj::signal_buttonclicked, this, &QWebHomePage::slot_buttonClicked);

    settings()->setAttribute(QWebSettings::JavascriptEnabled, true);
    settings()->setAttribute(QWebSettings::PluginsEnabled, false);

    connect(page()->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
            &QWebHomePage::slot_addJavaScriptObject);
    connect(page()->mainFrame(), &QWebFrame::loadFinished, this, &QWebHomePage::slot_didWebLoadFinished);
    // The first load, made once the bridge exists and the frame's signals are connected.
    refreshTheUI();
}

void QWebHomePage::initData() {}

void QWebHomePage::refreshTheUI() {
    // Read anew on each call, so the new language has to be in the settings before the
    // LanguageChange event reaches changeEvent.
    const int type = BRQCameraDirectory::Current()->AppSettings().languageType.Value();
    load(QUrl(pageForLanguage(type), QUrl::TolerantMode));
}

void QWebHomePage::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) refreshTheUI();
}

void QWebHomePage::slot_buttonClicked(int index) {
    emit signal_webHomePageButtonClicked(index);
}

void QWebHomePage::slot_addJavaScriptObject() {
    QWebFrame* frame = page()->mainFrame();
    if (!m_pLocalPage->isOwnPage(frame->requestedUrl())) return;
    frame->evaluateJavaScript(QString::fromLatin1(kSampleCall));
}

void QWebHomePage::slot_didWebLoadFinished(bool) {
    qCDebug(lcUi) << "addJavaScriptObject";
    QWebFrame* frame = page()->mainFrame();
    // Checked at publishing time as well, so the bridge goes to a frame that the local page
    // recognises as its own.
    if (!m_pLocalPage->isOwnPageFrame(frame)) {
        qCDebug(lcUi) << "bridge not published: not one of the program's pages";
        return;
    }
    frame->addToJavaScriptWindowObject(QStringLiteral("obj_webHomePage"), m_pWebHomePageObj, QWebFrame::QtOwnership);
    frame->evaluateJavaScript(QStringLiteral("obj_open_vlc.signal_showInfo.connect(slot_showInfo_js);"));
}
