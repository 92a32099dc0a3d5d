// Device maintenance page of the camera settings: reset and restart buttons, and a firmware file
// chooser whose path is only shown (the page never opens or sends the file). Bound to no camera.
#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

namespace Ui {
class QFormDeviceMaintain;
}

class QFormDeviceMaintain : public QWidget {
    Q_OBJECT

public:
    explicit QFormDeviceMaintain(QWidget* parent = nullptr);
    ~QFormDeviceMaintain() override;

    void InitData() {}
    void InitUI() {}
    void ConnectAllSlots();
    void refreshTheUI() {}
    void ClearAllResource() {}

    Ui::QFormDeviceMaintain* form() const { return ui; }
    QString filePath() const { return m_strFilePath; }
    QByteArray fileDialogState() const { return m_fileDialogState; }

public slots:
    void slot_btnReoverFactorySetClicked() {}
    void slot_btnRestartDeviceClicked() {}
    void slot_btnBrowseClicked();
    void slot_btnUpdateClicked() {}

private slots:
    void slot_fileDialogCurrentChanged(const QString& sPath);
    void slot_fileDialogFileSelected(const QString& sPath);

protected:
    void changeEvent(QEvent* event) override;

private:
    void OpenTheFileDialog();

    Ui::QFormDeviceMaintain* ui = nullptr;
    QString m_strFilePath;
    QByteArray m_fileDialogState;
    // The folder of the last accepted dialog: Qt's restoreState prefers the folder any dialog of
    // the process visited last, so it is set again after the state.
    QString m_strFileDialogFolder;
};
