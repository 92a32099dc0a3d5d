// The list-mode row of a device list: a selection box, icon, camera-name and status labels and
// the two buttons "Local Photo" and "Local Video" over a background picture. It is given no
// camera; its buttons act only through connections a host makes.
// GUI thread only.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include "brqscaledpicture.h"
#include "ckcamerainfoobj.h"

namespace Ui {
class QFormDeviceManagerTreeItem;
}

class QFormDeviceManagerTreeItem : public QWidget {
    Q_OBJECT
public:
    explicit QFormDeviceManagerTreeItem(QWidget* parent = nullptr);
    ~QFormDeviceManagerTreeItem() override;

    void SetChecked(bool bChecked);
    bool IsChecked();
    // The row and column signal_checkboxChecked reports (0 and 0 until a host sets them).
    void SetRowAndColumn(int nRow, int nCol);
    void InitData();
    void InitUI();
    void ConnectAllSlots();
    void SetCamearName(QString name);
    void SetTheStyleSheet();
    void RefreshTheUI();
    void ClearAllResource();

    // ---- state the tests read ----
    Ui::QFormDeviceManagerTreeItem* form() const { return ui; }
    QImage Picture() const { return m_imageDevice.Picture(); }
    QImage DrawnPicture() const { return m_imageDevice.Scaled(); }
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

private:
    BRQScaledPicture m_imageDevice;
    int m_nRow = 0;
    int m_nCol = 0;
    bool m_bChecked = false;
    Ui::QFormDeviceManagerTreeItem* ui = nullptr;
    CKCameraInfoObj m_cameraInfo;
};
