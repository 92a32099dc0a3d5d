// The application settings page: the record folder, record settings, start-up and language,
// and about pages one below the other in a scroll area, with a column of buttons that scroll to
// each. Its destruction writes the settings file.
#pragma once

#include <QWidget>

class QFormSystemSetAboutSoft;
class QFormSystemSetAutoRestart;
class QFormSystemSetLocalPath;
class QFormSystemSetRecordSet;

QT_BEGIN_NAMESPACE
namespace Ui {
class QFormSystemSet;
}
QT_END_NAMESPACE

class QFormSystemSet : public QWidget {
    Q_OBJECT
public:
    explicit QFormSystemSet(QWidget* parent = nullptr);
    ~QFormSystemSet() override;

signals:
    void signal_buttonClicked(int index);

public slots:
    void slot_buttonClicked(int index);
    void MakeVerScrollBarGoTo(int y);
    void slot_buttonLocalPathClicked();
    void slot_buttonRecordSetClicked();
    void slot_buttonAutoRestartClicked();
    void slot_buttonAboutSoftClicked();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void InitData();
    void InitUI();
    void InitTheLocalPathWidget();
    void InitTheRecordSetWidget();
    void InitTheAutoRestartWidget();
    void InitTheAboutSoftWidget();
    void AddHStrech();
    void ConnectAllSlots();
    void SetStyleSheet();
    void ClearAllResource();

    Ui::QFormSystemSet* ui;
    QFormSystemSetAboutSoft* m_pAboutSoftWidget = nullptr;
    QFormSystemSetAutoRestart* m_pAutoRestartWidget = nullptr;
    QFormSystemSetLocalPath* m_pLocalPathWidget = nullptr;
    QFormSystemSetRecordSet* m_pRecordSetWidget = nullptr;
};
