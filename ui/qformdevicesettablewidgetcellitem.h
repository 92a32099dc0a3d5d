// One camera in the device library's icon grid: its thumbnail drawn over the cell, its name
// coloured by connection state, its status text and a check box for choosing it.
//
// GUI thread only. The cell follows its camera object's status and snapshot signals (automatic
// connections: queued from the device link's thread); it reads the saved thumbnail file, never
// the image the snapshot signal carries.
#pragma once

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "brqscaledpicture.h"
#include "ckcamerainfoobj.h"
#include "jqp2p_api.h"

class QBRQCamera;
class QCheckBox;

namespace Ui {
class QFormDeviceSetTableWidgetCellItem;
}

class QFormDeviceSetTableWidgetCellItem : public QWidget {
    Q_OBJECT
public:
    QFormDeviceSetTableWidgetCellItem(const CKCameraInfoObj& info, int index, int row, int column,
                                      QWidget* parent = nullptr);
    ~QFormDeviceSetTableWidgetCellItem() override;

    // The camera this cell shows; the page copies it out of each checked cell.
    CKCameraInfoObj m_cameraInfo;

    bool IsChecked() const;

    // What a cell made now for the same camera in the same place would show, without making one:
    // the box unchecked, the thumbnail and the status read again. The page keeps the cells of
    // unchanged cameras this way when it builds its grid again.
    void ShowAsNew();
    // What a cell made now for another camera in this place would show, without making one: the
    // cell follows that camera alone from now on (the page's grid keeps its cells in their places
    // when the cameras move up).
    void ShowTheCamera(const CKCameraInfoObj& info, int index, int row, int column);

    // ---- state the page and the tests read ----
    int Row() const { return m_nRow; }
    int Column() const { return m_nColumn; }
    int ListIndex() const { return m_nIndex; }
    int Status() const { return m_nStatus; }
    QString StatusText() const { return m_strStatusText; }
    QImage Thumbnail() const { return m_thumbnail.Picture(); }
    QCheckBox* CheckBox() const { return m_pCheckBox; }
    // Where paintEvent draws the thumbnail.
    QRectF PictureRect() const;

signals:
    void signal_checkboxChecked(bool bChecked, int nRow, int nCol);
    void signal_mouseClicked(bool bChecked, const QString& sDID);
    void signal_mouseDoubleClicked(bool bChecked, const QString& sDID);

public slots:
    void slot_btnCheckboxChecked(bool bChecked);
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
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void InitData();
    void InitUI();
    void ConnectAllSlots();
    // The looks, status and connections of the cell's camera; nothing when it has no camera object.
    void FollowTheCamera();
    void UpdateTheUIText();
    void ShowTheName();
    void LoadTheThumbnail();

    Ui::QFormDeviceSetTableWidgetCellItem* ui = nullptr;
    BRQScaledPicture m_thumbnail;
    // The camera's own icon last read (its key; 0: none, the default picture is drawn).
    qint64 m_nIconKey = 0;
    // The camera object the cell follows.
    QPointer<QBRQCamera> m_pCamera;
    int m_nRow = 0;
    int m_nColumn = 0;
    int m_nIndex = 0;
    bool m_bChecked = false;
    QCheckBox* m_pCheckBox = nullptr;
    QString m_strStatusText;
    int m_nStatus = JQP2P_STATUS_UNKNOWN;
};
