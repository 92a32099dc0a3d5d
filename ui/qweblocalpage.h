// The web page behind the home page and the web settings pages. These views show only the
// program's own pages from its Qt resources: navigation and every request to anything but a
// "qrc:" address is refused, plug-ins and Java are off, scripts may not open windows, and the
// views publish their bridge object only into a main frame showing one of their own pages.
// GUI thread only.
#pragma once

#include <QList>
#include <QUrl>
#include <QWebPage>

class QWebFrame;

class QWebLocalPage : public QWebPage {
    Q_OBJECT
public:
    // ownPages: the exact addresses whose main frame may receive the view's bridge.
    QWebLocalPage(const QList<QUrl>& ownPages, QObject* parent = nullptr);

    // True for an address with the "qrc" scheme.
    static bool isLocalResource(const QUrl& url);
    // True when `frame` is this page's main frame and shows (or, for a failed load, asked for)
    // one of the own pages.
    bool isOwnPageFrame(QWebFrame* frame) const;
    bool isOwnPage(const QUrl& url) const;

protected:
    bool acceptNavigationRequest(QWebFrame* frame, const QNetworkRequest& request, NavigationType type) override;
    void javaScriptAlert(QWebFrame* frame, const QString& msg) override;
    void javaScriptConsoleMessage(const QString& message, int lineNumber, const QString& sourceID) override;
    QObject* createPlugin(const QString& classid, const QUrl& url, const QStringList& paramNames,
                          const QStringList& paramValues) override;

private:
    QList<QUrl> m_ownPages;
};
