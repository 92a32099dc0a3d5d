// A web view showing the program's own application settings page; the page's script reaches the
// bridge "obj_webSystemSet" to ask for a settings section. Loaded once; GUI thread only.
#pragma once

#include <QWebView>

class QWebSystemSetObj;
class QWebLocalPage;

class QWebSystemSet : public QWebView {
    Q_OBJECT
public:
    explicit QWebSystemSet(QWidget* parent = nullptr);
    ~QWebSystemSet() override;

    void initUI();
    void initData();
    void refreshTheUI();

    QWebSystemSetObj* bridge() const { return m_pWebSystemSetObj; }

protected:
    void changeEvent(QEvent* e) override;

private slots:
    void slot_addJavaScriptObject();
    void slot_didWebLoadFinished(bool isFinished);

private:
    QWebSystemSetObj* m_pWebSystemSetObj = nullptr;
    QWebLocalPage* m_pLocalPage = nullptr;
};
