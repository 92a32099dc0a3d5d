// The home page: a web view showing the program's own home page (Chinese or English by the
// stored language) whose tiles call the bridge object; the view re-emits the tile's home page
// index. Reloaded on every language change. GUI thread only.
#pragma once

#include <QWebView>

class QWebHomePageObj;
class QWebLocalPage;

class QWebHomePage : public QWebView {
    Q_OBJECT
public:
    explicit QWebHomePage(QWidget* parent = nullptr);
    ~QWebHomePage() override;

    void initUI();
    void initData();
    void refreshTheUI();

    QWebHomePageObj* bridge() const { return m_pWebHomePageObj; }
    // The page address for a language type: 0 Chinese, anything else English.
    static QString pageForLanguage(int languageType);

signals:
    void signal_webHomePageButtonClicked(int index);

public slots:
    void slot_buttonClicked(int index);

protected:
    void changeEvent(QEvent* e) override;

private slots:
    void slot_addJavaScriptObject();
    void slot_didWebLoadFinished(bool isFinished);

private:
    QWebHomePageObj* m_pWebHomePageObj = nullptr;
    QWebLocalPage* m_pLocalPage = nullptr;
};
