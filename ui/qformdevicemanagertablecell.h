// The icon-mode cell of one registered camera: its thumbnail, its DID, its connection status text
// and a selection box. It follows the camera's snapshot and status signals; a host grid owns it and
// reads the selection through IsChecked or signal_checkboxChecked.
//
// GUI thread only. The camera's signals arrive with the automatic connection type (queued from
// the device link's threads); the snapshot slot reads the thumbnail file the camera saved, never
// the image the signal carries, with the shared icon reader (brq::LoadDeviceIcon: the DID path
// helper, a size check before anything is decoded).
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include "brqscaledpicture.h"
#include "ckcamerainfoobj.h"

namespace Ui {
class QFormDeviceManagerTableCell;
}

class QFormDeviceManagerTableCell : public QWidget {
    Q_OBJECT
public:
    QFormDeviceManagerTableCell(const CKCameraInfoObj& cameraInfo, int nRow, int nCol, QWidget* parent = nullptr);
    ~QFormDeviceManagerTableCell() override;

    void SetChecked(bool bChecked);
    bool IsChecked();
    void SetCamearName(QString name);
    void SetTheStyleSheet();
    void RefreshTheUI();
    void ClearAllResource();
    void InitData();
    void InitUI();
    void ConnectAllSlots();

    // ---- state the tests read ----
    Ui::QFormDeviceManagerTableCell* form() const { return ui; }
    QImage Picture() const { return m_imageDevice.Picture(); }
    QImage DrawnPicture() const { return m_imageDevice.Scaled(); }
    QString StatusText() const { return m_strStatus; }
    bool CheckedRecord() const { return m_bChecked; }

signals:
    void signal_checkboxChecked(bool bChecked, int nRow, int nCol);
    void signal_cellDoubleClicked(const CKCameraInfoObj& cameraInfo);
    void signal_PlayButtonClicked(const CKCameraInfoObj& cameraInfo);
    void signal_mouseClicked(bool bChecked, const CKCameraInfoObj& cameraInfo);
    void signal_mouseDoubleClicked(bool bChecked, const CKCameraInfoObj& cameraInfo);

public slots:
    void slot_btnCheckboxChecked(bool bChecked);
    void slot_cellClicked();
    void slot_btnMiddleClicked();
    void slot_SucceedSnapOnePicture(QString sDID, const QImage& snapImage);
    void slot_DeviceStatusChanged(QString sDID, int nStatus);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void LoadThePicture();
    void ShowTheTitle();
    void ShowTheStatus(int nStatus);

    BRQScaledPicture m_imageDevice;
    int m_nRow = 0;
    int m_nCol = 0;
    bool m_bChecked = false;
    QString m_strStatus;
    QString m_strTitle;
    Ui::QFormDeviceManagerTableCell* ui = nullptr;
    CKCameraInfoObj m_cameraInfo;
    // The last status shown, so a language change can say it again; -1 before any.
    int m_nStatus = -1;
};
