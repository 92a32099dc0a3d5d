// Record folder page of the application settings: shows the folder of snapshots and recordings
// and lets the user choose another one while no camera records.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class BRQComTipDialog;

QT_BEGIN_NAMESPACE
namespace Ui {
class QFormSystemSetLocalPath;
}
QT_END_NAMESPACE

class QFormSystemSetLocalPath : public QWidget {
    Q_OBJECT
public:
    // Asks the user for a folder (parent, title, start folder); empty when cancelled. Replaceable
    // so that tests can answer it.
    using FolderChooser = std::function<QString(QWidget*, const QString&, const QString&)>;
    static void SetFolderChooser(FolderChooser chooser);

    explicit QFormSystemSetLocalPath(QWidget* parent = nullptr);
    ~QFormSystemSetLocalPath() override;

    void InitData();
    void LoadDataFromIniFile();
    void InitUI();
    void ConnectAllSlots();
    void SetTheRecordPath(const QString& path);
    void ShowTheAutoHideMsgTip(const QString& text);
    void HideTheAutoHideMsgTip();
    void ClearAllResource();
    void refreshTheUI();

signals:
    void signal_hadLoadDataFromIniFile();

public slots:
    void slot_btnChangePathClicked();
    void RefreshTheUI();
    void slot_fileDialogCurrentChanged(QString sPath);
    void slot_fileDialogFileSelected();

protected:
    void changeEvent(QEvent* e) override;

private:
    Ui::QFormSystemSetLocalPath* ui;
    QString m_strRecordPath;
    BRQComTipDialog* m_pAutoHideMsgTip = nullptr;
};
