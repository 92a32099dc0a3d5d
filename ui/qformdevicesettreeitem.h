// One camera in the device library's list: check box, small thumbnail, name coloured by
// connection state, status text, DID, and two buttons with the counts of the camera's local
// pictures and recordings that open its local record library.
//
// GUI thread only. The row follows its camera object's status and snapshot signals (automatic
// connections: queued from the device link's thread); it reads the saved thumbnail file, never
// the image the snapshot signal carries. The counts are taken once, when the row is built.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include "ckcamerainfoobj.h"
#include "jqp2p_api.h"

namespace Ui {
class QFormDeviceSetTreeItem;
}

class QFormDeviceSetTreeItem : public QWidget {
    Q_OBJECT
public:
    explicit QFormDeviceSetTreeItem(const CKCameraInfoObj& info, QWidget* parent = nullptr);
    ~QFormDeviceSetTreeItem() override;

    // The camera this row shows; the page copies it out of each checked row.
    CKCameraInfoObj m_cameraInfo;

    // What a row made now for the same camera would show, without making one: the box unchecked,
    // the file counts, the thumbnail and the status read again. The page keeps the rows of
    // unchanged cameras this way when it shows the list again.
    void ShowAsNew();

    // ---- state the page and the tests read ----
    int Status() const { return m_nStatus; }
    QString StatusText() const { return m_strStatusText; }
    int RecordCount() const { return m_nRecordCount; }
    int ImageCount() const { return m_nImageCount; }
    QImage Thumbnail() const { return m_imageThumbnail; }
    QString GetDID() const { return m_strDID; }

signals:
    void signal_checkBoxChanged(bool bChecked);
    void signal_LocalPhotoClicked(const QString& sDID);
    void signal_LocalPhotoDoubleClicked(const QString& sDID);
    void signal_LocalVideoClicked(const QString& sDID);
    void signal_LocalVideoDoubleClicked(const QString& sDID);
    void signal_mouseClicked(bool bChecked, const QString& sDID);
    void signal_mouseDoubleClicked(bool bChecked, const QString& sDID);

public slots:
    bool IsChecked() const;
    void slot_buttonLocalPhotoClicked();
    void slot_buttonLocalVideoClicked();
    void slot_buttonLocalPhotoDoubleClicked();
    void slot_buttonLocalVideoDoubleClicked();
    void slot_checkBoxStateChanged(int bChecked);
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

private:
    void InitData();
    void InitUI();
    void ConnectAllSlots();
    void UpdateTheUIText();
    void UpdateThePicture();
    void SetTheCameraTexts();
    void FitTheTexts();
    void FitTheStatus();
    void ShowTheName();
    void LoadTheThumbnail();

    Ui::QFormDeviceSetTreeItem* ui = nullptr;
    bool m_bChecked = false;
    QString m_strStatusText;
    int m_nStatus = JQP2P_STATUS_UNKNOWN;
    QImage m_imageThumbnail;
    // The camera's own icon last read (its key; 0: none, the default picture is shown).
    qint64 m_nIconKey = 0;
    int m_nRecordCount = 0;
    int m_nImageCount = 0;
    QString m_strDID;
};
