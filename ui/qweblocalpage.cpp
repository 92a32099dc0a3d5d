/*
 * Confines a web page to addresses with the "qrc" scheme at two points: acceptNavigationRequest
 * turns down a navigation before it starts, and the page's own network access manager replaces
 * other requests by one without an address. isOwnPage and isOwnPageFrame are the narrower test,
 * against the list given to the constructor, by which a view decides whether to hand its objects
 * to the page. The constructor puts the resources, the manager and the settings in place, so they
 * hold from the first load on.
 */
#include "qweblocalpage.h"

#include "brqlogcategories.h"

#include <QDebug>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QWebFrame>
#include <QWebSettings>

namespace {

// Every request of the page (documents, style sheets, pictures, scripts) goes through here:
// anything outside the program's resources gets a request without address, which fails at once.
class LocalOnlyNetworkAccess : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override {
        // The operation counts as well as the address: a POST to a "qrc:" address is refused too.
        if (op == GetOperation && QWebLocalPage::isLocalResource(request.url()))
            return QNetworkAccessManager::createRequest(op, request, data);
        qCDebug(lcUi) << "refused web request:" << request.url().scheme();
        // WebKit expects a reply object, so a refusal is also a request and not a null pointer;
        // the body in `data` is dropped.
        return QNetworkAccessManager::createRequest(GetOperation, QNetworkRequest(QUrl()), nullptr);
    }
};

// The query goes as well: qrc:/html/a.html?x=1#top becomes qrc:/html/a.html.
QUrl withoutFragment(const QUrl& url) {
    return url.adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery);
}

}  // namespace

// The pages live in a static library: their resources are registered here, where every web
// view passes, so the linker keeps them.
static void initWebResources() {
    // Q_INIT_RESOURCE must not be used inside a namespace, so this function stands outside the
    // unnamed one.
    Q_INIT_RESOURCE(web);
}

QWebLocalPage::QWebLocalPage(const QList<QUrl>& ownPages, QObject* parent) : QWebPage(parent), m_ownPages(ownPages) {
    initWebResources();
    setNetworkAccessManager(new LocalOnlyNetworkAccess(this));
    QWebSettings* s = settings();
    // These attributes belong to this page, not to the global settings. JavascriptEnabled is not
    // set here; that is left to the view.
    s->setAttribute(QWebSettings::PluginsEnabled, false);
    s->setAttribute(QWebSettings::JavaEnabled, false);
    s->setAttribute(QWebSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebSettings::JavascriptCanCloseWindows, false);
    s->setAttribute(QWebSettings::JavascriptCanAccessClipboard, false);
    s->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebSettings::DeveloperExtrasEnabled, false);
    s->setAttribute(QWebSettings::LocalStorageEnabled, false);
    s->setAttribute(QWebSettings::OfflineStorageDatabaseEnabled, false);
    s->setAttribute(QWebSettings::OfflineWebApplicationCacheEnabled, false);
    s->setAttribute(QWebSettings::XSSAuditingEnabled, true);
    setLinkDelegationPolicy(QWebPage::DontDelegateLinks);
}

bool QWebLocalPage::isLocalResource(const QUrl& url) {
    return url.scheme().compare(QLatin1String("qrc"), Qt::CaseInsensitive) == 0;
}

bool QWebLocalPage::isOwnPage(const QUrl& url) const {
    if (!isLocalResource(url)) return false;
    const QUrl bare = withoutFragment(url);
    // The listed addresses are compared as given: one listed with a query or a fragment would not
    // match.
    for (const QUrl& own : m_ownPages) {
        if (bare == own) return true;
    }
    return false;
}

bool QWebLocalPage::isOwnPageFrame(QWebFrame* frame) const {
    if (!frame || frame != mainFrame()) return false;
    const QUrl shown = frame->url();
    // The address shown decides when there is one; the requested address counts only while the
    // frame shows none.
    if (!shown.isEmpty()) return isOwnPage(shown);
    return isOwnPage(frame->requestedUrl());
}

bool QWebLocalPage::acceptNavigationRequest(QWebFrame* frame, const QNetworkRequest& request, NavigationType type) {
    if (!isLocalResource(request.url())) {
        qCDebug(lcUi) << "refused navigation to scheme" << request.url().scheme();
        return false;
    }
    return QWebPage::acceptNavigationRequest(frame, request, type);
}

void QWebLocalPage::javaScriptAlert(QWebFrame*, const QString& msg) {
    QMessageBox box(QMessageBox::Information, tr("JavaScript Alert"), QString(), QMessageBox::Ok, view());
    // Set before the text, so that markup in a script's message appears as plain characters.
    box.setTextFormat(Qt::PlainText);
    box.setText(msg);
    box.exec();
}

void QWebLocalPage::javaScriptConsoleMessage(const QString& message, int lineNumber, const QString& sourceID) {
    qCDebug(lcUi) << "web script:" << sourceID << lineNumber << message;
}

QObject* QWebLocalPage::createPlugin(const QString&, const QUrl&, const QStringList&, const QStringList&) {
    return nullptr;
}
