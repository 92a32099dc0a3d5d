// A web view showing the program's own camera settings page; the page's script reaches the
// bridge "obj_webDeviceSet" to ask for a settings section. Loaded once; GUI thread only.
#pragma once

#include <QWebView>

class QWebDeviceSetObj;
class QWebLocalPage;

class QWebDeviceSet : public QWebView {
    Q_OBJECT
public:
    explicit QWebDeviceSet(QWidget* parent = nullptr);
    ~QWebDeviceSet() override;

    void initUI();
    void initData();
    void refreshTheUI();

    QWebDeviceSetObj* bridge() const { return m_pWebDeviceSetObj; }

protected:
    void changeEvent(QEvent* e) override;

private slots:
    void slot_addJavaScriptObject();
    void slot_didWebLoadFinished(bool isFinished);

private:
    QWebDeviceSetObj* m_pWebDeviceSetObj = nullptr;
    QWebLocalPage* m_pLocalPage = nullptr;
};
